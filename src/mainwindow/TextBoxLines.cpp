#include "mainwindow/TextBoxLines.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tessaly {

QString BoxLines(const std::string& text) {
  // A break the box stored earlier is already carriage return + line feed; it
  // stays one break, not a carriage return (a break of its own) and another.
  return QString::fromStdString(text)
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void SetBoxLines(QPlainTextEdit& box, const std::string& text) { box.setPlainText(BoxLines(text)); }

std::string BoxText(const QPlainTextEdit& box) {
  // The raw text keeps a no-break space as typed; plain text would turn it into
  // a space. Blocks are separated by the paragraph separator.
  QString text = box.document()->toRawText();
  text.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
  return text.toStdString();
}

}  // namespace tessaly
