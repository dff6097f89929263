#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;

// The place and size of what a text, picture or video link shows: the readouts "X :", "Y :",
// "L :", "H :" (and "Rapport :") and "Positionner".
class PartieZone {
 public:
  // Adds the readouts as one row of the grid, and "Positionner" at its end.
  PartieZone(QGridLayout* grille, int rangee, bool avecRapport);

  // Shows the record's place and size; "Positionner" only while a target is named.
  void affiche(const QString& enreg, bool cibleNommee);

  QPushButton* positionner() const { return positionner_; }

 private:
  QLabel* x_ = nullptr;
  QLabel* y_ = nullptr;
  QLabel* largeur_ = nullptr;
  QLabel* hauteur_ = nullptr;
  QLabel* rapport_ = nullptr;
  QPushButton* positionner_ = nullptr;
};
