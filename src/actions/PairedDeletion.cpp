#include "actions/PairedDeletion.h"

#include <array>
#include <string>

namespace tessaly {

namespace {

constexpr std::array<PairedDeletion, 6> kPairedDeletions{{
    {"/JPEG/Exif[@id='FFE1']/IFDE", "/JPEG/Exif/IFD[@id='8769']", false},
    {"/JPEG/Exif[@id='FFE1']/IFDI", "/JPEG/Exif/IFDE/IFD[@id='A005']", false},
    {"/JPEG/Exif[@id='FFE1']/IFDG", "/JPEG/Exif/IFD[@id='8825']", false},
    {"/JPEG/Exif[@id='FFE1']/IFDE/MAKE", "/JPEG/Exif/IFDE/IFD[@id='927C']", false},
    // The thumbnail's directory holds nothing but its location once the bytes are gone.
    {"/JPEG/Exif[@id='FFE1']/IFD1/THUM", "/JPEG/Exif/IFD1", true},
    // Usually already gone with its parent.
    {"/JPEG/Exif[@id='FFE1']/IFD1", "/JPEG/Exif/IFD1/THUM", true},
}};

}  // namespace

const PairedDeletion* FindPairedDeletion(std::string_view deletedPath) {
  for (const PairedDeletion& row : kPairedDeletions) {
    if (row.deleted == deletedPath) return &row;
  }
  return nullptr;
}

XmlNode RemovePairedElement(const XmlDocument& doc, std::string_view deletedPath) {
  const PairedDeletion* row = FindPairedDeletion(deletedPath);
  if (row == nullptr) return XmlNode();
  XmlNode paired = doc.selectSingleNode(std::string(row->alsoRemoved));
  if (!paired) return XmlNode();
  XmlNode parent = paired.parentNode();
  if (!parent) return XmlNode();
  return parent.removeChild(paired);
}

}  // namespace tessaly
