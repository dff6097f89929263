/*
 * Runs the player's links that leave the presentation, from a record's fields: it reads the
 * fields, resolves paths against the folders, calls the caller's silence step when asked, then
 * starts a program through the platform helpers. Web and document links go through openWith, which
 * finds the program associated with a file and hands it the target as an argument. A mailto
 * address instead uses the mail program's open command read from the registry. Only the
 * application link asks for a confirmation first.
 */
#include "Lanceur.h"

#include "RegistreOutils.h"
#include "ResoutChemin.h"
#include "platform/UserPrompts.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "platform/CommandLine.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Show states given to startProgram; they equal showStateOf's results for [PLEIN_ECRAN] 0 and 1.
constexpr int kNormal = 1;
constexpr int kMaximise = 3;

void silenceIfAsked(const QString& record, const std::function<void()>& silence) {
  if (wantsSilence(record) && silence) silence();
}

// A text from a record handed to a program as one argument must not read as an option.
bool isSafeArgument(const QString& argument) { return !argument.startsWith(u'-'); }

// Opens a document or address with the program associated with a file; nothing when there is none.
void openWith(const QString& associe, const QString& document, int etat) {
  QString programme;
  QStringList arguments;
  // Stops when no associated program is found (32 or less) or when the document begins with '-';
  // an empty document still starts the program, with no extra argument.
  if (FindExecutable(associe, &programme, &arguments) <= 32 || !isSafeArgument(document)) return;
  if (!document.isEmpty()) arguments << document;
  startProgram(programme, arguments, etat);
}

// Starts the mail command with the address in place of its "%1" placeholder, as one argument
// (appended when the command has no placeholder).
void startMailCommand(const QString& commande, const QString& adresse) {
  const CommandProgram programme = findCommandProgram(commande);
  if (!programme.found) return;
  QStringList arguments = splitArguments(programme.arguments);
  // Every argument holding %1 gets the address, so two placeholders give it twice; place notes
  // whether any was filled.
  bool place = false;
  for (QString& argument : arguments) {
    if (!argument.contains(QStringLiteral("%1"))) continue;
    argument.replace(QStringLiteral("%1"), adresse);
    place = true;
  }
  if (!place) arguments << adresse;
  startProgram(programme.program, arguments, kNormal);
}

void openMailAddress(const QString& adresse) {
  const QString cle = QStringLiteral("SOFTWARE\\Clients\\Mail");
  // The mail program's name read here picks the subkey whose open command is read next; no name,
  // no mail.
  const QString programme = lit_registre(HKEY_LOCAL_MACHINE, cle, QString());
  if (programme.isEmpty()) return;
  const QString commande =
      lit_registre(HKEY_LOCAL_MACHINE, cle + u'\\' + programme + QStringLiteral("\\protocols\\mailto\\shell\\open\\command"), QString());
  if (!commande.isEmpty()) startMailCommand(commande, adresse);
}

}  // namespace

bool wantsSilence(const QString& record) { return lit_nombre_champ(cle::kArretSon, record) != 0; }

// For example [PLEIN_ECRAN] 1 gives 3 (maximised) and 0 gives 1 (normal).
int showStateOf(const QString& record) { return 2 * lit_entier_champ(cle::kPleinEcran, record) + 1; }

void lancer_application(const QString& record, const Dossiers& d, const std::function<void()>& silence,
                        UserPrompts& prompts) {
  const QString question = lit_champ(cle::kMessageConfirmation, record);
  if (!question.isEmpty() && !prompts.confirm(QStringLiteral("Scenova"), question)) return;
  const QString commande = resout_chemin(lit_champ(cle::kFichierApplication, record), PathKind::Application, d);
  // Silencing comes after the confirmation, so a cancelled launch leaves the sound as it was.
  silenceIfAsked(record, silence);
  startCommandLine(commande, showStateOf(record));
}

void aff_web(const QString& record, const Dossiers& d, const std::function<void()>& silence) {
  silenceIfAsked(record, silence);
  const QString adresse = lit_champ(cle::kLigneAdresse, record);
  if (adresse.startsWith(QStringLiteral("mailto:"))) {
    openMailAddress(adresse);
    return;
  }
  // The address opens in the program associated with the bundled accueil.htm page, that is, the
  // one registered for web pages.
  const QString pageWeb = d.ressources + QStringLiteral("documentation") + QDir::separator() + QStringLiteral("accueil.htm");
  openWith(pageWeb, adresse, showStateOf(record));
}

void aff_document(const QString& record, const Dossiers& d, const std::function<void()>& silence) {
  silenceIfAsked(record, silence);
  const QString document = resout_chemin(lit_champ(cle::kFichierDocument, record), PathKind::Document, d);
  openWith(document, QFileInfo(document).absoluteFilePath(), showStateOf(record));
}

void ouvre_par_association(const QString& document, const QString& modele) { openWith(modele, document, kMaximise); }
