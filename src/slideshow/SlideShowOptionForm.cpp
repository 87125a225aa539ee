#include "slideshow/SlideShowOptionForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/desktop/Settings.h"

namespace tessaly {

namespace {

// A number as the user or the settings file wrote it: plain digits with a "."
// decimal point, or the user's own decimal comma.
std::optional<double> NumberOf(const QString& text) {
  const QString trimmed = text.trimmed();
  bool ok = false;
  double value = QLocale::c().toDouble(trimmed, &ok);
  if (!ok) value = QLocale().toDouble(trimmed, &ok);
  if (!ok || std::isnan(value)) return std::nullopt;
  return value;
}

// The check box settings are numbers: 1 is checked, any other number is not;
// text that is no number leaves the box at its default, checked.
bool CheckedFrom(const QString& stored) {
  const auto value = NumberOf(stored);
  return !value || std::lround(std::clamp(*value, -2.0, 2.0)) == 1;
}

QString CheckValue(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

int SlideSeconds(const QString& text) {
  const auto value = NumberOf(text);
  if (!value || *value < 0) return 0;
  return static_cast<int>(std::lround(std::min(*value, double(SlideForm::kLongestSlideSeconds))));
}

SlideShowOptionForm::SlideShowOptionForm(std::function<SlideList()> list, Settings& settings, Dialogs& dialogs,
                                         std::function<void(const QString&)> onEnded, QWidget* parent)
    : QDialog(parent), list_(std::move(list)), settings_(settings), dialogs_(dialogs), onEnded_(std::move(onEnded)) {
  setObjectName(QStringLiteral("SlideShowOptionForm"));
  setWindowTitle(tr("Slide Show Options"));
  setAttribute(Qt::WA_DeleteOnClose);

  FullscreenOpt = new QCheckBox(tr("Full screen?"), this);
  FullscreenOpt->setObjectName(QStringLiteral("FullscreenOpt"));
  FullscreenOpt->setToolTip(tr("Show Slide show full screen or in a window?"));
  ResizeOpt = new QCheckBox(tr("Resize large images?"), this);
  ResizeOpt->setObjectName(QStringLiteral("ResizeOpt"));
  ResizeOpt->setToolTip(tr("Resize large images to fit the slide window?"));
  DetailsOpt = new QCheckBox(tr("Show Details?"), this);
  DetailsOpt->setObjectName(QStringLiteral("DetailsOpt"));
  DetailsOpt->setToolTip(tr("Show details fo each file as it displays"));

  auto* label11 = new QLabel(tr("Seconds/Slide"), this);
  label11->setObjectName(QStringLiteral("Label11"));
  SlideSecondsPer = new QLineEdit(this);
  SlideSecondsPer->setObjectName(QStringLiteral("SlideSecondsPer"));
  SlideSecondsPer->setToolTip(
      tr("Number of seconds to show each  image. Enter 0 (zero) for manual control."));
  label11->setBuddy(SlideSecondsPer);

  OKButton = new QPushButton(tr("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));

  auto* seconds = new QHBoxLayout;
  seconds->addWidget(label11);
  seconds->addWidget(SlideSecondsPer);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FullscreenOpt);
  layout->addWidget(ResizeOpt);
  layout->addWidget(DetailsOpt);
  layout->addLayout(seconds);
  layout->addLayout(buttons);
  // Wide enough for the caption beside the title bar's icon and buttons, in the
  // bold face window managers draw it with; they elide what does not fit.
  const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) * 13 / 10 + 7 * fontMetrics().height();
  setFixedSize(std::max(sizeHint().width(), titleWidth), sizeHint().height());

  FullscreenOpt->setChecked(CheckedFrom(settings_.text(QStringLiteral("SlideFullscreen"))));
  ResizeOpt->setChecked(CheckedFrom(settings_.text(QStringLiteral("SlideResize"))));
  DetailsOpt->setChecked(CheckedFrom(settings_.text(QStringLiteral("SlideDetails"))));
  SlideSecondsPer->setText(settings_.text(QStringLiteral("SlideSecondsPer")));

  connect(OKButton, &QPushButton::clicked, this, &SlideShowOptionForm::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SlideShowOptionForm::OKButton_Click() {
  const int seconds = SlideSeconds(SlideSecondsPer->text());
  // The show's window belongs to the main window, not to this dialog, which goes
  // away as soon as the show has started.
  // The list and the start as they are now, not as they were when the dialog opened.
  const SlideList shown = list_ ? list_() : SlideList{};
  auto* form = new SlideForm(shown.files, shown.current, settings_, dialogs_, parentWidget());
  if (onEnded_) {
    connect(form, &SlideForm::showEnded, form, [files = shown.files, onEnded = onEnded_](int last) {
      if (last >= 0 && last < files.size()) onEnded(files[last]);
    });
  }
  slideForm_ = form;
  emit slideShowStarted(form);
  form->SlideShow(FullscreenOpt->isChecked(), ResizeOpt->isChecked(), DetailsOpt->isChecked(), seconds);
  accept();
}

void SlideShowOptionForm::done(int result) {
  storeSettings();
  QDialog::done(result);
}

void SlideShowOptionForm::storeSettings() {
  settings_.setText(QStringLiteral("SlideFullscreen"), CheckValue(FullscreenOpt));
  settings_.setText(QStringLiteral("SlideResize"), CheckValue(ResizeOpt));
  settings_.setText(QStringLiteral("SlideDetails"), CheckValue(DetailsOpt));
  settings_.setText(QStringLiteral("SlideSecondsPer"), SlideSecondsPer->text());
}

}  // namespace tessaly
