// Every dialog as the user sees it, at its own size: each control inside its
// window and, in a frame, below the frame's top line and clear of its caption;
// no control over another, except where a label's text leaves the shared space
// empty; every caption whole.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <functional>
#include <memory>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "dialogs/AboutForm.h"
#include "dialogs/BatchForm.h"
#include "dialogs/NodeAddForm.h"
#include "dialogs/ProgressForm.h"
#include "dialogs/SystemInfoForm.h"
#include "mainwindow/BrowserCapForm.h"
#include "slideshow/SlideShowOptionForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"
#include "support/TestPaths.h"

using namespace tessaly;

namespace {

// What the dialogs are made from: an owner window and the program's own definitions.
struct Scene {
  Scene() {
    QFile file(QString::fromStdString((test::binDir() / "RozeRiri.xml").string()));
    if (!file.open(QIODevice::ReadOnly) || !definitions.loadXML(file.readAll().toStdString())) {
      qFatal("cannot load the definitions");
    }
    document.loadXML("<JPEG d='1'/>");
    list = new QComboBox(&owner);
    progress = new ProgressForm(&owner);
    owner.show();
  }

  XmlDocument definitions;
  XmlDocument document;
  RecordingErrorReporter reporter;
  test::ScriptedDialogs dialogs;
  test::TemporarySettings settings;
  QComboBox* list = nullptr;
  ProgressForm* progress = nullptr;
  // Last, so the dialogs it owns go before what they refer to.
  QWidget owner;
};

using Opener = std::function<QDialog*(Scene&)>;

const std::map<QString, Opener>& openers() {
  static const std::map<QString, Opener> table{
      {"BrowserCapForm",
       [](Scene& s) {
         auto* form = new BrowserCapForm(&s.owner);
         form->show();
         return form;
       }},
      {"BatchForm",
       [](Scene& s) {
         auto* form = new BatchForm(s.owner, s.definitions, *s.list, *s.progress, s.dialogs, s.reporter, {});
         form->Open(true);
         return form;
       }},
      {"NodeAddForm",
       [](Scene& s) {
         auto* form = new NodeAddForm(
             s.definitions, s.document, [] { return true; }, s.reporter, &s.owner);
         form->show();
         return form;
       }},
      {"AboutForm",
       [](Scene& s) {
         auto* form = new AboutForm(&s.owner);
         form->show();
         return form;
       }},
      {"SystemInfoForm",
       [](Scene& s) {
         auto* form = new SystemInfoForm(GatherSystemFacts(), &s.owner);
         form->show();
         return form;
       }},
      {"ProgressForm",
       [](Scene& s) {
         s.progress->start();
         s.progress->setLabel("/home/someone/Pictures/2019/a folder with a long name/IMG_0001.jpg");
         s.progress->processEvents();
         return s.progress;
       }},
      {"SlideShowOptionForm",
       [](Scene& s) {
         auto* form = new SlideShowOptionForm(
             [] {
               return SlideList{{"a.jpg"}, 0};
             },
             s.settings.settings(), s.dialogs, nullptr, &s.owner);
         form->show();
         return form;
       }},
  };
  return table;
}

QString describe(const QWidget* w) {
  const QRect g = w->geometry();
  return QStringLiteral("%1 (%2,%3 %4x%5)").arg(w->objectName()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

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

// Why the control's text or frame does not fit its rectangle; empty when it does.
QString clipping(QWidget* w) {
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
void checkContainer(QWidget& parent, QStringList& faults) {
  const QList<QWidget*> controls = controlsIn(parent);
  const QWidget* caption = captionOf(parent);
  const QRect room = roomIn(parent);
  for (QWidget* control : controls) {
    if (control != caption && !room.contains(control->geometry())) {
      faults << describe(control) + " is outside the room of " + describe(&parent);
    }
    if (const QString clipped = clipping(control); !clipped.isEmpty()) faults << describe(control) + " " + clipped;
    if (isContainer(control)) checkContainer(*control, faults);
  }
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      const QRect overlap = controls[i]->geometry().intersected(controls[j]->geometry());
      if (overlap.isEmpty()) continue;
      auto* first = qobject_cast<QLabel*>(controls[i]);
      auto* second = qobject_cast<QLabel*>(controls[j]);
      const bool clear = (first && first != caption && labelLeavesEmpty(*first, overlap)) ||
                         (second && second != caption && labelLeavesEmpty(*second, overlap));
      if (!clear) faults << describe(controls[i]) + " overlaps " + describe(controls[j]);
    }
  }
}

}  // namespace

class DialogLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void noControlOverlapsAnotherOrAFrameLineAndNoneIsClipped_data() {
    QTest::addColumn<QString>("dialog");
    for (const auto& [name, open] : openers()) QTest::newRow(name.toLatin1().constData()) << name;
  }
  void noControlOverlapsAnotherOrAFrameLineAndNoneIsClipped() {
    QFETCH(QString, dialog);
    Scene scene;
    QDialog* form = openers().at(dialog)(scene);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->objectName(), dialog);
    QStringList faults;
    checkContainer(*form, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }
};

QTEST_MAIN(DialogLayoutTest)
#include "DialogLayoutTest.moc"
