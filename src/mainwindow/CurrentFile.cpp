#include "mainwindow/CurrentFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "actions/OptionRemovals.h"
#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/PeopleMessages.h"
#include "common/desktop/PictureBox.h"
#include "common/desktop/SpokenList.h"
#include "common/desktop/Twips.h"
#include "document/LoadJpeg.h"
#include "mainwindow/BusyDisplay.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainState.h"
#include "mainwindow/PropertyTree.h"
#include "properties/PropertySync.h"
#include "writer/PhotoLock.h"
#include "writer/ReapplyEdits.h"
#include "writer/ValueText.h"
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
      return CurrentFile::tr("%1 cannot be read: %2").arg(name, SystemReasonText(why));
    }
    return CurrentFile::tr("%1 is not a JPEG file: it does not start with the JPEG start marker.").arg(name);
  }
  if (!loaded.doc.selectSingleNode("/JPEG/IMG")) {
    return CurrentFile::tr(
               "%1 has no image data: the file ends, or its header is damaged, before the picture begins. It can be "
               "neither shown nor saved.")
        .arg(name);
  }
  return {};
}

QString PartText(const OptionRemoval& removal) {
  const int count = static_cast<int>(removal.count);
  switch (removal.part) {
    case RemovedPart::MakerNote:
      return CurrentFile::tr("the maker note");
    case RemovedPart::Thumbnail:
      return CurrentFile::tr("the thumbnail");
    case RemovedPart::XmpPacket:
      return count == 1 ? CurrentFile::tr("the XMP packet") : CurrentFile::tr("%n XMP packets", nullptr, count);
    case RemovedPart::OtherSegments:
      return count == 1 ? CurrentFile::tr("another FF E1 segment")
                        : CurrentFile::tr("%n other FF E1 segments", nullptr, count);
  }
  return {};
}

// The Options menu's item, named as in the menu.
QString OptionText(DecodeOption option) {
  switch (option) {
    case DecodeOption::MakerNotes:
      return CurrentFile::tr("Keep Maker Notes");
    case DecodeOption::Thumbnails:
      return CurrentFile::tr("Keep Thumbnails");
    case DecodeOption::Exif1:
      return CurrentFile::tr("Keep Non-standard Exif");
  }
  return {};
}

QString Capitalized(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

bool isFile(const QString& name) {
  std::error_code error;
  return std::filesystem::is_regular_file(FilePathBytes(name), error);
}

}  // namespace

namespace {

// The parts removed ("the maker note and the thumbnail") and the options that remove them.
struct RemovalPhrases {
  QString parts;
  QString options;
  bool plural = false;         // of the parts
  bool pluralOptions = false;  // of the options
};

RemovalPhrases Phrases(const std::vector<OptionRemoval>& removals) {
  QStringList parts;
  QStringList options;
  for (const OptionRemoval& removal : removals) {
    parts << PartText(removal);
    if (!options.contains(OptionText(removal.option))) options << OptionText(removal.option);
  }
  return {SpokenList(parts), SpokenList(options), parts.size() > 1 || (parts.size() == 1 && removals[0].count > 1),
          options.size() > 1};
}

}  // namespace

QString CurrentFile::RemovalSentence(const std::vector<OptionRemoval>& removals, Tense tense) {
  if (removals.empty()) return {};
  const RemovalPhrases p = Phrases(removals);
  // One sentence for each tense and number of the parts and of the options, so
  // that each language can make its words agree.
  struct Sentence {
    const char* source;
    const char* comment;
  };
  static constexpr Sentence kFuture[2][2] = {
      {QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 will be removed because %2 is off", "one part, one option"),
       QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 will be removed because %2 are off", "one part, options")},
      {QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 will be removed because %2 is off", "parts, one option"),
       QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 will be removed because %2 are off", "parts, options")}};
  static constexpr Sentence kPast[2][2] = {
      {QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 was removed because %2 is off", "one part, one option"),
       QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 was removed because %2 are off", "one part, options")},
      {QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 were removed because %2 is off", "parts, one option"),
       QT_TRANSLATE_NOOP3("tessaly::CurrentFile", "%1 were removed because %2 are off", "parts, options")}};
  const Sentence& sentence = (tense == Tense::Future ? kFuture : kPast)[p.plural ? 1 : 0][p.pluralOptions ? 1 : 0];
  return tr(sentence.source, sentence.comment).arg(p.parts, p.options);
}

QString CurrentFile::LeftOutNote(const std::vector<OptionRemoval>& removals) {
  if (removals.empty()) return {};
  const RemovalPhrases p = Phrases(removals);
  return (p.pluralOptions
              ? tr("Not shown because %1 are off: %2. The file keeps it all unless you save an edit to it.")
              : tr("Not shown because %1 is off: %2. The file keeps it all unless you save an edit to it."))
      .arg(p.options, p.parts);
}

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
  s.LeftOut.clear();

  const DecodeOptions options = hooks_.decodeOptions();
  // Taken before the read: a change by another program while it reads shows
  // as a change since.
  FileStamp stamp;
  const bool stamped = StampOfName(FilePathBytes(name), stamp);
  LoadedJpeg loaded = LoadJpegDocument(FilePathBytes(name), options);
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
    // What an option left out is no edit: the file is not marked changed, and
    // what a save of an edit would remove is named from the whole document.
    if (loaded.changesMade) s.LeftOut = OptionRemovals(LoadJpegDocument(FilePathBytes(name)).doc, options);
    if (loaded.failure) {
      reporter_.ReportError("", loaded.failure);
      const QRectF design = DesignedPlace(QStringLiteral("Image1"));
      const Twips twips = Twips::of(*w_.Image1);
      w_.Image1->resize(twips.toPixels(design.width()), twips.toPixels(design.height()));
    }
    s.JpegDoc = std::move(loaded.doc);
    if (!loaded.loaded()) reporter_.ReportError(loaded.parseError, PendingFailure());
    rememberRead(stamped ? std::optional<FileStamp>(stamp) : std::nullopt);

    tree_.ReloadTree();
    hooks_.showPicture();

    hooks_.EnableFileControls(true);
    w_.NodeTree->setFocus();
  }
  if (!s.LeftOut.empty() && hooks_.showStatus) hooks_.showStatus(LeftOutNote(s.LeftOut));
  if (hooks_.documentSettled) hooks_.documentSettled();
}

bool CurrentFile::SaveIfChanged(bool ask) {
  MainState& s = state_;
  // Only a file that was shown has texts to repeat: the boxes of one that
  // could not be shown are empty, not the file's.
  if (!s.CurrentFileName.isEmpty() && s.JpegDoc.documentElement() && hooks_.rememberProperties)
    hooks_.rememberProperties();
  if (!s.ChangesMade) return true;
  if (ask) {
    QString question = tr("Save Changes to file %1?").arg(s.CurrentFileName);
    // The save takes with it what the Options left out: the question says so.
    if (!s.LeftOut.empty())
      question += QStringLiteral("\r\n") + Capitalized(RemovalSentence(s.LeftOut)) + QLatin1Char('.');
    switch (dialogs_.askYesNoCancel(question)) {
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
  const std::string path = FilePathBytes(s.CurrentFileName);
  dialogs_.setBusy(true);
  PendingFailure failure;
  // Held until the new file is in place: no other save of ours writes the
  // file meanwhile, and a change by another program since the file was read
  // is asked about instead of being undone.
  PhotoLock lock;
  if (!lock.take(path, failure)) {
    reporter_.ReportError(lock.target(), failure);
    dialogs_.setBusy(false);
    return false;
  }
  if (changedSinceRead(lock) && !resolveChangedOnDisk(lock)) {
    dialogs_.setBusy(false);
    return false;
  }
  // The file's XMP packet and IPTC record follow a changed file property.
  SyncPropertyCopies(s.JpegDoc, path, reporter_);
  WriteJpeg(s.JpegDoc, std::move(lock), reporter_, failure);
  const bool written = !failure;
  if (written) {
    FileStamp saved;
    rememberRead(StampOfName(path, saved) ? std::optional<FileStamp>(saved) : std::nullopt);
    s.ChangesMade = false;
    hideSaveWarning();
    if (!s.LeftOut.empty() && hooks_.showStatus) {
      hooks_.showStatus(
          tr("Saved %1: %2.").arg(QFileInfo(s.CurrentFileName).fileName(), RemovalSentence(s.LeftOut, Tense::Past)));
    }
    // The file no longer holds what the document left out.
    s.LeftOut.clear();
    if (hooks_.documentSettled) hooks_.documentSettled();
  }
  dialogs_.setBusy(false);
  return written;
}

void CurrentFile::Reset() {
  MainState& s = state_;
  s.ChangesMade = false;
  hideSaveWarning();
  // What the Options leave out stays in the file, so Reset has nothing to add:
  // the status bar names it, as at every load.
  FileSelect();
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
    reporter_.ReportError(tr("Internal XML document corrupt").toStdString(), PendingFailure());
  } else {
    for (const char* xpath : kExportDropped) {
      for (XmlNode attribute : copy.selectNodes(xpath)) attribute.ownerElement().removeAttribute(attribute.nodeName());
    }
    // The export records the state of the file it was made from, while the
    // file is still in it: tessaly-cli apply then writes it into that state only.
    const std::string path = FilePathBytes(s.CurrentFileName);
    const XmlNode img = copy.selectSingleNode("/JPEG/IMG");
    FileStamp now;
    if (readStamp_ && img && StampOfName(path, now) && now == *readStamp_) {
      const std::string stamp = ContentStampOf(path, ParseNumber(img.getAttribute("offset")).value_or(0));
      if (!stamp.empty()) copy.documentElement().setAttribute(kFileStampAttribute, stamp);
    }
    const QString file = ExportName(s.CurrentFileName);
    PendingFailure failure;
    if (!copy.save(FilePathBytes(file), failure)) {
      reporter_.ReportError(tr("Save XML File").toStdString() + ' ' + FilePathBytes(file), failure);
    } else if (hooks_.showStatus) {
      hooks_.showStatus(tr("Saved the XML document as %1").arg(file));
    }
  }
  dialogs_.setBusy(false);
}

void CurrentFile::hideSaveWarning() { w_.SaveWarning->hide(); }

void CurrentFile::rememberRead(const std::optional<FileStamp>& stamp) {
  readStamp_ = stamp;
  readText_ = state_.JpegDoc.documentElement() ? state_.JpegDoc.xml() : std::string();
  const XmlNode img = state_.JpegDoc.selectSingleNode("/JPEG/IMG");
  readImageOffset_ = img ? ParseNumber(img.getAttribute("offset")).value_or(0) : 0;
  readContent_ = stamp && readImageOffset_ > 0 ? ContentStampOf(FilePathBytes(state_.CurrentFileName), readImageOffset_)
                                                : std::string();
}

bool CurrentFile::changedSinceRead(const PhotoLock& lock) const {
  if (!lock.isOpen() || !readStamp_ || lock.stamp() == *readStamp_) return false;
  if (readContent_.empty() || !lock.stamp().sameFile(*readStamp_)) return true;
  return ContentStampOf(FilePathBytes(state_.CurrentFileName), readImageOffset_) != readContent_;
}

bool CurrentFile::resolveChangedOnDisk(PhotoLock& lock) {
  MainState& s = state_;
  const std::string path = FilePathBytes(s.CurrentFileName);
  // The user may take a while: another save of the file need not wait for that.
  lock = PhotoLock();
  const int choice = dialogs_.choose(
      tr("%1 has changed on disk since it was loaded: another program wrote it.\r\n\r\n"
         "Reload it and apply your edits to it again, overwrite it with what is shown here (the other program's "
         "changes are lost), or cancel the save?")
          .arg(QFileInfo(s.CurrentFileName).fileName()),
      {tr("&Reload and Re-apply"), tr("&Overwrite"), tr("Cancel")});
  if (choice != 0 && choice != 1) return false;
  PendingFailure failure;
  if (!lock.take(path, failure)) {
    reporter_.ReportError(lock.target(), failure);
    return false;
  }
  if (choice == 1) {
    // The shown document's image data are copied from where the file has them now.
    const LoadedJpeg now = LoadJpegDocument(path, DecodeOptions{false, false, false});
    const XmlNode found = now.doc.selectSingleNode("/JPEG/IMG");
    const XmlNode shown = s.JpegDoc.selectSingleNode("/JPEG/IMG");
    if (found && shown) {
      shown.setAttribute("offset", found.getAttribute("offset"));
      shown.setAttribute("length", found.getAttribute("length"));
    }
    return true;
  }
  LoadedJpeg fresh = LoadJpegDocument(path, hooks_.decodeOptions());
  if (const QString problem = UnshowableReason(s.CurrentFileName, fresh); !problem.isEmpty() || !fresh.loaded()) {
    dialogs_.message(problem.isEmpty() ? QString::fromStdString(fresh.parseError) : problem,
                     QStringLiteral("Tessaly"), Dialogs::Icon::Warning);
    return false;
  }
  XmlDocument base;
  base.setPreserveWhiteSpace(true);
  base.loadXML(readText_);
  const ReappliedEdits edits = ReapplyEdits(base, s.JpegDoc, fresh.doc);
  {
    const BusyDisplay busy(s.DisplayBusy);
    s.JpegDoc = std::move(fresh.doc);
    tree_.ReloadTree();
  }
  readStamp_ = lock.stamp();
  if (edits.lost > 0) {
    dialogs_.message(tr("%n of your edits could not be made again: the other program removed the part of the file "
                        "they were made in.",
                        nullptr, static_cast<int>(edits.lost)),
                     QStringLiteral("Tessaly"), Dialogs::Icon::Warning);
  }
  return true;
}

}  // namespace tessaly
