#include "PlanDrawing.h"

#include "PagePictures.h"
#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "platform/SystemErrors.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QtMath>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

constexpr double kMargin = 24;
constexpr double kHeading = 48;
// The heading takes the map's width, or this much when the map is narrower; a longer title is
// cut short (the tooltip gives it whole).
constexpr double kHeadingRoom = 960;
// A page's title and file name take the width of its picture, or up to this much when one
// needs it; a longer title goes on two lines.
constexpr double kCaptionRoom = 280;
constexpr double kCaptionGap = 4;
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

QFont headingFont() { return font(22, true); }
QFont captionFont() { return font(15, false, true); }
QFont titleFont(bool start) { return font(16, start); }
QFont fileFont() { return font(13); }

double advance(const QFont& f, const QString& text) { return QFontMetricsF(f).horizontalAdvance(text); }
double lineHeight(const QFont& f) { return qCeil(QFontMetricsF(f).height()); }

// Pictures are larger when the widest row holds few pages.
QSizeF pictureSizeFor(int widestRow) {
  if (widestRow <= 4) return {240, 180};
  if (widestRow <= 8) return {200, 150};
  return {160, 120};
}

// The pages of the widest row of the map: a level, or the pages no link reaches.
int widestRow(const PageGraph& graph) {
  QHash<int, int> perLevel;
  int widest = 0;
  for (const PageGraph::Node& n : graph.nodes()) widest = qMax(widest, ++perLevel[n.level]);
  return widest;
}

// A text as the map shows it: control characters, which a record or a file name may hold, become
// blanks (they show nothing, and most of them may not stand in an SVG file at all), and a half of
// a character that has lost its other half becomes "�".
QString lisible(const QString& text) {
  QString shown = text;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const char16_t c = shown.at(i).unicode();
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      shown[i] = u' ';
    } else if (c == 0xFFFE || c == 0xFFFF) {
      shown[i] = QChar::ReplacementCharacter;
    } else if (QChar::isHighSurrogate(c) && i + 1 < shown.size() && QChar::isLowSurrogate(shown.at(i + 1).unicode())) {
      ++i;
    } else if (QChar::isSurrogate(c)) {
      shown[i] = QChar::ReplacementCharacter;
    }
  }
  return shown;
}

// A text broken into at most `most` lines of that width, at word boundaries (within a word only
// when it is wider than a line); the last line is cut short with "…" when the text goes on.
QStringList lignes(const QString& text, const QFont& f, double width, int most) {
  if (advance(f, text) <= width) return {text};
  QTextLayout layout(text, f);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  while (lines.size() < most) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    const bool last = lines.size() + 1 == most;
    const QString rest = last ? text.mid(line.textStart()) : text.mid(line.textStart(), line.textLength());
    lines << rest.trimmed();
  }
  layout.endLayout();
  const QFontMetricsF metrics(f);
  for (QString& line : lines)
    if (metrics.horizontalAdvance(line) > width) line = metrics.elidedText(line, Qt::ElideRight, width);
  return lines;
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
    : graph_(graph), picture_(pictureSizeFor(widestRow(graph))) {
  const QString titre = lisible(lit_champ(cle::kTitrePresentation, lit_enreg_projet(avec_separateur(graph.dossier())))).trimmed();
  heading_ = titre.isEmpty() ? QStringLiteral("Plan de la présentation") : QStringLiteral("Plan de la présentation « %1 »").arg(titre);

  // Each page's picture and title; the room under the pictures takes the widest name, within
  // bounds, and a second line for the titles too wide for it.
  double widest = picture_.width();
  QList<double> titleWidths;
  for (int i = 0; i < graph.nodes().size(); ++i) {
    const PageGraph::Node& n = graph.nodes().at(i);
    const bool lu = !n.missing && !n.unreadable;
    pictures_.append(lu ? pictures.picture(n.chemin, picture_.toSize()) : QImage());
    titres_.append(lu ? lisible(pictures.titre(n.chemin)) : QString());
    const QString& t = titres_.last();
    const bool start = i == 0 && n.level == 0;
    titleWidths.append(t.isEmpty() ? 0 : advance(titleFont(start), t));
    widest = qMax(widest, qMax(titleWidths.last(), advance(t.isEmpty() ? titleFont(start) : fileFont(), lisible(n.fichier))));
  }
  const double cellWidth = qCeil(qMin(widest, qMax(picture_.width(), kCaptionRoom)));
  for (double w : titleWidths)
    if (w > cellWidth) titleLines_ = 2;

  PlanLayout::Metrics m;
  m.cell = QSizeF(cellWidth, picture_.height() + kCaptionGap + titleLines_ * lineHeight(titleFont(true)) +
                                 lineHeight(fileFont()) + 2);
  m.top = kHeading;
  m.gapY = 80;
  m.unreachedCaption = lineHeight(captionFont()) + 20;
  layout_ = std::make_unique<PlanLayout>(graph, m);
  placeLabels();
}

PlanDrawing::~PlanDrawing() = default;

// The heading and the caption of the unreached pages widen the map when it is narrower than
// they are; the pages then stand in the middle.
void PlanDrawing::placeLabels() {
  const QSizeF inside = layout_->size();
  const QString caption = QStringLiteral("Pages qu’aucun lien n’atteint depuis la page de départ :");
  const double captionWidth = layout_->hasUnreachedRow() ? qCeil(advance(captionFont(), caption)) + 2 : 0;
  const double headingWidth = qMin(qCeil(advance(headingFont(), heading_)) + 2.0, qMax(qMax(inside.width(), captionWidth), kHeadingRoom));
  const double width = qMax(inside.width(), qMax(headingWidth, captionWidth));
  origin_ = QPointF(kMargin + (width - inside.width()) / 2, kMargin);
  size_ = QSizeF(width + 2 * kMargin, inside.height() + 2 * kMargin);

  Label heading;
  heading.box = QRectF(kMargin, kMargin, headingWidth, lineHeight(headingFont()));
  heading.entier = heading_;
  heading.font = headingFont();
  heading.colour = Qt::black;
  heading.texte = QFontMetricsF(heading.font).elidedText(heading_, Qt::ElideMiddle, headingWidth);
  labels_.append(heading);

  if (layout_->hasUnreachedRow()) {
    const double y = origin_.y() + layout_->boxes().at(layout_->rows().last().first()).top();
    Label note;
    note.font = captionFont();
    note.box = QRectF(kMargin, y - 10 - lineHeight(note.font), captionWidth, lineHeight(note.font));
    note.texte = note.entier = caption;
    note.colour = kNoteColour;
    labels_.append(note);
  }
  for (int i = 0; i < graph_.nodes().size(); ++i) placeCaption(i, pageBox(i).top() + picture_.height() + kCaptionGap);
}

// A page's title, on one or two lines, and its file name beneath in smaller letters; a page
// without a title, or that cannot be found or read, is named by its file.
void PlanDrawing::placeCaption(int i, double top) {
  const PageGraph::Node& n = graph_.nodes().at(i);
  const QRectF box = pageBox(i);
  const bool start = i == 0 && n.level == 0;
  const QColor colour = n.missing || n.unreadable ? kMissingColour : QColor(Qt::black);
  auto add = [&](const QString& texte, const QString& entier, const QFont& f, const QColor& c) {
    Label label;
    label.font = f;
    label.box = QRectF(box.left(), top, box.width(), lineHeight(f));
    label.texte = texte;
    label.entier = entier;
    label.colour = c;
    label.alignment = Qt::AlignHCenter;
    label.page = i;
    labels_.append(label);
    top += label.box.height();
  };
  const QString fichier = lisible(n.fichier);
  if (titres_.at(i).isEmpty()) {
    const QFont f = titleFont(start);
    add(QFontMetricsF(f).elidedText(fichier, Qt::ElideMiddle, box.width()), fichier, f, colour);
    return;
  }
  for (const QString& line : lignes(titres_.at(i), titleFont(start), box.width(), titleLines_))
    add(line, titres_.at(i), titleFont(start), colour);
  add(QFontMetricsF(fileFont()).elidedText(fichier, Qt::ElideMiddle, box.width()), fichier, fileFont(), kNoteColour);
}

void PlanDrawing::draw(QPainter& painter, const QRectF& zone) const {
  painter.save();
  painter.fillRect(zone, Qt::white);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  painter.save();
  painter.translate(origin_);
  const QRectF inside = zone.translated(-origin_);
  const PlanLayout& layout = *layout_;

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
  painter.setFont(font(12, true));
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

  for (const Label& label : labels_) {
    if (!label.box.intersects(zone)) continue;
    painter.setPen(label.colour);
    painter.setFont(label.font);
    painter.drawText(label.box, label.alignment | Qt::AlignTop | Qt::TextDontClip, label.texte);
  }
  painter.restore();
}

// Where the picture of page i goes, in layout coordinates: centred over its caption.
QRectF PlanDrawing::pictureArea(int i) const {
  const QRectF box = layout_->boxes().at(i);
  return QRectF(QPointF(box.left() + (box.width() - picture_.width()) / 2, box.top()), picture_);
}

void PlanDrawing::drawPage(QPainter& painter, int i) const {
  const PageGraph::Node& n = graph_.nodes().at(i);
  const QRectF area = pictureArea(i);
  const bool start = i == 0 && n.level == 0;
  painter.setBrush(Qt::NoBrush);
  if (n.missing || n.unreadable) {
    painter.setPen(QPen(kMissingColour, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(area.adjusted(1, 1, -1, -1));
    painter.setFont(font(15, true));
    painter.drawText(area, Qt::AlignCenter, n.missing ? QStringLiteral("Page introuvable") : QStringLiteral("Page illisible"));
  } else if (pictures_.at(i).isNull()) {
    painter.setPen(QPen(kFrameColour, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(kNoteColour);
    painter.setFont(font(15, false, true));
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("Page vide"));
  } else {
    const QImage& picture = pictures_.at(i);
    QRectF placed(QPointF(), QSizeF(picture.size()).scaled(area.size().boundedTo(picture.size()), Qt::KeepAspectRatio));
    placed.moveCenter(area.center());
    painter.drawImage(placed, picture);
    painter.setPen(start ? QPen(kArrowColour, 2.5) : QPen(kFrameColour, 1));
    painter.drawRect(placed.adjusted(-0.5, -0.5, 0.5, 0.5));
  }
}

QString PlanDrawing::pageAt(const QPointF& point) const {
  const int i = layout_->pageAt(point - origin_);
  if (i < 0 || graph_.nodes().at(i).missing) return {};
  return graph_.nodes().at(i).fichier;
}

QRectF PlanDrawing::pageBox(int i) const { return layout_->boxes().at(i).translated(origin_); }

QString PlanDrawing::infoBulle(const QPointF& point) const {
  const int i = layout_->pageAt(point - origin_);
  if (i >= 0) {
    const QString fichier = lisible(graph_.nodes().at(i).fichier);
    return titres_.at(i).isEmpty() ? fichier : titres_.at(i) + u'\n' + fichier;
  }
  for (const Label& label : labels_)
    if (label.texte != label.entier && label.box.contains(point)) return label.entier;
  return {};
}

bool PlanDrawing::enregistre(const QString& fichier, QString* erreur) const {
  if (!formatConnu(fichier, erreur)) return false;
  const QString suffixe = QFileInfo(fichier).suffix().toLower();
  QSaveFile file(fichier);
  const auto echec = [&] {
    *erreur = QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2").arg(fichier, SystemErrors::reasonOf(file));
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return echec();
  const QSizeF whole = size();
  if (suffixe == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(whole.toSize());
    svg.setViewBox(QRectF(QPointF(), whole));
    // The generator escapes the texts it draws, but writes the document's title as it is given.
    svg.setTitle(heading_.toHtmlEscaped());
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
