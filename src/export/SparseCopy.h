#pragma once

#include <QString>

// What a copy of a file came to.
struct CopyResult {
  bool ok = false;
  // True when writing the copy failed (a full disk, a protected folder), false when reading the
  // original did.
  bool writeFailed = false;
  // The system's reason for the failure, in French ("le disque est plein").
  QString reason;
};

// Copies a regular file byte for byte into a new file `target`, the holes of a sparse file kept
// as holes: a file of 2 GB that holds 4 KB of data takes 4 KB in the copy too, and the copy reads
// and writes only the data. Nothing is left at `target` when the copy fails.
CopyResult copySparseFile(const QString& source, const QString& target);
