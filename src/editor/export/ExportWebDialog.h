#pragma once

#include "export/WebExport.h"

#include <QDialog>
#include <QMutex>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

// Who answers the export's questions; the real dialogs unless a test says otherwise.
struct ExportWebPrompts {
  // The folder the export goes to, the proposed one in; "" when the author cancels.
  std::function<QString(const QString& propose)> destination;
  // Opens the exported presentation in the desktop's browser.
  std::function<void(const QString& page)> ouvre;
};

// "Exporter pour le Web…": the export of a presentation runs off the window's thread while the
// window shows its progress and "Annuler"; at the end it shows the French summary with "Ouvrir
// dans le navigateur" (when something was exported) and "Fermer".
class ExportWebDialog : public QDialog {
  Q_OBJECT

 public:
  // The export of the presentation in `presentation` into `destination`, with the web player of
  // the program's `ressources` folder.
  ExportWebDialog(const QString& presentation, const QString& destination, const QString& ressources,
                  QWidget* parent = nullptr);
  ~ExportWebDialog() override;

  // Asks the destination (proposed: the presentation's folder name + "_web" beside it, put in
  // order first if an export into it was killed half-way), then exports with this window until
  // the author closes it. Nothing else happens when the author cancels the choice of the
  // destination.
  static void exporte(const QString& presentation, const QString& ressources, QWidget* parent,
                      ExportWebPrompts prompts = {});

  // The destination proposed for a presentation folder.
  static QString destination_proposee(const QString& presentation);

  // Who opens the browser.
  ExportWebPrompts invites;

  // Starts the export.
  void demarre();
  // Asks the export running to stop; nothing is then left behind.
  void annule();
  // True while the export runs.
  bool enCours() const { return thread_ != nullptr; }
  const ExportResult& resultat() const { return resultat_; }

  // The parts of the window, for tests.
  QLabel* etape() const { return etape_; }
  QProgressBar* progression() const { return progression_; }
  QPlainTextEdit* resume() const { return resume_; }
  QPushButton* annuler() const { return annuler_; }
  QPushButton* ouvrir() const { return ouvrir_; }
  QPushButton* fermer() const { return fermer_; }

 signals:
  // The export ended (done, failed or cancelled) and its summary is shown.
  void termine();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void fin();
  void suit();

  QString presentation_;
  QString destination_;
  QString ressources_;
  QLabel* etape_ = nullptr;
  QProgressBar* progression_ = nullptr;
  QPlainTextEdit* resume_ = nullptr;
  QPushButton* annuler_ = nullptr;
  QPushButton* ouvrir_ = nullptr;
  QPushButton* fermer_ = nullptr;
  QTimer* minuterie_ = nullptr;

  // The export running: its thread, how far it is, the stop asked of it.
  struct Etat {
    std::atomic<bool> arret{false};
    std::atomic<int> faites{0};
    std::atomic<int> total{1};
    QMutex garde;
    QString quoi;  // what is being exported, under garde
    ExportResult resultat;
  };
  std::shared_ptr<Etat> etat_;
  QThread* thread_ = nullptr;
  ExportResult resultat_;
};
