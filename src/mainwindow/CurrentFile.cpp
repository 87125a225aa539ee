#include "mainwindow/CurrentFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/Dom.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/PictureBox.h"
#include "document/JpegXml.h"
#include "mainwindow/ControlForm.h"
#include "mainwindow/PropertyTree.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

// The attributes the export leaves out: the tree keys and the layout the writer records.
constexpr const char* kExportDropped[] = {"//@leafIndex", "//@o", "//@l", "//@s", "//@lo"};

}  // namespace

void CurrentFile::FileSelect() {
  MainState& s = form_.state();
  const MainControls& c = form_.controls();
  QComboBox& list = *c.FilesFoundList;

  if (!SaveIfChanged(true)) {
    // The changes could not be written: stay on the changed file instead of
    // dropping them with its document.
    const bool busy = s.DisplayBusy;
    s.DisplayBusy = true;
    list.setCurrentIndex(list.findText(s.CurrentFileName));
    s.DisplayBusy = busy;
    return;
  }
  form_.ClearFileDisplay();
  form_.EnableFileControls(false);

  // An entry whose file has gone is removed and the entry now at its place
  // (or the first, when it was the last) is loaded instead.
  QString name = list.currentText();
  while (list.currentIndex() >= 0 && !QFileInfo(name).isFile()) {
    const int index = list.currentIndex();
    const bool busy = s.DisplayBusy;
    s.DisplayBusy = true;
    list.removeItem(index);
    list.setCurrentIndex(list.count() == 0 ? -1 : (index < list.count() ? index : 0));
    s.DisplayBusy = busy;
    name = list.currentText();
  }
  if (list.currentIndex() < 0) return;

  s.CurrentFileName = name;
  s.ChangesMade = false;
  s.DisplayBusy = true;

  bool shortened = false;
  std::string xml;
  {
    JpegXml reader;
    xml = reader.XMLtranslate(name.toStdString(), form_.DecodeMaker(), form_.DecodeThumb(), form_.DecodeExif1(),
                              shortened);
    if (shortened) form_.MarkChanged();
    if (reader.failure()) {
      form_.reporter().ReportError("", reader.failure());
      const QRectF design = DesignedPlace(QStringLiteral("Image1"));
      const Twips twips = form_.twips();
      c.Image1->resize(twips.toPixels(design.width()), twips.toPixels(design.height()));
    }
  }

  s.JpegDoc = XmlDocument();
  s.JpegDoc.setValidateOnParse(true);
  s.JpegDoc.setPreserveWhiteSpace(true);
  if (!s.JpegDoc.loadXML(xml)) {
    const XmlParseError& e = s.JpegDoc.parseError();
    form_.reporter().ReportError(
        e.reason + " line:" + std::to_string(e.line) + " pos:" + std::to_string(e.linepos) + " src:" + e.srcText,
        PendingFailure());
  }

  s.DisplayBusy = true;
  form_.tree().ReloadTree();
  form_.FitCurrentPicture();

  form_.EnableFileControls(true);
  c.NodeTree->setFocus();
  s.DisplayBusy = false;
}

bool CurrentFile::SaveIfChanged(bool ask) {
  MainState& s = form_.state();
  const MainControls& c = form_.controls();
  s.PrevTitle = c.FileTitle->text();
  s.PrevSubject = c.FileSubject->text();
  s.PrevComments = c.FileComments->toPlainText();
  s.PrevKeywords = c.FileKeywords->toPlainText();
  if (!s.ChangesMade) return true;
  if (ask &&
      !form_.dialogs().askYesNo(QStringLiteral("Save Changes to file ") + s.CurrentFileName + QLatin1Char('?'))) {
    s.ChangesMade = false;
    hideSaveWarning();
    return true;
  }
  return SaveFile();
}

bool CurrentFile::SaveFile() {
  MainState& s = form_.state();
  // Before the first file is loaded there is nothing to write, and no file to
  // name in a failure.
  if (s.CurrentFileName.isEmpty()) return true;
  form_.dialogs().setBusy(true);
  PendingFailure failure;
  WriteJpeg(s.JpegDoc, s.CurrentFileName.toStdString(), form_.reporter(), failure);
  const bool written = !failure;
  if (written) {
    s.ChangesMade = false;
    hideSaveWarning();
  }
  form_.dialogs().setBusy(false);
  return written;
}

void CurrentFile::Reset() {
  MainState& s = form_.state();
  s.ChangesMade = false;
  hideSaveWarning();
  FileSelect();
  if (s.ChangesMade) {
    form_.dialogs().message(QStringLiteral(
        "All previous edits have been ignored, except for\r\nnodes removed according to the Options menu."));
  }
}

void CurrentFile::SaveXml() {
  MainState& s = form_.state();
  if (s.CurrentFileName.isEmpty()) return;
  form_.controls().FileSaver->setFocus();
  form_.CommitPendingEdits();
  SaveIfChanged(true);
  form_.dialogs().setBusy(true);

  // A copy without the white-space text between elements.
  XmlDocument copy;
  copy.setPreserveWhiteSpace(false);
  if (!copy.loadXML(s.JpegDoc.xml())) {
    form_.reporter().ReportError("Internal XML document corrupt", PendingFailure());
  } else {
    for (const char* xpath : kExportDropped) {
      for (XmlNode attribute : copy.selectNodes(xpath)) attribute.ownerElement().removeAttribute(attribute.nodeName());
    }
    const QString file = ExportName(s.CurrentFileName);
    PendingFailure failure;
    if (!copy.save(file.toStdString(), failure)) {
      form_.reporter().ReportError("Save XML File " + file.toStdString(), failure);
    }
  }
  form_.dialogs().setBusy(false);
}

void CurrentFile::hideSaveWarning() { form_.controls().SaveWarning->hide(); }

}  // namespace tessaly
