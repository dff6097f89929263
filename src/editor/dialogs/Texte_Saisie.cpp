#include "Texte_Saisie.h"

#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/EditorContext.h"
#include "editor/files/FileCopy.h"
#include "editor/files/Selection_fichier_texte.h"
#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitre = QStringLiteral("Editeur Scenova - Saisie/Modification de texte");
const QString kCrLf = QStringLiteral("\r\n");

// Largest text file the window edits: far beyond any text a page shows, small enough to type in.
constexpr qint64 kTailleMax = 64 * 1024 * 1024;

// Characters that a file name may not hold: they end a record field, separate folders, or are
// refused by a Windows computer or a USB key.
const QString kInterdits = QStringLiteral("|<>:\"/\\?*");

// Why a character cannot be typed into the name box, in French.
QString raison_refus(const QString& c) {
  if (c.size() == 1 && c.at(0).category() == QChar::Other_Control)
    return QStringLiteral("Un nom de fichier ne peut pas contenir de caractère de commande.");
  if (c.size() == 1 && kInterdits.contains(c.at(0)))
    return QStringLiteral("Un nom de fichier ne peut pas contenir le caractère « %1 ».").arg(c);
  return RecordFieldValidator::conseil_refus(c);
}

// The pictures of the six buttons, drawn so that they need no file.
QIcon icone(int bouton) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen trait(QColor(40, 40, 40), 1.2);
  auto feuille = [&](QRectF r) {
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(trait);
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
  };
  auto lignes = [&](QRectF r) {
    p.setPen(QPen(QColor(90, 110, 160), 1));
    for (qreal y = r.top() + 8; y < r.bottom() - 2; y += 3) p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
  };
  switch (bouton) {
    case Texte_Saisie::Nouveau:
      feuille(QRectF(5.5, 2.5, 13, 19));
      break;
    case Texte_Saisie::Ouvrir:
      p.setPen(trait);
      p.setBrush(QColor(230, 190, 70));
      p.drawRect(QRectF(2.5, 6.5, 17, 13));
      p.setBrush(QColor(250, 215, 100));
      p.drawPolygon(QPolygonF({QPointF(5.5, 10.5), QPointF(22.5, 10.5), QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
      break;
    case Texte_Saisie::Enregistrer:
      p.setPen(trait);
      p.setBrush(QColor(60, 90, 170));
      p.drawRect(QRectF(3.5, 3.5, 17, 17));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6.5, 3.5, 11, 7));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(7.5, 14.5, 9, 6));
      break;
    case Texte_Saisie::Couper:
      p.setPen(QPen(QColor(40, 40, 40), 1.6));
      p.drawLine(QPointF(8, 2), QPointF(15, 15));
      p.drawLine(QPointF(16, 2), QPointF(9, 15));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(180, 30, 30), 1.8));
      p.drawEllipse(QPointF(7.5, 18), 3.5, 3.5);
      p.drawEllipse(QPointF(16.5, 18), 3.5, 3.5);
      break;
    case Texte_Saisie::Copier:
      feuille(QRectF(2.5, 2.5, 11, 14));
      lignes(QRectF(2.5, 2.5, 11, 14));
      feuille(QRectF(9.5, 7.5, 11, 14));
      lignes(QRectF(9.5, 7.5, 11, 14));
      break;
    case Texte_Saisie::Coller:
      p.setPen(trait);
      p.setBrush(QColor(170, 120, 60));
      p.drawRoundedRect(QRectF(3.5, 3.5, 15, 18), 2, 2);
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(7.5, 1.5, 7, 4));
      feuille(QRectF(10.5, 9.5, 11, 13));
      lignes(QRectF(10.5, 9.5, 11, 13));
      break;
  }
  return QIcon(pixmap);
}

const char* const kBulles[6] = {"Nouveau texte",        "Ouvrir un fichier texte", "Enregistrer le texte",
                                "Couper",               "Copier",                  "Coller"};

// A file name to save a text under: one that names a folder or leaves the texts folder is
// refused, and so is a name the record files or a Windows computer cannot hold. A new name that
// begins with a point would hide the text from the text lists; a text already there keeps its own.
QString refus_nom(const QString& nom, const QString& dossier) {
  if (nom.startsWith(u'.') && (dossier.isEmpty() || !trouve_fichier(dossier, nom).found()))
    return QStringLiteral("Le nom du fichier ne peut pas commencer par un point.");
  // What Windows and the file systems of USB keys and of this computer all accept.
  if (nom.size() > 255 || nom.toUtf8().size() > 255)
    return QStringLiteral("Le nom du fichier est trop long (255 caractères au plus).");
  return FileCopy::invalidNameReason(nom);
}

}  // namespace

QString Texte_Saisie::demande(const QString& enreg, EditorContext& contexte, QWidget* parent) {
  Texte_Saisie dialog(enreg, contexte, {}, parent);
  dialog.exec();
  return dialog.reponse();
}

QString Texte_Saisie::nom_avec_extension(const QString& saisie) {
  QString nom = saisie.trimmed();
  if (nom.isEmpty()) return nom;
  if (!nom.right(4).endsWith(QStringLiteral(".TXT"), Qt::CaseInsensitive)) nom += QStringLiteral(".TXT");
  return nom;
}

bool Texte_Saisie::lit_texte(const QString& path, QString* texte, QString* erreur) {
  QByteArray bytes;
  // One byte past the limit tells a file at the limit from a larger one.
  if (!FileSystem::readBytes(path, &bytes, kTailleMax + 1)) {
    *erreur = QStringLiteral("Le fichier « %1 » ne peut pas être lu.").arg(QDir::toNativeSeparators(path));
    return false;
  }
  if (bytes.size() > kTailleMax) {
    *erreur = QStringLiteral("Le fichier « %1 » est trop grand (plus de %2 Mo) pour être modifié ici.")
                  .arg(QDir::toNativeSeparators(path))
                  .arg(kTailleMax / (1024 * 1024));
    return false;
  }
  // Saving adds one line end after the last line; the lines alone are the text.
  *texte = TextEncoding::splitLines(TextEncoding::decode(bytes)).join(kCrLf);
  return true;
}

Texte_Saisie::Texte_Saisie(const QString& enreg, EditorContext& contexte, const ChoixTexte& choixTexte,
                           QWidget* parent)
    : AnswerDialog(parent, kSizableWindow),
      contexte_(contexte),
      choixTexte_(choixTexte ? choixTexte : ChoixTexte(&Selection_fichier_texte::demande)),
      enreg_(enreg) {
  construit();

  QString probleme;
  const QString nom = lit_champ(cle::kFichierTexte, enreg_).trimmed();
  if (nom.isEmpty()) {
    propose_nom_libre();
  } else {
    RecordFieldValidator::montre(saisieNomfic_, nom);
    // Only a bare name is read: a name with a folder in it would read outside the texts folder.
    const RecordFile fichier =
        contexte_.dossiers.texte.isEmpty() ? RecordFile() : trouve_fichier(contexte_.dossiers.texte, nom);
    QString texte;
    if (fichier.found()) {
      if (lit_texte(fichier.path, &texte, &probleme)) {
        montre_texte(texte, false);
      } else {
        // Its name stays free: saving under it would replace a text this window could not show.
        propose_nom_libre();
      }
    }
  }
  saisieTxt_->setFocus();
  if (!probleme.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this, probleme] { erreur(probleme + QStringLiteral("\nUn nouveau nom de fichier est proposé.")); },
        Qt::QueuedConnection);
  }
}

void Texte_Saisie::construit() {
  dress(QStringLiteral("Texte_Saisie"), kTitre);
  // Centred on the screen the editor is on.
  setPlacement(Placement::OnScreen);
  // Escape reaches reject(), which asks before a changed text is dropped.
  setEscapeCancels(false);
  resize(pixels(7395), pixels(6300));

  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(pixels(120), pixels(90), pixels(120), pixels(120));
  colonne->setSpacing(pixels(90));

  auto* ligne = new QHBoxLayout;
  ligne->setSpacing(pixels(30));
  const QKeySequence raccourcis[3] = {QKeySequence::New, QKeySequence::Open, QKeySequence::Save};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("btn_texte(%1)").arg(i));
    b->setIcon(icone(i));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);  // a border marks the button under the mouse
    b->setToolTip(QString::fromUtf8(kBulles[i]));
    b->setAccessibleName(QString::fromUtf8(kBulles[i]));
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, i] { agit(i); });  // keyboard
    btnTexte_[i] = b;
    ligne->addWidget(b);
    if (i < 3) {
      auto* raccourci = new QShortcut(raccourcis[i], this);
      connect(raccourci, &QShortcut::activated, this, [this, i] { agit(i); });
    }
    if (i == 2) ligne->addSpacing(pixels(240));
  }
  ligne->addSpacing(pixels(240));
  auto* etiqNom = new QLabel(QStringLiteral("&Nom du fichier :"), this);
  etiqNom->setObjectName(QStringLiteral("etiq_nomfic"));
  ligne->addWidget(etiqNom);
  saisieNomfic_ = new QLineEdit(this);
  saisieNomfic_->setObjectName(QStringLiteral("Saisie_nomfic"));
  saisieNomfic_->setValidator(new RecordFieldValidator(
      saisieNomfic_,
      [this](const QString& raison) {
        signale_bip();
        RecordFieldValidator::bulle(saisieNomfic_, raison);
      },
      {.interdits = kInterdits, .raison = raison_refus}));
  etiqNom->setBuddy(saisieNomfic_);
  ligne->addWidget(saisieNomfic_, 1);
  colonne->addLayout(ligne);

  auto* etiqTexte = new QLabel(QStringLiteral("&Texte :"), this);
  etiqTexte->setObjectName(QStringLiteral("etiq_texte"));
  colonne->addWidget(etiqTexte);
  saisieTxt_ = new QPlainTextEdit(this);
  saisieTxt_->setObjectName(QStringLiteral("Saisie_txt"));
  saisieTxt_->setFont(police(QStringLiteral("Arial"), 10));
  saisieTxt_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  saisieTxt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  saisieTxt_->setTabChangesFocus(true);
  etiqTexte->setBuddy(saisieTxt_);
  colonne->addWidget(saisieTxt_, 1);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  QPushButton* annuler = button(QStringLiteral("btn_annuler"), QStringLiteral("&Annuler"), 1215, 375, this);
  connect(annuler, &QPushButton::clicked, this, &Texte_Saisie::reject);
  boutons->addWidget(annuler);
  QPushButton* ok = button(QStringLiteral("btn_Enregistrer"), QStringLiteral("&Ok"), 1215, 375, this);
  connect(ok, &QPushButton::clicked, this, &Texte_Saisie::valide);
  boutons->addWidget(ok);
  colonne->addLayout(boutons);

  setTabOrder(saisieTxt_, saisieNomfic_);
}

bool Texte_Saisie::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 6; ++i) {
    if (watched != btnTexte_[i]) continue;
    // The buttons act as soon as any mouse button goes down on them; the action runs once the
    // press is handled, so that a chooser it opens gets the mouse as a fresh window.
    if (event->type() == QEvent::MouseButtonPress) {
      QMetaObject::invokeMethod(this, [this, i] { agit(i); }, Qt::QueuedConnection);
      return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseButtonRelease) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Texte_Saisie::agit(int bouton) {
  switch (bouton) {
    case Nouveau: nouveau(); break;
    case Ouvrir: ouvre(); break;
    case Enregistrer: enregistre_texte(); break;
    case Couper: coupe(); break;
    case Copier: copie(); break;
    case Coller: colle(); break;
    default: break;
  }
}

void Texte_Saisie::montre_texte(const QString& texte, bool annulable) {
  QString lignes = texte;
  lignes.replace(kCrLf, QStringLiteral("\n"));
  if (annulable) {
    // The text it replaces comes back with the text box's own undo (Ctrl+Z).
    QTextCursor curseur(saisieTxt_->document());
    curseur.select(QTextCursor::Document);
    curseur.insertText(lignes);
    saisieTxt_->moveCursor(QTextCursor::Start);
  } else {
    saisieTxt_->setPlainText(lignes);
  }
  saisieTxt_->document()->setModified(false);
}

void Texte_Saisie::propose_nom_libre() {
  RecordFieldValidator::montre(saisieNomfic_, contexte_.dossiers.texte.isEmpty()
                                                  ? QStringLiteral("TEXTE_001.TXT")
                                                  : nom_fichier_texte_libre(contexte_.dossiers.texte));
}

QString Texte_Saisie::texte() const {
  // The raw text keeps what the plain-text form would change (non-breaking spaces).
  QString texte = saisieTxt_->document()->toRawText();
  QString resultat;
  resultat.reserve(texte.size() + texte.size() / 32);
  for (const QChar c : texte) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) resultat += kCrLf;
    else resultat += c;
  }
  return resultat;
}

void Texte_Saisie::nouveau() {
  montre_texte(QString(), true);
  propose_nom_libre();
  saisieTxt_->setFocus();
}

void Texte_Saisie::ouvre() {
  const QString& dossier = contexte_.dossiers.texte;
  QString requete = cle::kFiltre + QStringLiteral("*.TXT|") + cle::kDossierSource +
                    lit_champ(cle::kSourceTexte, contexte_.parametres) + u'|' + cle::kDossierDestination + dossier +
                    u'|' + cle::kRenomme + QStringLiteral("0|") + cle::kFichier + QStringLiteral("0|");
  const QString nom = saisieNomfic_->text().trimmed();
  if (!nom.isEmpty()) requete = ecrit_champ(cle::kFichier, requete, dossier + nom);

  const QString reponse = choixTexte_(requete, this);
  if (reponse.isEmpty()) return;
  const QString fichier = lit_champ(cle::kFichier, reponse);
  RecordFieldValidator::montre(saisieNomfic_, fichier);
  const RecordFile choisi = dossier.isEmpty() ? RecordFile() : trouve_fichier(dossier, fichier.trimmed());
  if (choisi.found()) {
    QString texte, probleme;
    if (lit_texte(choisi.path, &texte, &probleme)) montre_texte(texte, true);
    else erreur(probleme);
  }
  contexte_.parametres =
      ecrit_champ(cle::kSourceTexte, contexte_.parametres, lit_champ(cle::kDossierSource, reponse));
  saisieTxt_->setFocus();
}

void Texte_Saisie::coupe() {
  QApplication::clipboard()->clear();
  if (!saisieTxt_->textCursor().hasSelection()) {
    signale_bip();
    return;
  }
  saisieTxt_->cut();
}

void Texte_Saisie::copie() {
  QApplication::clipboard()->clear();
  if (!saisieTxt_->textCursor().hasSelection()) {
    signale_bip();
    return;
  }
  saisieTxt_->copy();
}

void Texte_Saisie::colle() {
  const QString texte = QApplication::clipboard()->text();
  // An empty clipboard would only delete the selection.
  if (texte.isEmpty()) {
    signale_bip();
    return;
  }
  saisieTxt_->insertPlainText(texte);
}

bool Texte_Saisie::enregistre_texte() {
  const QString saisie = saisieNomfic_->text().trimmed();
  if (saisieNomfic_->text() != saisie) RecordFieldValidator::montre(saisieNomfic_, saisie);
  if (saisie.isEmpty()) return false;

  const QString nom = nom_avec_extension(saisie);
  const QString raison = refus_nom(nom, contexte_.dossiers.texte);
  if (!raison.isEmpty()) {
    erreur(raison + QStringLiteral("\nChoisissez un autre nom de fichier."));
    saisieNomfic_->setFocus();
    return false;
  }
  const QString& dossier = contexte_.dossiers.texte;
  if (dossier.isEmpty()) {
    erreur(QStringLiteral("Aucune présentation n'est ouverte : le texte ne peut pas être enregistré."));
    return false;
  }
  if (saisieNomfic_->text() != nom) RecordFieldValidator::montre(saisieNomfic_, nom);

  // A presentation copied without its texts folder gets one.
  // (A failure shows when the text is written.)
  if (!FileSystem::isDirectory(dossier)) cree_arborescence(dossier);
  // The earlier version reads texts in Windows-1252 only: a text that needs more is written as
  // UTF-8 once the author agrees, knowing that the earlier version will not show it right.
  const QString contenu = texte() + kCrLf;
  const QStringList manquants = caracteres_hors_1252(contenu);
  if (!manquants.isEmpty() && !accepte_utf8(manquants)) {
    saisieTxt_->setFocus();
    return false;
  }
  QString probleme;
  const bool ecrit = manquants.isEmpty() ? ecrit_texte(dossier + nom, contenu, &probleme)
                                         : ecrit_texte_utf8(dossier + nom, contenu, &probleme);
  if (!ecrit) {
    erreur(QStringLiteral("Le texte n'a pas pu être enregistré.\n") + probleme);
    return false;
  }
  saisieTxt_->document()->setModified(false);
  return true;
}

bool Texte_Saisie::accepte_utf8(const QStringList& manquants) {
  const bool un = manquants.size() == 1;
  QMessageBox box(QMessageBox::Question, kTitre,
                  QStringLiteral("Le texte contient %1 : la version précédente de Scenova ne sait pas %2.\n"
                                 "Le texte peut être enregistré quand même, mais la version précédente ne "
                                 "l'affichera pas correctement.\n"
                                 "Voulez-vous l'enregistrer ainsi ?")
                      .arg(cite_caracteres(manquants),
                           un ? QStringLiteral("afficher ce caractère") : QStringLiteral("afficher ces caractères")),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName(QStringLiteral("question_utf8"));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void Texte_Saisie::valide() {
  if (!enregistre_texte()) return;
  enreg_ = ecrit_champ(cle::kFichierTexte, enreg_, saisieNomfic_->text());
  confirm(enreg_);
}

void Texte_Saisie::reject() {
  if (saisieTxt_->document()->isModified()) {
    QMessageBox box(QMessageBox::Question, kTitre,
                    QStringLiteral("Le texte a été modifié et n'a pas été enregistré.\n"
                                   "Voulez-vous fermer la fenêtre sans l'enregistrer ?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
  }
  // The answer stays empty, as it is until "&Ok".
  AnswerDialog::reject();
}

void Texte_Saisie::signale_bip() {
  QApplication::beep();
  emit bip();
}

void Texte_Saisie::erreur(const QString& texte) {
  QMessageBox box(QMessageBox::Critical, kTitre, texte, QMessageBox::Ok, this);
  box.exec();
}
