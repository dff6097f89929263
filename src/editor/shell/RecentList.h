#pragma once

#include <QString>
#include <QStringList>

// The list of the four presentations opened last, kept in Récent.txt of the defaults folder as
// one record "[RECENT1]…|[RECENT2]…|[RECENT3]…|[RECENT4]…|". Each folder keeps its letter case;
// an entry is found again whatever the case of the folder asked for.
class RecentList {
 public:
  static constexpr int kEntrees = 4;

  explicit RecentList(const QString& dossierDefaut);

  // The path of Récent.txt.
  QString fichier() const;

  // The four folders (empty ones included); false when the file cannot be read.
  bool lit(QStringList* dossiers) const;

  // Puts a presentation folder first, moving the others down; the last one drops off.
  // False, with a French explanation, when the file could not be written.
  bool ajoute(const QString& dossier, QString* errorText = nullptr) const;

  // The record of four folders as the file holds it.
  static QString enregistrement(const QStringList& dossiers);

 private:
  QString dossierDefaut_;
};
