/*
 * Sorts a page file into one of the EtatFichierPage answers after a single read through lit_page.
 * A failed read is classed by asking the file system whether a folder or a file is there. A read
 * page with a page record is handed back whole. Otherwise the decoded lines are scanned to tell
 * binary text, blank text and text without a page record apart, with a French reason for each.
 */
#include "EtatFichierPage.h"

#include "FileStamp.h"
#include "Page.h"
#include "RecordKeys.h"
#include "platform/FileSystem.h"

#include <QDir>

#include <utility>

namespace {

// Control characters that a text file may hold: the tab, the form feed and the end-of-file mark
// that old editors left at the end.
bool commande_de_texte(QChar c) { return c == u'\t' || c == u'\f' || c == QChar(0x1A); }

}  // namespace

EtatFichierPage etat_fichier_page(const QString& path, QString* errorText, Page* lue, FileStamp* stamp) {
  // Stores the reason only when the caller asked for it, and hands back the state, so each exit is
  // a single return.
  const auto dit = [errorText](EtatFichierPage etat, const QString& raison) {
    if (errorText) *errorText = raison;
    return etat;
  };
  Page page;
  QString raison;
  if (!lit_page(path, &page, &raison, stamp)) {
    // The reason from lit_page is kept. Only the state is chosen here, and a folder is tested
    // before the existence test.
    if (FileSystem::isDirectory(path)) return dit(EtatFichierPage::Dossier, raison);
    return dit(FileSystem::fileExists(path) ? EtatFichierPage::Illisible : EtatFichierPage::Absente, raison);
  }
  // A page record settles it, and the page is moved out only then. Every other answer leaves lue
  // untouched.
  if (!page.page().isEmpty()) {
    if (lue) *lue = std::move(page);
    return EtatFichierPage::Page;
  }

  const QString native = QDir::toNativeSeparators(FileSystem::resolveCase(path));
  bool vide = true;
  for (const QString& ligne : page.enregistrements()) {
    for (const QChar c : ligne) {
      // A control character other than tab, form feed or the end mark gives Binaire at once. This
      // wins even in an otherwise blank file.
      if (c.category() == QChar::Other_Control && !commande_de_texte(c))
        return dit(EtatFichierPage::Binaire,
                   QStringLiteral("Le fichier %1 n'est pas un fichier texte : ce n'est pas une page écran.").arg(native));
      if (!c.isSpace() && c != QChar(0x1A)) vide = false;
    }
  }
  // Reached only when no record held a character other than blanks or the end mark, including when
  // the file has no records at all.
  if (vide) return dit(EtatFichierPage::Vide, QStringLiteral("La page %1 est vide.").arg(native));
  return dit(EtatFichierPage::SansPage,
             QStringLiteral("Le fichier %1 ne contient aucune ligne de page (« %2 ») : ce n'est pas une "
                            "page écran.")
                 .arg(native, cle::kType + genre::kPage + u'|'));
}
