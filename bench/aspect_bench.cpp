// The button aspect dialog: opening it on a symbol link, from the call to the window painted
// with its symbol list of 222 glyphs filled; and its symbol list dropped down and painted.
#include "BenchMain.h"
#include "core/DefaultRecords.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Aspect_Bouton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// Opens the dialog on the default symbol link and paints it whole.
void ouvre(EditorContext& contexte) {
  Aspect_Bouton dialog(enreg_defaut(genre::kLienPage), contexte, nullptr);
  dialog.show();
  dialog.repaint();
  benchmark::DoNotOptimize(dialog.findChild<QComboBox*>(QStringLiteral("liste_symboles"))->count());
}

// The first opening in the program, fonts not yet loaded.
void BM_premiere_ouverture(benchmark::State& state) {
  EditorContext contexte;
  contexte.parametres = enreg_defaut(genre::kDefaut);
  for (auto _ : state) ouvre(contexte);
}
BENCHMARK(BM_premiere_ouverture)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ouverture(benchmark::State& state) {
  EditorContext contexte;
  contexte.parametres = enreg_defaut(genre::kDefaut);
  for (auto _ : state) ouvre(contexte);
}
BENCHMARK(BM_ouverture)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The symbol list dropped down, its entries painted, and closed again.
void BM_liste_des_symboles_deroulee(benchmark::State& state) {
  EditorContext contexte;
  contexte.parametres = enreg_defaut(genre::kDefaut);
  Aspect_Bouton dialog(enreg_defaut(genre::kLienPage), contexte, nullptr);
  dialog.show();
  auto* liste = dialog.findChild<QComboBox*>(QStringLiteral("liste_symboles"));
  for (auto _ : state) {
    liste->showPopup();
    liste->view()->window()->repaint();
    liste->hidePopup();
  }
}
BENCHMARK(BM_liste_des_symboles_deroulee)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
