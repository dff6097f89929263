#pragma once

#include <QString>

#include <functional>

class QWidget;
class UserPrompts;

// What a link dialog asks of the editor: the file choosers, the text entry dialog and the prompts
// of its launch tests. It starts with the editor's own file choosers, which the main window also
// opens for its own commands; the main window adds the text entry dialog. A test puts its own
// answers in. A chooser left empty makes its "Parcourir" do nothing.
struct LinkDialogServices {
  // A file chooser over a parent: the request record in, the answer or "" out.
  using Chooser = std::function<QString(const QString& requete, QWidget* parent)>;

  // The editor's own file choosers, no text entry dialog, message boxes for the prompts.
  LinkDialogServices();

  Chooser page;
  Chooser texte;
  Chooser image;
  Chooser video;
  Chooser son;
  Chooser programme;
  Chooser document;
  // The text entry dialog on a text link record, over a parent ("" when cancelled); none hides
  // "&Créer/Editer".
  std::function<QString(const QString& enreg, QWidget* parent)> texte_saisie;
  // Creates a new page through the page dialog over a parent, the request record in; the new
  // page's file name ("hiver.dat") out, or "" when cancelled. None hides "Nouvelle page…".
  Chooser nouvelle_page;
  // Asks the confirmation question and tells the failures of a launch test; message boxes over
  // the dialog when null.
  UserPrompts* prompts = nullptr;
};
