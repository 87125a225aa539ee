#include "mainwindow/NodeEditCommands.h"

#include <QPushButton>
#include <QTreeWidget>

#include "actions/PairedDeletion.h"
#include "common/ExifTags.h"
#include "common/NodeAccess.h"
#include "common/desktop/SpokenList.h"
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
  if (!element || panel_.CurrentProt >= 2) return;
  QTreeWidget& widget = tree_.widget();
  QTreeWidgetItem* selected = widget.currentItem();
  if (!selected) return;
  const std::string path = PropertyTree::Tag(*selected);
  // The question names what the deletion below removes, from the same plan.
  const DeletionPlan plan = PlanDeletion(state_.JpegDoc, element, path);
  const QString question = DeleteQuestion(plan, selected->text(0));
  if (!question.isEmpty() && hooks_.confirm && !hooks_.confirm(question)) return;

  // Removing tree nodes moves the current node; the frame follows once, below.
  {
    const BusyDisplay busy(state_.DisplayBusy);
    PendingFailure failure;
    if (!ApplyDeletion(plan, failure)) return;
    delete selected;
    for (const RemovedElement& partner : plan.removed) {
      // An element the tree does not show has no node to remove.
      const std::string key = AttributeText(partner.element, "leafIndex");
      if (partner.partner && partner.alsoFromTree && !key.empty()) delete tree_.FindNode(QString::fromStdString(key));
    }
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

QString NodeEditCommands::RemovedText(const RemovedElement& removed, const QString& label) {
  const std::string name = removed.element.nodeName();
  // The maker note and the thumbnail go by what they are; their labels would
  // only say it a second time.
  //: What the deletion removes, as the object of "This removes %2."
  if (name == kMakerNoteElement) return tr("the maker note", "removed itself");
  //: What the deletion removes, as the object of "This removes %2."
  if (name == kThumbnailElement) return tr("the thumbnail", "removed itself");
  QStringList held;
  const int entries = static_cast<int>(removed.entries);
  if (entries == 1) held << tr("its 1 property");
  if (entries > 1) held << tr("its %n properties", nullptr, entries);
  //: What a removed directory holds, after "with" in "%1 with %2".
  if (removed.makerNote) held << tr("the maker note");
  //: What a removed directory holds, after "with" in "%1 with %2".
  if (removed.thumbnail) held << tr("the thumbnail");
  if (!held.isEmpty()) return tr("%1 with %2").arg(label, SpokenList(held));
  return removed.partner ? tr("the entry %1").arg(label) : label;
}

QString NodeEditCommands::DeleteQuestion(const DeletionPlan& plan, const QString& label) const {
  if (!plan.needsQuestion()) return {};
  QStringList items;
  for (const RemovedElement& removed : plan.removed) {
    QString name = label;
    if (removed.partner) {
      // The label the tree would give the element.
      const XmlNode definition = SelectNodePath(state_.RozeRiri, removed.element);
      std::string text = AttributeText(definition, "label");
      if (text.empty()) text = AttributeText(removed.element, "id");
      if (text.empty()) text = removed.element.nodeName();
      name = QString::fromStdString(text);
    }
    items << RemovedText(removed, name);
  }
  QString question = tr("Delete %1?\r\nThis removes %2.").arg(label, SpokenList(items));
  if (plan.removesMakerNote()) {
    question += QLatin1Char(' ') + tr("The camera maker's own data cannot be made again once the file is saved.");
  }
  return question + QLatin1Char(' ') + tr("Edit > Undo brings it back until the file is saved.");
}

void NodeEditCommands::dropRemovedOsElements() {
  for (XmlNode* member : tree_.BoxMembers()) {
    if (*member && !InDocument(*member, state_.JpegDoc)) *member = XmlNode();
  }
}

}  // namespace tessaly
