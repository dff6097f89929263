/*
 * Builds the editor's settings dialog from three tables of check boxes and uses it to edit a
 * settings record of numeric flags. The constructor lays the boxes out and keeps each keyed box in
 * coches_ under its record key; aff_parametrage then checks them from the request held in tag_. On
 * "&Ok", ok writes 1 or 0 for every key of kOrdreCles into tag_ and answers it. "&Réinitialiser
 * l'Editeur" only deletes files and leaves the record and the boxes as they are.
 */
#include "Parametrage_editeur.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One check box of the dialog: its object name, its caption as UTF-8 text, and the settings key it
// edits.
struct Coche {
  const char* name;
  const char* caption;
  const QString* key;  // null: always checked and disabled
};

const Coche kMenus[] = {
    {"coche_creer_projet", "Créer un projet", &cle::kCreerProjet},
    {"coche_modifier_projet", "Modifier un projet", &cle::kModifierProjet},
    {"coche_creer_page", "Créer une page écran", &cle::kCreerPageEcran},
    {"coche_acces_proprietes", "Accéder aux propriétés des objets", &cle::kAccederProprietesObjets},
    {"coche_modification_proprietes", "Modifier les propriétés des objets", &cle::kModifierProprietesObjets},
};
// The thirteen kinds of object the page may take, shown in the right-hand group box; the page link
// has no key because a page cannot do without it.
const Coche kAjouter[] = {
    {"coche_titre", "Un titre", &cle::kAjouterTitre},
    {"coche_texte", "Un texte", &cle::kAjouterTexte},
    {"coche_image", "Une image", &cle::kAjouterImage},
    {"coche_video", "Une vidéo ", &cle::kAjouterVideo},
    {"coche_son", "Un son", &cle::kAjouterSon},
    {"coche_lien_texte", "Un lien vers un texte", &cle::kAjouterLienTexte},
    {"coche_lien_image", "Un lien vers une image", &cle::kAjouterLienImage},
    {"coche_lien_video", "Un lien vers une vidéo", &cle::kAjouterLienVideo},
    {"coche_lien_son", "Un lien vers un son", &cle::kAjouterLienSon},
    {"coche_lien_page", "Un lien vers une page (indispensable)", nullptr},
    {"coche_lien_application", "Un lien vers une application", &cle::kAjouterLienApplication},
    {"coche_lien_Web", "Un lien vers un site Internet ou une page Web", &cle::kAjouterLienWeb},
    {"Coche_lien_document", "Un lien vers un fichier de type connu (.pdf etc)", &cle::kAjouterLienDocument},
};
// The look of the sensitive zones: only the symbol and frame looks are stored as flags, and the
// invisible look is not a field of the record.
const Coche kAspect[] = {
    {"coche_btn_invisible", "Invisible (par défaut)", nullptr},
    {"coche_btn_symbole", "Symboles (flèches...)", &cle::kBoutonSymbole},
    {"coche_btn_cadre", "Cadres délimités", &cle::kBoutonCadre},
};

}  // namespace

// The twenty keys that have a check box, each listed once, so ok finds a box for every key it
// writes.
const QStringList Parametrage_editeur::kOrdreCles = {
    cle::kCreerProjet,           cle::kModifierProjet,           cle::kCreerPageEcran,
    cle::kBoutonSymbole,         cle::kBoutonCadre,              cle::kAjouterTitre,
    cle::kAjouterTexte,          cle::kAjouterImage,             cle::kAjouterVideo,
    cle::kAjouterSon,            cle::kAjouterLienTexte,         cle::kAjouterLienImage,
    cle::kAjouterLienVideo,      cle::kAjouterLienSon,           cle::kAjouterLienApplication,
    cle::kAjouterLienWeb,        cle::kAjouterLienDocument,      cle::kAccederProprietesObjets,
    cle::kModifierProprietesObjets, cle::kMasquerParametrage,
};

// The dialog lives on the stack only for the exec; its answer is read once the window has closed.
QString Parametrage_editeur::demande(const QString& echange, const QString& dossierDefaut, QWidget* parent) {
  Parametrage_editeur dialog(echange, dossierDefaut, parent);
  dialog.exec();
  return dialog.reponse();
}

Parametrage_editeur::Parametrage_editeur(const QString& echange, const QString& dossierDefaut, QWidget* parent)
    : AnswerDialog(parent), tag_(echange), dossierDefaut_(dossierDefaut) {
  // Escape is a cancel, as users expect; only the close box hands the request back.
  setCloseBoxAnswer(echange);
  dress(QStringLiteral("parametrage_editeur"), QStringLiteral("Editeur Scenova - Paramétrage de l'éditeur"));
  QFont gras = font();
  gras.setBold(true);

  // Creates a box under the given owner, adds it to a layout and returns it so the caller can
  // adjust its font. Keyless boxes are left out of coches_, so aff_parametrage and ok never touch
  // them.
  const auto ajoute = [this](QLayout* into, QWidget* owner, const Coche& c) {
    auto* box = new QCheckBox(QString::fromUtf8(c.caption), owner);
    box->setObjectName(QString::fromUtf8(c.name));
    if (c.key) coches_.insert(*c.key, box);
    else {
      box->setChecked(true);
      box->setEnabled(false);
    }
    into->addWidget(box);
    return box;
  };

  auto* menus = new QWidget(this);
  auto* menusLayout = new QVBoxLayout(menus);
  menusLayout->setContentsMargins(0, 0, 0, 0);
  auto* titre = new QLabel(QStringLiteral("Choix des menus qui seront disponibles"), menus);
  titre->setFont(gras);
  menusLayout->addWidget(titre);
  auto* explication = new QLabel(QStringLiteral("Pour une utilisation avec des élèves, il peut être intéressant de "
                                                "limiter le nombre de fonctions disponibles."),
                                 menus);
  explication->setWordWrap(true);
  menusLayout->addWidget(explication);
  for (const Coche& c : kMenus) ajoute(menusLayout, menus, c);

  auto* aspect = new QGroupBox(QStringLiteral("Aspect des zones sensibles"), this);
  aspect->setFont(gras);
  auto* aspectLayout = new QVBoxLayout(aspect);
  // A group box passes its bold font down to its children; setting the dialog's own font back
  // keeps these boxes in normal weight.
  for (const Coche& c : kAspect) ajoute(aspectLayout, aspect, c)->setFont(font());
  menusLayout->addWidget(aspect);
  menusLayout->addStretch();

  auto* ajouter = new QGroupBox(QStringLiteral("Ajouter sur la page "), this);
  ajouter->setFont(gras);
  auto* ajouterLayout = new QVBoxLayout(ajouter);
  ajouterLayout->setSpacing(1);
  for (const Coche& c : kAjouter) ajoute(ajouterLayout, ajouter, c)->setFont(font());

  auto* masquer = new QCheckBox(QStringLiteral("Masquer le paramétrage du logiciel"), this);
  masquer->setObjectName(QStringLiteral("coche_masquer_parametrage"));
  // The hide-settings flag is built apart from the tables but is a keyed box like the others, so
  // it is shown and written the same way.
  coches_.insert(cle::kMasquerParametrage, masquer);
  auto* acces = new QLabel(QStringLiteral("L'accès au menu paramétrage se fera par CTRL-P"), this);

  QPushButton* reinitialiser =
      button(QStringLiteral("btn_reinitialiser_Defaut"), QStringLiteral("&Réinitialiser l'Editeur"), this);
  QPushButton* annuler = cancelButton(this);
  QPushButton* ok = button(QStringLiteral("btn_ok"), QStringLiteral("&Ok"), this);
  connect(reinitialiser, &QPushButton::clicked, this, &Parametrage_editeur::reinitialise);
  connect(ok, &QPushButton::clicked, this, &Parametrage_editeur::ok);

  auto* grille = new QGridLayout(this);
  grille->setContentsMargins(pixels(120), pixels(120), pixels(120), pixels(120));
  grille->addWidget(menus, 0, 0);
  grille->addWidget(ajouter, 0, 1);
  grille->addWidget(masquer, 1, 0);
  grille->addWidget(acces, 2, 0);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(reinitialiser);
  boutons->addWidget(annuler);
  boutons->addWidget(ok);
  // The button row spans grid rows 1 and 2 of the right column and sits at the bottom right,
  // beside the hide flag and its hint.
  grille->addLayout(boutons, 1, 1, 2, 1, Qt::AlignBottom | Qt::AlignRight);
  grille->setSizeConstraint(QLayout::SetFixedSize);

  aff_parametrage();
  // The keyboard starts on the first flag.
  coche(cle::kCreerProjet)->setFocus();
}

void Parametrage_editeur::aff_parametrage() {
  // A value other than 0 and 1 shows as checked; a missing or empty key unchecks the box.
  for (auto it = coches_.cbegin(); it != coches_.cend(); ++it)
    it.value()->setChecked(lit_entier_champ(it.key(), tag_) != 0);
}

void Parametrage_editeur::ok() {
  // Every flag is written in kOrdreCles order as 1 or 0, whatever value it held before: a stored 5
  // shows checked and comes back as 1. tag_ then carries the untouched fields of the request along
  // with the new flags.
  for (const QString& key : kOrdreCles) tag_ = ecrit_champ(key, tag_, texte_nombre(coche(key)->isChecked() ? 1 : 0));
  confirm(tag_);
}

void Parametrage_editeur::reinitialise() {
  // Every file of the defaults folder goes: settings, recent list and model records.
  const QDir dossier(dossierDefaut_);
  // An empty path would make QDir name the current working folder, so nothing is deleted unless a
  // defaults folder was given and exists.
  if (dossierDefaut_.isEmpty() || !dossier.exists()) return;
  QStringList restes;
  // Only plain files lying directly in the folder are deleted, hidden and system ones included;
  // subfolders and their contents are not touched.
  for (const QString& name : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (!QFile::remove(dossier.filePath(name))) restes << name;
  // Files that could not be removed are listed one per line. The dialog stays open and its record
  // is unchanged either way.
  if (!restes.isEmpty())
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Ces fichiers n'ont pas pu être effacés :\n") + restes.join(u'\n'));
}
