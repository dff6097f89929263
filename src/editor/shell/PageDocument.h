#pragma once

#include "core/FileStamp.h"
#include "core/Page.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>

// The page on the canvas as a document: the page record, the five single objects and the
// link-button slots, each present or absent with its record. Every change goes through the undo
// stack as one command that swaps old and new states, and a signal says which object changed so
// that a view redraws only that one. Holds no widget.
class PageDocument : public QObject {
  Q_OBJECT

 public:
  // What a change concerns: the page record, one of the single objects, or a link-button slot.
  enum class Objet { Page, Titre, Texte, Vignette, Son, Video, Bouton };

  struct Cible {
    Objet objet = Objet::Page;
    int slot = -1;  // the link-button slot, for Objet::Bouton
    bool operator==(const Cible&) const = default;
  };

  // One object's state: shown on the page or not, and its record (an absent object may keep an
  // old record, which nothing reads).
  struct Etat {
    bool present = false;
    QString enreg;
    bool operator==(const Etat&) const = default;
  };

  // One object set to a new state, as a change hands it in.
  struct Changement {
    Cible cible;
    Etat etat;
  };

  explicit PageDocument(QObject* parent = nullptr);
  ~PageDocument() override;

  // The single-object target of a [TYPE] ("titre", …, "vidéo"); the page for "page"; a button
  // (without slot) for a link kind; false for any other kind.
  static bool cible_du_type(const QString& type, Cible* cible);

  // --- Whole-page operations: each clears the undo history. ---

  // No page on the canvas.
  void efface();
  // A new page from its page record; it counts as modified until it is saved.
  void nouvelle(const QString& enregPage);
  // The page read from a file: single kinds take the last record of their kind, links take
  // slots 0, 1, … in file order, unknown kinds are skipped. The page counts as saved. The stamp
  // of the file as it was read lets a later save see a change made by someone else; without one
  // saves are not checked.
  void charge(const Page& page, const FileStamp& fichier = {});

  // --- Reading. ---

  // True while a page is on the canvas (its page record is not empty).
  bool a_une_page() const { return !page_.isEmpty(); }
  const QString& page() const { return page_; }
  Etat etat(Cible cible) const;
  Etat unique(Objet objet) const { return etat({objet, -1}); }
  // The number of link-button slots (present or not).
  int nb_slots() const { return static_cast<int>(boutons_.size()); }
  Etat bouton(int slot) const { return etat({Objet::Bouton, slot}); }
  // The slot a new button takes: the first absent one, else a new slot at the end.
  int bouton_libre() const;
  // The records of the page in the order the editor saves them: the page, the title, the text
  // zone, the picture thumbnail, the sound, the video, then the present buttons by slot.
  Page exporte() const;

  // --- Changes: each is one undo step. ---

  // Replaces the page record.
  void change_page(const QString& enreg, const QString& texte = QStringLiteral("Modifier la page"));
  // Puts an object on the page with that record (a single object, or a button of that slot).
  void pose(Cible cible, const QString& enreg, const QString& texte = QStringLiteral("Modifier"));
  // Takes an object off the page; its record stays with it.
  void retire(Cible cible, const QString& texte = QStringLiteral("Supprimer"));
  // Puts an object's moved record as one move of a run (the moves of held keys, numbered by the
  // caller): the moves of one run on one object, one after the other, make one undo step.
  void deplace(Cible cible, const QString& enreg, int serie, const QString& texte = QStringLiteral("Déplacer"));
  // Adds a link button in the free slot; returns that slot.
  int ajoute_bouton(const QString& enreg, const QString& texte = QStringLiteral("Ajouter un lien"));
  // Several changes as one step, applied in order. A button target with slot -1 takes the free
  // slot at that point (so several new buttons fill free slots one after another).
  void applique(const QList<Changement>& changements, const QString& texte);

  // --- Saved state. ---

  // True exactly when the page differs from its saved state.
  bool modifie() const { return !pile_.isClean(); }
  // Writes the page to the scenario folder under its [FICHIER_PAGE] and marks it saved. False,
  // with a French explanation in errorText, when there is no page, its name is unsafe or empty, or
  // the file could not be written; the page then stays modified and the old file stays as it was.
  bool enregistre(const QString& dossierScenario, QString* errorText = nullptr);
  // The file the page is saved to: the scenario folder and the page record's [FICHIER_PAGE].
  QString chemin(const QString& dossierScenario) const;
  // True when saving now would replace a file that someone else changed on disk since this page
  // was read from it or last written to it, or a file that appeared where the page had none (a
  // new page, or a page renamed to the name of another). False for a name that cannot be saved:
  // the save says why.
  bool change_sur_disque(const QString& dossierScenario) const;
  // The page's file as it was last read or written (null for a new page).
  const FileStamp& fichier() const { return fichier_; }
  // The author agreed to replace the file the page's name now designates, as it is on disk now
  // (the page dialog asked): the next save replaces it without asking, unless it changes again.
  void accepte_fichier_actuel(const QString& dossierScenario);
  // The page has just been saved as it stands.
  void marque_enregistre() { pile_.setClean(); }
  QUndoStack* pile() { return &pile_; }

 signals:
  // The page record changed.
  void pageChanged();
  // A single object changed (shown, hidden or its record).
  void objetChanged(PageDocument::Objet objet);
  // A link-button slot changed, or was added at the end.
  void boutonChanged(int slot);
  // The whole document was replaced (cleared, new page, page loaded).
  void documentReset();
  // The page became modified or went back to its saved state.
  void modifieChanged(bool modifie);

 private:
  class Commande;
  friend class Commande;

  void reinitialise();
  // Sets one object's state (the slot exists) and says so.
  void fixe(Cible cible, const Etat& etat);
  // Pushes one step; a step of a run (serie >= 0) merges into the step of that run before it.
  void empile(const QList<Changement>& changements, const QString& texte, int serie);

  QString page_;
  Etat uniques_[5];
  QList<Etat> boutons_;
  QUndoStack pile_;
  // The file as it was last read or written (null for a new page); saves are checked against it
  // when checked_ is set.
  FileStamp fichier_;
  bool checked_ = false;
};
