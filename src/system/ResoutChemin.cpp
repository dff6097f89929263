#include "ResoutChemin.h"

#include "RegistreOutils.h"
#include "core/Paths.h"
#include "platform/CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/Quotes.h"
#include "platform/SystemFolders.h"

namespace {

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// Length of the "..\" (or "../") at position i, 0 when there is none.
qsizetype parentStepLength(const QString& path, qsizetype i) {
  return path.mid(i, 2) == u".." && i + 2 < path.size() && isSeparator(path.at(i + 2)) ? 3 : 0;
}

// Every run of "..\" replaced by the base's parent, one folder higher for each further "..\"
// of the run.
QString replaceParentSteps(const QString& path, const QString& base) {
  QString result;
  qsizetype i = 0;
  while (i < path.size()) {
    QString dossier = base;
    qsizetype j = i;
    while (parentStepLength(path, j) > 0) {
      dossier = dossier_parent(dossier);
      j += 3;
    }
    if (j > i) {
      result += dossier;
      i = j;
    } else {
      result += path.at(i++);
    }
  }
  return result;
}

// Every ".\" (or "./") replaced by the base, in one pass that never searches the base again.
QString replaceDotSteps(const QString& path, const QString& base) {
  QString result;
  for (qsizetype i = 0; i < path.size(); ++i) {
    if (path.at(i) == u'.' && i + 1 < path.size() && isSeparator(path.at(i + 1))) {
      result += base;
      ++i;
    } else {
      result += path.at(i);
    }
  }
  return result;
}

// "%NAME%" variables of the path; this platform expands them as the NT family does.
QString replaceVariables(const QString& path) {
  if (version_windows() == u"NT") return expanse_variables(path);
  QString p = remplace_tout(path.toLower(), QStringLiteral("%systemroot%\\"), rep_windows());
  p = remplace_tout(p.toLower(), QStringLiteral("%windir%\\"), rep_windows());
  p = remplace_tout(p.toLower(), QStringLiteral("%programfiles%\\"), rep_windows().left(3) + QStringLiteral("Program Files\\"));
  return remplace_tout(p.toLower(), QStringLiteral("%temp%\\"), rep_temporaire());
}

}  // namespace

QString resout_chemin(const QString& chemin, PathKind type, const Dossiers& d) {
  const QString base = d.programme;
  QString path = chemin;
  // A leading "\" needs no drive here: it already names the root of the one file system.
  if (path.contains(QStringLiteral("..\\")) || path.contains(QStringLiteral("../"))) path = replaceParentSteps(path, base);
  path = replaceDotSteps(path, base);
  if (path.contains(u'%')) path = replaceVariables(path);
  if (type == PathKind::Application) {
    const CommandProgram programme = findCommandProgram(path, d.exe);
    return quotedIfBlank(programme.program) + programme.arguments;
  }
  if (extrait_fichier(path) == path) path = d.document + path;
  return FileSystem::resolveCase(path);
}
