/*
 * Builds the about box in its constructor and sizes it once all texts are in the layout, because
 * wrapped labels need more height the narrower they are. The version comes from the application
 * object, so it must be set before the box is made. The system information button tries the
 * desktop's tools first and falls back to a window of the program's own.
 */
#include "dialogs/AboutForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>
#include <array>

#include "dialogs/SystemInfoForm.h"

namespace tessaly {

namespace {

// Common system-information programs of the Linux desktops.
constexpr std::array<const char*, 6> kSysInfoTools{
    "hardinfo2", "hardinfo", "kinfocenter", "xfce4-about", "mate-system-monitor", "gnome-system-monitor",
};

constexpr auto kProgramTitle = "Tessaly";

// The parent owns the label. Word wrap makes its height depend on its width, which the constructor
// allows for when it sets the size.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(true);
  return label;
}

}  // namespace

std::span<const char* const> SysInfoTools() { return kSysInfoTools; }

QString AboutForm::VersionCaption(const QString& applicationVersion) {
  const QStringList parts = applicationVersion.split(QLatin1Char('.'));
  QStringList numbers;
  for (int i = 0; i < 3; ++i) numbers << QString::number(i < parts.size() ? parts[i].toInt() : 0);
  return tr("Version ") + numbers.join(QLatin1Char('.'));
}

AboutForm::AboutForm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(tr("About Tessaly"));
  setModal(true);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  QIcon icon = QApplication::windowIcon();
  // Without an application icon the style's information icon is used, so the picture's place is
  // not left empty.
  if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_FileDialogInfoView);
  picIcon->setPixmap(icon.pixmap(48, 48));
  picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  Title = MakeLabel(this, "Title", QLatin1String(kProgramTitle));
  QFont big = Title->font();
  // Relative to the label's own font: 8 points become 12.8 here, and 7.2 for the disclaimer below.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  Title->setFont(big);
  Version = MakeLabel(this, "Version", VersionCaption(QCoreApplication::applicationVersion()));
  Description = MakeLabel(
      this, "Description",
      tr("Views and edits the metadata headers of JPEG files: the Exif properties, the file properties "
         "Title, Subject, Keywords and Comments, and the other segments. Sets or deletes one property in "
         "many files at once, exports a file's properties as XML, builds reports with XSL stylesheets "
         "and shows the pictures as a slide show."));
  Disclaimer = MakeLabel(
      this, "Disclaimer",
      tr("This program is provided as is, without warranty of any kind. A save rewrites the picture "
         "file; keep copies of pictures that matter to you before you change them."));
  QFont small = Disclaimer->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  Disclaimer->setFont(small);

  OK = new QPushButton(tr("OK"), this);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setDefault(true);
  SysInfo = new QPushButton(tr("&System Info..."), this);
  SysInfo->setObjectName(QStringLiteral("SysInfo"));

  auto* grid = new QGridLayout(this);
  // The icon spans the rows of title, version and description; the disclaimer and the buttons use
  // both columns.
  grid->addWidget(picIcon, 0, 0, 3, 1);
  grid->addWidget(Title, 0, 1);
  grid->addWidget(Version, 1, 1);
  grid->addWidget(Description, 2, 1);
  grid->addWidget(Disclaimer, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(OK);
  buttons->addWidget(SysInfo);
  grid->addLayout(buttons, 4, 0, 1, 2);
  // Extra width goes to the texts and not to the icon's column.
  grid->setColumnStretch(1, 1);
  setMinimumWidth(420);
  // The wrapped description's lines decide the height; the font's rendering
  // (at a scale factor above 1 too) may need more lines than the size hint guesses.
  const int width = std::max(minimumWidth(), sizeHint().width());
  // Has to come after the last widget is added and the fonts are set, since the layout measures
  // what it holds. Using the same width here and in resize() makes the height fit the lines really
  // shown.
  setMinimumHeight(grid->totalHeightForWidth(width));
  resize(width, minimumHeight());

  connect(OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(SysInfo, &QPushButton::clicked, this, &AboutForm::StartSysInfo);
}

void AboutForm::StartSysInfo() {
  // The table's order is the order of preference, so hardinfo2 wins over hardinfo when both are
  // installed.
  for (const char* tool : kSysInfoTools) {
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    // Not on PATH: try the next one.
    if (program.isEmpty()) continue;
    // The first tool found is the one; one that does not start ends the search.
    if (QProcess::startDetached(program, {})) return;
    break;
  }
  // The facts are gathered anew at each opening: screens come and go.
  delete systemInfo_;
  // Deleting the old window also takes it off the box's list of children, so it is not freed
  // twice. A pointer obtained earlier from systemInfo() is no longer valid after this.
  systemInfo_ = new SystemInfoForm(GatherSystemFacts(), this);
  // Returns at once; the window stays open over the box.
  systemInfo_->open();
}

}  // namespace tessaly
