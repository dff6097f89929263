#include "FileCopy.h"

#include "platform/FileSystem.h"
#include "platform/SystemErrors.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

#include <sys/stat.h>

namespace FileCopy {

namespace {

// Bytes read and written at a time; small enough to report progress often on a slow key.
constexpr qint64 kChunk = 1024 * 1024;

// Characters a Windows file name cannot hold ("|" also ends a record field).
const QString kForbidden = QStringLiteral("<>:\"/\\|?*");

// Latin letters for the Greek ones (accents already taken off), capitals and small letters.
constexpr std::pair<char16_t, const char*> kGreek[] = {
    {u'Α', "A"}, {u'Β', "B"}, {u'Γ', "G"},  {u'Δ', "D"}, {u'Ε', "E"}, {u'Ζ', "Z"},  {u'Η', "I"},  {u'Θ', "Th"},
    {u'Ι', "I"}, {u'Κ', "K"}, {u'Λ', "L"},  {u'Μ', "M"}, {u'Ν', "N"}, {u'Ξ', "X"},  {u'Ο', "O"},  {u'Π', "P"},
    {u'Ρ', "R"}, {u'Σ', "S"}, {u'Τ', "T"},  {u'Υ', "Y"}, {u'Φ', "F"}, {u'Χ', "Ch"}, {u'Ψ', "Ps"}, {u'Ω', "O"},
    {u'α', "a"}, {u'β', "b"}, {u'γ', "g"},  {u'δ', "d"}, {u'ε', "e"}, {u'ζ', "z"},  {u'η', "i"},  {u'θ', "th"},
    {u'ι', "i"}, {u'κ', "k"}, {u'λ', "l"},  {u'μ', "m"}, {u'ν', "n"}, {u'ξ', "x"},  {u'ο', "o"},  {u'π', "p"},
    {u'ρ', "r"}, {u'σ', "s"}, {u'ς', "s"},  {u'τ', "t"}, {u'υ', "y"}, {u'φ', "f"}, {u'χ', "ch"}, {u'ψ', "ps"},
    {u'ω', "o"},
};

// Latin letters whose stroke or shape is no combining accent, so that decomposing keeps them.
constexpr std::pair<char16_t, const char*> kLatin[] = {
    {u'ł', "l"}, {u'Ł', "L"}, {u'đ', "d"}, {u'Đ', "D"}, {u'ħ', "h"}, {u'Ħ', "H"}, {u'ı', "i"},
    {u'ŧ', "t"}, {u'Ŧ', "T"}, {u'ŋ', "n"}, {u'Ŋ', "N"}, {u'ə', "e"}, {u'Ə', "E"}, {u'ſ', "s"},
};

// A character a file name of the presentation may hold as it is.
bool fitsAName(QChar c) {
  return c.unicode() >= 32 && !kForbidden.contains(c) && Windows1252::canEncode(QString(c));
}

// What stands for one character that does not fit: its letters without their accents, Latin
// letters for Greek ones, "_" for the rest; nothing for an accent left on its own.
QString latinFor(const QString& c) {
  if (c.size() == 1 && c.at(0).category() == QChar::Mark_NonSpacing) return {};
  QString out;
  for (const char32_t d : c.normalized(QString::NormalizationForm_KD).toUcs4()) {
    if (QChar::category(d) == QChar::Mark_NonSpacing) continue;
    if (d <= 0xFFFF && fitsAName(QChar(char16_t(d)))) {
      out += QChar(char16_t(d));
      continue;
    }
    const char* letter = nullptr;
    for (const auto& [from, to] : kGreek)
      if (d == from) letter = to;
    for (const auto& [from, to] : kLatin)
      if (d == from) letter = to;
    out += letter ? QString::fromUtf8(letter) : QStringLiteral("_");
  }
  return out.isEmpty() ? QStringLiteral("_") : out;
}

bool fail(QString* errorText, const QString& text) {
  if (errorText) *errorText = text;
  return false;
}

}  // namespace

bool sameFile(const QString& a, const QString& b) {
  // One file under two names: a link, another letter case on a key that ignores case, a hard
  // link. The device and node numbers tell them all apart.
  struct stat sa {}, sb {};
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool sameFolder(const QString& a, const QString& b) { return sameFile(a, b); }

Outcome copy(const QString& source, const QString& target, const Progress& progress,
             QString* errorText) {
  const QString name = QFileInfo(target).fileName();
  if (sameFile(source, target)) {
    fail(errorText, QStringLiteral("Le fichier « %1 » ne peut pas être recopié sur lui-même.").arg(name));
    return Outcome::Failed;
  }
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    fail(errorText, QStringLiteral("Le fichier « %1 » ne peut pas être lu :\n%2").arg(source, SystemErrors::reasonOf(in)));
    return Outcome::Failed;
  }
  const QString folder = QFileInfo(target).absolutePath();
  if (QString reason; !cree_arborescence(folder, &reason)) {
    fail(errorText, QStringLiteral("Le dossier « %1 » ne peut pas être créé :\n%2").arg(folder, reason));
    return Outcome::Failed;
  }
  QSaveFile out(target);
  out.setDirectWriteFallback(false);
  if (!out.open(QIODevice::WriteOnly)) {
    fail(errorText, QStringLiteral("Le fichier ne peut pas être écrit dans le dossier « %1 » :\n%2")
                        .arg(folder, SystemErrors::reasonOf(out)));
    return Outcome::Failed;
  }
  const qint64 total = in.size();
  qint64 done = 0;
  QByteArray buffer;
  while (!in.atEnd()) {
    buffer = in.read(kChunk);
    if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
      out.cancelWriting();
      fail(errorText, QStringLiteral("La lecture du fichier « %1 » a échoué :\n%2").arg(source, SystemErrors::reasonOf(in)));
      return Outcome::Failed;
    }
    if (out.write(buffer) != buffer.size()) {
      out.cancelWriting();
      fail(errorText, QStringLiteral("La copie dans le dossier « %1 » a échoué (disque plein ou protégé ?) :\n%2")
                          .arg(folder, SystemErrors::reasonOf(out)));
      return Outcome::Failed;
    }
    done += buffer.size();
    if (progress && !progress(done, total)) {
      out.cancelWriting();
      return Outcome::Cancelled;
    }
  }
  if (!out.commit()) {
    fail(errorText, QStringLiteral("La copie dans le dossier « %1 » a échoué (disque plein ou protégé ?) :\n%2")
                        .arg(folder, SystemErrors::reasonOf(out)));
    return Outcome::Failed;
  }
  return Outcome::Copied;
}

QString invalidNameReason(const QString& name) {
  if (name == u"." || name == u"..")
    return QStringLiteral("« %1 » ne peut pas être le nom d'un fichier.").arg(name);
  for (const QChar c : name) {
    if (kForbidden.contains(c) || c.unicode() < 32)
      return QStringLiteral("Le nom « %1 » ne peut pas contenir le caractère « %2 ».").arg(name, c);
  }
  // The character named whole, also one beyond 16 bits.
  const QStringList bad = Windows1252::unencodable(name);
  if (!bad.isEmpty())
    return QStringLiteral("Le nom « %1 » contient le caractère « %2 », que la présentation ne peut pas "
                          "enregistrer.")
        .arg(name, bad.first());
  return {};
}

QString invalidPathReason(const QString& path) {
  if (path.contains(u'|'))
    return QStringLiteral("Le chemin « %1 » ne peut pas contenir le caractère « | ».").arg(path);
  const QStringList bad = Windows1252::unencodable(path);
  if (!bad.isEmpty())
    return QStringLiteral("Le chemin « %1 » contient le caractère « %2 », que la présentation ne peut pas "
                          "enregistrer.")
        .arg(path, bad.first());
  return {};
}

QString storableName(const QString& name) {
  const QString composed = name.normalized(QString::NormalizationForm_C);
  QString result;
  for (qsizetype i = 0; i < composed.size(); ++i) {
    const QChar c = composed.at(i);
    if (fitsAName(c)) {
      result += c;
      continue;
    }
    const bool pair = c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate();
    result += latinFor(composed.mid(i, pair ? 2 : 1));
    if (pair) ++i;
  }
  if (result == u"." || result == u"..") result.fill(u'_');
  return result;
}

}  // namespace FileCopy
