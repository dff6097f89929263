// How long the player takes to show a page: the page-display page (1600×1200 background, title
// with shadow, 30 KB text zone, thumbnail), a page of 500 link buttons, a page of 100,000 records,
// and following a page link.
#include "BenchFixture.h"
#include "BenchMain.h"
#include "player/BoutonsLiens.h"
#include "player/PageArea.h"
#include "player/Scenova.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// A started player on a bench presentation whose start page is the page-display page.
struct Player {
  BenchPresentation presentation;
  QString depart = presentation.pageComplete();
  Scenova window{presentation.programme()};
  Player() {
    window.resize(1600, 1200);
    window.demarrage();
  }
};

void BM_charge_Page(benchmark::State& state) {
  Player p;
  for (auto _ : state) p.window.charge_Page(p.depart);
}
BENCHMARK(BM_charge_Page)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first visit of the page: its pictures are decoded (the file dates change every time).
void BM_charge_Page_first_visit(benchmark::State& state) {
  Player p;
  QDateTime date = QDateTime::currentDateTime();
  for (auto _ : state) {
    state.PauseTiming();
    date = date.addSecs(1);
    for (const char* picture : {"image/fond.jpg", "vignette/photo.jpg"}) {
      QFile file(p.presentation.folder() + QLatin1String(picture));
      file.open(QIODevice::ReadWrite);
      file.setFileTime(date, QFileDevice::FileModificationTime);
    }
    state.ResumeTiming();
    p.window.charge_Page(p.depart);
  }
}
BENCHMARK(BM_charge_Page_first_visit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_charge_Page_and_paint(benchmark::State& state) {
  Player p;
  for (auto _ : state) {
    p.window.charge_Page(p.depart);
    benchmark::DoNotOptimize(p.window.grab());
  }
}
BENCHMARK(BM_charge_Page_and_paint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_page_of_500_buttons(benchmark::State& state) {
  Player p;
  QStringList records{enreg_defaut(QStringLiteral("page"))};
  const char* looks[] = {"symbole", "cadre", "invisible"};
  for (int i = 0; i < 500; ++i)
    records.append(BenchPresentation::set(
        ecrit_champ(QStringLiteral("[BTN_X]"), enreg_defaut(QStringLiteral("lien page")), QString::number(i % 25 * 30)),
        {{"[BTN_ASPECT]", looks[i % 3]}, {"[BTN_FORME_CADRE]", "3"}, {"[INFO_BULLE]", "Suite"}}));
  const QString path = p.presentation.folder() + "scenario/boutons.dat";
  ecrit_lignes(path, records);
  for (auto _ : state) {
    p.window.charge_Page(path);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the event loop does
  }
}
BENCHMARK(BM_page_of_500_buttons)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first visit of a page of n symbol buttons with their shadows and tooltips, to the page
// painted: the page is not one of the pages kept ready (its file's time changes every time). The
// time per button should not grow with their number.
void BM_page_of_n_buttons_first_visit(benchmark::State& state) {
  Player p;
  const int n = static_cast<int>(state.range(0));
  QStringList records{enreg_defaut(QStringLiteral("page"))};
  for (int i = 0; i < n; ++i) {
    const int code = 33 + i % 199;
    records.append(BenchPresentation::set(
        enreg_defaut(QStringLiteral("lien page")),
        {{"[BTN_X]", QByteArray::number(i % 24 * 42 + 4).constData()},
         {"[BTN_Y]", QByteArray::number(i / 24 % 18 * 42 + 4).constData()},
         {"[BTN_CODE_SYMBOLE]", QByteArray::number(code >= 92 ? code + 1 : code).constData()},
         {"[BTN_TAILLE_SYMBOLE]", "24"},
         {"[BTN_OMBRE]", "1"},
         {"[INFO_BULLE]", "Suite"}}));
  }
  const QString path = p.presentation.folder() + "scenario/boutons.dat";
  ecrit_lignes(path, records);
  QDateTime date = QDateTime::currentDateTime();
  for (auto _ : state) {
    state.PauseTiming();
    date = date.addSecs(1);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(date, QFileDevice::FileModificationTime);
    file.close();
    state.ResumeTiming();
    p.window.charge_Page(path);
    p.window.fond()->repaint();
  }
  state.counters["us_per_button"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_page_of_n_buttons_first_visit)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Arg(500)->Arg(2000)->Arg(10000);

void BM_follow_page_link(benchmark::State& state) {
  Player p;
  const QString link = BenchPresentation::set(enreg_defaut(QStringLiteral("lien page")), {{"[FICHIER_PAGE]", "depart.dat"}});
  ecrit_lignes(p.presentation.folder() + "scenario/lien.dat", {enreg_defaut(QStringLiteral("page")), link});
  ecrit_lignes(p.depart, lit_lignes(p.depart) << link);
  p.window.charge_Page(p.depart);
  for (auto _ : state) {
    p.window.clic_bouton(0);
    benchmark::DoNotOptimize(p.window.grab());
  }
}
BENCHMARK(BM_follow_page_link)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Back to a page seen before: two pages of 500 link buttons (symbols, frames, invisible zones,
// with a title and a text zone), whose first links lead to each other, followed in turn, each to
// the page painted.
void BM_back_to_a_page_seen_before(benchmark::State& state) {
  Player p;
  const char* looks[] = {"symbole", "cadre", "invisible"};
  const auto page = [&](const char* name, const char* other) {
    QStringList records{enreg_defaut(QStringLiteral("page")),
                        BenchPresentation::set(enreg_defaut(QStringLiteral("titre")), {{"[LIGNE_TITRE]", name}, {"[OMBRE]", "1"}}),
                        BenchPresentation::set(enreg_defaut(QStringLiteral("texte")), {{"[FICHIER_TEXTE]", "TEXTE_001.TXT"}})};
    for (int i = 0; i < 500; ++i)
      records.append(BenchPresentation::set(enreg_defaut(QStringLiteral("lien page")),
                                            {{"[BTN_X]", QString::number(i % 25 * 30).toUtf8().constData()},
                                             {"[BTN_Y]", QString::number(i / 25 * 30).toUtf8().constData()},
                                             {"[BTN_ASPECT]", looks[i % 3]},
                                             {"[BTN_FORME_CADRE]", "3"},
                                             {"[BTN_OMBRE]", "1"},
                                             {"[INFO_BULLE]", "Suite"},
                                             {"[FICHIER_PAGE]", other}}));
    ecrit_lignes(p.presentation.folder() + "scenario/" + name, records);
  };
  page("a.dat", "b.dat");
  page("b.dat", "a.dat");
  // Six more such pages shown once: eight pages kept ready, whose memory is reported.
  for (const char* autre : {"c.dat", "d.dat", "e.dat", "f.dat", "g.dat", "h.dat"}) {
    page(autre, "a.dat");
    p.window.charge_Page(p.presentation.folder() + "scenario/" + autre);
  }
  p.window.charge_Page(p.presentation.folder() + "scenario/a.dat");
  p.window.clic_bouton(0);
  for (auto _ : state) {
    p.window.clic_bouton(0);
    p.window.fond()->repaint();
  }
  state.counters["pages_kept"] = p.window.pages_pretes().nombre();
  state.counters["kept_MB"] = static_cast<double>(p.window.pages_pretes().octets()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_back_to_a_page_seen_before)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// A page of 100,000 records, titles and text zones in turn, loaded and painted: the loader lets
// events run every few milliseconds, not after each record.
void BM_page_of_100000_records(benchmark::State& state) {
  Player p;
  QStringList records{enreg_defaut(QStringLiteral("page"))};
  for (int i = 0; i < 100000; ++i)
    records.append(i % 2 == 0 ? BenchPresentation::set(
                                    ecrit_champ(QStringLiteral("[LIGNE_TITRE]"), enreg_defaut(QStringLiteral("titre")), QString::number(i)),
                                    {{"[OMBRE]", "1"}})
                              : BenchPresentation::set(
                                    ecrit_champ(QStringLiteral("[X]"), enreg_defaut(QStringLiteral("texte")), QString::number(i % 500)),
                                    {{"[FICHIER_TEXTE]", "TEXTE_001.TXT"}}));
  const QString path = p.presentation.folder() + "scenario/grande.dat";
  ecrit_lignes(path, records);
  for (auto _ : state) {
    p.window.charge_Page(path);
    benchmark::DoNotOptimize(p.window.grab());
  }
}
BENCHMARK(BM_page_of_100000_records)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv, BenchDisplay::Offscreen); }
