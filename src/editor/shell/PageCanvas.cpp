#include "PageCanvas.h"

#include "CanvasOverlay.h"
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
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

using Objet = PageDocument::Objet;
using Cible = PageDocument::Cible;

namespace {

Geometrie geometrie_de(const QRect& r) {
  return Geometrie{double(r.x()), double(r.y()), double(r.width()), double(r.height())};
}

Geometrie geometrie_de(const QWidget* w) { return geometrie_de(w->geometry()); }

// A guide as the overlay draws it, in whole pixels.
std::optional<QLine> verticale(const std::optional<SnapGuide>& g) {
  if (!g) return std::nullopt;
  const int x = PageLimits::place(g->at);
  return QLine(x, PageLimits::place(g->from), x, PageLimits::place(g->to));
}

std::optional<QLine> horizontale(const std::optional<SnapGuide>& g) {
  if (!g) return std::nullopt;
  const int y = PageLimits::place(g->at);
  return QLine(PageLimits::place(g->from), y, PageLimits::place(g->to), y);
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
  // The outline and the guides lie over everything, the live control included.
  reperes_ = new CanvasOverlay(this);
  reperes_->raise();
  // The canvas takes the keys: a click or Tab gives it the focus, its controls never take it.
  setFocusPolicy(Qt::StrongFocus);
  liens_->setFocusPolicy(Qt::NoFocus);
  connect(&doc_, &PageDocument::documentReset, this, &PageCanvas::montre_tout);
  connect(&doc_, &PageDocument::pageChanged, this, &PageCanvas::montre_fond);
  connect(&doc_, &PageDocument::objetChanged, this, &PageCanvas::montre_objet);
  connect(&doc_, &PageDocument::boutonChanged, this, &PageCanvas::montre_slot);
  connect(&doc_, &PageDocument::documentReset, this, &PageCanvas::deselectionne);
  connect(&doc_, &PageDocument::pageChanged, this, &PageCanvas::suit_selection);
  connect(&doc_, &PageDocument::objetChanged, this, &PageCanvas::suit_selection);
  connect(&doc_, &PageDocument::boutonChanged, this, &PageCanvas::suit_selection);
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
  reperes_->raise();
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
  // A page just shown takes the keys (nothing else of the window wants them but the menu bar,
  // which holds them only while its menus are used from the keyboard): the first Tab selects
  // its first object.
  if (doc_.a_une_page()) setFocus(Qt::OtherFocusReason);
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

QImage PageCanvas::decodePicture(const QString& path) {
  const QFileInfo info(path);
  if (imageLue_.path != path || imageLue_.taille != info.size() || imageLue_.modifie != info.lastModified())
    imageLue_ = {path, info.size(), info.lastModified(), PageView::decodePicture(path)};
  return imageLue_.image;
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
  // A press on the page itself leaves no object selected.
  deselectionne();
  setFocus(Qt::MouseFocusReason);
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
    copy.setTimestamp(me->timestamp());
    QCoreApplication::sendEvent(liens_, &copy);
    return true;
  }
  if (t == QEvent::MouseMove) oublie_clic(me->globalPosition());
  if ((t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonPress) && me->button() == Qt::LeftButton &&
      double_clic(t, cible, me->globalPosition())) {
    // The second press of a double-click may have taken the object for a drag: it ends where it
    // began, and the object's "Modifier" opens, as Enter does.
    if (glisse_.control() == watched) {
      QMouseEvent relache(QEvent::MouseButtonRelease, me->position(), me->scenePosition(), me->globalPosition(),
                          Qt::LeftButton, Qt::NoButton, me->modifiers(), me->pointingDevice());
      relache.setTimestamp(me->timestamp());
      glisse_.handle(static_cast<QWidget*>(watched), &relache);
    }
    if (glisse_.control() == nullptr) {
      selectionne(cible);
      setFocus(Qt::MouseFocusReason);
      emit modificationDemandee(objet_menu(cible), cible.objet == Objet::Bouton ? cible.slot : -1);
    }
    return true;
  }
  if (t == QEvent::MouseButtonPress && glisse_.control() == nullptr) {
    selectionne(cible);
    setFocus(Qt::MouseFocusReason);
  }
  if (t == QEvent::MouseButtonPress && me->button() == Qt::RightButton) {
    if (glisse_.control() == nullptr) demande_menu(cible, me->globalPosition().toPoint());
  } else {
    glisse_.handle(static_cast<QWidget*>(watched), me);
  }
  return true;
}

void PageCanvas::oublie_clic(const QPointF& global) {
  // The pointer went away from the last press (a drag, say): the next press starts anew.
  const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
  if (premierClic_ && (qAbs(global.x() - premierClic_->global.x()) > distance ||
                       qAbs(global.y() - premierClic_->global.y()) > distance))
    premierClic_.reset();
}

bool PageCanvas::double_clic(QEvent::Type type, Cible cible, const QPointF& global) {
  // The toolkit tells a double-click by the window system's time of each press; the presses the
  // link layer passes on to the controls are copies without it, so the second press of a
  // double-click may come as a plain press: it is told here by the same rule.
  const QStyleHints* hints = QGuiApplication::styleHints();
  const bool second = type == QEvent::MouseButtonDblClick ||
                      (premierClic_ && premierClic_->cible == cible &&
                       premierClic_->quand.elapsed() < hints->mouseDoubleClickInterval() &&
                       qAbs(global.x() - premierClic_->global.x()) <= hints->mouseDoubleClickDistance() &&
                       qAbs(global.y() - premierClic_->global.y()) <= hints->mouseDoubleClickDistance());
  if (second) {
    premierClic_.reset();
  } else {
    premierClic_.emplace(Clic{cible, global, {}});
    premierClic_->quand.start();
  }
  return second;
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
  switch (cible.objet) {
    case Objet::Vignette:
      // Only the outline moves while the picture is away.
      thumbnail()->setImage(QImage());
      break;
    case Objet::Video: video_->setImage(QImage()); break;
    case Objet::Texte: textShadow()->hide(); break;
    case Objet::Titre: titleShadow()->hide(); break;
    case Objet::Bouton:
      // The live control shows the hot zone alone (its symbol, caption and border) while it moves;
      // the frame, shadows and fill wait for the drop. It stays shown: hiding it would end the
      // window system's hold on the mouse, and the moves would go to whatever lies under the pointer.
      montre_zone(vif_.btn, liens_->look(cible.slot));
      vif_.btn->setFond(QColor());
      liens_->hideButton(cible.slot);
      break;
    case Objet::Son:
    case Objet::Page: break;
  }
  montre_etat(cible, g);
}

QString PageCanvas::nom_objet(Cible cible) const {
  const QString r = doc_.etat(cible).enreg;
  switch (cible.objet) {
    case Objet::Vignette: return lit_champ(cle::kFichierVignette, r);
    case Objet::Video: return lit_champ(cle::kFichierVideo, r);
    case Objet::Texte: return QStringLiteral("Texte");
    case Objet::Titre: return QStringLiteral("Titre");
    case Objet::Son: return lit_champ(cle::kFichierSon, r);
    case Objet::Bouton: return QStringLiteral("Zone sensible (lien)");
    case Objet::Page: break;
  }
  return {};
}

// The status bar shows an object's place, size (none for the sound) and name.
void PageCanvas::montre_etat(Cible cible, const Geometrie& g) {
  if (!barre_) return;
  etiquettes_[0]->setText(texte_position(g));
  etiquettes_[1]->setText(cible.objet == Objet::Son ? QString() : texte_taille(g));
  etiquettes_[2]->setText(nom_objet(cible));
  barre_->show();
  barre_->raise();
}

void PageCanvas::dragMoved(QWidget* w, const Geometrie& g) {
  if (selection_) reperes_->setSelection(w->geometry());
  if (!barre_) return;
  etiquettes_[0]->setText(texte_position(g));
  if (w != son_) etiquettes_[1]->setText(texte_taille(g));
}

void PageCanvas::dragEnded(QWidget* w, const Geometrie& g, bool moved) {
  Cible cible;
  cible_de(w, &cible);
  lignes_.reset();
  reperes_->setGuides(std::nullopt, std::nullopt);
  if (barre_) barre_->hide();
  if (moved) {
    // One undo step, even when the object came back where it started.
    memorise_deplacement(doc_, cible, g);
  } else if (cible.objet == Objet::Bouton) {
    montre_slot(cible.slot);
  } else {
    montre_objet(cible.objet);
  }
  // A click that moved nothing selected the object: the status bar shows its readouts, as Tab does.
  if (!moved && selection_ && *selection_ == cible) {
    etatSelection_ = true;
    suit_selection();
  }
}

Geometrie PageCanvas::placeMove(QWidget* w, const Geometrie& g, Qt::KeyboardModifiers modifiers) {
  // Alt held moves freely.
  if (modifiers & Qt::AltModifier) {
    reperes_->setGuides(std::nullopt, std::nullopt);
    return g;
  }
  if (!lignes_) {
    Cible deplace;
    cible_de(w, &deplace);
    QList<QRectF> autres;
    for (const Cible& c : ordre_tabulation())
      if (!(c == deplace)) autres << QRectF(zone(c));
    lignes_.emplace(size(), autres);
  }
  const SnapResult res = snap_move(g, *lignes_);
  reperes_->setGuides(verticale(res.guideX), horizontale(res.guideY));
  return res.geometrie;
}

QString PageCanvas::objet_menu(Cible cible) const {
  switch (cible.objet) {
    case Objet::Page: return QStringLiteral("fond");
    case Objet::Titre: return genre::kTitre;
    case Objet::Texte: return genre::kTexte;
    case Objet::Vignette: return genre::kVignette;
    case Objet::Video: return genre::kVideo;
    case Objet::Son: return genre::kSon;
    case Objet::Bouton: return lit_champ(cle::kType, doc_.bouton(cible.slot).enreg);
  }
  return {};
}

void PageCanvas::demande_menu(Cible cible, const QPoint& global) {
  emit menuDemande(objet_menu(cible), cible.objet == Objet::Bouton ? cible.slot : -1, global);
}

// --- Selection and keys ----------------------------------------------------------------------

QList<Cible> PageCanvas::ordre_tabulation() {
  QList<Cible> ordre;
  for (Objet o : {Objet::Titre, Objet::Texte, Objet::Vignette, Objet::Son, Objet::Video})
    if (doc_.unique(o).present && !controle_unique(o)->isHidden()) ordre.append({o, -1});
  for (int i = 0; i < doc_.nb_slots(); ++i)
    if (liens_->isShown(i)) ordre.append({Objet::Bouton, i});
  return ordre;
}

QRect PageCanvas::zone(Cible cible) {
  if (cible.objet == Objet::Bouton) return liens_->isShown(cible.slot) ? liens_->look(cible.slot).zone : QRect();
  const QWidget* w = controle_unique(cible.objet);
  return w && !w->isHidden() ? w->geometry() : QRect();
}

void PageCanvas::selectionne(Cible cible, bool readouts) {
  if (cible.objet == Objet::Page || !doc_.etat(cible).present || zone(cible).isEmpty()) {
    deselectionne();
    return;
  }
  if (selection_ && !(*selection_ == cible) && etatSelection_ && !readouts && barre_) barre_->hide();
  selection_ = cible;
  etatSelection_ = readouts;
  suit_selection();
}

void PageCanvas::deselectionne() {
  selection_.reset();
  reperes_->setSelection(QRect());
  if (etatSelection_ && barre_ && glisse_.control() == nullptr) barre_->hide();
  etatSelection_ = false;
}

void PageCanvas::suit_selection() {
  if (!selection_) return;
  const QRect z = zone(*selection_);
  if (z.isEmpty() || !doc_.etat(*selection_).present) {
    deselectionne();
    return;
  }
  reperes_->setSelection(z);
  if (etatSelection_) montre_etat(*selection_, geometrie_de(z));
}

bool PageCanvas::event(QEvent* event) {
  // Tab and Shift+Tab go through the objects of the page rather than leave the canvas.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && glisse_.control() == nullptr &&
        !ordre_tabulation().isEmpty()) {
      tabule(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  if (event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
    // The context-menu key, as the window system reports it: the selected object's menu, else
    // the page's.
    if (!QApplication::activePopupWidget() && glisse_.control() == nullptr) {
      const QPoint centre = selection_ ? zone(*selection_).center() : rect().center();
      demande_menu(selection_.value_or(Cible{}), mapToGlobal(centre));
    }
    return true;
  }
  return PageView::event(event);
}

void PageCanvas::tabule(bool suivant) {
  const QList<Cible> ordre = ordre_tabulation();
  const int n = static_cast<int>(ordre.size());
  const int ici = selection_ ? static_cast<int>(ordre.indexOf(*selection_)) : -1;
  const int la = suivant ? (ici + 1) % n : (ici <= 0 ? n - 1 : ici - 1);
  ++serie_;
  selectionne(ordre.at(la), true);
  if (selection_) emit selectionPlacee(zone(*selection_));
}

void PageCanvas::keyPressEvent(QKeyEvent* event) {
  if (!selection_ || glisse_.control() != nullptr) {
    PageView::keyPressEvent(event);
    return;
  }
  const Cible cible = *selection_;
  const int pas = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  switch (event->key()) {
    case Qt::Key_Left: decale_selection(-pas, 0); break;
    case Qt::Key_Right: decale_selection(pas, 0); break;
    case Qt::Key_Up: decale_selection(0, -pas); break;
    case Qt::Key_Down: decale_selection(0, pas); break;
    case Qt::Key_Delete: doc_.retire(cible); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit modificationDemandee(objet_menu(cible), cible.objet == Objet::Bouton ? cible.slot : -1);
      break;
    case Qt::Key_F10:
      if (!(event->modifiers() & Qt::ShiftModifier)) {
        PageView::keyPressEvent(event);
        return;
      }
      [[fallthrough]];
    case Qt::Key_Menu:
      if (!QApplication::activePopupWidget()) demande_menu(cible, mapToGlobal(zone(cible).center()));
      break;
    case Qt::Key_Escape: deselectionne(); break;
    default: PageView::keyPressEvent(event); return;
  }
  event->accept();
}

void PageCanvas::keyReleaseEvent(QKeyEvent* event) {
  // A key let go ends the run of moves: the next move is an undo step of its own.
  if (!event->isAutoRepeat()) ++serie_;
  PageView::keyReleaseEvent(event);
}

void PageCanvas::decale_selection(int dx, int dy) {
  const Cible cible = *selection_;
  const QString r = doc_.etat(cible).enreg;
  // What the mouse cannot drag, the keys do not move either.
  if (!arguments_deplacement(r, geometrie_de(zone(cible)))) return;
  etatSelection_ = true;
  // The keys never take an object off the page: a move stops at its edges.
  const QString apres = decale_dans_page(r, dx, dy, zone(cible).size(), size());
  if (apres != r) doc_.deplace(cible, apres, serie_);
  if (selection_) emit selectionPlacee(zone(*selection_));
}

void memorise_deplacement(PageDocument& doc, PageDocument::Cible cible, const Geometrie& g) {
  if (cible.objet == PageDocument::Objet::Page) return;
  const QString r = doc.etat(cible).enreg;
  const QString apres = cible.objet == PageDocument::Objet::Bouton ? memorise_bouton(r, g) : memorise_position(r, g);
  doc.pose(cible, apres, QStringLiteral("Déplacer"));
}
