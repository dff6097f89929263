/*
 * Lists the presentations of a program folder in a fixed-width font and answers the project record
 * of the one chosen. Each entry's first kLargeurTitre characters hold the padded title and the
 * rest its folder path. remplit_liste sets colonne_ to the longest trimmed title plus 2, and
 * LigneDelegate draws each item through ligne_affichee so that titles keep that column and the
 * path is cut on its left to fit. valide reads the first line of the chosen folder's descr.txt,
 * rewrites its folder field when that field does not lead to the chosen folder, and confirms the
 * record.
 */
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
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Longest first line read from a description file.
constexpr qint64 kLigneMax = 1024 * 1024;

// The width a line's text has in the list: the list's visible width less the margins the style
// keeps around an item's text.
int largeurTexte(const QListWidget& liste) {
  // One extra pixel is added to the style's focus margin on each side.
  const int marge = liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1;
  return liste.viewport()->width() - 2 * marge;
}

// Draws each line as ligne_affichee gives it; the item keeps its whole line.
class LigneDelegate : public QStyledItemDelegate {
 public:
  LigneDelegate(const Choix_repertoire* dialogue, QListWidget* liste)
      : QStyledItemDelegate(liste), dialogue_(dialogue), liste_(liste) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the drawn text changes; the item keeps its whole line, which dossier_entree later
    // reads.
    option->text = Choix_repertoire::ligne_affichee(option->text, dialogue_->colonne(), option->fontMetrics,
                                                   largeurTexte(*liste_));
  }

 private:
  const Choix_repertoire* dialogue_;
  QListWidget* liste_;
};

}  // namespace

Choix_repertoire::Choix_repertoire(const QString& dossierProgramme, QWidget* parent)
    : AnswerDialog(parent), dossierProgramme_(avec_separateur(dossierProgramme)), colonne_(kLargeurTitre) {
  dress(QStringLiteral("choix_répertoire"), QStringLiteral("Editeur Scenova - Ouvrir un projet"));
  setFixedSize(pixels(7995), pixels(3960));

  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("liste_fichiers"));
  liste_->setGeometry(pixels(240), pixels(240), pixels(7515), pixels(2730));
  liste_->setFont(police(QStringLiteral("Courier New"), 8.25));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  // No horizontal scrolling: a path too long is elided instead.
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste_->setItemDelegate(new LigneDelegate(this, liste_));
  connect(liste_, &QListWidget::itemSelectionChanged, this,
          [this] { btnOk_->setEnabled(!liste_->selectedItems().isEmpty()); });
  connect(liste_, &QListWidget::itemActivated, this, &Choix_repertoire::valide);

  const int haut = pixels(3300);
  QPushButton* annuler = cancelButton(this);
  // Both buttons sit 120 twips either side of the window's centre.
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
  const QStringList entrees = liste_presentations(dossierProgramme_);
  int titreMax = 0;
  for (const QString& entree : entrees) {
    // Titles "Demo" and "Voyage en mer" give titreMax 13, so colonne_ becomes 15, capped at
    // kLargeurTitre.
    QString titre = entree.left(kLargeurTitre);
    while (titre.endsWith(u' ')) titre.chop(1);
    titreMax = std::max(titreMax, int(titre.size()));
  }
  colonne_ = std::min(titreMax + 2, kLargeurTitre);
  for (const QString& entree : entrees) {
    auto* item = new QListWidgetItem(entree, liste_);
    // The line cuts long titles and paths; the whole of both is one hover away.
    item->setToolTip(QStringLiteral("%1\n%2").arg(lit_champ(cle::kTitrePresentation,
                                                               lit_enreg_projet(dossier_entree(entree))).trimmed(),
                                                    QDir::toNativeSeparators(dossier_entree(entree))));
  }
  btnOk_->setEnabled(false);
}

QString Choix_repertoire::ligne_affichee(const QString& ligne, int colonne, const QFontMetrics& metrics, int largeur) {
  QString titre = ligne.left(kLargeurTitre);
  // Only the blanks that pad the title go.
  while (titre.size() > colonne && titre.endsWith(u' ')) titre.chop(1);
  const QString chemin = ligne.mid(kLargeurTitre);
  const int reste = largeur - metrics.horizontalAdvance(titre);
  // When the path fits after the title it is shown whole; otherwise ElideLeft keeps its end, and
  // the width is held at 0 or more when the title alone fills the line.
  if (metrics.horizontalAdvance(chemin) <= reste) return titre + chemin;
  return titre + metrics.elidedText(chemin, Qt::ElideLeft, std::max(reste, 0));
}

QString Choix_repertoire::ligne_visible(int i) const {
  const QListWidgetItem* item = liste_->item(i);
  // The same text the delegate draws, or "" for an index past the list.
  return item ? ligne_affichee(item->text(), colonne_, QFontMetrics(liste_->font()), largeurTexte(*liste_)) : QString();
}

void Choix_repertoire::valide() {
  // Return on the line that has the keyboard focus opens it, selected or not.
  const QList<QListWidgetItem*> choix = liste_->selectedItems();
  const QListWidgetItem* item = choix.isEmpty() ? liste_->currentItem() : choix.first();
  if (!item) return;
  const QString dossier = dossier_entree(item->text());
  const QString descr = dossier + QStringLiteral("descr.txt");

  QByteArray octets;
  // The read is bounded by kLigneMax, and a failure keeps the dialog open with the reason.
  if (!FileSystem::readBytes(descr, &octets, kLigneMax)) {
    refuse(QStringLiteral("La description de cette présentation ne peut pas être lue :\n%1\n\n"
                          "Le dossier a peut-être été déplacé ou supprimé.")
               .arg(QDir::toNativeSeparators(descr)));
    return;
  }
  const QStringList lignes = TextEncoding::splitLines(TextEncoding::decode(octets));
  // Only the first line is the record; the other lines are not used.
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
  // A name that leads nowhere has an empty canonical path, which never equals the chosen folder,
  // so a folder "Demo" renamed "Demo2" gets "Demo2" written into the record.
  if (nomEnreg.trimmed().isEmpty() ||
      QFileInfo(cheminEnreg).canonicalFilePath() != QFileInfo(dossier).canonicalFilePath()) {
    enreg = ecrit_champ(cle::kDossierPresentation, enreg, nomDossier);
  }
  confirm(enreg);
}

void Choix_repertoire::refuse(const QString& texte) {
  // A refusal leaves the dialog open and gives the focus back to the list.
  QMessageBox box(QMessageBox::Warning, windowTitle(), texte, QMessageBox::Ok, this);
  box.exec();
  liste_->setFocus();
}

// Answers reponse() after the modal run: the record from valide once confirmed.
QString Choix_repertoire::demande(const QString& dossierProgramme, QWidget* parent) {
  Choix_repertoire dialog(dossierProgramme, parent);
  dialog.exec();
  return dialog.reponse();
}
