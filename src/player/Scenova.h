#pragma once

#include "Historique.h"
#include "PageLoadGuard.h"
#include "PagesPretes.h"
#include "core/Dossiers.h"

#include <functional>

#include <QStringList>
#include <QWidget>

class BoutonsLiens;
class MediasPage;
class MusiqueFond;
class PageArea;
class ParcoursClavier;
class QLabel;
class QPushButton;

// What the program's start hands the player's window.
struct PlayerOptions {
  // Ends the program once the first page has been painted (start-up measurements).
  bool exitAfterFirstPaint = false;
  // Chooses a presentation in place of the chooser dialog (tests); the dialog when empty.
  std::function<QString(const QStringList&)> choosePresentation;
  // A presentation folder to play at once, without the list (the command line); Escape then
  // ends the player. Empty for the presentations of the program folder.
  QString presentation;
  // The page file to start that presentation at; its start page when empty.
  QString page;
};

// The player's main window: it shows one presentation full screen, page by page, and follows
// its links. Each responsibility has its own class; this window holds the state and wires them.
class Scenova : public QWidget {
  Q_OBJECT

 public:
  // The design colour of the window, RGB 255, 224, 192.
  static const QColor kCouleurDesign;

  explicit Scenova(const QString& dossierProgramme, PlayerOptions options = {}, QWidget* parent = nullptr);
  // The player with the folders the program's start worked out (an installed program's).
  Scenova(const Dossiers& dossiers, PlayerOptions options, QWidget* parent = nullptr);
  ~Scenova() override;

  // The start of the program: driver check, folders, splash picture, choice and first page.
  // False when the program must end at once (no presentation, choice cancelled).
  bool demarrage();

  // Shows the splash picture, if any.
  void charge_photo_fond();
  // Finds the presentations and lets the user pick one; the empty string when none or cancelled.
  QString fn_choix();
  // Starts the presentation whose record is in enreg_projet.
  void demarre();
  // Shows a page file.
  void charge_Page(const QString& path);
  // Clears the page area and stops the page's video and sound.
  void initialise_page();

  // Link and navigation actions.
  void clic_bouton(int i);
  void accueil();
  void precedent();
  void echap();

  // State, for tests.
  const Dossiers& dossiers() const { return dossiers_; }
  const QString& enreg_projet() const { return enregProjet_; }
  void set_enreg_projet(const QString& record) { enregProjet_ = record; }
  const QStringList& liste_fichiers() const { return listeFichiers_; }
  Historique& historique() { return historique_; }
  const PagesPretes& pages_pretes() const { return pretes_; }
  PageArea* fond() const { return fond_; }
  BoutonsLiens& boutons() const { return *boutons_; }
  MediasPage& medias() const { return *medias_; }
  MusiqueFond& musique() const { return *musique_; }
  QWidget* support_navigation() const { return navigation_; }
  ParcoursClavier& parcours() const { return *parcours_; }
  QLabel* etiquette_version() const { return version_; }
  // True once the window has been asked to close.
  bool fermee() const { return chargements_.closed(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The window draws nothing that shows its focus: gaining or losing it repaints nothing (the
  // default repaints the whole page).
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
  // Tab and Shift+Tab move over the page's buttons, never out of the window.
  bool focusNextPrevChild(bool next) override;

 private:
  void construit_navigation();
  void place_controles();
  void couleur_fenetre(const QColor& color);
  void montre_plein_ecran(bool barreTaches);
  void place_plein_ecran(bool barreTaches);
  void montre_si_differee();
  void remplit_liste();
  void montre_version();
  void message_erreur(const QString& text);
  void silence();
  QString choisit_presentation();
  bool laisse_passer_evenements();
  bool pause_chargement();
  void montre_page_avant_dialogue();
  void premiere_peinture();
  void apres_premiere_page();
  void navigation_native();

  Dossiers dossiers_;
  QString enregProjet_;
  QStringList listeFichiers_;
  bool listeRemplie_ = false;
  Historique historique_;
  PageArea* fond_;
  BoutonsLiens* boutons_;
  MusiqueFond* musique_;
  MediasPage* medias_;
  QWidget* navigation_ = nullptr;
  ParcoursClavier* parcours_ = nullptr;
  QLabel* version_;
  // The last pages shown, ready to show again.
  PagesPretes pretes_;
  // Page loads that let events run: the newest wins, and none goes on once the window closes.
  PageLoadGuard chargements_;
  bool enChargement_ = false;
  std::function<QString(const QStringList&)> choixPresentation_;
  // The presentation folder and first page given on the command line.
  QString presentationDonnee_;
  QString pageDonnee_;
  bool sortieApresPeinture_ = false;
  bool pageChargee_ = false;
  bool premierePagePeinte_ = false;
  // The first start shows the window with its first page; the splash picture waits with it.
  bool montreeDifferee_ = false;
  bool photoDifferee_ = false;
};
