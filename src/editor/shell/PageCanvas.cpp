#include "PageCanvas.h"

#include "core/Couleur.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "page/BoutonPage.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "widgets/PageLimits.h"
#include "platform/Pictures.h"
#include "widgets/FrameShape.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using Objet = PageDocument::Objet;
using Cible = PageDocument::Cible;

namespace {

constexpr Apparence kEditeur = Apparence::Editeur;

Qt::CursorShape forme(int pointeur) {
  switch (pointeur) {
    case pointeur::kDeplace: return Qt::SizeAllCursor;
    case pointeur::kRedimVertical: return Qt::SizeVerCursor;
    case pointeur::kRedimHorizontal: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
  }
}

Geometrie geometrie_de(const QWidget* w) {
  return Geometrie{double(w->x()), double(w->y()), double(w->width()), double(w->height())};
}

// The control's place during a drag: fractions rounded, sizes kept within a page.
QRect rectangle(const Geometrie& g) {
  return QRect(PageLimits::place(g.gauche), PageLimits::place(g.haut), PageLimits::length(g.largeur),
               PageLimits::length(g.hauteur));
}

}  // namespace

PageCanvas::PageCanvas(PageDocument& document, const Dossiers& dossiers, QWidget* parent)
    : QWidget(parent), doc_(document), dossiers_(dossiers) {
  setObjectName(QStringLiteral("fond"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  vignette_ = new ImagePage(this);
  vignette_->setObjectName(QStringLiteral("vignette_image"));
  video_ = new ImagePage(this);
  video_->setObjectName(QStringLiteral("vignette_video"));
  son_ = new ImagePage(this);
  son_->setObjectName(QStringLiteral("btn_son"));
  texteOmbre_ = cree_etiquette(this, QStringLiteral("zone_texte_ombre"), true, true);
  texte_ = cree_etiquette(this, QStringLiteral("zone_texte"), true, false);
  titreOmbre_ = cree_etiquette(this, QStringLiteral("etiq_titre_ombre"), false, true);
  titre_ = cree_etiquette(this, QStringLiteral("etiq_titre"), false, false);
  for (QWidget* w : {static_cast<QWidget*>(vignette_), static_cast<QWidget*>(video_), static_cast<QWidget*>(son_),
                     static_cast<QWidget*>(texte_), static_cast<QWidget*>(titre_)}) {
    w->hide();
    suit_souris(w);
  }
  assure_slots(1);
  connect(&doc_, &PageDocument::documentReset, this, &PageCanvas::montre_tout);
  connect(&doc_, &PageDocument::pageChanged, this, &PageCanvas::montre_fond);
  connect(&doc_, &PageDocument::objetChanged, this, &PageCanvas::montre_objet);
  connect(&doc_, &PageDocument::boutonChanged, this, &PageCanvas::montre_slot);
  hide();
}

void PageCanvas::setBarreEtat(QFrame* barre, QLabel* const etiquettes[3]) {
  barre_ = barre;
  for (int i = 0; i < 3; ++i) etiquettes_[i] = etiquettes[i];
}

void PageCanvas::suit_souris(QWidget* w) {
  w->setMouseTracking(true);
  w->installEventFilter(this);
}

void PageCanvas::assure_slots(int n) {
  while (slots_.size() < n) {
    const SlotBouton slot = cree_slot_bouton(this, static_cast<int>(slots_.size()));
    suit_souris(slot.btn);
    slots_.append(slot);
  }
}

QWidget* PageCanvas::controle(Cible cible) const {
  switch (cible.objet) {
    case Objet::Page: return const_cast<PageCanvas*>(this);
    case Objet::Titre: return titre_;
    case Objet::Texte: return texte_;
    case Objet::Vignette: return vignette_;
    case Objet::Son: return son_;
    case Objet::Video: return video_;
    case Objet::Bouton: return cible.slot >= 0 && cible.slot < slots_.size() ? slots_[cible.slot].btn : nullptr;
  }
  return nullptr;
}

bool PageCanvas::cible_de(QObject* w, Cible* cible) const {
  for (Objet o : {Objet::Titre, Objet::Texte, Objet::Vignette, Objet::Son, Objet::Video})
    if (controle({o, -1}) == w) {
      *cible = {o, -1};
      return true;
    }
  for (int i = 0; i < slots_.size(); ++i)
    if (slots_[i].btn == w) {
      *cible = {Objet::Bouton, i};
      return true;
    }
  return false;
}

// --- Display ---------------------------------------------------------------------------------

void PageCanvas::montre_tout() {
  glisse_ = Glisse{};
  // Slots the new page does not use stay loaded and hidden, for the next page.
  for (qsizetype i = doc_.nb_slots(); i < slots_.size(); ++i) cache_bouton(slots_[i]);
  manquants_.clear();
  collecte_ = true;
  montre_fond();
  for (Objet o : {Objet::Titre, Objet::Texte, Objet::Vignette, Objet::Son, Objet::Video}) montre_objet(o);
  for (int i = 0; i < nb_slots(); ++i) montre_slot(i);
  collecte_ = false;
}

void PageCanvas::montre_fond() {
  const QString& r = doc_.page();
  if (r.isEmpty()) {
    image_ = QImage();
    hide();
    return;
  }
  QSize taille(PageLimits::length(lit_nombre_champ(cle::kLargeur, r)),
               PageLimits::length(lit_nombre_champ(cle::kHauteur, r)));
  image_ = QImage();
  couleur_ = Qt::white;
  if (lit_champ(cle::kAspectPage, r) == u"image") {
    image_ = image_de(dossiers_.image, lit_champ(cle::kFichierImageFond, r));
    // A picture page takes the picture's own size.
    if (!image_.isNull()) taille = image_.size();
  } else {
    couleur_ = couleur_champ(cle::kCouleurFond, r);
  }
  resize(taille);
  show();
  update();
}

void PageCanvas::montre_objet(Objet objet) {
  const PageDocument::Etat e = doc_.unique(objet);
  const QString& r = e.enreg;
  switch (objet) {
    case Objet::Titre:
      if (e.present) montre_titre(titre_, titreOmbre_, r, kEditeur);
      else titre_->hide(), titreOmbre_->hide();
      break;
    case Objet::Texte:
      if (e.present) {
        if (lit_champ(cle::kFichierTexte, r).trimmed().isEmpty()) {
          // No file yet: the zone shows no text in its own font (never the text of a page
          // shown before).
          const QString vide;
          montre_texte(texte_, texteOmbre_, r, &vide, kEditeur);
        } else {
          const QString contenu = texte_de(r);
          montre_texte(texte_, texteOmbre_, r, &contenu, kEditeur);
        }
      } else {
        texte_->hide(), texteOmbre_->hide();
      }
      break;
    case Objet::Vignette:
      if (e.present) {
        imageVignette_ = image_de(dossiers_.vignette, lit_champ(cle::kFichierVignette, r));
        vignette_->setImage(imageVignette_);
        montre_image(vignette_, r, kEditeur);
      } else {
        vignette_->hide();
      }
      break;
    case Objet::Video:
      if (e.present) {
        video_->setImage(image_zone_video());
        montre_image(video_, r, kEditeur);
      } else {
        video_->hide();
      }
      break;
    case Objet::Son:
      if (e.present) {
        // The sound shows as its icon at the recorded place; the record's size is not used.
        son_->setImage(image_zone_son());
        son_->setGeometry(QRect(QPoint(PageLimits::place(lit_nombre_champ(cle::kX, r)),
                                       PageLimits::place(lit_nombre_champ(cle::kY, r))),
                                image_zone_son().size()));
        son_->setBordure(true);
        son_->show();
      } else {
        son_->hide();
      }
      break;
    case Objet::Page:
    case Objet::Bouton:
      break;
  }
}

void PageCanvas::montre_slot(int i) {
  if (i < 0 || i >= kMaxBoutonsAffiches) return;
  assure_slots(i + 1);
  const PageDocument::Etat e = doc_.bouton(i);
  if (e.present) montre_bouton(slots_[i], e.enreg, kEditeur);
  else cache_bouton(slots_[i]);
}

QString PageCanvas::texte_de(const QString& record) {
  const QString nom = lit_champ(cle::kFichierTexte, record).trimmed();
  const QString path = fichier_dans_dossier(dossiers_.texte, nom);
  if (path.isEmpty() || !fichier_existe(path)) {
    if (collecte_) manquants_.append(QStringLiteral("texte : ") + nom);
    return QString();
  }
  return lit_fichier(path);
}

void PageCanvas::apercu(Objet objet, const QString& enreg) {
  if (objet == Objet::Titre) {
    montre_titre(titre_, titreOmbre_, enreg, kEditeur);
  } else if (objet == Objet::Texte) {
    const QString contenu = texte_apercu(enreg);
    montre_texte(texte_, texteOmbre_, enreg, &contenu, kEditeur);
  }
}

const QString& PageCanvas::texte_apercu(const QString& record) {
  static const QString kVide;
  const QString nom = lit_champ(cle::kFichierTexte, record).trimmed();
  const QString path = nom.isEmpty() ? QString() : fichier_dans_dossier(dossiers_.texte, nom);
  if (path.isEmpty()) return kVide;
  const QFileInfo info(path);
  if (!info.isFile()) return kVide;
  if (texteApercu_.path != path || texteApercu_.taille != info.size() || texteApercu_.modifie != info.lastModified())
    texteApercu_ = {path, info.size(), info.lastModified(), lit_fichier(path)};
  return texteApercu_.contenu;
}

QImage PageCanvas::image_de(const QString& dossier, const QString& nomBrut) {
  const QString nom = nomBrut.trimmed();
  if (nom.isEmpty()) return {};
  const QString path = fichier_dans_dossier(dossier, nom);
  QImage image = path.isEmpty() ? QImage() : loadPicture(path);
  if (image.isNull() && collecte_)
    manquants_.append((dossier == dossiers_.image ? QStringLiteral("image de fond : ") : QStringLiteral("image : ")) +
                      nom);
  return image;
}

void PageCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect r = event->rect();
  if (image_.isNull() || !image_.rect().contains(r)) painter.fillRect(r, couleur_);
  if (!image_.isNull()) painter.drawImage(r.topLeft(), image_, r);
}

// --- Mouse -----------------------------------------------------------------------------------

void PageCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    demande_menu({Objet::Page, -1}, event->globalPosition().toPoint());
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

bool PageCanvas::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::MouseMove && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
      t != QEvent::MouseButtonDblClick)
    return QWidget::eventFilter(watched, event);
  Cible cible;
  if (!cible_de(watched, &cible)) return QWidget::eventFilter(watched, event);
  auto* w = static_cast<QWidget*>(watched);
  auto* me = static_cast<QMouseEvent*>(event);
  if (t == QEvent::MouseMove) {
    bouge(w, cible, me);
  } else if (t == QEvent::MouseButtonRelease) {
    if (me->button() == Qt::LeftButton && glisse_.controle == w) relache(w, cible);
  } else if (me->button() == Qt::LeftButton) {
    presse(w, cible, me);
  } else if (me->button() == Qt::RightButton && t == QEvent::MouseButtonPress && glisse_.controle == nullptr) {
    demande_menu(cible, me->globalPosition().toPoint());
  }
  return true;
}

void PageCanvas::presse(QWidget* w, Cible cible, QMouseEvent* event) {
  const QString r = doc_.etat(cible).enreg;
  const Geometrie g = geometrie_de(w);
  const auto args = arguments_deplacement(r, g);
  if (!args) return;
  glisse_ = Glisse{w, cible, g, *args, std::round(event->position().x() * kTwipsParPixel),
                   std::round(event->position().y() * kTwipsParPixel), false};
  QString nom;
  switch (cible.objet) {
    case Objet::Vignette:
      nom = lit_champ(cle::kFichierVignette, r);
      // Only the outline moves while the picture is away.
      vignette_->setImage(QImage());
      break;
    case Objet::Video:
      nom = lit_champ(cle::kFichierVideo, r);
      video_->setImage(QImage());
      break;
    case Objet::Texte:
      nom = QStringLiteral("Texte");
      texteOmbre_->hide();
      break;
    case Objet::Titre:
      nom = QStringLiteral("Titre");
      titreOmbre_->hide();
      break;
    case Objet::Son: nom = lit_champ(cle::kFichierSon, r); break;
    case Objet::Bouton: {
      nom = QStringLiteral("Zone sensible (lien)");
      const SlotBouton& s = slots_[cible.slot];
      // The pressed hot zone stays shown: hiding it would end the window system's hold on the
      // mouse, and the moves of the drag would go to whatever lies under the pointer.
      for (QWidget* autre : {static_cast<QWidget*>(s.ombre), static_cast<QWidget*>(s.cadre),
                             static_cast<QWidget*>(s.cadreOmbre)})
        if (autre) autre->hide();
      s.btn->setFond(QColor());
      break;
    }
    case Objet::Page: break;
  }
  if (barre_) {
    etiquettes_[0]->setText(texte_position(g));
    etiquettes_[1]->setText(cible.objet == Objet::Son ? QString() : texte_taille(g));
    etiquettes_[2]->setText(nom);
    barre_->show();
    barre_->raise();
  }
}

void PageCanvas::bouge(QWidget* w, Cible cible, QMouseEvent* event) {
  const bool gauche = event->buttons() & Qt::LeftButton;
  if (gauche && glisse_.controle != w) return;
  if (!gauche && event->buttons() != Qt::NoButton) return;
  const bool enCours = gauche;
  const Geometrie g = enCours ? glisse_.geometrie : geometrie_de(w);
  std::optional<ArgumentsDeplacement> args = glisse_.args;
  if (!enCours) args = arguments_deplacement(doc_.etat(cible).enreg, g);
  if (!args) return;
  // The pointer within the control as its fractional place has it, in twips.
  const double x = (event->position().x() + w->x() - g.gauche) * kTwipsParPixel;
  const double y = (event->position().y() + w->y() - g.haut) * kTwipsParPixel;
  const ResultatDeplacement res =
      deplace_objet(g, pointeurs_.value(w, pointeur::kDefaut), enCours ? 1 : 0, x, y, *args, glisse_.souris_x,
                    glisse_.souris_y);
  if (res.pointeur != pointeurs_.value(w, pointeur::kDefaut) || !w->testAttribute(Qt::WA_SetCursor)) {
    pointeurs_.insert(w, res.pointeur);
    w->setCursor(forme(res.pointeur));
  }
  if (!enCours) return;
  glisse_.geometrie = res.geometrie;
  glisse_.bouge = true;
  const QRect r = rectangle(res.geometrie);
  if (w->geometry() != r) w->setGeometry(r);
  if (barre_) {
    etiquettes_[0]->setText(texte_position(res.geometrie));
    if (cible.objet != Objet::Son) etiquettes_[1]->setText(texte_taille(res.geometrie));
  }
}

void PageCanvas::relache(QWidget* w, Cible cible) {
  Q_UNUSED(w);
  const Glisse fini = glisse_;
  glisse_ = Glisse{};
  if (barre_) barre_->hide();
  if (fini.bouge) {
    // One undo step, even when the object came back where it started.
    memorise_deplacement(doc_, cible, fini.geometrie);
  } else if (cible.objet == Objet::Bouton) {
    montre_slot(cible.slot);
  } else {
    montre_objet(cible.objet);
  }
}

void PageCanvas::demande_menu(Cible cible, const QPoint& global) {
  QString objet;
  switch (cible.objet) {
    case Objet::Page: objet = QStringLiteral("fond"); break;
    case Objet::Titre: objet = genre::kTitre; break;
    case Objet::Texte: objet = genre::kTexte; break;
    case Objet::Vignette: objet = genre::kVignette; break;
    case Objet::Video: objet = genre::kVideo; break;
    case Objet::Son: objet = genre::kSon; break;
    case Objet::Bouton: objet = lit_champ(cle::kType, doc_.bouton(cible.slot).enreg); break;
  }
  emit menuDemande(objet, cible.objet == Objet::Bouton ? cible.slot : -1, global);
}

// --- Pictures the editor draws ------------------------------------------------------------------

QImage PageCanvas::image_zone_video() {
  static const QImage image = [] {
    QImage im(160, 120, QImage::Format_ARGB32_Premultiplied);
    im.fill(QColor(40, 40, 48));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // Film edges with their perforations, and a play sign in the middle.
    p.fillRect(0, 0, 160, 14, Qt::black);
    p.fillRect(0, 106, 160, 14, Qt::black);
    p.setBrush(QColor(220, 220, 220));
    p.setPen(Qt::NoPen);
    for (int x = 6; x < 160; x += 16) {
      p.drawRect(x, 4, 8, 6);
      p.drawRect(x, 110, 8, 6);
    }
    QPainterPath play;
    play.moveTo(66, 40);
    play.lineTo(100, 60);
    play.lineTo(66, 80);
    play.closeSubpath();
    p.setBrush(QColor(240, 240, 240));
    p.drawPath(play);
    return im;
  }();
  return image;
}

QImage PageCanvas::image_zone_son() {
  static const QImage image = [] {
    QImage im(32, 32, QImage::Format_ARGB32_Premultiplied);
    im.fill(QColor(255, 255, 224));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // A loudspeaker and two sound waves.
    QPainterPath hautParleur;
    hautParleur.moveTo(5, 12);
    hautParleur.lineTo(11, 12);
    hautParleur.lineTo(18, 6);
    hautParleur.lineTo(18, 26);
    hautParleur.lineTo(11, 20);
    hautParleur.lineTo(5, 20);
    hautParleur.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(hautParleur);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 10, 10, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(12, 6, 16, 20), -60 * 16, 120 * 16);
    return im;
  }();
  return image;
}
