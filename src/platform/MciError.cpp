/*
 * Gives each error code of the interpreter its French text, for replies and the trace.
 */
#include "MciError.h"

namespace MciError {

QString text(quint32 code) {
  // Codes without a case here, such as 300, fall through to the generic text with the number, "…
  // (code 300)".
  switch (code) {
    // Code 0 also has a text, although the trace writes "Success" for it instead.
    case None: return QStringLiteral("La commande a été exécutée.");
    case InvalidDeviceId: return QStringLiteral("Identifiant de périphérique multimédia non valide.");
    case UnrecognizedKeyword: return QStringLiteral("Un mot de la commande n'est pas reconnu.");
    case UnrecognizedCommand: return QStringLiteral("La commande multimédia n'est pas reconnue.");
    case Hardware: return QStringLiteral("Le périphérique audio ou vidéo a signalé une erreur.");
    case InvalidDeviceName: return QStringLiteral("Aucun média n'est ouvert sous ce nom.");
    case DeviceOpen: return QStringLiteral("Ce nom est déjà celui d'un média ouvert.");
    case CannotLoadDriver: return QStringLiteral("Le moteur multimédia n'a pas pu être chargé.");
    case MissingCommandString: return QStringLiteral("La commande multimédia est vide.");
    case BadInteger: return QStringLiteral("Un nombre entier de la commande est manquant ou non valide.");
    case MissingParameter: return QStringLiteral("Il manque un paramètre à la commande.");
    case UnsupportedFunction: return QStringLiteral("Ce média ne prend pas en charge cette commande.");
    case FileNotFound: return QStringLiteral("Le fichier est introuvable ou illisible.");
    case DeviceNotReady: return QStringLiteral("Le média n'a pas pu être préparé à temps.");
    case Internal: return QStringLiteral("Erreur interne du lecteur multimédia.");
    case CannotUseAll: return QStringLiteral("« all » n'est pas permis avec cette commande.");
    case OutOfRange: return QStringLiteral("La valeur donnée est hors des limites permises.");
    case BadTimeFormat: return QStringLiteral("Format de temps inconnu.");
    case NoClosingQuote: return QStringLiteral("Il manque un guillemet fermant dans la commande.");
    case InvalidFile: return QStringLiteral("Le fichier est endommagé ou son format n'est pas pris en charge.");
    case NonApplicableFunction: return QStringLiteral("Cette commande ne s'applique pas dans l'état actuel du média.");
    case FilenameRequired: return QStringLiteral("Un nom de fichier est nécessaire.");
    case ExtraCharacters: return QStringLiteral("La commande contient des mots en trop.");
    case DeviceNotInstalled: return QStringLiteral("Ce type de média n'est pas installé.");
  }
  // Reached for every code that has no case, whether or not the enum names it.
  return QStringLiteral("Erreur multimédia inconnue (code %1).").arg(code);
}

}  // namespace MciError
