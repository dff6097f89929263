#pragma once

#include "Drives.h"
#include "widgets/AnswerDialog.h"

#include <QRect>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class ChooserPrompts;

// The machinery shared by the file choosers: drive, folder and file lists, the two folder
// buttons, the selection, the rename box and the copy into the presentation. A member adds its
// preview and its own answer fields, then calls start() at the end of its constructor.
class FileSelectionDialog : public AnswerDialog {
  Q_OBJECT

 public:
  // What tells the members apart. Rectangles are in twips.
  struct Member {
    QString caption;             // caption before the filter and ")"
    int width = 7680;          // client area
    int height = 6705;
    bool copies = true;         // copies the chosen file into the destination
    bool folderButtons = true;  // the two folder buttons
    bool alwaysAnswerSource = false; // [DOSSIER_SOURCE] answered even for a file of the destination
    bool renameLabelAlwaysEnabled = false;  // the rename label stays enabled
    bool copyBox = false;   // the "copy into the presentation" box of the document member
    bool executables = false;    // also lists files with the execute permission
    QRect fileList{240, 540, 3855, 4320};
    QRect folderList{4320, 540, 3075, 1665};
    QRect driveList{4320, 2280, 3075, 315};
    QRect renameFrame{240, 4980, 3855, 840};
    QRect copyBoxRect{240, 4980, 3855, 300};
    QRect buttons{4320, 5460, 3075, 420};  // "&Annuler" then "&Ok" side by side
    QRect destinationLabel{240, 5985, 7200, 600};
  };

  FileSelectionDialog(const QString& request, const Member& member, QWidget* parent);
  ~FileSelectionDialog() override;

  // The answer (see AnswerDialog): the request with the member's fields set, or the empty
  // string unless confirmed.

  // Tells and asks through these prompts instead of message boxes (not owned).
  void setPrompts(ChooserPrompts* prompts);

  // Moves the lists to that folder; a folder that cannot be listed leaves them where they stand.
  void ActiveDossier(const QString& path);
  // Follows the selection of the file list: path label, rename box, destination label, "&Ok".
  void maj_selection();
  // Selects the file list's entry equal to the name (letter case counts); none when none is.
  void selectionne_fichier(const QString& name);
  // A folder button: 0 the presentation folder, 1 the last source folder.
  void option_dossier(int index);
  // "&Ok": copies and renames as asked, then answers and closes; stays open after a refusal.
  void ok();

  // The folder the lists show, with a trailing separator.
  QString currentFolder() const { return folder_; }
  // The selected file's name, or the empty string.
  QString selectedFile() const;

 protected:
  // Opening, once the member's controls exist: destination label, start folder, selection.
  void start();
  // Places a widget by a rectangle in twips.
  static void place(QWidget* widget, int x, int y, int w, int h);

  // Before maj_selection on a click in the file list (the readouts start again).
  virtual void beforeClick() {}
  // After maj_selection on a click in the file list, when a file is selected.
  virtual void apercu() {}
  // At the end of maj_selection.
  virtual void selectionUpdated(bool /*selectionne*/) {}
  // At the start of selectionne_fichier.
  virtual void clearPreview() {}
  // May "&Ok" go on with this file? A member refuses (with its message) a file it cannot use.
  virtual bool acceptsFile(const QString& /*source*/) { return true; }
  // Just before the copy onto target.
  virtual void beforeCopy(const QString& /*target*/) {}
  // The member's own fields of the answer.
  virtual void addMemberFields(QString& /*answer*/) {}
  // Closes the member's media channel.
  virtual void closeChannel() {}

  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  ChooserPrompts& prompts() { return *prompts_; }
  const QString& request() const { return request_; }
  const QString& destinationFolder() const { return destination_; }
  QPushButton* btnOk() const { return btnOk_; }
  QLabel* etiqNomfic() const { return etiqNomfic_; }

 private:
  void build();
  bool showFolder(const QString& path);
  void fillFolders();
  void fillFiles();
  void fileClicked();
  void driveChosen(int index);
  void folderActivated(const QString& path);
  bool inDestination(const QString& fichier) const;
  bool copyWithProgress(const QString& source, const QString& target);
  // True when a full path can be handed back in a record; otherwise says why, with the advice.
  bool pathStorable(const QString& path, const QString& advice);
  QStringList namePatterns() const;

  Member member_;
  QString request_;
  QString filter_;
  QString destination_;
  QString folder_;
  QList<Drive> drives_;
  bool copying_ = false;
  ChooserPrompts* prompts_;
  ChooserPrompts* ownPrompts_;

  QLabel* etiqNomfic_ = nullptr;
  QListWidget* listeFichiers_ = nullptr;
  QListWidget* listeDossiers_ = nullptr;
  QComboBox* listeLecteurs_ = nullptr;
  QToolButton* optionDossier_[2] = {nullptr, nullptr};
  QFrame* cadreRenomme_ = nullptr;
  QLabel* etiqRenomme_ = nullptr;
  QLineEdit* saisieNouveauNom_ = nullptr;
  QLabel* etiqDestination_ = nullptr;
  QCheckBox* cocheRecopie_ = nullptr;
  QPushButton* btnAnnuler_ = nullptr;
  QPushButton* btnOk_ = nullptr;
};
