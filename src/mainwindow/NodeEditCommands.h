#pragma once
// The two structure commands of the "Current Node" frame: NodeAdder shows the
// node-add dialog and rebuilds the tree around the new element, NodeDeleter
// removes the selected element with everything below it, and with it the
// element that would otherwise point to nothing (a directory's pointer entry,
// the maker note entry, the thumbnail's directory). Both mark the file
// changed. A deletion that removes more than one entry (a directory with its
// entries, the maker note, the thumbnail, what goes with them) asks first,
// naming all of it.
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

struct DeletionPlan;
struct RemovedElement;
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

  // The question asked before the deletion the plan describes, of the element
  // shown as label: it names everything the deletion removes. "" when the
  // plan takes one entry only, which is deleted without asking.
  QString DeleteQuestion(const DeletionPlan& plan, const QString& label) const;
  // One removed element for the user: "Exif Directory with its 27 properties
  // and the maker note", "the thumbnail (Thumbnail Image)", "the entry Exif
  // Directory Offset".
  static QString RemovedText(const RemovedElement& removed, const QString& label);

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
