#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How text files are turned into Unicode and back.
namespace TextEncoding {

// Decodes a file's bytes: UTF-8 when it starts with a byte-order mark or is valid UTF-8
// holding non-ASCII bytes, Windows-1252 otherwise.
QString decode(const QByteArray& bytes);

// Encodes for writing: Windows-1252 when every character has a byte there, else UTF-8 with a BOM.
QByteArray encode(const QString& text);

// Splits text into lines; CR LF, LF and a lone CR each end a line. A final line end adds no line.
QStringList splitLines(const QString& text);

}  // namespace TextEncoding
