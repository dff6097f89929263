#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>

class ChannelLoop;

// Media channels: a media file opened under an alias inside a caller's window, then played,
// paused, measured and closed by that alias. Operations answer "Success" or the error text of
// the media command that failed; queries answer -1 (or "ERROR") when they fail.

// Opens the file on the channel, drawing inside the window; "Success" or the error text.
QString canal_ouvre(WId fenetre, const QString& alias, const QString& chemin, const QString& type);

// Plays from debut to fin (empty debut: the start; empty fin: the end). When alias is the
// channel of the loop, the loop takes this stretch.
QString canal_joue(const QString& alias, const QString& debut, const QString& fin, ChannelLoop* boucle = nullptr);

// Closes the channel; when it is the channel of the loop, the loop stops.
QString canal_ferme(const QString& alias, ChannelLoop* boucle = nullptr);

// Pauses the channel.
QString canal_pause(const QString& alias);

// Stops the channel.
QString canal_stop(const QString& alias);

// Resumes a paused channel.
QString canal_reprend(const QString& alias);

// "playing", "paused", "stopped", … or "ERROR".
QString canal_mode(const QString& alias);

// The length in frames (the time format stays frames); -1 on failure.
int canal_longueur(const QString& alias);

// The length in milliseconds; -1 on failure.
int canal_duree_ms(const QString& alias);

// The position in the current time format; -1 on failure.
int canal_position(const QString& alias);

// Moves to the position and plays from there; the result of the move.
QString canal_va_et_joue(const QString& alias, int position);

// Places the picture in the window; a zero width or height means the whole window (its size as
// the program's window lookup gives it, see NativeWindow).
QString canal_fenetre(WId fenetre, const QString& alias, int x, int y, int largeur, int hauteur);

// The video's own width ("cx") or height ("cy"); -1 on failure or for another dimension.
int canal_taille_native(const QString& alias, const QString& dimension);

// How far the channel has played, in percent of its length; -1 on failure.
int canal_pourcentage(const QString& alias);

// Frames per second of the channel; -1 on failure, 0 for a medium of no duration.
int canal_images_seconde(const QString& alias);

// Closes every channel; the loop, when given, stops.
QString ferme_tout(ChannelLoop* boucle = nullptr);

// Switches sound on or off: quoi is "all", "left" or "right", etat "on" or "off".
QString canal_audio(const QString& alias, const QString& quoi, const QString& etat);

// Sets the volume (0-100) of a side ("left", "right") or of both; "out of volume" when outside.
QString canal_volume(const QString& alias, const QString& cote, int volume);

// The volume (0-100) of a side or of both; -1 on failure.
int canal_lit_volume(const QString& alias, const QString& cote);

// Sets the speed (0-200, 100 is normal); "out of rate" when outside.
QString canal_vitesse(const QString& alias, int vitesse);

// The speed (100 is normal); -1 on failure.
int canal_lit_vitesse(const QString& alias);

// True once the channel has played to its end. A longueur of 0 is first set to the length.
bool canal_fini(const QString& alias, int& longueur);

// Starts (actif) or stops the loop on the channel between debut and fin (empty debut: the
// start; empty fin: the length); whether the timer call succeeded.
bool canal_boucle(ChannelLoop& boucle, WId fenetre, const QString& alias, const QString& debut, const QString& fin,
                  bool actif);

// The driver of a device type in the "MCI" section of system.ini ("None" when missing).
QString lit_pilote_mci(const QString& type);

// Writes the driver of a device type in the "MCI" section of system.ini.
void ecrit_pilote_mci(const QString& type, const QString& pilote);

// The start-up check: MPEGVideo on mciqtz.drv and avivideo on mciavi.drv in system.ini.
void checkMciDrivers();
