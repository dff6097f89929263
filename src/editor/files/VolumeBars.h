#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QScrollBar;
class QWidget;

// The left and right volume bars of the sound and video choosers, with their captions "G" and
// "D" and the labels that show their values; each move sets that side's volume of a channel.
class VolumeBars : public QObject {
  Q_OBJECT

 public:
  // Bars on the dialog at x (twips) for the left bar, each `pas` twips apart, from y to
  // y + hauteur; they drive the channel of that alias.
  VolumeBars(QWidget* dialog, const QString& alias, int x, int y, int pas, int hauteur);

  // Starts from the request: bar values from the numbers, labels showing the texts as they stand.
  void depuisRequete(const QString& requete);

  // The left and right volumes.
  int gauche() const;
  int droite() const;

  // Sends both volumes to the channel.
  void appliqueAuCanal() const;

  QScrollBar* volumeG() const { return bars_[0]; }
  QScrollBar* volumeD() const { return bars_[1]; }

 private:
  void change(int side, int value);

  QString alias_;
  QScrollBar* bars_[2];
  QLabel* labels_[2];
  bool loading_ = false;
};
