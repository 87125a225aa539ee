#include "dialogs/ProgressForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "common/desktop/Twips.h"

namespace tessaly {

namespace {
int toInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

ProgressForm::ProgressForm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("ProgressForm"));
  setWindowTitle(QString());
  setModal(false);
  const Twips twips = owner ? Twips::of(*owner) : Twips();
  setFixedSize(twips.toPixels(5400), twips.toPixels(1560));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(twips.rect(120, 120, 5160, 285));
  Label1->setTextFormat(Qt::PlainText);

  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setGeometry(twips.rect(120, 480, 5160, 330));
  ProgressBar->setTextVisible(false);
  ProgressBar->setRange(0, 1);
  ProgressBar->setValue(0);

  ProcessCanceler = new QPushButton(tr("Cancel"), this);
  ProcessCanceler->setObjectName(QStringLiteral("ProcessCanceler"));
  ProcessCanceler->setGeometry(twips.rect(2100, 960, 1215, 375));
  connect(ProcessCanceler, &QPushButton::clicked, this, [this] { ProcessAbort = true; });
}

void ProgressForm::start() {
  ProcessAbort = false;
  label_.clear();
  Label1->clear();
  Label1->setToolTip(QString());
  setUpdatesEnabled(true);
  lastPaint_.invalidate();
  show();
  raise();
}

void ProgressForm::finish() {
  setUpdatesEnabled(true);
  hide();
}

void ProgressForm::setLabel(const std::string& text) { label_ = QString::fromStdString(text); }

void ProgressForm::showLabel() {
  if (Label1->toolTip() == label_) return;
  // A long path shows its end, where the file name is; the whole path is in the tooltip.
  Label1->setText(QFontMetrics(Label1->font()).elidedText(label_, Qt::ElideLeft, Label1->width()));
  Label1->setToolTip(label_);
}

void ProgressForm::setRange(std::int64_t minimum, std::int64_t maximum) {
  // A bar whose maximum is not above its minimum would turn into a busy
  // indicator; one file shows as an empty bar instead.
  const int low = toInt(minimum);
  const int high = std::max(toInt(maximum), low == std::numeric_limits<int>::max() ? low : low + 1);
  ProgressBar->setRange(low, high);
}

void ProgressForm::setValue(std::int64_t value) { ProgressBar->setValue(toInt(value)); }

void ProgressForm::processEvents() {
  // The text and the bar change with every file, but painting them takes far
  // longer than listing a file: the dialog shows the latest of them and is
  // repainted at most every few hundredths of a second, which the eye cannot
  // tell from every file. The repaint happens at once: a deferred one (under a
  // window manager the update request waits for the window system) would come
  // after updates are off again and be lost, leaving the first file's text on
  // screen for the whole scan.
  const bool paint = !lastPaint_.isValid() || lastPaint_.elapsed() >= kPaintInterval;
  if (paint) {
    showLabel();
    setUpdatesEnabled(true);
    repaint();
    lastPaint_.start();
  }
  QCoreApplication::processEvents();
  if (paint && isVisible()) setUpdatesEnabled(false);
}

void ProgressForm::reject() { ProcessAbort = true; }

void ProgressForm::closeEvent(QCloseEvent* event) {
  ProcessAbort = true;
  event->ignore();
}

void ProgressForm::changeEvent(QEvent* event) {
  // The owner is disabled while its loop runs; the dialog is a window of its
  // own and must stay usable, or nobody could press Cancel.
  if (event->type() == QEvent::EnabledChange && !isEnabled() && !testAttribute(Qt::WA_ForceDisabled)) {
    setEnabled(true);
  }
  QDialog::changeEvent(event);
}

}  // namespace tessaly
