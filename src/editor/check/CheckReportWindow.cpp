/*
 * Runs the presentation check on a worker thread and shows its findings grouped by page in a tree,
 * next to a map of the pages. verifie takes the request from demande, shares a fresh Etat with the
 * thread and polls its progress every 50 ms. termine moves the result in, fills the tree and the
 * map and starts a check that was asked for during the run. corrige words the fix through
 * question_correction and checks with a_jour that the report is still current. It then refuses a
 * read-only folder, applies the fix and checks again. Every question, message and file chooser
 * goes through the invites callbacks set up in the constructor.
 */
#include "CheckReportWindow.h"

#include "check/CheckFixes.h"
#include "check/PageGraph.h"
#include "check/PresentationPages.h"
#include "check/Report.h"
#include "check/ReportWriter.h"
#include "core/Guillemets.h"
#include "editor/plan/PagePictures.h"
#include "editor/plan/PlanDrawing.h"
#include "editor/plan/PlanWidget.h"
#include "platform/SystemErrors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTitre = QStringLiteral("Vérification de la présentation");
// Codes of the findings this window can fix by itself; compared with Finding::code.
const QString kCodeCasse = QStringLiteral("casse-differente");
const QString kCodeInutilise = QStringLiteral("fichier-inutilise");
const QString kCodePageManquante = QStringLiteral("page-manquante");

// Order of the counts in the summary line.
constexpr Severity kGravites[] = {Severity::Erreur, Severity::Avertissement, Severity::Information};


// Maps each severity to the style's standard message-box icon; any other value gets an empty icon.
QIcon icone(Severity severity) {
  const QStyle* style = QApplication::style();
  switch (severity) {
    case Severity::Erreur: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case Severity::Avertissement: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case Severity::Information: return style->standardIcon(QStyle::SP_MessageBoxInformation);
  }
  return {};
}

// "2 erreurs", "1 avertissement", "0 information".
QString compte(int n, Severity severity) {
  // Only n > 1 takes the plural "s", so 0 and 1 both stay singular, as French counts them.
  return QStringLiteral("%1 %2%3").arg(n).arg(nom_gravite(severity), n > 1 ? QStringLiteral("s") : QString());
}

QString titrePage(const QString& page) {
  // An empty page groups the findings about files of the folders rather than about a page.
  if (page.isEmpty()) return QStringLiteral("Fichiers des dossiers de la présentation");
  if (page == QLatin1String("descr.txt")) return QStringLiteral("Projet (descr.txt)");
  return QStringLiteral("Page %1").arg(page);
}

// "lien page à (40, 600), « Retour »: " before the message of a finding about an object.
QString objet(const FindingObject& o) {
  // No kind, no prefix. The place is left out for the page itself and for a finding with no record
  // (record < 0).
  if (o.kind.isEmpty()) return {};
  QString text = o.kind;
  if (o.record >= 0 && o.kind != QLatin1String("page")) text += QStringLiteral(" à (%1, %2)").arg(o.place.x()).arg(o.place.y());
  if (!o.tooltip.isEmpty()) text += QStringLiteral(", « %1 »").arg(o.tooltip);
  return text + QStringLiteral(" : ");
}

// The findings of that code, one per file.
QList<Finding> parFichier(const QList<Finding>& constats, const QString& code) {
  QList<Finding> choisis;
  QSet<QString> fichiers;
  for (const Finding& f : constats) {
    // Keeps the first finding of each file, in report order: three findings of which two name the
    // same file give two. Findings without a file are skipped.
    if (f.code != code || f.fichier.isEmpty() || fichiers.contains(f.fichier)) continue;
    // A case fix needs the name the pages use, to rename the file to it.
    if (code == kCodeCasse && f.nomEnregistre.isEmpty()) continue;
    fichiers.insert(f.fichier);
    choisis << f;
  }
  return choisis;
}

// The findings of a link to a missing page whose fix retargets it: one per record.
QList<Finding> reciblables(const QList<Finding>& constats) {
  QList<Finding> choisis;
  QSet<QString> liens;
  for (const Finding& f : constats) {
    // A retarget needs a proposed page, the stamp of the page file read and the link's record
    // index.
    if (f.code != kCodePageManquante || f.proposition.isEmpty() || f.pageLue.isNull() || f.object.record < 0) continue;
    // The key is page path plus record, so two links of one page stay apart while repeats of the
    // same link collapse.
    const QString lien = f.pageLue.path() + u'\n' + QString::number(f.object.record);
    if (liens.contains(lien)) continue;
    liens.insert(lien);
    choisis << f;
  }
  return choisis;
}

// The file a finding's fix acts on: the file itself, or the page file that holds the link.
QString fichierCorrige(const Finding& f) { return f.code == kCodePageManquante ? f.pageLue.path() : f.fichier; }

// True when something still bears the path (a symbolic link counts: the fix refuses it itself).
bool present(const QString& chemin) { return QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink(); }

// A file of the presentation as "dossier/nom".
QString relatif(const QString& dossier, const QString& fichier) { return QDir(dossier).relativeFilePath(fichier); }

}  // namespace

CheckReportWindow::CheckReportWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Verification"));
  setWindowTitle(kTitre);
  setModal(false);
  construit();
  // The default answer is No, so Enter alone never confirms a fix.
  invites.confirme = [this](const QString& texte) {
    return QMessageBox::question(this, kTitre, texte, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
  };
  invites.informe = [this](QMessageBox::Icon icon, const QString& texte) {
    QMessageBox box(icon, kTitre, texte, QMessageBox::Ok, this);
    box.exec();
  };
  invites.fichier_rapport = [this](const QString& propose) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer le rapport"), propose,
                                        QStringLiteral("Texte (*.txt)"));
  };
  invites.fichier_plan = [this](const QString& propose) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer le plan"), propose,
                                        QStringLiteral("Image SVG (*.svg);;Image PNG (*.png)"));
  };
  // True only when Actualiser was clicked; Cancel or closing the box gives false.
  invites.actualise = [this](const QString& texte) {
    QMessageBox box(QMessageBox::Warning, kTitre, texte, QMessageBox::NoButton, this);
    QPushButton* actualiser = box.addButton(QStringLiteral("&Actualiser"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(actualiser);
    box.exec();
    return box.clickedButton() == actualiser;
  };
}

CheckReportWindow::~CheckReportWindow() {
  // With no check running there is nothing to wait for.
  if (!thread_) return;
  // The check stops at its next page; its state is shared with the thread until then.
  etat_->arret = true;
  // Blocks until verifie_presentation returns at its next progress call; termine will not run for
  // this thread, so it is deleted here.
  thread_->wait();
  delete thread_;
}

void CheckReportWindow::construit() {
  auto* layout = new QVBoxLayout(this);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("note"));
  note_->setWordWrap(true);
  note_->hide();
  layout->addWidget(note_);

  onglets_ = new QTabWidget(this);
  auto* constats = new QWidget(onglets_);
  auto* couche = new QVBoxLayout(constats);
  nombres_ = new QLabel(constats);
  nombres_->setObjectName(QStringLiteral("nombres"));
  couche->addWidget(nombres_);
  arbre_ = new QTreeWidget(constats);
  arbre_->setObjectName(QStringLiteral("constats"));
  arbre_->setColumnCount(2);
  arbre_->setHeaderLabels({QStringLiteral("Constat"), QStringLiteral("Que faire")});
  arbre_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  arbre_->setWordWrap(true);
  arbre_->setUniformRowHeights(false);
  arbre_->header()->setStretchLastSection(true);
  // Leaves 460 pixels to the finding and the rest to the remedy.
  arbre_->header()->resizeSection(0, 460);
  couche->addWidget(arbre_, 1);
  detail_ = new QLabel(constats);
  detail_->setObjectName(QStringLiteral("detail"));
  detail_->setWordWrap(true);
  detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Keeps room for about four lines, so the tree does not jump when a longer detail appears.
  detail_->setMinimumHeight(detail_->fontMetrics().lineSpacing() * 4);
  detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  couche->addWidget(detail_);
  onglets_->addTab(constats, QStringLiteral("&Constats"));
  // The map of the presentation's pages takes this page.
  plan_ = new QWidget(onglets_);
  plan_->setObjectName(QStringLiteral("plan"));
  auto* dispositionPlan = new QVBoxLayout(plan_);
  vuePlan_ = new PlanWidget(plan_);
  dispositionPlan->addWidget(vuePlan_);
  auto* enregistrerPlan = new QPushButton(QStringLiteral("Enregistrer le p&lan…"), plan_);
  enregistrerPlan->setObjectName(QStringLiteral("enregistrer_plan"));
  enregistrerPlan->setAutoDefault(false);
  auto* boutonsPlan = new QHBoxLayout;
  boutonsPlan->addWidget(enregistrerPlan);
  boutonsPlan->addStretch(1);
  dispositionPlan->addLayout(boutonsPlan);
  connect(enregistrerPlan, &QPushButton::clicked, this, &CheckReportWindow::enregistre_plan);
  // A click on the map is handled as a finding that names only its page, so it goes through the
  // same staleness check as a finding.
  connect(vuePlan_, &PlanWidget::pageDemandee, this, [this](const QString& fichier) {
    Finding page;
    page.page = fichier;
    ouvre(page);
  });
  onglets_->addTab(plan_, QStringLiteral("&Plan de la présentation"));
  layout->addWidget(onglets_, 1);

  barreProgression_ = new QWidget(this);
  auto* ligne = new QHBoxLayout(barreProgression_);
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->addWidget(new QLabel(QStringLiteral("Vérification en cours…"), barreProgression_));
  progression_ = new QProgressBar(barreProgression_);
  progression_->setObjectName(QStringLiteral("progression"));
  // Reads "page 3 sur 12" from the value and maximum set by suit_progression.
  progression_->setFormat(QStringLiteral("page %v sur %m"));
  ligne->addWidget(progression_, 1);
  auto* arreter = new QPushButton(QStringLiteral("A&rrêter"), barreProgression_);
  arreter->setObjectName(QStringLiteral("arreter"));
  connect(arreter, &QPushButton::clicked, this, &CheckReportWindow::arrete);
  ligne->addWidget(arreter);
  barreProgression_->hide();
  layout->addWidget(barreProgression_);

  auto* boutons = new QHBoxLayout;
  // The buttons are not auto-default, so no button becomes the dialog's default and presses on
  // Enter.
  const auto bouton = [this, boutons](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    boutons->addWidget(b);
    return b;
  };
  actualiser_ = bouton("actualiser", QStringLiteral("&Actualiser"));
  corriger_ = bouton("corriger", QStringLiteral("C&orriger…"));
  enregistrer_ = bouton("enregistrer", QStringLiteral("&Enregistrer le rapport…"));
  boutons->addStretch(1);
  QPushButton* fermer = bouton("fermer", QStringLiteral("&Fermer"));
  layout->addLayout(boutons);
  connect(actualiser_, &QPushButton::clicked, this, &CheckReportWindow::verifie);
  // An empty list makes corrige take the tree's selection.
  connect(corriger_, &QPushButton::clicked, this, [this] { corrige({}); });
  connect(enregistrer_, &QPushButton::clicked, this, &CheckReportWindow::enregistre_rapport);
  connect(fermer, &QPushButton::clicked, this, &QWidget::close);
  connect(arbre_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (const Finding* f = constat(item)) ouvre(*f);
  });
  // Lets eventFilter catch Enter on the tree.
  arbre_->installEventFilter(this);
  connect(arbre_, &QTreeWidget::itemSelectionChanged, this, [this] {
    // A fix needs a selection and no check running, since corrige refuses to act during one.
    corriger_->setEnabled(!selection().isEmpty() && !thread_);
    const Finding* f = constat(arbre_->currentItem());
    // The detail follows the current item only, even when several are selected.
    detail_->setText(f ? QStringLiteral("%1%2\nQue faire : %3").arg(objet(f->object), f->message, f->remede) : QString());
  });
  // Both stay off until a report exists.
  corriger_->setEnabled(false);
  enregistrer_->setEnabled(false);

  // F7 checks again here too, as it checks from the editor's window.
  auto* f7 = new QShortcut(QKeySequence(Qt::Key_F7), this);
  connect(f7, &QShortcut::activated, this, &CheckReportWindow::verifie);

  minuterie_ = new QTimer(this);
  // Progress is polled from the shared state rather than signalled from the thread.
  minuterie_->setInterval(50);
  connect(minuterie_, &QTimer::timeout, this, &CheckReportWindow::suit_progression);
  resize(820, 540);
}

void CheckReportWindow::verifie() {
  // thread_ is non-null exactly while a check runs.
  if (thread_) {
    // The check running stops at its next page; this one starts then.
    relance_ = true;
    arrete();
    return;
  }
  // Without a demande callback, a default request is checked.
  requete_ = demande ? demande() : CheckRequest();
  // Each run gets its own state, so a stopped thread still finishing cannot touch the new run's
  // counters or result.
  etat_ = std::make_shared<Etat>();
  CheckOptions options = requete_.options;
  // The request's own progression, if any, hears of the pages too.
  options.progression = [etat = etat_, suite = requete_.options.progression](int faites, int total) {
    etat->faites = faites;
    etat->total = total;
    if (suite && !suite(faites, total)) return false;
    return !etat->arret;
  };
  // The thread reads the pages itself, from its own copies of the request.
  thread_ = QThread::create([etat = etat_, dossier = requete_.dossier, options] {
    etat->resultat = verifie_presentation(dossier, options);
  });
  // finished comes from the worker thread, so termine runs queued on the window's thread.
  connect(thread_, &QThread::finished, this, &CheckReportWindow::termine);
  corriger_->setEnabled(false);
  enregistrer_->setEnabled(false);
  // The bar is shown only once kDelaiProgressionMs has passed, so a quick check never flashes it.
  depuis_.start();
  minuterie_->start();
  thread_->start();
}

void CheckReportWindow::arrete() {
  // Only sets the flag; the check sees it at its next progress call. Without a check it does
  // nothing.
  if (etat_) etat_->arret = true;
}

void CheckReportWindow::suit_progression() {
  if (!etat_ || depuis_.elapsed() < kDelaiProgressionMs) return;
  // A total of 0 would make the bar a busy indicator; at least 1 keeps "page 0 sur 1".
  progression_->setMaximum(qMax(1, etat_->total.load()));
  progression_->setValue(etat_->faites.load());
  barreProgression_->show();
}

void CheckReportWindow::termine() {
  // Makes sure the thread function has returned before the state is read; deleteLater, because the
  // slot runs from the thread's own signal.
  thread_->wait();
  thread_->deleteLater();
  thread_ = nullptr;
  minuterie_->stop();
  barreProgression_->hide();
  // The result is moved out before etat_ is dropped; the lambdas hold the only other references.
  resultat_ = std::move(etat_->resultat);
  etat_.reset();
  montre_rapport();
  emit rapportPret();
  // relance_ was set by verifie during the run; the waiting check starts now.
  if (relance_) {
    relance_ = false;
    verifie();
  }
}

void CheckReportWindow::montre_rapport() {
  arbre_->clear();
  const CheckResult& r = resultat_.resultat;
  // Tree items keep an index into this list, so it must not change while they are shown.
  constats_ = r.rapport.constats();
  detail_->clear();
  QStringList notes;
  if (!r.lu) notes << QStringLiteral("La présentation n’a pas pu être vérifiée. %1").arg(r.erreur);
  if (!requete_.options.page.isEmpty())
    notes << QStringLiteral("La page %1 n’est pas enregistrée : elle est vérifiée telle qu’elle est à l’écran.")
                 .arg(entre_guillemets(requete_.options.page));
  // An interrupted run is never reported as having found nothing.
  if (resultat_.interrompu)
    notes << QStringLiteral("Vérification arrêtée avant la fin : seules les pages déjà lues figurent dans le rapport.");
  else if (r.lu && constats_.isEmpty())
    notes << QStringLiteral("Aucun problème trouvé.");
  note_->setText(notes.join(u'\n'));
  note_->setVisible(!notes.isEmpty());

  QStringList nombres;
  for (Severity s : kGravites) nombres << compte(r.rapport.nombre(s), s);
  // Counts are hidden when the presentation could not be read.
  nombres_->setText(r.lu ? nombres.join(QStringLiteral(", ")) : QString());

  QTreeWidgetItem* groupe = nullptr;
  QString page;
  for (int i = 0; i < constats_.size(); ++i) {
    const Finding& f = constats_.at(i);
    // A group starts whenever the page changes, so pages A, A, B, A give three groups; one group
    // per page relies on the report listing a page's findings together.
    if (!groupe || f.page != page) {
      page = f.page;
      groupe = new QTreeWidgetItem(arbre_, {titrePage(page)});
      QFont gras = groupe->font(0);
      gras.setBold(true);
      groupe->setFont(0, gras);
      groupe->setFirstColumnSpanned(true);
    }
    auto* item = new QTreeWidgetItem(groupe, {objet(f.object) + f.message, f.remede});
    item->setIcon(0, icone(f.severity));
    // The index that constat() reads back; group rows have none.
    item->setData(0, Qt::UserRole, i);
    item->setToolTip(0, QStringLiteral("%1 : %2").arg(nom_gravite(f.severity), f.message));
    item->setToolTip(1, f.remede);
  }
  // Each group says how many findings it holds.
  for (int g = 0; g < arbre_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* item = arbre_->topLevelItem(g);
    item->setText(0, QStringLiteral("%1 (%2)").arg(item->text(0)).arg(item->childCount()));
  }
  arbre_->expandAll();
  enregistrer_->setEnabled(r.lu);
  // The first finding is chosen, so that the keyboard starts on it.
  if (arbre_->topLevelItemCount() > 0) {
    // The first finding, not its group, since a group row has no finding.
    arbre_->setCurrentItem(arbre_->topLevelItem(0)->child(0));
    arbre_->setFocus();
  }
  montre_plan();
}

const Finding* CheckReportWindow::constat(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  const QVariant index = item->data(0, Qt::UserRole);
  // Group rows and indexes outside constats_ give null.
  if (!index.isValid() || index.toInt() < 0 || index.toInt() >= constats_.size()) return nullptr;
  return &constats_.at(index.toInt());
}

QList<Finding> CheckReportWindow::selection() const {
  QList<Finding> choisis;
  for (const QTreeWidgetItem* item : arbre_->selectedItems())
    if (const Finding* f = constat(item)) choisis << *f;
  return choisis;
}

QString CheckReportWindow::question_correction(const QList<Finding>& constats, const QString& dossier) {
  // An empty answer means no automatic fix; the caller then opens the page instead.
  if (constats.isEmpty()) return {};
  // Only the first finding's code counts; parFichier and reciblables drop findings of any other
  // code.
  const QString code = constats.first().code;
  const QList<Finding> fichiers = parFichier(constats, code);
  if (code == kCodeCasse && !fichiers.isEmpty()) {
    QStringList lignes;
    for (const Finding& f : fichiers) {
      const QFileInfo info(f.fichier);
      lignes << QStringLiteral("%1 du dossier « %2 » en %3")
                    .arg(entre_guillemets(info.fileName()), info.dir().dirName(), entre_guillemets(f.nomEnregistre));
    }
    return QStringLiteral("Renommer %1 au nom qu’utilisent les pages ?\n\n%2\n\nSeules les majuscules et minuscules "
                          "du nom changent ; rien d’autre n’est modifié.")
        .arg(fichiers.size() > 1 ? QStringLiteral("ces fichiers") : QStringLiteral("ce fichier"), lignes.join(u'\n'));
  }
  if (code == kCodePageManquante) {
    const QList<Finding> liens = reciblables(constats);
    if (liens.isEmpty()) return {};
    QStringList lignes;
    for (const Finding& f : liens)
      lignes << QStringLiteral("Dans %1, le lien vers %2 mènera à %3.")
                    .arg(entre_guillemets(QFileInfo(f.pageLue.path()).fileName()), entre_guillemets(f.nomEnregistre),
                         entre_guillemets(f.proposition));
    return QStringLiteral("Faire mener %1 à la page proposée ?\n\n%2\n\nSeule la destination %3 ; le reste de la page "
                          "est gardé tel quel.")
        .arg(liens.size() > 1 ? QStringLiteral("ces liens") : QStringLiteral("ce lien"), lignes.join(u'\n'),
             liens.size() > 1 ? QStringLiteral("des liens change") : QStringLiteral("du lien change"));
  }
  // Example: "images/a.png" goes to "_inutilises/images/a.png"; when that already exists, the
  // message says the file will get a numbered name.
  if (code == kCodeInutilise && !fichiers.isEmpty()) {
    QStringList lignes;
    for (const Finding& f : fichiers) {
      const QString chemin = relatif(dossier, f.fichier);
      const QString cible = QStringLiteral("_inutilises/") + chemin;
      lignes << (QFileInfo::exists(QDir(dossier).filePath(cible))
                     ? QStringLiteral("%1 vers « %2 », sous un nom suivi d’un numéro : %3 y est déjà et reste tel quel")
                           .arg(entre_guillemets(chemin), QFileInfo(cible).path(), entre_guillemets(QFileInfo(cible).fileName()))
                     : QStringLiteral("%1 vers %2").arg(entre_guillemets(chemin), entre_guillemets(cible)));
    }
    return QStringLiteral("Déplacer %1 dans le dossier « _inutilises » de la présentation ?\n\n%2\n\nAucun fichier "
                          "n’est supprimé : vous pourrez le remettre à sa place.")
        .arg(fichiers.size() > 1 ? QStringLiteral("ces %1 fichiers").arg(fichiers.size()) : QStringLiteral("ce fichier"),
             lignes.join(u'\n'));
  }
  return {};
}

bool CheckReportWindow::refuse_en_lecture_seule() {
  const QString dossier = resultat_.resultat.rapport.dossier();
  const QFileInfo info(dossier);
  // The folder must exist and be writable, or no fix is tried.
  if (info.isDir() && info.isWritable()) return false;
  invites.informe(QMessageBox::Warning,
                  QStringLiteral("La présentation est en lecture seule : cette correction ne peut pas être faite.\n"
                                 "Copiez la présentation dans un dossier où vous pouvez écrire, puis vérifiez-la "
                                 "de nouveau."));
  return true;
}

void CheckReportWindow::corrige(const QList<Finding>& donnes) {
  // An empty list means the tree's selection.
  const QList<Finding> constats = donnes.isEmpty() ? selection() : donnes;
  // Nothing is fixed while a check runs, since the report may be about to change.
  if (constats.isEmpty() || thread_) return;
  const QString dossier = resultat_.resultat.rapport.dossier();
  const QString code = constats.first().code;
  const QString question = question_correction(constats, dossier);
  // A fix acts on its files; any other correction opens the finding's page.
  if (!a_jour(question.isEmpty() ? QList<Finding>{constats.first()} : constats, !question.isEmpty())) return;
  if (refuse_en_lecture_seule()) return;
  if (question.isEmpty()) {
    const Finding& f = constats.first();
    if (f.page.isEmpty()) {
      invites.informe(QMessageBox::Information,
                      QStringLiteral("Ce constat ne concerne aucune page : corrigez le fichier dans le dossier de la "
                                     "présentation, puis cliquez sur « Actualiser »."));
      return;
    }
    // Without an automatic fix the editor is asked to open the finding, then the check runs again.
    emit modificationDemandee(f);
    verifie();
    return;
  }
  if (!invites.confirme(question)) return;
  const QList<Finding> fichiers = parFichier(constats, code);
  FixResult fait;
  if (code == kCodeCasse) {
    QStringList messages;
    // Starts true and is and-ed with each file's result, so a single failure turns the summary
    // into a warning while each file's own message is kept.
    fait.fait = true;
    for (const Finding& f : fichiers) {
      const FixResult un = renomme_casse(dossier, f.fichier, f.nomEnregistre, f.vu);
      messages << un.message;
      fait.fait = fait.fait && un.fait;
    }
    fait.message = messages.join(u'\n');
  } else if (code == kCodePageManquante) {
    // One write per page file, with all its links.
    QStringList pages;
    QHash<QString, QList<Reciblage>> liens;
    QHash<QString, FileStamp> lues;
    // pages keeps first-seen order; lues keeps the stamp of the first finding of each page, passed
    // to recible_liens with all that page's links.
    for (const Finding& f : reciblables(constats)) {
      const QString page = f.pageLue.path();
      if (!liens.contains(page)) {
        pages << page;
        lues.insert(page, f.pageLue);
      }
      liens[page] << Reciblage{f.object.record, f.nomEnregistre, f.proposition};
    }
    QStringList messages;
    fait.fait = true;
    for (const QString& page : std::as_const(pages)) {
      const FixResult un = recible_liens(dossier, lues.value(page), liens.value(page));
      messages << un.message;
      fait.fait = fait.fait && un.fait;
      // Only the pages actually rewritten are announced, by file name.
      if (un.fait) emit pageRecrite(QFileInfo(page).fileName());
    }
    fait.message = messages.join(u'\n');
  } else {
    QStringList chemins;
    QList<FichierVu> vus;
    for (const Finding& f : fichiers) {
      chemins << f.fichier;
      vus << f.vu;
    }
    // Unused files are moved in one call, each with the stamp seen by the check.
    fait = range_inutilises(dossier, chemins, vus);
  }
  invites.informe(fait.fait ? QMessageBox::Information : QMessageBox::Warning, fait.message);
  // Checks again so the report shows the state after the fix.
  verifie();
}

void CheckReportWindow::enregistre_rapport() {
  if (!resultat_.resultat.lu) return;
  // For the folder ".../Expo", the proposed name is "Vérification de Expo.txt" in the home folder.
  const QString nom = QStringLiteral("Vérification de %1.txt").arg(QDir(resultat_.resultat.rapport.dossier()).dirName());
  const QString chemin = invites.fichier_rapport(QDir::home().filePath(nom));
  if (chemin.isEmpty()) return;
  QString texte = texte_rapport(resultat_.resultat.rapport);
  if (resultat_.interrompu)
    texte += QStringLiteral("\nVérification arrêtée avant la fin : seules les pages déjà lues figurent dans ce rapport.\n");
  // With a byte-order mark and CR LF, so that every text editor shows it right.
  texte.replace(u'\n', QStringLiteral("\r\n"));
  QSaveFile fichier(chemin);
  // QSaveFile replaces the target only at commit, so a failed write leaves any earlier file whole;
  // each failing step leads to the message with the system's reason.
  if (fichier.open(QIODevice::WriteOnly) && fichier.write("\xEF\xBB\xBF") == 3 && fichier.write(texte.toUtf8()) >= 0 &&
      fichier.commit())
    return;
  invites.informe(QMessageBox::Critical,
                  QStringLiteral("Le rapport n’a pas pu être enregistré dans %1 : %2.")
                      .arg(entre_guillemets(chemin), SystemErrors::reasonOf(fichier)));
}

// Returns true when nothing the findings rely on has vanished. With fichiers, it checks each fix's
// target file; otherwise it checks that each finding's page file can still be found. On a loss it
// offers to check again and returns false either way.
bool CheckReportWindow::a_jour(const QList<Finding>& constats, bool fichiers) {
  const QString dossier = resultat_.resultat.rapport.dossier();
  const PresentationPages pages(dossier);
  QString parti;
  for (const Finding& f : constats) {
    if (fichiers) {
      const QString chemin = fichierCorrige(f);
      // A finding with no file, or whose file is still there, says nothing about staleness.
      if (chemin.isEmpty() || present(chemin)) continue;
      parti = f.code == kCodePageManquante
                  ? QStringLiteral("La page %1 n’existe plus").arg(entre_guillemets(QFileInfo(chemin).fileName()))
                  : QStringLiteral("Le fichier %1 n’existe plus").arg(entre_guillemets(relatif(dossier, chemin)));
      break;
    }
    // A page of the editor not saved yet is checked from its records: it has no file to lose. A
    // missing start page is what its finding says, not a sign of a stale report.
    if (!f.page.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive) || f.page == requete_.options.page ||
        f.code == QLatin1String("depart-manquant"))
      continue;
    // Looks the page up among the presentation's folders as a scenario file.
    if (trouve_fichier(pages.dossiers(), FileKind::Scenario, f.page).found()) continue;
    parti = QStringLiteral("La page %1 n’existe plus").arg(entre_guillemets(f.page));
    break;
  }
  if (parti.isEmpty()) return true;
  if (invites.actualise(parti + QStringLiteral(" : le rapport n’est plus à jour."))) verifie();
  return false;
}

void CheckReportWindow::ouvre(const Finding& constat) {
  // Only a current report hands the finding to the editor.
  if (a_jour({constat}, false)) emit constatOuvert(constat);
}

bool CheckReportWindow::eventFilter(QObject* watched, QEvent* event) {
  // Entrée on a finding opens it, as a double-click does.
  if (watched == arbre_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (const Finding* f = constat(arbre_->currentItem())) {
        ouvre(*f);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CheckReportWindow::closeEvent(QCloseEvent* event) {
  // The check is only asked to stop; the window closes without waiting, and termine still takes
  // the result later.
  arrete();
  QDialog::closeEvent(event);
}

// The map of the presentation checked, read from its files (a page modified on the canvas shows
// as last saved).
void CheckReportWindow::montre_plan() {
  if (!resultat_.resultat.lu) return;
  auto graphe = std::make_unique<PageGraph>();
  // When the folder cannot be read, the previous map stays.
  if (!graphe->lit(requete_.dossier)) return;
  // The picture cache is rebuilt only when the folder changes, so checks of the same presentation
  // reuse it.
  if (!images_ || !graphe_ || graphe_->dossier() != graphe->dossier())
    images_ = std::make_unique<PagePictures>(graphe->dossier());
  vuePlan_->montre(*graphe, *images_);
  // The graph is kept so the next call can compare its folder.
  graphe_ = std::move(graphe);
}

void CheckReportWindow::enregistre_plan() {
  if (!resultat_.resultat.lu) return;
  const QString nom = QStringLiteral("Plan de %1.svg").arg(QDir(resultat_.resultat.rapport.dossier()).dirName());
  const QString chemin = invites.fichier_plan(QDir::home().filePath(nom));
  if (chemin.isEmpty()) return;
  QString erreur;
  // The leading :: calls the free function of that name, not this member.
  if (!::enregistre_plan(requete_.dossier, chemin, &erreur)) invites.informe(QMessageBox::Critical, erreur);
}
