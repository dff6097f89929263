// The text-zone format dialog on a zone showing a 30 KB text: one live change (bold, a size
// chosen in the list, an alignment), from the control to the page label repainted. The preview
// is the page display the canvas uses: the text label and its shadow, redrawn from the record.
#include "BenchFixture.h"
#include "BenchMain.h"
#include "core/Dossiers.h"
#include "core/Paths.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Texte_forme.h"
#include "page/AffichagePage.h"
#include "page/EtiquettePage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

struct Zone {
  BenchPresentation presentation;
  EditorContext contexte;
  QWidget fond;
  EtiquettePage* ombre;
  EtiquettePage* etiq;
  QString contenu;
  QString record;

  Zone() {
    QString text;
    while (text.size() < 30000) text += QStringLiteral("Les élèves découvrent la forêt en automne, ses couleurs et ses bruits. ");
    ecrit_texte(presentation.folder() + "texte/TEXTE_001.TXT", text);
    contexte.dossiers = dossiers_programme(presentation.programme());
    contexte.dossiers.presentation = presentation.folder();
    fixe_dossiers(contexte.dossiers);
    contexte.parametres = enreg_defaut(genre::kDefaut);
    record = BenchPresentation::set(enreg_defaut(genre::kTexte), {{"[FICHIER_TEXTE]", "TEXTE_001.TXT"},
                                                                  {"[LARGEUR]", "600"}, {"[HAUTEUR]", "800"}});
    ombre = cree_etiquette(&fond, QStringLiteral("zone_texte_ombre"), true, true);
    etiq = cree_etiquette(&fond, QStringLiteral("zone_texte"), true, false);
    fond.resize(1024, 968);
    fond.show();
    contenu = lit_fichier(contexte.dossiers.texte + "TEXTE_001.TXT");
    montre_texte(etiq, ombre, record, &contenu, Apparence::Editeur);
    QApplication::processEvents();
  }

  // The text as the canvas has it.
  Apercu apercu_memoire() {
    return [this](const QString& r) { montre_texte(etiq, ombre, r, &contenu, Apparence::Editeur); };
  }
  // The text read again from its file at each change, as a canvas that keeps no copy would.
  Apercu apercu_fichier() {
    return [this](const QString& r) {
      const QString texte = lit_fichier(contexte.dossiers.texte + lit_champ(cle::kFichierTexte, r).trimmed());
      montre_texte(etiq, ombre, r, &texte, Apparence::Editeur);
    };
  }
};

// Changes the controls in turn: bold on and off, a size entry, an alignment.
void change(Texte_forme& dialog, int pas) {
  switch (pas % 4) {
    case 0:
    case 1: dialog.findChild<QToolButton*>(QStringLiteral("coche_gras"))->click(); break;
    case 2: {
      auto* liste = dialog.findChild<QComboBox*>(QStringLiteral("Liste_tailles"));
      const int i = (pas / 4) % liste->count();
      liste->setCurrentIndex(i);
      emit liste->activated(i);
      break;
    }
    case 3:
      dialog.findChild<QToolButton*>(QStringLiteral("Option_alignement(%1)").arg((pas / 4) % 3))->click();
      break;
  }
}

void mesure(benchmark::State& state, bool depuisFichier) {
  Zone z;
  Texte_forme dialog(z.record, z.contexte, depuisFichier ? z.apercu_fichier() : z.apercu_memoire());
  int pas = 0;
  std::vector<double> durees;
  QElapsedTimer chrono;
  for (auto _ : state) {
    chrono.start();
    change(dialog, pas++);
    z.fond.repaint();
    durees.push_back(chrono.nsecsElapsed() / 1e6);
  }
  // The median of the single changes, beside the mean that the library reports.
  std::sort(durees.begin(), durees.end());
  if (!durees.empty()) state.counters["mediane_ms"] = durees[durees.size() / 2];
  if (!durees.empty()) state.counters["max_ms"] = durees.back();
}

void BM_changement_en_direct_texte_30ko(benchmark::State& state) { mesure(state, false); }
BENCHMARK(BM_changement_en_direct_texte_30ko)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_changement_en_direct_texte_30ko_relu(benchmark::State& state) { mesure(state, true); }
BENCHMARK(BM_changement_en_direct_texte_30ko_relu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
