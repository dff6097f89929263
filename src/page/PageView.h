#pragma once

#include "Apparence.h"
#include "AffichagePage.h"
#include "core/RecordFile.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

class EtiquettePage;
class ImagePage;
class LinkLayer;
struct Dossiers;

// A page as both programs show it: the background (a picture from the top-left corner, the
// colour where the picture does not reach) behind the page's controls — the title and text-zone
// labels with their shadows, the thumbnail and the layer of link buttons — set up from object records
// in one look. The files that records name (texts, pictures) are found in the subfolders of the
// open presentation. Each program adds its own behaviour on top.
class PageView : public QWidget {
  Q_OBJECT

 public:
  // An empty white page named "fond", its labels and thumbnail made and hidden, no link layer yet.
  PageView(const Dossiers& dossiers, const Apparence& apparence, QWidget* parent = nullptr);

  // The look the page is drawn in.
  const Apparence& apparence() const { return apparence_; }

  // The page's colour and picture, as painted.
  QColor couleur() const { return couleur_; }
  const QImage& image() const { return image_; }
  // Paints the page in that colour with that picture (null: none) from now on.
  void setBackground(const QColor& couleur, const QImage& image);

  // The controls as they stand (the player's own accessors first show the records it held back).
  EtiquettePage* titleLabel() const { return titre_; }
  EtiquettePage* titleShadow() const { return titreOmbre_; }
  EtiquettePage* textLabel() const { return texte_; }
  EtiquettePage* textShadow() const { return texteOmbre_; }
  ImagePage* thumbnail() const { return vignette_; }

  // Shows a title record on the title label and its shadow.
  void showTitle(const QString& record);
  // Shows a text-zone record with that text (null: the caption and font stay as they were).
  void showText(const QString& record, const QString* contenu);
  // Shows a thumbnail record with that picture.
  void showThumbnail(const QString& record, const QImage& picture);
  // Hides the title, or the text zone, with its shadow.
  void hideTitle();
  void hideText();

  // The layer that paints the page's link buttons, made on first use over the other controls.
  LinkLayer* linkLayer();
  // The control under that point of the page, the link layer left out (null: the page itself).
  QWidget* controlAt(const QPoint& pos);

  // The file a record names in the subfolder of its kind.
  RecordFile recordFile(FileKind kind, const QString& name) const;
  // The text of a text file a record names (the name as given); empty when it names none or
  // the file cannot be read. found, when given, tells whether a file was found.
  QString readText(const QString& name, bool* found = nullptr) const;
  // The picture of a file a record names (the name as given); null when it names none, the file
  // is not found or is not a picture.
  QImage readPicture(FileKind kind, const QString& name);

 protected:
  // The picture of a file that exists; a program may keep the pictures it decoded.
  virtual QImage decodePicture(const QString& path);
  void paintEvent(QPaintEvent* event) override;

 private:
  const Dossiers& dossiers_;
  const Apparence apparence_;
  QColor couleur_ = Qt::white;
  QImage image_;
  ImagePage* vignette_;
  EtiquettePage* texteOmbre_;
  EtiquettePage* texte_;
  EtiquettePage* titreOmbre_;
  EtiquettePage* titre_;
  LinkLayer* liens_ = nullptr;
};
