#pragma once

#include "Finding.h"

#include <QList>
#include <QString>

#include <utility>

// The findings of one check of a presentation, in page order, with their counts.
class Report {
 public:
  explicit Report(QString dossier = {}) : dossier_(std::move(dossier)) {}

  // The presentation folder that was checked.
  const QString& dossier() const { return dossier_; }

  // Adds a finding.
  void ajoute(const Finding& finding);
  // Puts the findings in the order of these pages (findings of pages not listed first),
  // keeping the order of each page's findings.
  void ordonne(const QStringList& pages);

  const QList<Finding>& constats() const { return findings_; }
  // The number of findings of a severity.
  int nombre(Severity severity) const;
  // True when nothing is an erreur or an avertissement.
  bool sansProbleme() const { return nombre(Severity::Erreur) == 0 && nombre(Severity::Avertissement) == 0; }

 private:
  QString dossier_;
  QList<Finding> findings_;
};
