/*
 * A file chooser driven by a request record: its fields give the name filter, the presentation's
 * destination folder, the file and the last source folder, and the answer is that record with the
 * chosen file and source folder written back. The constructor builds the widgets from the member's
 * layout; the lists stay empty until start opens a folder through showFolder, which fills the
 * folder list and then the file list. Every selection change runs maj_selection, which enables Ok
 * and prepares the rename box. ok checks the names, may copy the file into the destination with a
 * progress dialog, then answers through confirm; while a copy runs, copying_ keeps the dialog from
 * ending.
 */
#include "FileSelectionDialog.h"

#include "FileCopy.h"
#include "ChooserPrompts.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "platform/FileSystem.h"
#include "widgets/PaintedIcons.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// Files at least this large show the copy's progress at once.
constexpr qint64 kGrosFichier = 16 * 1024 * 1024;

// Folder paths keep a trailing slash, so folder_ + name is a full path.
QString withSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

// The folder part of a path, through its last separator.
QString folderOf(const QString& path) {
  // Either separator ends the folder part: "a\b.txt" gives "a\", and a bare "b.txt" gives the
  // empty string.
  const qsizetype i = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return i < 0 ? QString() : path.left(i + 1);
}

// The extension of a file name from its last ".", or nothing.
QString extensionOf(const QString& name) {
  // The dot is kept: "photo.jpg" gives ".jpg", "archive.tar.gz" gives ".gz", a name with no dot
  // gives nothing.
  const qsizetype i = name.lastIndexOf('.');
  return i < 0 ? QString() : name.mid(i);
}

// The name a copy of that file is proposed under: its own, or one the presentation can store.
QString proposedName(const QString& name) {
  // A name with no reason against it comes back unchanged; only the others are rewritten.
  return FileCopy::invalidNameReason(name).isEmpty() ? name : FileCopy::storableName(name);
}

// A folder path taken from a request: native separators, letter case resolved.
QString localPath(const QString& path) { return FileSystem::resolveCase(FileSystem::nativePath(path.trimmed())); }

// The pictures of the two folder buttons: the presentation's folder, the last source folder.
QIcon folderIcon(int index) {
  return QIcon(QPixmap::fromImage(index == 0 ? image_dossier_presentation() : image_dossier_source()));
}

}  // namespace

FileSelectionDialog::FileSelectionDialog(const QString& request, const Member& member, QWidget* parent)
    : AnswerDialog(parent, {}), member_(member), request_(request), ownPrompts_(new ChooserPrompts) {
  prompts_ = ownPrompts_;
  filter_ = lit_champ(cle::kFiltre, request_);
  const QString destination = lit_champ(cle::kDossierDestination, request_).trimmed();
  // An empty destination stays empty, which later means no copy is offered; otherwise it ends in
  // "/" so it compares with folderOf results and prefixes the copy's name.
  destination_ = destination.isEmpty() ? QString() : withSlash(localPath(destination));
  build();
}

FileSelectionDialog::~FileSelectionDialog() { delete ownPrompts_; }

// A null argument goes back to the dialog's own prompts, so prompts_ is never null; a passed
// object is not deleted here.
void FileSelectionDialog::setPrompts(ChooserPrompts* prompts) { prompts_ = prompts ? prompts : ownPrompts_; }

void FileSelectionDialog::place(QWidget* widget, int x, int y, int w, int h) {
  // Layout values are in the member's units and go through pixels() before Qt sees them.
  widget->setGeometry(pixels(x), pixels(y), pixels(w), pixels(h));
}

void FileSelectionDialog::build() {
  dress(QString(), member_.caption + filter_ + QStringLiteral(")"), 8);
  setFixedSize(pixels(member_.width), pixels(member_.height));

  etiqNomfic_ = new QLabel(this);
  etiqNomfic_->setObjectName(QStringLiteral("etiq_nomfic"));
  etiqNomfic_->setTextFormat(Qt::PlainText);
  // The file name label is narrower when the two folder buttons take the top right, from x 6600
  // on.
  place(etiqNomfic_, 240, 120, member_.folderButtons ? 6240 : 7200, 300);

  listeFichiers_ = new QListWidget(this);
  listeFichiers_->setObjectName(QStringLiteral("liste_fichiers"));
  listeFichiers_->setUniformItemSizes(true);
  listeFichiers_->setSelectionMode(QAbstractItemView::SingleSelection);
  place(listeFichiers_, member_.fileList.x(), member_.fileList.y(), member_.fileList.width(), member_.fileList.height());
  // Each selection change, by the user or by setCurrentRow, runs fileClicked.
  connect(listeFichiers_, &QListWidget::itemSelectionChanged, this, &FileSelectionDialog::fileClicked);
  // A double-click takes the file, as "&Ok" does.
  connect(listeFichiers_, &QListWidget::itemDoubleClicked, this, [this] {
    // Ok is enabled only once maj_selection has found a selected file, so the double-click goes
    // through the same checks.
    if (btnOk_->isEnabled()) ok();
  });

  listeDossiers_ = new QListWidget(this);
  listeDossiers_->setObjectName(QStringLiteral("liste_dossiers"));
  listeDossiers_->setUniformItemSizes(true);
  place(listeDossiers_, member_.folderList.x(), member_.folderList.y(), member_.folderList.width(), member_.folderList.height());
  connect(listeDossiers_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { folderActivated(item->data(Qt::UserRole).toString()); });

  listeLecteurs_ = new QComboBox(this);
  listeLecteurs_->setObjectName(QStringLiteral("liste_lecteurs"));
  place(listeLecteurs_, member_.driveList.x(), member_.driveList.y(), member_.driveList.width(), member_.driveList.height());
  drives_ = availableDrives();
  // The combo's indexes follow drives_, which driveChosen and ActiveDossier rely on.
  for (const Drive& drive : drives_) listeLecteurs_->addItem(drive.name, drive.root);
  // activated fires on a choice of the user only, not on setCurrentIndex.
  connect(listeLecteurs_, &QComboBox::activated, this, &FileSelectionDialog::driveChosen);

  if (member_.folderButtons) {
    const QString tips[2] = {QStringLiteral("Dossier de la présentation"), QStringLiteral("Dernier dossier source utilisé")};
    // Button 0 opens the presentation's folder, button 1 the last source folder, both through
    // option_dossier.
    for (int i = 0; i < 2; ++i) {
      auto* button = new QToolButton(this);
      button->setObjectName(QStringLiteral("option_dossier_%1").arg(i));
      button->setIcon(folderIcon(i));
      button->setIconSize(QSize(22, 22));
      button->setToolTip(tips[i]);
      button->setAccessibleName(tips[i]);
      place(button, 6600 + 480 * i, 60, 420, 420);
      connect(button, &QToolButton::clicked, this, [this, i] { option_dossier(i); });
      optionDossier_[i] = button;
    }
  }

  if (member_.copyBox) {
    cocheRecopie_ = new QCheckBox(QStringLiteral("Le fichier sera recopié dans la présentation"), this);
    cocheRecopie_->setObjectName(QStringLiteral("coche_recopie"));
    // Checked at first: a file from outside the presentation is copied unless the user unchecks
    // the box.
    cocheRecopie_->setChecked(true);
    place(cocheRecopie_, member_.copyBoxRect.x(), member_.copyBoxRect.y(), member_.copyBoxRect.width(), member_.copyBoxRect.height());
    connect(cocheRecopie_, &QCheckBox::clicked, this, [this] {
      etiqDestination_->setVisible(false);
      // maj_selection shows the destination label again only while the box stays checked.
      maj_selection();
    });
  }

  if (member_.copies) {
    cadreRenomme_ = new QFrame(this);
    cadreRenomme_->setObjectName(QStringLiteral("cadre_renomme"));
    cadreRenomme_->setFrameShape(QFrame::Box);
    cadreRenomme_->setAutoFillBackground(true);
    QPalette grey = cadreRenomme_->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    cadreRenomme_->setPalette(grey);
    const QRect& r = member_.renameFrame;
    place(cadreRenomme_, r.x(), r.y(), r.width(), r.height());
    etiqRenomme_ = new QLabel(QStringLiteral("Vous pouvez renommer le fichier (facultatif) :"), cadreRenomme_);
    etiqRenomme_->setObjectName(QStringLiteral("etiqu"));
    // Positions inside the frame are relative to it, hence the 120 margins within its own width.
    place(etiqRenomme_, 120, 75, r.width() - 240, 255);
    saisieNouveauNom_ = new QLineEdit(cadreRenomme_);
    saisieNouveauNom_->setObjectName(QStringLiteral("saisie_nouveau_nom"));
    place(saisieNouveauNom_, 120, 390, r.width() - 240, 330);

    etiqDestination_ = new QLabel(this);
    etiqDestination_->setObjectName(QStringLiteral("etiq_destination"));
    etiqDestination_->setTextFormat(Qt::PlainText);
    etiqDestination_->setWordWrap(true);
    etiqDestination_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect& d = member_.destinationLabel;
    place(etiqDestination_, d.x(), d.y(), d.width(), d.height());
    // Hidden until maj_selection finds a selected file outside the destination that will be
    // copied.
    etiqDestination_->hide();
  }

  const QRect& b = member_.buttons;
  // Two buttons of equal width with a gap of 165: a width of 2565 gives two buttons of 1200, Ok
  // flush right.
  const int w = (b.width() - 165) / 2;
  btnAnnuler_ = cancelButton(this);
  place(btnAnnuler_, b.x(), b.y(), w, b.height());
  btnOk_ = new QPushButton(QStringLiteral("&Ok"), this);
  btnOk_->setObjectName(QStringLiteral("btn_ok"));
  btnOk_->setDefault(true);
  // Disabled until a file is selected.
  btnOk_->setEnabled(false);
  place(btnOk_, b.x() + b.width() - w, b.y(), w, b.height());
  connect(btnOk_, &QPushButton::clicked, this, &FileSelectionDialog::ok);

  listeFichiers_->setFocus();
}

void FileSelectionDialog::start() {
  // The text is set early, but the label stays hidden until maj_selection shows it.
  if (member_.copies && !destination_.isEmpty() && (!cocheRecopie_ || cocheRecopie_->isChecked()))
    etiqDestination_->setText(QStringLiteral("Le fichier sera recopié dans le dossier ") + destination_);
  const QString fichier = lit_champ(cle::kFichier, request_).trimmed();
  const QString source = lit_champ(cle::kDossierSource, request_).trimmed();
  if (member_.folderButtons) {
    // The last source folder opens only when the request names no file but a source folder;
    // otherwise the presentation's folder does.
    option_dossier(fichier.isEmpty() && !source.isEmpty() ? 1 : 0);
  } else {
    // The program member opens where its program lies.
    ActiveDossier(!source.isEmpty() ? source : folderOf(fichier));
    selectionne_fichier(extrait_fichier(fichier));
    maj_selection();
  }
  // When neither folder of the request can be listed, the lists show the home folder.
  if (folder_.isEmpty()) {
    showFolder(QDir::homePath());
    maj_selection();
  }
  listeFichiers_->setFocus();
}

void FileSelectionDialog::option_dossier(int index) {
  // The source folder goes untrimmed; ActiveDossier trims it through localPath.
  ActiveDossier(index == 0 ? destination_ : lit_champ(cle::kDossierSource, request_));
  // An item is selected only when its text equals this field exactly; otherwise the selection is
  // cleared.
  selectionne_fichier(lit_champ(cle::kFichier, request_));
  maj_selection();
}

void FileSelectionDialog::ActiveDossier(const QString& path) {
  // An empty path, or a folder that is missing or unreadable, leaves the current view untouched.
  if (path.trimmed().isEmpty()) return;
  const QString local = localPath(path);
  if (!QFileInfo(local).isDir() || !QFileInfo(local).isReadable()) return;
  const int drive = driveOfPath(drives_, QFileInfo(local).absoluteFilePath());
  // The drive list follows the folder; setCurrentIndex does not emit activated, so driveChosen
  // does not jump to the drive's root.
  if (drive >= 0 && drive != listeLecteurs_->currentIndex()) listeLecteurs_->setCurrentIndex(drive);
  showFolder(local);
}

bool FileSelectionDialog::showFolder(const QString& path) {
  const QFileInfo info(path);
  if (!info.isDir()) return false;
  QDir dir(info.absoluteFilePath());
  if (!dir.isReadable()) return false;
  // folder_ is kept absolute, cleaned and ending in "/": "/home/user/../user" becomes
  // "/home/user/".
  folder_ = withSlash(QDir::cleanPath(dir.absolutePath()));
  // Folders first, then files, both from the new folder_.
  fillFolders();
  fillFiles();
  return true;
}

void FileSelectionDialog::fillFolders() {
  listeDossiers_->clear();
  // The ancestors from the drive's root down to the current folder, then its subfolders.
  const int drive = driveOfPath(drives_, folder_);
  const QString root = drive >= 0 ? drives_[drive].root : QStringLiteral("/");
  QStringList chain;
  // Walks up from folder_, stopping at the drive's root or at "/": folder "/media/key/a/" on root
  // "/media/key/" gives "/media/key/" then "/media/key/a/".
  for (QString d = folder_; d.size() >= root.size(); d = dossier_parent(d)) {
    chain.prepend(d);
    if (d == root || d == QLatin1String("/")) break;
  }
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  int level = 0;
  for (const QString& d : chain) {
    // The first entry shows the whole root path, the others only their own name, two blanks of
    // indent per level.
    const QString name = level == 0 ? d : QDir(d).dirName();
    auto* item = new QListWidgetItem(open, QString(level * 2, ' ') + name, listeDossiers_);
    item->setData(Qt::UserRole, d);
    ++level;
  }
  // The current folder is the last ancestor entry, selected before its subfolders follow it.
  listeDossiers_->setCurrentRow(listeDossiers_->count() - 1);
  const QStringList subfolders = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : subfolders) {
    auto* item = new QListWidgetItem(closed, QString(level * 2, ' ') + name, listeDossiers_);
    // Subfolder paths also end in "/", the form showFolder and folder_ use.
    item->setData(Qt::UserRole, folder_ + name + '/');
  }
}

QStringList FileSelectionDialog::namePatterns() const {
  QStringList patterns;
  for (QString p : filter_.split(';')) {
    p = p.trimmed();
    if (p.isEmpty()) continue;
    // "*.*" matched every file on Windows, those without an extension too.
    patterns.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
  }
  // An empty or blank filter lists every file.
  if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
  return patterns;
}

void FileSelectionDialog::fillFiles() {
  QDir dir(folder_);
  // Name filters of QDir ignore letter case: "*.jpg" lists CHAT.JPG.
  QStringList names = dir.entryList(namePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase);
  if (member_.executables) {
    // Executable files join whatever the filter; duplicates go and the merged list is sorted
    // again, letter case ignored.
    names += dir.entryList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
    names.removeDuplicates();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  }
  // Signals are blocked so refilling does not run fileClicked; the callers run maj_selection
  // themselves.
  const QSignalBlocker blocker(listeFichiers_);
  listeFichiers_->clear();
  listeFichiers_->addItems(names);
}

void FileSelectionDialog::driveChosen(int index) {
  // An index outside drives_ is ignored.
  if (index < 0 || index >= drives_.size()) return;
  showFolder(drives_[index].root);
  maj_selection();
}

void FileSelectionDialog::folderActivated(const QString& path) {
  if (!showFolder(path)) {
    // A folder that vanished or became unreadable since it was listed gets a message and leaves
    // the view as it was.
    prompts().error(this, windowTitle(), QStringLiteral("Le dossier « %1 » ne peut pas être ouvert.").arg(path));
    return;
  }
  maj_selection();
}

void FileSelectionDialog::selectionne_fichier(const QString& name) {
  // Any preview goes first, as the selection is about to change.
  clearPreview();
  if (listeFichiers_->count() == 0) return;
  for (int i = 0; i < listeFichiers_->count(); ++i) {
    if (listeFichiers_->item(i)->text() == name) {
      listeFichiers_->setCurrentRow(i);  // runs the click, as a click of the user does
      listeFichiers_->scrollToItem(listeFichiers_->item(i));
      return;
    }
  }
  // No match: the selection is cleared without running fileClicked; the caller's maj_selection
  // then finds no file.
  const QSignalBlocker blocker(listeFichiers_);
  listeFichiers_->clearSelection();
  listeFichiers_->setCurrentRow(-1);
}

QString FileSelectionDialog::selectedFile() const {
  const QList<QListWidgetItem*> selected = listeFichiers_->selectedItems();
  // Single selection: the first selected item is the only one.
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileSelectionDialog::fileClicked() {
  beforeClick();
  maj_selection();
  // The preview runs only for a selected file, after maj_selection has updated the labels and
  // buttons.
  if (!selectedFile().isEmpty()) apercu();
}

bool FileSelectionDialog::inDestination(const QString& fichier) const {
  // Without a destination no file counts as inside it.
  if (destination_.isEmpty()) return false;
  const QString folder = folderOf(fichier);
  // The text test is cheap; sameFolder also catches the same folder reached through a link or
  // another letter case.
  return folder == destination_ || FileCopy::sameFolder(folder, destination_);
}

void FileSelectionDialog::maj_selection() {
  // Everything is reset first, so the branches below only turn on what applies.
  btnOk_->setEnabled(false);
  if (member_.copies) {
    etiqDestination_->hide();
    etiqRenomme_->setEnabled(member_.renameLabelAlwaysEnabled);
    saisieNouveauNom_->clear();
    saisieNouveauNom_->setEnabled(false);
  }
  if (cocheRecopie_) cocheRecopie_->setEnabled(false);
  const QString name = selectedFile();
  if (name.isEmpty()) {
    etiqNomfic_->clear();
    selectionUpdated(false);
    return;
  }
  const QString path = folder_ + name;
  // The label holds the full path; ok reads the source back from it.
  etiqNomfic_->setText(path);
  btnOk_->setEnabled(true);
  if (member_.copies) {
    // outside is false when there is no destination, so neither copy nor renaming is offered then.
    const bool outside = !destination_.isEmpty() && !inDestination(path);
    // A name the presentation cannot store is replaced, in the box, by one it can.
    saisieNouveauNom_->setText(extrait_nom(outside ? proposedName(name) : name));
    if (outside) {
      if (cocheRecopie_) cocheRecopie_->setEnabled(true);
      // Without a check box the copy is always offered.
      if (!cocheRecopie_ || cocheRecopie_->isChecked()) {
        etiqRenomme_->setEnabled(true);
        etiqDestination_->setText(QStringLiteral("Le fichier sera recopié dans le dossier ") + destination_);
        etiqDestination_->show();
        saisieNouveauNom_->setEnabled(true);
      }
    }
  }
  selectionUpdated(true);
}

void FileSelectionDialog::ok() {
  if (copying_) return;
  // The source is the path maj_selection put in the label, not the list's text.
  const QString source = etiqNomfic_->text().trimmed();
  // A file that vanished since it was chosen ends the dialog as a cancel.
  if (source.isEmpty() || !fichier_existe(source)) {
    reject();
    return;
  }
  QString answer = request_;
  const QString sourceFolder = folderOf(source);
  // The source folder is remembered in the settings record, so only when that record can store
  // it; otherwise the request's folder stays.
  const bool sourceStorable = FileCopy::invalidPathReason(sourceFolder).isEmpty();
  if (!member_.copies) {
    // Without copies the answer names the full path, so that path must be storable.
    if (!pathStorable(source, QStringLiteral("\nChoisissez un fichier dont le chemin ne contient pas ce caractère.")))
      return;
    answer = ecrit_champ(cle::kFichier, answer, source);
    if (sourceStorable) answer = ecrit_champ(cle::kDossierSource, answer, sourceFolder);
    confirm(answer);
    return;
  }
  if (!acceptsFile(source)) return;

  const QString name = extrait_fichier(source);
  const bool inside = inDestination(source);
  // A copy needs a destination, a file outside it and, with a check box, one enabled and checked.
  const bool wantCopy = !destination_.isEmpty() && !inside &&
                        (!cocheRecopie_ || (cocheRecopie_->isEnabled() && cocheRecopie_->isChecked()));
  QString fichier = name;
  if (wantCopy) {
    // The box counts only while enabled; a disabled box means no rename.
    const QString typed = saisieNouveauNom_->isEnabled() ? saisieNouveauNom_->text().trimmed() : QString();
    // The name as shown, left as it is, is no rename.
    const bool renamed = !typed.isEmpty() && typed != extrait_nom(name);
    const QString proposed = proposedName(name);
    // The proposed name is taken whole; a name the author typed takes the source's extension,
    // made storable when it is not.
    const QString extension = extensionOf(name);
    QString finalName = name;
    // An unstorable name whose box still shows the proposal takes the whole proposal: "Ωmega.jpg"
    // with the box untouched becomes "Omega.jpg".
    if (renamed && proposed != name && typed == extrait_nom(proposed)) finalName = proposed;
    else if (renamed) finalName = typed + (extension.size() > 1 ? FileCopy::storableName(extension) : extension);
    // The typed text is checked first, so the message quotes what the user typed, then the whole
    // final name.
    QString reason = renamed ? FileCopy::invalidNameReason(typed) : QString();
    if (reason.isEmpty()) reason = FileCopy::invalidNameReason(finalName);
    if (!reason.isEmpty()) {
      prompts().error(this, windowTitle(),
                      reason + (renamed ? QStringLiteral("\nChoisissez un autre nom.")
                                        : QStringLiteral("\nDonnez-lui un autre nom dans la case « renommer ».")));
      return;
    }
    // When the proposal replaces an unstorable original, the user confirms the new name before
    // anything is copied.
    if (finalName == proposed && proposed != name &&
        !prompts().confirm(this, windowTitle(),
                           FileCopy::invalidNameReason(name) +
                               QStringLiteral("\nLe fichier sera recopié dans la présentation sous le nom « %1 ».\n"
                                              "Voulez-vous continuer ?")
                                   .arg(finalName)))
      return;
    const QString target = destination_ + finalName;
    // existing is the target as resolveCase gives it, so a file differing only in letter case is
    // found.
    const QString existing = FileSystem::resolveCase(target);
    if (QFileInfo::exists(existing) && !FileCopy::sameFile(source, existing)) {
      // A typed name or a folder in the way is refused; an untouched name may replace the other
      // file after a question.
      if (renamed || QFileInfo(existing).isDir()) {
        prompts().error(this, windowTitle(),
                        QStringLiteral("Un fichier nommé « %1 » existe déjà dans le dossier %2.\nChoisissez un autre nom.")
                            .arg(QFileInfo(existing).fileName(), destination_));
        return;
      }
      if (!prompts().confirm(this, windowTitle(),
                             QStringLiteral("Un autre fichier nommé « %1 » existe déjà dans le dossier %2.\n"
                                            "Voulez-vous le remplacer ?")
                                 .arg(QFileInfo(existing).fileName(), destination_)))
        return;
    }
    // A target that already is the source needs no copy.
    if (!FileCopy::sameFile(source, existing)) {
      beforeCopy(target);
      // Writing onto the existing name keeps its letter case on disk.
      if (!copyWithProgress(source, QFileInfo::exists(existing) ? existing : target)) return;
    }
    // The answer names the file as it lies in the destination.
    fichier = QFileInfo(QFileInfo::exists(existing) ? existing : target).fileName();
  } else if (cocheRecopie_ && !inside) {
    // A document left where it lies is named by its full path.
    if (!pathStorable(source, QStringLiteral("\nLaissez la case « Le fichier sera recopié dans la présentation » "
                                           "cochée : il y sera recopié sous un nom qui convient.")))
      return;
    fichier = source;
  } else if (const QString reason = FileCopy::invalidNameReason(name); !reason.isEmpty()) {
    // A file of the presentation under a name its records cannot store is never named in them.
    prompts().error(this, windowTitle(),
                    reason + QStringLiteral("\nRenommez ce fichier (par exemple « %1 ») ou choisissez-en un autre.")
                                 .arg(FileCopy::storableName(name)));
    return;
  }
  answer = ecrit_champ(cle::kFichier, answer, fichier);
  addMemberFields(answer);
  // The source folder is written when the member always wants it or the file came from outside,
  // and only if storable.
  if ((member_.alwaysAnswerSource || !inside) && sourceStorable)
    answer = ecrit_champ(cle::kDossierSource, answer, sourceFolder);
  confirm(answer);
}

bool FileSelectionDialog::pathStorable(const QString& path, const QString& advice) {
  const QString reason = FileCopy::invalidPathReason(path);
  if (reason.isEmpty()) return true;
  prompts().error(this, windowTitle(), reason + advice);
  return false;
}

bool FileSelectionDialog::copyWithProgress(const QString& source, const QString& target) {
  // Progress runs on a 0 to 1000 scale: 3 MB done of 12 MB shows 250.
  QProgressDialog progress(QStringLiteral("Copie de « %1 » dans la présentation…").arg(QFileInfo(target).fileName()),
                           QStringLiteral("Annuler"), 0, 1000, this);
  progress.setObjectName(QStringLiteral("progression_copie"));
  progress.setWindowTitle(windowTitle());
  progress.setWindowModality(Qt::WindowModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // Files of 16 MB or more get a minimum duration of 0, others 500 ms.
  progress.setMinimumDuration(QFileInfo(source).size() >= kGrosFichier ? 0 : 500);
  // While the copy lets events run, the lists and buttons wait: the answer is about this file.
  QList<QPointer<QWidget>> paused;
  // Only enabled direct children are paused and restored; QPointer skips any deleted meanwhile.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isEnabled()) continue;
    child->setEnabled(false);
    paused.append(child);
  }
  // copying_ stops ok, done and closeEvent from ending the dialog while processEvents runs.
  copying_ = true;
  QString error;
  const FileCopy::Outcome outcome = FileCopy::copy(
      source, target,
      [&](qint64 done, qint64 total) {
        // A file of zero bytes shows as complete at once.
        progress.setValue(total > 0 ? int(done * 1000 / total) : 1000);
        // Letting events run is what makes the Cancel button work; false makes FileCopy cancel and
        // leave no partial file.
        QApplication::processEvents();
        return !progress.wasCanceled();
      },
      &error);
  copying_ = false;
  progress.close();
  for (const QPointer<QWidget>& child : paused)
    if (child) child->setEnabled(true);
  // A cancel shows no message; after a cancel or a failure ok returns and the dialog stays open
  // for another choice.
  if (outcome == FileCopy::Outcome::Failed) prompts().error(this, windowTitle(), error);
  return outcome == FileCopy::Outcome::Copied;
}

void FileSelectionDialog::done(int result) {
  // Accepting or rejecting during a copy is dropped; the copy is cancelled through its progress
  // dialog.
  if (copying_) return;
  closeChannel();
  AnswerDialog::done(result);
}

void FileSelectionDialog::showEvent(QShowEvent* event) {
  AnswerDialog::showEvent(event);
  // Centred on the main window, also when a dialog over it asked for the file: the outermost
  // window of the chain of parents. On the screen, whole, when it is larger than that window.
  QWidget* principale = parentWidget();
  while (principale && principale->parentWidget()) principale = principale->parentWidget();
  // Centred on the outermost parent, or on the primary screen when there is none: a 400 by 300
  // dialog over a window centred at (960, 540) starts near (760, 390).
  QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
  QRect frame = frameGeometry();
  if (principale) frame.moveCenter(principale->window()->frameGeometry().center());
  else if (ecran) frame.moveCenter(ecran->availableGeometry().center());
  if (ecran) {
    const QRect zone = ecran->availableGeometry();
    // Clamped into the available area; when the dialog is wider or taller, the max pins it to the
    // left or top edge.
    frame.moveLeft(std::clamp(frame.left(), zone.left(), std::max(zone.left(), zone.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - frame.height())));
  }
  move(frame.topLeft());
}

void FileSelectionDialog::closeEvent(QCloseEvent* event) {
  // The close box does nothing while a copy runs.
  if (copying_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
