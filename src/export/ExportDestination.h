#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The small file that marks a folder as an export, so that exporting again may replace it.
inline constexpr auto kMarqueExport = ".scenova-export";

// Where an export goes: the folder is written beside the destination, in a temporary sibling
// folder, and takes the destination's place only once whole, so that a stopped or failed export
// leaves nothing behind and the earlier export as it was.
class ExportDestination {
 public:
  explicit ExportDestination(const QString& destination);
  ~ExportDestination();

  // The destination as an absolute path.
  const QString& chemin() const { return chemin_; }

  // False, with a French explanation, when the destination may not receive an export of the
  // presentation in that folder: inside the presentation, a file, or a folder that holds
  // anything but an earlier export.
  bool accepte(const QString& presentation, QString* erreur) const;

  // Creates the temporary folder beside the destination; false, with a French explanation,
  // when it cannot be created.
  bool prepare(QString* erreur);

  // The temporary folder the export is written in (with a trailing "/").
  QString dossierTemporaire() const;

  // Puts the temporary folder in the destination's place, the earlier export removed; false,
  // with a French explanation, when it cannot (the earlier export is then left as it was).
  bool remplace(QString* erreur);

 private:
  QString chemin_;
  std::unique_ptr<QTemporaryDir> temporaire_;
};
