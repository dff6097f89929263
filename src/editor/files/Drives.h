#pragma once

#include <QList>
#include <QString>

// The places a file chooser's drive list offers: the root of the file system, the user's home
// folder and every mounted removable medium (USB keys, cards, discs).
struct Drive {
  // What the list shows.
  QString name;
  // The folder the drive opens on, with a trailing separator.
  QString root;
};

// The drives of this machine, in that order.
QList<Drive> lecteurs_disponibles();

// True for a mount point where removable media are mounted (under /media, /run/media or /mnt).
bool point_amovible(const QString& mountPoint);

// The index of the drive holding the path: the one whose root is the longest prefix of it;
// -1 when none does.
int lecteur_du_chemin(const QList<Drive>& drives, const QString& path);
