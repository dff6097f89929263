// The presentation checker: the demo presentation, and a generated presentation of 200 pages of 20
// links each (page links forward and back, text, picture, video and sound links) naming 1,000
// media files, each checked whole as "atelivo3 --verifier" does.
#include "GrandePresentation.h"
#include "check/PresentationChecker.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void verifie(benchmark::State& state, const QString& dossier) {
  int constats = 0;
  for (auto _ : state) {
    const CheckResult result = verifie_presentation(dossier);
    if (!result.lu) {
      state.SkipWithError(result.erreur.toStdString().c_str());
      return;
    }
    constats = static_cast<int>(result.rapport.constats().size());
  }
  state.counters["constats"] = constats;
}

void BM_verifie_demo(benchmark::State& state) { verifie(state, QStringLiteral(SCENOVA_BENCH_DEMO)); }
BENCHMARK(BM_verifie_demo)->Unit(benchmark::kMillisecond);

void BM_verifie_200_pages_20_liens_1000_medias(benchmark::State& state) {
  const GrandePresentation presentation;
  verifie(state, presentation.dossier);
}
BENCHMARK(BM_verifie_200_pages_20_liens_1000_medias)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
