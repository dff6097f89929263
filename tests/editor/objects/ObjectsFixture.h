#pragma once

#include "../canvas/CanvasFixture.h"
#include "core/RecordKeys.h"
#include "editor/shell/Modeles.h"

#include <QMenu>

#include <deque>
#include <functional>

// An editor with the presentation "classe" open on a plain start page, whose object dialogs are
// fakes: each records what it was handed and answers from a queue the test fills (an empty
// queue answers as a cancel).
class ObjectsTest : public CanvasTest {
 protected:
  // A format dialog's answer: run with the record and the preview, it returns the confirmed
  // record or "".
  using Format = std::function<QString(const QString& enreg, const Apercu& apercu)>;

  struct Fake {
    QStringList requetes;
    std::deque<QString> reponses;
  };

  // Opens the presentation on depart.dat holding those records after its page record.
  void ouvre_page(const QStringList& objets = {}) {
    ecrit_page("depart.dat", QStringList{page_vide()} + objets);
    ouvre();
    EditorDialogs& d = fenetre_->dialogues;
    d.titre_forme = format(titreRequetes_, titreReponses_);
    d.texte_forme = format(texteRequetes_, texteReponses_);
    d.proprietes = fake(proprietes_);
    d.aspect_bouton = fakeLien(aspectBouton_);
    d.lien = fakeLien(lien_);
    d.selection_image = fake(image_);
    d.selection_video = fake(video_);
    d.selection_son = fake(son_);
    messages_.clear();
  }

  static RecordDialog fake(Fake& f) {
    return [&f](const QString& enreg) {
      f.requetes << enreg;
      return next(f.reponses);
    };
  }

  // The same for a link's dialog, whatever it is told of the link.
  static LinkRecordDialog fakeLien(Fake& f) {
    return [dialogue = fake(f)](const QString& enreg, LinkRequest) { return dialogue(enreg); };
  }

  static FormatDialog format(QStringList& requetes, std::deque<Format>& reponses) {
    return [&requetes, &reponses](const QString& enreg, const Apercu& apercu) {
      requetes << enreg;
      if (reponses.empty()) return QString();
      Format f = std::move(reponses.front());
      reponses.pop_front();
      return f(enreg, apercu);
    };
  }

  // A format dialog that previews then confirms the record with those fields changed.
  static Format confirme(std::initializer_list<std::pair<const char*, QString>> champs) {
    std::vector<std::pair<QString, QString>> c;
    for (const auto& [k, v] : champs) c.emplace_back(QString::fromUtf8(k), v);
    return [c](const QString& enreg, const Apercu& apercu) {
      QString r = enreg;
      for (const auto& [k, v] : c) r = ecrit_champ(k, r, v);
      apercu(r);
      return r;
    };
  }

  // Opens the context menu on a control as a right press does, and closes the pop-up.
  void menu_sur(QWidget* w, QPoint at = {3, 3}) {
    QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, at);
    fenetre_->menu(QStringLiteral("Mc1"))->hide();
  }

  // The undo steps recorded since the page was opened.
  int pas() const { return doc().pile()->count(); }

  // A model file of the defaults folder, as bytes.
  QByteArray modele(const char* nom) const { return dir_.read(defaut(QString::fromLatin1(nom) + ".TXT")); }
  void ecrit_modele_brut(const char* nom, const QByteArray& bytes) {
    dir_.write(defaut(QString::fromLatin1(nom) + ".TXT"), bytes);
  }

  QStringList titreRequetes_;
  std::deque<Format> titreReponses_;
  QStringList texteRequetes_;
  std::deque<Format> texteReponses_;
  Fake proprietes_;
  Fake aspectBouton_;
  Fake lien_;
  Fake image_;
  Fake video_;
  Fake son_;
};
