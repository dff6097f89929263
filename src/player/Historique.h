#pragma once

#include <QString>

// The pages visited since the presentation started or since the last return home:
// "|" + each page's name, oldest first ("|depart|page_2|page_5").
class Historique {
 public:
  // Appends a page name.
  void ajoute(const QString& nom) { texte_ += u'|' + nom; }
  // Forgets every page.
  void vide() { texte_.clear(); }
  // Removes the current page and the one before it and returns the latter's name, which the
  // page load appends again; the empty string (and nothing removed) when there is no such page.
  QString retire_precedente();
  // The history as text.
  const QString& texte() const { return texte_; }

 private:
  QString texte_;
};
