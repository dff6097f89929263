#include "Selection_fichier_document.h"

QString Selection_fichier_document::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_document dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

FileSelectionDialog::Member document() {
  FileSelectionDialog::Member m;
  m.legende = QStringLiteral("Editeur Scenova - Sélection d'un fichier document (");
  m.hauteur = 7050;
  m.cocheRecopie = true;
  m.dossiers = QRect(4320, 540, 3075, 4815);
  m.lecteurs = QRect(4320, 5400, 3075, 315);
  m.coche = QRect(240, 4980, 3855, 300);
  m.cadreRenomme = QRect(240, 5340, 3855, 840);
  m.boutons = QRect(4320, 5880, 3075, 420);
  m.destination = QRect(240, 6330, 7200, 600);
  return m;
}

}  // namespace

Selection_fichier_document::Selection_fichier_document(const QString& requete, QWidget* parent)
    : FileSelectionDialog(requete, document(), parent) {
  ouvre();
}
