/*
 * Runs a real main window against scripted dialogs and temporary settings, drives it through its
 * widgets and node panel, and reads results back from disk. Picture files are copied to a
 * temporary folder first, so edits reach the copies and not the corpus. A node has to be clicked
 * before a value is edited, because editValue takes no path. The static readers need only a file
 * path and reopen the file on each call, independent of what the window holds.
 */
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/desktop/FilePath.h"
#include "dialogs/NodeAddForm.h"
#include "document/JpegXml.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/PropertyTree.h"
#include "support/TestPaths.h"

namespace tessaly::test {

MainWindowFixture::MainWindowFixture()
    : form_(std::make_unique<ControlForm>(dialogs_, settings_.settings(), QString::fromStdString(binDir().string()))) {
  if (!form_->LoadStartupState()) qFatal("the definitions file of the build could not be loaded");
  form_->show();
  form_->activateWindow();
  // A window that is not exposed in time gives only a warning, and the test goes on.
  if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("main window not exposed");
}

// Members are destroyed in reverse order of declaration: the window first, then the dialogs and
// settings it was built with, and last the temporary folder with the copies.
MainWindowFixture::~MainWindowFixture() = default;

QStringList MainWindowFixture::copyFiles(const QStringList& files) {
  QStringList copies;
  for (const QString& file : files) {
    const QString source =
        QFileInfo(file).isAbsolute() ? file : QString::fromStdString((corpusDir() / file.toStdString()).string());
    const QString copy = QDir(dir_.path()).filePath(QFileInfo(source).fileName());
    // QFile::copy refuses to overwrite, so an earlier copy is removed first. Two sources with the
    // same file name, such as a/x.jpg and b/x.jpg, end as one file with the later content, its
    // path listed twice.
    QFile::remove(copy);
    if (!QFile::copy(source, copy)) qFatal("cannot copy %s", qPrintable(source));
    // The copy takes over the source's permissions; without this a read-only source would give a
    // copy that cannot be edited.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    copies << copy;
  }
  return copies;
}

QStringList MainWindowFixture::listCopies(const QStringList& files) {
  const QStringList copies = copyFiles(files);
  form_->ShowFoundFiles(copies, false);
  return copies;
}

QTreeWidgetItem* MainWindowFixture::nodeAt(const QString& path) const {
  for (QTreeWidgetItemIterator it(controls().NodeTree); *it; ++it) {
    if (PropertyTree::Tag(**it) == path.toStdString()) return *it;
  }
  return nullptr;
}

bool MainWindowFixture::clickNode(const QString& path) {
  QTreeWidgetItem* node = nodeAt(path);
  if (!node) return false;
  // A change of the current item runs the node click; clicking the current one again is done by hand.
  if (controls().NodeTree->currentItem() == node) {
    form_->panel().NodeClick(node);
  } else {
    controls().NodeTree->setCurrentItem(node);
  }
  return true;
}

void MainWindowFixture::editValue(const QString& text) {
  controls().NodeText->setFocus();
  controls().NodeText->setPlainText(text);
  // The leave handler is called directly, so the focus need not move to another widget.
  form_->panel().NodeTextLeft();
}

void MainWindowFixture::addThroughDialog(const QString& path, bool cancel) {
  NodeAddForm& dialog = form_->nodeAddForm();
  // Queued before the click that opens the dialog, so that it can run from the dialog's event loop
  // while that click has not yet returned.
  QTimer::singleShot(0, &dialog, [&dialog, path, cancel] {
    QComboBox* list = dialog.NodeList;
    // For a path not in the list findData gives -1, which clears the selection before the button
    // is clicked.
    list->setCurrentIndex(list->findData(path, Qt::ToolTipRole));
    (cancel ? dialog.FormCanceller : dialog.NodeAdder)->click();
  });
  controls().NodeAdder->click();
}

std::string MainWindowFixture::readDocument(const QString& path) {
  JpegXml reader;
  bool changes = false;
  return reader.XMLtranslate(FilePathBytes(path), DecodeOptions{}, changes);
}

std::string MainWindowFixture::valueOnDisk(const QString& path, const std::string& xpath) {
  XmlDocument doc;
  if (!doc.loadXML(readDocument(path))) return "<no document>";
  const XmlNode node = doc.selectSingleNode(xpath);
  // The marker keeps a missing element apart from one whose text is empty.
  return node ? node.text() : "<none>";
}

QByteArray MainWindowFixture::fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tessaly::test
