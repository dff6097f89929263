/*
 * Runs a web export from the command line: it prints each step on the progress stream, then turns
 * the export's result into the summary text and an exit status.
 */
#include "ExportCommand.h"

#include "WebExport.h"

CommandOutput commande_export_web(const QString& dossier, const QString& destination, const QString& ressources,
                                  std::FILE* progression) {
  ExportOptions options;
  options.ressources = ressources;
  if (progression)
    options.progression = [progression, derniere = -1](int faites, int total, const QString& quoi) mutable {
      if (faites == derniere) return true;  // the same step, told again during a conversion
      derniere = faites;
      std::fprintf(progression, "[%d/%d] %s\n", faites + 1, total, quoi.toUtf8().constData());
      std::fflush(progression);
      return true;
    };
  const ExportResult result = exporte_web(dossier, destination, options);
  CommandOutput output;
  // A failed export puts its text on the error stream, and a finished one puts it on standard
  // output.
  if (!result.exporte) {
    output.status = kSortieIllisible;
    output.erreurs = texte_export(result).toUtf8();
    return output;
  }
  output.sortie = texte_export(result).toUtf8();
  output.status = result.complet() ? kSortieSansProbleme : kSortieProblemes;
  return output;
}
