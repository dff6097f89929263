#include "Historique.h"

QString Historique::retire_precedente() {
  // "|depart", the start page alone, has 7 characters.
  if (texte_.size() < 8) return {};
  texte_.truncate(texte_.lastIndexOf(u'|'));
  const qsizetype bar = texte_.lastIndexOf(u'|');
  if (bar < 0) return {};
  const QString nom = texte_.mid(bar + 1);
  texte_.truncate(bar);
  return nom;
}
