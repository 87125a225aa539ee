/*
 * Adds and deletes elements while keeping the document, the tree widget and the node panel in
 * step. Adding rebuilds the whole tree from the document; deleting takes single items out of it,
 * so both sides have to be changed in the same pass. The busy flag in MainState is held during
 * these changes so that the panel ignores the selection moves they cause. Each command marks the
 * file changed as its last step, and only if something was added or removed.
 */
#include "mainwindow/NodeEditCommands.h"

#include <QPushButton>
#include <QTreeWidget>

#include "actions/PairedDeletion.h"
#include "common/NodeAccess.h"
#include "dialogs/NodeAddForm.h"
#include "mainwindow/BusyDisplay.h"
#include "mainwindow/MainState.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/PropertyTree.h"

namespace tessaly {

namespace {

// True when the node still hangs in its document's tree.
bool InDocument(XmlNode node, const XmlDocument& doc) {
  // The climb ends at the topmost ancestor. A node cut out of the tree, or lying below one that
  // was, ends at the removed element and not at the document node.
  XmlNode top = node;
  for (XmlNode up = node.parentNode(); up; up = up.parentNode()) top = up;
  return top == doc.documentNode();
}

}  // namespace

NodeEditCommands::NodeEditCommands(const NodeEditWidgets& widgets, PropertyTree& tree, NodePanel& panel,
                                   MainState& state, NodeAddForm& nodeAdd, NodeEditHooks hooks, QObject* parent)
    : QObject(parent), tree_(tree), panel_(panel), state_(state), nodeAdd_(nodeAdd), hooks_(std::move(hooks)) {
  connect(widgets.NodeAdder, &QPushButton::clicked, this, &NodeEditCommands::AddNode);
  connect(widgets.NodeDeleter, &QPushButton::clicked, this, &NodeEditCommands::DeleteNode);
}

void NodeEditCommands::AddNode() {
  // The rebuild refills every box from the document: what was typed goes in first.
  if (hooks_.commitPendingEdits) hooks_.commitPendingEdits();
  const std::string added = nodeAdd_.ShowModal();
  if (added.empty()) return;

  // Set before the rebuild, which selects this path again.
  tree_.SelectedPath = added;
  const BusyDisplay busy(state_.DisplayBusy);
  // The rebuild numbers the nodes anew.
  tree_.ReloadTree();
  if (hooks_.showPicture) hooks_.showPicture();
  if (hooks_.MarkChanged) hooks_.MarkChanged();
}

void NodeEditCommands::DeleteNode() {
  const XmlNode element = panel_.CurrentNode;
  // Level 2 marks a required element. Level 1 only makes the value read-only, so such an element
  // can still be deleted.
  if (!element || panel_.CurrentProt >= 2) return;
  QTreeWidget& widget = tree_.widget();
  QTreeWidgetItem* selected = widget.currentItem();
  if (!selected) return;
  // Taken as text now, because the item is deleted before the partners are looked up by this path.
  const std::string path = PropertyTree::Tag(*selected);
  const QString question = DeleteQuestion(element, selected->text(0));
  if (!question.isEmpty() && hooks_.confirm && !hooks_.confirm(question)) return;

  // Removing tree nodes moves the current node; the frame follows once, below.
  {
    // The block ends the guard before NodeClick runs below, as that method sets and clears the
    // same flag itself.
    const BusyDisplay busy(state_.DisplayBusy);
    if (XmlNode parent = element.parentNode()) parent.removeChild(element);
    // Deleting the item also deletes its child items and takes it out of the widget; the pointer
    // must not be used afterwards.
    delete selected;
    for (const RemovedPartner& partner : RemovePairedElements(state_.JpegDoc, path)) {
      // An element the tree does not show has no node to remove.
      const std::string key = AttributeText(partner.element, "leafIndex");
      if (partner.alsoFromTree && !key.empty()) delete tree_.FindNode(QString::fromStdString(key));
    }
    // Runs after the partners are gone too, since either removal can detach an element the tree
    // still refers to.
    dropRemovedOsElements();
    // The node the tree moved to is shown selected and in view.
    if (QTreeWidgetItem* current = widget.currentItem()) {
      widget.setCurrentItem(current);
      widget.scrollToItem(current);
    }
  }

  if (QTreeWidgetItem* current = widget.currentItem()) {
    panel_.NodeClick(current);
  } else {
    panel_.Clear();
  }
  if (hooks_.MarkChanged) hooks_.MarkChanged();
}

// The maker note and the thumbnail are tested before the entries are counted, so they ask even
// when they have no child elements.
QString NodeEditCommands::DeleteQuestion(XmlNode element, const QString& label) {
  static const QString kUndo = QStringLiteral("Edit > Undo brings it back until the file is saved.");
  if (element.nodeName() == "MAKE") {
    return QStringLiteral(
               "Delete the maker note (%1)?\r\nThe camera maker's own data cannot be made again once the "
               "file is saved. %2")
        .arg(label, kUndo);
  }
  if (element.nodeName() == "THUM") {
    return QStringLiteral("Delete the thumbnail (%1)?\r\nIts directory goes with it. %2").arg(label, kUndo);
  }
  int entries = 0;
  // Counts direct child elements only: a directory with two entries, one of them holding five
  // more, gives 2.
  for (XmlNode child : element.childNodes()) entries += child.isElement() ? 1 : 0;
  if (entries > 0) {
    return QStringLiteral("Delete %1 with the %2 %3 in it?\r\n%4")
        .arg(label, QString::number(entries), entries == 1 ? QStringLiteral("property") : QStringLiteral("properties"),
             kUndo);
  }
  // An empty question lets DeleteNode go ahead without asking.
  return {};
}

void NodeEditCommands::dropRemovedOsElements() {
  // The list holds addresses, so the assignment resets the tree's own members and not copies.
  for (XmlNode* member : {&tree_.TitleNode, &tree_.SubjectNode, &tree_.CommentsNode, &tree_.KeywordsNode}) {
    if (*member && !InDocument(*member, state_.JpegDoc)) *member = XmlNode();
  }
}

}  // namespace tessaly
