#pragma once
// A main window for tests: scripted dialogs, a temporary settings store, the
// build's program folder (with the definitions file), and copies of picture
// files in a temporary folder that the tests may change.
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "mainwindow/ControlForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"

class QTreeWidgetItem;

namespace tessaly::test {

class MainWindowFixture {
 public:
  // Creates the window and runs start-up up to the find-files command (the
  // definitions, the placement, the stored fields); shows the window.
  MainWindowFixture();
  ~MainWindowFixture();

  ControlForm& form() { return *form_; }
  ScriptedDialogs& dialogs() { return dialogs_; }
  TemporarySettings& settings() { return settings_; }
  const MainControls& controls() const { return form_->controls(); }
  MainState& state() { return form_->state(); }

  // Copies the files (relative to the corpus folder, or absolute) into the
  // temporary folder under their own names and returns the copies' paths.
  QStringList copyFiles(const QStringList& files);
  // Copies the files and lists them in FilesFoundList; the first is loaded.
  QStringList listCopies(const QStringList& files);
  QString folder() const { return dir_.path(); }

  // The tree node whose element path is `path`, or nullptr.
  QTreeWidgetItem* nodeAt(const QString& path) const;
  // Clicks the node with that path; false when the tree has none.
  bool clickNode(const QString& path);
  // Types a value into NodeText for the clicked node and leaves the box.
  void editValue(const QString& text);
  // Clicks NodeAdder and, in the dialog it shows, OK on the entry whose tooltip
  // is the path (or Cancel).
  void addThroughDialog(const QString& path, bool cancel = false);

  // The document text the reader gives for a file on disk now (all options on).
  static std::string readDocument(const QString& path);
  // The text of the first element the XPath selects in that document;
  // "<none>" when it selects none, "<no document>" when it does not load.
  static std::string valueOnDisk(const QString& path, const std::string& xpath);
  // The bytes of a file on disk now (empty when it cannot be read).
  static QByteArray fileBytes(const QString& path);

 private:
  QTemporaryDir dir_;
  TemporarySettings settings_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ControlForm> form_;
};

}  // namespace tessaly::test
