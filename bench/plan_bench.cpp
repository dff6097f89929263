// "Plan de la présentation": the map of the demo presentation and of a generated presentation of
// 200 pages × 20 links, read, laid out and drawn whole as "atelivo3 --plan" draws it into a PNG
// picture; first with every page picture to make, then again with the pictures kept.
#include "BenchMain.h"
#include "GrandePresentation.h"
#include "editor/plan/PagePictures.h"
#include "editor/plan/PlanDrawing.h"

#include <QPainter>

#include <memory>

namespace {

// Reads the graph and draws the whole map into a picture.
void dessine(benchmark::State& state, PagePictures& pictures, const QString& dossier) {
  PageGraph graph;
  if (!graph.lit(dossier)) {
    state.SkipWithError("not a presentation");
    return;
  }
  const PlanDrawing plan(graph, pictures);
  QImage image(plan.size().toSize(), QImage::Format_RGB32);
  QPainter painter(&image);
  plan.draw(painter, QRectF(QPointF(), plan.size()));
  state.counters["pages"] = static_cast<double>(graph.nodes().size());
  state.counters["liens"] = static_cast<double>(graph.edges().size());
}

void premierDessin(benchmark::State& state, const QString& dossier) {
  for (auto _ : state) {
    PagePictures pictures(dossier);
    dessine(state, pictures, dossier);
  }
}

void dessinGarde(benchmark::State& state, const QString& dossier) {
  PagePictures pictures(dossier);
  dessine(state, pictures, dossier);
  for (auto _ : state) dessine(state, pictures, dossier);
}

void BM_plan_demo(benchmark::State& state) { premierDessin(state, QStringLiteral(SCENOVA_BENCH_DEMO)); }
BENCHMARK(BM_plan_demo)->Unit(benchmark::kMillisecond);

void BM_plan_demo_images_gardees(benchmark::State& state) { dessinGarde(state, QStringLiteral(SCENOVA_BENCH_DEMO)); }
BENCHMARK(BM_plan_demo_images_gardees)->Unit(benchmark::kMillisecond);

std::unique_ptr<GrandePresentation> deuxCentsPages;

void BM_plan_200_pages(benchmark::State& state) { premierDessin(state, deuxCentsPages->dossier); }
BENCHMARK(BM_plan_200_pages)->Unit(benchmark::kMillisecond);

void BM_plan_200_pages_images_gardees(benchmark::State& state) { dessinGarde(state, deuxCentsPages->dossier); }
BENCHMARK(BM_plan_200_pages_images_gardees)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The generated presentation is written once, before the Qt application the drawing needs.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  deuxCentsPages = std::make_unique<GrandePresentation>();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  deuxCentsPages.reset();
  return 0;
}
