#pragma once

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/TextFiles.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

// A program folder holding one presentation "bench", for the benchmarks.
class BenchPresentation {
 public:
  // A presentation in a temporary program folder, or in `programme` when one is given (kept).
  explicit BenchPresentation(const QString& programme = QString()) : programme_(programme) {
    QString projet = enreg_defaut(QStringLiteral("projet"));
    projet = ecrit_champ(QStringLiteral("[TITRE_PRESENTATION]"), projet, QStringLiteral("Mesures"));
    projet = ecrit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"), projet, QStringLiteral("bench"));
    for (const char* sub : {"scenario", "image", "vignette", "texte", "son", "video", "exe", "document"})
      QDir().mkpath(folder() + QLatin1String(sub));
    ecrit_lignes(folder() + "descr.txt", {projet});
  }

  QString programme() const { return (programme_.isEmpty() ? dir_.path() : programme_) + u'/'; }
  QString folder() const { return programme() + QStringLiteral("bench/"); }

  // A photo-like JPEG: gradients and shapes, so that it compresses like a real picture.
  void jpeg(const QString& path, QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(30, 90, 160));
    g.setColorAt(1, QColor(240, 200, 120));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < 200; ++i) {
      p.setBrush(QColor::fromHsv((i * 37) % 360, 120, 220));
      p.drawEllipse((i * 97) % size.width(), (i * 53) % size.height(), 40 + i % 60, 30 + i % 50);
    }
    p.end();
    image.save(path, "JPEG", 85);
  }

  // The page of the page-display measurements: 1600×1200 background, title with shadow,
  // 30 KB text zone and a thumbnail. Returns its path.
  QString pageComplete(const QString& name = QStringLiteral("depart.dat")) const {
    jpeg(folder() + "image/fond.jpg", QSize(1600, 1200));
    jpeg(folder() + "vignette/photo.jpg", QSize(640, 480));
    QString text;
    while (text.size() < 30000) text += QStringLiteral("Les élèves découvrent la forêt en automne, ses couleurs et ses bruits. ");
    ecrit_texte(folder() + "texte/TEXTE_001.TXT", text);
    const QStringList records = {
        set(enreg_defaut(QStringLiteral("page")), {{"[ASPECT_PAGE]", "image"}, {"[FICHIER_IMAGE_FOND]", "fond.jpg"}, {"[LARGEUR]", "1600"}, {"[HAUTEUR]", "1200"}}),
        set(enreg_defaut(QStringLiteral("titre")), {{"[LIGNE_TITRE]", "La forêt en automne"}, {"[OMBRE]", "1"}, {"[OMBRE_COULEUR]", "16777215"}}),
        set(enreg_defaut(QStringLiteral("texte")), {{"[FICHIER_TEXTE]", "TEXTE_001.TXT"}, {"[LARGEUR]", "600"}, {"[HAUTEUR]", "800"}}),
        set(enreg_defaut(QStringLiteral("vignette")), {{"[FICHIER_VIGNETTE]", "photo.jpg"}, {"[X]", "900"}, {"[Y]", "100"}}),
    };
    ecrit_lignes(folder() + "scenario/" + name, records);
    return folder() + "scenario/" + name;
  }

  // A page record with fields changed.
  static QString set(QString r, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [k, v] : fields) r = ecrit_champ(QString::fromUtf8(k), r, QString::fromUtf8(v));
    return r;
  }

 private:
  QString programme_;
  QTemporaryDir dir_;
};
