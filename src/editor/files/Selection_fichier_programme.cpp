#include "Selection_fichier_programme.h"

#include "core/Record.h"

QString Selection_fichier_programme::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_programme dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

FileSelectionDialog::Member programme(const QString& requete) {
  FileSelectionDialog::Member m;
  const bool programs = lit_champ(QStringLiteral("[FILTRE]"), requete).contains(QLatin1String("exe"));
  m.legende = programs ? QStringLiteral("Editeur Scenova - Sélection d'un fichier programme (")
                       : QStringLiteral("Editeur Scenova - Sélection d'un lien vers un fichier html ou de type connu (");
  m.hauteur = 4065;
  m.recopie = false;
  m.boutonsDossier = false;
  m.sourceToujours = true;
  // Programs and scripts here have no extension: what may be run is listed as well.
  m.executables = programs;
  m.fichiers = QRect(240, 540, 3855, 2880);
  m.dossiers = QRect(4320, 540, 3075, 2235);
  m.lecteurs = QRect(4320, 2880, 3075, 315);
  m.boutons = QRect(4320, 3480, 3075, 420);
  return m;
}

}  // namespace

Selection_fichier_programme::Selection_fichier_programme(const QString& requete, QWidget* parent)
    : FileSelectionDialog(requete, programme(requete), parent) {
  ouvre();
}
