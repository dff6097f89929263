#include "Lien_application.h"

#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "platform/CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "system/LanceDocument.h"
#include "system/ResoutChemin.h"
#include "platform/UserPrompts.h"

#include <QDir>
#include <QLineEdit>

namespace {

const QString kExplication = QStringLiteral(
    "Choisissez une application placée dans le dossier \\exe\\ de la presentation ou dans un autre dossier du disque "
    "situé en dehors du dossier SCENOVA3. Le chemin devra être codé en relatif (sans lettre de lecteur) pour garantir "
    "la portabilité vers un cédé (voir la doc).");

// The folder part of a path: up to its last separator, "\" or "/".
QString dossier_de(const QString& chemin) {
  const qsizetype separateur = std::max(chemin.lastIndexOf(u'\\'), chemin.lastIndexOf(u'/'));
  return separateur < 0 ? QString() : chemin.left(separateur + 1);
}

// A resolved program path without the quotes that a blank in it brings.
QString sans_guillemets(const QString& chemin) {
  return chemin.size() >= 2 && chemin.startsWith(u'"') && chemin.endsWith(u'"') ? chemin.mid(1, chemin.size() - 2) : chemin;
}

}  // namespace

Lien_application::Lien_application(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                                   LinkDialogServices services, QWidget* parent)
    : LaunchLinkDialog(QStringLiteral("Lien_application"), QStringLiteral("Editeur Scenova - Lien pour lancer une application"),
                       8520, 2295, cle::kFichierApplication, enreg, contexte, seams, std::move(services), parent) {
  construit_cible(kExplication, QStringLiteral("&Ligne de commande : "), QStringLiteral("Saisie_Commande"), true, false);
}

void Lien_application::parcourt() {
  // The program part of the command line: the text up to its first blank.
  const QString texte = saisie_->text();
  const qsizetype blanc = texte.indexOf(u' ');
  const QString programme = blanc < 0 ? texte.trimmed() : texte.left(blanc);
  const QString nom = extrait_fichier(programme);
  QString demande = requete({{cle::kFiltre, QStringLiteral("*.exe;*.bat;*.com")},
                             {cle::kDossierSource, contexte_.dossiers.exe},
                             {cle::kRenomme, QStringLiteral("0")},
                             {cle::kFichier, nom}});
  // A program named with a folder opens the chooser in that folder, found as the player finds it.
  if (programme != nom) {
    const QString resolu = sans_guillemets(resout_chemin(programme, PathKind::Application, contexte_.dossiers));
    demande = ecrit_champ(cle::kDossierSource, demande, dossier_de(resolu));
  }
  const QString resultat = choisit(services_.programme, demande);
  if (resultat.isEmpty()) return;
  const QString fichier = lit_champ(cle::kFichier, resultat);
  const QString dossier = dossier_de(fichier);
  // A program of the presentation's exe folder is named alone, so that the presentation can move;
  // any other keeps its whole path.
  const bool dansExe = !dossier.isEmpty() && QDir::cleanPath(FileSystem::nativePath(dossier)) ==
                                                 QDir::cleanPath(FileSystem::nativePath(contexte_.dossiers.exe));
  enreg_ = ecrit_champ(cle::kFichierApplication, enreg_, dansExe ? extrait_fichier(fichier) : chemin_enregistre(fichier));
  aff_lien();
}

void Lien_application::teste() { teste_application(enreg_, contexte_.dossiers, prompts()); }

void Lien_application::teste_application(const QString& enreg, const Dossiers& d, UserPrompts& prompts) {
  const QString question = lit_champ(cle::kMessageConfirmation, enreg);
  if (!question.isEmpty() && !prompts.confirm(QStringLiteral("Scenova"), question)) return;
  const QString commande = resout_chemin(lit_champ(cle::kFichierApplication, enreg), PathKind::Application, d);
  // The options play no part in a test: a normal window.
  if (startCommandLine(commande, 1)) return;
  int code = kShellAccessDenied;
  const CommandProgram programme = findCommandProgram(commande);
  if (!programme.found) {
    const QString dossier = dossier_de(programme.program);
    code = dossier.isEmpty() || FileSystem::isDirectory(dossier) ? kShellFileNotFound : kShellPathNotFound;
  }
  prompts.tell(QStringLiteral("Scenova - Problème"), shellFailureText(code), UserPrompts::Icon::Warning);
}

QString Lien_application::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                                  QWidget* parent) {
  Lien_application dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
