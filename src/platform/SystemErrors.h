#pragma once

#include <QFileDevice>
#include <QString>

// French reasons for the system's errors, so that no message shows the system's own English
// text or says only that something failed. One table for every file operation of both programs.
namespace SystemErrors {

// The reason for a system error number (errno), in French, starting with a small letter and
// without a final period: "le disque est plein". A number the table lacks gives a general
// reason that names it.
QString reason(int error);

// The reason for a system error met on that path: a missing file or folder says which of the
// two is missing.
QString reasonForPath(int error, const QString& path);

// The reason for a Qt file error, for the few failures where only that is known.
QString reason(QFileDevice::FileError error);

// The system error number behind the last failure of a Qt file (Qt keeps only its text); 0 when
// the text is not one of the system's.
int errorNumberOf(const QFileDevice& file);

// The reason for the last failure of a Qt file: from its system error number when that is known,
// else from its Qt error.
QString reasonOf(const QFileDevice& file);

// The reason for a failure known only by the system's own text, as Qt's errorString() gives it
// ("Permission denied"): from its error number when the text is one of the system's, else the
// general reason. Never the system's own text.
QString reasonForText(const QString& systemText);

}  // namespace SystemErrors
