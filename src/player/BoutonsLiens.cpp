/*
 * Keeps one link record per button index in a list that grows only at its end, and leaves drawing,
 * cursor and clicks to the page's link layer. A free index is the last one stored while the layer
 * does not show it yet, or else a new one at the end. Clicks on the layer are passed on as clique,
 * and accessible names come from the stored records.
 */
#include "BoutonsLiens.h"

#include "page/LinkLayer.h"
#include "page/PageView.h"

BoutonsLiens::BoutonsLiens(PageView* fond) : QObject(fond), couche_(fond->linkLayer()) {
  connect(couche_, &LinkLayer::clicked, this, &BoutonsLiens::clique);
  couche_->setNamer([this](int i) { return nom_accessible_lien(record(i)); });
}

// Example: with 3 records, button 2 not yet shown gives 2 again; once it is shown, a 4th record is
// added and 3 is returned; with indexes 0 to 32767 all used and shown, the result is -1.
int BoutonsLiens::fn_BtnLibre() {
  // A button stored but not drawn yet is still free.
  const int i = static_cast<int>(records_.size());
  if (i > 0 && !couche_->isShown(i - 1)) return i - 1;
  if (i > kMaxIndex) return -1;
  records_.append(QString());
  return i;
}

// `i` must be an index already handed out by fn_BtnLibre.
void BoutonsLiens::set_record(int i, const QString& record) { records_[i] = record; }

// Out-of-range indexes give the empty string.
QString BoutonsLiens::record(int i) const { return i >= 0 && i < records_.size() ? records_[i] : QString(); }

void BoutonsLiens::aff_bouton(int i, const LinkLook& look) { couche_->setLook(i, look); }

void BoutonsLiens::set_pointeur(const QCursor& cursor) { couche_->setButtonCursor(cursor); }

bool BoutonsLiens::affiche(int i) const { return couche_->isShown(i); }

const LinkLook& BoutonsLiens::aspect(int i) const { return couche_->look(i); }

void BoutonsLiens::decharge() {
  // The records and the layer are cleared together, so indexes restart at 0.
  records_.clear();
  couche_->clear();
}
