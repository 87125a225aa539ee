#pragma once
// A Dialogs fake for window tests: records every box the program shows, in
// order, and answers questions and file-open dialogs from a script. A question
// that the script does not answer is counted and answered No, so a test can
// assert that no unexpected question was asked.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "common/desktop/Dialogs.h"

namespace tessaly::test {

class ScriptedDialogs final : public Dialogs {
 public:
  enum class Kind { Message, Question, OpenFile };
  struct Shown {
    Kind kind;
    QString text;  // the message or question; the caption for a file dialog
    QString title;
    Icon icon = Icon::None;
    QString details;  // a message's technical text behind its "Details" button
  };

  // Script: answers are used in the order they were queued.
  void answerYes() { answers_.push_back(Answer::Yes); }
  void answerNo() { answers_.push_back(Answer::No); }
  // Cancel for a question with Cancel; No for one without.
  void answerCancel() { answers_.push_back(Answer::Cancel); }
  // Answers the next choice among buttons with the button's index (-1: closed).
  void answerChoice(int index) { choices_.push_back(index); }
  // Answers the next file-open dialog; an empty path cancels it.
  void answerFile(const QString& path) { files_.push_back(path); }

  // Runs inside message() after it is recorded, e.g. to check the window's state
  // at the moment a box would be up.
  std::function<void(const Shown&)> onShown;

  void message(const QString& text, const QString& title, Icon icon, const QString& details) override;
  bool askYesNo(const QString& text, const QString& title) override;
  Answer askYesNoCancel(const QString& text, const QString& title) override;
  // Recorded as a question; unscripted, it is counted and closed (-1).
  int choose(const QString& text, const QStringList& buttons, const QString& title) override;
  QString openFile(const QString& caption, const QString& folder, const QString& filters) override;
  void setBusy(bool busy) override;

  const std::vector<Shown>& shown() const { return shown_; }
  // The texts of every message box (not questions), in order.
  QStringList messages() const;
  // The details of every message box, in order (empty for a box without).
  QStringList messageDetails() const;
  QStringList questions() const;
  int unscriptedQuestions() const { return unscriptedQuestions_; }
  int unscriptedFiles() const { return unscriptedFiles_; }
  bool scriptUsedUp() const { return answers_.empty() && files_.empty() && choices_.empty(); }
  bool busy() const { return busyDepth_ > 0; }
  int busyCalls() const { return busyCalls_; }
  QString lastFileFolder() const { return lastFolder_; }
  void clear();

 private:
  QString nextFile(Kind kind, const QString& caption, const QString& folder);
  Answer nextAnswer(const QString& text, const QString& title);

  std::vector<Shown> shown_;
  std::deque<Answer> answers_;
  std::deque<QString> files_;
  std::deque<int> choices_;
  int unscriptedQuestions_ = 0;
  int unscriptedFiles_ = 0;
  int busyDepth_ = 0;
  int busyCalls_ = 0;
  QString lastFolder_;
};

}  // namespace tessaly::test
