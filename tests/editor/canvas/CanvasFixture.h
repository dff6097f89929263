#pragma once

#include "../shell/EditorFixture.h"
#include "core/Page.h"
#include "page/BoutonPage.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "widgets/FrameShape.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>

// An editor with the presentation "classe" open; its start page is the test's to write first.
class CanvasTest : public EditorTest {
 protected:
  // A plain 640 x 480 page record of that file name.
  static QString page_vide(const QString& nom = QStringLiteral("depart.dat")) {
    return record(QStringLiteral("page"), {{"[FICHIER_PAGE]", nom}, {"[ASPECT_PAGE]", "vide"}, {"[LARGEUR]", " 640"},
                                           {"[HAUTEUR]", " 480"}, {"[COULEUR_FOND]", " 16777215"}});
  }

  // Writes a page file into the scenario folder.
  void ecrit_page(const QString& nom, const QStringList& records) {
    dir_.write(QStringLiteral("classe/scenario/") + nom, cp1252_lines(records));
  }

  // Writes a small picture into a subfolder of the presentation.
  void ecrit_image(const QString& sous, const QString& nom, QSize taille) {
    QDir().mkpath(dir_.path() + QStringLiteral("classe/") + sous);
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(dir_.path() + QStringLiteral("classe/") + sous + u'/' + nom, "BMP");
  }

  // Opens the presentation (its depart.dat must exist, or the page dialog answer be queued).
  void ouvre() {
    if (!fenetre_) start();
    presentation("classe", "La classe");
    choixAnswers_.push_back(projet("La classe", "classe"));
    action("m_projet_ouvrir")->trigger();
    fenetre_->resize(1024, 768);
    fenetre_->show();
    QApplication::processEvents();
  }

  PageCanvas* fond() const { return fenetre_->fond(); }
  PageDocument& doc() const { return fenetre_->document(); }
};
