#pragma once

#include "TempDir.h"
#include "core/TextFiles.h"

#include <QBuffer>
#include <ostream>
#include <QHash>
#include <QImage>
#include <QStringList>

// A small presentation "essai" in a program folder of its own, clean as built: two pages that
// link to each other (a cycle), a title, a text, a picture, a sound, a background music. A test
// changes the records or the files, then writes the pages.
struct PresentationFixture {
  TempDir tmp;
  QString dossier;
  QStringList descr{QStringLiteral("[TITRE_PRESENTATION]Essai|[DOSSIER_PRESENTATION]essai|[FICHIER_MUSIQUE_0]musique.wav|")};
  QStringList depart{
      QStringLiteral("[TYPE]page|[FICHIER_PAGE]depart.dat|[LARGEUR]800|[HAUTEUR]600|[COULEUR_FOND] 0|"),
      QStringLiteral("[TYPE]titre|[LIGNE_TITRE]Accueil|[X]20|[Y]20|[TAILLE]24|"),
      QStringLiteral("[TYPE]texte|[FICHIER_TEXTE]TEXTE.TXT|[X]20|[Y]80|[LARGEUR]300|[HAUTEUR]200|"),
      QStringLiteral("[TYPE]vignette|[FICHIER_VIGNETTE]chat.png|[X]400|[Y]80|[LARGEUR]160|[HAUTEUR]120|"),
      QStringLiteral("[TYPE]son|[FICHIER_SON]clic.wav|[X]700|[Y]20|"),
      QStringLiteral("[TYPE]lien page|[BTN_ASPECT]cadre|[BTN_X]100|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|"
                     "[FICHIER_PAGE]suite.dat|[INFO_BULLE]Suite|")};
  QStringList suite{
      QStringLiteral("[TYPE]page|[FICHIER_PAGE]suite.dat|[LARGEUR]800|[HAUTEUR]600|"),
      QStringLiteral("[TYPE]lien page|[BTN_X]100|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|[FICHIER_PAGE]depart.dat|"
                     "[FICHIER_SON]clic.wav|[INFO_BULLE]Retour|")};
  // Files written after the pages (they may replace one).
  QHash<QString, QByteArray> apres;

  PresentationFixture() {
    dossier = tmp.mkdir(QStringLiteral("essai"));
    for (const char* sub : {"image", "scenario", "son", "texte", "vignette", "video", "exe", "document"})
      tmp.mkdir(QStringLiteral("essai/") + QLatin1String(sub));
    fichier(QStringLiteral("texte/TEXTE.TXT"), "Bonjour les enfants.");
    fichier(QStringLiteral("vignette/chat.png"), png(QSize(160, 120)));
    fichier(QStringLiteral("son/clic.wav"), "RIFF....WAVE");
    fichier(QStringLiteral("son/musique.wav"), "RIFF....WAVE");
  }

  // A PNG picture of that size.
  static QByteArray png(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
  }

  // Writes a file of the presentation (path relative to it); returns its path.
  QString fichier(const QString& relative, const QByteArray& bytes) const {
    return tmp.write(QStringLiteral("essai/") + relative, bytes);
  }
  QString chemin(const QString& relative) const { return dossier + relative; }
  bool supprime(const QString& relative) const { return QFile::remove(chemin(relative)); }

  // Writes descr.txt and the pages (a page whose record list is empty is not written).
  void ecrit() {
    ecrit_lignes(chemin(QStringLiteral("descr.txt")), descr);
    if (!depart.isEmpty()) ecrit_lignes(chemin(QStringLiteral("scenario/depart.dat")), depart);
    if (!suite.isEmpty()) ecrit_lignes(chemin(QStringLiteral("scenario/suite.dat")), suite);
    for (auto it = apres.cbegin(); it != apres.cend(); ++it) fichier(it.key(), it.value());
  }
};

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
