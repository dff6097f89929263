#pragma once

#include "check/Atelivo3Process.h"
#include "check/PresentationFixture.h"

#include <QString>

// The demo presentation of the program folder the build made.
inline QString demoFolder() { return programFolder() + QStringLiteral("demo"); }

// A page record of that name and size, and a page link to another page.
inline QString pageRecord(const QString& nom, int largeur = 800, int hauteur = 600, const QString& reste = {}) {
  return QStringLiteral("[TYPE]page|[FICHIER_PAGE]%1|[LARGEUR]%2|[HAUTEUR]%3|%4").arg(nom).arg(largeur).arg(hauteur).arg(reste);
}
inline QString pageLink(const QString& page) {
  return QStringLiteral("[TYPE]lien page|[BTN_ASPECT]cadre|[BTN_X]10|[BTN_Y]10|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|[FICHIER_PAGE]%1|").arg(page);
}
// The lines of a page file, CR LF.
inline QByteArray pageFile(const QStringList& records) { return (records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(); }
