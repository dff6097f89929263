/*
 * Builds the program chooser's member description from the request and hands it to
 * FileSelectionDialog; demande runs that dialog modally and returns its answer. Apart from the
 * member's layout and flags, nothing is added to the shared dialog.
 */
#include "Selection_fichier_programme.h"

#include "core/Record.h"
#include "core/RecordKeys.h"

QString Selection_fichier_programme::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_programme dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

FileSelectionDialog::Member programMember(const QString& request) {
  FileSelectionDialog::Member m;
  // Any filter with "exe" anywhere in it, such as "*.exe;*.com", takes the program caption and
  // also lists runnable files. Every other filter takes the link caption.
  const bool programs = lit_champ(cle::kFiltre, request).contains(QLatin1String("exe"));
  m.caption = programs ? QStringLiteral("Editeur Scenova - Sélection d'un fichier programme (")
                       : QStringLiteral("Editeur Scenova - Sélection d'un lien vers un fichier html ou de type connu (");
  m.height = 4065;
  m.copies = false;
  m.folderButtons = false;
  m.alwaysAnswerSource = true;
  // Programs and scripts here have no extension: what may be run is listed as well.
  m.executables = programs;
  m.fileList = QRect(240, 540, 3855, 2880);
  m.folderList = QRect(4320, 540, 3075, 2235);
  m.driveList = QRect(4320, 2880, 3075, 315);
  m.buttons = QRect(4320, 3480, 3075, 420);
  return m;
}

}  // namespace

Selection_fichier_programme::Selection_fichier_programme(const QString& request, QWidget* parent)
    : FileSelectionDialog(request, programMember(request), parent) {
  start();
}
