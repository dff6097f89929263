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

// Writes text whole, in Windows-1252, the encoding the earlier version reads. False, with a
// French explanation in errorText, when the file could not be written or when the text holds a
// character Windows-1252 lacks (nothing is then written, nothing is replaced by "?").
bool ecrit_texte(const QString& path, const QString& text, QString* errorText = nullptr);

// Writes text whole as UTF-8 with a byte-order mark: only for the text of a text zone whose
// author agreed that the earlier version will not show its characters beyond Windows-1252.
bool ecrit_texte_utf8(const QString& path, const QString& text, QString* errorText = nullptr);

// Writes one record per line, each ended by CR LF, always in Windows-1252: a record holding a
// character Windows-1252 lacks is refused (false, with the French reason naming it).
bool ecrit_lignes(const QString& path, const QStringList& lines, QString* errorText = nullptr);

// The characters of a text that Windows-1252 lacks, each once, in order of first appearance.
QStringList caracteres_hors_1252(const QString& text);

// How a French sentence quotes such characters: « π », « ≈ » (the first ten, then "…").
QString cite_caracteres(const QStringList& characters);

// The first line of the model file of that kind in the defaults folder, or the empty string.
QString lit_modele(const QString& dossierDefaut, const QString& kind);

// Writes the record as the model file of that kind.
bool ecrit_modele(const QString& dossierDefaut, const QString& kind, const QString& record,
                  QString* errorText = nullptr);

// The first free name "TEXTE_" + at least three digits + ".TXT" in the folder.
QString nom_fichier_texte_libre(const QString& folder);
