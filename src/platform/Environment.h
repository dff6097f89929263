#pragma once

#include <QString>

// Stand-in for the Windows expansion of environment variables.

// The text with every "%NAME%" replaced by that environment variable. Names match exactly
// first, then in any letter case (Windows names ignore case). TEMP and TMP fall back to the
// temporary folder, SystemRoot and windir to rep_windows, when the environment lacks them.
// An unknown name and a lone "%" stay as written; scanning goes on after the "%" that opened
// an unknown name, as Windows does.
QString ExpandEnvironmentStrings(const QString& text);
