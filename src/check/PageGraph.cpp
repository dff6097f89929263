#include "PageGraph.h"

#include "PresentationPages.h"

#include "core/Page.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

#include <QFileInfo>

namespace {

// What a page link leads to: the page file's path, and its name when it cannot be found.
struct Target {
  QString key;
  QString fichier;
  QString chemin;
  bool missing = false;
};

Target target(const PresentationPages& pages, const QString& record) {
  const RecordFile found = pages.cible(record);
  Target t;
  t.chemin = found.path;
  if (found.status == RecordFile::Status::NoName) return t;
  t.fichier = found.found() ? QFileInfo(found.path).fileName() : lit_champ(cle::kFichierPage, record);
  // A page reached through a symbolic link that leads out of the presentation is never read.
  t.missing = !found.found() || !pages.contient(QFileInfo(found.path));
  t.key = found.path.isEmpty() ? t.fichier : found.path;
  return t;
}

}  // namespace

bool PageGraph::lit(const QString& dossier, QString* erreur) {
  *this = PageGraph();
  QString texte;
  if (!ouvre_presentation(dossier, &dossier_, &texte)) {
    if (erreur) *erreur = texte;
    return false;
  }
  const PresentationPages pages(dossier_);

  // Reads one page and adds its page links, with the pages they lead to.
  auto readPage = [&](int from) {
    if (nodes_.at(from).missing) return;
    Page page;
    if (!PresentationPages::litPage(nodes_.at(from).chemin, &page, nullptr)) {
      nodes_[from].unreadable = true;
      return;
    }
    // A page of many buttons names few pages: each name is resolved once.
    QHash<QString, Target> resolved;
    for (qsizetype i = 0; i < page.nombre(); ++i) {
      if (page.type(i) != genre::kLienPage) continue;
      const QString& record = page.enregistrements().at(i);
      const QString name = lit_champ(cle::kFichierPage, record);
      auto it = resolved.constFind(name);
      if (it == resolved.constEnd()) it = resolved.insert(name, target(pages, record));
      if (it->key.isEmpty()) continue;
      Node n;
      n.fichier = it->fichier;
      n.chemin = it->chemin;
      n.missing = it->missing;
      const int to = node(it->key, n);
      auto e = byPair_.constFind({from, to});
      if (e == byPair_.constEnd()) {
        e = byPair_.insert({from, to}, static_cast<int>(edges_.size()));
        edges_.append(Edge{from, to, 0});
      }
      ++edges_[*e].buttons;
      if (nodes_.at(from).level >= 0 && nodes_.at(to).level < 0) nodes_[to].level = nodes_.at(from).level + 1;
    }
  };

  const RecordFile depart = pages.depart();
  Node start;
  start.fichier = depart.found() ? QFileInfo(depart.path).fileName() : QStringLiteral("depart.dat");
  start.chemin = depart.path;
  start.missing = !depart.found() || !pages.contient(QFileInfo(depart.path));
  start.level = 0;
  node(depart.path.isEmpty() ? start.fichier : depart.path, start);
  // Pages are appended as links first name them, so reading them in list order is breadth first.
  int next = 0;
  for (; next < nodes_.size(); ++next) readPage(next);
  for (const QFileInfo& info : pages.fichiersPages()) {
    if (byKey_.contains(info.filePath()) || !pages.contient(info)) continue;
    Node n;
    n.fichier = info.fileName();
    n.chemin = info.filePath();
    node(info.filePath(), n);
    for (; next < nodes_.size(); ++next) readPage(next);
  }
  return true;
}

int PageGraph::node(const QString& key, const Node& node) {
  const auto it = byKey_.constFind(key);
  if (it != byKey_.constEnd()) return *it;
  const int index = static_cast<int>(nodes_.size());
  nodes_.append(node);
  byKey_.insert(key, index);
  return index;
}

int PageGraph::indexOf(const QString& fichier) const {
  for (int i = 0; i < nodes_.size(); ++i)
    if (nodes_.at(i).fichier.compare(fichier, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int PageGraph::maxLevel() const {
  int level = -1;
  for (const Node& n : nodes_) level = qMax(level, n.level);
  return level;
}
