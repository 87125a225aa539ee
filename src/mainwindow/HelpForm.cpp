/*
 * Shows a folder of HTML pages as a searchable book in its own window. The constructor builds the
 * widgets, connects them, and then has LoadBook read the pages into pages_ before Search fills the
 * list for the first time. Search filters pages_ and stores each page's file name in its list
 * item, and PageChosen reads that name back to open the file in the browser. The text searched is
 * the copy taken at construction, so later changes in the folder do not reach the search.
 */
#include "mainwindow/HelpForm.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// A file that cannot be opened gives the same empty string as an empty file; LoadBook relies on
// this to skip both.
QString ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The page's heading, else its file name.
QString TitleOf(const QString& html, const QString& file) {
  // The lazy group ends at the first closing tag, so a second heading is not swallowed, and the
  // dot also matches line breaks for a heading written over several lines.
  static const QRegularExpression heading(
      QStringLiteral("<h1[^>]*>(.*?)</h1>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = heading.match(html);
  if (!match.hasMatch()) return QFileInfo(file).completeBaseName();
  // Going through a document drops tags inside the heading and decodes entities; simplified() then
  // turns line breaks and runs of blanks into single spaces.
  QTextDocument title;
  title.setHtml(match.captured(1));
  return title.toPlainText().simplified();
}

}  // namespace

HelpForm::HelpForm(const QString& helpFolder, QWidget* owner) : QWidget(owner, Qt::Window), folder_(helpFolder) {
  setObjectName(QStringLiteral("HelpForm"));
  setWindowTitle(tr("Tessaly Help"));

  HelpSearch = new QLineEdit(this);
  HelpSearch->setObjectName(QStringLiteral("HelpSearch"));
  HelpSearch->setPlaceholderText(tr("Search the help"));
  HelpSearch->setClearButtonEnabled(true);
  HelpPages = new QListWidget(this);
  HelpPages->setObjectName(QStringLiteral("HelpPages"));
  HelpPages->setToolTip(tr("The pages of the help; a search lists the pages that hold every word"));
  HelpBack = new QPushButton(tr("&Back"), this);
  HelpBack->setObjectName(QStringLiteral("HelpBack"));
  // There is no history yet; from here on backwardAvailable switches the button.
  HelpBack->setEnabled(false);
  HelpBrowser = new QTextBrowser(this);
  HelpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
  HelpBrowser->setSearchPaths({folder_});
  // Links out of the book go to the desktop's browser; the book's own stay here.
  HelpBrowser->setOpenLinks(false);

  auto* left = new QWidget(this);
  auto* leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  leftColumn->addWidget(HelpSearch);
  leftColumn->addWidget(HelpPages, 1);
  auto* right = new QWidget(this);
  auto* rightColumn = new QVBoxLayout(right);
  rightColumn->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(HelpBack);
  buttons->addStretch();
  rightColumn->addLayout(buttons);
  rightColumn->addWidget(HelpBrowser, 1);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 620});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);
  resize(860, 620);

  connect(HelpSearch, &QLineEdit::textChanged, this, &HelpForm::Search);
  connect(HelpSearch, &QLineEdit::returnPressed, this, [this] {
    // Enter takes the first hit whichever row was current. With no hits there is no current item
    // and PageChosen returns.
    if (HelpPages->count() > 0) HelpPages->setCurrentRow(0);
    PageChosen();
  });
  connect(HelpPages, &QListWidget::itemActivated, this, &HelpForm::PageChosen);
  connect(HelpPages, &QListWidget::itemClicked, this, &HelpForm::PageChosen);
  connect(HelpBack, &QPushButton::clicked, HelpBrowser, &QTextBrowser::backward);
  connect(HelpBrowser, &QTextBrowser::backwardAvailable, HelpBack, &QPushButton::setEnabled);
  connect(HelpBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    // A relative link is resolved against the page now shown, so "find.html" opens the file beside
    // it. A link with another scheme, such as https or mailto, goes to the desktop.
    if (link.isRelative() || link.isLocalFile()) {
      HelpBrowser->setSource(link.isRelative() ? HelpBrowser->source().resolved(link) : link);
    } else {
      QDesktopServices::openUrl(link);
    }
  });

  LoadBook();
  Search(QString());
}

void HelpForm::LoadBook() {
  const QDir dir(folder_);
  // The order of the contents page's links, then any other page.
  QStringList files{QStringLiteral("index.html")};
  // The name may hold neither "/" nor "#", so links into other folders or to web addresses do not
  // match, while "find.html#list" still yields "find.html".
  static const QRegularExpression link(QStringLiteral("href=\"([^\"#/]+\\.html)"));
  for (auto it = link.globalMatch(ReadPage(dir.filePath(QStringLiteral("index.html")))); it.hasNext();) {
    const QString file = it.next().captured(1);
    // A page linked twice keeps its first place: links to find, save, find give index, find, save.
    if (!files.contains(file)) files << file;
  }
  for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    if (!files.contains(file)) files << file;
  }
  for (const QString& file : files) {
    const QString html = ReadPage(dir.filePath(file));
    // This also drops names that the contents page links to but that have no file.
    if (html.isEmpty()) continue;
    QTextDocument text;
    text.setHtml(html);
    pages_.push_back({file, TitleOf(html, file), text.toPlainText()});
  }
}

void HelpForm::Search(const QString& words) {
  const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  HelpPages->clear();
  for (const Page& page : pages_) {
    bool all = true;
    // Words match as parts of longer ones, so "star" also finds "start". With no words the loop
    // does not run and every page is listed.
    for (const QString& word : wanted) all = all && page.text.contains(word, Qt::CaseInsensitive);
    if (!all) continue;
    // The list given as parent appends the item and owns it, so clear() above deletes the items of
    // the previous search.
    auto* item = new QListWidgetItem(page.title, HelpPages);
    item->setData(Qt::UserRole, page.file);
  }
}

QStringList HelpForm::ListedPages() const {
  QStringList files;
  for (int i = 0; i < HelpPages->count(); ++i) files << HelpPages->item(i)->data(Qt::UserRole).toString();
  return files;
}

void HelpForm::PageChosen() {
  const QListWidgetItem* item = HelpPages->currentItem();
  if (!item) return;
  HelpBrowser->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(item->data(Qt::UserRole).toString())));
  // The first place of the first word searched for is marked.
  const QStringList wanted = HelpSearch->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (!wanted.isEmpty()) HelpBrowser->find(wanted.first());
}

void HelpForm::ShowPage(const QString& page) {
  HelpBrowser->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(page)));
  // show() alone would leave a window that is already open behind the others.
  show();
  raise();
  activateWindow();
}

void HelpForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tessaly
