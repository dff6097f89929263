#pragma once

#include <QString>

#include <array>

// The editor's settings record "défaut", kept in defaut.txt, and the personalisation flags that
// show or hide menu entries.

// One personalisation flag: its key and the menu entry (object name) it shows or hides.
struct MenuFlag {
  const char* key;
  const char* menu;
  // True when the value 1 hides the entry instead of showing it.
  bool reversed;
};

// Every flag that governs a menu entry.
extern const std::array<MenuFlag, 17> kMenuFlags;

// The settings file of a defaults folder.
QString fichier_parametres(const QString& dossierDefaut);

// The settings record: the first line of defaut.txt, or the default record when the file is
// missing or holds no settings record. A record cut short gets the default value of the flags
// it lost. Nothing is written.
QString lit_parametres(const QString& dossierDefaut);

// Writes the settings record as the only line of defaut.txt. False, with a French explanation,
// when the file could not be written.
bool ecrit_parametres(const QString& dossierDefaut, const QString& parametres, QString* errorText = nullptr);

// True when the flag's menu entry is shown under these settings (a missing or non-numeric value
// reads as 0).
bool entree_visible(const QString& parametres, const MenuFlag& flag);
