#pragma once

#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/LinkDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

// One request that a fake chooser saw.
struct Requete {
  QString chooser;
  QString record;
};

// A program folder "prog/" with one presentation "pres", the default settings, choosers that
// record their requests and hand back the answer the test sets, and seams that record theirs.
class LinksFixture : public ::testing::Test {
 protected:
  LinksFixture() {
    dir.mkdir("prog/pres/exe");
    dir.mkdir("prog/pres/document");
    contexte.dossiers = dossiers_programme(dir.path() + "prog");
    ouvre_dossier_presentation(contexte.dossiers, QStringLiteral("[DOSSIER_PRESENTATION]pres|"));
    contexte.parametres = enreg_defaut(QStringLiteral("défaut"));
  }

  // The services of a dialog: every chooser records its request and answers `reponse`.
  LinkDialogServices services() {
    LinkDialogServices s;
    const auto chooser = [this](const char* nom) {
      return [this, nom](const QString& requete, QWidget*) {
        requetes.push_back({QString::fromUtf8(nom), requete});
        return reponse;
      };
    };
    s.page = chooser("page");
    s.texte = chooser("texte");
    s.image = chooser("image");
    s.video = chooser("video");
    s.son = chooser("son");
    s.programme = chooser("programme");
    s.document = chooser("document");
    s.texte_saisie = [this](const QString& enreg, QWidget*) {
      vus.push_back(enreg);
      return reponseSeam;
    };
    s.prompts = prompts;
    return s;
  }

  // Seams that record the record they get and answer `reponseSeam`.
  LinkDialogSeams seams() {
    LinkDialogSeams s;
    s.aspect_bouton = [this](const QString& enreg) {
      vus.push_back(QStringLiteral("aspect:") + enreg);
      return reponseSeam;
    };
    s.positionner = [this](const QString& enreg) {
      vus.push_back(QStringLiteral("positionner:") + enreg);
      return reponseSeam;
    };
    return s;
  }

  template <class D>
  std::unique_ptr<D> ouvre(const QString& enreg) {
    return std::make_unique<D>(enreg, contexte, seams(), services());
  }

  static QString champs(QString r, std::initializer_list<std::pair<const char*, const char*>> valeurs) {
    for (const auto& [cle, valeur] : valeurs) r = ecrit_champ(QString::fromUtf8(cle), r, QString::fromUtf8(valeur));
    return r;
  }

  static QLabel* label(QWidget* d, const char* nom) { return d->findChild<QLabel*>(QString::fromUtf8(nom)); }
  static QString texte(QWidget* d, const char* nom) {
    QLabel* l = label(d, nom);
    return l ? l->text() : QStringLiteral("<absent>");
  }
  static QPushButton* bouton(QWidget* d, const char* nom) { return d->findChild<QPushButton*>(QString::fromUtf8(nom)); }
  static QCheckBox* coche(QWidget* d, const char* nom) { return d->findChild<QCheckBox*>(QString::fromUtf8(nom)); }
  static QLineEdit* saisie(QWidget* d, const char* nom) { return d->findChild<QLineEdit*>(QString::fromUtf8(nom)); }

  TempDir dir;
  EditorContext contexte;
  UserPrompts* prompts = nullptr;
  QString reponse;       // what the choosers answer
  QString reponseSeam;   // what the seams and the text entry answer
  std::vector<Requete> requetes;
  std::vector<QString> vus;
};
