// The windows in German, French and Spanish, as a user of each language sees
// them: every caption, title, menu item and tooltip of the main window and the
// dialogs is translated (compared with the same window in English), no text is
// cut off (German is the longest), every control has a name a screen reader
// can announce, and no entry of the translations is left unfinished.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

#include "common/desktop/Language.h"
#include "common/desktop/Twips.h"
#include "support/DialogScene.h"
#include "support/LayoutCheck.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"
#include "support/Translation.h"

using namespace tessaly;
using namespace tessaly::test;

namespace {

// Texts a language writes as English does: words all three share (or the
// language shares), numbers, ids, file names and paths.
bool SameInEveryLanguage(const QString& text, const QString& language) {
  // Words French writes as English does.
  static const QRegularExpression french(QStringLiteral("^(Image|Options)$"));
  if (language == QLatin1String("fr") && french.match(QString(text).remove(QLatin1Char('&'))).hasMatch()) return true;
  // And German.
  static const QRegularExpression german(QStringLiteral("^Copyright:?$"));
  if (language == QLatin1String("de") && german.match(text).hasMatch()) return true;
  static const QRegularExpression shared(
      QStringLiteral("\\b(OK|Tessaly|ID|Version|System|Kernel|Exif|JPEG|XML|Qt)\\b|\\S*[/.]\\S*"));
  static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
  if (text.startsWith(QLatin1Char('/')) || (text.startsWith(QStringLiteral("…")) && text.contains('/')))
    return true;  // a path
  static const QRegularExpression hex(QStringLiteral("^[0-9A-F]+$"));
  if (hex.match(text).hasMatch()) return true;  // an id
  return !QString(text).remove(QLatin1Char('&')).remove(shared).contains(letter);
}

void AddMenuTexts(const QString& path, const QList<QAction*>& actions, QMap<QString, QString>& texts) {
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QString name =
        path + QLatin1Char('/') + (action->objectName().isEmpty() ? action->text() : action->objectName());
    texts.insert(name + QStringLiteral(":text"), action->text());
    if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
      texts.insert(name + QStringLiteral(":toolTip"), action->toolTip());
    if (QMenu* menu = action->menu()) AddMenuTexts(name, menu->actions(), texts);
  }
}

// Every text the window shows its user, keyed by where it is.
QMap<QString, QString> VisibleTexts(QWidget& window) {
  QMap<QString, QString> texts;
  texts.insert(QStringLiteral("windowTitle"), window.windowTitle());
  const QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (w->objectName().isEmpty() || w->isWindow() || !w->isVisibleTo(&window)) continue;
    const QString key = w->objectName();
    if (auto* label = qobject_cast<QLabel*>(w)) texts.insert(key + QStringLiteral(":text"), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.insert(key + QStringLiteral(":text"), button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts.insert(key + QStringLiteral(":title"), group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
      texts.insert(key + QStringLiteral(":placeholder"), edit->placeholderText());
    texts.insert(key + QStringLiteral(":toolTip"), w->toolTip());
    texts.insert(key + QStringLiteral(":accessibleDescription"), w->accessibleDescription());
  }
  if (auto* bar = window.findChild<QMenuBar*>()) AddMenuTexts(QStringLiteral("menu"), bar->actions(), texts);
  return texts;
}

// The texts of the window in the language left as they are in English.
QStringList Untranslated(const QMap<QString, QString>& english, const QMap<QString, QString>& translated,
                         const QString& language) {
  QStringList faults;
  for (auto it = english.begin(); it != english.end(); ++it) {
    // A value shown beside its name is the computer's, not the window's.
    if (it.value().isEmpty() || SameInEveryLanguage(it.value(), language) ||
        it.key().endsWith(QLatin1String("Value:text")))
      continue;
    if (translated.value(it.key()) == it.value()) faults << it.key() + QStringLiteral(" \"") + it.value() + '"';
  }
  return faults;
}

bool IsControl(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

// The controls a screen reader would announce without a name.
QStringList Nameless(QWidget& window) {
  QStringList faults;
  const QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (w->isWindow() || !w->isVisibleTo(&window) || !IsControl(w)) continue;
    // The list and the buttons a combo box or a spin box is made of speak through it.
    if (w->parentWidget() &&
        (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
      continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty()) faults << Describe(w);
  }
  return faults;
}

// The letter the mnemonic of text takes the focus or the command by: the one
// after a single '&' ("&&" is an ampersand), lower case; none without one.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Where two texts of one group take the same mnemonic, so Alt and the letter
// only moves between them instead of reaching its command.
void AddCollisions(const QString& group, const QList<QPair<QString, QString>>& texts, QStringList& faults) {
  QMap<QChar, QString> seen;
  for (const auto& entry : texts) {
    const QString& text = entry.second;
    const QChar letter = Mnemonic(text);
    if (letter.isNull()) continue;
    if (seen.contains(letter))
      faults << group + QStringLiteral(": '%1' in \"%2\" and \"%3\"").arg(letter, seen.value(letter), text);
    else
      seen.insert(letter, text);
  }
}

void AddMenuCollisions(const QString& path, QMenu* menu, QStringList& faults) {
  QList<QPair<QString, QString>> items;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    items.append({action->objectName(), action->text()});
    if (QMenu* sub = action->menu()) AddMenuCollisions(path + QLatin1Char('/') + action->text(), sub, faults);
  }
  AddCollisions(path, items, faults);
}

// The mnemonics a window's Alt key reaches at once, the menu bar's titles
// among them, and those of each menu, that are taken twice.
QStringList MnemonicCollisions(QWidget& window) {
  QList<QPair<QString, QString>> texts;
  QStringList faults;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(&window)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.append({Describe(w), button->text()});
    if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) texts.append({Describe(w), label->text()});
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts.append({Describe(w), group->title()});
  }
  if (auto* bar = window.findChild<QMenuBar*>()) {
    for (QAction* action : bar->actions()) {
      if (!action->isVisible()) continue;
      texts.append({action->objectName(), action->text()});
      if (QMenu* menu = action->menu()) AddMenuCollisions(action->text(), menu, faults);
    }
  }
  AddCollisions(window.objectName(), texts, faults);
  return faults;
}

// A window of the program opened in the current language, and its owner.
struct Opened {
  std::unique_ptr<Scene> scene;
  std::unique_ptr<MainWindowFixture> main;
  QWidget* window = nullptr;
};

Opened Open(const QString& name) {
  Opened opened;
  if (name == QLatin1String("ControlForm")) {
    opened.main = std::make_unique<MainWindowFixture>();
    opened.main->listCopies({"Canon_40D.jpg"});
    // The smallest size the window allows leaves its texts the least room.
    opened.main->form().resize(1, 1);
    QCoreApplication::processEvents();
    opened.window = &opened.main->form();
  } else {
    opened.scene = std::make_unique<Scene>();
    opened.window = openers().at(name)(*opened.scene);
  }
  return opened;
}

QStringList WindowNames() {
  QStringList names{QStringLiteral("ControlForm")};
  for (const auto& [name, open] : openers()) names << name;
  return names;
}

}  // namespace

class TranslatedWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The windows in the program's own font, as the user sees them.
  void initTestCase() { UseDesignFont(); }

  // What lupdate added is translated before it is committed: an unfinished
  // entry would show in English.
  void noEntryOfTheTranslationsIsLeftUnfinished() {
    for (const QString& language : TranslatedLanguages()) {
      QFile file(QString::fromStdString((sourceDir() / "translations").string()) + QStringLiteral("/tessaly_") +
                 language + QStringLiteral(".ts"));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
      const QString ts = QString::fromUtf8(file.readAll());
      for (const char* mark : {"type=\"unfinished\"", "<translation></translation>", "<numerusform></numerusform>"})
        QVERIFY2(!ts.contains(QLatin1String(mark)), qPrintable(language + ": " + mark));
    }
  }

  void eachLanguageIsBuiltAndChosenFromTheLocale() {
    for (const QString& language : TranslatedLanguages()) {
      const Translation translation(language);
      QVERIFY2(translation.loaded(), qPrintable(language));
      QCOMPARE(WindowLanguage(QLocale(language + QStringLiteral("_XX"))), language);
    }
    QCOMPARE(WindowLanguage(QLocale(QStringLiteral("en_GB"))), QString());
    QCOMPARE(WindowLanguage(QLocale(QStringLiteral("nl_NL"))), QString());
    QCOMPARE(WindowLanguage(QLocale::c()), QString());
  }

  void everyTextIsTranslatedWholeAndEveryControlNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : TranslatedLanguages()) {
      for (const QString& window : WindowNames())
        QTest::newRow(qPrintable(language + QLatin1Char(' ') + window)) << language << window;
    }
  }
  void everyTextIsTranslatedWholeAndEveryControlNamed() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    QMap<QString, QString> english;
    {
      const Opened opened = Open(window);
      english = VisibleTexts(*opened.window);
    }
    const Translation translation(language);
    QVERIFY(translation.loaded());
    const Opened opened = Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(opened.window));

    const QStringList untranslated = Untranslated(english, VisibleTexts(*opened.window), language);
    QVERIFY2(untranslated.isEmpty(), qPrintable("left in English:\n" + untranslated.join('\n')));
    QStringList clipped;
    if (window == QLatin1String("ControlForm")) {
      // The main window's buttons are narrower than a dialog button's size
      // hint by design; their captions must fit inside their frames.
      for (QWidget* w : opened.window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(opened.window)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !qobject_cast<QCheckBox*>(w)) {
          const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
          if (text + 6 > button->width())
            clipped << Describe(w) + QStringLiteral(" needs %1 for its caption").arg(text + 6);
        } else if (const QString fault = Clipping(w); !fault.isEmpty()) {
          clipped << Describe(w) + ' ' + fault;
        }
      }
    } else {
      CheckContainer(*opened.window, clipped);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    const QStringList nameless = Nameless(*opened.window);
    QVERIFY2(nameless.isEmpty(), qPrintable("no accessible name:\n" + nameless.join('\n')));
  }

  // Alt and a letter reaches one command, button or box in every language.
  void eachMnemonicIsTakenOnce_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : QStringList{QString()} + TranslatedLanguages()) {
      for (const QString& window : WindowNames())
        QTest::newRow(qPrintable((language.isEmpty() ? QStringLiteral("en") : language) + QLatin1Char(' ') + window))
            << language << window;
    }
  }
  void eachMnemonicIsTakenOnce() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    const Translation translation(language);
    const Opened opened = Open(window);
    const QStringList collisions = MnemonicCollisions(*opened.window);
    QVERIFY2(collisions.isEmpty(), qPrintable("one mnemonic for two:\n" + collisions.join('\n')));
  }
};

QTEST_MAIN(TranslatedWindowsTest)
#include "TranslatedWindowsTest.moc"
