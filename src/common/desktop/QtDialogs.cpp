/*
 * Shows the program's messages, questions and file picker as modal Qt boxes over one parent
 * window, which may be null. Each text box follows the same path: CR LF is turned into LF, an
 * arrow pointer is pushed if the busy pointer is up, the box runs until the user answers, and the
 * arrow is popped again. What links the methods is busyDepth_, which setBusy raises and lowers and
 * the others only read. Qt keeps override cursors on a stack, so each push needs its own pop.
 */
#include "common/desktop/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace tessaly {

void QtDialogs::message(const QString& text, const QString& title, Icon icon, const QString& details) {
  QMessageBox box(parent_);
  box.setWindowTitle(title);
  // The program's texts break lines with CR LF; the box wants plain line feeds.
  box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  // Setting a detailed text also adds the button that unfolds it, so a box without details gets
  // neither.
  if (!details.isEmpty()) box.setDetailedText(QString(details).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  switch (icon) {
    case Icon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  // A box shown while the busy pointer is up still gets the normal pointer.
  if (busyDepth_ > 0) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  // Pops the arrow pushed before exec(), which brings the wait cursor back. Both tests read
  // busyDepth_, so it must not change between zero and non-zero while the box is open.
  if (busyDepth_ > 0) QApplication::restoreOverrideCursor();
}

bool QtDialogs::askYesNo(const QString& text, const QString& title) {
  if (busyDepth_ > 0) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const auto answer =
      QMessageBox::question(parent_, title, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                            QMessageBox::Yes | QMessageBox::No);
  if (busyDepth_ > 0) QApplication::restoreOverrideCursor();
  // Whatever is not Yes counts as No.
  return answer == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::askYesNoCancel(const QString& text, const QString& title) {
  if (busyDepth_ > 0) QApplication::setOverrideCursor(Qt::ArrowCursor);
  // Yes is the default button, so Enter accepts. Escape or closing the box gives Cancel, which the
  // default branch below returns.
  const auto answer =
      QMessageBox::question(parent_, title, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (busyDepth_ > 0) QApplication::restoreOverrideCursor();
  switch (answer) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

int QtDialogs::choose(const QString& text, const QStringList& buttons, const QString& title) {
  if (busyDepth_ > 0) QApplication::setOverrideCursor(Qt::ArrowCursor);
  QMessageBox box(QMessageBox::Question, title, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                  QMessageBox::NoButton, parent_);
  // Kept in the order of the captions, so that a button's position here is the index the caller
  // gets.
  std::vector<QAbstractButton*> added;
  for (const QString& caption : buttons) added.push_back(box.addButton(caption, QMessageBox::AcceptRole));
  if (!added.empty()) box.setDefaultButton(static_cast<QPushButton*>(added.front()));
  box.exec();
  if (busyDepth_ > 0) QApplication::restoreOverrideCursor();
  // exec() has no useful result for custom buttons, so the clicked one is looked up: the second of
  // three captions gives 1. An empty list makes Qt show its own OK button, which is not in the
  // vector and gives -1.
  const auto chosen = std::find(added.begin(), added.end(), box.clickedButton());
  return chosen == added.end() ? -1 : static_cast<int>(chosen - added.begin());
}

QString QtDialogs::openFile(const QString& caption, const QString& folder, const QString& filters) {
  // Gives an empty string when the user cancels.
  return QFileDialog::getOpenFileName(parent_, caption, folder, filters);
}

// Calls nest: after true, true, false the depth is 1 and the wait cursor stays. A false at depth 0
// is ignored, so it can't pop a cursor that was set elsewhere.
void QtDialogs::setBusy(bool busy) {
  if (busy) {
    ++busyDepth_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    --busyDepth_;
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace tessaly
