#pragma once

#include <QByteArray>
#include <QString>

class Report;

// The report as French text: the findings grouped by page, each with its object, severity and
// what to do, then the count per severity.
QString texte_rapport(const Report& report);

// The same findings as JSON for scripts, with stable keys: "dossier", "nombres" (per severity),
// "constats" (each with "page", "objet", "gravite", "code", "message", "que_faire", and
// "fichier" and "taille" when known).
QByteArray json_rapport(const Report& report);
