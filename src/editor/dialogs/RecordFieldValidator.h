#pragma once

#include <QString>
#include <QValidator>

#include <functional>

class QLineEdit;

// Refuses, where they are typed or pasted, the characters a record field cannot hold: "|" (it
// ends a field), line breaks and other control characters (they end or break a record) and the
// characters the 8-bit record files cannot store; a box may refuse more characters and cap the
// length typed. Only what is being typed is judged against the text the box held before, so that
// a text that came from a record is shown whole and stays editable. Each refusal is told, with
// its French reason, through the callback the box gives.
class RecordFieldValidator : public QValidator {
 public:
  // Tells the user why what was typed is refused.
  using Refus = std::function<void(const QString& raison)>;
  // The French reason for refusing one character (a single unit or a surrogate pair).
  using Raison = std::function<QString(const QString& caractere)>;

  struct Options {
    // At most this many characters may be typed; 0 for no limit.
    int longueurMax = 0;
    // The reason given past the limit, "%1" standing for it.
    QString messageLongueur = QStringLiteral("Ce champ accepte %1 caractères au plus.");
    // Characters refused on top of those a record cannot store (those of a file name, say).
    QString interdits = QString();
    // The reason for a refused character; conseil_refus when unset.
    Raison raison = nullptr;
  };

  RecordFieldValidator(QLineEdit* edit, Refus refus);
  RecordFieldValidator(QLineEdit* edit, Refus refus, Options options);

  // Shows a text set by the program (from a record, a chooser): it is taken as it is.
  static void montre(QLineEdit* edit, const QString& text);

  // The first character of a text that the record files cannot store, as the user would see it
  // (a surrogate pair whole); empty when none.
  static QString caractere_refuse(const QString& text);
  // The French hint for such a character: "Un retour à la ligne ne peut pas être enregistré…".
  static QString conseil_refus(const QString& caractere);
  // How a sentence names such a character: "la tabulation", "« Ω »".
  static QString nom_caractere(const QString& caractere);
  // A refusal told by a beep and the reason in a tip under the box.
  static Refus bip_et_bulle(QLineEdit* edit);
  // The reason shown in a tip under the box.
  static void bulle(QLineEdit* edit, const QString& raison);

  State validate(QString& input, int& pos) const override;

 private:
  // Whether this box refuses the character at i, and its length (1, or 2 for a surrogate pair).
  bool refuse_a(const QString& text, qsizetype i, qsizetype* longueur) const;
  // How many characters of a text this box refuses (a surrogate pair counts once).
  int nb_refuses(const QString& text) const;
  // The refused character of input that the text before did not hold (else the first refused).
  QString nouveau_refuse(const QString& input) const;

  mutable QString avant_;
  Refus refus_;
  Options options_;
};
