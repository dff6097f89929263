#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

// The scaffolding the modal dialogs of the programs share: the answer that their one static call
// hands back, the window's look, "&Annuler" and Escape, where the window opens, and the small
// controls every dialog makes. The answer starts as what the close box hands back (the empty
// string unless the dialog says otherwise); "&Annuler" and Escape empty it; the dialog's own
// "&Ok" sets it through confirm().
class AnswerDialog : public QDialog {
  Q_OBJECT

 public:
  // The dialog's answer once it has closed; until then what the close box hands back.
  QString reponse() const { return reponse_; }

  // A push button that does not become the default one when it takes the focus.
  static QPushButton* button(const QString& name, const QString& text, QWidget* parent);
  // The same at a fixed size given in twips.
  static QPushButton* button(const QString& name, const QString& text, int widthTwips, int heightTwips,
                             QWidget* parent);
  // A label showing its text as plain text.
  static QLabel* label(const QString& name, const QString& text, QWidget* parent);
  // A bordered one-line readout of a value, that many twips wide.
  static QLabel* readout(const QString& name, int widthTwips, QWidget* parent);

 protected:
  // A window of a fixed size with a title and a close box, and no other window button.
  static constexpr Qt::WindowFlags kFixedWindow = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                  Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowCloseButtonHint;
  // The same window that the user may resize.
  static constexpr Qt::WindowFlags kSizableWindow =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

  // Where the window opens when it is shown.
  enum class Placement {
    Free,      // where the window system or the dialog itself puts it
    OnParent,  // centred on the window that opened it (on the screen without one), whole on the screen
    OnScreen,  // centred on the screen of the window that opened it
    Kept,      // at the place given to keepPlace, brought back onto a screen when off it
  };

  explicit AnswerDialog(QWidget* parent, Qt::WindowFlags flags = kFixedWindow);

  // What the close box hands back, until the dialog is confirmed or cancelled.
  void setCloseBoxAnswer(const QString& answer) { reponse_ = answer; }

  // Names the window (an empty name leaves it without one), titles it, gives it the icon of the
  // window that opened it and the dialogs' face (MS Sans Serif, at that size, bold when asked).
  void dress(const QString& name, const QString& title, double points = 8.25, bool bold = false);
  // Paints the window's background white.
  void paintWhite();
  void setPlacement(Placement placement) { placement_ = placement; }
  // Opens the window at that place, and hands the place it has when it closes to `keep`, once.
  void keepPlace(const QPoint& place, std::function<void(const QPoint&)> keep);
  // Escape without modifiers cancels (the default); when off, Escape reaches reject() as in any
  // dialog, for a dialog whose reject() asks or restores first.
  void setEscapeCancels(bool cancels) { escapeCancels_ = cancels; }

  // "&Ok": the answer becomes `answer` and the dialog closes as accepted.
  void confirm(const QString& answer);
  // "&Annuler": the answer becomes the empty string and the dialog is rejected.
  void cancel();

  // The "&Annuler" button (object name "btn_annuler"), which cancels.
  QPushButton* cancelButton(QWidget* parent, const QString& text = QStringLiteral("&Annuler"));

  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QString reponse_;
  Placement placement_ = Placement::Free;
  bool escapeCancels_ = true;
  std::function<void(const QPoint&)> keep_;
};
