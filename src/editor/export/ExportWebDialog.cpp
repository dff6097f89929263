/*
 * Runs the web export of a presentation on a worker QThread while this dialog follows its
 * progress. exporte proposes a folder, lets the author choose it, then builds the dialog, calls
 * demarre and runs exec. The worker and the window share one Etat through a shared_ptr: atomics
 * for the counts and the stop request, quoi under its mutex, and the result, which fin reads only
 * after the thread has finished. A QTimer calls suit every kSuiviMs to copy the counts into the
 * bar. fin moves the result out, swaps the progress for the summary and emits termine. Closing or
 * Escape while the export runs only asks it to stop.
 */
#include "ExportWebDialog.h"

#include "export/ExportDestination.h"
#include "system/LanceDocument.h"
#include "widgets/MessageBoxes.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Interval in milliseconds at which suit copies the worker's progress into the window.
constexpr int kSuiviMs = 100;

// The kinds of the chooser's "Type" column in French (Qt's translations leave them in English).
class TypesEnFrancais : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QStringLiteral("Lecteur");
    if (info.isDir()) return QStringLiteral("Dossier");
    if (info.isFile())
      return info.suffix().isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier %1").arg(info.suffix().toUpper());
    return QStringLiteral("Inconnu");
  }
};

// The desktop's folder chooser, opened on the proposed folder (made when missing, so that it can
// be chosen; removed again when it stays unused and empty).
QString choisitDossier(const QString& propose, QWidget* parent) {
  // cree is true only when the folder was missing and mkpath made it, so only a folder made here
  // can be removed below.
  const bool cree = !QFileInfo::exists(propose) && QDir().mkpath(propose);
  QFileDialog dialogue(parent, QStringLiteral("Exporter pour le Web : dossier de destination"));
  dialogue.setObjectName(QStringLiteral("Dossier_export_web"));
  TypesEnFrancais types;
  dialogue.setIconProvider(&types);
  dialogue.resize(820, 480);
  dialogue.setFileMode(QFileDialog::Directory);
  // The last column takes the room left, so that "Dernière modification" and the dates show whole.
  if (auto* liste = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"))) liste->header()->setStretchLastSection(true);
  dialogue.setOption(QFileDialog::ShowDirsOnly);
  // The chooser opens on the parent folder with the proposed one selected, so that accepting at
  // once takes the proposal.
  dialogue.setDirectory(QFileInfo(propose).absolutePath());
  dialogue.selectFile(propose);
  dialogue.setLabelText(QFileDialog::Accept, QStringLiteral("Exporter"));
  // Answers "" when the chooser is cancelled or gives no selection.
  const QString choix = dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty()
                            ? dialogue.selectedFiles().first()
                            : QString();
  // cleanPath makes "a/b/" and "a/b" compare equal; rmdir removes the folder only while it is
  // empty.
  if (cree && QDir::cleanPath(choix) != QDir::cleanPath(propose)) QDir().rmdir(propose);
  return choix;
}

}  // namespace

ExportWebDialog::ExportWebDialog(const QString& presentation, const QString& destination, const QString& ressources,
                                 QWidget* parent)
    : QDialog(parent), presentation_(presentation), destination_(destination), ressources_(ressources) {
  setObjectName(QStringLiteral("Exporter_Web"));
  setWindowTitle(QStringLiteral("Editeur Scenova - Exporter pour le Web"));
  setModal(true);
  resize(560, 360);
  auto* colonne = new QVBoxLayout(this);
  etape_ = new QLabel(QStringLiteral("Préparation de l’export…"), this);
  etape_->setObjectName(QStringLiteral("etape"));
  etape_->setWordWrap(true);
  progression_ = new QProgressBar(this);
  progression_->setObjectName(QStringLiteral("progression"));
  // A 0..1 range shows an empty bar until suit gives the real total.
  progression_->setRange(0, 1);
  progression_->setValue(0);
  resume_ = new QPlainTextEdit(this);
  resume_->setObjectName(QStringLiteral("resume"));
  resume_->setReadOnly(true);
  // The summary, Ouvrir and Fermer stay hidden until fin shows them.
  resume_->hide();
  colonne->addWidget(etape_);
  colonne->addWidget(progression_);
  colonne->addWidget(resume_, 1);
  colonne->addStretch();  // keeps the progress at the top until the summary takes the room
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  ouvrir_ = new QPushButton(QStringLiteral("&Ouvrir dans le navigateur"), this);
  ouvrir_->setObjectName(QStringLiteral("ouvrir"));
  ouvrir_->hide();
  annuler_ = new QPushButton(QStringLiteral("&Annuler"), this);
  annuler_->setObjectName(QStringLiteral("annuler"));
  fermer_ = new QPushButton(QStringLiteral("&Fermer"), this);
  fermer_->setObjectName(QStringLiteral("fermer"));
  fermer_->hide();
  boutons->addWidget(ouvrir_);
  boutons->addWidget(annuler_);
  boutons->addWidget(fermer_);
  colonne->addLayout(boutons);
  connect(annuler_, &QPushButton::clicked, this, &ExportWebDialog::annule);
  connect(fermer_, &QPushButton::clicked, this, &QDialog::accept);
  connect(ouvrir_, &QPushButton::clicked, this, [this] {
    // page_export gives the page to open from the stored result; nothing happens when no opener is
    // set.
    if (invites.ouvre) invites.ouvre(page_export(resultat_));
  });
  // The timer is only created here; demarre starts it and fin stops it.
  minuterie_ = new QTimer(this);
  minuterie_->setInterval(kSuiviMs);
  connect(minuterie_, &QTimer::timeout, this, &ExportWebDialog::suit);
}

ExportWebDialog::~ExportWebDialog() {
  // A window closed with its export running waits for the export to stop.
  if (thread_) {
    // The worker sees the stop at its next progress call, whose callback then returns false; wait
    // blocks until the thread returns.
    etat_->arret = true;
    thread_->wait();
  }
}

QString ExportWebDialog::destination_proposee(const QString& presentation) {
  const QFileInfo info(QDir::cleanPath(presentation));
  // "/p/Demo/" is cleaned to "/p/Demo", giving "/p/Demo_web" beside it.
  return QDir(info.absolutePath()).filePath(info.fileName() + QStringLiteral("_web"));
}

void ExportWebDialog::exporte(const QString& presentation, const QString& ressources, QWidget* parent,
                              ExportWebPrompts prompts) {
  // Any prompt left unset falls back to the desktop folder chooser or to lance_document.
  if (!prompts.destination) prompts.destination = [parent](const QString& propose) { return choisitDossier(propose, parent); };
  if (!prompts.ouvre)
    prompts.ouvre = [parent](const QString& page) {
      MessageBoxes boxes(parent);
      lance_document(page, boxes);
    };
  const QString propose = destination_proposee(presentation);
  // An earlier export that an export killed half-way left aside is back in its place before the
  // author chooses, and what that export was writing is gone.
  ExportDestination(propose).range();
  // existait is taken before the chooser, which may create the folder; with it, a folder that was
  // missing before and received no export is removed afterwards.
  const bool existait = QFileInfo::exists(propose);
  const QString destination = prompts.destination(propose);
  // A cancelled choice ends here: no dialog and no export.
  if (destination.isEmpty()) return;
  ExportWebDialog dialogue(presentation, destination, ressources, parent);
  // The prompts are copied in before exec so that Ouvrir uses the same opener.
  dialogue.invites = prompts;
  dialogue.demarre();
  dialogue.exec();
  // The proposed folder made for the chooser goes again when no export went into it.
  if (!existait && !dialogue.resultat().exporte) QDir().rmdir(propose);
}

void ExportWebDialog::demarre() {
  // A second call while an export runs does nothing.
  if (thread_) return;
  etat_ = std::make_shared<Etat>();
  ExportOptions options;
  options.ressources = ressources_;
  // Runs on the worker thread: the counts go into atomics and quoi goes in under the mutex. total
  // is kept at 1 or more, so a 0 total never reaches the bar's maximum; the answer is false once a
  // stop is asked.
  options.progression = [etat = etat_](int faites, int total, const QString& quoi) {
    etat->faites = faites;
    etat->total = qMax(1, total);
    {
      QMutexLocker verrou(&etat->garde);
      etat->quoi = quoi;
    }
    return !etat->arret;
  };
  // The lambda holds its own copies and a share of Etat, so the state stays alive for the worker
  // whatever happens to the window.
  thread_ = QThread::create([etat = etat_, presentation = presentation_, destination = destination_, options] {
    etat->resultat = exporte_web(presentation, destination, options);
  });
  // finished is emitted on the worker thread and reaches fin queued on the window's thread.
  connect(thread_, &QThread::finished, this, &ExportWebDialog::fin);
  annuler_->setEnabled(true);
  minuterie_->start();
  thread_->start();
}

void ExportWebDialog::annule() {
  // Before demarre and after fin, etat_ is null, so a cancel does nothing.
  if (!etat_) return;
  etat_->arret = true;
  annuler_->setEnabled(false);
  etape_->setText(QStringLiteral("Arrêt de l’export…"));
}

void ExportWebDialog::suit() {
  // Once a stop is asked the display freezes, so "Arrêt de l’export…" is not overwritten.
  if (!etat_ || etat_->arret) return;
  progression_->setMaximum(etat_->total.load());
  progression_->setValue(etat_->faites.load());
  QMutexLocker verrou(&etat_->garde);
  if (!etat_->quoi.isEmpty()) etape_->setText(QStringLiteral("Export de « %1 »…").arg(etat_->quoi));
}

void ExportWebDialog::fin() {
  // Waiting ensures the thread function has returned before the result is moved out of Etat.
  thread_->wait();
  thread_->deleteLater();
  thread_ = nullptr;
  minuterie_->stop();
  resultat_ = std::move(etat_->resultat);
  // With etat_ reset, later calls to annule and suit do nothing.
  etat_.reset();
  progression_->hide();
  annuler_->hide();
  etape_->setText(resultat_.exporte ? QStringLiteral("Export terminé.")
                                    : (resultat_.annule ? QStringLiteral("Export annulé.") : QStringLiteral("L’export n’a pas pu être fait.")));
  resume_->setPlainText(texte_export(resultat_));
  resume_->show();
  ouvrir_->setVisible(resultat_.exporte);
  fermer_->show();
  (resultat_.exporte ? ouvrir_ : fermer_)->setDefault(true);
  (resultat_.exporte ? ouvrir_ : fermer_)->setFocus();
  emit termine();
}

void ExportWebDialog::closeEvent(QCloseEvent* event) {
  // Closing while exporting asks the export to stop; the window closes once it has.
  if (thread_) {
    annule();
    // The window stays open; fin will show Fermer once the worker stops.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape while exporting asks a stop instead of closing the window.
void ExportWebDialog::reject() {
  if (thread_) {
    annule();
    return;
  }
  QDialog::reject();
}
