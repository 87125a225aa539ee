// What the "Current Node" frame shows after a file is loaded and when the user
// clicks tree nodes with the mouse.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/PropertyTree.h"
#include "support/JpegBuilder.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

// The element the frame shows, by its tree key; empty when it shows none.
std::string shownKey(ControlForm& form) { return AttributeText(form.panel().CurrentNode, "leafIndex"); }

void click(QTreeWidget& tree, QTreeWidgetItem* item) {
  tree.scrollToItem(item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

}  // namespace

class ControlFormNodeShowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyClickOnANodeFillsTheFrame() {
    MainWindowFixture w;
    w.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    w.listCopies({"Canon_40D.jpg"});
    QTreeWidget& tree = *w.controls().NodeTree;
    QVERIFY(tree.hasFocus());
    QTreeWidgetItem* root = tree.topLevelItem(0);
    // The node the tree holds as current after the load, the root, a node
    // clicked once and then again after another one was shown.
    QTreeWidgetItem* make = w.nodeAt(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']"));
    for (QTreeWidgetItem* item : {tree.currentItem(), root, make, root, make}) {
      QVERIFY(item);
      click(tree, item);
      QCOMPARE(shownKey(w.form()), PropertyTree::Key(*item).toStdString());
    }
  }

  // The property shown last when the new file has it; otherwise the first
  // property of the Exif block, or the root (with its help, and no bytes).
  void aLoadedFileShowsAPropertyNeverTheHeaderBytes() {
    MainWindowFixture w;
    QStringList files = w.copyFiles({"Canon_40D.jpg", "Nikon_D70.jpg"});
    const QString noExif = w.folder() + QStringLiteral("/no_exif.jpg");
    test::writeFileBytes(noExif.toStdString(), test::JpegBuilder().app0().sos().imageData("\x12\x34").eoi().bytes());
    files.insert(1, noExif);
    const MainControls& c = w.controls();
    auto shownTag = [&] {
      QTreeWidgetItem* item = w.form().tree().FindNode(QString::fromStdString(shownKey(w.form())));
      return item ? PropertyTree::Tag(*item) : std::string("<none>");
    };
    w.form().ShowFoundFiles(files, false);
    QCOMPARE(shownTag(), std::string("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']"));
    QCOMPARE(c.NodeText->toPlainText(), QStringLiteral("Canon"));
    QCOMPARE(c.NodeTree->currentItem(), w.nodeAt(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']")));

    QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='0110']")));
    c.FilesFoundList->setCurrentIndex(1);
    QCOMPARE(shownTag(), std::string("/JPEG"));
    QCOMPARE(c.NodeText->toPlainText(), QString());
    QVERIFY(!c.NodeHelp->toPlainText().isEmpty());

    // The root was shown by the program, not clicked: the model stays the property to show.
    c.FilesFoundList->setCurrentIndex(2);
    QCOMPARE(shownTag(), std::string("/JPEG/Exif[@id='FFE1']/IFD[@id='0110']"));
    QCOMPARE(c.NodeText->toPlainText(), QStringLiteral("NIKON D70"));
  }
};

QTEST_MAIN(ControlFormNodeShowTest)
#include "ControlFormNodeShowTest.moc"
