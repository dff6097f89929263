#pragma once

#include <QString>

// The path as the media commands take it: letter case resolved, native separators, in double
// quotes when it holds a blank; the empty string when no such file or folder exists.
QString GetShortPathName(const QString& path);
