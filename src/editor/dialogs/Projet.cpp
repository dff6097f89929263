/*
 * Runs the project definition dialog, which edits a presentation record held in enreg_. The author
 * types a title and a folder name. "<- &Créer" checks the name with folderNameProblem, creates the
 * folder and its subfolders under the program folder, and writes the name into the record; this
 * fixes the folder, shows the music, colour and check box settings, and enables "&Ok". Each
 * setting writes enreg_ at once, and affiche_projet redraws them all from it. The title reaches
 * the record only at "&Ok", which answers enreg_.
 */
#include "Projet.h"

#include "Choix_couleur.h"
#include "RecordFieldValidator.h"
#include "core/Couleur.h"
#include "core/Dossiers.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/EditorContext.h"
#include "editor/files/Selection_fichier_son.h"
#include "platform/FileSystem.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Characters a title or folder box may take: typing stops at 50 (a longer text that came from a
// record is kept whole), and a character the record files cannot hold is refused with a note.
constexpr int kLongueurSaisie = 50;

QLabel* etiquette(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A bordered label that shows a value of the record.
QLabel* case_valeur(const QString& name, Qt::Alignment alignment, QWidget* parent) {
  auto* label = etiquette(name, QString(), parent);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(alignment | Qt::AlignVCenter);
  // The fixed height matches the music buttons and the colour preview beside these boxes.
  label->setFixedHeight(pixels(285));
  label->setIndent(pixels(45));
  return label;
}

}  // namespace

// Derives a folder name from a title one character at a time. A space becomes '_', codes from 'A'
// to 'z' are kept, the listed lower-case accented letters lose their accent, and everything else
// is dropped, digits and capital accented letters included. For example, "Été à l'école 3" gives
// "te_a_lecole_".
QString Projet::folderNameFromTitle(const QString& titre) {
  QString nom;
  for (const QChar c : titre) {
    const char16_t u = c.unicode();
    if (u == u' ') nom += u'_';
    else if (u >= u'A' && u <= u'z') nom += c;
    else if (u == u'à' || u == u'â' || u == u'ä') nom += u'a';
    else if (u == u'é' || u == u'è' || u == u'ê' || u == u'ë') nom += u'e';
    else if (u == u'ï' || u == u'î') nom += u'i';
    else if (u == u'ö' || u == u'ô') nom += u'o';
    else if (u == u'ü' || u == u'ù' || u == u'û') nom += u'u';
  }
  return nom;
}

// Returns the text of the first rule the name breaks, or an empty string when it breaks none. The
// checks run in the order shown, so a blank name is reported before any bad character.
QString Projet::folderNameProblem(const QString& nom) {
  if (nom.trimmed().isEmpty()) return QStringLiteral("Vous devez compléter le champ 'dossier'");
  if (nom == u"." || nom == u"..")
    return QStringLiteral("« %1 » ne peut pas être le nom d'un dossier de présentation.").arg(nom);
  // The comparison ignores case, so "_Ressources" is refused too.
  if (nom.compare(QStringLiteral("_ressources"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Le dossier « %1 » est réservé au programme : choisissez un autre nom.").arg(nom);
  // Separators, and the characters that a Windows computer or a USB key refuses in a name.
  for (const QChar c : nom) {
    if (QStringLiteral("/\\:*?\"<>|").contains(c))
      return QStringLiteral("Le nom du dossier ne peut pas contenir le caractère « %1 ».").arg(c);
  }
  // Next comes the first character the record files cannot hold, named the way
  // RecordFieldValidator names it.
  const QString refuse = RecordFieldValidator::caractere_refuse(nom);
  if (!refuse.isEmpty())
    return QStringLiteral("Le nom du dossier ne peut pas contenir %1.")
        .arg(RecordFieldValidator::nom_caractere(refuse));
  if (nom.endsWith(u'.')) return QStringLiteral("Le nom du dossier ne peut pas se terminer par un point.");
  // Device names that Windows, where presentations are played too, never takes as a folder.
  static const QRegularExpression kReserve(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
  // Matches a device name on its own or followed by any extension, in any case: "NUL" and
  // "com1.txt" are refused, but "console" and "com0" are not.
  if (kReserve.match(nom).hasMatch())
    return QStringLiteral("Le nom « %1 » est réservé par Windows : choisissez un autre nom de dossier.").arg(nom);
  return {};
}

// An empty choixSon falls back to the editor's own sound chooser, so choisit_musique always has a
// chooser to call.
Projet::Projet(const QString& echange, EditorContext& contexte, const ChoixSon& choixSon, QWidget* parent)
    : AnswerDialog(parent),
      contexte_(contexte),
      choixSon_(choixSon ? choixSon : ChoixSon(&Selection_fichier_son::demande)),
      enreg_(echange) {
  // The close box hands the request back, except for a new project: its default record names no
  // folder, so taking it back would attach the editor to nothing.
  if (!lit_champ(cle::kDossierPresentation, echange).trimmed().isEmpty()) setCloseBoxAnswer(echange);
  // The controls must exist before the existing-project state and the boxes below can be set.
  construit();
  // An existing project's folder is fixed, and its record stays as it came.
  if (!reponse().isEmpty()) montre_dossier_pret();
  // The boxes are filled once: what the author types stays in them, and reaches the record at
  // "&Ok" (the folder's name at "<- &Créer").
  RecordFieldValidator::montre(saisieTitre_, lit_champ(cle::kTitrePresentation, enreg_).trimmed());
  RecordFieldValidator::montre(saisieDossier_, lit_champ(cle::kDossierPresentation, enreg_).trimmed());
  // This fills the settings part too, even though it stays hidden until a folder is fixed.
  affiche_projet();
  saisieTitre_->setFocus();
}

void Projet::construit() {
  dress(QStringLiteral("Projet"), QStringLiteral("Editeur Scenova - Définition du projet"), 8.25, true);
  paintWhite();

  const int largeur = pixels(7800);
  auto* colonne = new QVBoxLayout(this);
  colonne->setSizeConstraint(QLayout::SetFixedSize);
  colonne->setContentsMargins(pixels(180), pixels(180), pixels(180), pixels(180));
  colonne->setSpacing(pixels(90));

  auto* etiqTitre = etiquette(
      QStringLiteral("Etiqu(2)"),
      QStringLiteral("1 - Entrez le titre de votre présentation. Ce titre apparaîtra dans la liste des "
                     "présentations disponibles afin de permettre à l'utilisateur de faire son choix s'il y "
                     "en a plusieurs (par exemple : 'Notre classe nature')"),
      this);
  etiqTitre->setWordWrap(true);
  etiqTitre->setFixedWidth(largeur);
  colonne->addWidget(etiqTitre);

  saisieTitre_ = new QLineEdit(this);
  saisieTitre_->setObjectName(QStringLiteral("saisie_titre"));
  // Both boxes report a refused character through signale, so the note appears in the red line
  // under the folder row.
  saisieTitre_->setValidator(new RecordFieldValidator(
      saisieTitre_, [this](const QString& t) { signale(t); }, {.longueurMax = kLongueurSaisie}));
  // textEdited fires only for the author's own edits, not for setText, so filling the box from the
  // record does not rewrite the folder name.
  connect(saisieTitre_, &QLineEdit::textEdited, this, &Projet::titre_modifie);
  colonne->addWidget(saisieTitre_);
  colonne->addSpacing(pixels(90));

  auto* etiqDossier = etiquette(
      QStringLiteral("Etiqu(1)"),
      QStringLiteral("2 - Modifiez éventuellement le nom du dossier destiné à contenir votre présentation. Ce "
                     "dossier sera placé à l'intérieur du dossier SCENOVA. Tous les écrans, vignettes, sons et "
                     "textes y seront placés."),
      this);
  etiqDossier->setWordWrap(true);
  etiqDossier->setFixedWidth(largeur);
  colonne->addWidget(etiqDossier);

  auto* ligneDossier = new QHBoxLayout;
  saisieDossier_ = new QLineEdit(this);
  saisieDossier_->setObjectName(QStringLiteral("saisie_dossier"));
  saisieDossier_->setValidator(new RecordFieldValidator(
      saisieDossier_, [this](const QString& t) { signale(t); }, {.longueurMax = kLongueurSaisie}));
  // Any edit of the folder name clears an earlier warning.
  connect(saisieDossier_, &QLineEdit::textEdited, this, [this] { avertissement_->hide(); });
  ligneDossier->addWidget(saisieDossier_, 1);
  btnCreerDossier_ = button(QStringLiteral("btn_créer_dossier"), QStringLiteral("<- &Créer"), this);
  btnCreerDossier_->setFixedWidth(pixels(1200));
  connect(btnCreerDossier_, &QPushButton::clicked, this, &Projet::cree_dossier);
  ligneDossier->addWidget(btnCreerDossier_);
  colonne->addLayout(ligneDossier);

  avertissement_ = etiquette(QStringLiteral("etiq_avertissement"), QString(), this);
  avertissement_->setWordWrap(true);
  avertissement_->setFixedWidth(largeur);
  avertissement_->setStyleSheet(QStringLiteral("color: #C00000;"));
  // The hidden warning keeps its room, so the fixed-size window does not grow or shrink as
  // warnings come and go. The single space gives the label one line of height.
  QSizePolicy garde = avertissement_->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  avertissement_->setSizePolicy(garde);
  avertissement_->setText(QStringLiteral(" "));
  avertissement_->hide();
  colonne->addWidget(avertissement_);

  colonne->addWidget(construit_parametres());

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  QPushButton* annuler = cancelButton(this);
  annuler->setFixedSize(pixels(1215), pixels(375));
  boutons->addWidget(annuler);
  btnOk_ = button(QStringLiteral("btn_ok"), QStringLiteral("&Ok"), this);
  btnOk_->setFixedSize(pixels(1215), pixels(375));
  btnOk_->setDefault(true);
  // Stays disabled until montre_dossier_pret, so a project cannot be answered without a fixed
  // folder.
  btnOk_->setEnabled(false);
  connect(btnOk_, &QPushButton::clicked, this, [this] {
    // The title typed reaches the record here only.
    const QString titre = saisieTitre_->text().trimmed();
    // An unchanged title is not rewritten, so a record whose title had surrounding spaces keeps
    // them unless the author changes the title.
    if (titre != lit_champ(cle::kTitrePresentation, enreg_).trimmed())
      enreg_ = ecrit_champ(cle::kTitrePresentation, enreg_, titre);
    confirm(enreg_);
  });
  boutons->addWidget(btnOk_);
  colonne->addLayout(boutons);
}

QWidget* Projet::construit_parametres() {
  supportParametres_ = new QFrame(this);
  supportParametres_->setObjectName(QStringLiteral("Support_paramètres"));
  // The settings part is hidden but keeps its room, so the dialog has its full size from the start
  // and does not move when montre_dossier_pret shows it.
  QSizePolicy garde = supportParametres_->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  supportParametres_->setSizePolicy(garde);
  supportParametres_->hide();

  auto* grille = new QGridLayout(supportParametres_);
  grille->setContentsMargins(0, pixels(60), 0, 0);
  grille->setHorizontalSpacing(pixels(90));
  grille->setVerticalSpacing(pixels(60));
  grille->setColumnStretch(1, 1);
  grille->addWidget(etiquette(QStringLiteral("Etiqu(3)"), QStringLiteral("Musiques de fond (jouées en boucle) :"),
                              supportParametres_),
                    0, 0, 1, 2);
  grille->addWidget(etiquette(QStringLiteral("Etiqu(5)"), QStringLiteral("Volume G et D"), supportParametres_), 0,
                    2, 1, 2, Qt::AlignRight);
  const char* const legendes[] = {"1 ->", "2 ->", "3 ->", "4->"};
  // Four music rows, indexed 0 to 3, go in grid rows 1 to 4. Each index is captured by value, so a
  // button always opens its own row.
  for (int i = 0; i < 4; ++i) {
    auto* choix = button(QStringLiteral("btn_choix_Musique(%1)").arg(i), QLatin1String(legendes[i]),
                         supportParametres_);
    choix->setFixedSize(pixels(615), pixels(285));
    choix->setToolTip(QStringLiteral("Choisir la musique de fond %1").arg(i + 1));
    connect(choix, &QPushButton::clicked, this, [this, i] { choisit_musique(i); });
    grille->addWidget(choix, i + 1, 0);
    saisieMusique_[i] = case_valeur(QStringLiteral("saisie_musique(%1)").arg(i), Qt::AlignLeft, supportParametres_);
    grille->addWidget(saisieMusique_[i], i + 1, 1);
    volumeGauche_[i] =
        case_valeur(QStringLiteral("saisie_volume_gauche(%1)").arg(i), Qt::AlignRight, supportParametres_);
    volumeGauche_[i]->setFixedWidth(pixels(570));
    grille->addWidget(volumeGauche_[i], i + 1, 2);
    volumeDroit_[i] =
        case_valeur(QStringLiteral("saisie_volume_droit(%1)").arg(i), Qt::AlignRight, supportParametres_);
    volumeDroit_[i]->setFixedWidth(pixels(570));
    grille->addWidget(volumeDroit_[i], i + 1, 3);
  }

  auto* ligneCouleur = new QHBoxLayout;
  ligneCouleur->addWidget(etiquette(QStringLiteral("Etiqu(0)"),
                                    QStringLiteral("Couleur de l'arrière plan (s'il est visible sous les pages) :"),
                                    supportParametres_),
                          1);
  apercuCouleur_ = new QFrame(supportParametres_);
  apercuCouleur_->setObjectName(QStringLiteral("aperçu_couleur"));
  apercuCouleur_->setFrameShape(QFrame::Box);
  apercuCouleur_->setAutoFillBackground(true);
  apercuCouleur_->setFixedSize(pixels(855), pixels(285));
  ligneCouleur->addWidget(apercuCouleur_);
  ligneCouleur->addSpacing(pixels(90));
  auto* parcourir = button(QStringLiteral("btn_couleur_parcourir"), QStringLiteral("&Parcourir"), supportParametres_);
  parcourir->setFixedSize(pixels(1215), pixels(330));
  connect(parcourir, &QPushButton::clicked, this, &Projet::choisit_couleur);
  ligneCouleur->addWidget(parcourir);
  // Grid row 5 stays empty as a gap above the colour row.
  grille->setRowMinimumHeight(5, pixels(60));
  grille->addLayout(ligneCouleur, 6, 0, 1, 4);

  cocheBarre_ = new QCheckBox(QStringLiteral("La barre des tâches de Windows restera apparente"), supportParametres_);
  cocheBarre_->setObjectName(QStringLiteral("Coche_barre"));
  // clicked is not emitted by setChecked, so affiche_projet can check the boxes without writing
  // the record; only the author's click stores 1 or 0.
  connect(cocheBarre_, &QCheckBox::clicked, this, [this](bool etat) { coche(cle::kBarreTaches, etat); });
  grille->addWidget(cocheBarre_, 7, 0, 1, 4);
  cocheBoutons_ =
      new QCheckBox(QStringLiteral("Les boutons de navigation seront visibles au lancement"), supportParametres_);
  cocheBoutons_->setObjectName(QStringLiteral("Coche_boutons"));
  connect(cocheBoutons_, &QCheckBox::clicked, this, [this](bool etat) { coche(cle::kBoutonsNavigation, etat); });
  grille->addWidget(cocheBoutons_, 8, 0, 1, 4);
  return supportParametres_;
}

// Redraws every setting from enreg_, both at start and after each choice; a flag other than 0
// checks its box.
void Projet::affiche_projet() {
  for (int i = 0; i < 4; ++i) {
    volumeGauche_[i]->setText(lit_champ(cle::volumeGMusique(i), enreg_));
    volumeDroit_[i]->setText(lit_champ(cle::volumeDMusique(i), enreg_));
    const QString musique = lit_champ(cle::fichierMusique(i), enreg_).trimmed();
    saisieMusique_[i]->setText(musique);
    saisieMusique_[i]->setToolTip(musique);
  }
  QPalette p = apercuCouleur_->palette();
  p.setColor(QPalette::Window, couleur_champ(cle::kCouleurArrierePlan, enreg_));
  apercuCouleur_->setPalette(p);
  cocheBarre_->setChecked(lit_nombre_champ(cle::kBarreTaches, enreg_) != 0);
  cocheBoutons_->setChecked(lit_nombre_champ(cle::kBoutonsNavigation, enreg_) != 0);
}

void Projet::titre_modifie(const QString& texte) {
  avertissement_->hide();
  // While "<- &Créer" is still enabled, the folder box follows the title, so "Notre classe" gives
  // "Notre_classe". Once the folder is fixed, typing a title leaves the folder box alone.
  if (btnCreerDossier_->isEnabled()) RecordFieldValidator::montre(saisieDossier_, folderNameFromTitle(texte));
}

void Projet::cree_dossier() {
  QString nom = saisieDossier_->text();
  if (nom.trimmed().isEmpty()) {
    erreur(QStringLiteral("Vous devez compléter le champ 'dossier'"));
    return;
  }
  // One trailing separator is dropped before trimming. "Classe/" becomes "Classe", while "Classe/
  // " trims to "Classe/" and is then refused for its '/'.
  if (nom.endsWith(u'\\') || nom.endsWith(u'/')) nom.chop(1);
  nom = nom.trimmed();
  const QString probleme = folderNameProblem(nom);
  if (!probleme.isEmpty()) {
    erreur(probleme);
    saisieDossier_->setFocus();
    return;
  }

  // A folder of the same name in another letter case is the same folder on a USB key and for
  // every path of the presentation's records.
  const QString chemin = FileSystem::resolveCase(contexte_.dossiers.programme + nom);
  // An existing folder is reused unless its descr.txt shows it already holds a presentation; a
  // folder without that file goes straight to the subfolders.
  if (FileSystem::isDirectory(chemin)) {
    const QString descr = avec_separateur(chemin) + QStringLiteral("descr.txt");
    if (fichier_existe(descr)) {
      // The title comes from the first line of descr.txt, read as a record; an empty title is
      // shown as "sans titre".
      const QString titre = lit_champ(cle::kTitrePresentation, lit_premiere_ligne(descr)).trimmed();
      erreur(QStringLiteral("Le dossier « %1 » contient déjà la présentation « %2 ».\n"
                            "Choisissez un autre nom de dossier pour ne pas la remplacer.")
                 .arg(QFileInfo(chemin).fileName(), titre.isEmpty() ? QStringLiteral("sans titre") : titre));
      saisieDossier_->setFocus();
      saisieDossier_->selectAll();
      return;
    }
  } else if (QString raison; !cree_arborescence(chemin, &raison)) {
    // A file of that name is in the way as much as a folder that cannot be written.
    erreur(QStringLiteral("Le dossier « %1 » ne peut pas être créé.\n%2\n"
                          "Vérifiez qu'aucun fichier ne porte ce nom et que le dossier du programme "
                          "accepte l'écriture.")
               .arg(nom, raison));
    saisieDossier_->setFocus();
    return;
  }
  // If a subfolder fails, its message has already been shown; the folder stays editable so the
  // author can try again.
  if (!cree_sous_dossiers(chemin)) return;
  // The record gets the last part of the path as resolveCase gave it, not necessarily the letters
  // typed.
  dossier_pret(QFileInfo(chemin).fileName());
  btnOk_->setFocus();
}

// Creates each missing subfolder of kSousDossiers in turn and skips those already present in any
// letter case. It stops with a message at the first failure, and subfolders made before it remain.
bool Projet::cree_sous_dossiers(const QString& dossier) {
  const QString base = avec_separateur(dossier);
  for (const char* sous : kSousDossiers) {
    const QString chemin = FileSystem::resolveCase(base + QLatin1String(sous));
    if (FileSystem::isDirectory(chemin)) continue;
    QString raison;
    if (!cree_arborescence(base + QLatin1String(sous), &raison)) {
      erreur(QStringLiteral("Le dossier « %1 » ne peut pas être créé.\n%2\n"
                            "Vérifiez que le disque n'est pas plein et qu'il accepte l'écriture.")
                 .arg(base + QLatin1String(sous), raison));
      return false;
    }
  }
  return true;
}

// Writes the folder into the record and the box, then fixes the folder in the dialog.
void Projet::dossier_pret(const QString& nom) {
  enreg_ = ecrit_champ(cle::kDossierPresentation, enreg_, nom);
  RecordFieldValidator::montre(saisieDossier_, nom);
  montre_dossier_pret();
}

void Projet::montre_dossier_pret() {
  // The folder is fixed from now on: the box shows the folder the record names.
  saisieDossier_->setEnabled(false);
  btnCreerDossier_->setEnabled(false);
  avertissement_->hide();
  supportParametres_->show();
  btnOk_->setEnabled(true);
}

// Builds the sound chooser's request: the filter, the source folder remembered in the editor
// settings, the presentation's son subfolder as destination, and no renaming. The file and volume
// fields start at 0 and are then overwritten with the row's values. For folder "Classe", the
// destination is the program folder followed by "Classe", a separator, "son" and a separator.
void Projet::choisit_musique(int i) {
  const QString dossier = lit_champ(cle::kDossierPresentation, enreg_).trimmed();
  const QChar sep = QDir::separator();
  QString requete = cle::kFiltre + QStringLiteral("*.wav;*.mp3;*.mid|") + cle::kDossierSource +
                    lit_champ(cle::kSourceSon, contexte_.parametres) + u'|' +
                    cle::kDossierDestination + contexte_.dossiers.programme + dossier + sep +
                    QStringLiteral("son") + sep + u'|' +
                    cle::kRenomme + QStringLiteral("0|") + cle::kFichier + QStringLiteral("0|") + cle::kVolumeG +
                    QStringLiteral("0|") + cle::kVolumeD + QStringLiteral("0|");
  requete = ecrit_champ(cle::kFichier, requete, lit_champ(cle::fichierMusique(i), enreg_));
  requete = ecrit_champ(cle::kVolumeG, requete, lit_champ(cle::volumeGMusique(i), enreg_));
  requete = ecrit_champ(cle::kVolumeD, requete, lit_champ(cle::volumeDMusique(i), enreg_));

  const QString resultat = choixSon_(requete, this);
  // An empty answer changes nothing: the record, the settings and the display stay as they were.
  if (resultat.isEmpty()) return;
  enreg_ = ecrit_champ(cle::fichierMusique(i), enreg_, lit_champ(cle::kFichier, resultat));
  enreg_ = ecrit_champ(cle::volumeGMusique(i), enreg_, lit_champ(cle::kVolumeG, resultat));
  enreg_ = ecrit_champ(cle::volumeDMusique(i), enreg_, lit_champ(cle::kVolumeD, resultat));
  // The answer's source folder is kept in the editor settings, so the next request starts from it.
  contexte_.parametres = ecrit_champ(cle::kSourceSon, contexte_.parametres,
                                     lit_champ(cle::kDossierSource, resultat));
  affiche_projet();
}

void Projet::choisit_couleur() {
  const QString couleur = Choix_couleur::demande(lit_champ(cle::kCouleurArrierePlan, enreg_), contexte_, {}, this);
  // An empty answer leaves the colour unchanged.
  if (couleur.isEmpty()) return;
  enreg_ = ecrit_champ(cle::kCouleurArrierePlan, enreg_, couleur);
  affiche_projet();
}

void Projet::coche(const QString& cle, bool etat) { enreg_ = ecrit_champ(cle, enreg_, texte_nombre(etat ? 1 : 0)); }

// The note fills the space the hidden warning kept, and the next edit of either box hides it
// again.
void Projet::signale(const QString& texte) {
  avertissement_->setText(texte);
  avertissement_->show();
}

// Shows the error as a modal box over the dialog, with the dialog's title.
void Projet::erreur(const QString& texte) {
  QMessageBox box(QMessageBox::Critical, windowTitle(), texte, QMessageBox::Ok, this);
  box.exec();
}

// The static entry point: runs the dialog modally and returns its answer once the window has
// closed.
QString Projet::demande(const QString& echange, EditorContext& contexte, QWidget* parent, const ChoixSon& choixSon) {
  Projet dialog(echange, contexte, choixSon, parent);
  dialog.exec();
  return dialog.reponse();
}
