// The current file's life cycle in the main window: loading, editing and
// saving, the save question when leaving a changed file, reset, the XML export
// and the Options menu's decode items.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>

#include "common/Dom.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/PictureBox.h"
#include "mainwindow/BrowserCapForm.h"
#include "mainwindow/PropertyTree.h"
#include "support/JpegBuilder.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

// clickNode and nodeAt take this path to find the camera make in the tree; queries on a document
// use kMakeXPath. The tests edit through one and check through the other, so both must keep naming
// tag 010F.
const QString kMakePath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']");

// The address of a static member, so valueOnDisk(file, xpath) is called below without a fixture
// object.
constexpr auto valueOnDisk = &MainWindowFixture::valueOnDisk;

constexpr const char* kMakeXPath = "/JPEG/Exif/IFD[@id='010F']";

// The bytes of the file from the start of its image data (as the reader
// locates it) to the end.
QByteArray imageData(const QString& path) {
  XmlDocument doc;
  // A file that cannot be read as a document, or has no IMG element, gives an empty array. Two
  // failed reads would therefore compare equal, so a caller has to check that its first result is
  // not empty.
  if (!doc.loadXML(MainWindowFixture::readDocument(path))) return {};
  const XmlNode img = doc.selectSingleNode("/JPEG/IMG");
  if (!img) return {};
  // The offset attribute counts bytes from 1 and mid() from 0: an offset of 5001 becomes
  // mid(5000), which starts at the first image byte.
  return MainWindowFixture::fileBytes(path).mid(std::stoll(img.getAttribute("offset")) - 1);
}

}  // namespace

// Each test builds its own MainWindowFixture, drives the window through its controls or form
// methods, and then compares up to three places: the window's state, the file on disk, and the
// dialogs the fixture recorded. Answers are scripted before the step that raises the question. A
// slot whose name ends in _data supplies the rows for the slot of the same name, which Qt Test
// runs once per row.
class ControlFormFileTest : public QObject {
  Q_OBJECT

 private slots:
  void loadingAFileBuildsTheTreeAndShowsThePicture();
  void fileThatCannotBeShownGetsOneMessageAndNothingToEdit_data();
  void fileThatCannotBeShownGetsOneMessageAndNothingToEdit();
  void editedValueIsWrittenIntoTheFileBySave();
  void saveAfterSaveKeepsThePictureData_data();
  void saveAfterSaveKeepsThePictureData();
  void editedTextPacketIsWrittenAsShown();
  void menuSaveStoresTheEditStillOpenInNodeText();
  void closingTheWindowAsksAboutAnEditStillBeingTyped();
  void leavingAChangedFileAsksWhetherToSave_data();
  void leavingAChangedFileAsksWhetherToSave();
  void failedSaveKeepsTheChangedFileOnDisplay();
  void resetRestoresTheValuesFromTheFileWithoutAsking();
  void browsingWithADecodeOptionOffWritesNothing_data();
  void browsingWithADecodeOptionOffWritesNothing();
  void showTechnicalDataTakesEffectAtTheNextLoad();
  void exportWritesTheDocumentWithoutTreeKeysAndLayout();
  void saveAndExportBeforeAnyFileIsLoadedDoNothing();
  void aFileWhoseNameIsNotUtf8IsShownAndSaved();
};

// Listing files is enough to load the first of them, so the tree, picture and controls are checked
// with no further step. A plain load must also leave no trace of an edit: no change flag, no save
// warning, no dialog.
void ControlFormFileTest::loadingAFileBuildsTheTreeAndShowsThePicture() {
  MainWindowFixture w;
  const QStringList files = w.listCopies({"Canon_40D.jpg", "Nikon_D70.jpg"});
  const MainControls& c = w.controls();
  QCOMPARE(w.state().CurrentFileName, files[0]);
  QCOMPARE(c.FilesFoundList->currentIndex(), 0);
  QCOMPARE(c.FilesFoundList->toolTip(), QStringLiteral("List of files found (2)"));

  QTreeWidgetItem* root = c.NodeTree->topLevelItem(0);
  // topLevelItem() returns null for an empty tree. QVERIFY leaves the test at that point, before
  // Key dereferences the item.
  QVERIFY(root);
  QCOMPARE(PropertyTree::Key(*root), QStringLiteral("x000001"));
  QCOMPARE(root->text(0), QStringLiteral("JPEG File"));
  QVERIFY(w.nodeAt(kMakePath));
  QCOMPARE(w.nodeAt(kMakePath)->text(0), QStringLiteral("Camera Make"));

  QVERIFY(!c.Image1->pixmap().isNull());
  // The picture is held to the limits in MaxPicture rather than to an exact size, so the check
  // does not depend on the dimensions of the sample.
  QVERIFY(c.Image1->width() <= w.state().MaxPicture.width());
  QVERIFY(c.Image1->height() <= w.state().MaxPicture.height());
  for (QWidget* control : std::initializer_list<QWidget*>{c.NodeTree, c.Image1, c.OSFrame, c.NodeFrame, c.KeywordList,
                                                          c.FilePickerNext, c.FilePickerPrev, c.FileSaver})
    QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
  QVERIFY(!w.state().ChangesMade);
  QVERIFY(c.SaveWarning->isHidden());
  QVERIFY(!w.state().DisplayBusy);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

// The problem column holds the message without its beginning; the test puts the path in front,
// since the folder is known only at run time. The empty file is expected to fail in the same words
// as the text file, because neither begins with the start marker.
void ControlFormFileTest::fileThatCannotBeShownGetsOneMessageAndNothingToEdit_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("problem");
  test::TiffBuilder tiff(false);
  tiff.at(tiff.directory()).ascii(0x010F, "Canon");
  QTest::newRow("text") << QByteArray("plain text, no picture")
                        << " is not a JPEG file: it does not start with the JPEG start marker.";
  QTest::newRow("empty") << QByteArray() << " is not a JPEG file: it does not start with the JPEG start marker.";
  // This row has a valid beginning, an APP0 and an Exif block, and then stops. It gets past the
  // start marker check and fails for want of image data, hence the other message.
  QTest::newRow("cut before the picture")
      << QByteArray::fromStdString(test::JpegBuilder().app0().exif(tiff).bytes())
      << " has no image data: the file ends, or its header is damaged, before the picture begins. It can be neither "
         "shown nor saved.";
}

void ControlFormFileTest::fileThatCannotBeShownGetsOneMessageAndNothingToEdit() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, problem);
  MainWindowFixture w;
  const MainControls& c = w.controls();
  const QString path = w.folder() + QStringLiteral("/x.jpg");
  test::writeFileBytes(path.toStdString(), bytes.toStdString());
  // The unreadable file is listed first and a good one second, so the window has to open on the
  // failure and still be able to move on.
  const QString good = w.copyFiles({"Canon_40D.jpg"})[0];
  w.form().ShowFoundFiles({path, good}, false);
  QCOMPARE(w.dialogs().messages(), QStringList{path + problem});
  QCOMPARE(c.NodeTree->topLevelItemCount(), 0);
  QVERIFY(c.Image1->pixmap().isNull());
  // FilePickerNext is left out of this list on purpose: it has to stay enabled, as the step to the
  // good file below shows.
  for (QWidget* control : std::initializer_list<QWidget*>{c.NodeTree, c.Image1, c.OSFrame, c.NodeFrame, c.FileSaver})
    QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
  QVERIFY(!w.state().DisplayBusy);
  QVERIFY(c.SaveWarning->isHidden());

  // Save and the export from the menu have nothing to write.
  w.dialogs().clear();
  // The record was cleared just before, so the count of zero further down covers these two
  // commands and the resize, not the message from loading.
  c.menuFileSave->trigger();
  c.menuFileSaveXML->trigger();
  // A new size of the window has no picture to fit either.
  w.form().resize(w.form().width() + 200, w.form().height() + 150);
  // Delivers the pending resize and layout events now; without this the handler might not have run
  // before the checks.
  QCoreApplication::processEvents();
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
  QCOMPARE(MainWindowFixture::fileBytes(path), bytes);
  QVERIFY(!QFile::exists(path + QStringLiteral(".XML")));

  // The next file is one step away, and shows as usual.
  QVERIFY(c.FilePickerNext->isEnabled());
  QTest::mouseClick(c.FilePickerNext, Qt::LeftButton);
  QCOMPARE(w.state().CurrentFileName, good);
  QVERIFY(c.OSFrame->isEnabled() && c.FileSaver->isEnabled() && c.NodeTree->topLevelItemCount() > 0);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

// Follows one edit from the box to the file: editValue stores the text in the document and raises
// the change flag and warning, and the save writes the file and takes both back.
void ControlFormFileTest::editedValueIsWrittenIntoTheFileBySave() {
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  QVERIFY(w.clickNode(kMakePath));
  QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("Canon"));
  w.editValue(QStringLiteral("Korvane Optics"));
  QVERIFY(w.state().ChangesMade);
  // isVisible() also requires the parent widgets to be shown, whereas isHidden() below looks at
  // the label's own setting.
  QVERIFY(w.controls().SaveWarning->isVisible());

  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
  QVERIFY(!w.state().ChangesMade);
  QVERIFY(w.controls().SaveWarning->isHidden());
  QCOMPARE(valueOnDisk(file, kMakeXPath), std::string("Korvane Optics"));
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

// The two rows move the image data in opposite directions, so a wrong offset after the first save
// shows up whether it points too far back or too far ahead.
void ControlFormFileTest::saveAfterSaveKeepsThePictureData_data() {
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  // The first save moves the image data: the Exif block shrinks (the
  // thumbnail's padding goes) or grows by a long value.
  QTest::newRow("block shrinks") << "Korvane"
                                 << "Korvane Optics";
  QTest::newRow("block grows") << QString(3000, QLatin1Char('K')) << "Korvane";
}

void ControlFormFileTest::saveAfterSaveKeepsThePictureData() {
  QFETCH(QString, first);
  QFETCH(QString, second);
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  const QByteArray picture = imageData(file);
  // Without this check, a failure to read the file here and again later would compare empty with
  // empty and pass.
  QVERIFY(!picture.isEmpty());

  QVERIFY(w.clickNode(kMakePath));
  w.editValue(first);
  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
  QCOMPARE(imageData(file), picture);
  // A second edit and save of the same loaded document.
  QVERIFY(w.clickNode(kMakePath));
  w.editValue(second);
  // The second save has to find the image data where the first one left it, not where it was at
  // loading. If the first save moved it from byte 8000 to 11000, say, reading from 8000 would put
  // 3000 bytes of the header in front of the picture.
  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
  QCOMPARE(w.dialogs().messages(), QStringList());
  QVERIFY(!w.state().ChangesMade);
  QCOMPARE(valueOnDisk(file, kMakeXPath), second.toStdString());
  QCOMPARE(imageData(file), picture);
}

void ControlFormFileTest::editedTextPacketIsWrittenAsShown() {
  MainWindowFixture w;
  const QString file = w.listCopies({"xmp/BlueSquare.jpg"})[0];
  constexpr const char* kPacket = "/JPEG/Exif1";
  // Read before the edit, so the expected text comes from the sample's own packet and not from a
  // copy of it in the test.
  const std::string before = valueOnDisk(file, kPacket);
  QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif1[@id='FFE1']")));
  // The box holds the packet as the file does, without the line break that
  // only lays out the document.
  const QString shown = w.controls().NodeText->toPlainText();
  // A leading line break would make startsWith fail; the first 20 characters are printed to show
  // what stood there instead.
  QVERIFY2(shown.startsWith(QStringLiteral("<?xpacket")), qPrintable(shown.left(20)));

  w.editValue(QString(shown).replace(QStringLiteral("Photoshop"), QStringLiteral("Tessaly")));
  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
  QCOMPARE(w.dialogs().messages(), QStringList());
  // The same packet with the edit: nothing is added in front of it, however
  // often it is edited and saved. The box's breaks are CR LF.
  auto lines = [](std::string text) { return QString::fromStdString(text).replace(QStringLiteral("\r\n"), "\n"); };
  const QString expected = lines(before).replace(QStringLiteral("Photoshop"), QStringLiteral("Tessaly"));
  // Both sides go through lines(), which turns CR LF into LF, so a difference in line breaks alone
  // does not fail the test while an added or lost line does.
  QCOMPARE(lines(valueOnDisk(file, kPacket)), expected);
  // Reset loads the saved file again, so the second round starts from what was written and not
  // from the text still in the window. With one space appended, the result must be the first
  // expectation plus that space; a break added by loading or saving would show here.
  QTest::mouseClick(w.controls().FileReset, Qt::LeftButton);
  QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif1[@id='FFE1']")));
  w.editValue(w.controls().NodeText->toPlainText() + QStringLiteral(" "));
  QTest::mouseClick(w.controls().FileSaver, Qt::LeftButton);
  QCOMPARE(lines(valueOnDisk(file, kPacket)), expected + QStringLiteral(" "));
}

void ControlFormFileTest::menuSaveStoresTheEditStillOpenInNodeText() {
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  QVERIFY(w.clickNode(kMakePath));
  w.controls().NodeText->setFocus();
  // Puts the cursor behind the loaded text, so the keys extend \"Canon\" to \"Canon Typed\"
  // instead of going in front of it.
  w.controls().NodeText->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.controls().NodeText, QStringLiteral(" Typed"));
  QVERIFY(!w.state().ChangesMade);  // still in the box
  // Triggering the action does not move the focus out of the box, so no focus change stores the
  // text first. The save itself has to take it over before it decides whether there is anything to
  // write.
  w.controls().menuFileSave->trigger();
  QCOMPARE(valueOnDisk(file, kMakeXPath), std::string("Canon Typed"));
  QVERIFY(!w.state().ChangesMade);
}

void ControlFormFileTest::closingTheWindowAsksAboutAnEditStillBeingTyped() {
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  QVERIFY(w.clickNode(kMakePath));
  w.controls().NodeText->setFocus();
  w.controls().NodeText->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.controls().NodeText, QStringLiteral(" at closing"));
  // The question comes up inside close(), so the answer has to be scripted beforehand.
  w.dialogs().answerYes();
  w.form().close();
  // That the question appears at all shows the typed text was counted as a change, though it was
  // never stored by leaving the box.
  QCOMPARE(w.dialogs().questions(), QStringList{QStringLiteral("Save Changes to file ") + file + QLatin1Char('?')});
  QCOMPARE(valueOnDisk(file, kMakeXPath), std::string("Canon at closing"));
}

void ControlFormFileTest::leavingAChangedFileAsksWhetherToSave_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("Yes saves the old file") << true;
  QTest::newRow("No leaves the old file untouched") << false;
}

void ControlFormFileTest::leavingAChangedFileAsksWhetherToSave() {
  QFETCH(bool, yes);
  MainWindowFixture w;
  const QStringList files = w.listCopies({"Canon_40D.jpg", "Nikon_D70.jpg"});
  // Kept for the No row, which compares the whole file and so notices a rewrite that leaves the
  // values the same.
  const QByteArray before = MainWindowFixture::fileBytes(files[0]);
  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Changed"));

  yes ? w.dialogs().answerYes() : w.dialogs().answerNo();
  w.controls().FilesFoundList->setCurrentIndex(1);
  // The question must name the file being left, files[0], although the list already points at the
  // next one.
  QCOMPARE(w.dialogs().questions(), QStringList{QStringLiteral("Save Changes to file ") + files[0] + QLatin1Char('?')});
  QCOMPARE(w.state().CurrentFileName, files[1]);
  QVERIFY(!w.state().ChangesMade);
  QVERIFY(w.controls().SaveWarning->isHidden());
  if (yes) {
    // The Yes row compares the value alone, because a save may lay out the rest of the file
    // differently.
    QCOMPARE(valueOnDisk(files[0], kMakeXPath), std::string("Changed"));
  } else {
    QCOMPARE(MainWindowFixture::fileBytes(files[0]), before);
  }
  // The same node stays in view in the next file.
  QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("NIKON CORPORATION"));
}

// Tries three ways of leaving a file whose save fails: choosing another in the list, Next, and a
// new scan. After each the edit must still be in the window, since that is its last copy once the
// file is gone.
void ControlFormFileTest::failedSaveKeepsTheChangedFileOnDisplay() {
  MainWindowFixture w;
  const QStringList files = w.listCopies({"Canon_40D.jpg", "Nikon_D70.jpg", "Kodak_CX7530.jpg"});
  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Changed"));
  // With the file gone the rewrite cannot read the image data.
  QVERIFY(QFile::remove(files[0]));

  w.dialogs().answerYes();
  // The jump goes to index 2 and must come back to 0; the list has three files so that this
  // differs from the single step of Next.
  w.controls().FilesFoundList->setCurrentIndex(2);
  QCOMPARE(w.dialogs().questions().size(), 1);
  QVERIFY(!w.dialogs().messages().isEmpty());  // the rewrite's own report
  QCOMPARE(w.controls().FilesFoundList->currentIndex(), 0);
  QCOMPARE(w.state().CurrentFileName, files[0]);
  QVERIFY(w.state().ChangesMade);
  QVERIFY(w.controls().SaveWarning->isVisible());
  // Looks in the document itself, as the flag and the warning alone would not show that the edit
  // survived.
  QCOMPARE(w.state().JpegDoc.selectSingleNode(kMakeXPath).text(), std::string("Changed"));

  // Next saves without asking; when that fails the selection stays too.
  w.dialogs().clear();
  QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
  QCOMPARE(w.dialogs().questions().size(), 0);
  QCOMPARE(w.controls().FilesFoundList->currentIndex(), 0);
  QVERIFY(w.state().ChangesMade);

  // A scan asks again; when the save fails once more, the folder is not
  // scanned and the edited file stays shown, still to be saved.
  w.dialogs().clear();
  w.dialogs().answerYes();
  auto* scanOptions = w.form().findChild<BrowserCapForm*>();
  QVERIFY(scanOptions);
  // A zero timer fires only when an event loop runs, so it is armed before FindFiles and clicks
  // the button while that call is in progress. Passing scanOptions as context drops the click if
  // the form is destroyed first.
  QTimer::singleShot(0, scanOptions, [&] { QTest::mouseClick(scanOptions->FolderSelector, Qt::LeftButton); });
  w.form().FindFiles();
  QCOMPARE(w.dialogs().questions().size(), 1);
  // Still the three files listed at the start: the scan did not replace the list.
  QCOMPARE(w.controls().FilesFoundList->count(), 3);
  QCOMPARE(w.state().CurrentFileName, files[0]);
  QVERIFY(w.state().ChangesMade);
  QVERIFY(w.controls().SaveWarning->isVisible());
  QVERIFY(w.controls().NodeTree->topLevelItemCount() > 0);
  QVERIFY(w.controls().FileSaver->isEnabled());
  QCOMPARE(w.state().JpegDoc.selectSingleNode(kMakeXPath).text(), std::string("Changed"));
}

void ControlFormFileTest::resetRestoresTheValuesFromTheFileWithoutAsking() {
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  const QByteArray before = MainWindowFixture::fileBytes(file);
  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Changed"));
  QTest::mouseClick(w.controls().FileReset, Qt::LeftButton);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
  QVERIFY(!w.state().ChangesMade);
  QVERIFY(w.controls().SaveWarning->isHidden());
  // The document and the box are checked separately, since a reload could restore one and leave
  // the old text in the other.
  QCOMPARE(w.state().JpegDoc.selectSingleNode(kMakeXPath).text(), std::string("Canon"));
  QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("Canon"));
  QCOMPARE(MainWindowFixture::fileBytes(file), before);
}

// Each row pairs a menu item with a picture that contains the part it controls, the XPath that
// finds the part, and the sentence the save question must add for it.
void ControlFormFileTest::browsingWithADecodeOptionOffWritesNothing_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("element");
  QTest::addColumn<QString>("removal");
  QTest::newRow("maker notes") << "menuDecodeMaker"
                               << "Konica_Minolta_DiMAGE_Z3.jpg"
                               << "//MAKE"
                               << "The maker note will be removed because Keep Maker Notes is off.";
  QTest::newRow("thumbnails") << "menuDecodeThumb"
                              << "Canon_40D.jpg"
                              << "//THUM"
                              << "The thumbnail will be removed because Keep Thumbnails is off.";
  QTest::newRow("non-standard Exif") << "menuDecodeExif1"
                                     << "gps/DSCN0010.jpg"
                                     << "//Exif1"
                                     << "The XMP packet will be removed because Keep Non-standard Exif is off.";
}

// An option that leaves part of a file out of the window changes nothing on
// disk by itself: stepping through the files and Reset write nothing, and
// only the save of an edit, after a question that names the part, removes it.
void ControlFormFileTest::browsingWithADecodeOptionOffWritesNothing() {
  QFETCH(QString, item);
  QFETCH(QString, file);
  QFETCH(QString, element);
  QFETCH(QString, removal);
  MainWindowFixture w;
  const QStringList files = w.listCopies({file, QStringLiteral("Nikon_D70.jpg")});
  const QByteArray before[] = {MainWindowFixture::fileBytes(files[0]), MainWindowFixture::fileBytes(files[1])};
  // The part has to be present at the start; otherwise its absence after Reset would prove
  // nothing.
  QVERIFY(w.state().JpegDoc.selectSingleNode(element.toStdString()));
  auto* option = w.form().findChild<QAction*>(item);
  QVERIFY(option && option->isChecked());

  option->trigger();
  QVERIFY(!option->isChecked());
  // Toggling reloads nothing.
  QVERIFY(w.state().JpegDoc.selectSingleNode(element.toStdString()));

  // Reset loads the file again, now with the option off, so the part is gone from the document.
  // That loss must not count as an edit, or stepping on would ask to save and then write the file
  // without the part.
  QTest::mouseClick(w.controls().FileReset, Qt::LeftButton);
  QVERIFY(!w.state().JpegDoc.selectSingleNode(element.toStdString()));
  QVERIFY(!w.state().ChangesMade);
  QVERIFY(w.controls().SaveWarning->isHidden());
  const QString note = w.form().statusBar()->currentMessage();
  // The expected note is built from the menu text without its ampersand and its last character: a
  // text such as \"Keep &Parts?\" would give \"Keep Parts is off\".
  QVERIFY2(note.contains(QString(option->text()).remove(QLatin1Char('&')).chopped(1) + QStringLiteral(" is off")), qPrintable(note));
  // Three steps for two files, so Next is also pressed with the last file showing. Selecting index
  // 0 afterwards brings the first file back wherever the steps ended.
  for (int step = 0; step < 3; ++step) QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
  QTest::mouseClick(w.controls().FilePickerPrev, Qt::LeftButton);
  w.controls().FilesFoundList->setCurrentIndex(0);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
  QCOMPARE(MainWindowFixture::fileBytes(files[0]), before[0]);
  QCOMPARE(MainWindowFixture::fileBytes(files[1]), before[1]);

  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Changed"));
  w.dialogs().answerYes();
  w.controls().FilesFoundList->setCurrentIndex(1);
  // The removal sentence follows the usual question after CR LF, so the user is told of the loss
  // before agreeing to it.
  QCOMPARE(w.dialogs().questions(), QStringList{"Save Changes to file " + files[0] + "?\r\n" + removal});
  XmlDocument saved;
  QVERIFY(saved.loadXML(MainWindowFixture::readDocument(files[0])));
  // Now the part is gone from the file as well, and the next check shows that the edit was written
  // by the same save.
  QVERIFY(!saved.selectSingleNode(element.toStdString()));
  QCOMPARE(saved.selectSingleNode(kMakeXPath).text(), std::string("Changed"));
}

void ControlFormFileTest::showTechnicalDataTakesEffectAtTheNextLoad() {
  MainWindowFixture w;
  w.listCopies({"Konica_Minolta_DiMAGE_Z3.jpg"});
  const QString makerNote = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFDE/MAKE");
  // The document does hold a MAKE element for this picture, as the maker notes row above relies
  // on; it is the tree that leaves it out.
  QVERIFY(!w.nodeAt(makerNote));
  w.controls().menuShowTechnical->trigger();
  // Switching the option on leaves the tree as it was; the reload by Reset below is what adds the
  // node.
  QVERIFY(!w.nodeAt(makerNote));
  QTest::mouseClick(w.controls().FileReset, Qt::LeftButton);
  QVERIFY(w.nodeAt(makerNote));
  QVERIFY(!w.state().ChangesMade);
}

void ControlFormFileTest::exportWritesTheDocumentWithoutTreeKeysAndLayout() {
  MainWindowFixture w;
  const QString file = w.listCopies({"Canon_40D.jpg"})[0];
  // The layout attributes a save records.
  XmlNode exif = w.state().JpegDoc.selectSingleNode("/JPEG/Exif");
  // Set by hand on the window's own document, so the search for them in the export has something
  // to miss. Without this they might be absent from the start and the check would pass for
  // nothing.
  for (const char* name : {"o", "l", "s", "lo"}) exif.setAttribute(name, "12");

  w.controls().menuFileSaveXML->trigger();
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
  XmlDocument exported;
  // The suffix is added to the full name, so Canon_40D.jpg is exported as Canon_40D.jpg.XML beside
  // the picture.
  QVERIFY(exported.load((file + QStringLiteral(".XML")).toStdString()));
  // The label has to survive: the export drops the tree keys and layout attributes, not every
  // attribute the program adds.
  QVERIFY(exported.selectSingleNode("/JPEG/Exif/IFD[@id='010F'][@label='Camera Make']"));
  for (const char* xpath : {"//@leafIndex", "//@o", "//@l", "//@s", "//@lo"})
    QVERIFY2(exported.selectNodes(xpath).empty(), xpath);
  // The document in the window keeps its keys.
  QVERIFY(w.state().JpegDoc.selectSingleNode("//@leafIndex"));
  // The status bar says where the export went.
  QCOMPARE(w.form().statusBar()->currentMessage(), QStringLiteral("Saved the XML document as ") + file + ".XML");
}

void ControlFormFileTest::saveAndExportBeforeAnyFileIsLoadedDoNothing() {
  MainWindowFixture w;
  QVERIFY(w.state().CurrentFileName.isEmpty());
  w.controls().menuFileSave->trigger();
  w.controls().menuFileSaveXML->trigger();
  // No failure about a file without a name, no export named ".XML".
  QCOMPARE(w.dialogs().messages(), QStringList());
  // An empty file name plus the suffix would be a relative path, so the place to look is the
  // working directory.
  QVERIFY(!QFile::exists(QStringLiteral(".XML")));
  QVERIFY(!QFile::exists(QStringLiteral("~")));
}

void ControlFormFileTest::aFileWhoseNameIsNotUtf8IsShownAndSaved() {
  MainWindowFixture w;
  // A name written on a Latin-1 system: "café.jpg" with é as the single byte E9.
  const std::string name = w.folder().toStdString() + "/caf\xe9.jpg";
  // The name stays a byte string here, because a QString made from it as UTF-8 would lose the
  // single byte E9.
  std::filesystem::rename(w.copyFiles({"Canon_40D.jpg"})[0].toStdString(), name);
  w.form().ShowFoundFiles({FilePathText(name)}, false);
  // FilePathText and FilePathBytes have to be exact inverses: if the byte E9 came back as anything
  // else, the save and the export below would go to a different file.
  QCOMPARE(FilePathBytes(w.state().CurrentFileName), name);
  QVERIFY(w.nodeAt(kMakePath));
  QVERIFY(!w.controls().Image1->pixmap().isNull());

  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Korvane Optics"));
  QVERIFY(w.form().SaveFile());
  XmlDocument doc;
  QVERIFY(doc.loadXML(MainWindowFixture::readDocument(FilePathText(name))));
  QCOMPARE(doc.selectSingleNode(kMakeXPath).text(), std::string("Korvane Optics"));
  w.form().SaveXml();
  // Checked through std::filesystem with the raw bytes, so the test does not rely on the
  // conversion it is testing.
  QVERIFY(std::filesystem::is_regular_file(name + ".XML"));
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include has
// to stay below the class, since the generated code needs its full definition.
QTEST_MAIN(ControlFormFileTest)
#include "ControlFormFileTest.moc"
