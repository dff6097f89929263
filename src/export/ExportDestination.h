#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The small file that marks a folder as an export, so that exporting again may replace it.
inline constexpr auto kMarqueExport = ".scenova-export";

// Where an export goes: the folder is written beside the destination, in a temporary sibling
// folder, and takes the destination's place only once whole, so that a stopped or failed export
// leaves nothing behind and the earlier export as it was.
//
// Beside the destination an export keeps only hidden things of its own, named after the
// destination (a long name shortened so that every name stays within the system's limit): the
// folder being written (".NOM-XXXXXX"), for a moment the earlier export set aside
// (".NOM-ancien-<ms>"), and the lock that says an export into it is running. An export killed
// half-way leaves them behind; the next export into that destination puts them in order.
class ExportDestination {
 public:
  explicit ExportDestination(const QString& destination);
  ~ExportDestination();

  // The destination as an absolute path.
  const QString& chemin() const { return chemin_; }

  // False, with a French explanation, when the destination may not receive an export of the
  // presentation in that folder: inside the presentation, not a folder, a name too long, or a
  // folder that holds anything but an earlier export.
  bool accepte(const QString& presentation, QString* erreur) const;

  // Puts in order what exports into this destination killed half-way left beside it: an earlier
  // export set aside goes back in the destination's place when that is empty, the folders they
  // were writing are removed. Only folders recognisably the export's own are touched. What
  // could not be put in order is told in French in `restes` (when given). Does nothing while
  // another export into the destination runs.
  void range(QStringList* restes = nullptr);

  // Reserves the destination for this export, puts it in order (see range), and creates the
  // temporary folder beside it with the export's marker; false, with a French explanation, when
  // the folder cannot be created, another export into it is running, or the earlier export
  // cannot be replaced.
  bool prepare(QString* erreur, QStringList* restes);

  // The temporary folder the export is written in (with a trailing "/").
  QString dossierTemporaire() const;

  // Puts the temporary folder in the destination's place, the earlier export removed; false,
  // with a French explanation, when it cannot (the earlier export is then left as it was). An
  // earlier export that cannot be removed once replaced is told in `restes`: the next export
  // removes it.
  bool remplace(QString* erreur, QStringList* restes);

 private:
  QString cheminVerrou() const;
  void rangeReserve(const QString& garde, QStringList* restes);
  bool remplacable(QString* erreur) const;

  QString chemin_;
  QString parent_;   // the folder the destination is in, with a trailing "/"
  QString prefixe_;  // the start of the names of the export's own things beside it: ".NOM-"
  std::unique_ptr<QLockFile> verrou_;
  std::unique_ptr<QTemporaryDir> temporaire_;
};
