/*
 * Holds the answer string that confirm() and cancel() set before accepting or rejecting. Makes the
 * shared buttons and labels, with sizes converted from twips by pixels(). Places the window in
 * showEvent() according to placement_. In done() it passes the closing position to the keepPlace
 * callback before QDialog closes.
 */
#include "AnswerDialog.h"

#include "Fonts.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

AnswerDialog::AnswerDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void AnswerDialog::dress(const QString& name, const QString& title, double points, bool bold) {
  setObjectName(name);
  setWindowTitle(title);
  // The icon comes from the parent's top-level window; without a parent the dialog keeps its own.
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  setFont(police(QStringLiteral("MS Sans Serif"), points, bold));
}

void AnswerDialog::paintWhite() {
  // Without auto-fill the palette's Window colour would not be painted behind the children.
  setAutoFillBackground(true);
  QPalette blanc = palette();
  blanc.setColor(QPalette::Window, Qt::white);
  setPalette(blanc);
}

void AnswerDialog::keepPlace(const QPoint& place, std::function<void(const QPoint&)> keep) {
  placement_ = Placement::Kept;
  move(place);
  keep_ = std::move(keep);
}

void AnswerDialog::confirm(const QString& answer) {
  reponse_ = answer;
  accept();
}

void AnswerDialog::cancel() {
  // Cleared before reject(), so anything reacting to the rejection already sees the empty answer.
  reponse_.clear();
  reject();
}

QPushButton* AnswerDialog::button(const QString& name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QPushButton* AnswerDialog::button(const QString& name, const QString& text, int widthTwips, int heightTwips,
                                  QWidget* parent) {
  QPushButton* b = button(name, text, parent);
  b->setFixedSize(pixels(widthTwips), pixels(heightTwips));
  return b;
}

QPushButton* AnswerDialog::cancelButton(QWidget* parent, const QString& text) {
  QPushButton* b = button(QStringLiteral("btn_annuler"), text, parent);
  connect(b, &QPushButton::clicked, this, &AnswerDialog::cancel);
  return b;
}

QLabel* AnswerDialog::label(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  return l;
}

QLabel* AnswerDialog::readout(const QString& name, int widthTwips, QWidget* parent) {
  QLabel* l = label(name, QString(), parent);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setFixedSize(pixels(widthTwips), pixels(285));
  l->setIndent(pixels(45));
  return l;
}

void AnswerDialog::keyPressEvent(QKeyEvent* event) {
  // With a modifier, or when Escape does not cancel, QDialog's handling calls reject(), which
  // leaves the answer as it was, e.g. the close-box answer.
  if (escapeCancels_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

void AnswerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  switch (placement_) {
    case Placement::Free: break;
    case Placement::OnParent: centerOnParent(this); break;
    case Placement::OnScreen: centerOnScreen(this); break;
    // A place kept on a screen that is no longer there, or a larger one, must not hide the window.
    case Placement::Kept: keepOnScreen(this); break;
  }
}

void AnswerDialog::done(int result) {
  // The place is handed on once, the first time the dialog closes.
  if (keep_) std::exchange(keep_, nullptr)(pos());
  QDialog::done(result);
}
