#pragma once

#include <QString>

#include <functional>

// Copying a chosen file into a presentation folder, and the names a copy may take there.
namespace FileCopy {

// How a copy ended.
enum class Outcome { Copied, Cancelled, Failed };

// Told how many bytes of how many are copied; answers false to cancel the copy.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// True when the two paths name the same existing file: links followed, letter case as the file
// system resolves it, hard links included. False when either does not exist.
bool sameFile(const QString& a, const QString& b);

// True when the two paths name the same existing folder, by the same rules.
bool sameFolder(const QString& a, const QString& b);

// Copies source to target through a temporary file in the target's folder, renamed over the
// target at the end; the target's folder is created when missing. A failed or cancelled copy
// leaves nothing behind and an existing target untouched. On failure errorText receives a French
// explanation.
Outcome copy(const QString& source, const QString& target, const Progress& progress = {},
             QString* errorText = nullptr);

// Why a name cannot be given to a file of the presentation (a French sentence), or the empty
// string when it can: no folder separator, neither "." nor "..", no character the record files
// cannot store or a Windows file name cannot hold. Other dots are part of a name.
QString invalidNameReason(const QString& name);

// Why a full path cannot be stored in a record as it is (a French sentence), or the empty
// string when it can: no "|", no character Windows-1252 lacks.
QString invalidPathReason(const QString& path);

// A name the presentation can store, as close to this one as possible: accents the record files
// lack are dropped ("ő" gives "o"), Greek letters become Latin ones ("Ωmega.jpg" gives
// "Omega.jpg"), and any other character that does not fit becomes "_". A name that fits is
// handed back as it is (once composed: "e" followed by a combining accent is "é").
QString storableName(const QString& name);

}  // namespace FileCopy
