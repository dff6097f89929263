#include "WebNames.h"

#include <QUrl>

namespace {

// Longest name given, suffix included.
constexpr qsizetype kLongueurMax = 120;

bool estSur(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
         c == u'_' || c == u'.';
}

// The name without its last suffix, and the suffix (without its point).
void separe(const QString& nom, QString* base, QString* suffixe) {
  const qsizetype point = nom.lastIndexOf(u'.');
  if (point <= 0) {
    *base = nom;
    suffixe->clear();
  } else {
    *base = nom.left(point);
    *suffixe = nom.mid(point + 1);
  }
}

}  // namespace

QString WebNames::sur(const QString& nom) {
  QString resultat;
  for (const QChar c : nom.trimmed().normalized(QString::NormalizationForm_KD)) {
    if (c.category() == QChar::Mark_NonSpacing) continue;  // the accent of a decomposed letter
    if (estSur(c)) resultat += c;
    else if (!resultat.endsWith(u'_')) resultat += u'_';
  }
  // A leading point hides a file on most systems.
  while (resultat.startsWith(u'.')) resultat.replace(0, 1, u'_');
  if (resultat.isEmpty() || resultat == QLatin1String("_")) resultat = QStringLiteral("fichier");
  if (resultat.size() > kLongueurMax) {
    QString base, suffixe;
    separe(resultat, &base, &suffixe);
    if (suffixe.size() > 10) suffixe.clear();
    base.truncate(kLongueurMax - suffixe.size() - 1);
    resultat = suffixe.isEmpty() ? base : base + u'.' + suffixe;
  }
  return resultat;
}

QString WebNames::attribue(const QString& nom, const QString& suffixe) {
  QString base, ancien;
  separe(sur(nom), &base, &ancien);
  const QString fin = suffixe.isEmpty() ? ancien : suffixe;
  const auto compose = [&](const QString& b) { return fin.isEmpty() ? b : b + u'.' + fin; };
  QString resultat = compose(base);
  for (int n = 2; pris_.contains(resultat.toLower()); ++n) resultat = compose(base + u'-' + QString::number(n));
  pris_.insert(resultat.toLower());
  return resultat;
}

QString adresse_web(const QString& dossier, const QString& nom) {
  return dossier + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(nom));
}
