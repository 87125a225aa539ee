#pragma once
// The program's own system-information window, shown by the about box when no
// system-information program of the desktop is installed: the system, its
// kernel, the desktop, the Qt version, the screens and the memory, as
// selectable text with a button that copies it all.
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace tessaly {

struct SystemFact {
  QString name;   // "System", "Kernel" ...
  QString value;  // one line per item (a screen, say)
};

// The facts of this machine, in the order shown.
QList<SystemFact> GatherSystemFacts();

// "15.6 GiB in all, 9.8 GiB available" from the text of /proc/meminfo; "" when
// it holds no total.
QString MemorySummary(const QString& meminfo);

class SystemInfoForm final : public QDialog {
  Q_OBJECT
 public:
  explicit SystemInfoForm(const QList<SystemFact>& facts, QWidget* owner = nullptr);

  // The facts as plain text, one "name: value" per line, as Copy puts them on the clipboard.
  QString Text() const;

  QPushButton* CopyButton = nullptr;
  QPushButton* CloseButton = nullptr;

 private:
  QList<SystemFact> facts_;
};

}  // namespace tessaly
