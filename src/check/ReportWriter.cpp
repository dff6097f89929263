/*
 * Renders a Report two ways: texte_rapport as French text with a heading for each run of findings
 * on the same page, and json_rapport as an indented JSON document. Both read the findings in their
 * current order, so ordonne must run first for each page to get a single heading. Both end with
 * the count of each of the three severities in kGravites order, zeros included.
 */
#include "ReportWriter.h"

#include "Report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fixes the order of the counts in both outputs; a severity left out of this array is never
// counted.
constexpr Severity kGravites[] = {Severity::Erreur, Severity::Avertissement, Severity::Information};

// "1 erreur", "2 avertissements".
QString compte(int n, Severity severity) {
  // The plural s is added only when n is above 1: "0 erreur", "1 erreur", "2 erreurs".
  return QStringLiteral("%1 %2%3").arg(n).arg(nom_gravite(severity), n > 1 ? QStringLiteral("s") : QString());
}

QString titrePage(const Finding& f) {
  if (f.page.isEmpty()) return QStringLiteral("Présentation");
  if (f.page == QLatin1String("descr.txt")) return QStringLiteral("Projet (descr.txt)");
  return QStringLiteral("Page %1").arg(f.page);
}

// "lien page à (40, 600), « Retour à l’accueil »".
QString objet(const FindingObject& o) {
  if (o.kind.isEmpty()) return {};
  QString text = o.kind;
  // record is zero-based and shown one-based, so record 0 reads "ligne 1"; a negative record shows
  // no line.
  if (o.record >= 0) text += QStringLiteral(" (ligne %1)").arg(o.record + 1);
  // An object of kind "page" gets its line but no position.
  if (o.record >= 0 && o.kind != QLatin1String("page"))
    text += QStringLiteral(" à (%1, %2)").arg(o.place.x()).arg(o.place.y());
  if (!o.tooltip.isEmpty()) text += QStringLiteral(", « %1 »").arg(o.tooltip);
  return text;
}

}  // namespace

QString texte_rapport(const Report& report) {
  QString text = QStringLiteral("Vérification de la présentation %1\n").arg(report.dossier());
  QString page;
  bool premier = true;
  for (const Finding& f : report.constats()) {
    // premier forces the first heading even when the first finding's page is empty and so equals
    // the initial value of page.
    if (premier || f.page != page) {
      text += u'\n' + titrePage(f) + u'\n';
      page = f.page;
      premier = false;
    }
    text += QStringLiteral("  [%1] ").arg(nom_gravite(f.severity));
    const QString o = objet(f.object);
    if (!o.isEmpty()) text += o + QStringLiteral(" : ");
    text += f.message + u'\n';
    text += QStringLiteral("      Que faire : %1\n").arg(f.remede);
  }
  // With no findings this line is written and the counts still follow, all zero.
  if (report.constats().isEmpty()) text += QStringLiteral("\nAucun problème trouvé.\n");
  QStringList nombres;
  for (Severity s : kGravites) nombres << compte(report.nombre(s), s);
  text += QStringLiteral("\nRésultat : %1.\n").arg(nombres.join(QStringLiteral(", ")));
  return text;
}

QByteArray json_rapport(const Report& report) {
  QJsonObject nombres;
  for (Severity s : kGravites) nombres.insert(nom_gravite(s), report.nombre(s));
  QJsonArray constats;
  for (const Finding& f : report.constats()) {
    QJsonObject o;
    o.insert(QStringLiteral("genre"), f.object.kind);
    // Without a record, ligne is JSON null rather than absent, so the keys of objet stay the same
    // for every finding; the position and size are always written.
    o.insert(QStringLiteral("ligne"), f.object.record >= 0 ? QJsonValue(f.object.record + 1) : QJsonValue());
    o.insert(QStringLiteral("x"), f.object.place.x());
    o.insert(QStringLiteral("y"), f.object.place.y());
    o.insert(QStringLiteral("largeur"), f.object.place.width());
    o.insert(QStringLiteral("hauteur"), f.object.place.height());
    o.insert(QStringLiteral("info_bulle"), f.object.tooltip);
    QJsonObject c;
    c.insert(QStringLiteral("page"), f.page);
    c.insert(QStringLiteral("objet"), o);
    c.insert(QStringLiteral("gravite"), nom_gravite(f.severity));
    c.insert(QStringLiteral("code"), f.code);
    c.insert(QStringLiteral("message"), f.message);
    c.insert(QStringLiteral("que_faire"), f.remede);
    // fichier and taille are the only optional keys: they are left out when empty or negative.
    if (!f.fichier.isEmpty()) c.insert(QStringLiteral("fichier"), f.fichier);
    if (f.taille >= 0) c.insert(QStringLiteral("taille"), f.taille);
    constats.append(c);
  }
  QJsonObject root;
  root.insert(QStringLiteral("dossier"), report.dossier());
  root.insert(QStringLiteral("nombres"), nombres);
  root.insert(QStringLiteral("constats"), constats);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
