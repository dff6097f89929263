// The editor's text entry window on a 1 MB text: the window opened on a text zone's file, from
// the record to the window painted; the same text opened again with "Ouvrir un fichier texte";
// and the text saved.
#include "BenchFixture.h"
#include "BenchMain.h"
#include "core/Dossiers.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Texte_Saisie.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct TexteLong {
  BenchPresentation presentation;
  EditorContext contexte;
  QString enreg;

  TexteLong() {
    contexte.dossiers = dossiers_programme(presentation.programme());
    contexte.dossiers.presentation = presentation.folder();
    fixe_dossiers(contexte.dossiers);
    contexte.parametres = enreg_defaut(genre::kDefaut);
    // About 1 MB of short lines, as a pasted document would give.
    QString texte;
    for (int i = 0; texte.size() < 1024 * 1024; ++i)
      texte += QStringLiteral("%1. Les élèves découvrent la forêt en automne, ses couleurs et ses bruits.\r\n").arg(i);
    ecrit_texte(contexte.dossiers.texte + "LONG.TXT", texte);
    enreg = ecrit_champ(cle::kFichierTexte, enreg_defaut(genre::kTexte), QStringLiteral("LONG.TXT"));
  }
};

// From the record to the window painted with the text's first lines (closing it is not counted).
void BM_ouvre_texte_1Mo(benchmark::State& state) {
  TexteLong t;
  for (auto _ : state) {
    auto* fenetre = new Texte_Saisie(t.enreg, t.contexte);
    fenetre->show();
    fenetre->repaint();
    state.PauseTiming();
    delete fenetre;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ouvre_texte_1Mo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Only the reading: the file's bytes to the text the window shows.
void BM_lit_texte_1Mo(benchmark::State& state) {
  TexteLong t;
  QString texte, erreur;
  for (auto _ : state) benchmark::DoNotOptimize(Texte_Saisie::lit_texte(t.contexte.dossiers.texte + "LONG.TXT", &texte, &erreur));
}
BENCHMARK(BM_lit_texte_1Mo)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "Ouvrir un fichier texte" on the open window: the text replaced, its old text kept for undo.
void BM_commande_ouvrir_1Mo(benchmark::State& state) {
  TexteLong t;
  auto choix = [](const QString& requete, QWidget*) {
    return ecrit_champ(QStringLiteral("[FICHIER]"), requete, QStringLiteral("LONG.TXT"));
  };
  Texte_Saisie fenetre(t.enreg, t.contexte, choix);
  fenetre.show();
  for (auto _ : state) {
    fenetre.ouvre();
    fenetre.repaint();
  }
}
BENCHMARK(BM_commande_ouvrir_1Mo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "Enregistrer le texte": the 1 MB text written whole.
void BM_enregistre_texte_1Mo(benchmark::State& state) {
  TexteLong t;
  Texte_Saisie fenetre(t.enreg, t.contexte);
  for (auto _ : state) benchmark::DoNotOptimize(fenetre.enregistre_texte());
}
BENCHMARK(BM_enregistre_texte_1Mo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
