/*
 * Stands in for the user at message boxes, questions and file dialogs. Each call first records the
 * box, then runs onShown, and only then takes the front of its queue, so the callback can still
 * queue the answer to the box it is told about. Yes/no answers, button choices and file paths have
 * separate queues. An empty queue raises a counter and gives No, -1 or an empty path.
 */
#include "support/ScriptedDialogs.h"

namespace tessaly::test {

void ScriptedDialogs::message(const QString& text, const QString& title, Icon icon, const QString& details) {
  shown_.push_back({Kind::Message, text, title, icon, details});
  // The callback gets a reference into shown_, valid only until another box is recorded or clear()
  // runs.
  if (onShown) onShown(shown_.back());
}

Dialogs::Answer ScriptedDialogs::nextAnswer(const QString& text, const QString& title) {
  shown_.push_back({Kind::Question, text, title, Icon::None, {}});
  if (onShown) onShown(shown_.back());
  if (answers_.empty()) {
    ++unscriptedQuestions_;
    return Answer::No;
  }
  const Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

bool ScriptedDialogs::askYesNo(const QString& text, const QString& title) {
  return nextAnswer(text, title) == Answer::Yes;
}

Dialogs::Answer ScriptedDialogs::askYesNoCancel(const QString& text, const QString& title) {
  return nextAnswer(text, title);
}

int ScriptedDialogs::choose(const QString& text, const QStringList&, const QString& title) {
  shown_.push_back({Kind::Question, text, title, Icon::None, {}});
  if (onShown) onShown(shown_.back());
  if (choices_.empty()) {
    ++unscriptedQuestions_;
    return -1;
  }
  const int choice = choices_.front();
  choices_.pop_front();
  return choice;
}

QString ScriptedDialogs::openFile(const QString& caption, const QString& folder, const QString&) {
  return nextFile(Kind::OpenFile, caption, folder);
}

QString ScriptedDialogs::nextFile(Kind kind, const QString& caption, const QString& folder) {
  shown_.push_back({kind, caption, QString(), Icon::None, {}});
  // Set before onShown, so the callback can already read this folder through lastFileFolder().
  lastFolder_ = folder;
  if (onShown) onShown(shown_.back());
  if (files_.empty()) {
    ++unscriptedFiles_;
    // Same result as a scripted cancel; only the counter tells them apart.
    return {};
  }
  QString path = files_.front();
  files_.pop_front();
  return path;
}

// Calls nest: true, true, false leaves a depth of 1, still busy, with three calls counted. A
// surplus false is counted but the depth stays at 0.
void ScriptedDialogs::setBusy(bool busy) {
  ++busyCalls_;
  if (busy) {
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    --busyDepth_;
  }
}

QStringList ScriptedDialogs::messages() const {
  QStringList texts;
  for (const Shown& s : shown_)
    if (s.kind == Kind::Message) texts << s.text;
  return texts;
}

// Filters as messages() does, so the same index in both lists means the same box.
QStringList ScriptedDialogs::messageDetails() const {
  QStringList texts;
  for (const Shown& s : shown_)
    if (s.kind == Kind::Message) texts << s.details;
  return texts;
}

QStringList ScriptedDialogs::questions() const {
  QStringList texts;
  for (const Shown& s : shown_)
    if (s.kind == Kind::Question) texts << s.text;
  return texts;
}

// The busy depth is kept, so a clear() inside a busy section still pairs with the later
// setBusy(false).
void ScriptedDialogs::clear() {
  shown_.clear();
  answers_.clear();
  files_.clear();
  choices_.clear();
  unscriptedQuestions_ = 0;
  unscriptedFiles_ = 0;
  busyCalls_ = 0;
}

}  // namespace tessaly::test
