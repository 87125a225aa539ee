/*
 * Declares the Qt version of the dialogs interface, whose only state is the parent window and the
 * depth of nested busy calls.
 */
#pragma once
// The real dialogs: QMessageBox and QFileDialog, parented to the given window.
#include "common/desktop/Dialogs.h"

namespace tessaly {

class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  void message(const QString& text, const QString& title, Icon icon, const QString& details) override;
  bool askYesNo(const QString& text, const QString& title) override;
  Answer askYesNoCancel(const QString& text, const QString& title) override;
  int choose(const QString& text, const QStringList& buttons, const QString& title) override;
  QString openFile(const QString& caption, const QString& folder, const QString& filters) override;
  void setBusy(bool busy) override;

 private:
  // Not owned and not cleared here: the window must outlive its use, or setParent must replace it
  // first.
  QWidget* parent_;
  // Number of setBusy(true) calls still open; does not go below 0.
  int busyDepth_ = 0;
};

}  // namespace tessaly
