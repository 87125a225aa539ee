// The image, help, about and exit commands: which desktop verb runs for which
// mouse button and menu item, the help book's absence, the about box, and
// Exit with unsaved changes or a value still being typed.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/desktop/PictureBox.h"
#include "common/desktop/ShellVerbs.h"
#include "dialogs/AboutForm.h"
#include "mainwindow/MenuCommands.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedDialogs.h"

using tessaly::MenuCommands;

namespace {

// The commands on widgets of their own, with the desktop verbs recorded.
struct Commands {
  // Builds the widgets first and MenuCommands last, because it is handed their pointers. The hooks
  // start nothing on the desktop: they write to calls what they were asked for and answer from
  // members that a test may change after construction.
  Commands() {
    window.setWindowTitle(QStringLiteral("Tessaly File Properties"));
    Image1 = new tessaly::PictureBox(&window);
    // The tests click at (50, 50), which has to lie inside the picture.
    Image1->resize(100, 100);
    FileFinder = new QPushButton(&window);
    // Takes the addresses of the pointer members, so the loop fills the members themselves; they
    // have no value before this.
    for (QAction** item : {&menuImageOpen, &menuImageProps, &menuHelpContents, &menuHelpAbout, &menuFileExit}) {
      *item = new QAction(&window);
      window.addAction(*item);
    }
    menuImage = new QMenu(&window);
    // menuImage is not among the widgets handed over below, yet the shortcut test relies on its
    // aboutToShow and aboutToHide reaching MenuCommands.
    menuImageMap = menuImage->addAction(QStringLiteral("Show on &Map"));
    window.addAction(menuImageMap);
    commands = std::make_unique<MenuCommands>(
        tessaly::MenuCommandWidgets{menuImageOpen, menuImageProps, menuHelpContents, menuHelpAbout, menuFileExit,
                                    Image1, FileFinder, menuImageMap},
        window, CurrentFileName, help.path(), dialogs,
        tessaly::MenuCommandHooks{[this] { calls << "commit"; },
                                  [this](bool ask) {
                                    // The bool is formatted as a number, so true gives "save
                                    // ask=1". Returning true lets Exit go on to close the window.
                                    calls << QStringLiteral("save ask=%1").arg(ask);
                                    return true;
                                  },
                                  [this](const QString& path, QWidget* owner, const QString& verb) {
                                    // Recorded before the answer, so a verb that finds no program
                                    // is in the list too.
                                    calls << verb + " " + path;
                                    // On failure QCOMPARE returns without a value, which a lambda
                                    // returning bool cannot do. The inner void lambda takes that
                                    // return, and the failure is still recorded for the test.
                                    [&] { QCOMPARE(owner, &window); }();
                                    return desktopHasPrograms;
                                  },
                                  {},
                                  [this] { return position; },
                                  tessaly::MapOpeners{[this](const QUrl& url) {
                                                        // Both kinds of link go into calls in the order they
                                                        // are tried; the scheme decides which flag answers.
                                                        calls << url.toString();
                                                        return url.scheme() == QLatin1String("geo") ? geoOpens
                                                                                                    : browserOpens;
                                                      },
                                                      [this] { return geoHandler; }}});
  }

  QWidget window;
  tessaly::PictureBox* Image1;
  QPushButton* FileFinder;
  QAction* menuImageOpen;
  QAction* menuImageProps;
  QAction* menuHelpContents;
  QAction* menuHelpAbout;
  QAction* menuFileExit;
  QMenu* menuImage;  // the Image menu, which holds Show on Map
  QAction* menuImageMap;
  // Read when a command runs: clearing it after construction is enough to stop the verbs.
  QString CurrentFileName = QStringLiteral("/pictures/a.jpg");
  QTemporaryDir help;  // a program folder without help book
  tessaly::test::ScriptedDialogs dialogs;
  // One list for all hooks, so comparing it checks their order and also that nothing else ran.
  QStringList calls;
  bool desktopHasPrograms = true;  // what the recorded verbs answer
  std::optional<tessaly::GpsPosition> position = tessaly::GpsPosition{43.467448, -11.885127};
  bool geoHandler = true, geoOpens = true, browserOpens = true;  // the desktop's map programs
  // Declared last and so destroyed first, while the window, the dialogs and the members its hooks
  // use still exist.
  std::unique_ptr<MenuCommands> commands;
};

}  // namespace

// Qt Test runs the private slots one by one; a slot ending in _data supplies the rows for the slot
// of the same name. Each test builds its own Commands or main window, so nothing carries over.
class MenuCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void mouseButtonOverThePictureRunsAVerb_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("verb");
    QTest::newRow("left") << Qt::LeftButton << "Open";
    QTest::newRow("right") << Qt::RightButton << "Properties";
    QTest::newRow("middle") << Qt::MiddleButton << "Properties";
  }
  void mouseButtonOverThePictureRunsAVerb() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, verb);
    Commands c;
    QTest::mouseClick(c.Image1, button, {}, QPoint(50, 50));
    QCOMPARE(c.calls, QStringList{verb + " /pictures/a.jpg"});
  }

  void imageMenuRunsTheVerbsOnTheCurrentFile() {
    Commands c;
    c.menuImageOpen->trigger();
    c.menuImageProps->trigger();
    QCOMPARE(c.calls, (QStringList{"Open /pictures/a.jpg", "Properties /pictures/a.jpg"}));
    // Before the first load there is no file: nothing runs, nothing is said.
    c.calls.clear();
    c.CurrentFileName.clear();
    c.menuImageOpen->trigger();
    QTest::mouseClick(c.Image1, Qt::RightButton, {}, QPoint(50, 50));
    QVERIFY(c.calls.isEmpty());
    QVERIFY(c.dialogs.shown().empty());
  }

  void aDesktopWithoutProgramsForTheVerbsIsTold() {
    Commands c;
    c.desktopHasPrograms = false;
    // Open names the file each time; the missing file manager is told once.
    c.menuImageOpen->trigger();
    // Properties is asked for three times: by menu, by right click and by menu again. All three
    // reach the desktop, which with Open makes four calls, but just the first brings up the file
    // manager message.
    c.menuImageProps->trigger();
    QTest::mouseClick(c.Image1, Qt::RightButton, {}, QPoint(50, 50));
    c.menuImageProps->trigger();
    QCOMPARE(c.calls.size(), 4);
    QCOMPARE(c.dialogs.messages(),
             (QStringList{QStringLiteral("Open /pictures/a.jpg\r\n") + tessaly::NoOpenProgramText(),
                          tessaly::NoFileManagerText()}));
  }

  void showOnMapOpensAGeoLinkElseOpenStreetMap_data() {
    QTest::addColumn<bool>("geoHandler");
    QTest::addColumn<bool>("geoOpens");
    QTest::addColumn<bool>("browserOpens");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("messages");
    const QString geo = QStringLiteral("geo:43.467448,-11.885127");
    const QString osm =
        QStringLiteral("https://www.openstreetmap.org/?mlat=43.467448&mlon=-11.885127#map=16/43.467448/-11.885127");
    QTest::newRow("a map program") << true << true << true << QStringList{geo} << 0;
    // geoOpens is true here but must not matter: without a handler the geo link is not tried.
    QTest::newRow("none for geo links") << false << true << true << QStringList{osm} << 0;
    // The failed geo link stays in the list, so two URLs are expected, and no message because the
    // browser opened the second.
    QTest::newRow("the map program fails") << true << false << true << QStringList{geo, osm} << 0;
    QTest::newRow("nothing opens") << false << false << false << QStringList{osm} << 1;
  }
  void showOnMapOpensAGeoLinkElseOpenStreetMap() {
    QFETCH(bool, geoHandler);
    QFETCH(bool, geoOpens);
    QFETCH(bool, browserOpens);
    QFETCH(QStringList, opened);
    QFETCH(int, messages);
    Commands c;
    c.geoHandler = geoHandler;
    c.geoOpens = geoOpens;
    c.browserOpens = browserOpens;
    c.commands->UpdateMapItem();
    QVERIFY(c.menuImageMap->isEnabled());
    c.menuImageMap->trigger();
    QCOMPARE(c.calls, opened);
    QCOMPARE(c.dialogs.messages().size(), messages);
  }

  void aPhotoWithoutAPositionHasNothingToShowOnAMap() {
    Commands c;
    c.position.reset();
    c.commands->UpdateMapItem();
    QVERIFY(!c.menuImageMap->isEnabled());
    // Called directly, past the greyed item: the command itself has to notice the missing
    // position, open nothing and show one message.
    c.commands->ShowOnMap();
    QVERIFY(c.calls.isEmpty());
    QCOMPARE(c.dialogs.messages().size(), 1);
  }

  // The Image menu opened on a photo without a position greys the item only
  // while it is open: Ctrl+M still works on the next photo.
  void theShortcutWorksAfterTheMenuWasOpenedOnAPhotoWithoutAPosition() {
    Commands c;
    c.position.reset();
    emit c.menuImage->aboutToShow();
    QVERIFY(!c.menuImageMap->isEnabled());
    emit c.menuImage->aboutToHide();
    QVERIFY(c.menuImageMap->isEnabled());
    c.menuImageMap->trigger();  // still no position: it says so
    QCOMPARE(c.dialogs.messages().size(), 1);
    // No UpdateMapItem call follows: the item must already be enabled for the new photo.
    c.position = tessaly::GpsPosition{43.467448, -11.885127};
    c.menuImageMap->trigger();
    QCOMPARE(c.calls, QStringList{QStringLiteral("geo:43.467448,-11.885127")});
  }

  void helpWithoutTheBookSaysSoInAnInformationBox() {
    Commands c;
    c.menuHelpContents->trigger();
    QCOMPARE(c.dialogs.shown().size(), std::size_t(1));
    const auto& box = c.dialogs.shown()[0];
    QCOMPARE(box.text,
             QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
    QCOMPARE(box.title, QStringLiteral("Tessaly File Properties"));
    QCOMPARE(box.icon, tessaly::Dialogs::Icon::Information);
  }

  void aboutShowsTheAboutBoxModallyOverTheWindow() {
    Commands c;
    QString version;
    QWidget* owner = nullptr;
    // Queued before the trigger because the modal box blocks it: the timer fires inside the box's
    // own event loop, reads the values while the form exists, and clicks OK so that trigger can
    // return.
    QTimer::singleShot(0, [&] {
      auto* about = qobject_cast<tessaly::AboutForm*>(QApplication::activeModalWidget());
      if (!about) return;
      version = about->Version->text();
      owner = about->parentWidget();
      about->OK->click();
    });
    c.menuHelpAbout->trigger();
    QVERIFY(version.startsWith(QStringLiteral("Version ")));
    QCOMPARE(owner, &c.window);
  }

  void exitStoresTheEditAsksAndCloses() {
    Commands c;
    // A window never shown is not visible either, so without this the last check would prove
    // nothing.
    c.window.show();
    c.menuFileExit->trigger();
    // The order matters: the edit has to be in the document before the question about saving.
    QCOMPARE(c.calls, (QStringList{"commit", "save ask=1"}));
    QVERIFY(!c.window.isVisible());
  }

  void exitWithUnsavedChangesAsksOnceAndStillWritesTheSettings() {
    tessaly::test::MainWindowFixture w;
    const QStringList files = w.listCopies({QStringLiteral("gps/DSCN0010.jpg")});
    const std::string before = tessaly::test::MainWindowFixture::readDocument(files[0]);
    QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']")));
    // Still being typed when Exit is chosen: in the document before the question.
    w.controls().NodeText->setFocus();
    w.controls().NodeText->selectAll();
    w.controls().NodeText->insertPlainText(QStringLiteral("Typed"));
    std::string atQuestion;
    // Runs while the question is shown and keeps what the document holds at that moment; reading
    // it after Exit could not tell whether the edit came before the question.
    w.dialogs().onShown = [&](const tessaly::test::ScriptedDialogs::Shown&) {
      atQuestion = w.state().JpegDoc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").text();
    };
    w.dialogs().answerNo();
    w.controls().menuFileExit->trigger();
    QCOMPARE(w.dialogs().questions(), QStringList{"Save Changes to file " + files[0] + "?"});
    QCOMPARE(atQuestion, std::string("Typed"));
    QVERIFY(!w.form().isVisible());
    // No kept the file as it was; the settings were written all the same.
    QCOMPARE(tessaly::test::MainWindowFixture::readDocument(files[0]), before);
    QVERIFY(!w.settings().stored(QStringLiteral("ControlForm")).isEmpty());
    QCOMPARE(w.settings().stored(QStringLiteral("DecodeMaker")), QStringLiteral("1"));
  }
};

QTEST_MAIN(MenuCommandsTest)
#include "MenuCommandsTest.moc"
