#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The Windows-1252 code page, the 8-bit encoding of every file the earlier version wrote.
namespace Windows1252 {

// Decodes 8-bit text; the five unassigned bytes map to the C1 controls of the same value.
QString decode(const QByteArray& bytes);

// True when every character of the text has a Windows-1252 byte.
bool canEncode(const QString& text);

// Encodes text; returns false (and leaves out nothing silently) when a character has no byte.
bool encode(const QString& text, QByteArray* bytes);

// The first character of the text that Windows-1252 cannot store, or a null QChar.
QChar firstUnencodable(const QString& text);

// Every character of the text that Windows-1252 cannot store, each once, in order of first
// appearance; a character beyond the 16-bit range stays whole (both halves of its pair).
QStringList unencodable(const QString& text);

}  // namespace Windows1252
