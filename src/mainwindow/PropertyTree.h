#pragma once
// The property tree: builds NodeTree from the current document JpegDoc and the
// definitions document RozeRiri, and diverts the tags of the file-properties
// panel into its boxes: the four operating-system tags, Artist, Copyright and
// Rating.
//
// Usage (ControlForm):
//   PropertyTree tree({NodeTree, FileTitle, FileSubject, FileComments, FileKeywords, FileAuthors, FileCopyright,
//                      FileRating},
//                     RozeRiri, JpegDoc, reporter,
//                     [this] { return menuShowTechnical->isChecked(); },
//                     [this] { ClearFileDisplay(); });
//   - FileSelect (after loading JpegDoc) and the node-add path call tree.ReloadTree().
//   - ClearFileDisplay calls tree.Clear() (tree nodes and the panel's boxes).
//   - The node-add path sets tree.SelectedPath before ReloadTree; a node click
//     sets it too (NodePanel does that).
//   - TitleNode ... RatingNode are the elements of the diverted tags after a
//     build (none when absent); the file-properties panel reads them and sets
//     one when it creates its tag.
//   - NodePanel registers itself through setNodeClick, so a rebuild shows the
//     node it selects again.
// JpegDoc is referenced, not copied: ControlForm may assign a new document to
// its member at every load.
#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include "common/Dom.h"
#include "common/Failure.h"

class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tessaly {

class ErrorReporter;
class StarRating;

struct PropertyTreeWidgets {
  QTreeWidget* NodeTree = nullptr;
  QLineEdit* FileTitle = nullptr;
  QLineEdit* FileSubject = nullptr;
  QPlainTextEdit* FileComments = nullptr;
  QPlainTextEdit* FileKeywords = nullptr;
  QLineEdit* FileAuthors = nullptr;
  QLineEdit* FileCopyright = nullptr;
  StarRating* FileRating = nullptr;
};

// The Exif block's element path, the start of the paths of its properties.
inline constexpr const char* kExifBlockPath = "/JPEG/Exif[@id='FFE1']";
// Element paths of the four operating-system tags, as the tree builder compares them.
inline constexpr const char* kTitlePath = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']";
inline constexpr const char* kCommentsPath = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9C']";
inline constexpr const char* kKeywordsPath = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9E']";
inline constexpr const char* kSubjectPath = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9F']";
// Element paths of the other tags the file-properties panel shows.
inline constexpr const char* kArtistPath = "/JPEG/Exif[@id='FFE1']/IFD[@id='013B']";
inline constexpr const char* kCopyrightPath = "/JPEG/Exif[@id='FFE1']/IFD[@id='8298']";
inline constexpr const char* kRatingPath = "/JPEG/Exif[@id='FFE1']/IFD[@id='4746']";

class PropertyTree {
  Q_DECLARE_TR_FUNCTIONS(tessaly::PropertyTree)

 public:
  PropertyTree(const PropertyTreeWidgets& widgets, const XmlDocument& RozeRiri, XmlDocument& JpegDoc,
               ErrorReporter& reporter, std::function<bool()> showTechnical, std::function<void()> clearFileDisplay);

  // Clears and rebuilds the whole tree from JpegDoc, then selects again the node
  // whose path is SelectedPath (or, when the document has none, the first
  // property of the Exif block, or the root) and shows it through the node click.
  void ReloadTree();

  // Removes every tree node, empties the file-properties boxes and forgets
  // their elements, which belong to the document being left.
  void Clear();

  // The node click that ReloadTree runs for the node it selects again.
  void setNodeClick(std::function<void(QTreeWidgetItem*)> nodeClick) { nodeClick_ = std::move(nodeClick); }
  // Runs after every build, once the boxes hold their tags' texts.
  void setBoxesFilled(std::function<void()> boxesFilled) { boxesFilled_ = std::move(boxesFilled); }

  QTreeWidget& widget() const { return *w_.NodeTree; }
  // True while ReloadTree fills the tree or selects its node again; the tree's
  // own selection signals are then not the user's.
  bool Rebuilding() const { return rebuilding_; }

  // A tree node's key (its element's leafIndex) and tag (its element path).
  static QString Key(const QTreeWidgetItem& node);
  static std::string Tag(const QTreeWidgetItem& node);
  // The tree node with the given key, or nullptr.
  QTreeWidgetItem* FindNode(const QString& key) const;

  // Element path of the node to select again after a rebuild.
  std::string SelectedPath;
  // Elements of the tags 9C9B, 9C9F, 9C9C, 9C9E, 013B, 8298 and 4746, or none.
  XmlNode TitleNode, SubjectNode, CommentsNode, KeywordsNode, AuthorsNode, CopyrightNode, RatingNode;
  // All of them, for those who forget them together.
  std::array<XmlNode*, 7> BoxMembers() {
    return {&TitleNode, &SubjectNode, &CommentsNode, &KeywordsNode, &AuthorsNode, &CopyrightNode, &RatingNode};
  }

 private:
  void LoadLeaf(XmlNode element, bool expand, PendingFailure& failure);
  bool DivertOsProperty(const std::string& path, XmlNode element);
  QTreeWidgetItem* FirstExifLeaf() const;

  PropertyTreeWidgets w_;
  const XmlDocument& RozeRiri_;
  XmlDocument& JpegDoc_;
  ErrorReporter& reporter_;
  std::function<bool()> showTechnical_;
  std::function<void()> clearFileDisplay_;
  std::function<void(QTreeWidgetItem*)> nodeClick_;
  std::function<void()> boxesFilled_;
  int LeafCounter = 0;
  bool rebuilding_ = false;
  // The tree node whose tag equals SelectedPath, found during the build.
  QTreeWidgetItem* ReselectTreeNode = nullptr;
  // Tree nodes of the running build by key, for adding children under their parent.
  std::unordered_map<std::string, QTreeWidgetItem*> built_;
};

}  // namespace tessaly
