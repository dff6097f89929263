/*
 * Edits the look of a link's hot zone in a modal dialog. The look is invisible, a frame (shape,
 * thickness, colour, shadow) or a symbol (size, colour, shadow), and a tooltip goes with it. All
 * choices work on enreg_, a copy of the record string: each control's handler writes one field,
 * then aff_aspect reads the record back and sets every control and the preview from it. The
 * chargement_ flag is raised while code fills or sets the controls, so that their signals write
 * nothing back. demande builds the dialog, runs it and returns its answer; "&Ok" writes the
 * tooltip first, then confirms enreg_.
 */
#include "Aspect_Bouton.h"

#include "ApercuAspect.h"
#include "Choix_couleur.h"
#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "page/BoutonPage.h"
#include "platform/Wingdings.h"
#include "widgets/Fonts.h"
#include "widgets/FrameShape.h"
#include "page/PageLimits.h"
#include "widgets/SymbolLabel.h"
#include "widgets/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kTitre = QStringLiteral("Editeur Scenova - Aspect de la zone sensible");
// The stored values of the look field, in the order of the radio ids 0 to 2 that choisit_aspect
// indexes.
const QString kInvisible = QStringLiteral("invisible");
const QString kCadre = QStringLiteral("cadre");
const QString kSymbole = QStringLiteral("symbole");

// Sizes of the window's parts, in twips.
constexpr int kLargeurApercu = 1575;
constexpr int kHauteurApercu = 1455;
// Every frame preview uses this one size, whatever shape the record holds.
constexpr int kLargeurCadre = 1335;
constexpr int kHauteurCadre = 1155;
constexpr int kCoteForme = 555;
constexpr int kLargeurEpaisseur = 675;
constexpr int kHauteurEpaisseur = 255;

// The place of each frame shape in the grid of shape buttons (row, column), by stored value.
constexpr int kPlaceForme[6][2] = {{0, 1}, {0, 0}, {1, 2}, {0, 2}, {1, 1}, {1, 0}};

// The preview area: white, with a grey diagonal cross-hatch.
class Hachures : public QWidget {
 public:
  explicit Hachures(QWidget* parent) : QWidget(parent) {}

 protected:
  // White goes under the pattern brush, whose gaps would otherwise show whatever lies behind the
  // widget.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(QColor(0x80, 0x80, 0x80), Qt::DiagCrossPattern));
  }
};

// The picture of a shape button: the outline drawn by the page's own frame shape.
QIcon icone_forme(int forme) {
  // Wider than tall, so that a rectangle differs from a square and an oval from a circle.
  const QSize taille(pixels(kCoteForme) - 9, pixels(kCoteForme) - 19);
  QPixmap pixmap(taille);
  pixmap.fill(Qt::transparent);
  FrameShape shape;
  shape.resize(taille);
  shape.setShape(forme);
  shape.setLineWidth(2);
  shape.setLineColor(Qt::black);
  // Only DrawChildren is passed, not DrawWindowBackground, so the pixmap stays transparent outside
  // the outline; the shape widget has no parent and is never shown.
  shape.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
  return QIcon(pixmap);
}

// The picture of a thickness button: a horizontal line that many pixels thick.
QIcon icone_epaisseur(int epaisseur) {
  const QSize taille(pixels(kLargeurEpaisseur) - 10, pixels(kHauteurEpaisseur) - 6);
  QPixmap pixmap(taille);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // The line is centred vertically: in a pixmap 11 pixels high, a thickness of 3 starts at row (11
  // - 3) / 2 = 4.
  painter.fillRect(QRect(2, (taille.height() - epaisseur) / 2, taille.width() - 4, epaisseur), Qt::black);
  return QIcon(pixmap);
}

QLabel* etiquette(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QCheckBox* coche(const QString& name, const QString& text, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

// Checks the button of that id, or none when no button has it.
void selectionne(QButtonGroup* groupe, int id) {
  if (QAbstractButton* b = groupe->button(id)) {
    b->setChecked(true);
    return;
  }
  // An exclusive group keeps its checked button checked, so exclusivity is lifted while every
  // button is unchecked, then restored.
  groupe->setExclusive(false);
  for (QAbstractButton* b : groupe->buttons()) b->setChecked(false);
  groupe->setExclusive(true);
}

// Any non-zero value, negative ones too, counts as on.
bool actif(const QString& key, const QString& record) { return lit_nombre_champ(key, record) != 0; }

}  // namespace

// The sizes offered in the size list; a record size outside them leaves the list's entry as it
// was.
const std::array<const char*, 10> Aspect_Bouton::kTailles = {"24", "32", "40", "48", "56",
                                                             "64", "72", "80", "88", "96"};

const std::vector<int>& Aspect_Bouton::codes_symboles() {
  static const std::vector<int> codes = [] {
    std::vector<int> c;
    // The list holds 222 codes: 255 down to 39, then 37 down to 33; 38 and the codes below 33 are
    // not offered. A code's index in the list is its place here, and the list is built once, on
    // the first call.
    for (int code = 255; code >= 39; --code) c.push_back(code);
    for (int code = 37; code >= 33; --code) c.push_back(code);
    return c;
  }();
  return codes;
}

Aspect_Bouton::Aspect_Bouton(const QString& enreg, EditorContext& contexte, QWidget* parent, LinkRequest request)
    : AnswerDialog(parent), contexte_(contexte), enreg_(enreg) {
  // Opened alone on a new end-of-presentation link, the close box cancels, as "&Annuler" does.
  if (request != LinkRequest::New) setCloseBoxAnswer(enreg);
  // Centred on the window that opened it, or on the screen, and whole on the screen.
  setPlacement(Placement::OnParent);
  construit();
  // Raised before the lists are filled, because setCurrentIndex(0) there emits currentIndexChanged
  // and would otherwise write the first symbol and size into the record; aff_aspect lowers it when
  // done.
  chargement_ = true;
  chargement_listes();
  aff_aspect();
  // The box shows the trimmed tooltip, and the record takes it; a record without a tooltip
  // stays without one. What is typed then stays in the box until "&Ok".
  const QString info = lit_champ(cle::kInfoBulle, enreg_);
  RecordFieldValidator::montre(saisieInfoBulle_, info.trimmed());
  if (info != info.trimmed()) enreg_ = ecrit_champ(cle::kInfoBulle, enreg_, info.trimmed());
}

void Aspect_Bouton::construit() {
  dress(QStringLiteral("Aspect_Bouton"), kTitre);
  paintWhite();
  QPalette blanc = palette();
  blanc.setColor(QPalette::Button, Qt::white);
  setPalette(blanc);

  auto* colonne = new QVBoxLayout(this);
  // SetFixedSize makes the dialog take its layout's size hint, and it cannot be resized.
  colonne->setSizeConstraint(QLayout::SetFixedSize);
  colonne->setContentsMargins(pixels(120), pixels(60), pixels(120), pixels(90));
  colonne->setSpacing(pixels(90));

  auto* cadre = new QGroupBox(QStringLiteral(" Aspect de la zone sensible "), this);
  cadre->setObjectName(QStringLiteral("cadre_aspect_zone"));
  cadre->setStyleSheet(QStringLiteral("QGroupBox#cadre_aspect_zone { font-weight: bold; }"));
  colonne->addWidget(cadre);
  auto* grille = new QGridLayout(cadre);
  grille->setContentsMargins(pixels(120), pixels(90), pixels(120), pixels(90));
  grille->setHorizontalSpacing(pixels(150));
  grille->setVerticalSpacing(pixels(90));

  // The preview: a shadow lies beneath the look it belongs to.
  supportTitre_ = new Hachures(cadre);
  supportTitre_->setObjectName(QStringLiteral("support_titre"));
  supportTitre_->setFixedSize(pixels(kLargeurApercu), pixels(kHauteurApercu));
  apercu_ = ApercuAspect::cree_slot(supportTitre_);
  grille->addWidget(supportTitre_, 0, 0, Qt::AlignLeft | Qt::AlignTop);

  auto* options = new QVBoxLayout;
  options->setSpacing(pixels(60));
  groupeAspect_ = new QButtonGroup(this);
  const QString legendes[3] = {QStringLiteral("&Invisible"), QStringLiteral("&Cadre"), QStringLiteral("&Symbole")};
  for (int i = 0; i < 3; ++i) {
    optionAspect_[i] = new QRadioButton(legendes[i], cadre);
    optionAspect_[i]->setObjectName(QStringLiteral("Option_aspect(%1)").arg(i));
    // The group ids 0, 1 and 2 are the indexes that choisit_aspect maps to invisible, cadre and
    // symbole.
    groupeAspect_->addButton(optionAspect_[i], i);
    options->addWidget(optionAspect_[i]);
  }
  options->addStretch(1);
  optionAspect_[0]->setChecked(true);
  // idClicked fires on clicks, not on setChecked, so when aff_aspect checks a radio button nothing
  // is written.
  connect(groupeAspect_, &QButtonGroup::idClicked, this, &Aspect_Bouton::choisit_aspect);
  grille->addLayout(options, 0, 1);

  // Both panels share one place; the window keeps its size when the look changes.
  auto* panneaux = new QGridLayout;
  panneaux->addWidget(construit_support_cadre(cadre), 0, 0, Qt::AlignLeft | Qt::AlignTop);
  panneaux->addWidget(construit_support_symbole(cadre), 0, 0, Qt::AlignLeft | Qt::AlignTop);
  for (QWidget* w : {static_cast<QWidget*>(supportCadre_), static_cast<QWidget*>(supportSymbole_)}) {
    // Because each panel keeps its size when hidden, the shared cell stays large enough for the
    // larger panel, whichever one is shown.
    QSizePolicy garde = w->sizePolicy();
    garde.setRetainSizeWhenHidden(true);
    w->setSizePolicy(garde);
    w->hide();
  }
  grille->addLayout(panneaux, 0, 2);
  grille->setColumnStretch(2, 1);

  auto* ligneInfo = new QHBoxLayout;
  auto* etiqInfo = etiquette(QStringLiteral("etiq_InfoBulle"), QStringLiteral("Info-Bulle :"), cadre);
  ligneInfo->addWidget(etiqInfo);
  saisieInfoBulle_ = new QLineEdit(cadre);
  saisieInfoBulle_->setObjectName(QStringLiteral("Saisie_InfoBulle"));
  QPalette bleu = saisieInfoBulle_->palette();
  bleu.setColor(QPalette::Text, QColor(0, 0, 0x80));
  saisieInfoBulle_->setPalette(bleu);
  // At most kLongueurInfoBulle characters typed, none that the record files cannot store.
  saisieInfoBulle_->setValidator(new RecordFieldValidator(
      saisieInfoBulle_, RecordFieldValidator::bip_et_bulle(saisieInfoBulle_),
      {.longueurMax = kLongueurInfoBulle,
       .messageLongueur = QStringLiteral("L'info-bulle compte %1 caractères au plus.")}));
  etiqInfo->setBuddy(saisieInfoBulle_);
  ligneInfo->addWidget(saisieInfoBulle_, 1);
  grille->addLayout(ligneInfo, 1, 0, 1, 3);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  QPushButton* annuler = cancelButton(this);
  annuler->setFixedSize(pixels(1215), pixels(375));
  boutons->addWidget(annuler);
  QPushButton* ok = button(QStringLiteral("btn_Ok"), QStringLiteral("&Ok"), 1215, 375, this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    // The tooltip reaches the record here only; a record without one stays without one.
    const QString info = saisieInfoBulle_->text();
    if (info != lit_champ(cle::kInfoBulle, enreg_)) enreg_ = ecrit_champ(cle::kInfoBulle, enreg_, info);
    confirm(enreg_);
  });
  boutons->addWidget(ok);
  colonne->addLayout(boutons);
}

QFrame* Aspect_Bouton::construit_support_cadre(QWidget* parent) {
  supportCadre_ = new QFrame(parent);
  supportCadre_->setObjectName(QStringLiteral("Support_cadre"));
  auto* ligne = new QHBoxLayout(supportCadre_);
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->setSpacing(pixels(150));

  auto* formes = new QGridLayout;
  formes->setSpacing(pixels(30));
  groupeForme_ = new QButtonGroup(this);
  const char* noms[6] = {"Rectangle", "Carré", "Ovale", "Cercle", "Rectangle arrondi", "Carré arrondi"};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QToolButton(supportCadre_);
    b->setObjectName(QStringLiteral("option_forme(%1)").arg(i));
    b->setCheckable(true);
    b->setFixedSize(pixels(kCoteForme), pixels(kCoteForme));
    b->setIcon(icone_forme(i));
    b->setIconSize(b->size() - QSize(8, 8));
    b->setToolTip(QString::fromUtf8(noms[i]));
    // The button id is the stored shape value, kPlaceForme gives its cell, and the icon is drawn
    // from the same value.
    groupeForme_->addButton(b, i);
    formes->addWidget(b, kPlaceForme[i][0], kPlaceForme[i][1]);
    optionForme_[i] = b;
  }
  // A default until a record is shown; aff_cadre then selects the button from the record, or none.
  optionForme_[1]->setChecked(true);
  connect(groupeForme_, &QButtonGroup::idClicked, this, [this](int i) {
    if (chargement_) return;
    ecrit_nombre(cle::kBtnFormeCadre, i);
    aff_aspect();
  });
  auto* colonneFormes = new QVBoxLayout;
  colonneFormes->addLayout(formes);
  colonneFormes->addStretch(1);
  ligne->addLayout(colonneFormes);

  auto* epaisseurs = new QVBoxLayout;
  epaisseurs->setSpacing(0);
  groupeEpaisseur_ = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(supportCadre_);
    b->setObjectName(QStringLiteral("option_épaisseur(%1)").arg(i));
    b->setCheckable(true);
    b->setFixedSize(pixels(kLargeurEpaisseur), pixels(kHauteurEpaisseur));
    b->setIcon(icone_epaisseur(i + 1));
    b->setIconSize(b->size() - QSize(6, 4));
    b->setToolTip(QStringLiteral("Epaisseur %1").arg(i + 1));
    // Ids run from 0 to 4, while the record stores thicknesses 1 to 5: the handler adds one and
    // aff_cadre subtracts it.
    groupeEpaisseur_->addButton(b, i);
    epaisseurs->addWidget(b);
    optionEpaisseur_[i] = b;
  }
  optionEpaisseur_[0]->setChecked(true);
  connect(groupeEpaisseur_, &QButtonGroup::idClicked, this, [this](int i) {
    if (chargement_) return;
    ecrit_nombre(cle::kBtnEpaisseurCadre, i + 1);
    aff_aspect();
  });
  epaisseurs->addStretch(1);
  ligne->addLayout(epaisseurs);

  auto* couleurs = new QVBoxLayout;
  couleurs->setSpacing(pixels(90));
  auto* couleur = button(QStringLiteral("btn_cadreCouleur"), QStringLiteral("Couleur"), supportCadre_);
  // The frame and symbol panels both write kBtnCouleur, so a colour chosen for one look is kept
  // when the look changes.
  connect(couleur, &QPushButton::clicked, this, [this] { choisit_couleur(cle::kBtnCouleur); });
  couleurs->addWidget(couleur);
  cocheCadreOmbre_ = coche(QStringLiteral("Coche_CadreOmbre"), QStringLiteral("Ombre"), supportCadre_);
  // toggled also fires when aff_cadre sets the box, hence the chargement_ test. The shadow colour
  // button is enabled by aff_cadre, through aff_aspect, and not here.
  connect(cocheCadreOmbre_, &QCheckBox::toggled, this, [this](bool on) {
    if (chargement_) return;
    ecrit_nombre(cle::kBtnOmbre, on ? 1 : 0);
    aff_aspect();
  });
  couleurs->addWidget(cocheCadreOmbre_);
  btnCadreCouleurOmbre_ =
      button(QStringLiteral("btn_CadreCouleurOmbre"), QStringLiteral("Couleur Ombre"), supportCadre_);
  btnCadreCouleurOmbre_->setEnabled(false);
  connect(btnCadreCouleurOmbre_, &QPushButton::clicked, this, [this] { choisit_couleur(cle::kBtnOmbreCouleur); });
  couleurs->addWidget(btnCadreCouleurOmbre_);
  couleurs->addStretch(1);
  ligne->addLayout(couleurs);
  ligne->addStretch(1);
  return supportCadre_;
}

QWidget* Aspect_Bouton::construit_support_symbole(QWidget* parent) {
  auto* groupe = new QGroupBox(QStringLiteral(" Symbole (taille fixe) "), parent);
  supportSymbole_ = groupe;
  groupe->setObjectName(QStringLiteral("support_symbole"));
  auto* grille = new QGridLayout(groupe);
  grille->setContentsMargins(pixels(120), pixels(60), pixels(120), pixels(90));
  grille->setHorizontalSpacing(pixels(150));
  grille->setVerticalSpacing(pixels(30));

  auto* etiqSymbole = etiquette(QStringLiteral("etiq_symbole"), QStringLiteral("Choix du symbole :"), groupe);
  grille->addWidget(etiqSymbole, 0, 0);
  listeSymboles_ = new QComboBox(groupe);
  listeSymboles_->setObjectName(QStringLiteral("liste_symboles"));
  // With the Wingdings family, each entry's text shows as the glyph of its code.
  listeSymboles_->setFont(police(wingdingsFamily(), 18));
  listeSymboles_->setMaxVisibleItems(12);
  listeSymboles_->setFixedWidth(pixels(1095));
  listeSymboles_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // A symbol chosen, also the one the list already shows: a record whose code is not in the list
  // shows the first entry, which the author must still be able to choose.
  const auto choisit_symbole = [this](int i) {
    if (chargement_ || i < 0) return;
    ecrit_nombre(cle::kBtnCodeSymbole, listeSymboles_->itemData(i).toInt());
    aff_aspect();
  };
  // currentIndexChanged reports changes of index; activated also reports a pick of the entry
  // already shown, which currentIndexChanged does not. When the author picks another entry, both
  // fire and the same value is written twice.
  connect(listeSymboles_, &QComboBox::currentIndexChanged, this, choisit_symbole);
  connect(listeSymboles_, &QComboBox::activated, this, choisit_symbole);
  grille->addWidget(listeSymboles_, 1, 0);

  auto* etiqTaille = etiquette(QStringLiteral("etiq_taille"), QStringLiteral("Taille :"), groupe);
  grille->addWidget(etiqTaille, 0, 1);
  listeTailles_ = new QComboBox(groupe);
  listeTailles_->setObjectName(QStringLiteral("liste_tailles"));
  // Editable without inserting: typed text is not added as an entry, and choisit_taille reads the
  // text of the entry at the index it receives.
  listeTailles_->setEditable(true);
  listeTailles_->setInsertPolicy(QComboBox::NoInsert);
  // Replaced by "24" once chargement_listes selects the first entry.
  listeTailles_->setEditText(QStringLiteral("18"));
  listeTailles_->setFixedWidth(pixels(855));
  const auto choisit_taille = [this](int i) {
    if (chargement_ || i < 0) return;
    ecrit_nombre(cle::kBtnTailleSymbole, listeTailles_->itemText(i).toInt());
    aff_aspect();
  };
  connect(listeTailles_, &QComboBox::currentIndexChanged, this, choisit_taille);
  connect(listeTailles_, &QComboBox::activated, this, choisit_taille);
  grille->addWidget(listeTailles_, 1, 1, Qt::AlignTop);

  auto* couleurs = new QVBoxLayout;
  couleurs->setSpacing(pixels(30));
  auto* couleur = button(QStringLiteral("btn_couleur"), QStringLiteral("&Couleur"), groupe);
  connect(couleur, &QPushButton::clicked, this, [this] { choisit_couleur(cle::kBtnCouleur); });
  couleurs->addWidget(couleur);
  cocheOmbre_ = coche(QStringLiteral("coche_ombre"), QStringLiteral("&Ombre"), groupe);
  connect(cocheOmbre_, &QCheckBox::toggled, this, [this](bool on) {
    if (chargement_) return;
    ecrit_nombre(cle::kBtnOmbre, on ? 1 : 0);
    aff_aspect();
  });
  couleurs->addWidget(cocheOmbre_);
  btnCouleurOmbre_ = button(QStringLiteral("btn_CouleurOmbre"), QStringLiteral("Couleur Omb&re"), groupe);
  btnCouleurOmbre_->setEnabled(false);
  connect(btnCouleurOmbre_, &QPushButton::clicked, this, [this] { choisit_couleur(cle::kBtnOmbreCouleur); });
  couleurs->addWidget(btnCouleurOmbre_);
  // The colour column spans rows 0 to 2, and row 2 takes the spare height.
  grille->addLayout(couleurs, 0, 2, 3, 1);
  grille->setRowStretch(2, 1);

  etiqSymbole->setBuddy(listeSymboles_);
  etiqTaille->setBuddy(listeTailles_);
  return groupe;
}

void Aspect_Bouton::chargement_listes() {
  // Each entry shows its glyph, drawn as the pages draw the symbol of that code.
  QStringList textes;
  for (int code : codes_symboles()) textes.append(wingdingsText(code));
  listeSymboles_->addItems(textes);
  for (int i = 0; i < int(codes_symboles().size()); ++i) {
    const int code = codes_symboles()[i];
    // UserRole holds the code that choisit_symbole writes; the entry's text is the glyph alone.
    listeSymboles_->setItemData(i, code, Qt::UserRole);
    listeSymboles_->setItemData(i, QStringLiteral("Symbole %1").arg(code), Qt::AccessibleTextRole);
  }
  // These selections happen while chargement_ is raised, so the record keeps its own symbol and
  // size.
  listeSymboles_->setCurrentIndex(0);
  for (const char* taille : kTailles) listeTailles_->addItem(QLatin1String(taille));
  listeTailles_->setCurrentIndex(0);
}

// --- Showing the record ----------------------------------------------------------------------

void Aspect_Bouton::aff_aspect() {
  // Raised for the whole redraw: setting check boxes and lists here emits signals whose handlers
  // must not write back.
  chargement_ = true;
  const QString aspect = lit_champ(cle::kBtnAspect, enreg_);
  if (aspect == kCadre) {
    aff_cadre();
  } else if (aspect == kSymbole) {
    aff_symbole();
  } else {
    // An invisible zone; so too any other look, which the pages draw as an invisible zone: the
    // record keeps its value until the author picks a look.
    optionAspect_[0]->setChecked(true);
    supportCadre_->hide();
    supportSymbole_->hide();
    // An invisible look gets a zero-sized zone, and the word "Invisible" is centred in its place.
    montre_apercu(0, 0);
    const QFont font = police(QStringLiteral("Arial"), 18);
    const QFontMetrics metrics(font);
    BoutonPage* mot = apercu_.btn;
    // Any symbol left from an earlier look is cleared before the word is set.
    mot->clearSymbol();
    mot->setCaption(QStringLiteral("Invisible"), font, Qt::black);
    // Two pixels wider than the text's advance, and as high as the font's line.
    mot->resize(metrics.horizontalAdvance(QStringLiteral("Invisible")) + 2, metrics.height());
    mot->move((supportTitre_->width() - mot->width()) / 2, (supportTitre_->height() - mot->height()) / 2);
    mot->show();
  }
  chargement_ = false;
}

void Aspect_Bouton::aff_cadre() {
  optionAspect_[1]->setChecked(true);
  supportSymbole_->hide();
  supportCadre_->show();
  // Shapes outside 0-5 and thicknesses outside 1-5 have no button: none is selected, and the
  // preview draws them as the pages do.
  selectionne(groupeForme_, lit_entier_champ(cle::kBtnFormeCadre, enreg_));
  const int epaisseur = lit_entier_champ(cle::kBtnEpaisseurCadre, enreg_);
  // Example: a thickness of 3 selects id 2; a thickness of 7 gives -1, so no button is checked.
  selectionne(groupeEpaisseur_, epaisseur >= 1 && epaisseur <= 5 ? epaisseur - 1 : -1);
  const bool ombre = actif(cle::kBtnOmbre, enreg_);
  cocheCadreOmbre_->setChecked(ombre);
  btnCadreCouleurOmbre_->setEnabled(ombre);
  place_cadre();
}

void Aspect_Bouton::aff_symbole() {
  optionAspect_[2]->setChecked(true);
  supportCadre_->hide();
  supportSymbole_->show();
  const int code = lit_entier_champ(cle::kBtnCodeSymbole, enreg_);
  const auto& codes = codes_symboles();
  const auto trouve = std::find(codes.begin(), codes.end(), code);
  // A code not in the list shows entry 0 (code 255) and leaves the record unchanged, since
  // chargement_ is raised; choosing that entry then goes through activated.
  listeSymboles_->setCurrentIndex(trouve == codes.end() ? 0 : int(trouve - codes.begin()));
  const int taille = listeTailles_->findText(QString::number(lit_entier_champ(cle::kBtnTailleSymbole, enreg_)));
  // A size not offered, such as 30, leaves the list on its previous entry.
  if (taille >= 0) listeTailles_->setCurrentIndex(taille);
  const bool ombre = actif(cle::kBtnOmbre, enreg_);
  cocheOmbre_->setChecked(ombre);
  btnCouleurOmbre_->setEnabled(ombre);
  place_symbole();
}

void Aspect_Bouton::montre_apercu(int largeur, int hauteur) {
  // The page code draws the look on a hot zone of that size in the preview area; the zone is
  // then centred by the caller.
  QString r = enreg_;
  // Only the copy r gets the centred position and size, so the preview never changes the record's
  // own geometry.
  r = ecrit_champ(cle::kBtnX, r, QString::number((supportTitre_->width() - largeur) / 2));
  r = ecrit_champ(cle::kBtnY, r, QString::number((supportTitre_->height() - hauteur) / 2));
  r = ecrit_champ(cle::kBtnLargeur, r, QString::number(largeur));
  r = ecrit_champ(cle::kBtnHauteur, r, QString::number(hauteur));
  montre_bouton(apercu_, r, Apparence::Apercu);
  apercu_.btn->setToolTip(QString());
}

void Aspect_Bouton::place_cadre() {
  // The frame is centred and its shadow lies one pixel further right and down per unit of line
  // width, as on the page.
  montre_apercu(pixels(kLargeurCadre), pixels(kHauteurCadre));
  // The frame look has no symbol label, and its shadow shows only when the box is checked.
  apercu_.btn->hide();
  if (!cocheCadreOmbre_->isChecked()) apercu_.cadreOmbre->hide();
}

void Aspect_Bouton::place_symbole() {
  montre_apercu(0, 0);
  BoutonPage* symbole = apercu_.btn;
  symbole->move((supportTitre_->width() - symbole->width()) / 2, (supportTitre_->height() - symbole->height()) / 2);
  // The shadow lies half the font size, counted in twips, to the right and down.
  SymbolLabel* ombre = apercu_.ombre;
  const double decalage = std::abs(PageLimits::points(lit_nombre_champ(cle::kBtnTailleSymbole, enreg_))) / 2.0 / 15.0;
  // Rounding comes after the addition: an x of 40 with an offset of 0.8 gives qRound(40.8) = 41.
  ombre->move(qRound(symbole->x() + decalage), qRound(symbole->y() + decalage));
  if (!cocheOmbre_->isChecked()) ombre->hide();
}

// --- The author's choices ----------------------------------------------------------------------

void Aspect_Bouton::choisit_aspect(int i) {
  if (chargement_) return;
  const QString aspects[3] = {kInvisible, kCadre, kSymbole};
  // Only the look field changes; the fields of the other looks stay in the record, so switching
  // back shows them as they were.
  enreg_ = ecrit_champ(cle::kBtnAspect, enreg_, aspects[i]);
  aff_aspect();
}

void Aspect_Bouton::ecrit_nombre(const QString& cle, double valeur) {
  enreg_ = ecrit_champ(cle, enreg_, texte_nombre(valeur));
}

void Aspect_Bouton::choisit_couleur(const QString& cle) {
  const QString couleur = Choix_couleur::demande(lit_champ(cle, enreg_), contexte_, {}, this);
  // An empty answer means no colour was chosen, and the record stays as it is.
  if (couleur.isEmpty()) return;
  enreg_ = ecrit_champ(cle, enreg_, couleur);
  aff_aspect();
}

// --- Window ----------------------------------------------------------------------------------

QString Aspect_Bouton::demande(const QString& enreg, EditorContext& contexte, QWidget* parent, LinkRequest request) {
  // The dialog lives on the stack: exec blocks until it closes, and its answer is read before it
  // is destroyed.
  Aspect_Bouton dialog(enreg, contexte, parent, request);
  dialog.exec();
  return dialog.reponse();
}
