#pragma once

#include <functional>
#include <memory>

#include "EditorDialogs.h"
#include "EditorEnvironment.h"
#include "LinkActions.h"
#include "ObjectActions.h"
#include "PageClipboard.h"
#include "PageDocument.h"
#include "Project.h"
#include "ProjectActions.h"
#include "RecentList.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/LinkDialogServices.h"
#include "editor/export/ExportWebDialog.h"

#include <QHash>
#include <QMainWindow>
#include <QMessageBox>

class CheckReportWindow;
struct CheckRequest;
struct Finding;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class PageCanvas;

// The editor's main window: its menus reach every command. It holds the program-wide state and
// wires the classes that do the work (settings, recent list, the open project, the page
// document, the object, link and project actions), which reach it only through a narrow
// environment; it follows the project for its caption, colour and menus.
class Editeur_Scenova : public QMainWindow {
  Q_OBJECT

 public:
  // The caption before the first project command, and the one the menus' state sets.
  static const QString kCaptionDepart;
  static const QString kCaption;

  explicit Editeur_Scenova(const QString& dossierProgramme, QWidget* parent = nullptr);
  // The editor with the folders the program's start worked out (an installed program's).
  explicit Editeur_Scenova(const Dossiers& dossiers, QWidget* parent = nullptr);
  ~Editeur_Scenova() override;

  // Who answers the dialogs and messages; the real dialogs unless a test says otherwise.
  EditorDialogs dialogues;
  // Who chooses the web export's folder and opens the browser; the real ones unless a test says otherwise.
  ExportWebPrompts exportWeb;
  // What the link dialogs ask of the editor: its file choosers, the text entry dialog, and a new
  // page made for a page link while the page on the canvas stays as it is.
  LinkDialogServices& services() { return services_; }

  // The start: media driver entries, folders, window shown, recent list, settings.
  void demarrage();

  // Opens the presentation of a folder of the program folder, as a recent entry does.
  void ouvre_presentation(const QString& dossier);

  // Loads the settings and shows or hides the menu entries of its flags.
  void charge_parametres();
  // Refreshes the recent entries of the file menu.
  void montre_recents();
  // Sets the caption and the enabled menus from the state.
  void maj_menus();
  // The context menu for what a right press hit.
  void menu_contextuel(const QString& objet_menu, int num_bouton, const QPoint& global);
  // Shows a message through the dialogs' answerer, titled with the editor's name by default.
  void message(QMessageBox::Icon icon, const QString& texte, const QString& titre = EditorEnvironment::kTitreMessages);

  // State.
  EditorContext& contexte() { return contexte_; }
  const QString& enreg_projet() const { return projet_.enreg(); }
  const QString& titre_projet() const { return projet_.titre(); }
  void set_titre_projet(const QString& titre) { projet_.set_titre(titre); }
  // Puts a page with only that page record on the canvas, as saved ("" clears it).
  void set_enreg_page(const QString& record);
  QString nb_boutons() const;
  // The page document; the canvas that shows it is made first, so that it sees every change.
  PageDocument& document();
  const QString& objet_menu() const { return objetMenu_; }
  int num_bouton() const { return numBouton_; }

  // The menu entry of that object name (plain letters), or null.
  QAction* action(const QString& name) const;
  // The menus of the bar and the context menu.
  QMenu* menu(const QString& name) const;
  // The page canvas, made on first use: the window's start shows no page, and makes it only once
  // it has been painted.
  PageCanvas* fond() const;
  QFrame* barre_etat() const { return barreEtat_; }
  QLabel* etiq_etat(int i) const { return etiqEtat_[i]; }
  QWidget* zone() const { return centralWidget(); }
  // What shows the page: scroll bars appear when the page is larger than the window.
  QScrollArea* defilement() const { return defilement_; }
  // The report window of the checker, once it has been opened (else null).
  CheckReportWindow* verification() const { return verification_.get(); }

  // Opens the page of a finding (asking to save the page on the canvas as usual) and outlines its
  // object for a moment; false when the page is not on the canvas afterwards. A page whose file is
  // gone (the report is older than the folder) is never opened: false, the canvas as it was.
  bool montre_constat(const Finding& constat);
  // Opens the page of a finding and the dialog of its object, as "&Modifier" does; for an object
  // off the page, the size and position dialog.
  void modifie_constat(const Finding& constat);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the object, link and project actions reach of the window.
  class Environnement;

  void construit_menus();
  void construit_zone();
  void construit_fond();
  void dialogues_reels();
  // The window follows the open project: caption, colour, menus, recent list and start page.
  void suit_projet();
  // The window a dialog opened now stacks over: the modal dialog open, else this window.
  QWidget* dessus();
  void place_controles();

  // Writes the settings in memory to defaut.txt; a failure is reported.
  bool ecrit_parametres();
  // Puts a presentation folder first in the recent list; a failure is reported.
  void ajoute_recent(const QString& dossier);
  // Opens the recent entry n (1 to 4).
  void choisit_recent(int n);
  // Asks whether to save the page; false when the user cancels. The one place that asks;
  // nonEnregistree, when given, tells that the author chose not to save.
  bool demande_enregistrer(bool* nonEnregistree = nullptr);
  // "Tester à partir de cette page" (F5), or from the start page (Shift+F5): the player started
  // beside the editor on the presentation at that page, once the page is saved or the author
  // chose to try it as last saved.
  void teste_presentation(bool depuisDepart);
  // The customisation dialog (menu entry or Ctrl+P).
  void personnalise();
  // Opens the documentation.
  void documentation();
  // Shows the about box.
  void a_propos();

  // Clears the page canvas (no page).
  void efface_page();
  // Opens the start page of the open project, or offers a new page when it has none.
  void ouvre_page_depart();
  // The page commands of the file menu.
  void nouvelle_page();
  void ouvrir_page();
  // Saves the page; false, said in French, when it could not be written (it stays modified).
  bool enregistre_page();
  // Reads a page file of the scenario folder onto the canvas; false when it cannot be read. One
  // message afterwards lists the pictures and texts it names that could not be read.
  bool ouvre_page(const QString& nom);
  // Shows a page just read on the canvas; the stamp describes the bytes it was read from. One
  // message afterwards lists the pictures and texts it names that could not be read.
  void montre_page(const Page& page, const FileStamp& fichier);
  // Makes a new page for a page link, through the page dialog as "Créer une nouvelle page écran"
  // does, and writes its file at once, as a save of that page would; the page on the canvas stays
  // as it is. The new page's file name, or "" when cancelled or not written (said in French).
  QString cree_page_liee(const QString& requete);
  // A new object just added: selected, its readouts on the status bar, the keys on the canvas.
  void selectionne_objet(PageDocument::Cible cible);
  // Scrolls the page so that a zone of the canvas shows.
  void montre_zone(const QRect& zone);
  // The object the context menu was opened on; false beside the page or on its background.
  bool cible_du_menu(PageDocument::Cible* cible) const;
  // "Position et taille…" on an object of the page.
  void positionne_objet(PageDocument::Cible cible);
  // Fills "Objets sur la page › Position et taille" with the objects of the page.
  void remplit_positions();
  // The scroll bars follow the page: none while no page is shown.
  void suit_fond();
  // The context menu's commands, on what it was opened for.
  void ouvre_page_liee();
  void supprime_objet();
  void modifie_objet();
  void proprietes_objet();
  // The Edition menu's clipboard commands.
  void copie_toute_page();
  void copie_liens();
  void colle();
  // "Vérifier la présentation…": the report window shown and a check started; nothing is saved.
  void ouvre_verification();
  // "Exporter pour le Web…": the page on the canvas saved if the author wishes, the destination
  // asked, the presentation exported from its files.
  void exporte_web();
  // What the checker reads: the presentation folder, and the page on the canvas when it is
  // modified (its records then stand for its file).
  CheckRequest requete_verification();
  // The object of the page on the canvas that a finding's record is, when it can be told.
  bool cible_du_constat(const Finding& constat, PageDocument::Cible* cible);
  // Sets the colour shown around the page.
  void couleur_fond(const QColor& color);

  // The page's file changed on disk: asks whether to replace it (0), save the page under another
  // name (1) or cancel (-1 or 2).
  int demande_remplacer_page();
  // Offers the page dialog on a free page name; false when the author cancels.
  bool renomme_page();
  // The page dialog, then its answer taken by the document through pose (a new page, a change of
  // the page record). A name typed there that designates another page already on disk was agreed
  // to replace it, since the dialog asked: the save asks nothing more unless that file changes again.
  bool dialogue_page(const QString& demande, const std::function<void(const QString&)>& pose);
  QAction* ajoute_action(QMenu* menu, const char* name, const QString& caption, bool enabled = true);

  EditorContext contexte_;
  RecentList recents_;
  Project projet_{contexte_.dossiers};
  PageDocument document_;
  PageClipboard pressePapier_;
  std::unique_ptr<Environnement> env_;
  ProjectActions projets_;
  ObjectActions objets_;
  LinkActions liens_;
  QString objetMenu_;
  int numBouton_ = 0;
  // The context menu was opened on a link button (whatever its record says).
  bool surBouton_ = false;
  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
  PageCanvas* fond_ = nullptr;
  // A window of its own, not kept above this one: a finding opened brings the page to the front.
  std::unique_ptr<CheckReportWindow> verification_;
  LinkDialogServices services_;
  QScrollArea* defilement_ = nullptr;
  bool fondPrevu_ = false;
  QFrame* barreEtat_ = nullptr;
  QLabel* etiqEtat_[3] = {};
};
