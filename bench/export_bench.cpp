// The web export (`atelivo3 --exporter-web`): the demo presentation exported whole, with the size
// of the export against the size of the media it carries (the export should stay within 1.2 × the
// media + 2 MB); and a generated presentation of 200 pages of 20 links naming 1,000 media files
// (its 200 "videos" are not real ones: each is looked at and reported, none is converted).
#include "GrandePresentation.h"
#include "export/WebExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The program folder's web player, or a stand-in page when the build has not made it.
QString ressources(const QTemporaryDir& dir) {
  const QString construit = QStringLiteral(SCENOVA_BENCH_PROGRAM "/_ressources/");
  if (QFileInfo(construit + QStringLiteral("web/index.html")).isFile()) return construit;
  const QString web = dir.path() + QStringLiteral("/_ressources/web");
  QDir().mkpath(web);
  QFile page(web + QStringLiteral("/index.html"));
  page.open(QIODevice::WriteOnly);
  page.write("<!doctype html>");
  return dir.path() + QStringLiteral("/_ressources/");
}

void exporte(benchmark::State& state, const QString& dossier) {
  QTemporaryDir dir;
  ExportOptions options;
  options.ressources = ressources(dir);
  const QString destination = dir.path() + QStringLiteral("/export_web");
  ExportResult result;
  for (auto _ : state) {
    result = exporte_web(dossier, destination, options);
    if (!result.exporte) {
      state.SkipWithError(result.erreur.toStdString().c_str());
      return;
    }
  }
  const double limite = 1.2 * double(result.tailleMedias) + 2.0 * 1024 * 1024;
  state.counters["pages"] = result.pages;
  state.counters["fichiers"] = result.fichiers;
  state.counters["export_Mo"] = double(result.taille) / (1024 * 1024);
  state.counters["medias_Mo"] = double(result.tailleMedias) / (1024 * 1024);
  state.counters["limite_Mo"] = limite / (1024 * 1024);
  state.counters["export_sur_limite"] = double(result.taille) / limite;
  state.counters["non_exportes"] = static_cast<double>(result.problemes.size());
}

void BM_exporte_demo(benchmark::State& state) { exporte(state, QStringLiteral(SCENOVA_BENCH_PROGRAM "/demo")); }
BENCHMARK(BM_exporte_demo)->Unit(benchmark::kMillisecond);

void BM_exporte_200_pages_20_liens_1000_medias(benchmark::State& state) {
  const GrandePresentation presentation;
  exporte(state, presentation.dossier);
}
BENCHMARK(BM_exporte_200_pages_20_liens_1000_medias)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
