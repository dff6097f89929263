/*
 * Builds a test presentation on disk and deletes it when the struct is destroyed, since everything
 * lives under its QTemporaryDir. The constructor first makes the media subfolders and writes
 * descr.txt. Then, for each page, it writes five small media files and a scenario file. Each
 * scenario file holds three fixed records (page, title, text) followed by 20 link records, and
 * each link record ends with a button built by bouton(). The helper functions above the struct
 * only build file names and file contents for that loop.
 */
#pragma once

// A generated presentation of 200 pages of 20 links each (page links forward and back, text,
// picture, video and sound links) naming 1,000 media files, for the checker's and the map's
// benchmarks.
#include "core/TextFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace grande {

constexpr int kPages = 200;
constexpr int kLiensParPage = 20;
constexpr int kMediasParPage = 5;  // 200 × 5 = 1,000 media files

inline void ecrit(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

// The 64×48 dark blue picture is encoded as PNG once, in memory, and those same bytes are written
// as each page's thumbnail.
inline QByteArray png() {
  QImage image(QSize(64, 48), QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Pages after the first get a three-digit, zero-padded number, so 7 gives page_007.dat and 123
// gives page_123.dat.
inline QString nomPage(int i) { return i == 0 ? QStringLiteral("depart.dat") : QStringLiteral("page_%1.dat").arg(i, 3, 10, QLatin1Char('0')); }

// Buttons sit on a grid of 10 columns spaced 60 px apart, with rows 50 px apart. For example, j =
// 13 gives X = 20 + 3×60 = 200 and Y = 400 + 1×50 = 450.
inline QString bouton(int j) {
  return QStringLiteral("[BTN_ASPECT]cadre|[BTN_X]%1|[BTN_Y]%2|[BTN_LARGEUR]40|[BTN_HAUTEUR]30|[INFO_BULLE]Lien %3|")
      .arg(20 + j % 10 * 60)
      .arg(400 + j / 10 * 50)
      .arg(j);
}

// The generated presentation, in a program folder of its own.
struct GrandePresentation {
  QTemporaryDir dir;
  // This initialiser reads dir, so dir must stay declared above dossier.
  QString dossier = dir.path() + QStringLiteral("/grande/");

  GrandePresentation() {
    for (const char* sub : {"image", "scenario", "son", "texte", "vignette", "video", "exe", "document"})
      QDir().mkpath(dossier + QLatin1String(sub));
    ecrit_lignes(dossier + QStringLiteral("descr.txt"), {QStringLiteral("[TITRE_PRESENTATION]Grande|[DOSSIER_PRESENTATION]grande|")});
    const QByteArray image = png();
    for (int i = 0; i < kPages; ++i) {
      const QString n = QString::number(i);
      // The media files are tiny byte strings, not playable media.
      ecrit(dossier + QStringLiteral("texte/TEXTE_%1.TXT").arg(n), "Un texte de page.");
      ecrit(dossier + QStringLiteral("vignette/image_%1.png").arg(n), image);
      ecrit(dossier + QStringLiteral("son/son_%1.wav").arg(n), "RIFF....WAVE");
      ecrit(dossier + QStringLiteral("video/film_%1.mp4").arg(n), "....ftyp");
      ecrit(dossier + QStringLiteral("son/clic_%1.wav").arg(n), "RIFF....WAVE");
      QStringList records{QStringLiteral("[TYPE]page|[FICHIER_PAGE]%1|[LARGEUR]800|[HAUTEUR]600|").arg(nomPage(i)),
                          QStringLiteral("[TYPE]titre|[LIGNE_TITRE]Page %1|[X]20|[Y]20|").arg(n),
                          QStringLiteral("[TYPE]texte|[FICHIER_TEXTE]TEXTE_%1.TXT|[X]20|[Y]80|[LARGEUR]300|[HAUTEUR]200|").arg(n)};
      for (int j = 0; j < kLiensParPage; ++j) {
        QString r;
        // Cycling on j % 5 gives each of the five link kinds 4 of the 20 links on a page.
        switch (j % 5) {
          case 0: r = QStringLiteral("[TYPE]lien texte|[FICHIER_TEXTE]TEXTE_%1.TXT|[X]20|[Y]80|[LARGEUR]300|[HAUTEUR]200|").arg(n); break;
          case 1: r = QStringLiteral("[TYPE]lien vignette|[FICHIER_VIGNETTE]image_%1.png|[X]400|[Y]80|[LARGEUR]320|[HAUTEUR]240|").arg(n); break;
          case 2: r = QStringLiteral("[TYPE]lien vidéo|[FICHIER_VIDEO]film_%1.mp4|[X]400|[Y]80|[LARGEUR]320|[HAUTEUR]240|").arg(n); break;
          case 3: r = QStringLiteral("[TYPE]lien son|[FICHIER_SON]son_%1.wav|").arg(n); break;
          // The target page wraps around the end of the list. For page 198 and j = 4, the link
          // goes to (198 + 4) % 200 = 2, which is page_002.dat.
          default: r = QStringLiteral("[TYPE]lien page|[FICHIER_PAGE]%1|[FICHIER_SON]clic_%2.wav|").arg(nomPage((i + j) % kPages), n); break;
        }
        // The button fields are appended after the link's own fields, on the same record line.
        records << r + bouton(j);
      }
      ecrit_lignes(dossier + QStringLiteral("scenario/") + nomPage(i), records);
    }
  }
};

}  // namespace grande

using grande::GrandePresentation;
