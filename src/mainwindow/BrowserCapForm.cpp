#include "mainwindow/BrowserCapForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <utility>

#include "common/desktop/FilePath.h"
#include "common/desktop/Twips.h"

namespace tessaly {

namespace {

// Left, top, width, height in twips, relative to the dialog or the frame.
constexpr std::array kPlaces{
    Place{"lblFolder", 90, 45, 2895, 195},
    Place{"picCapture", 90, 390, 4800, 3960},
    Place{"ScanFrame", 5085, 60, 2475, 1590},
    Place{"ContentFrame", 5085, 1740, 2475, 2640},
    Place{"FolderSelector", 5025, 4500, 1215, 375},
    Place{"FormCanceller", 6375, 4500, 1215, 375},
    // Inside ScanFrame.
    Place{"SubFolderScanOpt", 225, 255, 2085, 195},
    Place{"ListAppendOpt", 390, 570, 1920, 195},
    Place{"Label1", 150, 855, 1335, 255},
    Place{"FilePattern", 165, 1065, 2145, 285},
    // Inside ContentFrame.
    Place{"Label8", 105, 210, 1335, 255},
    Place{"SearchWords", 120, 420, 2145, 285},
    Place{"Label9", 105, 720, 2265, 255},
    Place{"SearchAllWordsOpt", 345, 1035, 1920, 195},
    Place{"SearchWordsWholeOpt", 255, 1320, 2010, 195},
    Place{"Label10", 135, 1635, 2100, 825},
    Place{"SearchRegExpOpt", 1695, 2235, 555, 195},
};

template <typename Widget>
Widget* place(Widget* widget, const char* name, const Twips& twips) {
  widget->setObjectName(QString::fromLatin1(name));
  const Place* p = FindPlace(kPlaces, widget->objectName());
  Q_ASSERT(p);
  widget->setGeometry(twips.rect(p->left, p->top, p->width, p->height));
  return widget;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const QString& tip, const Twips& twips) {
  auto* box = place(new QCheckBox(caption, parent), name, twips);
  box->setToolTip(tip);
  // A box lower than the style's indicator would cut off the indicator's
  // bottom edge, one lower than the font's line its caption's descenders (the
  // line grows with the font's rendering at a scale factor above 1).
  const int needed = std::max(box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box),
                              caption.isEmpty() ? 0 : box->fontMetrics().height());
  if (needed > box->height()) box->resize(box->width(), needed);
  return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, const Twips& twips) {
  auto* text = place(new QLabel(caption, parent), name, twips);
  // A line lower than the font's keeps its designed height while the ink of
  // its text fits; one whose descenders or accents it would cut ("répertoires")
  // gets the font's line.
  const QFontMetrics metrics = text->fontMetrics();
  const QRect ink = metrics.tightBoundingRect(caption);
  const int baseline = (text->height() - metrics.height()) / 2 + metrics.ascent();
  if (baseline + ink.top() < 0 || baseline + ink.bottom() >= text->height())
    text->resize(text->width(), std::max(text->height(), metrics.height()));
  return text;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const Twips& twips) {
  auto* pushButton = place(new QPushButton(caption, parent), name, twips);
  // Enter does not confirm: the folder is chosen with the button itself.
  pushButton->setAutoDefault(false);
  pushButton->setDefault(false);
  return pushButton;
}

// A frame with its caption over the top line, drawn as a plain etched frame
// and a caption label rather than as a group box: a group box's style reserves
// a title band inside its rectangle and draws the line below it, so controls
// placed from the frame's top edge would sit on the line. Here the line runs
// through the middle of the caption, and the controls keep their places.
QFrame* captionedFrame(QWidget* parent, const char* name, const QString& caption, const Twips& twips) {
  auto* frame = place(new QFrame(parent), name, twips);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame->setAccessibleName(caption);
  auto* title = new QLabel(caption, frame);
  title->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
  // The caption hides the line where it crosses it, with a little room on either side.
  title->setAutoFillBackground(true);
  title->setContentsMargins(2, 0, 2, 0);
  title->setGeometry(QRect(QPoint(twips.toPixels(90), 0), title->sizeHint()));
  frame->setFrameRect(frame->rect().adjusted(0, title->height() / 2, 0, 0));
  return frame;
}

// The rectangles the lines of a word-wrapped label's text cover, in the
// coordinates of the label's parent.
QList<QRect> textLines(const QLabel& label) {
  const QRect area = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  QTextLayout layout(label.text(), label.font());
  QTextOption option(label.alignment());
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QList<QRect> lines;
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, y));
    y += line.height();
    lines << line.naturalTextRect().toAlignedRect().translated(label.pos() + area.topLeft());
  }
  layout.endLayout();
  return lines;
}

// The caption-less box beside the several-line label stays where it was put
// unless the label's text runs under it; then it moves to the end of the last
// line, or below the text when the line leaves no room in the frame.
void besideText(QWidget& box, const QLabel& label) {
  const QList<QRect> lines = textLines(label);
  if (lines.isEmpty()) return;
  const bool covers =
      std::any_of(lines.begin(), lines.end(), [&](const QRect& r) { return r.intersects(box.geometry()); });
  if (!covers) return;
  const QRect last = lines.last();
  const int room = box.parentWidget()->contentsRect().right();
  const int gap = box.fontMetrics().averageCharWidth();
  if (last.right() + gap + box.width() <= room) {
    box.move(last.right() + gap, last.center().y() - box.height() / 2);
  } else {
    box.move(box.x(), last.bottom() + 1);
  }
}

}  // namespace

BrowserCapForm::BrowserCapForm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("BrowserCapForm"));
  setWindowTitle(tr("Select Folder..."));
  // Only the main window waits for it; the main window is disabled meanwhile.
  setWindowModality(Qt::WindowModal);
  const Twips twips = owner ? Twips::of(*owner) : Twips();
  setFixedSize(twips.toPixels(7785), twips.toPixels(5010));
  // The positions were laid out for an 8-point sans-serif of Arial's width;
  // with the desktop's usual wider and bigger font the captions would not fit.
  QFont designFont = font();
  designFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Helvetica"), designFont.family()});
  designFont.setPointSizeF(8);
  setFont(designFont);

  FoldersCaption = label(this, "lblFolder", tr("Folders / Directories"), twips);
  FolderTreeHost = place(new QWidget(this), "picCapture", twips);

  ScanFrame = captionedFrame(this, "ScanFrame", tr("Scan Options"), twips);
  SubFolderScanOpt = checkBox(ScanFrame, "SubFolderScanOpt", tr("Scan Subfolders as well?"),
                              tr("Scan Subfolders of selected folder?"), twips);
  ListAppendOpt = checkBox(ScanFrame, "ListAppendOpt", tr("Add files found to list?"),
                           tr("Add to list of files found (or clear)?"), twips);
  FilePatternCaption = label(ScanFrame, "Label1", tr("Filename Pattern"), twips);
  FilePattern = place(new QLineEdit(QString::fromLatin1(kDefaultFilePattern), ScanFrame), "FilePattern", twips);
  FilePattern->setToolTip(tr("list of file extensions separated by semicolon;"));

  ContentFrame = captionedFrame(this, "ContentFrame", tr("Content Filter"), twips);
  SearchWordsCaption = label(ContentFrame, "Label8", tr("Containing words"), twips);
  SearchWords = place(new QLineEdit(ContentFrame), "SearchWords", twips);
  SearchWords->setToolTip(tr("Words to search for, or regular expression"));
  SearchWordsHint = label(ContentFrame, "Label9", tr("(separate words with commas)"), twips);
  SearchAllWordsOpt = checkBox(ContentFrame, "SearchAllWordsOpt", tr("Must find ALL words?"),
                               tr("File must have all words, or any of them?"), twips);
  SearchWordsWholeOpt = checkBox(ContentFrame, "SearchWordsWholeOpt", tr("Find whole words only?"),
                                 tr("Look for whole words only or part of word"), twips);
  RegExpHint = label(ContentFrame, "Label10",
                     tr("Or, if you know how to write regular expressions, then enter your RegExp above "
                        "and tick this box."),
                     twips);
  RegExpHint->setWordWrap(true);
  RegExpHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A font with taller lines than the design's gets the room it needs below,
  // inside the frame, rather than losing the last line.
  const int wrapped = RegExpHint->heightForWidth(RegExpHint->width());
  const int room = ContentFrame->contentsRect().bottom() + 1 - RegExpHint->y();
  if (wrapped > RegExpHint->height()) RegExpHint->resize(RegExpHint->width(), std::min(wrapped, room));
  SearchRegExpOpt = checkBox(ContentFrame, "SearchRegExpOpt", QString(),
                             tr("Treat the text above as a Regular Expression"), twips);
  besideText(*SearchRegExpOpt, *RegExpHint);
  // What a screen reader announces for the boxes: the captions beside them.
  FilePatternCaption->setBuddy(FilePattern);
  SearchWordsCaption->setBuddy(SearchWords);
  SearchRegExpOpt->setAccessibleName(tr("Regular expression"));
  SearchRegExpOpt->setAccessibleDescription(RegExpHint->text());

  // Captions wider in this font than in the design's get the room they need
  // to the right, as far as the inside of their frame or the dialog reaches.
  for (QWidget* captioned :
       std::initializer_list<QWidget*>{FoldersCaption, SubFolderScanOpt, ListAppendOpt, FilePatternCaption,
                                       SearchWordsCaption, SearchWordsHint, SearchAllWordsOpt, SearchWordsWholeOpt}) {
    const QRect inside = captioned->parentWidget()->contentsRect();
    const int needed = captioned->sizeHint().width();
    if (needed <= captioned->width()) continue;
    // Where even that is too little, the control moves left by what is missing.
    const int missing = captioned->x() + needed - (inside.right() + 1);
    if (missing > 0) captioned->move(std::max(inside.left(), captioned->x() - missing), captioned->y());
    captioned->resize(std::min(needed, inside.right() + 1 - captioned->x()), captioned->height());
  }

  // A label whose text box starts above the label's bottom would have the
  // lower part of its text hidden under the box: it ends where the box
  // begins, with its text at the bottom, next to the box it names.
  for (auto [caption, box] :
       {std::pair<QLabel*, QWidget*>{FilePatternCaption, FilePattern}, {SearchWordsCaption, SearchWords}}) {
    if (box->y() < caption->geometry().bottom() + 1) {
      caption->resize(caption->width(), box->y() - caption->y());
      caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
  }

  FolderSelector = button(this, "FolderSelector", tr("&Select Folder"), twips);
  FormCanceller = button(this, "FormCanceller", tr("Cancel"), twips);
  connect(FolderSelector, &QPushButton::clicked, this, &BrowserCapForm::selectFolder);
  connect(FormCanceller, &QPushButton::clicked, this, &QDialog::reject);
  // However it closes, the picker ends and the main window comes back.
  connect(this, &QDialog::finished, this, &BrowserCapForm::closed);
}

// The tree goes first, so that its going does not close a dialog being destroyed.
BrowserCapForm::~BrowserCapForm() { endPicker(); }

bool BrowserCapForm::Open(SearchFields& fields) {
  if (isVisible()) return false;
  fields_ = &fields;
  setResult(QDialog::Rejected);
  fillControls(fields);
  attachPicker(FilePathText(fields.FolderNameSelected));
  exec();
  fields_ = nullptr;
  return !Cancelled();
}

void BrowserCapForm::fillControls(const SearchFields& fields) {
  SubFolderScanOpt->setChecked(fields.SubFolderScan);
  ListAppendOpt->setChecked(fields.ListAppend);
  SearchAllWordsOpt->setChecked(fields.SearchAllWords);
  SearchWordsWholeOpt->setChecked(fields.SearchWordsWhole);
  SearchRegExpOpt->setChecked(fields.SearchRegExp);
  FilePattern->setText(QString::fromStdString(fields.FilePattern));
  SearchWords->setText(QString::fromStdString(fields.SearchWords));
}

void BrowserCapForm::copyBack(SearchFields& fields) const {
  fields.FolderNameSelected = FilePathBytes(SelectedFolder_);
  fields.SubFolderScan = SubFolderScanOpt->isChecked();
  fields.ListAppend = ListAppendOpt->isChecked();
  fields.FilePattern = FilePattern->text().toStdString();
  fields.SearchWords = SearchWords->text().toStdString();
  fields.SearchAllWords = SearchAllWordsOpt->isChecked();
  fields.SearchWordsWhole = SearchWordsWholeOpt->isChecked();
  fields.SearchRegExp = SearchRegExpOpt->isChecked();
}

void BrowserCapForm::attachPicker(const QString& startFolder) {
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setReadOnly(true);
  model_->setRootPath(QString());

  tree_ = new QTreeView(FolderTreeHost);
  tree_->setObjectName(QStringLiteral("FolderTree"));
  tree_->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->setHeaderHidden(true);
  tree_->setGeometry(FolderTreeHost->rect());
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);

  auto folderOf = [this](const QModelIndex& index) {
    if (!model_ || !index.isValid() || !model_->isDir(index)) return QString();
    return model_->filePath(index);
  };
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, folderOf](const QModelIndex& current) { SelectedFolder_ = folderOf(current); });
  // Should the tree go away by itself, the dialog closes with it.
  connect(tree_, &QObject::destroyed, this, [this] {
    tree_ = nullptr;
    reject();
  });

  // A starting folder that does not exist: the tree starts in the home folder.
  const QString start = !startFolder.isEmpty() && QFileInfo(startFolder).isDir()
                            ? QFileInfo(startFolder).absoluteFilePath()
                            : QDir::homePath();
  tree_->show();
  const QModelIndex startIndex = model_->index(start);
  tree_->setCurrentIndex(startIndex);
  tree_->scrollTo(startIndex, QAbstractItemView::PositionAtCenter);
  // The folders load in the background and every folder on the way down moves
  // the rows below it; bring the start into view again as each one arrives.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this, start](const QString& loaded) {
    if (!tree_ || !model_ || !(start == loaded || start.startsWith(loaded))) return;
    tree_->scrollTo(model_->index(start), QAbstractItemView::PositionAtCenter);
  });
  // The first selection is reported at once.
  SelectedFolder_ = folderOf(tree_->currentIndex());
  tree_->setFocus();
}

void BrowserCapForm::endPicker() {
  if (tree_) {
    disconnect(tree_, nullptr, this, nullptr);
    tree_->selectionModel()->disconnect(this);
    tree_->deleteLater();
    tree_ = nullptr;
  }
  if (model_) {
    model_->disconnect(this);
    model_->deleteLater();
    model_ = nullptr;
  }
}

void BrowserCapForm::selectFolder() {
  if (fields_) copyBack(*fields_);
  accept();
}

void BrowserCapForm::closed() {
  endPicker();
  if (QWidget* owner = parentWidget()) {
    owner->setEnabled(true);
    owner->activateWindow();
    owner->setFocus();
  }
}

void BrowserCapForm::changeEvent(QEvent* event) {
  // The owner is disabled while the dialog is open; the dialog is a window of
  // its own and stays usable.
  if (event->type() == QEvent::EnabledChange && !isEnabled() && !testAttribute(Qt::WA_ForceDisabled)) {
    setEnabled(true);
  }
  QDialog::changeEvent(event);
}

}  // namespace tessaly
