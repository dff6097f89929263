#include "PageCanvas.h"

#include "core/Couleur.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "page/BoutonPage.h"
#include "page/DeplaceObjet.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "page/LinkLayer.h"
#include "page/PageLimits.h"
#include "widgets/FrameShape.h"
#include "widgets/PaintedIcons.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QCoreApplication>
#include <QMouseEvent>

using Objet = PageDocument::Objet;
using Cible = PageDocument::Cible;

namespace {

Geometrie geometrie_de(const QWidget* w) {
  return Geometrie{double(w->x()), double(w->y()), double(w->width()), double(w->height())};
}

}  // namespace

PageCanvas::PageCanvas(PageDocument& document, const Dossiers& dossiers, QWidget* parent)
    : PageView(dossiers, Apparence::Editeur, parent), doc_(document) {
  // The video and the sound lie over the thumbnail and under the text zone and the title.
  video_ = new ImagePage(this);
  video_->setObjectName(QStringLiteral("vignette_video"));
  video_->stackUnder(textShadow());
  son_ = new ImagePage(this);
  son_->setObjectName(QStringLiteral("btn_son"));
  son_->stackUnder(textShadow());
  for (QWidget* w : {static_cast<QWidget*>(thumbnail()), static_cast<QWidget*>(video_), static_cast<QWidget*>(son_),
                     static_cast<QWidget*>(textLabel()), static_cast<QWidget*>(titleLabel())}) {
    w->hide();
    suit_souris(w);
  }
  liens_ = linkLayer();
  liens_->setTaker([this](int i) -> QWidget* { return prend_bouton(i); });
  // The live control lies over the layer, transparent until a drag shows the button on it.
  vif_ = createLinkSlot(this, 0);
  vif_.btn->setObjectName(QStringLiteral("bouton_vif"));
  suit_souris(vif_.btn);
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

QWidget* PageCanvas::controle(Cible cible) {
  if (cible.objet == Objet::Bouton) return prend_bouton(cible.slot);
  if (cible.objet == Objet::Page) return this;
  return controle_unique(cible.objet);
}

QWidget* PageCanvas::controle_unique(Objet objet) const {
  switch (objet) {
    case Objet::Titre: return titleLabel();
    case Objet::Texte: return textLabel();
    case Objet::Vignette: return thumbnail();
    case Objet::Son: return son_;
    case Objet::Video: return video_;
    case Objet::Page:
    case Objet::Bouton: break;
  }
  return nullptr;
}

bool PageCanvas::bouton_affiche(int i) { return liens_->isShown(i); }

const LinkLook& PageCanvas::aspect_bouton(int i) { return liens_->look(i); }

BoutonPage* PageCanvas::prend_bouton(int i) {
  if (!liens_->isShown(i)) return nullptr;
  if (slotVif_ == i) return vif_.btn;
  // Never while it is being dragged: it holds the mouse then.
  if (glisse_.control() == vif_.btn) return nullptr;
  relache_bouton();
  slotVif_ = i;
  const LinkLook& l = liens_->look(i);
  BoutonPage* b = vif_.btn;
  b->setGeometry(l.zone);
  b->setToolTip(l.bulle);
  b->show();
  b->raise();
  return b;
}

// The live control leaves its button, drawing nothing and taking no event.
void PageCanvas::relache_bouton() {
  if (slotVif_ < 0 || glisse_.control() == vif_.btn) return;
  slotVif_ = -1;
  cache_bouton(vif_);
  montre_zone(vif_.btn, LinkLook{});
}

bool PageCanvas::cible_de(QObject* w, Cible* cible) const {
  for (Objet o : {Objet::Titre, Objet::Texte, Objet::Vignette, Objet::Son, Objet::Video})
    if (controle_unique(o) == w) {
      *cible = {o, -1};
      return true;
    }
  if (w == vif_.btn && slotVif_ >= 0) {
    *cible = {Objet::Bouton, slotVif_};
    return true;
  }
  return false;
}

// --- Display ---------------------------------------------------------------------------------

void PageCanvas::montre_tout() {
  glisse_.cancel();
  relache_bouton();
  liens_->clear();
  manquants_.clear();
  collecte_ = true;
  montre_fond();
  for (Objet o : {Objet::Titre, Objet::Texte, Objet::Vignette, Objet::Son, Objet::Video}) montre_objet(o);
  for (int i = 0; i < doc_.nb_slots(); ++i) montre_slot(i);
  collecte_ = false;
}

void PageCanvas::montre_fond() {
  const QString& r = doc_.page();
  if (r.isEmpty()) {
    setBackground(couleur(), QImage());
    hide();
    return;
  }
  QSize taille(PageLimits::length(lit_nombre_champ(cle::kLargeur, r)),
               PageLimits::length(lit_nombre_champ(cle::kHauteur, r)));
  if (lit_champ(cle::kAspectPage, r) == u"image") {
    const QImage image = image_de(FileKind::Image, lit_champ(cle::kFichierImageFond, r));
    // A picture page takes the picture's own size.
    if (!image.isNull()) taille = image.size();
    setBackground(Qt::white, image);
  } else {
    setBackground(couleur_champ(cle::kCouleurFond, r), QImage());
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
      if (e.present) showTitle(r);
      else hideTitle();
      break;
    case Objet::Texte:
      if (e.present) {
        if (lit_champ(cle::kFichierTexte, r).trimmed().isEmpty()) {
          // No file yet: the zone shows no text in its own font (never the text of a page
          // shown before).
          const QString vide;
          showText(r, &vide);
        } else {
          const QString contenu = texte_de(r);
          showText(r, &contenu);
        }
      } else {
        hideText();
      }
      break;
    case Objet::Vignette:
      if (e.present) showThumbnail(r, image_de(FileKind::Vignette, lit_champ(cle::kFichierVignette, r)));
      else thumbnail()->hide();
      break;
    case Objet::Video:
      if (e.present) {
        video_->setImage(image_zone_video());
        montre_image(video_, r, apparence());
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
  if (i < 0) return;
  // A button changed: the live control takes whichever lies under the pointer next.
  relache_bouton();
  const PageDocument::Etat e = doc_.bouton(i);
  if (e.present) liens_->setLook(i, aspect_lien(e.enreg, apparence()));
  else liens_->hideButton(i);
}

QString PageCanvas::texte_de(const QString& record) {
  const QString nom = lit_champ(cle::kFichierTexte, record).trimmed();
  bool trouve = false;
  const QString contenu = readText(nom, &trouve);
  if (!trouve && collecte_) manquants_.append(QStringLiteral("texte : ") + nom);
  return contenu;
}

void PageCanvas::apercu(Objet objet, const QString& enreg) {
  if (objet == Objet::Titre) {
    showTitle(enreg);
  } else if (objet == Objet::Texte) {
    const QString contenu = texte_apercu(enreg);
    showText(enreg, &contenu);
  }
}

const QString& PageCanvas::texte_apercu(const QString& record) {
  static const QString kVide;
  const RecordFile fichier = recordFile(FileKind::Texte, lit_champ(cle::kFichierTexte, record).trimmed());
  if (!fichier.found()) return kVide;
  const QString& path = fichier.path;
  const QFileInfo info(path);
  if (texteApercu_.path != path || texteApercu_.taille != info.size() || texteApercu_.modifie != info.lastModified())
    texteApercu_ = {path, info.size(), info.lastModified(), lit_fichier(path)};
  return texteApercu_.contenu;
}

QImage PageCanvas::image_de(FileKind genre, const QString& nomBrut) {
  const QString nom = nomBrut.trimmed();
  if (nom.isEmpty()) return {};
  QImage image = readPicture(genre, nom);
  if (image.isNull() && collecte_)
    manquants_.append((genre == FileKind::Image ? QStringLiteral("image de fond : ") : QStringLiteral("image : ")) +
                      nom);
  return image;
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
  auto* me = static_cast<QMouseEvent*>(event);
  if (watched == vif_.btn && glisse_.control() == nullptr &&
      liens_->buttonAt(vif_.btn->mapToParent(me->position().toPoint())) != slotVif_) {
    // The pointer reached a part of the button that a later button covers, or left it: the
    // event goes to the layer, which finds what lies there.
    const QPointF inPage = vif_.btn->mapToParent(me->position());
    relache_bouton();
    QMouseEvent copy(me->type(), inPage, me->scenePosition(), me->globalPosition(), me->button(), me->buttons(),
                     me->modifiers(), me->pointingDevice());
    QCoreApplication::sendEvent(liens_, &copy);
    return true;
  }
  if (t == QEvent::MouseButtonPress && me->button() == Qt::RightButton) {
    if (glisse_.control() == nullptr) demande_menu(cible, me->globalPosition().toPoint());
  } else {
    glisse_.handle(static_cast<QWidget*>(watched), me);
  }
  return true;
}

std::optional<DragHandler::Grip> PageCanvas::grip(QWidget* w) {
  Cible cible;
  if (!cible_de(w, &cible)) return std::nullopt;
  const Geometrie g = geometrie_de(w);
  const auto args = arguments_deplacement(doc_.etat(cible).enreg, g);
  if (!args) return std::nullopt;
  return DragHandler::Grip{g, *args};
}

void PageCanvas::dragStarted(QWidget* w, const Geometrie& g) {
  Cible cible;
  cible_de(w, &cible);
  const QString r = doc_.etat(cible).enreg;
  QString nom;
  switch (cible.objet) {
    case Objet::Vignette:
      nom = lit_champ(cle::kFichierVignette, r);
      // Only the outline moves while the picture is away.
      thumbnail()->setImage(QImage());
      break;
    case Objet::Video:
      nom = lit_champ(cle::kFichierVideo, r);
      video_->setImage(QImage());
      break;
    case Objet::Texte:
      nom = QStringLiteral("Texte");
      textShadow()->hide();
      break;
    case Objet::Titre:
      nom = QStringLiteral("Titre");
      titleShadow()->hide();
      break;
    case Objet::Son: nom = lit_champ(cle::kFichierSon, r); break;
    case Objet::Bouton: {
      nom = QStringLiteral("Zone sensible (lien)");
      // The live control shows the hot zone alone (its symbol, caption and border) while it moves;
      // the frame, shadows and fill wait for the drop. It stays shown: hiding it would end the
      // window system's hold on the mouse, and the moves would go to whatever lies under the pointer.
      montre_zone(vif_.btn, liens_->look(cible.slot));
      vif_.btn->setFond(QColor());
      liens_->hideButton(cible.slot);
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

void PageCanvas::dragMoved(QWidget* w, const Geometrie& g) {
  if (!barre_) return;
  etiquettes_[0]->setText(texte_position(g));
  if (w != son_) etiquettes_[1]->setText(texte_taille(g));
}

void PageCanvas::dragEnded(QWidget* w, const Geometrie& g, bool moved) {
  Cible cible;
  cible_de(w, &cible);
  if (barre_) barre_->hide();
  if (moved) {
    // One undo step, even when the object came back where it started.
    memorise_deplacement(doc_, cible, g);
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

void memorise_deplacement(PageDocument& doc, PageDocument::Cible cible, const Geometrie& g) {
  if (cible.objet == PageDocument::Objet::Page) return;
  const QString r = doc.etat(cible).enreg;
  const QString apres = cible.objet == PageDocument::Objet::Bouton ? memorise_bouton(r, g) : memorise_position(r, g);
  doc.pose(cible, apres, QStringLiteral("Déplacer"));
}
