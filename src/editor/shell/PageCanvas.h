#pragma once

#include "PageDocument.h"
#include "core/Dossiers.h"
#include "page/AffichagePage.h"
#include "page/DragHandler.h"
#include "page/PageView.h"
#include "page/Snapping.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

class BoutonPage;
class CanvasOverlay;
class EtiquettePage;
class LinkLayer;
class ImagePage;
class QFrame;
class QLabel;

// The editor's page canvas: the page view in the editor's look, showing the page document at its
// real size, one control per single object, with the video and sound placeholders, and the link
// buttons painted on the page's link layer; the author moves and resizes objects with the mouse.
// The button under the pointer is taken by one live control laid over it, which the mouse drags
// as it drags the other controls; a move snaps to the lines of the page and of the other objects
// (Alt held: it does not). A click or Tab selects an object, which the keys then move (never off
// the page), delete, edit or open the context menu of; a double-click edits it. The canvas changes
// nothing by itself: a finished drag, a run of moves by held keys or a deletion goes to the
// document as one undo step, and the canvas redraws what the document says has changed.
class PageCanvas : public PageView, private DragHandler::Owner {
  Q_OBJECT

 public:
  PageCanvas(PageDocument& document, const Dossiers& dossiers, QWidget* parent = nullptr);

  // The status bar and its three readouts, shown during a drag.
  void setBarreEtat(QFrame* barre, QLabel* const etiquettes[3]);

  // Files named by the page that could not be read when it was last shown whole (background,
  // thumbnail, text), as "dossier/nom" in the order met.
  QStringList manquants() const { return manquants_; }

  // The controls, for the main window and tests.
  EtiquettePage* etiq_titre() const { return titleLabel(); }
  EtiquettePage* etiq_titre_ombre() const { return titleShadow(); }
  EtiquettePage* zone_texte() const { return textLabel(); }
  EtiquettePage* zone_texte_ombre() const { return textShadow(); }
  ImagePage* vignette_image() const { return thumbnail(); }
  ImagePage* vignette_video() const { return video_; }
  ImagePage* btn_son() const { return son_; }
  // The link-button slots of the page (at least one, as the first is always loaded).
  int nb_slots() const { return qMax(1, doc_.nb_slots()); }
  // The control that shows a document target; for a link button, the live control laid over it.
  QWidget* controle(PageDocument::Cible cible);
  // Link button i as painted: shown or not, and its look.
  bool bouton_affiche(int i);
  const LinkLook& aspect_bouton(int i);
  // The live control laid over link button i (the pointer's way in), for the mouse and tests.
  BoutonPage* prend_bouton(int i);
  // Shows a title or text-zone record on its label as a preview while a dialog formats it; the
  // document stays as it is (other objects: nothing).
  void apercu(PageDocument::Objet objet, const QString& enreg);
  // Shows a single object as the document has it again, after a preview.
  void remontre(PageDocument::Objet objet) { montre_objet(objet); }

  // The zone of a shown object on the canvas (empty when it is not shown).
  QRect zone(PageDocument::Cible cible);

  // The selected object, if any.
  std::optional<PageDocument::Cible> selection() const { return selection_; }
  // Selects a shown object (outlined; its readouts on the status bar when asked), or nothing.
  void selectionne(PageDocument::Cible cible, bool readouts = false);
  void deselectionne();
  // The objects of the page in the order Tab goes through them: the single objects in the order
  // the page is saved, then the link buttons by slot.
  QList<PageDocument::Cible> ordre_tabulation();
  // What the author sees over the page: the selection's outline, the guides of a snapped move.
  const CanvasOverlay* reperes() const { return reperes_; }

 signals:
  // A right press on an object or the page asks for the context menu: objet_menu names what was
  // pressed ("titre", …, the link's type, "fond"), num_bouton the button slot or -1.
  void menuDemande(const QString& objet_menu, int num_bouton, const QPoint& global);
  // Enter on the selected object, or a double-click on an object, asks for its "Modifier" dialog,
  // named as for the context menu.
  void modificationDemandee(const QString& objet_menu, int num_bouton);
  // The keyboard selected or moved an object, now in that zone of the canvas, which the author
  // should see.
  void selectionPlacee(const QRect& zone);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The picture last decoded is kept while its file is unchanged: a thumbnail moved by the keys
  // is shown again without reading its file.
  QImage decodePicture(const QString& path) override;

 private:
  void montre_tout();
  void montre_fond();
  void montre_objet(PageDocument::Objet objet);
  void montre_slot(int slot);
  void relache_bouton();
  void suit_souris(QWidget* w);
  bool cible_de(QObject* w, PageDocument::Cible* cible) const;
  QWidget* controle_unique(PageDocument::Objet objet) const;
  QString texte_de(const QString& record);
  const QString& texte_apercu(const QString& record);
  QImage image_de(FileKind genre, const QString& nom);

  std::optional<DragHandler::Grip> grip(QWidget* w) override;
  void dragStarted(QWidget* w, const Geometrie& g) override;
  void dragMoved(QWidget* w, const Geometrie& g) override;
  void dragEnded(QWidget* w, const Geometrie& g, bool moved) override;
  Geometrie placeMove(QWidget* w, const Geometrie& g, Qt::KeyboardModifiers modifiers) override;
  void demande_menu(PageDocument::Cible cible, const QPoint& global);
  // A left press or double-click on an object: true when it is the second press of a
  // double-click (else it may be the first).
  bool double_clic(QEvent::Type type, PageDocument::Cible cible, const QPointF& global);
  // The pointer moved there: once away from the last press, no double-click is on the way.
  void oublie_clic(const QPointF& global);
  QString objet_menu(PageDocument::Cible cible) const;
  QString nom_objet(PageDocument::Cible cible) const;
  void montre_etat(PageDocument::Cible cible, const Geometrie& g);
  // The selection follows the document: its outline and readouts, or nothing once it has gone.
  void suit_selection();
  void tabule(bool suivant);
  void decale_selection(int dx, int dy);

  PageDocument& doc_;
  ImagePage* video_;
  ImagePage* son_;
  LinkLayer* liens_;
  // The live control of the button under the pointer, and that button's slot (-1: none).
  LinkSlot vif_;
  int slotVif_ = -1;
  DragHandler glisse_{*this};
  QFrame* barre_ = nullptr;
  QLabel* etiquettes_[3] = {};
  QStringList manquants_;
  bool collecte_ = false;
  CanvasOverlay* reperes_;
  std::optional<PageDocument::Cible> selection_;
  // The selection's readouts stay on the status bar (the keyboard selected or moved it).
  bool etatSelection_ = false;
  // The run of moves by held keys: a key released starts the next one.
  int serie_ = 0;
  // The last left press on an object, which a second one soon after on the same object and
  // spot makes a double-click.
  struct Clic {
    PageDocument::Cible cible;
    QPointF global;
    QElapsedTimer quand;
  };
  std::optional<Clic> premierClic_;
  // The lines a move snaps to, taken when the move starts.
  std::optional<SnapLines> lignes_;
  // The text file a preview last read, known by its path, size and time of change, so that
  // each live change of a format does not read it again.
  struct TexteLu {
    QString path;
    qint64 taille = -1;
    QDateTime modifie;
    QString contenu;
  };
  TexteLu texteApercu_;
  struct ImageLue {
    QString path;
    qint64 taille = -1;
    QDateTime modifie;
    QImage image;
  };
  ImageLue imageLue_;
};

// The end of a drag: the object's record in the document takes the control's place (and size),
// as one undo step "Déplacer", even when the object ends where it started. Nothing for the page.
void memorise_deplacement(PageDocument& doc, PageDocument::Cible cible, const Geometrie& g);
