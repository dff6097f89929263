#pragma once

#include <QString>
#include <QStringList>

// Reading and writing the system's text files (8-bit text, CR LF line ends).

// Longest text a text zone shows: lines are added while the text is shorter than this.
inline constexpr qsizetype kTexteMax = 32000;

// The whole text file, lines joined by CR LF, without the last line end; reading stops at the
// line that crosses kTexteMax characters (and never takes more than about twice that).
QString lit_fichier(const QString& path);

// True when a file of that path exists and is not a folder.
bool fichier_existe(const QString& path);

// The lines of a record file; an unreadable file gives none. The file is read up to maxBytes.
QStringList lit_lignes(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);

// The first line of a file, or the empty string.
QString lit_premiere_ligne(const QString& path);

// Writes text whole (Windows-1252, or UTF-8 with a byte-order mark when it needs it).
// False, with a French explanation in errorText, when the file could not be written.
bool ecrit_texte(const QString& path, const QString& text, QString* errorText = nullptr);

// Writes one record per line, each ended by CR LF.
bool ecrit_lignes(const QString& path, const QStringList& lines, QString* errorText = nullptr);

// The first line of the model file of that kind in the defaults folder, or the empty string.
QString lit_modele(const QString& dossierDefaut, const QString& kind);

// Writes the record as the model file of that kind.
bool ecrit_modele(const QString& dossierDefaut, const QString& kind, const QString& record,
                  QString* errorText = nullptr);

// The first free name "TEXTE_" + at least three digits + ".TXT" in the folder.
QString nom_fichier_texte_libre(const QString& folder);
