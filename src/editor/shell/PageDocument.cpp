#include "PageDocument.h"

#include "core/Page.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

#include <QUndoCommand>

namespace {

int index_unique(PageDocument::Objet objet) {
  switch (objet) {
    case PageDocument::Objet::Titre: return 0;
    case PageDocument::Objet::Texte: return 1;
    case PageDocument::Objet::Vignette: return 2;
    case PageDocument::Objet::Son: return 3;
    case PageDocument::Objet::Video: return 4;
    default: return -1;
  }
}

}  // namespace

// One undo step: a list of objects, each with its state before and after, applied in order and
// undone in reverse order.
class PageDocument::Commande : public QUndoCommand {
 public:
  struct Entree {
    Cible cible;
    Etat avant;
    Etat apres;
  };

  // The id of the steps that may merge: the moves of a run.
  static constexpr int kIdSerie = 1;

  Commande(PageDocument* doc, QList<Entree> entrees, const QString& texte, int serie = -1)
      : QUndoCommand(texte), doc_(doc), entrees_(std::move(entrees)), serie_(serie) {}

  int id() const override { return serie_ >= 0 ? kIdSerie : -1; }
  // A later move of the same run on the same object: this step now ends where it ends.
  bool mergeWith(const QUndoCommand* other) override {
    const auto* suite = dynamic_cast<const Commande*>(other);
    if (!suite || suite->serie_ != serie_ || entrees_.size() != 1 || suite->entrees_.size() != 1 ||
        suite->entrees_.first().cible != entrees_.first().cible)
      return false;
    entrees_.first().apres = suite->entrees_.first().apres;
    return true;
  }

  void redo() override {
    for (const Entree& e : entrees_) doc_->fixe(e.cible, e.apres);
  }
  void undo() override {
    for (auto it = entrees_.crbegin(); it != entrees_.crend(); ++it) doc_->fixe(it->cible, it->avant);
  }

 private:
  PageDocument* doc_;
  QList<Entree> entrees_;
  int serie_;
};

PageDocument::PageDocument(QObject* parent) : QObject(parent) {
  connect(&pile_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifieChanged(!clean); });
}

// The undo stack is emptied after this body, as a member: a document being destroyed says
// nothing more to the views that listen to it.
PageDocument::~PageDocument() { pile_.disconnect(this); }

bool PageDocument::cible_du_type(const QString& type, Cible* cible) {
  static const QList<std::pair<QString, Objet>> kinds = {
      {genre::kPage, Objet::Page},         {genre::kTitre, Objet::Titre}, {genre::kTexte, Objet::Texte},
      {genre::kVignette, Objet::Vignette}, {genre::kSon, Objet::Son},     {genre::kVideo, Objet::Video}};
  for (const auto& [name, objet] : kinds) {
    if (type == name) {
      *cible = {objet, -1};
      return true;
    }
  }
  if (genre::est_lien(type)) {
    *cible = {Objet::Bouton, -1};
    return true;
  }
  return false;
}

void PageDocument::reinitialise() {
  page_.clear();
  for (Etat& e : uniques_) e = {};
  boutons_.clear();
}

void PageDocument::efface() {
  reinitialise();
  fichier_ = {};
  checked_ = false;
  pile_.clear();
  emit documentReset();
}

void PageDocument::nouvelle(const QString& enregPage) {
  reinitialise();
  page_ = enregPage;
  // A new page has no file yet: a file of its name found at its first save is someone else's.
  fichier_ = {};
  checked_ = true;
  pile_.clear();
  pile_.resetClean();
  emit documentReset();
}

void PageDocument::charge(const Page& page, const FileStamp& fichier) {
  reinitialise();
  fichier_ = fichier;
  checked_ = !fichier.isNull();
  for (qsizetype i = 0; i < page.nombre(); ++i) {
    Cible c;
    if (!cible_du_type(page.type(i), &c)) continue;
    const QString& r = page.enregistrements().at(i);
    if (c.objet == Objet::Page)
      page_ = r;
    else if (c.objet == Objet::Bouton)
      boutons_.append({true, r});
    else
      uniques_[index_unique(c.objet)] = {true, r};
  }
  pile_.clear();
  emit documentReset();
}

PageDocument::Etat PageDocument::etat(Cible cible) const {
  if (cible.objet == Objet::Page) return {!page_.isEmpty(), page_};
  if (cible.objet == Objet::Bouton)
    return cible.slot >= 0 && cible.slot < boutons_.size() ? boutons_.at(cible.slot) : Etat{};
  return uniques_[index_unique(cible.objet)];
}

int PageDocument::bouton_libre() const {
  for (int i = 0; i < boutons_.size(); ++i)
    if (!boutons_.at(i).present) return i;
  return static_cast<int>(boutons_.size());
}

Page PageDocument::exporte() const {
  Page out;
  if (!page_.isEmpty()) out.ajoute(page_);
  for (const Etat& e : uniques_)
    if (e.present) out.ajoute(e.enreg);
  for (const Etat& e : boutons_)
    if (e.present) out.ajoute(e.enreg);
  return out;
}

bool PageDocument::enregistre(const QString& dossierScenario, QString* errorText) {
  if (!a_une_page()) {
    if (errorText) *errorText = QStringLiteral("Il n'y a pas de page à enregistrer.");
    return false;
  }
  const QString saisie = lit_champ(cle::kFichierPage, page_);
  QString nom;
  if (!nom_page_valable(saisie, &nom, errorText)) return false;
  // The file is the one the record names (blanks aside), even without ".dat".
  const QString path = chemin(dossierScenario);
  if (!ecrit_page(path, exporte(), errorText)) return false;
  fichier_ = FileStamp::of(path);
  checked_ = true;
  marque_enregistre();
  return true;
}

void PageDocument::accepte_fichier_actuel(const QString& dossierScenario) {
  fichier_ = FileStamp::of(chemin(dossierScenario));
  checked_ = true;
}

QString PageDocument::chemin(const QString& dossierScenario) const {
  return dossierScenario + lit_champ(cle::kFichierPage, page_).trimmed();
}

bool PageDocument::change_sur_disque(const QString& dossierScenario) const {
  QString nom;
  if (!checked_ || !a_une_page() || !nom_page_valable(lit_champ(cle::kFichierPage, page_), &nom)) return false;
  const QString path = chemin(dossierScenario);
  // A page renamed since it was read is saved to a file it never read: none should be there.
  return (fichier_.describes(path) ? fichier_ : FileStamp::absent(path)).changedOnDisk();
}

void PageDocument::change_page(const QString& enreg, const QString& texte) {
  applique({{{Objet::Page, -1}, {true, enreg}}}, texte);
}

void PageDocument::pose(Cible cible, const QString& enreg, const QString& texte) {
  applique({{cible, {true, enreg}}}, texte);
}

void PageDocument::retire(Cible cible, const QString& texte) {
  if (cible.objet == Objet::Page) return;  // the page itself is never taken off the canvas
  applique({{cible, {false, etat(cible).enreg}}}, texte);
}

int PageDocument::ajoute_bouton(const QString& enreg, const QString& texte) {
  const int slot = bouton_libre();
  pose({Objet::Bouton, slot}, enreg, texte);
  return slot;
}

void PageDocument::deplace(Cible cible, const QString& enreg, int serie, const QString& texte) {
  empile({{cible, {true, enreg}}}, texte, qMax(0, serie));
}

void PageDocument::applique(const QList<Changement>& changements, const QString& texte) {
  empile(changements, texte, -1);
}

void PageDocument::empile(const QList<Changement>& changements, const QString& texte, int serie) {
  // The states as they stand before each change, following the earlier changes of the list,
  // so that an object changed twice in one step is undone to where it started.
  QString page = page_;
  Etat uniques[5];
  std::copy(std::begin(uniques_), std::end(uniques_), std::begin(uniques));
  QList<Etat> boutons = boutons_;
  int libre = 0;  // no absent slot lies below this one

  QList<Commande::Entree> entrees;
  entrees.reserve(changements.size());
  for (const Changement& ch : changements) {
    Cible c = ch.cible;
    Etat avant;
    if (c.objet == Objet::Page) {
      avant = {!page.isEmpty(), page};
      page = ch.etat.enreg;
    } else if (c.objet == Objet::Bouton) {
      if (c.slot < -1) continue;
      if (c.slot == -1) {
        while (libre < boutons.size() && boutons.at(libre).present) ++libre;
        c.slot = libre;
      }
      while (boutons.size() <= c.slot) boutons.append(Etat{});
      avant = boutons.at(c.slot);
      boutons[c.slot] = ch.etat;
      if (!ch.etat.present && c.slot < libre) libre = c.slot;
    } else {
      const int k = index_unique(c.objet);
      avant = uniques[k];
      uniques[k] = ch.etat;
    }
    entrees.append({c, avant, ch.etat});
  }
  pile_.push(new Commande(this, std::move(entrees), texte, serie));
}

void PageDocument::fixe(Cible cible, const Etat& etat) {
  if (cible.objet == Objet::Page) {
    page_ = etat.enreg;
    emit pageChanged();
  } else if (cible.objet == Objet::Bouton) {
    while (boutons_.size() < cible.slot) {
      boutons_.append(Etat{});
      emit boutonChanged(static_cast<int>(boutons_.size()) - 1);
    }
    if (boutons_.size() == cible.slot) boutons_.append(Etat{});
    boutons_[cible.slot] = etat;
    emit boutonChanged(cible.slot);
  } else {
    uniques_[index_unique(cible.objet)] = etat;
    emit objetChanged(cible.objet);
  }
}
