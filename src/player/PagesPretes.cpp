/*
 * Keeps ready pages in a list, most recently shown first, trimmed by count and by an estimated
 * byte total; trouve moves a hit to the front, so the last entry is the least recently used.
 */
#include "PagesPretes.h"

namespace {

// Two bytes per UTF-16 character of reserved capacity, plus a fixed overhead per string.
qint64 taille_texte(const QString& s) { return static_cast<qint64>(s.capacity()) * 2 + 32; }

// The memory a page takes: its records and their kinds, its buttons' looks and tooltips.
qint64 estime(const PagesPretes::Prete& p) {
  qint64 octets = 0;
  for (const QString& r : p.page.enregistrements()) octets += taille_texte(r) + 2 * 32;
  for (const LinkLook& l : p.looks) octets += static_cast<qint64>(sizeof(LinkLook)) + taille_texte(l.bulle);
  return octets;
}

}  // namespace

std::shared_ptr<const PagesPretes::Prete> PagesPretes::trouve(const QString& path) {
  for (qsizetype i = 0; i < pages_.size(); ++i) {
    if (pages_[i].path != path) continue;
    // A changed file drops its entry, so the caller reads the page anew.
    if (!pages_[i].lu.sameOnDisk()) {
      pages_.removeAt(i);
      return nullptr;
    }
    if (i > 0) pages_.move(i, 0);
    return pages_.first().page;
  }
  return nullptr;
}

void PagesPretes::garde(const QString& path, const FileStamp& lu, std::shared_ptr<const Prete> page) {
  // A path kept again replaces its entry, so each path has one entry.
  for (qsizetype i = 0; i < pages_.size(); ++i)
    if (pages_[i].path == path) {
      pages_.removeAt(i);
      break;
    }
  Entree e{path, lu, estime(*page), std::move(page)};
  // A page larger than the whole allowance is not kept.
  if (e.octets > kOctets) return;
  // The newcomer goes first and trimming drops from the end: keeping a ninth page forgets the
  // oldest.
  pages_.prepend(std::move(e));
  while (pages_.size() > kPages || octets() > kOctets) pages_.removeLast();
}

qint64 PagesPretes::octets() const {
  qint64 total = 0;
  for (const Entree& e : pages_) total += e.octets;
  return total;
}
