/*
 * Turns the command-line arguments into one CheckCommand and carries it out without opening a
 * window. lit_commande reads every argument after the program name and notes which of --verifier,
 * --plan, --exporter-web and --format it has seen. It then checks how they combine and picks the
 * action. execute_commande maps that action to a CommandOutput of output bytes, error bytes and a
 * status. Drawing the plan and the web export are passed in as callables, so execute_commande only
 * checks that they exist and relays their result.
 */
#include "CheckCommand.h"

#include "PresentationChecker.h"
#include "ReportWriter.h"

#include <QFileInfo>

CheckCommand lit_commande(const QStringList& arguments) {
  CheckCommand command;
  // Sets the command to the error action and returns a copy of it, so each failing check below
  // ends parsing in a single return statement with its message.
  auto erreur = [&command](const QString& text) {
    command.action = CheckCommand::Action::Erreur;
    command.erreur = text;
    return command;
  };
  // One flag per option, so that a repeated option is refused and the combinations can be checked
  // once the loop has read everything.
  bool verifier = false;
  bool plan = false;
  bool exporter = false;
  bool format = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // Help stops parsing at once and ignores what follows, but an error met on an earlier argument
    // has already returned.
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == QLatin1String("--aide")) {
      command.action = CheckCommand::Action::Aide;
      return command;
    }
    if (argument == QLatin1String("--verifier")) {
      if (verifier) return erreur(QStringLiteral("L’option --verifier est donnée deux fois."));
      // The folder must be present and must not look like another option, so "--verifier --plan"
      // is refused instead of taking "--plan" as a folder.
      if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1String("--")))
        return erreur(QStringLiteral("L’option --verifier attend le dossier d’une présentation."));
      verifier = true;
      command.dossier = arguments.at(++i);
    } else if (argument == QLatin1String("--plan")) {
      if (plan) return erreur(QStringLiteral("L’option --plan est donnée deux fois."));
      if (i + 2 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1String("--")) ||
          arguments.at(i + 2).startsWith(QLatin1String("--")))
        return erreur(QStringLiteral("L’option --plan attend le dossier d’une présentation, puis le fichier du plan (.svg ou .png)."));
      plan = true;
      command.dossier = arguments.at(++i);
      command.fichier = arguments.at(++i);
      // The suffix is lowered before the check, so "plan.PNG" is accepted while "plan.jpg" is
      // refused.
      const QString suffixe = QFileInfo(command.fichier).suffix().toLower();
      if (suffixe != QLatin1String("svg") && suffixe != QLatin1String("png"))
        return erreur(QStringLiteral("Le plan s’enregistre en SVG ou en PNG : « %1 » ne finit ni par « .svg » ni par « .png ».")
                          .arg(command.fichier));
    } else if (argument == QLatin1String("--exporter-web")) {
      if (exporter) return erreur(QStringLiteral("L’option --exporter-web est donnée deux fois."));
      if (i + 2 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1String("--")) ||
          arguments.at(i + 2).startsWith(QLatin1String("--")))
        return erreur(QStringLiteral("L’option --exporter-web attend le dossier d’une présentation, puis le dossier où l’exporter."));
      exporter = true;
      command.dossier = arguments.at(++i);
      command.fichier = arguments.at(++i);
    } else if (argument == QLatin1String("--format")) {
      // Unlike the other options, the value is not checked for a leading "--", and a repeated
      // --format is not refused: the last value wins.
      if (i + 1 >= arguments.size()) return erreur(QStringLiteral("L’option --format attend « texte » ou « json »."));
      const QString valeur = arguments.at(++i);
      if (valeur != QLatin1String("json") && valeur != QLatin1String("texte"))
        return erreur(QStringLiteral("Format inconnu « %1 » : choisissez « texte » ou « json ».").arg(valeur));
      format = true;
      command.json = valeur == QLatin1String("json");
    }
    // Other arguments are the editor's own (Qt's options among them): left to it.
  }
  // Each option branch overwrote dossier, so a mix of actions is refused here instead of running
  // with the last folder read.
  if (verifier && plan) return erreur(QStringLiteral("Les options --verifier et --plan ne vont pas ensemble."));
  if (exporter && (verifier || plan))
    return erreur(QStringLiteral("L’option --exporter-web ne va ni avec --verifier ni avec --plan."));
  // --format is kept only beside --verifier: "--verifier demo --format json" gives the verify
  // action with json set, while "--format json" alone or with --plan or --exporter-web is refused.
  // With none of the three action options, the command keeps the action it was created with.
  if (exporter) {
    if (format) return erreur(QStringLiteral("L’option --format ne sert qu’avec --verifier."));
    command.action = CheckCommand::Action::ExporterWeb;
  } else if (plan) {
    if (format) return erreur(QStringLiteral("L’option --format ne sert qu’avec --verifier."));
    command.action = CheckCommand::Action::Plan;
  } else if (verifier) {
    command.action = CheckCommand::Action::Verifier;
  } else if (format) {
    return erreur(QStringLiteral("L’option --format ne sert qu’avec --verifier."));
  }
  return command;
}

QString aide_commande() {
  return QStringLiteral(
      "Utilisation : atelivo3 [options]\n"
      "              atelivo3 [options] DOSSIER\n"
      "Sans option, ouvre l’éditeur de présentations.\n"
      "\n"
      "  DOSSIER                ouvre la présentation de ce dossier (ou de son fichier descr.txt)\n"
      "  --dossier DOSSIER      le dossier des présentations (au lieu de ~/Scenova/ pour le\n"
      "                         programme installé, ou du dossier du programme)\n"
      "  --version              affiche la version du programme\n"
      "  --verifier DOSSIER     vérifie la présentation du DOSSIER (ou son fichier descr.txt)\n"
      "                         et affiche ce qui ne va pas, page par page, sans ouvrir de fenêtre\n"
      "  --format json          avec --verifier : le rapport au format JSON, pour les scripts\n"
      "  --plan DOSSIER FICHIER enregistre le plan des pages de la présentation du DOSSIER\n"
      "                         dans FICHIER, une image SVG ou PNG à imprimer (FICHIER.svg,\n"
      "                         FICHIER.png), sans ouvrir de fenêtre\n"
      "  --exporter-web DOSSIER DESTINATION\n"
      "                         exporte la présentation du DOSSIER pour les navigateurs web\n"
      "                         dans le dossier DESTINATION (ouvrir son fichier index.html),\n"
      "                         sans ouvrir de fenêtre ; un export précédent y est remplacé\n"
      "  --help                 affiche cette aide\n"
      "\n"
      "Variable d’environnement : SCENOVA_DOSSIER, le dossier des présentations du programme\n"
      "installé quand --dossier n’est pas donné.\n"
      "Code de sortie : 2 quand une option ou un dossier ne convient pas.\n"
      "Code de sortie de --verifier : 0 aucun problème, 1 des erreurs ou des avertissements,\n"
      "2 le dossier n’est pas une présentation ou ne peut pas être lu.\n"
      "Code de sortie de --plan : 0 le plan est enregistré, 2 il n’a pas pu l’être.\n"
      "Code de sortie de --exporter-web : 0 tout est exporté, 1 l’export est fait mais des fichiers\n"
      "n’ont pas pu être exportés, 2 rien n’a été exporté.\n");
}

CommandOutput execute_commande(const CheckCommand& command, const DessinePlan& dessinePlan,
                               const ExportePourLeWeb& exporte) {
  CommandOutput output;
  switch (command.action) {
    case CheckCommand::Action::Aucune: break;
    case CheckCommand::Action::Aide: output.sortie = aide_commande().toUtf8(); break;
    case CheckCommand::Action::Erreur:
      // Every parsing error gets the unreadable-input status, and the message is followed by the
      // hint to see --help.
      output.status = kSortieIllisible;
      output.erreurs = (command.erreur + QStringLiteral("\nVoyez « atelivo3 --help ».\n")).toUtf8();
      break;
    case CheckCommand::Action::Verifier: {
      const CheckResult result = verifie_presentation(command.dossier);
      // A folder that is not a presentation or cannot be read yields no report, only result.erreur
      // on the error output.
      if (!result.lu) {
        output.status = kSortieIllisible;
        output.erreurs = (result.erreur + u'\n').toUtf8();
        break;
      }
      output.sortie = command.json ? json_rapport(result.rapport) : texte_rapport(result.rapport).toUtf8();
      // Any error or warning in the report gives the problems status, even though the report
      // itself was written.
      output.status = result.rapport.sansProbleme() ? kSortieSansProbleme : kSortieProblemes;
      break;
    }
    case CheckCommand::Action::Plan: {
      // This message is kept when no drawing callable was given; when drawing fails, the callable
      // may replace it through the pointer.
      QString erreur = QStringLiteral("Le plan ne peut pas être dessiné ici.");
      if (!dessinePlan || !dessinePlan(command.dossier, command.fichier, &erreur)) {
        output.status = kSortieIllisible;
        output.erreurs = (erreur + u'\n').toUtf8();
        break;
      }
      output.sortie = QStringLiteral("Plan enregistré dans « %1 ».\n").arg(command.fichier).toUtf8();
      break;
    }
    case CheckCommand::Action::ExporterWeb:
      // The export callable builds the whole output itself, status included; only its absence is
      // handled here.
      if (exporte) return exporte(command.dossier, command.fichier);
      output.status = kSortieIllisible;
      output.erreurs = QStringLiteral("L’export pour le web ne peut pas être fait ici.\n").toUtf8();
      break;
  }
  return output;
}
