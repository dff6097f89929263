#pragma once

#include "DialogSeams.h"
#include "page/DragHandler.h"
#include "widgets/AnswerDialog.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class EtiquettePage;
class ImagePage;
class QFrame;
class QLabel;
class QPushButton;
class PageView;
class QScrollArea;
struct EditorContext;

// The size and position dialog: the page at its real size with the one text zone, picture or
// video that a link shows, which the author moves and resizes with the mouse exactly as on the
// canvas, four readouts of its place and size, and the text format dialog for a text zone.
// It shows the page with the page view and drags with the canvas's drag handler.
class positionner : public AnswerDialog, private DragHandler::Owner {
 public:
  // Shows the dialog modally on a "lien texte", "lien vignette" or "lien vidéo" record, over a
  // page of that colour with that background picture (drawn from its top-left corner at its own
  // size). The page takes the picture's size; a plain page takes the size of the editor's
  // canvas (the widget "fond" of the parent's window), or 640 × 480 without one. Answers the
  // record with its new [X], [Y], [LARGEUR], [HAUTEUR] (and a text zone's format) on "Ok", the
  // empty string on "&Annuler" or Escape, and the request unchanged when the close box is used.
  // formatTexte is the text format dialog that "&Modifier" opens.
  static QString demande(const QString& enreg, EditorContext& contexte, const QColor& couleurPage,
                         const QImage& imagePage, const FormatDialog& formatTexte, QWidget* parent = nullptr);
  // The same on a page of a given size.
  static QString demande(const QString& enreg, EditorContext& contexte, const QSize& taillePage,
                         const QColor& couleurPage, const QImage& imagePage, const FormatDialog& formatTexte,
                         QWidget* parent = nullptr);

  // The dialog over the page, with the record's object placed on it, not yet shown.
  positionner(const QString& enreg, EditorContext& contexte, const QSize& taillePage, const QColor& couleurPage,
              const QImage& imagePage, const FormatDialog& formatTexte, QWidget* parent);

  // The record as the dialog holds it now (the request for a kind it does not place).
  QString enregistrement() const { return enreg_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Objet { Aucun, Texte, Vignette };

  void construit(const QSize& taillePage, const QColor& couleurPage, const QImage& imagePage);
  void place_support();
  void initialise_position();
  void montre_zone_texte();
  void montre_vignette();
  void aff_position_texte();
  void aff_position_vignette();
  void aff_position();
  void lit_geometrie();
  QString enreg_affiche() const;
  void memorise();
  QImage image_vignette() const;
  void modifier();

  std::optional<DragHandler::Grip> grip(QWidget* w) override;
  void dragStarted(QWidget* w, const Geometrie& g) override;
  void dragMoved(QWidget* w, const Geometrie& g) override;
  void dragEnded(QWidget* w, const Geometrie& g, bool moved) override;

  EditorContext& contexte_;
  FormatDialog formatTexte_;
  QString enreg_;
  Objet objet_ = Objet::Aucun;

  // The object's place and size in page pixels, fractions kept, as the mouse leaves them.
  double gauche_ = 0, haut_ = 0, largeur_ = 0, hauteur_ = 0;
  DragHandler glisse_{*this};

  QScrollArea* defilement_;
  PageView* fond_;
  EtiquettePage* zoneTexte_;
  ImagePage* vignette_;
  QFrame* support_;
  QLabel* etiqX_;
  QLabel* etiqY_;
  QLabel* etiqLargeur_;
  QLabel* etiqHauteur_;
  QPushButton* btnModifier_;
};
