#include "Page.h"

#include "FileStamp.h"
#include "Paths.h"
#include "Record.h"
#include "RecordKeys.h"
#include "TextFiles.h"
#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// The [TYPE] of a record. A known kind is handed back as the kind's own constant, so that a page
// of many records keeps one string per kind, not one per record.
QString genre_de(const QString& record) {
  static const QString* const kinds[] = {&genre::kTitre,        &genre::kTexte,         &genre::kLienPage,
                                         &genre::kLienTexte,    &genre::kLienVignette,  &genre::kLienVideo,
                                         &genre::kLienSon,      &genre::kLienApplication, &genre::kLienWeb,
                                         &genre::kLienDocument, &genre::kLienSortie,    &genre::kVignette,
                                         &genre::kSon,          &genre::kVideo,         &genre::kPage};
  const QString type = lit_champ(cle::kType, record);
  for (const QString* kind : kinds)
    if (type == *kind) return *kind;
  return type;
}

}  // namespace

Page::Page(QStringList records) : records_(std::move(records)) {}

void Page::ajoute(const QString& record) { records_.append(record); }

void Page::litGenres(qsizetype i) const {
  // Room for every kind at once: the references handed out stay valid while records are read.
  if (types_.capacity() < records_.size()) types_.reserve(records_.size());
  while (types_.size() <= i) types_.append(genre_de(records_.at(types_.size())));
}

QString Page::page() const { return objet(genre::kPage); }

QString Page::objet(const QString& kind) const {
  for (qsizetype i = nombre() - 1; i >= 0; --i)
    if (type(i) == kind) return records_.at(i);
  return {};
}

QStringList Page::liens() const {
  QStringList out;
  for (qsizetype i = 0; i < nombre(); ++i)
    if (genre::est_lien(type(i))) out.append(records_.at(i));
  return out;
}

const QStringList& genres_uniques() {
  static const QStringList kinds = {genre::kTitre, genre::kTexte, genre::kVignette, genre::kSon,
                                    genre::kVideo};
  return kinds;
}

QStringList Page::ordre_editeur() const {
  // One pass: the last record of each single kind, and the links as they come.
  qsizetype last[6] = {-1, -1, -1, -1, -1, -1};
  QStringList links;
  for (qsizetype i = 0; i < nombre(); ++i) {
    const QString& t = type(i);
    if (t == genre::kPage) {
      last[0] = i;
    } else if (genre::est_lien(t)) {
      links.append(records_.at(i));
    } else {
      const qsizetype k = genres_uniques().indexOf(t);
      if (k >= 0) last[k + 1] = i;
    }
  }
  QStringList out;
  out.reserve(6 + links.size());
  for (qsizetype k : last)
    if (k >= 0) out.append(records_.at(k));
  out.append(links);
  return out;
}

bool lit_page(const QString& path, Page* page, QString* errorText, FileStamp* stamp) {
  return lit_page(path, page, kEditorPageLimit, errorText, stamp);
}

bool lit_page(const QString& path, Page* page, const PageReadLimit& limit, QString* errorText, FileStamp* stamp) {
  *page = Page();
  // The path as a message names it (only a failure needs it: finding it looks at the disk).
  const auto native = [&path] { return QDir::toNativeSeparators(FileSystem::resolveCase(path)); };
  if (!FileSystem::fileExists(path)) {
    // A folder of that name is there, not nothing: the author must see which.
    if (errorText)
      *errorText = FileSystem::isDirectory(path)
                       ? QStringLiteral("%1 est un dossier, et non une page écran.").arg(native())
                       : QStringLiteral("La page %1 est introuvable.").arg(native());
    return false;
  }
  QByteArray bytes;
  const qint64 wanted = limit.keepsStart ? limit.maxBytes : limit.maxBytes + 1;
  if (!FileSystem::readBytes(path, &bytes, wanted)) {
    if (errorText) *errorText = QStringLiteral("Impossible de lire la page %1.").arg(native());
    return false;
  }
  if (bytes.size() > limit.maxBytes) {
    if (errorText)
      *errorText = QStringLiteral("La page %1 est trop grande pour être une page écran.").arg(native());
    return false;
  }
  if (stamp) *stamp = FileStamp::ofBytes(path, bytes);
  *page = Page(TextEncoding::splitLines(TextEncoding::decode(bytes)));
  return true;
}

bool ecrit_page(const QString& path, const Page& page, QString* errorText) {
  return ecrit_lignes(path, page.ordre_editeur(), errorText);
}

bool nom_page_valable(const QString& saisie, QString* nom, QString* errorText) {
  const QString n = saisie.trimmed();
  QString why;
  if (n.isEmpty()) {
    why = QStringLiteral("Le nom de la page est vide.");
  } else if (!nom_nu(n)) {
    // Dots inside a name ("Suite...dat") are part of it; only a separator or a folder's name is refused.
    why = QStringLiteral("Le nom de la page ne peut contenir ni « / », ni « \\ », ni être « . » ou « .. ».");
  } else if (n.contains(u'|')) {
    why = QStringLiteral("Le nom de la page ne peut pas contenir le caractère « | ».");
  } else if (const QChar c = Windows1252::firstUnencodable(n); !c.isNull()) {
    why = QStringLiteral("Le nom de la page ne peut pas contenir le caractère « %1 ».").arg(c);
  }
  if (!why.isEmpty()) {
    if (errorText) *errorText = why;
    return false;
  }
  *nom = n.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive) ? n : n + QStringLiteral(".dat");
  return true;
}

QString nom_page_defaut(const QString& dossierScenario) {
  // A folder may bear a page's name too: the page could not be saved under it.
  if (!QFileInfo::exists(FileSystem::resolveCase(dossierScenario + QStringLiteral("depart.dat"))))
    return QStringLiteral("depart.dat");
  // Page files made on Windows may be named in capitals: both the count and the test of a free
  // name ignore letter case.
  const QDir dir(FileSystem::resolveCase(dossierScenario));
  qsizetype pages = 0;
  QStringList taken;
  for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (f.suffix().compare(u"dat", Qt::CaseInsensitive) != 0) continue;
    taken.append(f.fileName().toLower());
    if (f.isFile()) ++pages;
  }
  for (qsizetype n = pages;; ++n) {
    const QString name = QStringLiteral("page_%1.dat").arg(n, 3, 10, QLatin1Char('0'));
    if (!taken.contains(name)) return name;
  }
}
