// The main window with a big folder: how long listing N names takes, opening
// the drop-down, stepping to the next file and filtering the thumbnail strip,
// on the offscreen platform. The names are hard links to one camera file, so
// every step loads a real photo.
//   bench_FileListWindowBench [names, default 100000] [rounds, default 5] [folder]
// With a folder, the names are made there and kept, and names already there
// are used again (making 100,000 links takes longer than the benchmark).
// Prints the median of the rounds for each step, and the same steps with 100
// names, whose ratio shows what grows with the list.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/desktop/Dialogs.h"
#include "common/desktop/Settings.h"
#include "mainwindow/ControlForm.h"
#include "mainwindow/ThumbnailStrip.h"

using namespace tessaly;

namespace {

// Answers nothing and shows nothing: a benchmark has no user.
class SilentDialogs final : public Dialogs {
 public:
  void message(const QString&, const QString&, Icon, const QString&) override {}
  bool askYesNo(const QString&, const QString&) override { return false; }
  Answer askYesNoCancel(const QString&, const QString&) override { return Answer::No; }
  QString openFile(const QString&, const QString&, const QString&) override { return {}; }
  void setBusy(bool) override {}
};

double Milliseconds(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  // What the step left for the event loop (painting, the strip's layout) counts too.
  QCoreApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Figures {
  double list, dropDown, next, filter, unfilter;
};

Figures Measure(const QStringList& names, int rounds) {
  std::vector<double> list, dropDown, next, filter, unfilter;
  const QString programFolder = QCoreApplication::applicationDirPath();
  QTemporaryDir settingsDir;
  for (int round = 0; round < rounds; ++round) {
    SilentDialogs dialogs;
    Settings settings(programFolder, QDir(settingsDir.path()).filePath(QStringLiteral("Tessaly.ini")));
    ControlForm form(dialogs, settings, programFolder);
    if (!form.LoadStartupState()) {
      std::fprintf(stderr, "the definitions file is not beside the benchmark\n");
      std::exit(1);
    }
    form.resize(1280, 800);
    form.show();
    QCoreApplication::processEvents();
    QComboBox& files = *form.controls().FilesFoundList;
    ThumbnailStrip& strip = *form.controls().Thumbnails;
    list.push_back(Milliseconds([&] { form.ShowFoundFiles(names, false); }));
    dropDown.push_back(Milliseconds([&] {
      files.showPopup();
      QCoreApplication::processEvents();
      files.hidePopup();
    }));
    next.push_back(Milliseconds([&] { form.ShowNext(); }));
    // A name that only one file has, then all again.
    const QString one = QFileInfo(names.at(names.size() / 2)).fileName();
    filter.push_back(Milliseconds([&] { strip.StripFilter->setText(one); }));
    unfilter.push_back(Milliseconds([&] { strip.StripFilter->clear(); }));
  }
  return {Median(list), Median(dropDown), Median(next), Median(filter), Median(unfilter)};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;

  QTemporaryDir temporary;
  const QDir folder(argc > 3 ? QString::fromLocal8Bit(argv[3]) : temporary.path());
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  const QString photo = folder.filePath(QStringLiteral("original.jpg"));
  if (!QFileInfo::exists(photo) && !QFile::copy(QStringLiteral(TESSALY_CORPUS_DIR "/gps/DSCN0010.jpg"), photo))
    return 1;
  QStringList names;
  names.reserve(count);
  for (int i = 0; i < count; ++i) {
    const QString name = folder.filePath(QStringLiteral("photo-%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
    if (!QFileInfo::exists(name)) {
      std::error_code error;
      std::filesystem::create_hard_link(photo.toStdString(), name.toStdString(), error);
      if (error && !QFile::copy(photo, name)) return 1;
    }
    names << name;
  }

  const Figures big = Measure(names, rounds);
  const Figures small = Measure(names.mid(0, 100), rounds);
  std::printf("step                         %8d names   100 names   ratio\n", count);
  const auto row = [](const char* step, double many, double few) {
    std::printf("%-28s %10.1f ms %9.1f ms %7.1f\n", step, many, few, few > 0 ? many / few : 0);
  };
  row("list the names (and load #1)", big.list, small.list);
  row("open and close the drop-down", big.dropDown, small.dropDown);
  row("next file", big.next, small.next);
  row("filter the strip to one name", big.filter, small.filter);
  row("clear the filter", big.unfilter, small.unfilter);
  return 0;
}
