// The editor's page as a document: reading a page of 500 link buttons (mixed looks) with a title,
// a text zone and a thumbnail, loading it into the page document, saving it, and pasting its
// links as one undo step.
#include "core/DefaultRecords.h"
#include "core/Page.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/shell/PageClipboard.h"
#include "editor/shell/PageDocument.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The page's records, in the editor's order.
QStringList page_de_500_liens() {
  QStringList records;
  QString page = enreg_defaut(genre::kPage);
  page = ecrit_champ(cle::kFichierPage, page, QStringLiteral("depart.dat"));
  records << page;
  records << ecrit_champ(cle::kLigneTitre, enreg_defaut(genre::kTitre), QStringLiteral("Les châteaux de la Loire"));
  records << ecrit_champ(cle::kFichierTexte, enreg_defaut(genre::kTexte), QStringLiteral("TEXTE_001.TXT"));
  records << ecrit_champ(cle::kFichierVignette, enreg_defaut(genre::kVignette), QStringLiteral("chambord.jpg"));
  const char* aspects[] = {"symbole", "cadre", "invisible"};
  for (int i = 0; i < 500; ++i) {
    const QString& kind = genre::kLiens[i % 9];
    QString r = enreg_defaut(kind);
    r = ecrit_champ(cle::kBtnAspect, r, QString::fromLatin1(aspects[i % 3]));
    r = ecrit_champ(cle::kBtnX, r, texte_nombre(20 + (i % 25) * 60));
    r = ecrit_champ(cle::kBtnY, r, texte_nombre(20 + (i / 25) * 55));
    r = ecrit_champ(cle::kInfoBulle, r, QStringLiteral("Lien numéro %1").arg(i));
    records << r;
  }
  return records;
}

struct Fixture {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/depart.dat");
  Fixture() { ecrit_page(path, Page(page_de_500_liens())); }
};

void BM_lit_page(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    Page page;
    lit_page(f.path, &page);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_lit_page)->Unit(benchmark::kMillisecond);

// Reading the file and loading it into the document (no canvas).
void BM_ouvre_page(benchmark::State& state) {
  Fixture f;
  PageDocument doc;
  for (auto _ : state) {
    Page page;
    lit_page(f.path, &page);
    doc.charge(page);
  }
}
BENCHMARK(BM_ouvre_page)->Unit(benchmark::kMillisecond);

// Saving: the document's records in the fixed order, written through a temporary file.
void BM_enregistre_page(benchmark::State& state) {
  Fixture f;
  PageDocument doc;
  Page page;
  lit_page(f.path, &page);
  doc.charge(page);
  const QString out = f.dir.path() + QStringLiteral("/copie.dat");
  for (auto _ : state) {
    ecrit_page(out, doc.exporte());
    doc.marque_enregistre();
  }
}
BENCHMARK(BM_enregistre_page)->Unit(benchmark::kMillisecond);

// Pasting the page's 500 links onto it (one undo step) and undoing the paste.
void BM_colle_500_liens(benchmark::State& state) {
  Fixture f;
  PageDocument doc;
  Page page;
  lit_page(f.path, &page);
  doc.charge(page);
  QString presse;
  PageClipboard clip(presse);
  clip.copie_liens(doc);
  for (auto _ : state) {
    clip.colle(doc);
    doc.pile()->undo();
  }
}
BENCHMARK(BM_colle_500_liens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
