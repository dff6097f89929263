// How fast a link dialog opens: created on its record, shown and painted, look preview included,
// for the simplest and the fullest of the eight.
#include "BenchFixture.h"
#include "BenchMain.h"
#include "core/Dossiers.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Lien_Texte.h"
#include "editor/dialogs/Lien_application.h"
#include "editor/dialogs/Lien_page.h"
#include "editor/dialogs/Lien_vignette.h"
#include "editor/dialogs/Texte_Saisie.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Dialog must be constructible from a record, an EditorContext, a LinkDialogSeams and a
// LinkDialogServices.
template <class Dialog>
void opens(benchmark::State& state, const QString& enreg) {
  // Each benchmark builds its own temporary presentation once, before timing starts.
  BenchPresentation presentation;
  EditorContext contexte;
  contexte.dossiers = dossiers_programme(presentation.programme());
  // The record names the "bench" folder that BenchPresentation has just created, so the context's
  // presentation folders point into it.
  ouvre_dossier_presentation(contexte.dossiers, QStringLiteral("[DOSSIER_PRESENTATION]bench|"));
  contexte.parametres = enreg_defaut(QStringLiteral("défaut"));
  // The services as the main window wires them: the editor's choosers and its text entry dialog.
  LinkDialogServices services;
  // The lambda captures contexte by reference, which holds because contexte lives until every
  // dialog in the loop is gone.
  services.texte_saisie = [&contexte](const QString& e, QWidget* parent) {
    return Texte_Saisie::demande(e, contexte, parent);
  };
  // Each iteration times construction, show, the forced paint and the events they queue. Closing
  // the dialog and handling its events are left out of the time by pausing, so each iteration
  // starts with no window left open.
  for (auto _ : state) {
    Dialog dialog(enreg, contexte, LinkDialogSeams{}, services);
    dialog.show();
    dialog.repaint();
    QApplication::processEvents();
    state.PauseTiming();
    dialog.close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_lien_page(benchmark::State& state) {
  // The record is the default page link with only its target page changed.
  opens<Lien_page>(state, BenchPresentation::set(enreg_defaut(QStringLiteral("lien page")), {{"[FICHIER_PAGE]", "suite.dat"}}));
}
BENCHMARK(BM_lien_page)->Unit(benchmark::kMillisecond);

void BM_lien_texte_with_sound_and_frame(benchmark::State& state) {
  opens<Lien_Texte>(state, BenchPresentation::set(enreg_defaut(QStringLiteral("lien texte")),
                                                  {{"[FICHIER_TEXTE]", "conte.txt"}, {"[FICHIER_SON]", "pluie.wav"},
                                                   {"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "3"}}));
}
BENCHMARK(BM_lien_texte_with_sound_and_frame)->Unit(benchmark::kMillisecond);

void BM_lien_vignette_invisible(benchmark::State& state) {
  opens<Lien_vignette>(state, BenchPresentation::set(enreg_defaut(QStringLiteral("lien vignette")),
                                                     {{"[FICHIER_VIGNETTE]", "chat.jpg"}, {"[BTN_ASPECT]", "invisible"}}));
}
BENCHMARK(BM_lien_vignette_invisible)->Unit(benchmark::kMillisecond);

void BM_lien_application_symbol(benchmark::State& state) {
  opens<Lien_application>(state, BenchPresentation::set(enreg_defaut(QStringLiteral("lien application")),
                                                        {{"[FICHIER_APPLICATION]", "jeu.exe -niveau 2"}}));
}
BENCHMARK(BM_lien_application_symbol)->Unit(benchmark::kMillisecond);

}  // namespace

// Every registered benchmark runs in a QApplication, offscreen when no display is set.
int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
