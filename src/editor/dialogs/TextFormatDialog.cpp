#include "TextFormatDialog.h"

#include "Choix_couleur.h"
#include "KeptPlace.h"
#include "core/Couleur.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/EditorContext.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace {

// The side of a picture button, in pixels.
constexpr int kCoteBouton = 24;

// A letter drawn in the middle of a button picture.
void lettre(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& color) {
  p.setFont(font);
  p.setPen(color);
  p.drawText(r, Qt::AlignCenter, text);
}

QFont police_icone(bool bold = false, bool italic = false, bool underline = false) {
  QFont font = police(QStringLiteral("Times New Roman"), 12, bold, italic, underline);
  return font;
}

// Three or four lines of text aligned one way, as the alignment buttons show.
void lignes(QPainter& p, Qt::Alignment alignment) {
  p.setPen(QPen(Qt::black, 2));
  const int longueurs[] = {16, 10, 16, 8};
  for (int i = 0; i < 4; ++i) {
    const int y = 5 + i * 4;
    const int l = longueurs[i];
    int x = 4;
    if (alignment & Qt::AlignRight) x = 20 - l;
    else if (alignment & Qt::AlignHCenter) x = 12 - l / 2;
    p.drawLine(x, y, x + l, y);
  }
}

}  // namespace

const std::array<QString, 3> TextFormatDialog::kPolices = {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                                            QStringLiteral("Courier New")};

TextFormatDialog::TextFormatDialog(const QString& enreg, EditorContext& contexte, const Apercu& apercu,
                                   const QString& cleHaut, const QString& cleGauche, const QString& modele,
                                   const QString& genreModele, QWidget* parent)
    : AnswerDialog(parent),
      contexte_(contexte),
      apercu_(apercu),
      enreg_(enreg),
      original_(enreg),
      cleHaut_(cleHaut),
      cleGauche_(cleGauche),
      modele_(modele),
      genreModele_(genreModele) {
  if (parent) setWindowIcon(parent->window()->windowIcon());
  setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
  // Escape reaches reject(), which puts the record back.
  setEscapeCancels(false);
  // The top is kept under the X key and the left under the Y key.
  keepPlace(keptPlace(contexte_.parametres, cleGauche_, cleHaut_), [this](const QPoint& place) {
    contexte_.parametres = withKeptPlace(contexte_.parametres, cleGauche_, cleHaut_, place);
  });
}

void TextFormatDialog::ecrit(const QString& key, const QString& value) {
  enreg_ = ecrit_champ(key, enreg_, value);
  montre();
}

void TextFormatDialog::montre() {
  if (apercu_) apercu_(enreg_);
}

QToolButton* TextFormatDialog::bouton_image(const QString& name, Dessin dessin, const QString& tooltip, Qt::Key key,
                                            bool checkable) {
  QPixmap image(kCoteBouton, kCoteBouton);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = image.rect();
    switch (dessin) {
      case Dessin::Gras: lettre(p, r, QStringLiteral("G"), police_icone(true), Qt::black); break;
      case Dessin::Italique: lettre(p, r, QStringLiteral("I"), police_icone(true, true), Qt::black); break;
      case Dessin::Souligne: lettre(p, r, QStringLiteral("S"), police_icone(true, false, true), Qt::black); break;
      case Dessin::Couleur:
        lettre(p, r.adjusted(0, -4, 0, -4), QStringLiteral("A"), police_icone(true), Qt::black);
        p.fillRect(4, 17, 16, 4, QColor(0xC0, 0, 0));
        break;
      case Dessin::Ombre:
        lettre(p, r.translated(2, 2), QStringLiteral("A"), police_icone(true), QColor(0x80, 0x80, 0x80));
        lettre(p, r, QStringLiteral("A"), police_icone(true), Qt::black);
        break;
      case Dessin::CouleurOmbre:
        lettre(p, r.adjusted(2, -2, 2, -2), QStringLiteral("A"), police_icone(true), QColor(0x80, 0x80, 0x80));
        lettre(p, r.adjusted(0, -4, 0, -4), QStringLiteral("A"), police_icone(true), Qt::black);
        p.fillRect(4, 17, 16, 4, QColor(0xC0, 0, 0xC0));
        break;
      case Dessin::Gauche: lignes(p, Qt::AlignLeft); break;
      case Dessin::Droite: lignes(p, Qt::AlignRight); break;
      case Dessin::Centre: lignes(p, Qt::AlignHCenter); break;
    }
  }
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setIcon(QIcon(image));
  button->setIconSize(image.size());
  button->setFixedSize(kCoteBouton + 4, kCoteBouton + 4);
  button->setCheckable(checkable);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setShortcut(QKeySequence(Qt::ALT | key));
  const QString touche = QKeySequence(key).toString(QKeySequence::NativeText);
  button->setToolTip(QStringLiteral("%1 (Alt+%2)").arg(tooltip, touche));
  button->setAccessibleName(tooltip);
  return button;
}

void TextFormatDialog::construit_commun() {
  // The font buttons show their name in their own face.
  const QString legendes[3] = {QStringLiteral("A&rial"), QStringLiteral("Ti&mes New Roman"),
                               QStringLiteral("Courier &New")};
  groupePolice_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    optionPolice_[i] = new QRadioButton(legendes[i], this);
    optionPolice_[i]->setObjectName(QStringLiteral("option_police(%1)").arg(i));
    optionPolice_[i]->setFont(police(kPolices[i], 9));
    groupePolice_->addButton(optionPolice_[i], i);
  }
  // A click writes the face even on the button already chosen: a record naming another font
  // takes the one clicked.
  connect(groupePolice_, &QButtonGroup::idClicked, this, [this](int i) { ecrit(cle::kPolice, kPolices[i]); });

  cocheGras_ = bouton_image(QStringLiteral("coche_gras"), Dessin::Gras, QStringLiteral("Gras"), Qt::Key_G, true);
  connect(cocheGras_, &QToolButton::clicked, this, [this](bool on) { ecrit(cle::kGras, texte_nombre(on ? 1 : 0)); });
  cocheItalique_ =
      bouton_image(QStringLiteral("coche_italique"), Dessin::Italique, QStringLiteral("Italique"), Qt::Key_I, true);
  connect(cocheItalique_, &QToolButton::clicked, this,
          [this](bool on) { ecrit(cle::kItalique, texte_nombre(on ? 1 : 0)); });
  btnCouleur_ = bouton_image(QStringLiteral("btn_couleur"), Dessin::Couleur, QStringLiteral("Couleur du texte"),
                             Qt::Key_U, false);
  connect(btnCouleur_, &QToolButton::clicked, this,
          [this] { choisit_couleur(cle::kCouleur, lit_champ(cle::kCouleur, enreg_)); });
  cocheOmbre_ = bouton_image(QStringLiteral("coche_ombre"), Dessin::Ombre, QStringLiteral("Ombre"), Qt::Key_B, true);
  connect(cocheOmbre_, &QToolButton::clicked, this, [this](bool on) {
    btnOmbre_->setEnabled(on);
    ecrit(cle::kOmbre, texte_nombre(on ? 1 : 0));
  });
  btnOmbre_ = bouton_image(QStringLiteral("btn_ombre"), Dessin::CouleurOmbre, QStringLiteral("Couleur de l'ombre"),
                           Qt::Key_E, false);
  connect(btnOmbre_, &QToolButton::clicked, this, [this] {
    // The chooser starts from the colour the shadow is drawn in.
    choisit_couleur(cle::kOmbreCouleur,
                    texte_nombre(static_cast<double>(colorref(couleur_champ(cle::kOmbreCouleur, enreg_)))));
  });

  QPushButton* annuler = button(QStringLiteral("btn_annuler"), QStringLiteral("&Annuler"), 1000, 345, this);
  connect(annuler, &QPushButton::clicked, this, &TextFormatDialog::reject);
  btnAnnuler_ = annuler;
  QPushButton* ok = button(QStringLiteral("Btn_Ok"), QStringLiteral("&Ok"), 1000, 345, this);
  ok->setToolTip(QStringLiteral("Fermer"));
  ok->setDefault(true);
  btnOk_ = ok;
}

void TextFormatDialog::initialise_commun() {
  // The face is compared exactly; a font none of the buttons names keeps Arial shown, and the
  // record keeps its font until a button is clicked.
  const QString face = lit_champ(cle::kPolice, enreg_);
  optionPolice_[0]->setChecked(true);
  for (int i = 0; i < 3; ++i)
    if (face == kPolices[i]) {
      optionPolice_[i]->setChecked(true);
      break;
    }
  cocheGras_->setChecked(lit_entier_champ(cle::kGras, enreg_) != 0);
  cocheItalique_->setChecked(lit_entier_champ(cle::kItalique, enreg_) != 0);
  cocheOmbre_->setChecked(lit_entier_champ(cle::kOmbre, enreg_) != 0);
  btnOmbre_->setEnabled(cocheOmbre_->isChecked());
}

void TextFormatDialog::choisit_taille(int taille) { ecrit(cle::kTaille, texte_nombre(taille)); }

void TextFormatDialog::choisit_couleur(const QString& key, const QString& depart) {
  // Each colour tried is shown on the canvas at once, outside the record.
  const Choix_couleur::CibleCouleur cible = [this, key](const QColor& c) {
    if (apercu_) apercu_(ecrit_champ(key, enreg_, texte_nombre(static_cast<double>(colorref(c)))));
  };
  const QString couleur = Choix_couleur::demande(depart, contexte_, cible, this);
  if (!couleur.isEmpty()) enreg_ = ecrit_champ(key, enreg_, couleur);
  // Also after a cancel: the canvas shows the record again, not the last colour tried.
  montre();
}

void TextFormatDialog::confirme(const QString& enregModele) {
  // The model is a convenience for the next object: a write that fails is told, and the record
  // is kept all the same. Only the kind's own objects make its model.
  if (!contexte_.dossiers.defaut.isEmpty() && lit_champ(cle::kType, enregModele) == genreModele_) {
    QString erreur;
    if (!ecrit_modele(contexte_.dossiers.defaut, modele_, enregModele, &erreur)) {
      QMessageBox box(QMessageBox::Warning, windowTitle(),
                      QStringLiteral("Le modèle %1.TXT n'a pas pu être enregistré.\n%2").arg(modele_, erreur),
                      QMessageBox::Ok, this);
      box.exec();
    }
  }
  confirm(enreg_);
}

void TextFormatDialog::reject() {
  // "&Annuler", Escape and the close box: the record as it came, shown again; the answer stays
  // empty, as it is until "&Ok".
  enreg_ = original_;
  montre();
  AnswerDialog::reject();
}
