#include "support/LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <cstdlib>

namespace tessaly::test {

QString Describe(const QWidget* w) {
  const QRect g = w->geometry();
  return QStringLiteral("%1 (%2,%3 %4x%5)").arg(w->objectName()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

namespace {

// Widgets that only hold other controls; every other widget is one control,
// whatever it is made of inside.
bool isContainer(const QWidget* w) {
  const QMetaObject* meta = w->metaObject();
  return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(w);
}

QList<QWidget*> controlsIn(const QWidget& parent) {
  QList<QWidget*> controls;
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && child->isVisibleTo(&parent)) controls << child;
  }
  return controls;
}

// The caption of a frame drawn as a plain frame: the label named after it, which sits on the top line.
const QWidget* captionOf(const QWidget& parent) {
  return parent.findChild<QLabel*>(parent.objectName() + QStringLiteral("Caption"), Qt::FindDirectChildrenOnly);
}

// Where a container's controls may go: below a group box's title, inside a frame's line.
QRect roomIn(const QWidget& parent) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&parent)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame |
                         (group->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel) |
                         (group->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, group);
  }
  return parent.contentsRect();
}

// True when the label draws nothing in the part of it that overlap (in the parent's coordinates) covers.
bool labelLeavesEmpty(QLabel& label, const QRect& overlap) {
  const QImage image = label.grab().toImage();
  const QRect inside = overlap.translated(-label.pos());
  const QColor background = label.palette().color(label.backgroundRole());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = image.pixelColor(x * image.width() / label.width(), y * image.height() / label.height());
      const int difference = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                             std::abs(pixel.blue() - background.blue());
      if (difference > 48) return false;
    }
  }
  return true;
}

// True when the picture has ink (anything but the widget's background) in
// the top or bottom row or the right column of area: the text of a control
// lower than its font's line is cut off there.
bool inkAtEdges(QWidget& w, const QRect& area) {
  const QImage image = w.grab().toImage().scaled(w.size());
  const QColor background = w.palette().color(w.backgroundRole());
  auto ink = [&](int x, int y) {
    const QColor pixel = image.pixelColor(x, y);
    return std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
               std::abs(pixel.blue() - background.blue()) >
           48;
  };
  for (int x = area.left(); x <= area.right(); ++x) {
    if (ink(x, area.top()) || ink(x, area.bottom())) return true;
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    if (ink(area.right(), y)) return true;
  }
  return false;
}

}  // namespace

// Why the control's text or frame does not fit its rectangle; empty when it does.
QString Clipping(QWidget* w) {
  const QSize size = w->size();
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) return QString();
    if (label->wordWrap()) {
      const int needed = label->heightForWidth(size.width());
      return needed > size.height() ? QStringLiteral("needs %1 high").arg(needed) : QString();
    }
    if (label->sizeHint().width() > size.width()) return QStringLiteral("needs %1 wide").arg(label->sizeHint().width());
    const bool cut = size.height() < label->fontMetrics().height() && inkAtEdges(*label, label->rect());
    return cut ? QStringLiteral("has its text cut off") : QString();
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (!button->text().isEmpty() && button->sizeHint().width() > size.width()) {
      return QStringLiteral("needs %1 wide").arg(button->sizeHint().width());
    }
    const bool check = qobject_cast<QCheckBox*>(w);
    if (check || w->inherits("QRadioButton")) {
      const int indicator =
          w->style()->pixelMetric(check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, nullptr, w);
      if (indicator > size.height()) return QStringLiteral("cuts its %1 high indicator").arg(indicator);
      QStyleOptionButton option;
      option.initFrom(w);
      option.text = button->text();
      const QRect text =
          w->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, w);
      if (!button->text().isEmpty() && size.height() < w->fontMetrics().height() &&
          inkAtEdges(*w, text.intersected(w->rect()))) {
        return QStringLiteral("has its text cut off");
      }
    }
    return QString();
  }
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
    // The text line and a frame of one pixel above and below it.
    const int needed = w->fontMetrics().height() + 2;
    return needed > size.height() ? QStringLiteral("needs %1 high").arg(needed) : QString();
  }
  return QString();
}

// Checks the controls of one container and, recursively, of the containers in it.
void CheckContainer(QWidget& parent, QStringList& faults) {
  const QList<QWidget*> controls = controlsIn(parent);
  const QWidget* caption = captionOf(parent);
  const QRect room = roomIn(parent);
  for (QWidget* control : controls) {
    if (control != caption && !room.contains(control->geometry())) {
      faults << Describe(control) + " is outside the room of " + Describe(&parent);
    }
    if (const QString clipped = Clipping(control); !clipped.isEmpty()) faults << Describe(control) + " " + clipped;
    if (isContainer(control)) CheckContainer(*control, faults);
  }
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      const QRect overlap = controls[i]->geometry().intersected(controls[j]->geometry());
      if (overlap.isEmpty()) continue;
      auto* first = qobject_cast<QLabel*>(controls[i]);
      auto* second = qobject_cast<QLabel*>(controls[j]);
      const bool clear = (first && first != caption && labelLeavesEmpty(*first, overlap)) ||
                         (second && second != caption && labelLeavesEmpty(*second, overlap));
      if (!clear) faults << Describe(controls[i]) + " overlaps " + Describe(controls[j]);
    }
  }
}


}  // namespace tessaly::test
