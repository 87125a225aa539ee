#pragma once
// Edit > Undo and Redo over the changes of the shown document: every value
// edit, file-property box, added or deleted node and Ditto since the file was
// loaded or last saved. A step back puts the whole document as it was before
// the change back, rebuilds the tree around the node in view and takes over
// whether that state differs from the file. Reset is not a step: it reads the
// file again, which starts the history anew.
//
// Usage (ControlForm), after the tree:
//   UndoCommands undo({menuEditUndo, menuEditRedo, SaveWarning}, state, tree,
//                     {[this] { CommitPendingEdits(); }, [this] { FitCurrentPicture(); }});
//   - MarkChanged calls undo.Changed() after the change is in JpegDoc;
//   - a load or a save (CurrentFile's documentSettled) calls undo.Settled();
//   - leaving the file (the display cleared for another file or a scan) calls undo.Forget();
//   - EnableFileControls calls undo.setAvailable(enabled).
// The constructor connects both menu items.
#include <QObject>
#include <functional>

#include "mainwindow/EditHistory.h"

class QAction;
class QFrame;

namespace tessaly {

class PropertyTree;
struct MainState;

struct UndoWidgets {
  QAction* menuEditUndo = nullptr;
  QAction* menuEditRedo = nullptr;
  QFrame* SaveWarning = nullptr;
};

struct UndoHooks {
  // Stores the edits still open in the boxes, so that they are the last step.
  std::function<void()> commitPendingEdits;
  // Shows the current file's picture in Image1 again after the tree's rebuild.
  std::function<void()> showPicture;
};

class UndoCommands : public QObject {
  Q_OBJECT
 public:
  UndoCommands(const UndoWidgets& widgets, MainState& state, PropertyTree& tree, UndoHooks hooks,
               QObject* parent = nullptr);

  void Changed();
  void Settled();
  void Forget();
  void setAvailable(bool available);

  void Undo();
  void Redo();

 private:
  void step(std::optional<EditHistory::State> (EditHistory::*move)());
  void show(const EditHistory::State& state);
  void updateActions();

  UndoWidgets w_;
  MainState& state_;
  PropertyTree& tree_;
  UndoHooks hooks_;
  EditHistory history_;
  bool available_ = false;
};

}  // namespace tessaly
