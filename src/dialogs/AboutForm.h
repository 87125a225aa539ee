#pragma once
// The about box: the program's title and version, what it is for, a short
// notice, and a button that starts the desktop's system-information tool, or
// shows the program's own system information where the desktop has none.
//
// The version is the application version (major.minor.revision) that the
// program sets from its build at start-up.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <span>

class QLabel;
class QPushButton;

namespace tessaly {

class SystemInfoForm;

// The system-information programs tried, in this order: the first found on PATH is started.
std::span<const char* const> SysInfoTools();

class AboutForm final : public QDialog {
  Q_OBJECT
 public:
  explicit AboutForm(QWidget* owner = nullptr);

  // "Version " + major.minor.revision of an application version text; a missing part counts as 0.
  static QString VersionCaption(const QString& applicationVersion);

  // Starts the first system-information tool found on PATH; when there is none
  // or it does not start, opens the program's own SystemInfoForm over the box
  // (window-modal, without blocking the caller).
  void StartSysInfo();
  // The program's own system-information window, once it has been opened; else nullptr.
  SystemInfoForm* systemInfo() const { return systemInfo_; }

  QLabel* picIcon = nullptr;
  QLabel* Title = nullptr;
  QLabel* Version = nullptr;
  QLabel* Description = nullptr;
  QLabel* Disclaimer = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* SysInfo = nullptr;

 private:
  SystemInfoForm* systemInfo_ = nullptr;  // a child of the box
};

}  // namespace tessaly
