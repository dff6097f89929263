#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

#include "PictureCache.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "page/PageView.h"

struct Dossiers;

// The page area `fond`: the page view in the player's look, holding every control of the page
// (title, text zone, thumbnail, video frame, link buttons) in page pixels. It adds what the
// player does: titles and texts shown when they are looked at, thumbnails read while events run,
// the video frame, and clicks on the page.
class PageArea : public PageView {
  Q_OBJECT

 public:
  // `laissePasser` is called while a thumbnail loads: it may let pending events run, and answers
  // false when the caller must give way (a newer page load began, or the window is closing).
  PageArea(const Dossiers& dossiers, std::function<bool()> laissePasser, QWidget* parent);

  // Sizes, places and paints the page area from a page record.
  void aff_fond(const QString& record);
  // Shows a title record.
  void aff_titre(const QString& record);
  // Shows a text-zone or "lien texte" record in the shared text zone.
  void aff_texte(const QString& record);
  // Shows a thumbnail or "lien vignette" record in the shared picture. Returns false when the
  // page was replaced while pending events ran (the record is then dropped).
  bool aff_vignette(const QString& record);

  // Empties the thumbnail, title and text zone and removes the background picture.
  void efface();
  // A page load ends: shows its last title and forgets the texts read for it.
  void oublie_textes();
  // Centres the page again after the window changed size.
  void recentre();
  // Shows a picture at its own size, centred in the window (the splash picture).
  void affiche_photo(const QImage& image);

  // The thumbnail is shown.
  bool vignette_visible() const;
  // It shows the picture of a "lien vignette" (not the page's own thumbnail).
  bool vignette_de_lien() const { return vignetteDeLien_; }
  // Hides the thumbnail and forgets which picture it shows.
  void cache_vignette();
  // The text zone is shown.
  bool texte_visible() const;
  // Hides the text zone and its shadow.
  void cache_texte();

  // The frame in which videos play (a native window).
  QWidget* support_video() const { return supportVideo_; }

  // The title labels, with the last title record shown.
  EtiquettePage* etiq_titre() const;
  EtiquettePage* etiq_titre_ombre() const;
  // The text-zone labels, with the last text record shown.
  EtiquettePage* zone_texte() const;
  EtiquettePage* zone_texte_ombre() const;
  ImagePage* vignette_image() const { return thumbnail(); }
  // The file name of the shown thumbnail, or the empty string.
  QString vignette_tag() const { return vignetteTag_; }
  QColor couleur_fond() const { return couleur(); }
  bool a_une_image() const { return !image().isNull(); }

 signals:
  // A click on the page outside every control.
  void clique();
  // The page area has been painted.
  void peint();

 protected:
  QImage decodePicture(const QString& path) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void centre(int largeur, int hauteur);
  void pose_en_attente() const;
  void pose_titre(const QString& record);
  void pose_texte(const QString& record);

  std::function<bool()> laissePasser_;
  QSize taillePage_;
  PictureCache pictures_;
  // The text files read while a page loads, by name: a page that shows one text file in many
  // records reads it once.
  QCache<QString, QString> textes_{kTextesCaracteres};
  static constexpr qsizetype kTextesCaracteres = 8 * 1024 * 1024;
  QWidget* cadreVideo_;
  QWidget* supportVideo_;
  QString vignetteTag_;
  bool vignetteDeLien_ = false;
  // The title and text records not yet shown: a page of many titles or texts shows only the
  // last of each, so the labels (laid out anew for each text and font) take them only when they
  // are looked at, the page is painted or clicked, or the load ends.
  mutable QString titreEnAttente_;
  mutable QString texteEnAttente_;
  mutable bool titreAttend_ = false;
  mutable bool texteAttend_ = false;
};
