#include "Choix_couleur.h"

#include "KeptPlace.h"
#include "core/Couleur.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "widgets/AccessKeyLabel.h"
#include "widgets/FrameShape.h"
#include "widgets/SymbolLabel.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace {

// The cells, row by row, as RGB: a hue, two darker shades and three lighter tints, black and
// dark greys, the same for the complementary hue, then grey, silver and white.
constexpr QRgb kCases[Choix_couleur::kRangees][Choix_couleur::kColonnes] = {
    {0xFF0000, 0x800000, 0xC00000, 0xFF4040, 0xFF8080, 0xFFC0C0, 0x000000, 0x00FFFF, 0x008080,
     0x00C0C0, 0x40FFFF, 0x80FFFF, 0xC0FFFF, 0x808080},
    {0xFFFF00, 0x808000, 0xC0C000, 0xFFFF40, 0xFFFF80, 0xFFFFC0, 0x202020, 0x0000FF, 0x000080,
     0x0000C0, 0x4040FF, 0x8080FF, 0xC0C0FF, 0xC0C0C0},
    {0x00FF00, 0x008000, 0x00C000, 0x40FF40, 0x80FF80, 0xC0FFC0, 0x404040, 0xFF00FF, 0x800080,
     0xC000C0, 0xFF40FF, 0xFF80FF, 0xFFC0FF, 0xFFFFFF},
};

const QString& kCle_X = cle::kFenCoulX;
const QString& kCle_Y = cle::kFenCoulY;

// A colour text read as a COLORREF: lenient number reading, rounded, and kept to the 24 bits a
// colour has (a value out of range would otherwise hand back a number no record can use).
QColor couleur_texte(const QString& text) {
  const double value = lit_nombre(text);
  const double bounded = std::clamp(value, -2147483648.0, 2147483647.0);
  return couleur_windows(static_cast<qint64>(std::nearbyint(bounded)) & 0xFFFFFF);
}

}  // namespace

// The palette picture box: a mouse press picks the pixel under the pointer; the arrow keys move
// from cell to cell and pick each.
class Choix_couleur::Palette : public QWidget {
 public:
  Palette(Choix_couleur* dialog) : QWidget(dialog), dialog_(dialog), image_(image_palette()) {
    setObjectName(QStringLiteral("palcoul"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("Palette de couleurs"));
  }

  // The colour of a pixel of the box: the picture's, or beside it the system window colour.
  QColor pixel(const QPoint& p) const {
    if (image_.rect().contains(p)) return image_.pixelColor(p);
    return QApplication::palette().color(QPalette::Base);
  }

  // Marks the cell that holds a pixel as the current one.
  void marque_case(const QPoint& p) {
    if (!image_.rect().contains(p)) return;
    colonne_ = p.x() / kLargeurCase;
    rangee_ = p.y() / kHauteurCase;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QApplication::palette().color(QPalette::Base));
    painter.drawImage(0, 0, image_);
    if (!hasFocus() || colonne_ < 0) return;
    // The keyboard's cell: a black and white outline visible on every colour of the palette.
    const QRect cell(colonne_ * kLargeurCase, rangee_ * kHauteurCase, kLargeurCase, kHauteurCase);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    marque_case(p);
    dialog_->choisit_pixel(p);
  }

  void keyPressEvent(QKeyEvent* event) override {
    int dx = 0, dy = 0;
    switch (event->key()) {
      case Qt::Key_Left: dx = -1; break;
      case Qt::Key_Right: dx = 1; break;
      case Qt::Key_Up: dy = -1; break;
      case Qt::Key_Down: dy = 1; break;
      case Qt::Key_Home: colonne_ = 0; break;
      case Qt::Key_End: colonne_ = kColonnes - 1; break;
      default: QWidget::keyPressEvent(event); return;
    }
    if (colonne_ < 0) {
      // The first key lands on the first cell (the current colour's cell is taken on focus).
      colonne_ = 0;
      rangee_ = 0;
    } else {
      colonne_ = std::clamp(colonne_ + dx, 0, kColonnes - 1);
      rangee_ = std::clamp(rangee_ + dy, 0, kRangees - 1);
    }
    update();
    dialog_->choisit_pixel(QPoint(colonne_ * kLargeurCase + kLargeurCase / 2,
                                  rangee_ * kHauteurCase + kHauteurCase / 2));
  }

  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    if (colonne_ < 0) marque_couleur(dialog_->couleur());
    update();
  }

  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

 private:
  // Marks the cell of that colour, when the palette has it.
  void marque_couleur(const QColor& color) {
    for (int r = 0; r < kRangees; ++r)
      for (int c = 0; c < kColonnes; ++c)
        if (couleur_case(c, r) == color) {
          colonne_ = c;
          rangee_ = r;
          return;
        }
  }

  Choix_couleur* dialog_;
  QImage image_;
  int colonne_ = -1;
  int rangee_ = 0;
};

Choix_couleur::CibleCouleur Choix_couleur::cible_widget(QWidget* widget) {
  return [cible = QPointer<QWidget>(widget)](const QColor& color) {
    if (!cible) return;
    // The text colour, where the widget has one.
    if (auto* label = qobject_cast<AccessKeyLabel*>(cible)) label->setColor(color);
    else if (auto* symbol = qobject_cast<SymbolLabel*>(cible)) symbol->setColor(color);
    // The border colour of a shape.
    if (auto* shape = qobject_cast<FrameShape*>(cible)) shape->setLineColor(color);
    // The foreground and background of the palette: a transparent widget does not show the
    // latter, as a transparent label never did.
    QPalette p = cible->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Window})
      p.setColor(role, color);
    cible->setPalette(p);
  };
}

QColor Choix_couleur::couleur_case(int colonne, int rangee) {
  if (colonne < 0 || colonne >= kColonnes || rangee < 0 || rangee >= kRangees) return {};
  return QColor::fromRgb(kCases[rangee][colonne]);
}

QImage Choix_couleur::image_palette() {
  QImage image(kColonnes * kLargeurCase, kRangees * kHauteurCase, QImage::Format_RGB888);
  QPainter painter(&image);
  for (int r = 0; r < kRangees; ++r)
    for (int c = 0; c < kColonnes; ++c)
      painter.fillRect(c * kLargeurCase, r * kHauteurCase, kLargeurCase, kHauteurCase, couleur_case(c, r));
  return image;
}

QString Choix_couleur::texte_hexa(const QColor& color) {
  return QString::number(colorref(color), 16).toUpper();
}

Choix_couleur::Choix_couleur(const QString& echange, EditorContext& contexte,
                             const CibleCouleur& cible_couleur, QWidget* parent)
    : AnswerDialog(parent), contexte_(contexte), cible_(cible_couleur), couleur_(couleur_texte(echange)) {
  setCloseBoxAnswer(echange);
  dress(QStringLiteral("Choix_couleur"), QStringLiteral("Editeur Scenova - Choix de  la couleur"));
  paintWhite();
  setFixedSize(pixels(4590), pixels(630));

  palette_ = new Palette(this);
  palette_->setGeometry(0, 0, pixels(2730), pixels(630));

  auto* modele = new QFrame(this);
  modele->setFrameShape(QFrame::Box);
  modele_ = modele;
  modele_->setObjectName(QStringLiteral("modèle"));
  modele_->setGeometry(pixels(2820), pixels(60), pixels(855), pixels(315));
  modele_->setAutoFillBackground(true);

  hexa_ = new QLabel(this);
  hexa_->setObjectName(QStringLiteral("etiq_hexa"));
  hexa_->setGeometry(pixels(2820), pixels(420), pixels(855), pixels(255));
  hexa_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  QPushButton* annuler = cancelButton(this);
  annuler->setGeometry(pixels(3780), pixels(60), pixels(735), pixels(255));

  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName(QStringLiteral("btn_Ok"));
  ok->setGeometry(pixels(3780), pixels(360), pixels(735), pixels(255));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this,
          [this] { confirm(texte_nombre(static_cast<double>(colorref(couleur_)))); });

  setTabOrder(palette_, annuler);
  setTabOrder(annuler, ok);
  montre_couleur(couleur_);
  // The top is kept under the X key and the left under the Y key.
  keepPlace(keptPlace(contexte_.parametres, kCle_Y, kCle_X), [this](const QPoint& place) {
    contexte_.parametres = withKeptPlace(contexte_.parametres, kCle_Y, kCle_X, place);
  });
  palette_->setFocus();
}

void Choix_couleur::choisit_pixel(const QPoint& pixel) {
  const QColor color = palette_->pixel(pixel);
  hexa_->setText(texte_hexa(color));
  montre_couleur(color);
  if (cible_) cible_(color);
}

void Choix_couleur::montre_couleur(const QColor& color) {
  couleur_ = color;
  QPalette p = modele_->palette();
  p.setColor(QPalette::Window, color);
  modele_->setPalette(p);
}

QString Choix_couleur::demande(const QString& echange, EditorContext& contexte,
                               const CibleCouleur& cible_couleur, QWidget* parent) {
  Choix_couleur dialog(echange, contexte, cible_couleur, parent);
  dialog.exec();
  return dialog.reponse();
}
