// Adding and deleting properties in the main window: the tree after an
// addition, the elements deleted together, the protected nodes, and what a
// save after a deletion writes.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/NodeAccess.h"
#include "common/desktop/Language.h"
#include "common/desktop/PictureBox.h"
#include "dialogs/NodeAddForm.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/PropertyTree.h"
#include "support/Exiftool.h"
#include "support/MainWindowFixture.h"
#include "support/Translation.h"

using tessaly::test::MainWindowFixture;

namespace {

const QString kGpsFile = QStringLiteral("gps/DSCN0010.jpg");
// These paths are used for both sides: Element() looks them up in the document, and clickNode()
// finds the tree node by the same text.
const QString kExif = QStringLiteral("/JPEG/Exif[@id='FFE1']");
const QString kIfde = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFDE");
const QString kExposure = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']");

// The main window with technical data shown, so that every pointer entry has a node.
struct Window : MainWindowFixture {
  explicit Window(const QStringList& files = {kGpsFile}) {
    // Checked before the files are listed, so that the tree of the first file already has the
    // technical nodes.
    controls().menuShowTechnical->setChecked(true);
    copies = listCopies(files);
  }
  // Looks the element up anew at each call and gives a null node when nothing matches, which the
  // tests use to show that an element is gone.
  tessaly::XmlNode Element(const QString& xpath) { return state().JpegDoc.selectSingleNode(xpath.toStdString()); }
  // The output is trimmed, so a tag the file lacks gives an empty string and compares equal to
  // QString().
  static QString Exiftool(const std::string& options, const QString& file) {
    return QString::fromStdString(tessaly::test::Exiftool(options, file.toStdString())).trimmed();
  }
  QStringList copies;
};

}  // namespace

class NodeAddDeleteTest : public QObject {
  Q_OBJECT

 private slots:
  void addingAPropertyTheFileHasChangesNothing() {
    Window w;
    // The item's address serves as the evidence: building the tree again would create new items.
    QTreeWidgetItem* first = w.controls().NodeTree->topLevelItem(0);
    w.addThroughDialog(kExposure);
    QVERIFY(!w.form().nodeAddForm().isVisible());
    QVERIFY(!w.state().ChangesMade);
    // The tree was not rebuilt.
    QCOMPARE(w.controls().NodeTree->topLevelItem(0), first);
    QVERIFY(w.dialogs().shown().empty());
  }

  void addedDirectoryEntryIsCreatedWithItsDirectoryAndSelected() {
    Window w;
    // A file without an Exif directory: the user deleted it and saved.
    QVERIFY(w.clickNode(kIfde));
    // The click asks its question before it returns, so the answer has to be queued ahead of it.
    // The same holds for the other deletions in these tests.
    w.dialogs().answerYes();
    w.controls().NodeDeleter->click();
    QVERIFY(w.form().SaveFile());
    // Loading the file again makes sure that the next checks look at what was saved and not at the
    // document left over from the deletion.
    w.form().ReloadCurrentFile();
    QVERIFY(!w.Element(QStringLiteral("//IFDE")));
    QVERIFY(!w.Element(QStringLiteral("/JPEG/Exif/IFD[@id='8769']")));

    w.addThroughDialog(kExposure);
    const tessaly::XmlNode entry = w.Element(QStringLiteral("/JPEG/Exif/IFDE/IFD[@id='829A']"));
    QVERIFY(entry);
    // Only entry 829A was asked for. The directory it belongs in and the pointer entry 8769 to
    // that directory are made along with it.
    QCOMPARE(w.Element(QStringLiteral("/JPEG/Exif/IFD[@id='8769']")).text(), std::string("9999"));
    QVERIFY(w.state().ChangesMade);
    // isVisibleTo() tells whether the label would show once the form does, so the check does not
    // depend on the form being on screen.
    QVERIFY(w.controls().SaveWarning->isVisibleTo(&w.form()));
    // The new node is the selected one, shown with its empty value, and the picture is back.
    QTreeWidgetItem* current = w.controls().NodeTree->currentItem();
    QVERIFY(current);
    QCOMPARE(QString::fromStdString(tessaly::PropertyTree::Tag(*current)), kExposure);
    // The panel has to hold the very element that was added, since edits go through its current
    // node.
    QCOMPARE(w.form().panel().CurrentNode, entry);
    QCOMPARE(w.controls().NodeText->toPlainText(), QString());
    QCOMPARE(w.controls().NodeID->text(), QStringLiteral("829A"));
    QVERIFY(!w.controls().Image1->pixmap().isNull());
    QVERIFY(w.dialogs().messages().isEmpty());
  }

  void cancelledDialogAddsNothing() {
    Window w;
    // The whole document is compared as text, so a change anywhere in it would be noticed.
    const std::string before = w.state().JpegDoc.xml();
    // The second argument makes the helper cancel the dialog instead of confirming it.
    w.addThroughDialog(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']"), true);
    QCOMPARE(w.state().JpegDoc.xml(), before);
    QVERIFY(!w.state().ChangesMade);
  }

  void deletionTakesItsPairAlong_data() {
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("paired");  // XPath of the element that goes with it
    // True where the element of the pair leaves the document but its node remains in the tree;
    // false where the node goes as well.
    QTest::addColumn<bool>("pairedNodeStays");
    QTest::newRow("Exif directory") << kIfde << "/JPEG/Exif/IFD[@id='8769']" << true;
    // The interoperability directory, whose pointer was in the Exif directory, goes too.
    QTest::newRow("Exif directory, interoperability") << kIfde << "/JPEG/Exif/IFDI" << false;
    QTest::newRow("interoperability directory") << "/JPEG/Exif[@id='FFE1']/IFDI"
                                                << "/JPEG/Exif/IFDE/IFD[@id='A005']" << true;
    QTest::newRow("GPS directory") << "/JPEG/Exif[@id='FFE1']/IFDG"
                                   << "/JPEG/Exif/IFD[@id='8825']" << true;
    QTest::newRow("maker note") << "/JPEG/Exif[@id='FFE1']/IFDE/MAKE"
                                << "/JPEG/Exif/IFDE/IFD[@id='927C']" << true;
    // The pair works in both directions: the thumbnail takes its directory along, and in the next
    // row the directory takes the thumbnail.
    QTest::newRow("thumbnail") << "/JPEG/Exif[@id='FFE1']/IFD1/THUM"
                               << "/JPEG/Exif/IFD1" << false;
    QTest::newRow("thumbnail directory") << "/JPEG/Exif[@id='FFE1']/IFD1"
                                         << "/JPEG/Exif/IFD1/THUM" << false;
  }
  void deletionTakesItsPairAlong() {
    QFETCH(QString, deleted);
    QFETCH(QString, paired);
    QFETCH(bool, pairedNodeStays);
    Window w;
    const tessaly::XmlNode pair = w.Element(paired);
    QVERIFY(pair);
    // The key is read before the deletion, because afterwards the element can no longer be looked
    // up, while its tree node may still be found by this key.
    const QString pairKey = QString::fromStdString(pair.getAttribute("leafIndex"));
    QVERIFY(w.clickNode(deleted));
    QVERIFY(w.controls().NodeDeleter->isEnabled());
    // Each of these cannot be made again once the file is saved: the user confirms.
    w.dialogs().answerYes();
    w.controls().NodeDeleter->click();
    // One question covers both elements of the pair.
    QCOMPARE(w.dialogs().questions().size(), 1);

    QVERIFY(!w.Element(deleted));
    QVERIFY(!w.Element(paired));
    QVERIFY(!w.nodeAt(deleted));
    // Compares the presence of the node with the expected flag, so one line serves both kinds of
    // rows.
    QCOMPARE(w.form().tree().FindNode(pairKey) != nullptr, pairedNodeStays);
    QVERIFY(w.state().ChangesMade);
    // The frame shows the node the tree selected now, if any.
    if (QTreeWidgetItem* current = w.controls().NodeTree->currentItem()) {
      // An item's key equals the leafIndex of its element, which is how a tree node is matched to
      // the document.
      QCOMPARE(w.form().panel().CurrentNode,
               w.Element("//*[@leafIndex='" + tessaly::PropertyTree::Key(*current) + "']"));
    } else {
      // With nothing selected the panel must let go of its node, or it would still point at a
      // deleted element.
      QVERIFY(!w.form().panel().CurrentNode);
    }
    QVERIFY(w.dialogs().messages().isEmpty());
    if (pairedNodeStays) {
      // A node whose element went with its pair: clicking it tells the user to reload.
      QVERIFY(w.clickNode(QString::fromStdString(tessaly::PropertyTree::Tag(*w.form().tree().FindNode(pairKey)))));
      QCOMPARE(w.dialogs().messages(),
               QStringList{"Unexpected error - Node '" + pairKey + "' not found. Please reload the file."});
    }
  }

  void requiredNodesCannotBeDeletedButProtectedOnesCan() {
    Window w;
    QVERIFY(w.clickNode(kExif));
    // The Exif segment and the JPEG root carry everything else, so the button is off for both.
    QVERIFY(!w.controls().NodeDeleter->isEnabled());
    QVERIFY(w.clickNode(QStringLiteral("/JPEG")));
    QVERIFY(!w.controls().NodeDeleter->isEnabled());
    // A protected directory: its value is not edited, but it can go.
    QVERIFY(w.clickNode(kIfde));
    // Being read-only and being deletable are separate: this directory's text is locked while the
    // button stays on.
    QVERIFY(w.controls().NodeText->isReadOnly());
    QVERIFY(w.controls().NodeDeleter->isEnabled());
  }

  void deletingMoreThanOneEntryAsksFirstNamingAllOfIt_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("question");  // empty: deleted without asking; %1: the element's entries
    QTest::newRow("directory") << "/JPEG/Exif[@id='FFE1']/IFDG"
                               << "Delete GPS Directory?\r\nThis removes GPS Directory with its %1 properties and the "
                                  "entry GPS Directory Offset. Edit > Undo brings it back until the file is saved.";
    QTest::newRow("maker note") << "/JPEG/Exif[@id='FFE1']/IFDE/MAKE"
                                << "Delete Maker Note?\r\nThis removes the maker note and the entry Maker Note "
                                   "Offset. The camera maker's own data cannot be made again once the file is saved. "
                                   "Edit > Undo brings it back until the file is saved.";
    QTest::newRow("thumbnail")
        << "/JPEG/Exif[@id='FFE1']/IFD1/THUM"
        << "Delete Thumbnail Image?\r\nThis removes the thumbnail and Thumbnail Directory with its 6 "
           "properties. Edit > Undo brings it back until the file is saved.";
    QTest::newRow("one entry") << "/JPEG/Exif[@id='FFE1']/IFD[@id='010F']"
                               << "";
  }
  void deletingMoreThanOneEntryAsksFirstNamingAllOfIt() {
    QFETCH(QString, path);
    QFETCH(QString, question);
    Window w;
    QVERIFY(w.clickNode(path));
    const tessaly::XmlNode element = w.form().panel().CurrentNode;
    QVERIFY(element);
    int entries = 0;
    for (tessaly::XmlNode child : element.childNodes()) entries += child.isElement() ? 1 : 0;
    const QString label = w.controls().NodeTree->currentItem()->text(0);
    w.dialogs().answerNo();
    w.controls().NodeDeleter->click();
    if (question.isEmpty()) {
      QVERIFY(w.dialogs().questions().isEmpty());
      QVERIFY(!w.Element(path));
      QVERIFY(w.state().ChangesMade);
      return;
    }
    QCOMPARE(w.dialogs().questions(), QStringList{question.contains("%1") ? question.arg(entries) : question});
    // No keeps everything as it was.
    QVERIFY(w.Element(path));
    QVERIFY(w.nodeAt(path));
    QCOMPARE(w.controls().NodeTree->currentItem()->text(0), label);
    QVERIFY(!w.state().ChangesMade);
  }

  // In every language the question names the maker note and the thumbnail
  // once: its first line by their labels, the sentence below by what they are,
  // without the label again in brackets.
  void deletionQuestionNamesThePartOnceInEveryLanguage() {
    for (const QString& language : QStringList{QString()} + tessaly::TranslatedLanguages()) {
      const tessaly::test::Translation translation(language);
      QVERIFY2(language.isEmpty() || translation.loaded(), qPrintable(language));
      Window w;
      for (const char* path : {"/JPEG/Exif[@id='FFE1']/IFDE/MAKE", "/JPEG/Exif[@id='FFE1']/IFD1/THUM"}) {
        QVERIFY2(w.clickNode(QString::fromLatin1(path)), path);
        const QString label = w.controls().NodeTree->currentItem()->text(0);
        w.dialogs().answerNo();
        w.controls().NodeDeleter->click();
        QVERIFY(!w.dialogs().questions().isEmpty());
        const QString question = w.dialogs().questions().last();
        const QString removes = question.section(QStringLiteral("\r\n"), 1);
        QVERIFY2(question.section(QStringLiteral("\r\n"), 0, 0).contains(label), qPrintable(question));
        QVERIFY2(!removes.contains(QLatin1Char('(') + label + QLatin1Char(')')), qPrintable(question));
      }
    }
  }

  // What the question before deleting the Exif directory names is what the
  // save removes: every element gone from the file afterwards (directories
  // with the number of their entries, the maker note, entries elsewhere).
  void deletionQuestionNamesEverythingTheSaveRemoves() {
    Window w;
    const QString file = w.copies[0];
    tessaly::XmlDocument before;
    QVERIFY(before.loadXML(MainWindowFixture::readDocument(file)));
    QVERIFY(w.clickNode(kIfde));
    w.dialogs().answerYes();
    w.controls().NodeDeleter->click();
    QCOMPARE(w.dialogs().questions().size(), 1);
    const QString question = w.dialogs().questions()[0];
    QVERIFY(w.form().SaveFile());
    tessaly::XmlDocument after;
    QVERIFY(after.loadXML(MainWindowFixture::readDocument(file)));

    auto gone = [&after](tessaly::XmlNode node) { return !after.selectSingleNode(tessaly::NodePath(node)); };
    int named = 0;
    for (tessaly::XmlNode element : before.selectNodes("/JPEG/Exif//*")) {
      // Only the outermost element gone is named; what it held is counted.
      if (!gone(element) || gone(element.parentNode())) continue;
      const tessaly::XmlNode definition = w.state().RozeRiri.selectSingleNode(tessaly::NodePath(element));
      const QString label = QString::fromStdString(definition.getAttribute("label"));
      QVERIFY2(question.contains(label), qPrintable(label + " | " + question));
      int entries = 0;
      bool makerNote = false;
      for (tessaly::XmlNode inner : element.selectNodes(".//*")) {
        if (inner.nodeName() == "MAKE") {
          makerNote = true;
        } else {
          ++entries;
        }
      }
      if (entries > 0) QVERIFY2(question.contains(QStringLiteral("its %1 propert").arg(entries)), qPrintable(question));
      if (makerNote) QVERIFY2(question.contains(QStringLiteral("the maker note")), qPrintable(question));
      ++named;
    }
    // The Exif directory, its pointer and the interoperability directory.
    QCOMPARE(named, 3);
  }

  void savedFileLacksTheDeletedDirectoryAndItsPointer() {
    Window w;
    QVERIFY(w.clickNode(kIfde));
    w.dialogs().answerYes();
    w.controls().NodeDeleter->click();
    const bool saved = w.form().SaveFile();
    // The messages shown so far are printed when the save fails, so that the test log tells the
    // reason.
    QVERIFY2(saved, qPrintable(w.dialogs().messages().join(" | ")));
    const QString file = w.copies[0];
    // Both tags belong to the deleted directory. With -s3 Exiftool prints bare values, so nothing
    // at all is printed when they are gone.
    QCOMPARE(Window::Exiftool("-s3 -ExposureTime -ISO", file), QString());
    // Make is outside the deleted directory and has to survive the save.
    QCOMPARE(Window::Exiftool("-s3 -Make", file), QStringLiteral("NIKON"));
    // The GPS directory and the thumbnail are still there.
    QVERIFY(!Window::Exiftool("-s3 -GPSLatitude", file).isEmpty());
    QVERIFY(!Window::Exiftool("-s3 -ThumbnailLength", file).isEmpty());
    // No warning means that Exiftool could read the rewritten structure without complaint.
    QCOMPARE(Window::Exiftool("-s3 -Warning", file), QString());
  }
};

QTEST_MAIN(NodeAddDeleteTest)
#include "NodeAddDeleteTest.moc"
