#pragma once

#include <QString>

// A name or a text quoted in a French message: « name ».
inline QString entre_guillemets(const QString& texte) { return QStringLiteral("« %1 »").arg(texte); }
