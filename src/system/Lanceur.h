#pragma once

#include "core/Dossiers.h"

#include <QString>

#include <functional>

class UserPrompts;

// The player's links that leave the presentation: programs, web and mail addresses, documents.
// `silence` is the player's own silencing step (background music paused, video and sound
// closed); it runs only when the record's [ARRET_SON] asks for it. A link never reports a
// failure: a missing program, document, browser or mail program makes it do nothing.
// Programs start detached, never through a shell; an address or document is always one argument.

// True when the record's [ARRET_SON] reads as a number other than 0.
bool wantsSilence(const QString& record);

// The show state a record asks for: 2 × [PLEIN_ECRAN] + 1 (1 normal, 3 maximised).
int showStateOf(const QString& record);

// Starts the program of a "lien application" record, after its confirmation question
// ([MESSAGE_CONFIRMATION], OK or Cancel, asked through prompts) when it has one.
void lancer_application(const QString& record, const Dossiers& d, const std::function<void()>& silence,
                        UserPrompts& prompts);

// Opens the address of a "lien web" record: a "mailto:" address in the registered mail program,
// any other in the program registered for web pages.
void aff_web(const QString& record, const Dossiers& d, const std::function<void()>& silence);

// Opens the document of a "lien document" record in the program associated with its type.
void aff_document(const QString& record, const Dossiers& d, const std::function<void()>& silence);

// Opens a document or address, maximised, in the program associated with the model file's type.
void ouvre_par_association(const QString& document, const QString& modele);
