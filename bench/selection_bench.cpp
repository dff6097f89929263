// How fast the file choosers answer: a chooser opened on a folder of 10,000 files until its list
// is painted, the preview of a 1600 x 1200 JPEG after a click, and a 500 MB copy.
#include "BenchFixture.h"
#include "BenchMain.h"
#include "editor/files/FileCopy.h"
#include "editor/files/Selection_fichier_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

QString request(const QString& source, const QString& destination) {
  return QStringLiteral("[FILTRE]*.jpg;*.bmp;*.gif;*.wmf|[DOSSIER_SOURCE]%1|[DOSSIER_DESTINATION]%2|[RENOMME]0|"
                        "[FICHIER]|[LARGEUR]|[HAUTEUR]|[RAPPORT]|")
      .arg(source, destination);
}

// The picture chooser opened, shown and painted on a folder of 10,000 pictures.
void BM_open_10000_files(benchmark::State& state) {
  BenchPresentation presentation;
  const QString folder = presentation.programme() + QStringLiteral("photos/");
  QDir().mkpath(folder);
  for (int i = 0; i < 10000; ++i) {
    QFile f(folder + QStringLiteral("photo_%1.JPG").arg(i, 5, 10, QLatin1Char('0')));
    f.open(QIODevice::WriteOnly);
  }
  const QString req = request(folder, presentation.folder() + QStringLiteral("image/"));
  for (auto _ : state) {
    Selection_fichier_image dialog(req);
    dialog.show();
    dialog.findChild<QListWidget*>(QStringLiteral("liste_fichiers"))->repaint();
    QApplication::processEvents();
    if (dialog.findChild<QListWidget*>(QStringLiteral("liste_fichiers"))->count() != 10000)
      state.SkipWithError("the list is not complete");
    state.PauseTiming();
    dialog.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_open_10000_files)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A click on a 1600 x 1200 JPEG until its preview is drawn.
void BM_preview_1600x1200(benchmark::State& state) {
  BenchPresentation presentation;
  const QString folder = presentation.programme() + QStringLiteral("photos/");
  QDir().mkpath(folder);
  presentation.jpeg(folder + QStringLiteral("grande.jpg"), QSize(1600, 1200));
  Selection_fichier_image dialog(request(folder, presentation.folder() + QStringLiteral("image/")));
  dialog.show();
  QApplication::processEvents();
  auto* list = dialog.findChild<QListWidget*>(QStringLiteral("liste_fichiers"));
  for (auto _ : state) {
    list->setCurrentRow(0);
    dialog.repaint();
    state.PauseTiming();
    list->clearSelection();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_preview_1600x1200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Copying a 500 MB video into the presentation: the whole copy, and the longest wait between two
// turns of the event loop (the window repaints at each turn).
void BM_copy_500MB(benchmark::State& state) {
  BenchPresentation presentation;
  const QString source = presentation.programme() + QStringLiteral("film.mp4");
  {
    QFile f(source);
    f.open(QIODevice::WriteOnly);
    const QByteArray block(1024 * 1024, 'v');
    for (int i = 0; i < 500; ++i) f.write(block);
  }
  const QString target = presentation.folder() + QStringLiteral("video/film.mp4");
  qint64 longest = 0;
  for (auto _ : state) {
    QElapsedTimer turn;
    turn.start();
    FileCopy::copy(source, target, [&](qint64, qint64) {
      longest = std::max(longest, turn.restart());
      QApplication::processEvents();
      return true;
    });
    state.PauseTiming();
    QFile::remove(target);
    state.ResumeTiming();
  }
  state.counters["longest_gap_ms"] = double(longest);
}
BENCHMARK(BM_copy_500MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
