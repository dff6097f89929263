// The editor's page canvas: opening a page of 500 link buttons (symbols, frames and invisible
// zones) with a title, a 30 KB text zone and a thumbnail, from the file to the canvas painted;
// one mouse move while a thumbnail is dragged on that page, from the event to its repaint, with
// and without snapping; one arrow-key move of a selected object, from the key to its repaint;
// and the snapping of one move among the lines of 500 buttons.
#include "BenchFixture.h"
#include "BenchMain.h"
#include "core/Dossiers.h"
#include "core/Page.h"
#include "core/RecordKeys.h"
#include "editor/shell/PageCanvas.h"
#include "editor/shell/PageDocument.h"
#include "page/ImagePage.h"
#include "page/Snapping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

// The page: a plain 1600 x 1200 page, title with shadow, text, thumbnail and n links.
QString page_de_liens(const BenchPresentation& p, int n = 500) {
  p.jpeg(p.folder() + "vignette/photo.jpg", QSize(640, 480));
  QString text;
  while (text.size() < 30000) text += QStringLiteral("Les élèves découvrent la forêt en automne, ses couleurs et ses bruits. ");
  ecrit_texte(p.folder() + "texte/TEXTE_001.TXT", text);
  QStringList records = {
      BenchPresentation::set(enreg_defaut(genre::kPage), {{"[FICHIER_PAGE]", "depart.dat"}, {"[ASPECT_PAGE]", "vide"},
                                                          {"[LARGEUR]", "1600"}, {"[HAUTEUR]", "1200"}}),
      BenchPresentation::set(enreg_defaut(genre::kTitre), {{"[LIGNE_TITRE]", "La forêt en automne"}, {"[OMBRE]", "1"}}),
      BenchPresentation::set(enreg_defaut(genre::kTexte), {{"[FICHIER_TEXTE]", "TEXTE_001.TXT"}, {"[LARGEUR]", "600"},
                                                           {"[HAUTEUR]", "800"}}),
      BenchPresentation::set(enreg_defaut(genre::kVignette), {{"[FICHIER_VIGNETTE]", "photo.jpg"}, {"[X]", "900"},
                                                              {"[Y]", "100"}, {"[LARGEUR]", "320"}, {"[HAUTEUR]", "240"},
                                                              {"[RAPPORT]", "1.333333"}}),
  };
  const char* aspects[] = {"symbole", "cadre", "invisible"};
  for (int i = 0; i < n; ++i) {
    QString r = enreg_defaut(genre::kLiens[i % 9]);
    r = ecrit_champ(cle::kBtnAspect, r, QString::fromLatin1(aspects[i % 3]));
    r = ecrit_champ(cle::kBtnX, r, texte_nombre(20 + (i % 25) * 60));
    r = ecrit_champ(cle::kBtnY, r, texte_nombre(20 + (i / 25 % 20) * 55));
    r = ecrit_champ(cle::kBtnOmbre, r, QStringLiteral(" 1"));
    records << r;
  }
  const QString path = p.folder() + "scenario/depart.dat";
  ecrit_page(path, Page(records));
  return path;
}

struct Canvas {
  explicit Canvas(int n = 500) : path(page_de_liens(presentation, n)) { init(); }
  BenchPresentation presentation;
  QString path;
  Dossiers dossiers;
  PageDocument doc;
  QWidget fenetre;
  PageCanvas* canvas;

  void init() {
    dossiers = dossiers_programme(presentation.programme());
    dossiers.presentation = presentation.folder();
    fixe_dossiers(dossiers);
    canvas = new PageCanvas(doc, dossiers, &fenetre);
    fenetre.resize(1700, 1300);
    fenetre.show();
    QApplication::processEvents();
  }

  void ouvre() {
    Page page;
    lit_page(path, &page);
    doc.charge(page);
    fenetre.repaint();
  }
};

// From the file to the canvas painted.
void BM_ouvre_page_sur_le_canvas(benchmark::State& state) {
  Canvas c;
  for (auto _ : state) {
    c.doc.efface();
    c.ouvre();
  }
}
BENCHMARK(BM_ouvre_page_sur_le_canvas)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first page of a session: the canvas has no button slots loaded yet. The argument is the
// number of links on the page.
void BM_premiere_page_sur_un_canvas_neuf(benchmark::State& state) {
  Canvas c(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    c.doc.efface();
    delete c.canvas;
    c.canvas = new PageCanvas(c.doc, c.dossiers, &c.fenetre);
    state.ResumeTiming();
    c.ouvre();
  }
}
BENCHMARK(BM_premiere_page_sur_un_canvas_neuf)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000);

void deplace(QWidget* w, QPointF pos, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches = Qt::NoModifier) {
  QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, boutons, touches);
  QApplication::sendEvent(w, &move);
}

// One move of a dragged thumbnail with those keys held: the event, then the area it left and the
// area it took repainted (what the window would repaint for it).
void glisse_la_vignette(benchmark::State& state, Qt::KeyboardModifiers touches) {
  Canvas c;
  c.ouvre();
  ImagePage* v = c.canvas->vignette_image();
  deplace(v, {160, 120}, Qt::NoButton);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(160, 120), v->mapToGlobal(QPointF(160, 120)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v, &press);
  int pas = 0;
  for (auto _ : state) {
    const QRect avant = v->geometry();
    // Back and forth by 3 pixels, so the thumbnail stays over the links.
    deplace(v, {160.0 + ((pas++ % 2) ? -3 : 3), 120}, Qt::LeftButton, touches);
    c.canvas->repaint(avant.united(v->geometry()));
  }
}

// The move snaps to the lines of the page and of its 500 buttons, a guide drawn.
void BM_deplacement_pendant_glisser(benchmark::State& state) { glisse_la_vignette(state, Qt::NoModifier); }
BENCHMARK(BM_deplacement_pendant_glisser)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// With Alt held the move is free: the difference with the move above is what snapping costs.
void BM_deplacement_pendant_glisser_sans_magnetisme(benchmark::State& state) {
  glisse_la_vignette(state, Qt::AltModifier);
}
BENCHMARK(BM_deplacement_pendant_glisser_sans_magnetisme)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The snapping alone: one move among the lines of the page and of 500 buttons and three objects
// (the lines are taken once, when the drag starts).
void BM_magnetisme_un_deplacement(benchmark::State& state) {
  QList<QRectF> zones;
  for (int i = 0; i < 500; ++i) zones << QRectF(20 + (i % 25) * 60, 20 + (i / 25 % 20) * 55, 48, 40);
  zones << QRectF(0, 0, 400, 60) << QRectF(0, 100, 600, 800) << QRectF(900, 100, 320, 240);
  const SnapLines lignes(QSize(1600, 1200), zones);
  double x = 0;
  for (auto _ : state) {
    x = x > 1500 ? 0 : x + 0.7;
    benchmark::DoNotOptimize(snap_move(Geometrie{x, x / 2, 320, 240}, lignes));
  }
}
BENCHMARK(BM_magnetisme_un_deplacement)->Unit(benchmark::kMicrosecond);

void BM_lignes_de_500_boutons(benchmark::State& state) {
  QList<QRectF> zones;
  for (int i = 0; i < 500; ++i) zones << QRectF(20 + (i % 25) * 60, 20 + (i / 25 % 20) * 55, 48, 40);
  for (auto _ : state) benchmark::DoNotOptimize(SnapLines(QSize(1600, 1200), zones));
}
BENCHMARK(BM_lignes_de_500_boutons)->Unit(benchmark::kMicrosecond);

// One arrow-key move of the selected object (0: the thumbnail, 1: a link button), held down so
// that the moves merge into one undo step: the key, then the area it left and the area it took
// repainted with the outline around it.
void BM_deplacement_au_clavier(benchmark::State& state) {
  Canvas c;
  c.ouvre();
  using Objet = PageDocument::Objet;
  const PageDocument::Cible cible = state.range(0) == 0 ? PageDocument::Cible{Objet::Vignette, -1}
                                                        : PageDocument::Cible{Objet::Bouton, 250};
  c.canvas->selectionne(cible, true);
  const auto zone = [&] {
    return state.range(0) == 0 ? c.canvas->vignette_image()->geometry() : c.canvas->aspect_bouton(250).etendue();
  };
  int pas = 0;
  for (auto _ : state) {
    const QRect avant = zone();
    QKeyEvent touche(QEvent::KeyPress, (pas++ % 2) ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier, QString(), pas > 1);
    QApplication::sendEvent(c.canvas, &touche);
    c.canvas->repaint(avant.united(zone()).adjusted(-3, -3, 3, 3));
  }
  state.counters["pas_annulables"] = c.doc.pile()->count();
}
BENCHMARK(BM_deplacement_au_clavier)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
