/*
 * Sets up the document member of the shared chooser and shows it modally through demande: a taller
 * dialog with the copy box, and the lists and rename frame moved down to make room for it.
 */
#include "Selection_fichier_document.h"

QString Selection_fichier_document::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_document dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

FileSelectionDialog::Member documentMember() {
  FileSelectionDialog::Member m;
  m.caption = QStringLiteral("Editeur Scenova - Sélection d'un fichier document (");
  m.height = 7050;
  m.copyBox = true;
  m.folderList = QRect(4320, 540, 3075, 4815);
  m.driveList = QRect(4320, 5400, 3075, 315);
  m.copyBoxRect = QRect(240, 4980, 3855, 300);
  m.renameFrame = QRect(240, 5340, 3855, 840);
  m.buttons = QRect(4320, 5880, 3075, 420);
  m.destinationLabel = QRect(240, 6330, 7200, 600);
  return m;
}

}  // namespace

Selection_fichier_document::Selection_fichier_document(const QString& request, QWidget* parent)
    : FileSelectionDialog(request, documentMember(), parent) {
  // start() runs last, once the base has built every control that the layout names.
  start();
}
