#pragma once

#include "check/PresentationFixture.h"
#include "export/WebExport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// The checker's small presentation "essai", with the web player's files of a program folder
// ("_ressources/web/index.html") beside it, and the export's destination "essai_web".
struct ExportFixture : PresentationFixture {
  QString ressources;
  QString destination;

  ExportFixture() {
    ressources = tmp.mkdir(QStringLiteral("_ressources"));
    tmp.write(QStringLiteral("_ressources/web/index.html"), "<!doctype html><title>lecteur</title>");
    tmp.write(QStringLiteral("_ressources/web/scenova.js"), "// lecteur");
    destination = tmp.path() + QStringLiteral("essai_web");
  }

  // Writes the presentation and exports it.
  ExportResult exporte(const ExportOptions& base = {}) {
    ecrit();
    ExportOptions options = base;
    options.ressources = ressources;
    return exporte_web(dossier, destination, options);
  }

  // The object presentation.js holds in the export.
  QJsonObject presentation() const {
    QFile file(destination + QStringLiteral("/presentation.js"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray script = file.readAll();
    const QByteArray debut("window.SCENOVA_PRESENTATION = ");
    if (!script.startsWith(debut) || !script.endsWith(";\n")) return {};
    script = script.mid(debut.size());
    script.chop(2);
    return QJsonDocument::fromJson(script).object();
  }

  // The bytes of a file of the export.
  QByteArray exporte_(const QString& relatif) const {
    QFile file(destination + u'/' + relatif);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};
