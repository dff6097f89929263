/*
 * The properties dialog for a record of key–value fields: lignes splits the record at each "|"
 * into a key (up to and including its first "]") and a value, and construit shows each pair as a
 * label and a line edit. The first user edit enables "&Mettre à jour" and shows the warning;
 * met_a_jour rebuilds the record from the rows with assemble. For a presentation description,
 * met_a_jour also writes that record to descr.txt of the open presentation, and an error there
 * keeps the dialog open. demande runs the dialog modally and returns its answer.
 */
#include "proprietes.h"

#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/EditorContext.h"
#include "widgets/Twips.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString kTitre = QStringLiteral("Editeur Scenova - Propriétés des objets et des liens");

// Why a character cannot be typed into a value, in French. A "|" would end the field, a line
// break the record.
QString raison_refus(const QString& c) {
  // The single characters that break a record are checked first; any other text falls back to the
  // validator's general advice.
  if (c == u"|") return QStringLiteral("Le caractère « | » sépare les champs : il ne peut pas être saisi dans une valeur.");
  if (c == u"\r" || c == u"\n") return QStringLiteral("Une valeur tient sur une seule ligne.");
  if (c.size() == 1 && c.at(0).category() == QChar::Other_Control)
    return QStringLiteral("Une valeur ne peut pas contenir de caractère de commande.");
  return RecordFieldValidator::conseil_refus(c);
}

}  // namespace

const QString proprietes::kAvertissement =
    QStringLiteral("ATTENTION : certaines modification peuvent 'planter' l'éditeur !");

QString proprietes::demande(const QString& enreg, EditorContext& contexte, QWidget* parent) {
  proprietes dialog(enreg, contexte, parent);
  dialog.exec();
  return dialog.reponse();
}

// Example: "[TYPE]lien texte|[X]12|" gives ("[TYPE]", "lien texte") and ("[X]", "12"). The
// trailing "|" leaves debut at the end, so no empty row follows it. "a||b" does give an empty row.
// A field without "]" has an empty key and its whole text as value.
QList<proprietes::Ligne> proprietes::lignes(const QString& enreg) {
  QList<Ligne> result;
  qsizetype debut = 0;
  while (debut < enreg.size()) {
    qsizetype fin = enreg.indexOf(u'|', debut);
    if (fin < 0) fin = enreg.size();
    const QStringView champ = QStringView(enreg).mid(debut, fin - debut);
    const qsizetype crochet = champ.indexOf(u']');
    if (crochet < 0) result.append({QString(), champ.toString()});
    else result.append({champ.left(crochet + 1).toString(), champ.mid(crochet + 1).toString()});
    debut = fin + 1;
  }
  return result;
}

// Every row, the last included, ends with "|". So "[A]1|[B]2" read by lignes and put back together
// here comes out as "[A]1|[B]2|".
QString proprietes::assemble(const QList<Ligne>& lignes) {
  QString enreg;
  for (const Ligne& l : lignes) enreg += l.cle + l.valeur + u'|';
  return enreg;
}

// Any type key makes the record an object or link, wherever it stands. Only a record with the
// folder key and no type key counts as a project; an empty record does not.
bool proprietes::est_enreg_projet(const QString& enreg) {
  bool dossier = false;
  for (const Ligne& l : lignes(enreg)) {
    if (l.cle == cle::kType) return false;
    if (l.cle == cle::kDossierPresentation) dossier = true;
  }
  return dossier;
}

proprietes::proprietes(const QString& enreg, EditorContext& contexte, QWidget* parent)
    : AnswerDialog(parent), contexte_(contexte), projet_(est_enreg_projet(enreg)) {
  // Centred on the screen the editor is on.
  setPlacement(Placement::OnScreen);
  construit(lignes(enreg));
}

void proprietes::construit(const QList<Ligne>& lignes) {
  dress(QStringLiteral("proprietes"), kTitre);

  // Any nonzero value of this setting allows editing. Otherwise every field is read-only and the
  // update button is hidden.
  const bool modifiable = lit_nombre_champ(cle::kModifierProprietesObjets, contexte_.parametres) != 0;

  auto* colonne = new QVBoxLayout(this);
  colonne->setSizeConstraint(QLayout::SetFixedSize);
  colonne->setContentsMargins(pixels(120), pixels(60), pixels(120), pixels(40));
  colonne->setSpacing(pixels(120));

  // The rows, in a scrolled area once they are more than the screen holds.
  auto* rangees = new QWidget;
  rangees->setObjectName(QStringLiteral("support_lignes"));
  auto* grille = new QGridLayout(rangees);
  grille->setContentsMargins(0, 0, 0, 0);
  grille->setHorizontalSpacing(pixels(105));
  grille->setVerticalSpacing(0);
  QPalette bleu = palette();
  bleu.setColor(QPalette::Text, QColor(0, 0, 128));
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    auto* etiquette = new QLabel(lignes[i].cle, rangees);
    etiquette->setObjectName(QStringLiteral("etiq_étiquette(%1)").arg(i));
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiquette->setMinimumWidth(pixels(2175));
    auto* saisie = new QLineEdit(rangees);
    saisie->setObjectName(QStringLiteral("SaisieContenu(%1)").arg(i));
    saisie->setPalette(bleu);
    saisie->setFixedWidth(pixels(4635));
    // At least the minimum height, but never below the line edit's own hint, so the text is not
    // clipped.
    saisie->setFixedHeight(qMax(pixels(225), saisie->sizeHint().height()));
    saisie->setText(lignes[i].valeur);
    saisie->setCursorPosition(0);
    saisie->setReadOnly(!modifiable);
    // The description names the folder it lies in: another name would point the presentation at
    // another folder's pages.
    if (projet_ && lignes[i].cle == cle::kDossierPresentation) {
      saisie->setReadOnly(true);
      saisie->setToolTip(QStringLiteral("Le dossier d'une présentation existante ne peut pas changer."));
    }
    // Characters are refused through raison_refus; each refusal beeps, shows the reason as a tip,
    // and is also sent out through refus.
    saisie->setValidator(new RecordFieldValidator(
        saisie,
        [this, bip = RecordFieldValidator::bip_et_bulle(saisie)](const QString& raison) {
          bip(raison);
          emit refus(raison);
        },
        {.raison = raison_refus}));
    // textEdited comes only from user edits, not from the setText above, so opening the dialog
    // enables nothing.
    connect(saisie, &QLineEdit::textEdited, this, &proprietes::modifie);
    grille->addWidget(etiquette, int(i), 0);
    grille->addWidget(saisie, int(i), 1);
    etiqEtiquette_.append(etiquette);
    saisieContenu_.append(saisie);
  }

  auto* defile = new QScrollArea(this);
  defile->setObjectName(QStringLiteral("defilement"));
  defile->setFrameShape(QFrame::NoFrame);
  defile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  defile->setWidget(rangees);
  const QSize contenu = rangees->sizeHint();
  QScreen* ecran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // The screen height less room for the bottom row; with no screen at all the limit equals the
  // rows' height, so nothing scrolls.
  const int hauteurMax = ecran ? ecran->availableGeometry().height() - pixels(2400) : contenu.height();
  const bool defilement = contenu.height() > hauteurMax;
  // When scrolling, the area grows by the scroll bar's width so the bar does not cover the
  // fixed-width fields. It is also kept at least pixels(1500) tall on a small screen.
  defile->setFixedSize(contenu.width() + (defilement ? defile->verticalScrollBar()->sizeHint().width() : 0),
                       defilement ? qMax(hauteurMax, pixels(1500)) : contenu.height());
  colonne->addWidget(defile);

  auto* bas = new QHBoxLayout;
  bas->setSpacing(pixels(180));
  etiqAvertissement_ = new QLabel(kAvertissement, this);
  etiqAvertissement_->setObjectName(QStringLiteral("etiq_avertissement"));
  etiqAvertissement_->setAlignment(Qt::AlignCenter);
  etiqAvertissement_->setWordWrap(true);
  etiqAvertissement_->setFixedWidth(pixels(4695));
  etiqAvertissement_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
  // Keeping the hidden warning's room stops the dialog from changing size when the first edit
  // shows it.
  QSizePolicy garde = etiqAvertissement_->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  etiqAvertissement_->setSizePolicy(garde);
  etiqAvertissement_->hide();
  bas->addWidget(etiqAvertissement_);
  bas->addStretch(1);
  btnOk_ = button(QStringLiteral("btn_ok"), QStringLiteral("&Mettre à jour"), 1035, 315, this);
  btnOk_->setEnabled(false);
  btnOk_->setVisible(modifiable);
  connect(btnOk_, &QPushButton::clicked, this, &proprietes::met_a_jour);
  bas->addWidget(btnOk_);
  QPushButton* fermer = cancelButton(this, QStringLiteral("&Fermer"));
  fermer->setFixedSize(pixels(1035), pixels(315));
  bas->addWidget(fermer);
  colonne->addLayout(bas);

  // Nothing is selected at opening, so that a key pressed by mistake changes no value.
  fermer->setFocus();
}

// Labels and fields were added in pairs, so index i of both lists is the same row. Keys are read
// back from the plain-text labels.
QList<proprietes::Ligne> proprietes::lignes_saisies() const {
  QList<Ligne> result;
  for (qsizetype i = 0; i < saisieContenu_.size(); ++i)
    result.append({etiqEtiquette_[i]->text(), saisieContenu_[i]->text()});
  return result;
}

void proprietes::modifie() {
  btnOk_->setEnabled(true);
  etiqAvertissement_->show();
}

// A record that is not a project is only confirmed. A project record is first written to disk, and
// any problem stops here with the dialog still open.
void proprietes::met_a_jour() {
  const QString enreg = assemble(lignes_saisies());
  if (projet_) {
    QString probleme;
    if (contexte_.dossiers.presentation.isEmpty()) {
      probleme = QStringLiteral("Aucune présentation n'est ouverte.");
    } else if (lit_champ(cle::kTitrePresentation, enreg).trimmed().isEmpty()) {
      // The list of presentations shows this title: a presentation without one could not be chosen.
      probleme = QStringLiteral("Le titre de la présentation ne peut pas être vide.");
    } else {
      // ecrit_lignes may explain its own failure in probleme; the generic message is used only
      // when it fails without saying why.
      if (!ecrit_lignes(contexte_.dossiers.presentation + QStringLiteral("descr.txt"), {enreg}, &probleme) &&
          probleme.isEmpty())
        probleme = QStringLiteral("Le fichier descr.txt ne peut pas être écrit.");
    }
    if (!probleme.isEmpty()) {
      QMessageBox box(QMessageBox::Critical, kTitre,
                      QStringLiteral("La description de la présentation n'a pas pu être enregistrée.\n") + probleme,
                      QMessageBox::Ok, this);
      box.exec();
      return;
    }
  }
  confirm(enreg);
}
