/*
 * Turns the command line of the player or the editor into a start. lit_ligne_commande parses
 * arguments into an action, a presentation, an optional page and an optional program folder.
 * trouve_presentation_demandee checks that folder and page on disk and words each problem in
 * French. demarrage_programme chains these with resolveProgramFolder and prepareProgramFolder,
 * gathering an exit status and the bytes for standard output and error. demarrage_du_processus
 * builds the request from argv, SCENOVA_DOSSIER, the home folder and the executable's folder,
 * writes those bytes, and returns the start.
 */
#include "ProgramCommand.h"

#include "Guillemets.h"
#include "Paths.h"
#include "ProgramFolder.h"
#include "RecordFile.h"
#include "platform/SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#ifndef SCENOVA_VERSION
#error "The build sets SCENOVA_VERSION, the version of the project"
#endif

namespace {

using Program = ProgramCommand::Program;

// Qt's own options, which its application object takes off the command line; those of the first
// list take a value.
const QStringList kQtAvecValeur = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"), QStringLiteral("icon"), QStringLiteral("qwindowtitle"),
    QStringLiteral("title"), QStringLiteral("session"), QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("display"), QStringLiteral("name")};
// These are skipped alone. Options of the list above also skip the next argument unless written
// with "=".
const QStringList kQtSansValeur = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("testability")};

// Only the player is told apart. Any other Program value is named as the editor.
QString nom_programme(Program programme) {
  return programme == Program::Lecteur ? QStringLiteral("scenova3") : QStringLiteral("atelivo3");
}

// What lies at a path that is neither a regular file nor nothing, in the words of a message
// ("un dossier", "un tube nommé (FIFO)", ...); empty for a regular file or nothing at all.
// Symbolic links are followed.
QString genre_du_chemin(const QString& path) {
  // stat follows symbolic links, so a link to a folder reports "un dossier".
  struct stat st {};
  // A failed stat gives the empty string, the same answer as a regular file.
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return QStringLiteral("un dossier");
  if (S_ISFIFO(st.st_mode)) return QStringLiteral("un tube nommé (FIFO)");
  if (S_ISSOCK(st.st_mode)) return QStringLiteral("une prise de communication (socket)");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("un périphérique");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("un fichier spécial");
  return {};
}

// True when the path is a symbolic link whose target does not exist.
bool lien_sans_cible(const QString& path) {
  // exists() follows the link, so it is false exactly when the target is missing while the link
  // itself is there.
  const QFileInfo info(path);
  return info.isSymLink() && !info.exists();
}

// Why a folder cannot be listed, in French; empty when it can.
QString raison_illisible(const QString& folder) {
  // Listing a folder needs read and entering it needs search permission. errno from the failed
  // access is turned into the French reason.
  if (::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0) return {};
  return SystemErrors::reasonForPath(errno, folder);
}

}  // namespace

// Index 0 is the program's own name and is skipped.
ProgramCommand lit_ligne_commande(const QStringList& arguments, Program programme) {
  ProgramCommand command;
  auto erreur = [&command](const QString& text) {
    command.action = ProgramCommand::Action::Erreur;
    command.erreur = text;
    return command;
  };
  bool seulementDossiers = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // A plain argument, a lone "-", or anything after "--" is the presentation. For example,
    // "scenova3 -- --page" takes "--page" as a folder.
    if (seulementDossiers || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
      // A second folder is refused, naming both.
      if (!command.presentation.isEmpty())
        return erreur(QStringLiteral("Une seule présentation à la fois : « %1 » et « %2 » sont données.")
                          .arg(command.presentation, argument));
      if (argument.isEmpty()) return erreur(QStringLiteral("Le dossier de la présentation donné est vide."));
      command.presentation = argument;
      continue;
    }
    if (argument == QLatin1String("--")) {
      seulementDossiers = true;
      continue;
    }
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == QLatin1String("--aide")) {
      command.action = ProgramCommand::Action::Aide;
      return command;
    }
    if (argument == QLatin1String("--version")) {
      command.action = ProgramCommand::Action::Version;
      return command;
    }
    // "--option=valeur" or "--option valeur".
    QString nom = argument;
    QString valeur;
    bool valeurJointe = false;
    // For "--page=depart.dat", nom becomes "--page" and valeur "depart.dat". A later "=" stays in
    // the value.
    if (const qsizetype egal = argument.indexOf(u'='); egal > 0) {
      nom = argument.left(egal);
      valeur = argument.mid(egal + 1);
      valeurJointe = true;
    }
    // One or two leading dashes are removed, so "-style" and "--style" both match Qt's lists.
    const QString nu = nom.mid(nom.startsWith(QLatin1String("--")) ? 2 : 1);
    if (kQtSansValeur.contains(nu)) continue;
    if (kQtAvecValeur.contains(nu)) {
      // Skipping the value may move i past the end. The loop then ends.
      if (!valeurJointe) ++i;
      continue;
    }
    // Past the Qt options, only --dossier and --page remain, and --page only for the player.
    const bool page = nom == QLatin1String("--page");
    if (nom != QLatin1String("--dossier") && !page)
      return erreur(QStringLiteral("Option inconnue « %1 ».").arg(argument));
    if (page && programme != Program::Lecteur)
      return erreur(QStringLiteral("L’option --page ne sert qu’au lecteur scenova3."));
    if (!valeurJointe) {
      // A missing value, or a next argument that starts with "--", is refused. A value that starts
      // with a single dash is taken.
      if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1String("--")))
        return erreur(page ? QStringLiteral("L’option --page attend le nom d’une page (FICHIER.dat).")
                           : QStringLiteral("L’option --dossier attend le dossier des présentations."));
      valeur = arguments.at(++i);
    }
    // A reference to the field to fill lets both options share the duplicate and empty checks.
    QString& cible = page ? command.page : command.dossierProgramme;
    if (!cible.isEmpty()) return erreur(QStringLiteral("L’option %1 est donnée deux fois.").arg(nom));
    // Catches "--dossier=" and an explicitly empty separate argument.
    if (valeur.isEmpty())
      return erreur(page ? QStringLiteral("L’option --page attend le nom d’une page (FICHIER.dat).")
                         : QStringLiteral("L’option --dossier attend le dossier des présentations."));
    cible = valeur;
  }
  // Checked after the loop because the page and the folder may come in either order.
  if (!command.page.isEmpty() && command.presentation.isEmpty())
    return erreur(QStringLiteral("L’option --page attend aussi le dossier de la présentation : "
                                 "scenova3 --page FICHIER.dat DOSSIER."));
  return command;
}

QString aide_lecteur() {
  return QStringLiteral(
      "Utilisation : scenova3 [options]\n"
      "              scenova3 [options] DOSSIER\n"
      "Sans DOSSIER, montre la liste des présentations et joue celle que vous choisissez\n"
      "(ou la seule présentation, sans liste).\n"
      "\n"
      "  DOSSIER                joue à l’écran la présentation de ce dossier (ou de son fichier\n"
      "                         descr.txt), sans passer par la liste ; Echap arrête le lecteur\n"
      "  --page FICHIER.dat     avec DOSSIER : commence à cette page du dossier scenario plutôt\n"
      "                         qu’à la page de départ\n"
      "  --dossier DOSSIER      le dossier des présentations (au lieu de ~/Scenova/ pour le\n"
      "                         programme installé, ou du dossier du programme)\n"
      "  --version              affiche la version du programme\n"
      "  --help                 affiche cette aide\n"
      "\n"
      "Variable d’environnement : SCENOVA_DOSSIER, le dossier des présentations du programme\n"
      "installé quand --dossier n’est pas donné (un dossier partagé de la classe, par exemple).\n"
      "Code de sortie : 0 la présentation s’est terminée, 2 une option ou un dossier ne convient pas.\n");
}

// SCENOVA_VERSION comes from the build as a string literal. The #error above stops a build without
// it.
QString version_programmes() { return QStringLiteral(SCENOVA_VERSION); }

QString texte_version(Program programme) {
  return QStringLiteral("%1 (Scenova) %2\n").arg(nom_programme(programme), version_programmes());
}

PresentationDemandee trouve_presentation_demandee(const QString& presentation, const QString& page) {
  PresentationDemandee result;
  QFileInfo info(presentation);
  // A descr.txt given directly, in any letter case, stands for its folder.
  if (info.isFile() && info.fileName().compare(QLatin1String("descr.txt"), Qt::CaseInsensitive) == 0)
    info = QFileInfo(info.absolutePath());
  const QString chemin = QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()));
  // Tested before exists(), which follows the link and would only say that nothing is there.
  if (lien_sans_cible(chemin)) {
    result.erreur =
        QStringLiteral("%1 est un lien symbolique vers un dossier qui n’existe pas.").arg(entre_guillemets(chemin));
    return result;
  }
  // The message shows the path as typed, since there is nothing to resolve.
  if (!info.exists()) {
    result.erreur = QStringLiteral("Le dossier « %1 » n’existe pas.").arg(presentation);
    return result;
  }
  // Something other than a folder is named by its kind when stat finds one. A regular file gets
  // the generic wording.
  if (!info.isDir()) {
    const QString genre = genre_du_chemin(chemin);
    result.erreur =
        genre.isEmpty()
            ? QStringLiteral("« %1 » n’est ni le dossier d’une présentation ni son fichier descr.txt.").arg(chemin)
            : QStringLiteral("« %1 » est %2, pas le dossier d’une présentation.").arg(chemin, genre);
    return result;
  }
  if (const QString raison = raison_illisible(chemin); !raison.isEmpty()) {
    result.erreur = QStringLiteral("Le dossier « %1 » ne peut pas être lu : %2.").arg(chemin, raison);
    return result;
  }
  // Existence alone is not enough: a folder without descr.txt is refused.
  if (!trouve_fichier(chemin, QStringLiteral("descr.txt")).found()) {
    result.erreur = QStringLiteral("Le dossier « %1 » n’est pas une présentation : il ne contient pas de fichier "
                                   "« descr.txt ».")
                        .arg(chemin);
    return result;
  }
  // From here, dossier ends with a native separator. Later failures clear it, so a result with an
  // error never names a folder.
  result.dossier = avec_separateur(chemin);
  if (page.isEmpty()) return result;

  const RecordFile scenario = trouve_fichier(result.dossier, QStringLiteral("scenario"));
  // Without a scenario folder, the expected path is still built, so the page lookup and messages
  // have a folder to name.
  const QString dossierScenario = scenario.path.isEmpty() ? result.dossier + QStringLiteral("scenario") : scenario.path;
  QString nom = page;
  // A bare name is looked up as given. A path is accepted only when its parent's canonical path
  // equals the scenario folder's, for example "scenario/p.dat" run from the presentation folder.
  if (!nom_nu(page)) {
    // A path is taken when it names a file of the scenario folder itself.
    const QFileInfo fichier(page);
    // Empty when the parent does not exist, which the next test refuses.
    const QString parent = QFileInfo(fichier.absolutePath()).canonicalFilePath();
    if (parent.isEmpty() || parent != QFileInfo(dossierScenario).canonicalFilePath()) {
      result.erreur = QStringLiteral("La page « %1 » n’est pas dans le dossier scenario de la présentation « %2 ».")
                          .arg(page, chemin);
      return result;
    }
    nom = fichier.fileName();
  }
  const RecordFile fichier = trouve_fichier(avec_separateur(dossierScenario), nom);
  if (!fichier.found()) {
    // Something that is there but is no page is named for what it is.
    const QString genre = fichier.path.isEmpty() ? QString() : genre_du_chemin(fichier.path);
    if (!genre.isEmpty())
      result.erreur =
          QStringLiteral("« %1 », dans le dossier scenario de la présentation « %2 », est %3, pas une page.")
              .arg(nom, chemin, genre);
    else if (!fichier.path.isEmpty() && lien_sans_cible(fichier.path))
      result.erreur = QStringLiteral("La page « %1 », dans le dossier scenario de la présentation « %2 », est un lien "
                                     "symbolique vers un fichier qui n’existe pas.")
                          .arg(nom, chemin);
    else
      result.erreur = QStringLiteral("La page « %1 » n’existe pas dans le dossier scenario de la présentation « %2 ».")
                          .arg(nom, chemin);
    result.dossier.clear();
    return result;
  }
  // A page must be the presentation's own, as a web export has it: a symbolic link out of the
  // presentation is not played.
  if (!est_dans_dossier(fichier.path, result.dossier)) {
    result.erreur = QStringLiteral("La page « %1 » mène hors de la présentation « %2 » par un lien symbolique : le "
                                   "lecteur ne joue que les pages qui sont dans la présentation.")
                        .arg(nom, chemin);
    result.dossier.clear();
    return result;
  }
  // The page is the path that was found, not the text typed.
  result.page = fichier.path;
  return result;
}

ProgramStart demarrage_programme(const QStringList& arguments, Program programme, ProgramFolderRequest request,
                                 const QString& aide) {
  ProgramStart start;
  // Every failure exits with status 2, its message followed by one newline, as UTF-8 on standard
  // error.
  auto fin = [&start](const QString& erreur) {
    start.status = 2;
    start.erreurs = (erreur + u'\n').toUtf8();
    return start;
  };
  // Help and version stop before any folder is looked at.
  const ProgramCommand command = lit_ligne_commande(arguments, programme);
  switch (command.action) {
    case ProgramCommand::Action::Aide:
      start.status = 0;
      start.sortie = aide.toUtf8();
      return start;
    case ProgramCommand::Action::Version:
      start.status = 0;
      start.sortie = texte_version(programme).toUtf8();
      return start;
    case ProgramCommand::Action::Erreur:
      // Parse errors alone get the pointer to --help.
      return fin(command.erreur + QStringLiteral("\nVoyez « %1 --help ».").arg(nom_programme(programme)));
    case ProgramCommand::Action::Demarre: break;
  }
  // The --dossier value, possibly empty, joins the request before the program folder is resolved.
  request.dossierOption = command.dossierProgramme;
  const ProgramFolder folder = resolveProgramFolder(request);
  if (!folder.ok()) return fin(folder.erreur);
  start.dossiers = folder.dossiers;
  // The requested presentation and page are checked before the program folder is prepared, so a
  // wrong argument stops the start first.
  if (!command.presentation.isEmpty()) {
    const PresentationDemandee demandee = trouve_presentation_demandee(command.presentation, command.page);
    if (!demandee.erreur.isEmpty()) return fin(demandee.erreur);
    start.presentation = demandee.dossier;
    start.page = demandee.page;
  }
  QString erreur;
  if (!prepareProgramFolder(folder, &erreur)) return fin(erreur);
  // The presentation's own folder holds it as a program folder holds its presentations (links
  // to programs and documents are resolved from there).
  if (!start.presentation.isEmpty()) start.dossiers.programme = avec_separateur(dossier_parent(start.presentation));
  // A successful start has status left at its default, with no output bytes.
  return start;
}

ProgramStart demarrage_du_processus(int argc, char** argv, Program programme, const QString& aide) {
  QStringList arguments;
  // Arguments are decoded with the local 8-bit encoding, as the system passed them.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  ProgramFolderRequest request;
  // On Linux, /proc/self/exe links to the running executable, so this is the folder it lies in.
  request.programDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  request.environment = qEnvironmentVariable("SCENOVA_DOSSIER");
  request.home = QDir::homePath();
  ProgramStart start = demarrage_programme(arguments, programme, request, aide);
  // Help or version fills stdout and errors fill stderr. The other buffer is empty and writes
  // nothing.
  std::fwrite(start.sortie.constData(), 1, static_cast<size_t>(start.sortie.size()), stdout);
  std::fwrite(start.erreurs.constData(), 1, static_cast<size_t>(start.erreurs.size()), stderr);
  // stderr is unbuffered by default in C, so only stdout needs the flush.
  std::fflush(stdout);
  return start;
}
