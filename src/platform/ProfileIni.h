#pragma once

#include <QString>

// Settings files of the "[section]" / "key=value" kind, read and written the Windows way:
// section and key names compare without regard to case; values lose their outer blanks and one
// pair of surrounding quotes.

// The value of the key in the section, or defaultValue (outer blanks removed) when the file,
// the section or the key is missing.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file);

// Sets the key of the section to value, creating the file, the section or the key as needed and
// keeping every other line as it was. False when the file could not be written.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);
