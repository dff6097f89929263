// Loading a page into the player: the input is written as the start page of a presentation and
// the player's window loads and paints it offscreen, page after page in one window. The pictures
// and texts the demo pages name exist; sounds and videos do not, so their channels fail to open
// and nothing plays.
#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/TextFiles.h"
#include "platform/PlatformSettings.h"
#include "player/Scenova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include "FuzzInput.h"

namespace {

QString programDir;
QString enregProjet;

QString presentation() { return programDir + QStringLiteral("/demo/"); }

void picture(const QString& path, QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  image.save(path);
}

// A presentation shaped like the demo: its pictures and texts, small.
void layOutPresentation() {
  const QString root = presentation();
  for (const char* sub : {"scenario", "image", "vignette", "texte", "son", "video", "exe", "document"})
    QDir().mkpath(root + QLatin1String(sub));
  for (const char* name : {"ecole.jpg", "carte.jpg", "formes.jpg"}) picture(root + "image/" + QLatin1String(name), {64, 40}, Qt::darkGreen);
  for (const char* name : {"chat.jpg", "chien.jpg", "village.jpg"}) picture(root + "vignette/" + QLatin1String(name), {32, 24}, Qt::yellow);
  for (const char* name : {"ACCUEIL.TXT", "ASTUCE.TXT", "CARTE.TXT", "CHAT.TXT", "FORMES.TXT", "LIENS.TXT", "MEDIAS.TXT"})
    ecrit_texte(root + "texte/" + QLatin1String(name), QStringLiteral("Une ligne de texte,\r\npuis une autre, un peu plus longue."));
  enregProjet = ecrit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"), enreg_defaut(QStringLiteral("projet")), QStringLiteral("demo"));
  ecrit_lignes(root + "descr.txt", {enregProjet});
}

}  // namespace

// Qt keeps caches for the whole process and the application object is never deleted: leak
// checks would report those, not faults of the page loader.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzQuietQt();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  programDir = fuzzWorkFolder();
  // Media play silently and system.ini lives in the work folder, never in the user's own.
  PlatformSettings settings;
  settings.mciSilent = true;
  settings.configFolder = programDir + QStringLiteral("/config");
  applyPlatformSettings(settings);
  new QApplication(*argc, *argv);
  layOutPresentation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QFile page(presentation() + QStringLiteral("scenario/depart.dat"));
  if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
  page.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  page.close();

  // One window for the whole run, started once on the presentation; each input is then loaded
  // as the start page through the home button, which clears the page shown before, as it does in
  // the player. What a start does besides (musics, window state) does not depend on the page.
  static Scenova* window = [] {
    auto* w = new Scenova(programDir);
    w->resize(1024, 768);
    w->set_enreg_projet(enregProjet);
    w->demarre();
    return w;
  }();
  window->accueil();
  // Paints the page area, every control of the page included, into one picture kept for the
  // run: a new picture for each input would cost more than the page.
  static QWidget* fond = window->findChild<QWidget*>(QStringLiteral("fond"));
  static QImage screen(window->size(), QImage::Format_ARGB32_Premultiplied);
  if (!fond) abort();
  fond->render(&screen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
