#pragma once

#include "core/Dossiers.h"
#include "core/FileStamp.h"

#include <QColor>
#include <QObject>
#include <QString>

// The presentation open in the editor: its project record (the line of its descr.txt), its
// title, its folders, and descr.txt as it was read or last written. Opening, changing and closing
// it are said by signals, which the main window follows for its caption, colour and menus.
class Project : public QObject {
  Q_OBJECT

 public:
  // A project whose folders are those (the editor's, shared with its dialogs): opening a
  // presentation sets them.
  explicit Project(Dossiers& dossiers, QObject* parent = nullptr);

  // The project record; empty while no project is open.
  const QString& enreg() const { return enreg_; }
  // The presentation's title.
  const QString& titre() const { return titre_; }
  // True while a project is open, that is while its title is not blank.
  bool ouvert() const;
  // The colour shown around the page.
  QColor couleur() const;
  // The folders of the program and of the open presentation.
  const Dossiers& dossiers() const { return dossiers_; }

  // Opens the presentation of that record: its folders, its title, the stamp of its descr.txt;
  // then opened().
  void ouvre(const QString& record);
  // Forgets the open project (the folders stay as they were); then closed().
  void ferme();
  // The open project takes that record: its title and colour follow; then changed().
  void remplace(const QString& record);
  // Sets the title alone; then changed().
  void set_titre(const QString& titre);

  // The descr.txt of a presentation folder.
  static QString fichier_descr(const QString& dossierPresentation);
  // True when descr.txt of that folder changed on disk since it was read or last written; a
  // description never read in that folder should not be there.
  bool descr_change(const QString& dossierPresentation) const;
  // Takes descr.txt of that folder as it is now as the one read or last written.
  void retient_descr(const QString& dossierPresentation);

 signals:
  void opened();
  void closed();
  void changed();

 private:
  Dossiers& dossiers_;
  QString enreg_;
  QString titre_;
  // descr.txt of the open project as it was read or last written.
  FileStamp descr_;
};
