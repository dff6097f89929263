#pragma once

#include <QByteArray>
#include <QString>

// File-system rules shared by both programs: separators, letter case, whole-file writes.
namespace FileSystem {

// The path with every "\" and "/" turned into the native separator.
QString nativePath(const QString& path);

// The existing path that matches the given one with letters in another case, component by
// component; the path itself (native separators) when it exists or nothing matches.
QString resolveCase(const QString& path);

// True when a regular file exists at the path (letter case resolved).
bool fileExists(const QString& path);

// True when the path names an existing folder.
bool isDirectory(const QString& path);

// Reads a regular file, at most maxBytes bytes of it (all of it for a negative limit); memory is
// taken for what is read, not for the limit. False when unreadable or not a regular file.
bool readBytes(const QString& path, QByteArray* bytes, qint64 maxBytes = -1);

// Writes a whole file through a temporary file renamed over the old one. On failure the old
// file is left as it was and errorText (when given) receives a French explanation.
bool writeBytesSafely(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

}  // namespace FileSystem

// Creates every missing folder along the path, from the root of the file system down; a folder
// found in another letter case is not the one asked for. False when a folder could not be
// created; errorText then holds the system's reason in French, as a sentence.
bool cree_arborescence(const QString& path, QString* errorText = nullptr);

// The text of the warning shown when cree_arborescence fails.
QString message_arborescence(const QString& path, const QString& errorText);
