/*
 * Reads and writes the system's 8-bit text files through FileSystem, decoding them with
 * TextEncoding. Each reader caps the bytes it takes and turns a failed read into an empty result.
 * Writing encodes to Windows-1252 first and refuses the whole text when any character lies outside
 * it; caracteres_hors_1252 and cite_caracteres then word the French reason. Model files and new
 * text-zone names are formed by appending a name to the folder string.
 */
#include "TextFiles.h"

#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <QDir>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// Characters quoted by name in a message; the others are left to "…".
constexpr qsizetype kCitesMax = 10;

// Bytes read for a text zone: enough for the cap in any encoding plus a long last line.
constexpr qint64 kTexteMaxBytes = 4 * kTexteMax * 2;

}  // namespace

QString lit_fichier(const QString& path) {
  QByteArray bytes;
  if (!FileSystem::readBytes(path, &bytes, kTexteMaxBytes)) return {};
  // A read that filled the cap exactly may have stopped mid-file; a shorter read is the whole
  // file.
  if (bytes.size() == kTexteMaxBytes) {
    // A cut inside a UTF-8 sequence would make valid UTF-8 look like Windows-1252.
    qsizetype end = bytes.size();
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end - 1)) & 0xC0) == 0x80) --end;
    if (end > 0 && static_cast<unsigned char>(bytes.at(end - 1)) >= 0xC0) bytes.truncate(end - 1);
  }
  const QStringList lines = TextEncoding::splitLines(TextEncoding::decode(bytes));
  QString text;
  for (const QString& line : lines) {
    // The test comes before each line, so the line that crosses the cap is kept whole: at 31990
    // characters, a 100-character line still goes in, giving 32092.
    if (text.size() >= kTexteMax) break;
    text += line;
    text += kCrLf;
  }
  // Removes the CR LF put after the last line.
  if (text.size() > 2) text.chop(2);
  return text;
}

bool fichier_existe(const QString& path) { return FileSystem::fileExists(path); }

QStringList lit_lignes(const QString& path, qint64 maxBytes) {
  QByteArray bytes;
  if (!FileSystem::readBytes(path, &bytes, maxBytes)) return {};
  return TextEncoding::splitLines(TextEncoding::decode(bytes));
}

QString lit_premiere_ligne(const QString& path) {
  QByteArray bytes;
  // Reads at most 1 MiB and cuts at the first CR or LF before decoding, so only the first line is
  // decoded.
  if (!FileSystem::readBytes(path, &bytes, 1024 * 1024)) return {};
  qsizetype end = 0;
  while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n') ++end;
  bytes.truncate(end);
  return TextEncoding::decode(bytes);
}

bool ecrit_texte(const QString& path, const QString& text, QString* errorText) {
  QByteArray bytes;
  if (!Windows1252::encode(text, &bytes)) {
    // The missing characters are gathered only to word the message; nothing is written.
    const QStringList manquants = caracteres_hors_1252(text);
    if (errorText) {
      const QString fichier = QDir::toNativeSeparators(path);
      *errorText = manquants.size() == 1
                       ? QStringLiteral("Impossible d'écrire le fichier %1 : le caractère %2 ne peut pas y être "
                                        "enregistré (la version précédente de Scenova ne le connaît pas).")
                             .arg(fichier, cite_caracteres(manquants))
                       : QStringLiteral("Impossible d'écrire le fichier %1 : les caractères %2 ne peuvent pas y "
                                        "être enregistrés (la version précédente de Scenova ne les connaît pas).")
                             .arg(fichier, cite_caracteres(manquants));
    }
    return false;
  }
  return FileSystem::writeBytesSafely(path, bytes, errorText);
}

bool ecrit_texte_utf8(const QString& path, const QString& text, QString* errorText) {
  return FileSystem::writeBytesSafely(path, kUtf8Bom + text.toUtf8(), errorText);
}

bool ecrit_lignes(const QString& path, const QStringList& lines, QString* errorText) {
  QString text;
  // Unlike lit_fichier's joined text, the last line here also ends with CR LF.
  for (const QString& line : lines) text += line + kCrLf;
  return ecrit_texte(path, text, errorText);
}

QStringList caracteres_hors_1252(const QString& text) { return Windows1252::unencodable(text); }

QString cite_caracteres(const QStringList& characters) {
  QStringList cites;
  // Quotes at most kCitesMax (10): with 12 characters the text is ten quotes followed by ", …". An
  // empty list gives an empty string.
  for (const QString& c : characters.first(qMin(characters.size(), kCitesMax)))
    cites.append(QStringLiteral("« %1 »").arg(c));
  QString texte = cites.join(QStringLiteral(", "));
  if (characters.size() > kCitesMax) texte += QStringLiteral(", …");
  return texte;
}

QString lit_modele(const QString& dossierDefaut, const QString& kind) {
  // Folder and name are joined by plain concatenation, so dossierDefaut must end with a separator.
  const QString path = dossierDefaut + kind + QStringLiteral(".TXT");
  return fichier_existe(path) ? lit_premiere_ligne(path) : QString();
}

bool ecrit_modele(const QString& dossierDefaut, const QString& kind, const QString& record,
                  QString* errorText) {
  return ecrit_lignes(dossierDefaut + kind + QStringLiteral(".TXT"), {record}, errorText);
}

QString nom_fichier_texte_libre(const QString& folder) {
  for (int n = 1;; ++n) {
    // Pads to at least three digits (7 gives TEXTE_007.TXT, 1000 gives TEXTE_1000.TXT); the loop
    // returns the first number whose file is absent, and folder must end with a separator.
    const QString name = QStringLiteral("TEXTE_%1.TXT").arg(n, 3, 10, QLatin1Char('0'));
    if (!fichier_existe(folder + name)) return name;
  }
}
