/*
 * Keeps the findings of one check in the order they are added until ordonne regroups them by page,
 * and counts them per severity.
 */
#include "Report.h"

#include <QHash>

#include <algorithm>

QString nom_gravite(Severity severity) {
  switch (severity) {
    case Severity::Erreur: return QStringLiteral("erreur");
    case Severity::Avertissement: return QStringLiteral("avertissement");
    case Severity::Information: return QStringLiteral("information");
  }
  return {};
}

void Report::ajoute(const Finding& finding) { findings_.append(finding); }

void Report::ordonne(const QStringList& pages) {
  QHash<QString, int> rang;
  // Ranks start at 1, so the 0 that value() gives for an unlisted page sorts first; a page listed
  // twice keeps its last rank.
  for (int i = 0; i < pages.size(); ++i) rang.insert(pages.at(i), i + 1);
  std::stable_sort(findings_.begin(), findings_.end(), [&rang](const Finding& a, const Finding& b) {
    return rang.value(a.page, 0) < rang.value(b.page, 0);
  });
}

int Report::nombre(Severity severity) const {
  return static_cast<int>(std::count_if(findings_.cbegin(), findings_.cend(),
                                        [severity](const Finding& f) { return f.severity == severity; }));
}
