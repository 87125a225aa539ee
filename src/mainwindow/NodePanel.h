#pragma once
// The "Current Node" frame: shows the element behind the clicked tree node (its
// id, data type, help text and value, or the thumbnail picture) and stores an
// edited value when the user leaves NodeText.
//
// Usage (ControlForm), after the PropertyTree:
//   NodePanel panel({NodeID, NodeDataType, NodeHelp, NodeText, ViewHexOpt, Image2, NodeDeleter},
//                   tree, RozeRiri, JpegDoc, DisplayBusy, [this] { MarkChanged(); }, dialogs, reporter);
// The constructor wires the panel itself; ControlForm connects none of these:
//   - NodeTree's current-item change (mouse or keyboard) runs NodeClick, unless
//     DisplayBusy is set or the tree is being rebuilt; ReloadTree runs NodeClick
//     for the node it selects again;
//   - each edit of NodeText runs NodeTextChanged, and NodeText losing the focus
//     runs NodeTextLeft (before the control that takes the focus acts);
//   - a click on ViewHexOpt runs ShowNodeValue.
// ControlForm's ClearFileDisplay calls panel.Clear().
// A pending edit is stored only when NodeText loses the focus. Commands that
// save, export or exit move the focus to a button first; they should also call
// NodeTextLeft() themselves (storing twice does nothing more), because setFocus
// sends no focus-out while the window is inactive. Controls clicked right after
// typing must take the focus on a click: the previous and next tool buttons
// need Qt::StrongFocus (a QToolButton's default is Qt::TabFocus), or their
// handler calls NodeTextLeft() first.
// Keep the panel in a std::unique_ptr member declared after the state it
// references, so it goes before the documents and before the widgets.
// CurrentNode and CurrentProt are read by the node-delete button's handler.
// Removing tree nodes moves the tree's current node, which runs NodeClick at
// once unless DisplayBusy is set: set it around the removals, clear it, then
// call NodeClick for the tree's current node.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "common/Dom.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidgetItem;

namespace tessaly {

class Dialogs;
class ErrorReporter;
class PropertyTree;
class ValueEditor;

struct NodePanelWidgets {
  QLabel* NodeID = nullptr;
  QLabel* NodeDataType = nullptr;
  QPlainTextEdit* NodeHelp = nullptr;
  QPlainTextEdit* NodeText = nullptr;
  QCheckBox* ViewHexOpt = nullptr;
  QLabel* Image2 = nullptr;
  QPushButton* NodeDeleter = nullptr;
  // The readable value ("1/250 s", a date in the user's locale) beside the stored one; may be absent.
  QLabel* NodeReadable = nullptr;
  // The value as a person edits it (a choice list, a date, degrees, stars) in
  // the readable value's place; may be absent.
  ValueEditor* NodeEditor = nullptr;
};

class NodePanel : public QObject {
  Q_OBJECT
 public:
  NodePanel(const NodePanelWidgets& widgets, PropertyTree& tree, const XmlDocument& RozeRiri, XmlDocument& JpegDoc,
            bool& DisplayBusy, std::function<void()> MarkChanged, Dialogs& dialogs, ErrorReporter& reporter,
            QObject* parent = nullptr);

  // Shows the element behind the tree node in the frame.
  void NodeClick(QTreeWidgetItem* node);
  // Fills NodeText (or shows the thumbnail) for a Byte value, as ViewHexOpt says.
  void ShowNodeValue();
  // An edit of NodeText: with no node selected, asks the user to click one.
  void NodeTextChanged();
  // NodeText left: an edited value goes into CurrentNode and the file is marked changed.
  void NodeTextLeft();
  // Stores what is still being typed in the value editor and in NodeText.
  void CommitPendingEdits();
  // A value as a person writes it ("Rotate 90 CW", "1/250 s"), from the value
  // editor: turned into the stored form by the definition's rules and stored
  // like a typed raw value. False when it was refused (the user is told).
  bool StoreWritten(const std::string& written);
  // Forgets the current node and empties the frame's boxes, labels and picture.
  void Clear();

  // The element shown in the frame, or none.
  XmlNode CurrentNode;
  // Protection level of its definition: 0 editable, 1 read-only, 2 read-only and not deletable.
  int CurrentProt = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowThumbnail(const std::string& hex);
  // Shows how CurrentNode's value reads by its definition's rules; nothing when
  // it reads as stored or there is no value (a directory, the root).
  void ShowReadable(XmlNode definition);
  void SetNodeText(const QString& text);
  // Fills NodeText with CurrentNode's value in the form its data type shows.
  void FillValueBox();
  // Stores a value in its stored form, after the check the writer makes: a
  // refused value is told and nothing is stored. Refreshes the frame.
  bool StoreValue(const std::string& value, const std::string& asWritten);
  // The property's name for a message: its label, else its element and id.
  std::string PropertyName(XmlNode definition) const;

  NodePanelWidgets w_;
  PropertyTree& tree_;
  const XmlDocument& RozeRiri_;
  XmlDocument& JpegDoc_;
  bool& DisplayBusy_;
  std::function<void()> MarkChanged_;
  Dialogs& dialogs_;
  ErrorReporter& reporter_;
  // NodeText as the program last filled it; leaving the box unchanged stores nothing.
  QString shownText_;
};

}  // namespace tessaly
