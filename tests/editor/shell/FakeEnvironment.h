#pragma once

#include "core/Dossiers.h"
#include "editor/EditorContext.h"
#include "editor/shell/EditorEnvironment.h"
#include "editor/shell/Project.h"

#include <QStringList>

#include <vector>

// An environment of the editor's actions without any window: a page document, the shared state
// on a program folder, a project over its folders, dialogs the test sets, and what the window
// would have done recorded instead (previews, messages, save questions, settings writes).
class FakeEnvironment : public EditorEnvironment {
 public:
  struct Apercu {
    PageDocument::Objet objet;
    QString enreg;
  };

  explicit FakeEnvironment(const QString& dossierProgramme) : projet_(contexte_.dossiers) {
    contexte_.dossiers = dossiers_programme(dossierProgramme);
    dialogues_.message = [this](QMessageBox::Icon, const QString&, const QString& texte) { messages << texte; };
  }

  PageDocument& document() override { return document_; }
  EditorContext& contexte() override { return contexte_; }
  EditorDialogs& dialogues() override { return dialogues_; }
  Project& projet() override { return projet_; }
  void apercu(PageDocument::Objet objet, const QString& enreg) override { apercus.push_back({objet, enreg}); }
  void remontre(PageDocument::Objet objet) override { remontres.push_back(objet); }
  bool demande_enregistrer() override {
    ++questionsEnregistrer;
    return enregistrer;
  }
  bool ecrit_parametres() override {
    ++ecrituresParametres;
    return true;
  }

  // What the save question answers, and how often it was asked.
  bool enregistrer = true;
  int questionsEnregistrer = 0;
  int ecrituresParametres = 0;
  std::vector<Apercu> apercus;
  std::vector<PageDocument::Objet> remontres;
  QStringList messages;

 private:
  EditorContext contexte_;
  EditorDialogs dialogues_;
  PageDocument document_;
  Project projet_;
};
