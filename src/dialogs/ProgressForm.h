#pragma once
// The shared progress dialog of the long loops (file search, report, batch
// action). The loop that owns it resets it, shows it, fills in its line of
// text and its bar once per pass, lets events run and polls ProcessAbort; the
// dialog itself only ever sets that flag. It is the Progress of those loops.
#include <QDialog>
#include <QElapsedTimer>

#include "actions/Progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessaly {

class ProgressForm final : public QDialog, public Progress {
  Q_OBJECT
 public:
  explicit ProgressForm(QWidget* owner = nullptr);

  // True once the user has asked to cancel.
  bool ProcessAbort = false;

  // The owner's steps around a loop: clear ProcessAbort, empty the text line
  // and show the dialog (not modal), above a disabled owner; then close it.
  void start();
  void finish();

  // Progress
  void setLabel(const std::string& text) override;
  void setRange(std::int64_t minimum, std::int64_t maximum) override;
  void setValue(std::int64_t value) override;
  void processEvents() override;
  bool cancelled() const override { return ProcessAbort; }

  // The text line as last set; Label1 shows it from the next repaint on.
  const QString& labelText() const { return label_; }

  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QPushButton* ProcessCanceler = nullptr;

 public slots:
  // Escape and the close box ask to cancel, like the button; only the owner
  // closes the dialog.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void showLabel();

  static constexpr qint64 kPaintInterval = 40;  // milliseconds
  QElapsedTimer lastPaint_;
  QString label_;
};

}  // namespace tessaly
