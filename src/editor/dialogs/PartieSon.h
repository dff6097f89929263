#pragma once

#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

// The sound part of the text, picture and sound links: "Jouer un son" (when asked), the sound's
// name and volumes, and its "Parcourir".
class PartieSon {
 public:
  // Adds the controls to the grid from a row on; avecCoche adds "Jouer un son" first.
  PartieSon(QGridLayout* grille, int rangee, bool avecCoche, const QString& legendeParcourir);

  // Shows the record's sound; checks "Jouer un son" when the record has one (never unchecks).
  void affiche(const QString& enreg);
  // The sound chooser's request from what the labels show.
  QString requete(const QString& source, const QString& destination) const;
  // The record with the sound fields taken from the labels, trimmed.
  QString ecrit(const QString& enreg) const;

  QCheckBox* coche() const { return coche_; }
  QPushButton* parcourir() const { return parcourir_; }

 private:
  QCheckBox* coche_ = nullptr;
  QLabel* nom_ = nullptr;
  QLabel* gauche_ = nullptr;
  QLabel* droite_ = nullptr;
  QPushButton* parcourir_ = nullptr;
};
