#pragma once

#include <QString>
#include <QStringView>

// Quotes around names and values, the one way every reader here takes them off and puts them on.

// The text without its outer blanks and without one pair of the same quote character around it;
// quoteChars lists the quote characters taken (double quotes by default).
QString unquoted(const QString& text, QStringView quoteChars = u"\"");

// The path in double quotes when it holds a blank or a tab, else the path itself.
QString quotedIfBlank(const QString& path);
