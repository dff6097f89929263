#pragma once

#include "widgets/AnswerDialog.h"

#include <QPair>
#include <QString>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class StretchedPicture;

// The page member of the file selection family: lists the presentation's page files and shows
// the selected page's background colour or picture and its title. Nothing is copied.
class Selection_fichier_page : public AnswerDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_DESTINATION] = the folder
  // of the pages, [FICHIER], [LARGEUR], [HAUTEUR]); answers the request with [FICHIER],
  // [LARGEUR] and [HAUTEUR] set, or the empty string when cancelled (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);

  explicit Selection_fichier_page(const QString& request, QWidget* parent = nullptr);

  // The answer (see AnswerDialog) is the empty string unless "&Ok" was pressed.

  // Shows the page of that file in the preview box.
  void aff_apercu_page(const QString& path);
  // "&Ok": nothing while no page is selected.
  void ok();

  // The width and height of a page file as the readouts show them once it is selected: its
  // background picture's size, else its page record's [LARGEUR] and [HAUTEUR] as they stand;
  // "0000" for what cannot be read.
  static QPair<QString, QString> taille_page(const QString& path);

 private:
  void fileClicked();
  void removePreview();

  QString request_;
  QString folder_;
  QString pictureFolder_;
  quint64 generation_ = 0;  // counts previews, so that a late picture never replaces a newer one
  QLabel* etiqNomfic_;
  QListWidget* listeFichiers_;
  QFrame* cadreApercu_;
  StretchedPicture* apercu_;
  QLabel* etiqTitre_;
  QLabel* etiqLargeur_;
  QLabel* etiqHauteur_;
  QPushButton* btnOk_;
  QPushButton* btnAnnuler_;
};
