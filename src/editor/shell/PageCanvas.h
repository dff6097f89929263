#pragma once

#include "DeplaceObjet.h"
#include "PageDocument.h"
#include "core/Dossiers.h"
#include "page/AffichagePage.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

class EtiquettePage;
class ImagePage;
class QFrame;
class QLabel;

// The editor's page canvas: shows the page document at its real size, one control per object,
// and lets the author move and resize objects with the mouse. It changes nothing by itself: a
// finished drag goes to the document as one undo step, and the canvas redraws what the document
// says has changed.
class PageCanvas : public QWidget {
  Q_OBJECT

 public:
  // Link buttons shown at most. Overlapping sibling widgets are painted recursively, one level
  // per widget, so tens of thousands of them would overflow the stack; a page beyond this keeps
  // every record (saved as read) and shows its first buttons.
  static constexpr int kMaxBoutonsAffiches = 2000;

  PageCanvas(PageDocument& document, const Dossiers& dossiers, QWidget* parent = nullptr);

  // The status bar and its three readouts, shown during a drag.
  void setBarreEtat(QFrame* barre, QLabel* const etiquettes[3]);

  // Files named by the page that could not be read when it was last shown whole (background,
  // thumbnail, text), as "dossier/nom" in the order met.
  QStringList manquants() const { return manquants_; }

  // The controls, for the main window and tests.
  EtiquettePage* etiq_titre() const { return titre_; }
  EtiquettePage* etiq_titre_ombre() const { return titreOmbre_; }
  EtiquettePage* zone_texte() const { return texte_; }
  EtiquettePage* zone_texte_ombre() const { return texteOmbre_; }
  ImagePage* vignette_image() const { return vignette_; }
  ImagePage* vignette_video() const { return video_; }
  ImagePage* btn_son() const { return son_; }
  // The link-button slots shown (at least one, as the first is always loaded).
  int nb_slots() const { return qBound(1, doc_.nb_slots(), kMaxBoutonsAffiches); }
  // The slots of the page beyond those shown.
  int slots_caches() const { return qMax(0, doc_.nb_slots() - kMaxBoutonsAffiches); }
  const SlotBouton& slot(int i) const { return slots_.at(i); }
  // The control that shows a document target.
  QWidget* controle(PageDocument::Cible cible) const;
  // The page's colour and picture as drawn.
  QColor couleur() const { return couleur_; }
  const QImage& image() const { return image_; }

  // Shows a title or text-zone record on its label as a preview while a dialog formats it; the
  // document stays as it is (other objects: nothing).
  void apercu(PageDocument::Objet objet, const QString& enreg);
  // Shows a single object as the document has it again, after a preview.
  void remontre(PageDocument::Objet objet) { montre_objet(objet); }

  // The pictures the editor draws for a video and a sound.
  static QImage image_zone_video();
  static QImage image_zone_son();

 signals:
  // A right press on an object or the page asks for the context menu: objet_menu names what was
  // pressed ("titre", …, the link's type, "fond"), num_bouton the button slot or -1.
  void menuDemande(const QString& objet_menu, int num_bouton, const QPoint& global);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Glisse {
    QWidget* controle = nullptr;
    PageDocument::Cible cible;
    Geometrie geometrie;
    ArgumentsDeplacement args;
    double souris_x = 0;
    double souris_y = 0;
    bool bouge = false;
  };

  void montre_tout();
  void montre_fond();
  void montre_objet(PageDocument::Objet objet);
  void montre_slot(int slot);
  void assure_slots(int n);
  void suit_souris(QWidget* w);
  bool cible_de(QObject* w, PageDocument::Cible* cible) const;
  QString texte_de(const QString& record);
  const QString& texte_apercu(const QString& record);
  QImage image_de(const QString& dossier, const QString& nom);

  void presse(QWidget* w, PageDocument::Cible cible, QMouseEvent* event);
  void bouge(QWidget* w, PageDocument::Cible cible, QMouseEvent* event);
  void relache(QWidget* w, PageDocument::Cible cible);
  void demande_menu(PageDocument::Cible cible, const QPoint& global);

  PageDocument& doc_;
  const Dossiers& dossiers_;
  QColor couleur_ = Qt::white;
  QImage image_;
  EtiquettePage* titreOmbre_;
  EtiquettePage* titre_;
  EtiquettePage* texteOmbre_;
  EtiquettePage* texte_;
  ImagePage* vignette_;
  ImagePage* video_;
  ImagePage* son_;
  QImage imageVignette_;
  QList<SlotBouton> slots_;
  QHash<QObject*, int> pointeurs_;
  Glisse glisse_;
  QFrame* barre_ = nullptr;
  QLabel* etiquettes_[3] = {};
  QStringList manquants_;
  bool collecte_ = false;
  // The text file a preview last read, known by its path, size and time of change, so that
  // each live change of a format does not read it again.
  struct TexteLu {
    QString path;
    qint64 taille = -1;
    QDateTime modifie;
    QString contenu;
  };
  TexteLu texteApercu_;
};
