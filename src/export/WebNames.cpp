#include "WebNames.h"

#include <QUrl>

namespace {

// Longest name given, suffix included.
constexpr qsizetype kLongueurMax = 120;

bool estSur(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
         c == u'_' || c == u'.';
}

// The letters a ligature of French and German words is written with.
QString ligature(QChar c) {
  switch (c.unicode()) {
    case 0x0152: return QStringLiteral("OE");
    case 0x0153: return QStringLiteral("oe");
    case 0x00C6: return QStringLiteral("AE");
    case 0x00E6: return QStringLiteral("ae");
    case 0x00DF: return QStringLiteral("ss");
    default: return {};
  }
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
    else if (const QString lettres = ligature(c); !lettres.isEmpty()) resultat += lettres;
    else if (!resultat.endsWith(u'_')) resultat += u'_';
  }
  // A leading point hides a file on most systems.
  while (resultat.startsWith(u'.')) resultat.replace(0, 1, u'_');
  {
    // A name of no letter that is kept keeps its suffix.
    QString base, suffixe;
    separe(resultat, &base, &suffixe);
    if (base.isEmpty() || base == QLatin1String("_"))
      resultat = suffixe.isEmpty() ? QStringLiteral("fichier") : QStringLiteral("fichier.") + suffixe;
  }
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
