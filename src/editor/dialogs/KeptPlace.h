#pragma once

#include <QPoint>
#include <QString>

// The place where a dialog that remembers it opens, kept in the settings record in twips under
// two keys: the left under `leftKey`, the top under `topKey`. A value that is no sane coordinate
// reads as 0.
QPoint keptPlace(const QString& parametres, const QString& leftKey, const QString& topKey);

// The settings record with the place of a dialog written under those keys (the top first).
QString withKeptPlace(const QString& parametres, const QString& leftKey, const QString& topKey, const QPoint& place);
