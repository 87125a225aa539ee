#pragma once
// The steps back and forward through the changes of the shown document, for
// Edit > Undo and Redo. Each step is the whole document as text: documents are
// small, and a copy restores every kind of change alike (a value, a file
// property, an added or deleted node, Ditto). The history starts when a file is
// loaded or saved and is forgotten when the display is cleared.
//
// Usage (ControlForm):
//   - after a load or a save: history.Reset(JpegDoc.xml(), ChangesMade);
//   - ClearFileDisplay: history.Clear();
//   - MarkChanged, after the change is in JpegDoc: history.Changed(JpegDoc.xml());
//   - Undo / Redo give the state to show: load its document, rebuild the tree
//     and take over its changes flag.
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class EditHistory {
 public:
  struct State {
    std::string document;      // the document's XML text
    bool changesMade = false;  // whether it differs from the file (or was shortened on reading)
  };

  // The document as it is now becomes the state to come back to; every step is forgotten.
  void Reset(std::string document, bool changesMade);
  // No document: nothing to undo or redo, and changes are not recorded.
  void Clear();
  // The document changed to this text: the state before becomes a step back
  // and the steps forward are dropped. A text equal to the current state
  // records nothing (a command that changed nothing). False when nothing was recorded.
  bool Changed(std::string document);

  bool CanUndo() const { return !back_.empty(); }
  bool CanRedo() const { return !forward_.empty(); }
  // The state before the last change (or after the last undone one); none when there is none.
  std::optional<State> Undo();
  std::optional<State> Redo();

 private:
  // Moves the current state onto `to` and makes the last of `from` current.
  std::optional<State> step(std::vector<State>& from, std::vector<State>& to);

  std::optional<State> current_;
  std::vector<State> back_;
  std::vector<State> forward_;
};

}  // namespace tessaly
