/*
 * Drives media channels by building text commands for the MCI string interface and reading its
 * answers. A command goes through resultOf, which turns the return code into "Success" or an error
 * text, or through query, which also fills a reply. Length, duration and position are read through
 * statusNumber, with the time format switched to frames or milliseconds around them, so the order
 * of calls decides the unit of later positions. Functions that take a ChannelLoop keep it in step
 * only when one is passed, and the closing ones only when the close succeeded. The MCI driver
 * entries are read and written in system.ini in the Windows folder.
 */
#include "Canal.h"

#include <QStringList>

#include "ChannelLoop.h"
#include "core/Record.h"
#include "platform/Mci.h"
#include "platform/NativeWindow.h"
#include "platform/ProfileIni.h"
#include "platform/ShortPath.h"
#include "platform/SystemFolders.h"

namespace {

// Sizes of the buffers the commands are built in and the answers read into.
constexpr qsizetype kOpenBuffer = 255;
// Open, play, audio, volume and speed commands are cut to these lengths before they are sent.
// Replies, error texts and profile values keep one character fewer.
constexpr qsizetype kCommandBuffer = 128;
constexpr qsizetype kReplyBuffer = 128;
constexpr qsizetype kProfileBuffer = 255;

// WS_CHILD: the picture draws as a child window of the caller's window.
constexpr const char* kChildStyle = "1073741824";

const QString kSuccess = QStringLiteral("Success");

// "Success" or the error text of a command sent without reply.
QString resultOf(const QString& commande) {
  const quint32 code = mciSendString(commande);
  // The error text is cut to 127 characters, one less than the reply buffer.
  return code == 0 ? kSuccess : mciGetErrorString(code).left(kReplyBuffer - 1);
}

// Sends a query; false on failure, else the answer as the reply buffer holds it.
bool query(const QString& commande, QString* reponse) {
  // A nonzero code means failure, and only a successful reply is cut to 127 characters.
  if (mciSendString(commande, reponse) != 0) return false;
  *reponse = reponse->left(kReplyBuffer - 1);
  return true;
}

// A status read as a rounded number (divided first), or -1 on failure.
int statusNumber(const QString& commande, double diviseur = 1.0) {
  QString reponse;
  if (!query(commande, &reponse)) return -1;
  // Example: a volume status of "500" with diviseur 10 gives 50. A failed query gives -1 before
  // any division.
  return arrondi(lit_nombre(reponse) / diviseur);
}

bool isSide(const QString& cote) {
  return cote.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0 ||
         cote.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0;
}

QString systemIniPath() { return rep_windows() + QStringLiteral("system.ini"); }

}  // namespace

QString canal_ouvre(WId fenetre, const QString& alias, const QString& chemin, const QString& type) {
  // The short form of the path is what goes into the command, and the whole command is cut to 255
  // characters.
  const QString court = GetShortPathName(chemin);
  const QString commande = QStringLiteral("open ") + court + QStringLiteral(" type ") + type + QStringLiteral(" Alias ") +
                           alias + QStringLiteral(" parent ") + QString::number(quint64(fenetre)) +
                           QStringLiteral(" Style ") + QLatin1String(kChildStyle);
  return resultOf(commande.left(kOpenBuffer));
}

QString canal_joue(const QString& alias, const QString& debut, const QString& fin, ChannelLoop* boucle) {
  const QString de = debut.isEmpty() ? QStringLiteral("0") : debut;
  // An empty fin asks for the length, which also leaves the time format set to frames.
  const QString a = fin.isEmpty() ? QString::number(canal_longueur(alias)) : fin;
  // The loop takes the stretch before the play command is sent, whether or not the play then
  // succeeds.
  if (boucle && boucle->isLooping(alias)) boucle->setStretch(de, a);
  const QString commande = QStringLiteral("play ") + alias + QStringLiteral(" from ") + de + QStringLiteral(" to ") + a;
  return resultOf(commande.left(kCommandBuffer));
}

QString canal_ferme(const QString& alias, ChannelLoop* boucle) {
  const QString closeResult = resultOf(QStringLiteral("Close ") + alias);
  // A failed close leaves the loop running.
  if (closeResult == kSuccess && boucle && boucle->isLooping(alias)) boucle->stop();
  return closeResult;
}

QString canal_pause(const QString& alias) { return resultOf(QStringLiteral("Pause ") + alias); }

QString canal_stop(const QString& alias) { return resultOf(QStringLiteral("Stop ") + alias); }

QString canal_reprend(const QString& alias) { return resultOf(QStringLiteral("Resume ") + alias); }

QString canal_mode(const QString& alias) {
  QString reponse;
  if (!query(QStringLiteral("status ") + alias + QStringLiteral(" mode"), &reponse)) return QStringLiteral("ERROR");
  return reponse;
}

int canal_longueur(const QString& alias) {
  // The set command's result is ignored. The length comes in frames, and later position reads keep
  // that unit.
  mciSendString(QStringLiteral("set ") + alias + QStringLiteral(" time format frames"));
  return statusNumber(QStringLiteral("status ") + alias + QStringLiteral(" length"));
}

int canal_duree_ms(const QString& alias) {
  // Switching back to frames afterwards keeps canal_position and canal_longueur in frames for
  // other callers.
  mciSendString(QStringLiteral("set ") + alias + QStringLiteral(" time format ms"));
  const int duree = statusNumber(QStringLiteral("status ") + alias + QStringLiteral(" length"));
  mciSendString(QStringLiteral("set ") + alias + QStringLiteral(" time format frames"));
  return duree;
}

int canal_position(const QString& alias) {
  return statusNumber(QStringLiteral("status ") + alias + QStringLiteral(" position"));
}

QString canal_va_et_joue(const QString& alias, int position) {
  const QString seekResult = resultOf(QStringLiteral("seek ") + alias + QStringLiteral(" to ") + QString::number(position));
  // Only the seek's result is returned; the play command's code is dropped.
  mciSendString(QStringLiteral("Play ") + alias);
  return seekResult;
}

QString canal_fenetre(WId fenetre, const QString& alias, int x, int y, int largeur, int hauteur) {
  // Either dimension at zero replaces both with the window's size.
  if (largeur == 0 || hauteur == 0) {
    const QSize taille = NativeWindow::windowSize(fenetre);
    largeur = taille.width();
    hauteur = taille.height();
  }
  return resultOf(QStringLiteral("put %1 window at %2 %3 %4 %5").arg(alias).arg(x).arg(y).arg(largeur).arg(hauteur));
}

int canal_taille_native(const QString& alias, const QString& dimension) {
  int champ = -1;
  // The reply's space-separated fields are counted from 0: cx reads the third and cy the fourth. A
  // reply of "0 0 320 240" gives cx 320 and cy 240.
  if (dimension.compare(QLatin1String("cx"), Qt::CaseInsensitive) == 0) champ = 2;
  if (dimension.compare(QLatin1String("cy"), Qt::CaseInsensitive) == 0) champ = 3;
  if (champ < 0) return -1;
  QString reponse;
  if (!query(QStringLiteral("Where ") + alias + QStringLiteral(" destination"), &reponse)) return -1;
  const QStringList nombres = reponse.split(u' ');
  if (nombres.size() <= champ) return -1;
  return arrondi(lit_nombre(nombres.at(champ)));
}

int canal_pourcentage(const QString& alias) {
  const int longueur = canal_longueur(alias);
  const int position = canal_position(alias);
  if (longueur == -1 || position == -1) return -1;
  // A zero length answers 0 instead of dividing. Example: position 100 of 250 frames gives 40.
  if (longueur == 0) return 0;
  return arrondi(position * 100.0 / longueur);
}

int canal_images_seconde(const QString& alias) {
  // The duration is read first because canal_duree_ms leaves frames set. Example: 250 frames over
  // 10000 ms gives 25.
  const int duree = canal_duree_ms(alias);
  const int longueur = canal_longueur(alias);
  if (duree == -1 || longueur == -1) return -1;
  if (duree == 0) return 0;
  return arrondi(longueur / (duree / 1000.0));
}

QString ferme_tout(ChannelLoop* boucle) {
  const QString closeResult = resultOf(QStringLiteral("Close All"));
  // Any successful Close All stops the given loop, whatever channel it was looping.
  if (closeResult == kSuccess && boucle) boucle->stop();
  return closeResult;
}

QString canal_audio(const QString& alias, const QString& quoi, const QString& etat) {
  const QString commande = QStringLiteral("set ") + alias + QStringLiteral(" audio ") + quoi + u' ' + etat;
  return resultOf(commande.left(kCommandBuffer));
}

QString canal_volume(const QString& alias, const QString& cote, int volume) {
  // The range is checked before scaling by 10, so 50 sends 500. A side other than left or right
  // sets both sides.
  if (volume < 0 || volume > 100) return QStringLiteral("out of volume");
  const QString partie = isSide(cote) ? u' ' + cote : QString();
  const QString commande =
      QStringLiteral("setaudio ") + alias + partie + QStringLiteral(" Volume to ") + QString::number(volume * 10);
  return resultOf(commande.left(kCommandBuffer));
}

int canal_lit_volume(const QString& alias, const QString& cote) {
  const QString partie = isSide(cote) ? u' ' + cote : QString();
  // The reply is divided by 10 to come back to 0-100, so 500 reads as 50.
  return statusNumber(QStringLiteral("status ") + alias + partie + QStringLiteral(" Volume"), 10.0);
}

QString canal_vitesse(const QString& alias, int vitesse) {
  // The same scaling applies here: 100, the normal speed, becomes 1000 in the command.
  if (vitesse < 0 || vitesse > 200) return QStringLiteral("out of rate");
  const QString commande = QStringLiteral("set ") + alias + QStringLiteral(" speed ") + QString::number(vitesse * 10);
  return resultOf(commande.left(kCommandBuffer));
}

int canal_lit_vitesse(const QString& alias) {
  return statusNumber(QStringLiteral("status ") + alias + QStringLiteral(" speed"), 10.0);
}

bool canal_fini(const QString& alias, int& longueur) {
  // longueur is both input and output: a 0 is replaced by the length, so the caller can pass it
  // back and skip the query next time.
  if (longueur == 0) longueur = canal_longueur(alias);
  const int position = canal_position(alias);
  // A failed read of either the length or the position answers false, meaning not finished.
  if (longueur == -1 || position == -1) return false;
  return position >= longueur;
}

bool canal_boucle(ChannelLoop& boucle, WId fenetre, const QString& alias, const QString& debut, const QString& fin,
                  bool actif) {
  const QString de = debut.isEmpty() ? QStringLiteral("0") : debut;
  // Empty bounds are resolved here so the loop holds a numeric end for its timer's comparison. An
  // empty fin costs a length query that also sets frames.
  const QString a = fin.isEmpty() ? QString::number(canal_longueur(alias)) : fin;
  return boucle.set(fenetre, alias, de, a, actif);
}

QString lit_pilote_mci(const QString& type) {
  // A missing entry reads as "None", which never equals an expected driver, so checkMciDrivers
  // then writes the entry.
  const QString pilote = GetPrivateProfileString(QStringLiteral("MCI"), type, QStringLiteral("None"), systemIniPath());
  return pilote.left(kProfileBuffer - 1);
}

void ecrit_pilote_mci(const QString& type, const QString& pilote) {
  WritePrivateProfileString(QStringLiteral("MCI"), type, pilote, systemIniPath());
}

void checkMciDrivers() {
  const struct {
    const char* type;
    const char* pilote;
  } attendus[] = {{"MPEGVideo", "mciqtz.drv"}, {"avivideo", "mciavi.drv"}};
  // Each entry is written only when the driver read differs from the expected one.
  for (const auto& attendu : attendus)
    if (lit_pilote_mci(QLatin1String(attendu.type)) != QLatin1String(attendu.pilote))
      ecrit_pilote_mci(QLatin1String(attendu.type), QLatin1String(attendu.pilote));
}
