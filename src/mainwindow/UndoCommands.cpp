/*
 * Hands the document's XML text to the history after a change and puts back the state a step
 * returns. Undo and Redo share step, which stores open edits, moves in the history and passes the
 * result to show; show replaces the document, tree and picture. Whatever touches the history or
 * the availability ends in updateActions, so the menu items follow both.
 */
#include "mainwindow/UndoCommands.h"

#include <QAction>
#include <QFrame>

#include "mainwindow/BusyDisplay.h"
#include "mainwindow/MainState.h"
#include "mainwindow/PropertyTree.h"

namespace tessaly {

UndoCommands::UndoCommands(const UndoWidgets& widgets, MainState& state, PropertyTree& tree, UndoHooks hooks,
                           QObject* parent)
    : QObject(parent), w_(widgets), state_(state), tree_(tree), hooks_(std::move(hooks)) {
  connect(w_.menuEditUndo, &QAction::triggered, this, &UndoCommands::Undo);
  connect(w_.menuEditRedo, &QAction::triggered, this, &UndoCommands::Redo);
  updateActions();
}

void UndoCommands::Changed() {
  history_.Changed(state_.JpegDoc.xml());
  updateActions();
}

void UndoCommands::Settled() {
  history_.Reset(state_.JpegDoc.xml(), state_.ChangesMade);
  updateActions();
}

void UndoCommands::Forget() {
  history_.Clear();
  updateActions();
}

void UndoCommands::setAvailable(bool available) {
  available_ = available;
  updateActions();
}

void UndoCommands::Undo() { step(&EditHistory::Undo); }
void UndoCommands::Redo() { step(&EditHistory::Redo); }

void UndoCommands::step(std::optional<EditHistory::State> (EditHistory::*move)()) {
  if (!available_) return;
  // What is still being typed becomes the last step, which an undo then takes back.
  if (hooks_.commitPendingEdits) hooks_.commitPendingEdits();
  // With no state to go to, the move gives nothing and the document stays as it is.
  if (const std::optional<EditHistory::State> state = (history_.*move)()) show(*state);
  updateActions();
}

void UndoCommands::show(const EditHistory::State& state) {
  {
    // The guard lives to the end of this block, so it spans the new document, the tree's rebuild
    // and the picture.
    const BusyDisplay busy(state_.DisplayBusy);
    XmlDocument doc;
    // Both options govern the parse and so come before loadXML.
    doc.setValidateOnParse(true);
    doc.setPreserveWhiteSpace(true);
    doc.loadXML(state.document);
    state_.JpegDoc = std::move(doc);
    // The rebuild numbers the nodes anew and shows the node in view again (SelectedPath).
    tree_.ReloadTree();
    if (hooks_.showPicture) hooks_.showPicture();
  }
  // Taken over after the rebuild, so the flag kept with the state has the last word.
  state_.ChangesMade = state.changesMade;
  w_.SaveWarning->setVisible(state.changesMade);
}

void UndoCommands::updateActions() {
  w_.menuEditUndo->setEnabled(available_ && history_.CanUndo());
  w_.menuEditRedo->setEnabled(available_ && history_.CanRedo());
}

}  // namespace tessaly
