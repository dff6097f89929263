#include "positionner.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "page/DeplaceObjet.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "page/PageLimits.h"
#include "page/PageView.h"
#include "widgets/PaintedIcons.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

const QString kTitre = QStringLiteral("Editeur Scenova - Taille et position");
// A page of the editor's first size, for a plain page whose size nothing tells.
const QSize kPageDefaut(640, 480);
// Significant digits of the place and size fields, as the canvas writes them.
constexpr int kChiffres = 7;

// A number of a record as a place or a size on a page: fractions kept, within what a page holds.
double place(const QString& key, const QString& record) {
  const double v = lit_nombre_champ(key, record);
  return std::isfinite(v) ? std::clamp<double>(v, -PageLimits::kMaxPixels, PageLimits::kMaxPixels) : 0;
}
double longueur(const QString& key, const QString& record) {
  const double v = lit_nombre_champ(key, record);
  return std::isfinite(v) ? std::clamp<double>(v, 0, PageLimits::kMaxPixels) : 0;
}

QLabel* lecture(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setIndent(pixels(45));
  label->setFixedSize(pixels(735), pixels(285));
  return label;
}

// The canvas of the editor's window, whose size a plain page takes.
QSize taille_canevas(QWidget* parent) {
  if (!parent) return {};
  const auto* canevas = parent->window()->findChild<QWidget*>(QStringLiteral("fond"));
  return canevas ? canevas->size() : QSize();
}

}  // namespace

positionner::positionner(const QString& enreg, EditorContext& contexte, const QSize& taillePage,
                         const QColor& couleurPage, const QImage& imagePage, const FormatDialog& formatTexte,
                         QWidget* parent)
    : AnswerDialog(parent), contexte_(contexte), formatTexte_(formatTexte), enreg_(enreg) {
  // The close box hands the record back as it came.
  setCloseBoxAnswer(enreg);
  // Centred on the screen the editor is on.
  setPlacement(Placement::OnScreen);
  construit(taillePage, couleurPage, imagePage);
  initialise_position();
}

void positionner::construit(const QSize& taillePage, const QColor& couleurPage, const QImage& imagePage) {
  dress(QStringLiteral("positionner"), kTitre);

  defilement_ = new QScrollArea(this);
  defilement_->setObjectName(QStringLiteral("defilement"));
  defilement_->setFrameShape(QFrame::NoFrame);
  defilement_->setWidgetResizable(false);
  // The copy of the page: its colour, and its background picture from the top-left corner.
  fond_ = new PageView(contexte_.dossiers, Apparence::Editeur, nullptr);
  fond_->setBackground(couleurPage, imagePage);
  fond_->setFixedSize(taillePage.expandedTo(QSize(1, 1)));
  defilement_->setWidget(fond_);
  defilement_->viewport()->installEventFilter(this);

  zoneTexte_ = fond_->textLabel();
  vignette_ = fond_->thumbnail();
  vignette_->setObjectName(QStringLiteral("vignette"));
  for (QWidget* w : {static_cast<QWidget*>(zoneTexte_), static_cast<QWidget*>(vignette_)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }

  support_ = new QFrame(this);
  support_->setObjectName(QStringLiteral("support"));
  support_->setAutoFillBackground(true);
  QPalette blanc = support_->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  support_->setPalette(blanc);
  auto* grille = new QGridLayout(support_);
  grille->setContentsMargins(pixels(90), pixels(90), pixels(90), pixels(90));
  grille->setHorizontalSpacing(pixels(60));
  grille->setVerticalSpacing(pixels(90));
  etiqX_ = lecture(QStringLiteral("etiq_X"), support_);
  etiqY_ = lecture(QStringLiteral("etiq_Y"), support_);
  etiqLargeur_ = lecture(QStringLiteral("etiq_largeur"), support_);
  etiqHauteur_ = lecture(QStringLiteral("etiq_hauteur"), support_);
  const QString legendes[4] = {QStringLiteral("X :"), QStringLiteral("Y :"), QStringLiteral("L :"),
                               QStringLiteral("H :")};
  QLabel* lectures[4] = {etiqX_, etiqY_, etiqLargeur_, etiqHauteur_};
  for (int i = 0; i < 4; ++i) {
    auto* legende = new QLabel(legendes[i], support_);
    legende->setObjectName(QStringLiteral("etiq_legende(%1)").arg(i));
    grille->addWidget(legende, 0, 2 * i, Qt::AlignRight);
    grille->addWidget(lectures[i], 0, 2 * i + 1);
  }
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  QPushButton* annuler = cancelButton(support_);
  annuler->setFixedSize(pixels(1095), pixels(375));
  boutons->addWidget(annuler);
  btnModifier_ = button(QStringLiteral("btn_modifier"), QStringLiteral("&Modifier"), 1095, 375, support_);
  btnModifier_->setEnabled(false);
  connect(btnModifier_, &QPushButton::clicked, this, &positionner::modifier);
  boutons->addWidget(btnModifier_);
  QPushButton* ok = button(QStringLiteral("btn_ok"), QStringLiteral("Ok"), 1095, 375, support_);
  ok->setDefault(true);
  // A record of a kind the dialog does not place goes back as it came.
  connect(ok, &QPushButton::clicked, this, [this] { confirm(enreg_); });
  boutons->addWidget(ok);
  grille->addLayout(boutons, 1, 0, 1, 8);
  support_->adjustSize();
  support_->raise();

  // The inside shows the page at its real size, as far as the screen allows; a larger page
  // scrolls. The buttons and readouts lie over the page's bottom-right corner.
  QSize visible = fond_->size();
  if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
    visible = visible.boundedTo(screen->availableGeometry().size() - QSize(pixels(70), pixels(600)));
  visible = visible.expandedTo(support_->size());
  // A page that fits shows whole, without scroll bars; one bar may take the room that makes the
  // other one needed.
  const int barre = defilement_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, defilement_);
  bool horizontale = fond_->width() > visible.width();
  bool verticale = fond_->height() > visible.height();
  if (horizontale && !verticale) verticale = fond_->height() > visible.height() - barre;
  if (verticale && !horizontale) horizontale = fond_->width() > visible.width() - barre;
  defilement_->setHorizontalScrollBarPolicy(horizontale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  defilement_->setVerticalScrollBarPolicy(verticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setFixedSize(visible);
}

void positionner::resizeEvent(QResizeEvent* event) {
  AnswerDialog::resizeEvent(event);
  defilement_->setGeometry(rect());
  place_support();
}

void positionner::place_support() {
  // In the bottom-right corner of what shows of the page, clear of the scroll bars.
  const QRect vue = defilement_->viewport()->geometry().translated(defilement_->pos());
  support_->move(vue.right() + 1 - support_->width(), vue.bottom() + 1 - support_->height());
}

// --- The object ------------------------------------------------------------------------------

void positionner::initialise_position() {
  const QString type = lit_champ(cle::kType, enreg_);
  if (type == genre::kLienTexte) {
    objet_ = Objet::Texte;
    lit_geometrie();
    montre_zone_texte();
    btnModifier_->setEnabled(static_cast<bool>(formatTexte_));
    aff_position_texte();
  } else if (type == genre::kLienVignette || type == genre::kLienVideo) {
    objet_ = Objet::Vignette;
    lit_geometrie();
    montre_vignette();
    aff_position_vignette();
  }
}

void positionner::lit_geometrie() {
  gauche_ = place(cle::kX, enreg_);
  haut_ = place(cle::kY, enreg_);
  largeur_ = longueur(cle::kLargeur, enreg_);
  hauteur_ = longueur(cle::kHauteur, enreg_);
  // An object without a size could not be taken with the mouse: it shows at the smallest size a
  // resize leaves, which the record takes once the object is moved or resized.
  if (largeur_ <= 0) largeur_ = kTailleMinimum;
  if (hauteur_ <= 0) hauteur_ = kTailleMinimum;
}

QString positionner::enreg_affiche() const {
  QString r = enreg_;
  if (longueur(cle::kLargeur, r) <= 0) r = ecrit_champ(cle::kLargeur, r, texte_nombre(kTailleMinimum, kChiffres));
  if (longueur(cle::kHauteur, r) <= 0) r = ecrit_champ(cle::kHauteur, r, texte_nombre(kTailleMinimum, kChiffres));
  return r;
}

void positionner::montre_zone_texte() {
  // The text file of the zone, when the record names one that can be read.
  const QString contenu = fond_->readText(lit_champ(cle::kFichierTexte, enreg_).trimmed());
  fond_->showText(enreg_affiche(), &contenu);
}

QImage positionner::image_vignette() const {
  if (lit_champ(cle::kType, enreg_) == genre::kLienVideo) return image_zone_video();
  // A missing or unreadable picture leaves the bordered frame, which can still be placed.
  return fond_->readPicture(FileKind::Vignette, lit_champ(cle::kFichierVignette, enreg_).trimmed());
}

void positionner::montre_vignette() { fond_->showThumbnail(enreg_affiche(), image_vignette()); }

void positionner::aff_position() {
  etiqX_->setText(texte_nombre(gauche_, kChiffres));
  etiqY_->setText(texte_nombre(haut_, kChiffres));
  etiqLargeur_->setText(texte_nombre(largeur_, kChiffres));
  etiqHauteur_->setText(texte_nombre(hauteur_, kChiffres));
}

void positionner::aff_position_texte() { aff_position(); }

void positionner::aff_position_vignette() { aff_position(); }

void positionner::memorise() {
  enreg_ = ecrit_champ(cle::kX, enreg_, texte_nombre(gauche_, kChiffres));
  enreg_ = ecrit_champ(cle::kY, enreg_, texte_nombre(haut_, kChiffres));
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, texte_nombre(largeur_, kChiffres));
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, texte_nombre(hauteur_, kChiffres));
}

void positionner::modifier() {
  if (objet_ != Objet::Texte || !formatTexte_) return;
  const QString copie = enreg_;
  const QString resultat = formatTexte_(enreg_, [this](const QString& apercu) {
    // The format being tried, shown on this dialog's own text zone.
    const QString garde = enreg_;
    enreg_ = apercu;
    montre_zone_texte();
    enreg_ = garde;
  });
  enreg_ = resultat.isEmpty() ? copie : resultat;
  lit_geometrie();
  montre_zone_texte();
  aff_position_texte();
}

// --- Mouse -----------------------------------------------------------------------------------

bool positionner::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (watched == defilement_->viewport()) {
    if (t == QEvent::Resize) place_support();
    return AnswerDialog::eventFilter(watched, event);
  }
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
      t != QEvent::MouseButtonDblClick)
    return AnswerDialog::eventFilter(watched, event);
  glisse_.handle(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
  return true;
}

std::optional<DragHandler::Grip> positionner::grip(QWidget* w) {
  const ArgumentsDeplacement args = w == zoneTexte_
                                        ? ArgumentsDeplacement{false, 1, false}
                                        : ArgumentsDeplacement{true, lit_nombre_champ(cle::kRapport, enreg_), false};
  return DragHandler::Grip{Geometrie{gauche_, haut_, largeur_, hauteur_}, args};
}

void positionner::dragStarted(QWidget* w, const Geometrie&) {
  if (w == zoneTexte_) {
    fond_->textShadow()->hide();
    aff_position_texte();
  } else {
    aff_position_vignette();
    // Only the border moves while the picture is away.
    vignette_->setImage(QImage());
  }
}

void positionner::dragMoved(QWidget*, const Geometrie& g) {
  gauche_ = g.gauche;
  haut_ = g.haut;
  largeur_ = g.largeur;
  hauteur_ = g.hauteur;
  aff_position();
}

void positionner::dragEnded(QWidget* w, const Geometrie&, bool) {
  // The record takes the place and size even when the mouse did not move.
  memorise();
  if (w == zoneTexte_) {
    montre_zone_texte();
  } else {
    montre_vignette();
  }
  aff_position();
}

// --- Window ----------------------------------------------------------------------------------

QString positionner::demande(const QString& enreg, EditorContext& contexte, const QSize& taillePage,
                             const QColor& couleurPage, const QImage& imagePage, const FormatDialog& formatTexte,
                             QWidget* parent) {
  positionner dialog(enreg, contexte, taillePage, couleurPage, imagePage, formatTexte, parent);
  dialog.exec();
  return dialog.reponse();
}

QString positionner::demande(const QString& enreg, EditorContext& contexte, const QColor& couleurPage,
                             const QImage& imagePage, const FormatDialog& formatTexte, QWidget* parent) {
  QSize taille = imagePage.size();
  if (imagePage.isNull()) taille = taille_canevas(parent);
  if (taille.isEmpty()) taille = kPageDefaut;
  return demande(enreg, contexte, taille, couleurPage, imagePage, formatTexte, parent);
}
