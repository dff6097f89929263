#pragma once

#include "widgets/AnswerDialog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
struct EditorContext;

// The text entry window: types, opens and saves the text file of the presentation's texts folder
// that a text zone or a text link shows.
class Texte_Saisie : public AnswerDialog {
  Q_OBJECT

 public:
  // The text file chooser: a request record in, the answer record or "" out.
  using ChoixTexte = std::function<QString(const QString& requete, QWidget* parent)>;

  // What the picture buttons do, in their order on the window.
  enum Bouton { Nouveau, Ouvrir, Enregistrer, Couper, Copier, Coller };

  // Shows the window modally on a text-zone or text-link record; answers the record with
  // [FICHIER_TEXTE] naming the file saved by "&Ok", or the empty string when cancelled (the
  // close box and Escape included). Opening a file updates the source folder of texts in
  // contexte.parametres.
  static QString demande(const QString& enreg, EditorContext& contexte, QWidget* parent = nullptr);

  // The window on a record; choixTexte replaces the text file chooser (Selection_fichier_texte
  // when empty).
  Texte_Saisie(const QString& enreg, EditorContext& contexte, const ChoixTexte& choixTexte = {},
               QWidget* parent = nullptr);

  // The file name a name box's text gives: outer blanks removed, ".TXT" added unless the name
  // already ends with ".txt" in any letter case; empty for a blank text.
  static QString nom_avec_extension(const QString& saisie);

  // The whole text of a text file as the window edits it: lines joined by CR LF, without the
  // line end that saving adds after the last line. False, with a French explanation, when the
  // file cannot be read or is too large to edit here.
  static bool lit_texte(const QString& path, QString* texte, QString* erreur);

  // Writes the text box to the texts folder under the name box's name (".TXT" added when
  // missing), followed by CR LF. False when the name is blank (nothing said) or when the name
  // or the write is refused (said in French; the window and its text stay as they were).
  bool enregistre_texte();

  // The picture buttons' commands.
  void nouveau();
  void ouvre();
  void coupe();
  void copie();
  void colle();

  // The text box's content with CR LF line ends.
  QString texte() const;

 signals:
  // A command had nothing to act on, or a character was refused (the window beeps).
  void bip();

 public slots:
  // "&Annuler", Escape and the close box; a text changed since it was last saved is only
  // dropped once the author agrees.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void construit();
  void agit(int bouton);
  void montre_texte(const QString& texte, bool annulable);
  void propose_nom_libre();
  void valide();
  // Asks whether a text holding these characters, which Windows-1252 lacks, may be written as
  // UTF-8 although the earlier version will not show it right; true for "Oui".
  bool accepte_utf8(const QStringList& manquants);
  void signale_bip();
  void erreur(const QString& texte);

  EditorContext& contexte_;
  ChoixTexte choixTexte_;
  QString enreg_;
  QLineEdit* saisieNomfic_;
  QPlainTextEdit* saisieTxt_;
  std::array<QToolButton*, 6> btnTexte_{};
};
