/*
 * Finds the file a record names in the folder of its kind and sorts the outcome into RecordFile's
 * statuses. It keeps each answer for reuse during one page load. The path comes from
 * FileSystem::resolveCase; comparing it with the name as written tells Found from OtherCase.
 */
#include "core/RecordFile.h"

#include "core/Dossiers.h"
#include "core/Paths.h"
#include "platform/FileSystem.h"

#include <QFileInfo>

const QString& dossier_du_genre(const Dossiers& d, FileKind kind) {
  switch (kind) {
    case FileKind::Image: return d.image;
    case FileKind::Scenario: return d.scenario;
    case FileKind::Son: return d.son;
    case FileKind::Texte: return d.texte;
    case FileKind::Vignette: return d.vignette;
    case FileKind::Video: return d.video;
    case FileKind::Exe: return d.exe;
    case FileKind::Document: return d.document;
  }
  // Reached only for a value outside the eight enumerators.
  return d.presentation;
}

RecordFile trouve_fichier(const QString& folder, const QString& name) {
  using Status = RecordFile::Status;
  if (name.trimmed().isEmpty()) return {Status::NoName, {}};
  if (!nom_nu(name)) return {Status::NotBareName, {}};
  const QString asWritten = avec_separateur(folder) + name;
  const QString path = FileSystem::resolveCase(asWritten);
  const QFileInfo info(path);
  if (!info.exists()) return {Status::Missing, path};
  if (!info.isFile()) return {Status::NotRegularFile, path};
  return {path == asWritten ? Status::Found : Status::OtherCase, path};
}

RecordFile trouve_fichier(const Dossiers& dossiers, FileKind kind, const QString& name) {
  return trouve_fichier(dossier_du_genre(dossiers, kind), name);
}

const RecordFile& RecordFileCache::trouve(const Dossiers& dossiers, FileKind kind, const QString& name) {
  // The key joins the kind's number and the name, so "a.jpg" as an Image (0) is "0|a.jpg". The
  // folders are not part of the key, so one cache serves one Dossiers.
  const QString key = QString::number(static_cast<int>(kind)) + u'|' + name;
  auto it = found_.constFind(key);
  if (it == found_.constEnd()) it = found_.insert(key, trouve_fichier(dossiers, kind, name));
  return *it;
}
