#pragma once

#include <QString>

// The model records of the editor: the last confirmed record of a kind, kept in the defaults
// folder as the kind's name + ".TXT", from which the next new object of that kind starts.

// The model name of a record kind ("TITRE" for "titre", "LIEN_VIDEO" for "lien vidéo"), or the
// empty string for the kinds that keep no model (pictures, videos, sounds, page links).
QString nom_modele(const QString& type);

// True when a field of that key is in the record (even empty).
bool a_champ(const QString& key, const QString& record);

// The model of that kind when its file holds a usable record of the kind, completed with the
// default value of every field it lacks; the empty string otherwise (no file, an empty, binary or
// damaged line, or a record of another kind).
QString lit_modele_valable(const QString& dossierDefaut, const QString& type);

// The record a new object of that kind starts from: its model, else its default record.
QString enreg_depart(const QString& dossierDefaut, const QString& type);

// The record as its model keeps it: the fields that belong to one object only (its file, its
// tooltip, a title's text) emptied where the record has them.
QString enreg_modele(const QString& record);

// Writes the model of the record's kind (nothing for a kind without model). False, with a French
// explanation, when the file could not be written.
bool ecrit_modele_de(const QString& dossierDefaut, const QString& record, QString* errorText = nullptr);
