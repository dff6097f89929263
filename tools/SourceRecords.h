#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The readable sources of the demo's record files. A source file is UTF-8 text with one record
// per line; lines starting with "#" and blank lines are ignored, and a line that starts with a
// blank continues the record above it. A source record names only the fields that differ from
// the default record of its kind, so that the written record keeps the editor's field order.
namespace SourceRecords {

// The records of a source file, continuation lines joined.
QStringList records(const QString& text);

// The full record: the default record of the source's [TYPE] ("projet" when it has none) with
// each field of the source set in place. The empty string, with a message in error, when the kind
// is unknown or the source names a field its default record lacks.
QString expand(const QString& source, QString* error);

// The fields of a record in order, each key with its brackets.
QList<std::pair<QString, QString>> fields(const QString& record);

}  // namespace SourceRecords
