// How long the user interface waits when a video starts: opening a channel on an MP4 clip,
// placing its window and starting it (canal_ouvre + canal_fenetre + canal_joue). Runs under the
// display in DISPLAY when there is one (video drawn in a real window), offscreen otherwise.
#include "BenchMain.h"
#include "media/Canal.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <benchmark/benchmark.h>

#ifndef SCENOVA_BENCH_CLIP
#error "SCENOVA_BENCH_CLIP names the clip to play"
#endif

namespace {

void BM_open_and_play_mp4(benchmark::State& state) {
  QWidget window;
  window.resize(640, 480);
  window.setAttribute(Qt::WA_NativeWindow);
  window.show();
  QCoreApplication::processEvents();
  const QString clip = QStringLiteral(SCENOVA_BENCH_CLIP);
  if (!QFileInfo::exists(clip)) {
    state.SkipWithError("the demo clip was not built");
    return;
  }
  const QString alias = QStringLiteral("canal_video");
  for (auto _ : state) {
    const QString opened = canal_ouvre(window.winId(), alias, clip, QStringLiteral("MPEGVideo"));
    canal_fenetre(window.winId(), alias, 0, 0, 0, 0);
    const QString played = canal_joue(alias, QString(), QString());
    state.PauseTiming();
    if (opened != u"Success" || played != u"Success") state.SkipWithError("the clip did not play");
    canal_ferme(alias);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_open_and_play_mp4)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
