#pragma once

#include <QColor>
#include <QString>

// The colour of a Windows COLORREF (0x00BBGGRR in a 32-bit integer).
QColor couleur_windows(qint64 colorref);

// The colour of a record value read as a number.
QColor couleur_champ(const QString& key, const QString& record);

// The COLORREF of a colour.
qint64 colorref(const QColor& color);
