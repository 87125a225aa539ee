#include "dialogs/SystemInfoForm.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QtGlobal>

namespace tessaly {

namespace {

// Two divisions by 1024 turn KiB into GiB: 16314756 / 1048576 is 15.56, shown as "15.6 GiB". The
// default locale picks the decimal separator.
QString Gibibytes(double kibibytes) {
  return QLocale().toString(kibibytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" GiB");
}

// A /proc/meminfo line "Name:   16314756 kB" as its number of KiB, or -1.
double MeminfoKib(const QString& meminfo, const QString& name) {
  // With the multiline option ^ matches at the start of each line; without it only the first line
  // of the text could be found.
  const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)\\s*kB").arg(QRegularExpression::escape(name)),
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = line.match(meminfo);
  return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The order of the names is their priority. A variable that is set but empty counts as unset, so
// the search goes on to the next one.
QString FirstSet(std::initializer_list<const char*> variables) {
  for (const char* name : variables) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return value;
  }
  return {};
}

QString DesktopText() {
  QString desktop = FirstSet({"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "XDG_SESSION_DESKTOP"});
  if (desktop.isEmpty()) desktop = QCoreApplication::translate("tessaly::SystemInfoForm", "unknown desktop");
  QStringList details;
  if (const QString session = qEnvironmentVariable("XDG_SESSION_TYPE"); !session.isEmpty()) details << session;
  details << QCoreApplication::translate("tessaly::SystemInfoForm", "Qt platform ") + QGuiApplication::platformName();
  return desktop + QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString ScreensText() {
  QStringList lines;
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (const QScreen* screen : screens) {
    const QSize size = screen->size();
    QString line = QCoreApplication::translate("tessaly::SystemInfoForm", "%1: %2 x %3 pixels, %4 dpi")
                       .arg(screen->name().isEmpty() ? QCoreApplication::translate("tessaly::SystemInfoForm", "screen") : screen->name())
                       .arg(size.width())
                       .arg(size.height())
                       .arg(qRound(screen->logicalDotsPerInch()));
    if (screen->devicePixelRatio() != 1.0) line += QCoreApplication::translate("tessaly::SystemInfoForm", ", scale %1").arg(screen->devicePixelRatio());
    if (screen == QGuiApplication::primaryScreen() && screens.size() > 1) line += QCoreApplication::translate("tessaly::SystemInfoForm", " (primary)");
    lines << line;
  }
  return lines.isEmpty() ? QCoreApplication::translate("tessaly::SystemInfoForm", "none") : lines.join(QLatin1Char('\n'));
}

QString MemoryText() {
  QFile file(QStringLiteral("/proc/meminfo"));
  const QString summary =
      file.open(QIODevice::ReadOnly) ? MemorySummary(QString::fromLatin1(file.readAll())) : QString();
  return summary.isEmpty() ? QCoreApplication::translate("tessaly::SystemInfoForm", "unknown") : summary;
}

}  // namespace

QString MemorySummary(const QString& meminfo) {
  const double total = MeminfoKib(meminfo, QStringLiteral("MemTotal"));
  if (total < 0) return {};
  QString text = Gibibytes(total) + QCoreApplication::translate("tessaly::SystemInfoForm", " in all");
  const double available = MeminfoKib(meminfo, QStringLiteral("MemAvailable"));
  if (available >= 0) text += QStringLiteral(", ") + Gibibytes(available) + QCoreApplication::translate("tessaly::SystemInfoForm", " available");
  return text;
}

QList<SystemFact> GatherSystemFacts() {
  return {
      {QStringLiteral(QT_TRANSLATE_NOOP("tessaly::SystemInfoForm", "System")), QSysInfo::prettyProductName()},
      {QStringLiteral(QT_TRANSLATE_NOOP("tessaly::SystemInfoForm", "Kernel")), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() +
                                     QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')')},
      {QStringLiteral(QT_TRANSLATE_NOOP("tessaly::SystemInfoForm", "Desktop")), DesktopText()},
      {QStringLiteral(QT_TRANSLATE_NOOP("tessaly::SystemInfoForm", "Qt version")), QString::fromLatin1(qVersion())},
      {QStringLiteral(QT_TRANSLATE_NOOP("tessaly::SystemInfoForm", "Screens")), ScreensText()},
      {QStringLiteral(QT_TRANSLATE_NOOP("tessaly::SystemInfoForm", "Memory")), MemoryText()},
  };
}

SystemInfoForm::SystemInfoForm(const QList<SystemFact>& facts, QWidget* owner) : QDialog(owner), facts_(facts) {
  setObjectName(QStringLiteral("SystemInfoForm"));
  setWindowTitle(tr("System Information"));

  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const SystemFact& fact : facts_) {
    auto* name = new QLabel(tr(fact.name.toUtf8().constData()) + QLatin1Char(':'), this);
    // "Qt version" is named QtVersionLabel and QtVersionValue.
    QString key;
    for (const QString& word : fact.name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      key += word.left(1).toUpper() + word.mid(1);
    }
    name->setObjectName(key + QStringLiteral("Label"));
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* value = new QLabel(fact.value, this);
    value->setObjectName(key + QStringLiteral("Value"));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(name, row, 0);
    grid->addWidget(value, row, 1);
    ++row;
  }
  grid->setColumnStretch(1, 1);

  CopyButton = new QPushButton(tr("&Copy"), this);
  CopyButton->setObjectName(QStringLiteral("CopyButton"));
  CopyButton->setToolTip(tr("Copy the system information to the clipboard"));
  CloseButton = new QPushButton(tr("Close"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setDefault(true);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(CopyButton);
  buttons->addWidget(CloseButton);
  grid->addLayout(buttons, row, 0, 1, 2);
  setMinimumWidth(420);

  connect(CopyButton, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Text()); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString SystemInfoForm::Text() const {
  QStringList lines;
  for (const SystemFact& fact : facts_) {
    QString value = fact.value;
    // Items after the first line up under the first.
    value.replace(QLatin1Char('\n'), QStringLiteral("\n  "));
    lines << tr(fact.name.toUtf8().constData()) + QStringLiteral(": ") + value;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tessaly
