/*
 * Builds modal message boxes for the UserPrompts calls, and for callers that supply their own
 * answers. Every box gets its text through setText, which makes it plain text, puts break chances
 * into long runs via wrappable, and caps the box's width at its screen's available width. confirm,
 * ask and tell return once the box closes. choose maps the clicked button back to the index of its
 * answer.
 */
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Longest run of characters without a break chance in a box's text.
constexpr int kRunMax = 24;

constexpr QChar kBreakChance(0x200B);  // zero-width space: an invisible place to wrap

// The screen a box opens on: its parent's, else the primary one.
QScreen* screenOf(const QWidget& box) {
  // A box with no parent widget opens on the primary screen.
  if (const QWidget* parent = box.parentWidget()) return parent->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

MessageBoxes::MessageBoxes(QWidget* parent) : parent_(parent) {}

bool MessageBoxes::confirm(const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::Ok | QMessageBox::Cancel, parent_);
  setText(box, question);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
  return box.exec() == QMessageBox::Ok;
}

bool MessageBoxes::ask(const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::Yes | QMessageBox::No, parent_);
  setText(box, question);
  // The Yes and No buttons keep Qt's own texts; No is the default, so Enter answers no.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void MessageBoxes::tell(const QString& title, const QString& text, Icon icon) {
  QMessageBox::Icon shown = QMessageBox::Information;
  // Any other Icon value shows the information icon.
  if (icon == Icon::Warning) shown = QMessageBox::Warning;
  if (icon == Icon::Critical) shown = QMessageBox::Critical;
  QMessageBox box(shown, title, QString(), QMessageBox::Ok, parent_);
  setText(box, text);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

QString MessageBoxes::wrappable(const QString& text) {
  QString out;
  // At most one break chance is added per kRunMax characters, plus one spare.
  out.reserve(text.size() + text.size() / kRunMax + 1);
  // Word by word: a word short enough to fit a line (a date "13/12/2026", "d'écrire") stays whole.
  qsizetype debut = 0;
  while (debut < text.size()) {
    qsizetype fin = debut;
    while (fin < text.size() && !text.at(fin).isSpace() && text.at(fin) != kBreakChance) ++fin;
    const QStringView mot = QStringView(text).mid(debut, fin - debut);
    // A word of 24 characters or fewer is copied unchanged, whatever it holds.
    if (mot.size() <= kRunMax) {
      out += mot;
    } else {
      // A long name breaks after a separator where it can, else anywhere.
      int run = 0;
      for (const QChar c : mot) {
        // A run of 30 characters with no slash becomes 24 characters, a break chance, then 6.
        if (run >= kRunMax) {
          out += kBreakChance;
          run = 0;
        }
        out += c;
        ++run;
        // A slash that opens a run gets no break after it. In "/dossier/", the first slash does
        // not break, and a break follows "dossier/".
        if ((c == u'/' || c == u'\\') && run > 1) {
          out += kBreakChance;
          run = 0;
        }
      }
    }
    // The blank or break chance that ended the word is copied as it was, and debut skips past it.
    if (fin < text.size()) out += text.at(fin);
    debut = fin + 1;
  }
  return out;
}

void MessageBoxes::setText(QMessageBox& box, const QString& text) {
  // Plain text keeps a name containing "<" or "&" from being read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(wrappable(text));
  if (QScreen* screen = screenOf(box)) box.setMaximumWidth(screen->availableGeometry().width());
}

int MessageBoxes::choose(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                         const QStringList& answers) {
  // The box starts with no buttons; each answer adds its own.
  QMessageBox box(icon, title, QString(), QMessageBox::NoButton, parent);
  setText(box, text);
  QList<QAbstractButton*> buttons;
  for (qsizetype i = 0; i < answers.size(); ++i) {
    const bool last = i == answers.size() - 1;
    // Every answer accepts except the last, which rejects, so the close box and Escape count as
    // that answer.
    buttons.append(box.addButton(answers.at(i), last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  }
  // With no answers, no box is shown and -1 is returned.
  if (buttons.isEmpty()) return -1;
  box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
  box.setEscapeButton(buttons.last());
  box.exec();
  const qsizetype chosen = buttons.indexOf(box.clickedButton());
  // When the clicked button is none of the answers, the last (cancel) index is returned.
  return chosen >= 0 ? static_cast<int>(chosen) : static_cast<int>(buttons.size()) - 1;
}
