#include "Choix_repertoire.h"

#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Longest first line read from a description file.
constexpr qint64 kLigneMax = 1024 * 1024;

}  // namespace

Choix_repertoire::Choix_repertoire(const QString& dossierProgramme, QWidget* parent)
    : AnswerDialog(parent), dossierProgramme_(avec_separateur(dossierProgramme)) {
  dress(QStringLiteral("choix_répertoire"), QStringLiteral("Editeur Scenova - Ouvrir un projet"));
  setFixedSize(pixels(7995), pixels(3960));

  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("liste_fichiers"));
  liste_->setGeometry(pixels(240), pixels(240), pixels(7515), pixels(2730));
  liste_->setFont(police(QStringLiteral("Courier New"), 8.25));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(liste_, &QListWidget::itemSelectionChanged, this,
          [this] { btnOk_->setEnabled(!liste_->selectedItems().isEmpty()); });
  connect(liste_, &QListWidget::itemActivated, this, &Choix_repertoire::valide);

  const int haut = pixels(3300);
  QPushButton* annuler = cancelButton(this);
  annuler->setGeometry(pixels(7995 / 2 - 1155 - 120), haut, pixels(1155), pixels(375));

  btnOk_ = button(QStringLiteral("btn_ok"), QStringLiteral("&Ok"), this);
  btnOk_->setGeometry(pixels(7995 / 2 + 120), haut, pixels(1155), pixels(375));
  btnOk_->setEnabled(false);
  connect(btnOk_, &QPushButton::clicked, this, &Choix_repertoire::valide);

  remplit_liste();
  liste_->setFocus();
}

void Choix_repertoire::remplit_liste() {
  liste_->clear();
  for (const QString& entree : liste_presentations(dossierProgramme_)) {
    auto* item = new QListWidgetItem(entree, liste_);
    // The line cuts long titles and paths; the whole of both is one hover away.
    item->setToolTip(QStringLiteral("%1\n%2").arg(lit_champ(cle::kTitrePresentation,
                                                               lit_enreg_projet(dossier_entree(entree))).trimmed(),
                                                    QDir::toNativeSeparators(dossier_entree(entree))));
  }
  btnOk_->setEnabled(false);
}

void Choix_repertoire::valide() {
  // Return on the line that has the keyboard focus opens it, selected or not.
  const QList<QListWidgetItem*> choix = liste_->selectedItems();
  const QListWidgetItem* item = choix.isEmpty() ? liste_->currentItem() : choix.first();
  if (!item) return;
  const QString dossier = dossier_entree(item->text());
  const QString descr = dossier + QStringLiteral("descr.txt");

  QByteArray octets;
  if (!FileSystem::readBytes(descr, &octets, kLigneMax)) {
    refuse(QStringLiteral("La description de cette présentation ne peut pas être lue :\n%1\n\n"
                          "Le dossier a peut-être été déplacé ou supprimé.")
               .arg(QDir::toNativeSeparators(descr)));
    return;
  }
  const QStringList lignes = TextEncoding::splitLines(TextEncoding::decode(octets));
  QString enreg = lignes.isEmpty() ? QString() : lignes.first();
  if (enreg.trimmed().isEmpty()) {
    refuse(QStringLiteral("La description de cette présentation est vide :\n%1")
               .arg(QDir::toNativeSeparators(descr)));
    return;
  }

  // A presentation folder renamed or copied by hand still names its old folder: the project
  // opened must be the one chosen, never the one whose name the record kept.
  const QString nomDossier = QFileInfo(QDir::cleanPath(dossier)).fileName();
  const QString nomEnreg = lit_champ(cle::kDossierPresentation, enreg);
  const QString cheminEnreg = FileSystem::resolveCase(dossierProgramme_ + nomEnreg);
  if (nomEnreg.trimmed().isEmpty() ||
      QFileInfo(cheminEnreg).canonicalFilePath() != QFileInfo(dossier).canonicalFilePath()) {
    enreg = ecrit_champ(cle::kDossierPresentation, enreg, nomDossier);
  }
  confirm(enreg);
}

void Choix_repertoire::refuse(const QString& texte) {
  QMessageBox box(QMessageBox::Warning, windowTitle(), texte, QMessageBox::Ok, this);
  box.exec();
  liste_->setFocus();
}

QString Choix_repertoire::demande(const QString& dossierProgramme, QWidget* parent) {
  Choix_repertoire dialog(dossierProgramme, parent);
  dialog.exec();
  return dialog.reponse();
}
