#pragma once
// The help book in a window of the program: the pages in the order of the
// contents page, a search over their text, and the page shown in a browser
// of rich text that follows the book's links (a link out of the book opens in
// the desktop's browser).
#include <QString>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace tessaly {

class HelpForm : public QWidget {
  Q_OBJECT
 public:
  // helpFolder: the folder of the help book (its contents page index.html).
  explicit HelpForm(const QString& helpFolder, QWidget* owner = nullptr);

  // Shows the page (a file name of the book) and brings the window up.
  void ShowPage(const QString& page = QStringLiteral("index.html"));
  // Lists the pages whose text holds every word of the search, case ignored;
  // all pages for an empty search.
  void Search(const QString& words);
  // The file names of the pages listed now, in their order.
  QStringList ListedPages() const;

  QLineEdit* HelpSearch = nullptr;
  QListWidget* HelpPages = nullptr;
  QTextBrowser* HelpBrowser = nullptr;
  QPushButton* HelpBack = nullptr;

 protected:
  // Escape closes the help as it closes a dialog; F1 brings it back.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Page {
    QString file;
    QString title;
    QString text;  // the page as plain text, for the search
  };
  void LoadBook();
  void PageChosen();

  QString folder_;
  std::vector<Page> pages_;
};

}  // namespace tessaly
