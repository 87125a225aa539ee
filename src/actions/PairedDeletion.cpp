#include "actions/PairedDeletion.h"

#include <array>
#include <string>

namespace tessaly {

namespace {

constexpr std::array<PairedDeletion, 7> kPairedDeletions{{
    {"/JPEG/Exif[@id='FFE1']/IFDE", "/JPEG/Exif/IFD[@id='8769']", false},
    // The interoperability directory's pointer A005 lived in the Exif directory:
    // without it the directory cannot be linked and no save would succeed.
    {"/JPEG/Exif[@id='FFE1']/IFDE", "/JPEG/Exif/IFDI", true},
    {"/JPEG/Exif[@id='FFE1']/IFDI", "/JPEG/Exif/IFDE/IFD[@id='A005']", false},
    {"/JPEG/Exif[@id='FFE1']/IFDG", "/JPEG/Exif/IFD[@id='8825']", false},
    {"/JPEG/Exif[@id='FFE1']/IFDE/MAKE", "/JPEG/Exif/IFDE/IFD[@id='927C']", false},
    // The thumbnail's directory holds nothing but its location once the bytes are gone.
    {"/JPEG/Exif[@id='FFE1']/IFD1/THUM", "/JPEG/Exif/IFD1", true},
    // Usually already gone with its parent.
    {"/JPEG/Exif[@id='FFE1']/IFD1", "/JPEG/Exif/IFD1/THUM", true},
}};

}  // namespace

std::vector<const PairedDeletion*> FindPairedDeletions(std::string_view deletedPath) {
  std::vector<const PairedDeletion*> rows;
  for (const PairedDeletion& row : kPairedDeletions) {
    if (row.deleted == deletedPath) rows.push_back(&row);
  }
  return rows;
}

std::vector<RemovedPartner> RemovePairedElements(const XmlDocument& doc, std::string_view deletedPath) {
  std::vector<RemovedPartner> removed;
  for (const PairedDeletion* row : FindPairedDeletions(deletedPath)) {
    XmlNode paired = doc.selectSingleNode(std::string(row->alsoRemoved));
    XmlNode parent = paired ? paired.parentNode() : XmlNode();
    if (!parent) continue;
    removed.push_back({parent.removeChild(paired), row->alsoFromTree});
  }
  return removed;
}

}  // namespace tessaly
