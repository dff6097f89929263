/*
 * Judges a line edit's text against what a record field can store, comparing how many refused
 * characters it holds with the text held before, so that only newly typed or pasted ones are
 * rejected. The constructor keeps that earlier text up to date through textChanged, and montre
 * sets it before a program-set text. A refusal is passed to the box's callback with a French
 * reason, from Options.raison or conseil_refus.
 */
#include "RecordFieldValidator.h"

#include "platform/Windows1252.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>

namespace {

// Whether a record cannot store the character at i, and its length (1, or 2 for a surrogate
// pair). "|" ends a field, control characters (line breaks among them) end or break a record,
// and the files are 8-bit.
bool refuse_enreg(const QString& text, qsizetype i, qsizetype* longueur) {
  const QChar c = text.at(i);
  // A surrogate pair is refused whole and reported as two units, so the scanning loops step over
  // both halves at once.
  if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
    *longueur = 2;
    return true;
  }
  *longueur = 1;
  // Lone surrogates are refused here as well; Windows1252::canEncode decides what the 8-bit files
  // can hold.
  return c == u'|' || c.category() == QChar::Other_Control || c.isSurrogate() || !Windows1252::canEncode(QString(c));
}

bool est_commande(const QString& c) { return c.size() == 1 && c.at(0).category() == QChar::Other_Control; }

bool est_fin_de_ligne(const QString& c) {
  return c == u"\r" || c == u"\n" || c == QString(QChar::LineSeparator) || c == QString(QChar::ParagraphSeparator);
}

}  // namespace

RecordFieldValidator::RecordFieldValidator(QLineEdit* edit, Refus refus)
    : RecordFieldValidator(edit, std::move(refus), Options()) {}

RecordFieldValidator::RecordFieldValidator(QLineEdit* edit, Refus refus, Options options)
    : QValidator(edit), refus_(std::move(refus)), options_(std::move(options)) {
  // Once an edit is accepted the text changes and becomes the new earlier text, so the next
  // validate compares against it.
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { avant_ = text; });
}

void RecordFieldValidator::montre(QLineEdit* edit, const QString& text) {
  // The line edit runs its validator on a text set from the program too: the box takes the text
  // as the one it held before, so that nothing in it is reported as typed.
  if (auto* v = dynamic_cast<const RecordFieldValidator*>(edit->validator())) v->avant_ = text;
  edit->setText(text);
}

QString RecordFieldValidator::caractere_refuse(const QString& text) {
  qsizetype longueur = 1;
  // Each step advances by the length refuse_enreg reports, so a pair is never split into two
  // halves.
  for (qsizetype i = 0; i < text.size(); i += longueur)
    if (refuse_enreg(text, i, &longueur)) return text.mid(i, longueur);
  return {};
}

QString RecordFieldValidator::conseil_refus(const QString& c) {
  if (c == u"\t") return QStringLiteral("Une tabulation ne peut pas être enregistrée dans la présentation.");
  if (est_fin_de_ligne(c))
    return QStringLiteral("Un retour à la ligne ne peut pas être enregistré dans la présentation.");
  if (est_commande(c))
    return QStringLiteral("Un caractère de commande ne peut pas être enregistré dans la présentation.");
  return QStringLiteral("Le caractère « %1 » ne peut pas être enregistré dans la présentation.").arg(c);
}

QString RecordFieldValidator::nom_caractere(const QString& c) {
  if (c == u"\t") return QStringLiteral("la tabulation");
  if (est_fin_de_ligne(c)) return QStringLiteral("le retour à la ligne");
  if (est_commande(c)) return QStringLiteral("un caractère de commande");
  return QStringLiteral("« %1 »").arg(c);
}

RecordFieldValidator::Refus RecordFieldValidator::bip_et_bulle(QLineEdit* edit) {
  return [edit](const QString& raison) {
    QApplication::beep();
    bulle(edit, raison);
  };
}

void RecordFieldValidator::bulle(QLineEdit* edit, const QString& raison) {
  QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), raison, edit);
}

QValidator::State RecordFieldValidator::validate(QString& input, int&) const {
  // Counts are compared rather than presence: a record text holding one "|" keeps count 1 when
  // other characters are typed or deleted and stays editable, while typing a second "|" raises it
  // to 2 and is refused.
  if (nb_refuses(input) > nb_refuses(avant_)) {
    const QString caractere = nouveau_refuse(input);
    if (refus_) refus_(options_.raison ? options_.raison(caractere) : conseil_refus(caractere));
    return Invalid;
  }
  const int max = options_.longueurMax;
  // The cap bites only on growth: with a limit of 20 and a 30-character text, deleting one
  // character (29 < 30) is accepted.
  if (max > 0 && input.size() > max && input.size() > avant_.size()) {
    if (refus_) refus_(options_.messageLongueur.arg(max));
    return Invalid;
  }
  return Acceptable;
}

bool RecordFieldValidator::refuse_a(const QString& text, qsizetype i, qsizetype* longueur) const {
  // The extra refused characters are matched one unit at a time, while the length still comes from
  // refuse_enreg.
  return refuse_enreg(text, i, longueur) || options_.interdits.contains(text.at(i));
}

int RecordFieldValidator::nb_refuses(const QString& text) const {
  int n = 0;
  qsizetype longueur = 1;
  for (qsizetype i = 0; i < text.size(); i += longueur)
    if (refuse_a(text, i, &longueur)) ++n;
  return n;
}

QString RecordFieldValidator::nouveau_refuse(const QString& input) const {
  QString premier;
  qsizetype longueur = 1;
  for (qsizetype i = 0; i < input.size(); i += longueur) {
    if (!refuse_a(input, i, &longueur)) continue;
    const QString c = input.mid(i, longueur);
    // A character the earlier text already held is kept only as a fallback; the first one not held
    // before is reported.
    if (!avant_.contains(c)) return c;
    if (premier.isEmpty()) premier = c;
  }
  return premier;
}
