#include "mainwindow/CurrentFile.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/PictureBox.h"
#include "common/desktop/Twips.h"
#include "document/LoadJpeg.h"
#include "mainwindow/BusyDisplay.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainState.h"
#include "mainwindow/PropertyTree.h"
#include "properties/PropertySync.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

// The attributes the export leaves out: the tree keys and the layout the writer records.
constexpr const char* kExportDropped[] = {"//@leafIndex", "//@o", "//@l", "//@s", "//@lo"};

// Why the loaded file cannot be shown, in the user's words; empty when it can.
// The reader gives an empty document for a file it cannot open or that does
// not start as a JPEG file, and a document without image data for one whose
// picture is missing (cut short, or a damaged header before the picture).
QString UnshowableReason(const QString& name, const LoadedJpeg& loaded) {
  const XmlNode root = loaded.doc.documentElement();
  if (!root) {
    if (loaded.failure.failure().number == kFailureFile) {
      const std::string why = FileFailureReason(loaded.failure.failure().description);
      return name + QStringLiteral(" cannot be read: ") + QString::fromStdString(why);
    }
    return name + QStringLiteral(" is not a JPEG file: it does not start with the JPEG start marker.");
  }
  if (!loaded.doc.selectSingleNode("/JPEG/IMG")) {
    return name + QStringLiteral(
                      " has no image data: the file ends, or its header is damaged, before the picture begins. It "
                      "can be neither shown nor saved.");
  }
  return {};
}

bool isFile(const QString& name) {
  std::error_code error;
  return std::filesystem::is_regular_file(FilePathBytes(name), error);
}

}  // namespace

CurrentFile::CurrentFile(const CurrentFileWidgets& widgets, MainState& state, PropertyTree& tree, Dialogs& dialogs,
                         ErrorReporter& reporter, CurrentFileHooks hooks)
    : w_(widgets), state_(state), tree_(tree), dialogs_(dialogs), reporter_(reporter), hooks_(std::move(hooks)) {}

void CurrentFile::FileSelect() {
  MainState& s = state_;
  QComboBox& list = *w_.FilesFoundList;

  if (!SaveIfChanged(true)) {
    // The changes could not be written: stay on the changed file instead of
    // dropping them with its document.
    const BusyDisplay busy(s.DisplayBusy);
    list.setCurrentIndex(list.findText(s.CurrentFileName));
    return;
  }
  hooks_.ClearFileDisplay();
  hooks_.EnableFileControls(false);

  // An entry whose file has gone is removed and the entry now at its place
  // (or the first, when it was the last) is loaded instead.
  QString name = list.currentText();
  while (list.currentIndex() >= 0 && !isFile(name)) {
    const int index = list.currentIndex();
    {
      const BusyDisplay busy(s.DisplayBusy);
      list.removeItem(index);
      list.setCurrentIndex(list.count() == 0 ? -1 : (index < list.count() ? index : 0));
    }
    name = list.currentText();
  }
  if (list.currentIndex() < 0) return;

  s.CurrentFileName = name;
  s.ChangesMade = false;

  LoadedJpeg loaded = LoadJpegDocument(FilePathBytes(name), hooks_.decodeOptions());
  if (const QString problem = UnshowableReason(name, loaded); !problem.isEmpty()) {
    // One message in the user's words; nothing of the file is shown or can be
    // edited or saved. The arrows still step on to the next file.
    {
      const BusyDisplay busy(s.DisplayBusy);
      s.JpegDoc = XmlDocument();
      hideSaveWarning();
    }
    dialogs_.message(problem, QStringLiteral("Tessaly"), Dialogs::Icon::Warning);
    for (QWidget* arrow : {w_.FilePickerPrev, w_.FilePickerNext}) arrow->setEnabled(true);
    return;
  }
  {
    const BusyDisplay busy(s.DisplayBusy);
    if (loaded.changesMade) hooks_.MarkChanged();
    if (loaded.failure) {
      reporter_.ReportError("", loaded.failure);
      const QRectF design = DesignedPlace(QStringLiteral("Image1"));
      const Twips twips = Twips::of(*w_.Image1);
      w_.Image1->resize(twips.toPixels(design.width()), twips.toPixels(design.height()));
    }
    s.JpegDoc = std::move(loaded.doc);
    if (!loaded.loaded()) reporter_.ReportError(loaded.parseError, PendingFailure());

    tree_.ReloadTree();
    hooks_.showPicture();

    hooks_.EnableFileControls(true);
    w_.NodeTree->setFocus();
  }
  if (hooks_.documentSettled) hooks_.documentSettled();
}

bool CurrentFile::SaveIfChanged(bool ask) {
  MainState& s = state_;
  s.PrevTitle = w_.FileTitle->text();
  s.PrevSubject = w_.FileSubject->text();
  s.PrevComments = w_.FileComments->toPlainText();
  s.PrevKeywords = w_.FileKeywords->toPlainText();
  if (!s.ChangesMade) return true;
  if (ask) {
    switch (dialogs_.askYesNoCancel(QStringLiteral("Save Changes to file ") + s.CurrentFileName + QLatin1Char('?'))) {
      case Dialogs::Answer::Yes:
        break;
      case Dialogs::Answer::No:
        s.ChangesMade = false;
        hideSaveWarning();
        return true;
      case Dialogs::Answer::Cancel:
        // The file stays shown with its edits; the caller abandons what it was about to do.
        return false;
    }
  }
  return SaveFile();
}

bool CurrentFile::SaveFile() {
  MainState& s = state_;
  // Before the first file is loaded, and while a file that cannot be shown is
  // selected, there is nothing to write.
  if (s.CurrentFileName.isEmpty() || !s.JpegDoc.documentElement()) return true;
  dialogs_.setBusy(true);
  PendingFailure failure;
  // The file's XMP packet and IPTC record follow a changed file property.
  SyncPropertyCopies(s.JpegDoc, FilePathBytes(s.CurrentFileName), reporter_);
  WriteJpeg(s.JpegDoc, FilePathBytes(s.CurrentFileName), reporter_, failure);
  const bool written = !failure;
  if (written) {
    s.ChangesMade = false;
    hideSaveWarning();
    if (hooks_.documentSettled) hooks_.documentSettled();
  }
  dialogs_.setBusy(false);
  return written;
}

void CurrentFile::Reset() {
  MainState& s = state_;
  s.ChangesMade = false;
  hideSaveWarning();
  FileSelect();
  if (s.ChangesMade) {
    dialogs_.message(QStringLiteral(
        "All previous edits have been ignored, except for\r\nnodes removed according to the Options menu."));
  }
}

void CurrentFile::SaveXml() {
  MainState& s = state_;
  if (s.CurrentFileName.isEmpty() || !s.JpegDoc.documentElement()) return;
  w_.FileSaver->setFocus();
  hooks_.commitPendingEdits();
  if (!SaveIfChanged(true)) return;
  dialogs_.setBusy(true);

  // A copy without the white-space text between elements.
  XmlDocument copy;
  copy.setPreserveWhiteSpace(false);
  if (!copy.loadXML(s.JpegDoc.xml())) {
    reporter_.ReportError("Internal XML document corrupt", PendingFailure());
  } else {
    for (const char* xpath : kExportDropped) {
      for (XmlNode attribute : copy.selectNodes(xpath)) attribute.ownerElement().removeAttribute(attribute.nodeName());
    }
    const QString file = ExportName(s.CurrentFileName);
    PendingFailure failure;
    if (!copy.save(FilePathBytes(file), failure)) {
      reporter_.ReportError("Save XML File " + FilePathBytes(file), failure);
    } else if (hooks_.showStatus) {
      hooks_.showStatus(QStringLiteral("Saved the XML document as ") + file);
    }
  }
  dialogs_.setBusy(false);
}

void CurrentFile::hideSaveWarning() { w_.SaveWarning->hide(); }

}  // namespace tessaly
