#include "PlanDrawing.h"

#include "PagePictures.h"
#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

constexpr double kMargin = 24;
constexpr double kHeading = 44;
// The picture of a page, and its name under it.
constexpr QSizeF kPicture{160, 120};
constexpr double kCaption = 22;
// A PNG larger than this many pixels on a side is drawn smaller.
constexpr double kMaxPng = 12000;

const QColor kArrowColour(45, 75, 110);
const QColor kMissingColour(200, 30, 30);
const QColor kFrameColour(150, 150, 150);
const QColor kNoteColour(90, 90, 90);

QFont font(double pixels, bool bold = false, bool italic = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(qRound(pixels));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

PlanLayout::Metrics metrics() {
  PlanLayout::Metrics m;
  m.cell = QSizeF(kPicture.width(), kPicture.height() + kCaption);
  m.top = kHeading;
  return m;
}

// The map is saved as SVG or PNG, by the file's extension.
bool formatConnu(const QString& fichier, QString* erreur) {
  const QString suffixe = QFileInfo(fichier).suffix().toLower();
  if (suffixe == QLatin1String("svg") || suffixe == QLatin1String("png")) return true;
  *erreur = QStringLiteral("Le plan s’enregistre en SVG ou en PNG : donnez un fichier qui finit par « .svg » ou « .png ».");
  return false;
}

}  // namespace

PlanDrawing::PlanDrawing(const PageGraph& graph, PagePictures& pictures)
    : graph_(graph), layout_(std::make_unique<PlanLayout>(graph, metrics())) {
  titre_ = lit_champ(cle::kTitrePresentation, lit_enreg_projet(avec_separateur(graph.dossier())));
  for (const PageGraph::Node& n : graph.nodes())
    pictures_.append(n.missing || n.unreadable ? QImage() : pictures.picture(n.chemin));
}

PlanDrawing::~PlanDrawing() = default;

QSizeF PlanDrawing::size() const {
  const QSizeF inside = layout_->size();
  const double heading = QFontMetricsF(font(20, true)).horizontalAdvance(QStringLiteral("Plan de la présentation « %1 »").arg(titre_));
  return QSizeF(qMax(inside.width(), heading), inside.height()) + QSizeF(2 * kMargin, 2 * kMargin);
}

void PlanDrawing::draw(QPainter& painter, const QRectF& zone) const {
  painter.save();
  painter.fillRect(zone, Qt::white);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  painter.translate(kMargin, kMargin);
  const QRectF inside = zone.translated(-kMargin, -kMargin);

  painter.setPen(Qt::black);
  painter.setFont(font(20, true));
  const QString heading = titre_.trimmed().isEmpty() ? QStringLiteral("Plan de la présentation")
                                                     : QStringLiteral("Plan de la présentation « %1 »").arg(titre_);
  painter.drawText(QRectF(0, 0, size().width(), kHeading), Qt::AlignLeft | Qt::AlignTop, heading);

  const PlanLayout& layout = *layout_;
  if (layout.hasUnreachedRow()) {
    const QList<int>& row = layout.rows().last();
    const double y = layout.boxes().at(row.first()).top();
    painter.setPen(kNoteColour);
    painter.setFont(font(13, false, true));
    painter.drawText(QRectF(0, y - 26, layout.size().width(), 20), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Pages qu’aucun lien n’atteint depuis la page de départ :"));
  }

  // The arrows under the pages, their counts over everything.
  QPen pen(kArrowColour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  QList<PlanLayout::Arrow> arrows;
  for (int e = 0; e < graph_.edges().size(); ++e) {
    PlanLayout::Arrow arrow = layout.arrow(e);
    // One path per arrow: its line and its head.
    QPainterPath path = arrow.line;
    path.moveTo(arrow.head.at(0));
    path.lineTo(arrow.head.at(1));
    path.lineTo(arrow.head.at(2));
    if (path.controlPointRect().adjusted(-8, -8, 8, 8).intersects(inside)) painter.drawPath(path);
    arrows.append(arrow);
  }
  for (int i = 0; i < graph_.nodes().size(); ++i)
    if (layout.boxes().at(i).intersects(inside)) drawPage(painter, i);
  painter.setFont(font(11, true));
  for (int e = 0; e < graph_.edges().size(); ++e) {
    const int buttons = graph_.edges().at(e).buttons;
    if (buttons < 2) continue;
    const QString text = QString::number(buttons);
    const double radius = qMax(9.0, QFontMetricsF(painter.font()).horizontalAdvance(text) / 2 + 4);
    const QRectF disc(arrows.at(e).middle - QPointF(radius, 9), QSizeF(2 * radius, 18));
    if (!disc.intersects(inside)) continue;
    painter.setPen(QPen(kArrowColour, 1.2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(disc, 9, 9);
    painter.drawText(disc, Qt::AlignCenter, text);
  }
  painter.restore();
}

void PlanDrawing::drawPage(QPainter& painter, int i) const {
  const PageGraph::Node& n = graph_.nodes().at(i);
  const QRectF box = layout_->boxes().at(i);
  const QRectF area(box.topLeft(), kPicture);
  const bool start = i == 0 && n.level == 0;
  painter.setBrush(Qt::NoBrush);
  QColor captionColour = Qt::black;
  if (n.missing || n.unreadable) {
    captionColour = kMissingColour;
    painter.setPen(QPen(kMissingColour, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(area.adjusted(1, 1, -1, -1));
    painter.setFont(font(13, true));
    painter.drawText(area, Qt::AlignCenter, n.missing ? QStringLiteral("Page introuvable") : QStringLiteral("Page illisible"));
  } else if (pictures_.at(i).isNull()) {
    painter.setPen(QPen(kFrameColour, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(kNoteColour);
    painter.setFont(font(13, false, true));
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("Page vide"));
  } else {
    const QImage& picture = pictures_.at(i);
    QRectF placed(QPointF(), QSizeF(picture.size()));
    placed.moveCenter(area.center());
    painter.drawImage(placed, picture);
    painter.setPen(start ? QPen(kArrowColour, 2.5) : QPen(kFrameColour, 1));
    painter.drawRect(placed.adjusted(-0.5, -0.5, 0.5, 0.5));
  }
  painter.setPen(captionColour);
  painter.setFont(font(12, start));
  const QRectF caption(box.left() - 20, area.bottom() + 3, box.width() + 40, kCaption - 3);
  const QString name = QFontMetricsF(painter.font()).elidedText(n.fichier, Qt::ElideMiddle, caption.width());
  painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, name);
}

QString PlanDrawing::pageAt(const QPointF& point) const {
  const int i = layout_->pageAt(point - QPointF(kMargin, kMargin));
  if (i < 0 || graph_.nodes().at(i).missing) return {};
  return graph_.nodes().at(i).fichier;
}

QRectF PlanDrawing::pageBox(int i) const { return layout_->boxes().at(i).translated(kMargin, kMargin); }

bool PlanDrawing::enregistre(const QString& fichier, QString* erreur) const {
  if (!formatConnu(fichier, erreur)) return false;
  const QString suffixe = QFileInfo(fichier).suffix().toLower();
  QSaveFile file(fichier);
  const auto echec = [&] {
    *erreur = QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2").arg(fichier, file.errorString());
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return echec();
  const QSizeF whole = size();
  if (suffixe == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(whole.toSize());
    svg.setViewBox(QRectF(QPointF(), whole));
    svg.setTitle(QStringLiteral("Plan de la présentation « %1 »").arg(titre_));
    QPainter painter(&svg);
    draw(painter, QRectF(QPointF(), whole));
  } else {
    const double scale = qMin(1.0, kMaxPng / qMax(whole.width(), whole.height()));
    QImage image((whole * scale).toSize(), QImage::Format_RGB32);
    if (image.isNull()) {
      *erreur = QStringLiteral("Le plan est trop grand pour une image PNG : enregistrez-le en SVG.");
      return false;
    }
    {
      QPainter painter(&image);
      painter.scale(scale, scale);
      draw(painter, QRectF(QPointF(), whole));
    }
    if (!image.save(&file, "PNG")) return echec();
  }
  if (!file.commit()) return echec();
  return true;
}

bool enregistre_plan(const QString& dossier, const QString& fichier, QString* erreur) {
  if (!formatConnu(fichier, erreur)) return false;
  PageGraph graph;
  if (!graph.lit(dossier, erreur)) return false;
  PagePictures pictures(graph.dossier());
  return PlanDrawing(graph, pictures).enregistre(fichier, erreur);
}
