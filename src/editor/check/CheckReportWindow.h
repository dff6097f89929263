#pragma once

#include "check/Finding.h"
#include "check/PresentationChecker.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class PageGraph;
class PagePictures;
class PlanWidget;

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QThread;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// What the editor hands the window for one check: the presentation folder, and the page on the
// canvas when it differs from its file (options.page and options.enregistrements). A progression
// given there is called from the check's thread before the window's own.
struct CheckRequest {
  QString dossier;
  CheckOptions options;
};

// Who answers the window's questions; the real message boxes unless a test says otherwise.
struct CheckWindowPrompts {
  // A question answered by "Oui" or "Non"; true for "Oui".
  std::function<bool(const QString& texte)> confirme;
  // A message with an icon.
  std::function<void(QMessageBox::Icon icon, const QString& texte)> informe;
  // The file the report is saved to, proposed name in; "" when the author cancels.
  std::function<QString(const QString& propose)> fichier_rapport;
  // The file the map is saved to (".svg" or ".png"), proposed name in; "" when the author cancels.
  std::function<QString(const QString& propose)> fichier_plan;
  // The report is older than the files (the text says what is gone): true when the author asks
  // to check again ("Actualiser"), false for "Annuler".
  std::function<bool(const QString& texte)> actualise;
};

// The report of a check in the editor, beside the editor's window (not modal): the findings
// grouped by page with their severity icons, a count per severity, and the fixes. A check runs
// off the window's thread: beyond a moment it shows its progress, and the author may stop it. A
// double-click on a finding (or Entrée) asks the editor to open its page; "Corriger…" renames a file to the
// letter case of its records, moves unused files into "_inutilises", makes a link to a missing
// page lead to the page whose name is closest, or asks the editor to open the object's dialog;
// each fix is asked first and followed by a new check. A finding whose page or file is gone
// since the check opens nothing: the window says the report is stale and offers to check again.
class CheckReportWindow : public QDialog {
  Q_OBJECT

 public:
  // A check lasting longer than this shows its progress.
  static constexpr int kDelaiProgressionMs = 300;

  explicit CheckReportWindow(QWidget* parent = nullptr);
  ~CheckReportWindow() override;

  // Who answers the questions and messages.
  CheckWindowPrompts invites;
  // What to check; asked at each check, so that the page on the canvas is taken as it is then.
  std::function<CheckRequest()> demande;

  // Starts a check of what demande gives (a check running is stopped first).
  void verifie();
  // Stops the check running, if any; its findings so far are shown.
  void arrete();
  // True while a check runs.
  bool enCours() const { return thread_ != nullptr; }
  // The result of the last check finished.
  const EditorCheckResult& resultat() const { return resultat_; }
  // The finding of a tree item, or null for a page's item.
  const Finding* constat(const QTreeWidgetItem* item) const;

  // Offers the fix of these findings (the selected ones when none are given).
  void corrige(const QList<Finding>& constats);
  // Saves the report as text in a file the author chooses.
  void enregistre_rapport();
  // Saves the map of the presentation as an SVG or PNG picture, for printing.
  void enregistre_plan();

  // The parts of the window, for the editor and tests.
  QTreeWidget* arbre() const { return arbre_; }
  QLabel* nombres() const { return nombres_; }
  QLabel* note() const { return note_; }
  // The whole text of the finding chosen, and what to do.
  QLabel* detail() const { return detail_; }
  QProgressBar* progression() const { return progression_; }
  QTabWidget* onglets() const { return onglets_; }
  // The page of the tabs that shows the map of the presentation, and the map itself (drawn anew
  // with each report; a double-click on a page opens it as a finding on that page does).
  QWidget* plan() const { return plan_; }
  PlanWidget* vue_plan() const { return vuePlan_; }

  // The French question a fix asks before it changes anything; empty when the findings have no
  // fix of their own (the object's dialog then).
  static QString question_correction(const QList<Finding>& constats, const QString& dossier);

 signals:
  // The author asks to see the page and object of a finding.
  void constatOuvert(const Finding& constat);
  // The author asks to change the object of a finding in its dialog.
  void modificationDemandee(const Finding& constat);
  // A check ended (finished or stopped) and its report is shown.
  void rapportPret();
  // A fix rewrote this page file ("depart.dat"): the editor shows it anew if it is on its canvas.
  void pageRecrite(const QString& page);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void construit();
  void termine();
  void suit_progression();
  void montre_rapport();
  void montre_plan();
  QList<Finding> selection() const;
  // True, after saying so, when the presentation cannot be written.
  bool refuse_en_lecture_seule();
  // True when the pages of these findings (or, for fichiers, the files their fixes act on) are
  // still there; else says the report is stale and checks again if the author asks.
  bool a_jour(const QList<Finding>& constats, bool fichiers);
  // Opens the page of a finding in the editor, when it is still there.
  void ouvre(const Finding& constat);

  QTabWidget* onglets_ = nullptr;
  QWidget* plan_ = nullptr;
  PlanWidget* vuePlan_ = nullptr;
  // The graph the map shows, and the pages' pictures, kept while the presentation stays the same.
  std::unique_ptr<PageGraph> graphe_;
  std::unique_ptr<PagePictures> images_;
  QLabel* note_ = nullptr;
  QLabel* nombres_ = nullptr;
  QTreeWidget* arbre_ = nullptr;
  QLabel* detail_ = nullptr;
  QWidget* barreProgression_ = nullptr;
  QProgressBar* progression_ = nullptr;
  QPushButton* actualiser_ = nullptr;
  QPushButton* corriger_ = nullptr;
  QPushButton* enregistrer_ = nullptr;

  // The check running: its thread, its request, how far it is, and the stop asked of it.
  struct Etat {
    std::atomic<bool> arret{false};
    std::atomic<int> faites{0};
    std::atomic<int> total{0};
    EditorCheckResult resultat;
  };
  QThread* thread_ = nullptr;
  std::shared_ptr<Etat> etat_;
  CheckRequest requete_;
  QTimer* minuterie_ = nullptr;
  QElapsedTimer depuis_;
  // A check asked while another was stopping.
  bool relance_ = false;
  EditorCheckResult resultat_;
  QList<Finding> constats_;
};
