#include "mainwindow/PropertyTree.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>

#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"
#include "mainwindow/StarRating.h"
#include "mainwindow/TextBoxLines.h"

namespace tessaly {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;

// "x" + the running number, at least six digits: x000001.
std::string LeafKey(int counter) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06d", counter);
  return std::string("x") + digits;
}

}  // namespace

PropertyTree::PropertyTree(const PropertyTreeWidgets& widgets, const XmlDocument& RozeRiri, XmlDocument& JpegDoc,
                           ErrorReporter& reporter, std::function<bool()> showTechnical,
                           std::function<void()> clearFileDisplay)
    : w_(widgets),
      RozeRiri_(RozeRiri),
      JpegDoc_(JpegDoc),
      reporter_(reporter),
      showTechnical_(std::move(showTechnical)),
      clearFileDisplay_(std::move(clearFileDisplay)) {
  // Children keep document order; one column, no header.
  w_.NodeTree->setSortingEnabled(false);
  w_.NodeTree->setHeaderHidden(true);
}

QString PropertyTree::Key(const QTreeWidgetItem& node) { return node.data(0, kKeyRole).toString(); }

std::string PropertyTree::Tag(const QTreeWidgetItem& node) { return node.data(0, kTagRole).toString().toStdString(); }

QTreeWidgetItem* PropertyTree::FindNode(const QString& key) const {
  for (QTreeWidgetItemIterator it(w_.NodeTree); *it; ++it) {
    if (Key(**it) == key) return *it;
  }
  return nullptr;
}

QTreeWidgetItem* PropertyTree::FirstExifLeaf() const {
  for (QTreeWidgetItemIterator it(w_.NodeTree); *it; ++it) {
    if ((*it)->childCount() == 0 && Tag(**it).starts_with(kExifBlockPath)) return *it;
  }
  return w_.NodeTree->topLevelItem(0);
}

void PropertyTree::Clear() {
  rebuilding_ = true;
  w_.NodeTree->clear();
  rebuilding_ = false;
  ReselectTreeNode = nullptr;
  // The elements belong to the document that is being left.
  for (XmlNode* member : BoxMembers()) *member = XmlNode();
  w_.FileTitle->clear();
  w_.FileSubject->clear();
  w_.FileComments->clear();
  w_.FileKeywords->clear();
  w_.FileAuthors->clear();
  w_.FileCopyright->clear();
  w_.FileRating->setStars(0);
}

void PropertyTree::ReloadTree() {
  rebuilding_ = true;
  w_.NodeTree->hide();
  w_.NodeTree->clear();
  ReselectTreeNode = nullptr;
  for (XmlNode* member : BoxMembers()) *member = XmlNode();
  if (clearFileDisplay_) clearFileDisplay_();
  LeafCounter = 0;
  built_.clear();

  // Keys of an earlier build of this document go first: an element no longer
  // shown (technical data hidden since) would keep a key that a new node gets,
  // and a click on that node would find the wrong element.
  for (XmlNode key : JpegDoc_.selectNodes("//@leafIndex")) key.ownerElement().removeAttribute("leafIndex");

  PendingFailure failure;
  XmlNode root = JpegDoc_.documentElement();
  if (root) {
    LoadLeaf(root, true, failure);
  } else {
    failure.raise(kFailureNoNode, kNoNodeText);
  }
  built_.clear();
  if (failure) {
    // The tree stays hidden until the next build that succeeds.
    reporter_.ReportError(tr("Internal JpegXml document error").toStdString(), failure);
    rebuilding_ = false;
    return;
  }
  if (boxesFilled_) boxesFilled_();

  if (QTreeWidgetItem* first = w_.NodeTree->topLevelItem(0)) {
    first->setExpanded(true);
    w_.NodeTree->scrollToItem(first);
  }
  w_.NodeTree->show();
  // A file without the property shown last (the first file, always) shows the
  // first property of its Exif block, or the root when it has none.
  QTreeWidgetItem* reselect = ReselectTreeNode ? ReselectTreeNode : FirstExifLeaf();
  if (reselect) w_.NodeTree->setCurrentItem(reselect);
  rebuilding_ = false;
  if (reselect && nodeClick_) {
    // A property shown in place of the one selected last does not replace it:
    // the next file that has that property shows it again.
    const std::string selected = SelectedPath;
    nodeClick_(reselect);
    if (reselect != ReselectTreeNode) SelectedPath = selected;
  }
}

bool PropertyTree::DivertOsProperty(const std::string& path, XmlNode element) {
  if (path == kTitlePath) {
    TitleNode = element;
    w_.FileTitle->setText(QString::fromStdString(element.text()));
  } else if (path == kCommentsPath) {
    CommentsNode = element;
    SetBoxLines(*w_.FileComments, element.text());
  } else if (path == kKeywordsPath) {
    KeywordsNode = element;
    SetBoxLines(*w_.FileKeywords, element.text());
  } else if (path == kSubjectPath) {
    SubjectNode = element;
    w_.FileSubject->setText(QString::fromStdString(element.text()));
  } else if (path == kArtistPath) {
    AuthorsNode = element;
    w_.FileAuthors->setText(QString::fromStdString(element.text()));
  } else if (path == kCopyrightPath) {
    CopyrightNode = element;
    w_.FileCopyright->setText(QString::fromStdString(element.text()));
  } else if (path == kRatingPath) {
    RatingNode = element;
    w_.FileRating->setStars(StarRating::StarsOfText(QString::fromStdString(element.text())));
  } else {
    return false;
  }
  return true;
}

void PropertyTree::LoadLeaf(XmlNode element, bool expand, PendingFailure& failure) {
  failure.clear();
  // Text, CDATA (and any other non-element content) carry values, never tree nodes.
  if (!element.isElement()) return;

  const std::string path = NodePath(element);
  const XmlNode definition = RozeRiri_.selectSingleNode(path);
  std::string label;
  if (!definition) {
    label = AttributeText(element, "id");
  } else {
    const std::string vis = AttributeText(definition, "vis");
    if (vis == "2") return;
    if (vis == "1" && !(showTechnical_ && showTechnical_())) return;
    label = AttributeText(definition, "label");
  }
  // A label or key that cannot be written does not stop the build.
  PendingFailure ignored;
  SetAttributeText(element, "label", label, ignored);

  if (DivertOsProperty(path, element)) return;

  ++LeafCounter;
  const std::string key = LeafKey(LeafCounter);
  SetAttributeText(element, "leafIndex", key, ignored);

  const std::string parentKey = AttributeText(element.parentNode(), "leafIndex");
  QTreeWidgetItem* parent = nullptr;
  if (!parentKey.empty()) {
    auto found = built_.find(parentKey);
    if (found == built_.end()) {
      failure.raise(kFailureXml,
                    tr("The tree has no node with the key %1").arg(QString::fromStdString(parentKey)).toStdString());
    } else {
      parent = found->second;
    }
  }
  if (!failure && built_.count(key) != 0) {
    failure.raise(kFailureXml,
                  tr("The key %1 is not unique in the tree").arg(QString::fromStdString(key)).toStdString());
  }
  if (failure) {
    reporter_.ReportError(tr("Unexpected error - Load leaf %1 failed").arg(QString::fromStdString(label)).toStdString(),
                          failure);
    return;
  }

  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(w_.NodeTree);
  node->setText(0, QString::fromStdString(label));
  // A screen reader announces the property with its value (the start of it).
  if (!HasChildElement(element)) {
    QString value = QString::fromStdString(element.text()).simplified();
    if (value.size() > 80) value = value.left(80) + QStringLiteral("…");
    node->setData(0, Qt::AccessibleTextRole, QString::fromStdString(label) + QStringLiteral(": ") + value);
  }
  node->setData(0, kKeyRole, QString::fromStdString(key));
  node->setData(0, kTagRole, QString::fromStdString(path));
  built_.emplace(key, node);
  if (path == SelectedPath) ReselectTreeNode = node;

  for (XmlNode child : element.childNodes()) {
    LoadLeaf(child, expand, failure);
    if (failure) return;
  }
  node->setExpanded(expand);
}

}  // namespace tessaly
