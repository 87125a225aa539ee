/*
 * Draws a rating as five buttons and a caption, both refreshed by setStars from the single value
 * stars_. Clicks go through setStars too and then emit picked, while a call from code changes the
 * display silently.
 */
#include "mainwindow/StarRating.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <cmath>

namespace tessaly {

namespace {

QString StarsCaption(int stars) {
  if (stars == 0) return QCoreApplication::translate("tessaly::ValueEditor", "Not rated");
  return stars == 1 ? QCoreApplication::translate("tessaly::ValueEditor", "1 star")
                    : QCoreApplication::translate("tessaly::ValueEditor", "%1 stars").arg(stars);
}

}  // namespace

StarRating::StarRating(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (int i = 0; i < 5; ++i) {
    Star[i] = new QToolButton(this);
    Star[i]->setObjectName(QStringLiteral("Star%1").arg(i + 1));
    Star[i]->setAutoRaise(true);
    // A screen reader names the rating a star gives, not the star's glyph.
    Star[i]->setAccessibleName(StarsCaption(i + 1));
    Star[i]->setToolTip(i == 0 ? QCoreApplication::translate("tessaly::ValueEditor",
                                                             "1 star; click the rating's last star again to clear it")
                               : QCoreApplication::translate("tessaly::ValueEditor",
                                                             "%1 stars; click the rating's last star again to clear it")
                                     .arg(i + 1));
    row->addWidget(Star[i]);
    connect(Star[i], &QToolButton::clicked, this, [this, i] {
      // With a rating of 3, a click on the third star (i = 2) gives 0 and one on the second gives
      // 2. The signal follows setStars, so it carries the new rating.
      setStars(stars_ == i + 1 ? 0 : i + 1);
      emit picked(stars_);
    });
  }
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("StarsText"));
  row->addSpacing(8);
  row->addWidget(text_, 1);
  // Has to come last, because setStars writes to all five buttons and the label.
  setStars(0);
}

int StarRating::StarsOfText(const QString& text) {
  bool number = false;
  const double value = text.trimmed().toDouble(&number);
  if (!number || value != std::floor(value) || value < 0 || value > 5) return 0;
  return static_cast<int>(value);
}

void StarRating::setStars(int stars) {
  // Out-of-range values are not clamped: 7 shows no stars, not five.
  stars_ = stars >= 0 && stars <= 5 ? stars : 0;
  for (int i = 0; i < 5; ++i) Star[i]->setText(i < stars_ ? QStringLiteral("\u2605") : QStringLiteral("\u2606"));
  text_->setText(StarsCaption(stars_));
  // A screen reader announces the rating, not five stars.
  setAccessibleDescription(text_->text());
}

}  // namespace tessaly
