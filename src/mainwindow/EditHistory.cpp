/*
 * Holds the current state between two stacks, so undo and redo are the same move in opposite
 * directions.
 */
#include "mainwindow/EditHistory.h"

#include <utility>

namespace tessaly {

void EditHistory::Reset(std::string document, bool changesMade) {
  current_ = State{std::move(document), changesMade};
  back_.clear();
  forward_.clear();
}

void EditHistory::Clear() {
  current_.reset();
  back_.clear();
  forward_.clear();
}

bool EditHistory::Changed(std::string document) {
  if (!current_ || current_->document == document) return false;
  // The flag travels with its text, so undoing the first change after a load brings back the
  // unchanged mark.
  back_.push_back(std::move(*current_));
  current_ = State{std::move(document), true};
  forward_.clear();
  return true;
}

std::optional<EditHistory::State> EditHistory::Undo() { return step(back_, forward_); }
std::optional<EditHistory::State> EditHistory::Redo() { return step(forward_, back_); }

// After A, B, C, Undo returns a copy of B, leaving A in back_ and C in forward_.
std::optional<EditHistory::State> EditHistory::step(std::vector<State>& from, std::vector<State>& to) {
  if (from.empty() || !current_) return std::nullopt;
  to.push_back(std::move(*current_));
  current_ = std::move(from.back());
  from.pop_back();
  return current_;
}

}  // namespace tessaly
