#pragma once
// Every modal box the program shows goes through this interface: the real one
// uses QMessageBox and QFileDialog, tests install a scripted fake that records
// every text and answers questions from a script. No test opens a real box.
#include <QString>
#include <QStringList>

class QWidget;

namespace tessaly {

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  enum class Icon { None, Information, Warning, Critical };

  // A message box with only an OK button. The title is "Tessaly" unless given.
  // details, when not empty, is the technical text (failure numbers, the
  // engine's own descriptions, long lists) the box shows behind its
  // "Show Details..." button, so the first sentence stays for people.
  virtual void message(const QString& text, const QString& title = QStringLiteral("Tessaly"), Icon icon = Icon::None,
                       const QString& details = QString()) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool askYesNo(const QString& text, const QString& title = QStringLiteral("Tessaly")) = 0;
  // A question with Yes, No and Cancel; closing the box is Cancel.
  enum class Answer { Yes, No, Cancel };
  virtual Answer askYesNoCancel(const QString& text, const QString& title = QStringLiteral("Tessaly")) = 0;
  // A question answered by one of the buttons, captioned as given, the first
  // the default; the index of the one chosen, -1 when the box was closed.
  // Boxes that cannot ask (a silent fake) close it.
  virtual int choose(const QString& /*text*/, const QStringList& /*buttons*/,
                     const QString& /*title*/ = QStringLiteral("Tessaly")) {
    return -1;
  }
  // A file-open dialog; filters as in QFileDialog ("Stylesheets (*.xsl *.xslt);;All files (*)").
  // Returns the chosen path, or an empty text when the user cancelled.
  virtual QString openFile(const QString& caption, const QString& folder, const QString& filters) = 0;
  // The busy pointer over the whole program, on or off.
  virtual void setBusy(bool busy) = 0;
};

}  // namespace tessaly
