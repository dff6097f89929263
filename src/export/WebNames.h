#pragma once

#include <QSet>
#include <QString>

// The names of the files of one folder of an export: each made of the name a record gives, safe
// in a web address and on every file system (a USB key's too), and distinct from the others of
// the folder whatever their letter case.
class WebNames {
 public:
  // A new name for the file a record names; its suffix becomes `suffixe` when one is given
  // ("fond.bmp" with "png" gives "fond.png").
  QString attribue(const QString& nom, const QString& suffixe = {});

  // The name made safe: accents dropped, blanks and characters that web addresses or other
  // systems treat apart ("#", "%", "?", ...) replaced by "_", letter case kept.
  static QString sur(const QString& nom);

 private:
  QSet<QString> pris_;  // the names given, in lower case
};

// The relative address of a file of the export, percent-encoded, ready for "src" or "href".
QString adresse_web(const QString& dossier, const QString& nom);
