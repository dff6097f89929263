/*
 * Opens a file through the shell and, when the returned code is 32 or less, warns the user with a
 * French text chosen from that code by shellFailureText.
 */
#include "LanceDocument.h"

#include "platform/UserPrompts.h"
#include "platform/Shell.h"

int execute_shell(const QString& file) { return ShellExecuteOpen(file); }

// Codes with no case of their own, such as 0, 1 or negatives, get the generic message; 31, for
// example, gives the missing-association text.
QString shellFailureText(int code) {
  switch (code) {
    case 2: return QStringLiteral("Fichier non trouvé");
    case 3: return QStringLiteral("Chemin non trouvé");
    case 5: return QStringLiteral("Accès refusé ou opération interrompue");
    case 8: return QStringLiteral("Mémoire insuffisante");
    case 11: return QStringLiteral("Erreur dans le format de fichier");
    case 26: return QStringLiteral("Une violation de partage est survenue");
    case 27: return QStringLiteral("Association de fichier incomplète");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31: return QStringLiteral("Pas d'extension de fichier ou d'association");
    case 32: return QStringLiteral("DLL introuvable");
    default: return QStringLiteral("Une erreur est survenue");
  }
}

void lance_document(const QString& file, UserPrompts& prompts) {
  const int code = execute_shell(file);
  // Only codes above 32 count as success; 32 itself is still a failure and reads as the
  // missing-DLL message.
  if (code > 32) return;
  prompts.tell(QStringLiteral("Scenova - Problème"), shellFailureText(code), UserPrompts::Icon::Warning);
}
