#pragma once
// The two structure commands of the "Current Node" frame: NodeAdder shows the
// node-add dialog and rebuilds the tree around the new element, NodeDeleter
// removes the selected element with everything below it, and with it the
// element that would otherwise point to nothing (a directory's pointer entry,
// the maker note entry, the thumbnail's directory). Both mark the file
// changed. Deleting what cannot be made again once the file is saved (a
// directory with its entries, the maker note, the thumbnail) asks first.
//
// Usage (ControlForm), after the tree and the node panel:
//   NodeEditCommands edit({NodeAdder, NodeDeleter}, tree, panel, state, nodeAddForm,
//                         {[this] { CommitPendingEdits(); }, [this] { MarkChanged(); },
//                          [this] { FitCurrentPicture(); }, [this](const QString& q) { return askYesNo(q); }});
// The constructor connects both buttons.
#include <QObject>
#include <QString>
#include <functional>

#include "common/Dom.h"

class QPushButton;

namespace tessaly {

class NodeAddForm;
class NodePanel;
class PropertyTree;
struct MainState;

struct NodeEditWidgets {
  QPushButton* NodeAdder = nullptr;
  QPushButton* NodeDeleter = nullptr;
};

struct NodeEditHooks {
  // Stores the edits still open in the value box and the file-property boxes.
  std::function<void()> commitPendingEdits;
  std::function<void()> MarkChanged;
  // Shows the current file's picture in Image1 again.
  std::function<void()> showPicture;
  // Asks a Yes/No question; true for Yes.
  std::function<bool(const QString& question)> confirm;
};

class NodeEditCommands : public QObject {
  Q_OBJECT
 public:
  NodeEditCommands(const NodeEditWidgets& widgets, PropertyTree& tree, NodePanel& panel, MainState& state,
                   NodeAddForm& nodeAdd, NodeEditHooks hooks, QObject* parent = nullptr);

  // NodeAdder: the dialog, then (when it created something) a rebuilt tree with the new node selected.
  void AddNode();
  // NodeDeleter: removes the selected element and what goes with it, from the document and the tree.
  void DeleteNode();

  // The question asked before deleting the element shown as label, or "" when it is deleted without asking.
  static QString DeleteQuestion(XmlNode element, const QString& label);

 private:
  // Forgets a file-property element that left the document with a deleted ancestor.
  void dropRemovedOsElements();

  PropertyTree& tree_;
  NodePanel& panel_;
  MainState& state_;
  NodeAddForm& nodeAdd_;
  NodeEditHooks hooks_;
};

}  // namespace tessaly
