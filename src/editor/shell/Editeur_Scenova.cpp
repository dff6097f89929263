#include "Editeur_Scenova.h"

#include "Global.h"
#include "PageCanvas.h"
#include "PlayerLaunch.h"
#include "Settings.h"
#include "editor/dialogs/positionner.h"
#include "core/DefaultRecords.h"
#include "core/EtatFichierPage.h"
#include "core/FileStamp.h"
#include "core/Guillemets.h"
#include "core/Presentations.h"
#include "core/ProgramCommand.h"
#include "core/Record.h"
#include "core/Page.h"
#include "core/Paths.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/check/CheckReportWindow.h"
#include "editor/check/ObjectOutline.h"
#include "editor/dialogs/Aspect_Bouton.h"
#include "editor/dialogs/Aspect_Page.h"
#include "editor/dialogs/LinkDialogs.h"
#include "editor/dialogs/Parametrage_editeur.h"
#include "editor/dialogs/Projet.h"
#include "editor/dialogs/Texte_Saisie.h"
#include "editor/dialogs/Texte_forme.h"
#include "editor/dialogs/proprietes.h"
#include "editor/dialogs/titre_forme.h"
#include "editor/files/Choix_repertoire.h"
#include "media/Canal.h"
#include "platform/FileSystem.h"
#include "system/LanceDocument.h"
#include "widgets/AccessKeyMenu.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

const QString Editeur_Scenova::kCaptionDepart = QStringLiteral("Editeur Scenova V.3");
const QString Editeur_Scenova::kCaption = QStringLiteral("SCENOVA - Editeur de liens V 3.3");

namespace {

const QString kTitreAPropos = QStringLiteral("Scenova3 - Editeur de liens V 3.3 - 10/2016");

// The widths of the three readouts of the status bar, in twips.
constexpr int kLargeursEtat[3] = {1035, 1035, 3135};
constexpr int kHauteurEtat = 285;

// Longest title a recent entry shows; a description file holding a longer one is cut there so
// that the menu stays usable.
constexpr int kTitreRecentMax = 100;

// The codes of the checker's findings about an object wholly off the page: "Corriger…" opens the
// size and position dialog on it.
const QString kObjetHorsPage = QStringLiteral("objet-hors-page");
const QString kBoutonHorsPage = QStringLiteral("bouton-hors-page");

// Text shown in a menu entry as typed: its "&" is not an access key.
QString sans_cle(QString texte) { return texte.replace(u'&', QStringLiteral("&&")); }

// How "Objets sur la page › Position et taille" names a link button: its kind, then what tells it
// from the others (its tooltip, else the page it leads to).
QString nom_lien(const QString& enreg) {
  static const QHash<QString, QString> kGenres = {
      {genre::kLienTexte, QStringLiteral("Lien vers un texte")},
      {genre::kLienVignette, QStringLiteral("Lien vers une image")},
      {genre::kLienVideo, QStringLiteral("Lien vers une vidéo")},
      {genre::kLienSon, QStringLiteral("Lien vers un son")},
      {genre::kLienPage, QStringLiteral("Lien vers une page")},
      {genre::kLienApplication, QStringLiteral("Lien vers une application")},
      {genre::kLienDocument, QStringLiteral("Lien vers un document")},
      {genre::kLienWeb, QStringLiteral("Lien vers un site Web")},
      {genre::kLienSortie, QStringLiteral("Lien pour terminer")},
  };
  QString nom = kGenres.value(lit_champ(cle::kType, enreg), QStringLiteral("Lien"));
  QString detail = lit_champ(cle::kInfoBulle, enreg).trimmed();
  if (detail.isEmpty() && lit_champ(cle::kType, enreg) == genre::kLienPage)
    detail = lit_champ(cle::kFichierPage, enreg).trimmed();
  if (!detail.isEmpty()) nom += u' ' + entre_guillemets(detail.left(60));
  return sans_cle(nom);
}

// A recent entry's caption: its number as access key, then the title ("&" kept as typed).
QString legende_recent(int n, const QString& texte) {
  QString titre = texte.size() > kTitreRecentMax ? texte.left(kTitreRecentMax) + QChar(0x2026) : texte;
  return QStringLiteral("&%1 - ").arg(n) + titre.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

// The environment of the actions: the window's document, state, dialogs and project, its
// canvas as the live preview, and the window's own answers to the save and settings questions.
class Editeur_Scenova::Environnement final : public EditorEnvironment {
 public:
  explicit Environnement(Editeur_Scenova& fenetre) : fenetre_(fenetre) {}

  PageDocument& document() override { return fenetre_.document(); }
  EditorContext& contexte() override { return fenetre_.contexte_; }
  EditorDialogs& dialogues() override { return fenetre_.dialogues; }
  Project& projet() override { return fenetre_.projet_; }
  void apercu(PageDocument::Objet objet, const QString& enreg) override { fenetre_.fond()->apercu(objet, enreg); }
  void remontre(PageDocument::Objet objet) override { fenetre_.fond()->remontre(objet); }
  QRect zone(PageDocument::Cible cible) override { return fenetre_.fond()->zone(cible); }
  QSize taille_page() override { return fenetre_.fond()->size(); }
  bool demande_enregistrer() override { return fenetre_.demande_enregistrer(); }
  bool ecrit_parametres() override { return fenetre_.ecrit_parametres(); }

 private:
  Editeur_Scenova& fenetre_;
};

Editeur_Scenova::Editeur_Scenova(const QString& dossierProgramme, QWidget* parent)
    : Editeur_Scenova(dossiers_programme(dossierProgramme), parent) {}

Editeur_Scenova::Editeur_Scenova(const Dossiers& dossiers, QWidget* parent)
    : QMainWindow(parent),
      contexte_{dossiers, {}},
      recents_(contexte_.dossiers.defaut),
      env_(std::make_unique<Environnement>(*this)),
      projets_(*env_),
      objets_(*env_),
      liens_(*env_) {
  setObjectName(QStringLiteral("Editeur_Scenova"));
  setWindowTitle(kCaptionDepart);
  // No maximise box: the window opens maximised and stays so.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  contexte_.parametres = enreg_defaut(genre::kDefaut);
  construit_zone();
  construit_menus();
  dialogues_reels();
  suit_projet();
  // Ctrl+P opens the customisation dialog from anywhere in the window, even when its menu entry
  // is hidden.
  auto* ctrlP = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
  ctrlP->setContext(Qt::WindowShortcut);
  connect(ctrlP, &QShortcut::activated, this, &Editeur_Scenova::personnalise);
}

Editeur_Scenova::~Editeur_Scenova() = default;

void Editeur_Scenova::dialogues_reels() {
  dialogues.projet = [this](const QString& echange) { return Projet::demande(echange, contexte_, this); };
  dialogues.choix_repertoire = [this] { return Choix_repertoire::demande(contexte_.dossiers.programme, this); };
  dialogues.parametrage = [this](const QString& echange) {
    return Parametrage_editeur::demande(echange, contexte_.dossiers.defaut, this);
  };
  dialogues.message = [this](QMessageBox::Icon icon, const QString& titre, const QString& texte) {
    QMessageBox box(icon, titre, QString(), QMessageBox::Ok, isVisible() ? this : nullptr);
    MessageBoxes::setText(box, texte);
    box.exec();
  };
  dialogues.question = [this](const QString& titre, const QString& texte) {
    QMessageBox box(QMessageBox::Question, titre, QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    this);
    MessageBoxes::setText(box, texte);
    box.setDefaultButton(QMessageBox::Yes);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  };
  dialogues.choix = [this](QMessageBox::Icon icon, const QString& titre, const QString& texte,
                           const QStringList& reponses) {
    return MessageBoxes::choose(dessus(), icon, titre, texte, reponses);
  };
  // The file choosers and the text entry dialog, wired once: the window's own commands open them
  // over the window, a link dialog over itself. A page link's new page is made by the window, with
  // the page dialog stacked over the link dialog.
  LinkDialogServices& choix = services_;
  choix.texte_saisie = [this](const QString& e, QWidget* parent) {
    return Texte_Saisie::demande(e, contexte_, parent);
  };
  choix.nouvelle_page = [this](const QString& requete, QWidget*) { return cree_page_liee(requete); };
  dialogues.aspect_page = [this](const QString& echange) {
    return Aspect_Page::demande(echange, contexte_, dessus());
  };
  dialogues.selection_page = [this, c = choix.page](const QString& echange) { return c(echange, this); };
  dialogues.document = [this](const QString& fichier) {
    MessageBoxes boxes(this);
    lance_document(fichier, boxes);
  };
  dialogues.selection_image = [this, c = choix.image](const QString& echange) { return c(echange, this); };
  dialogues.selection_video = [this, c = choix.video](const QString& echange) { return c(echange, this); };
  dialogues.selection_son = [this, c = choix.son](const QString& echange) { return c(echange, this); };
  dialogues.titre_forme = [this](const QString& e, const Apercu& a) { return titre_forme::demande(e, contexte_, a, this); };
  dialogues.texte_forme = [this](const QString& e, const Apercu& a) { return Texte_forme::demande(e, contexte_, a, this); };
  dialogues.texte_saisie = [this, c = choix.texte_saisie](const QString& e) { return c(e, this); };
  dialogues.proprietes = [this](const QString& e) { return proprietes::demande(e, contexte_, this); };
  // The button aspect and placing dialogs open from the main window or from a link dialog: each
  // stacks over the window that is open.
  dialogues.aspect_bouton = [this](const QString& e, LinkRequest r) {
    return Aspect_Bouton::demande(e, contexte_, dessus(), r);
  };
  dialogues.positionner = [this](const QString& e) {
    const FormatDialog formatTexte = [this](const QString& enreg, const Apercu& apercu) {
      return Texte_forme::demande(enreg, contexte_, apercu, dessus());
    };
    const PageCanvas* canvas = fond();
    return positionner::demande(e, contexte_, canvas->size(), canvas->couleur(), canvas->image(), formatTexte,
                                dessus());
  };
  dialogues.lien = [this](const QString& e, LinkRequest r) {
    // The button aspect dialog a link dialog opens is on the link being edited, new or not.
    const RecordDialog aspect = [this](const QString& a) {
      return dialogues.aspect_bouton(a, LinkRequest::Existing);
    };
    return LinkDialogs::demande(e, contexte_, LinkDialogSeams{aspect, dialogues.positionner, services_, r}, this);
  };
}

void Editeur_Scenova::suit_projet() {
  connect(&projet_, &Project::opened, this, [this] {
    couleur_fond(projet_.couleur());
    ajoute_recent(contexte_.dossiers.presentation);
    montre_recents();
    ouvre_page_depart();
    maj_menus();
    // A report still shown is of the presentation open before.
    if (verification_ && verification_->isVisible()) verification_->verifie();
  });
  connect(&projet_, &Project::changed, this, [this] {
    couleur_fond(projet_.couleur());
    maj_menus();
  });
  connect(&projet_, &Project::closed, this, [this] {
    if (verification_) verification_->close();
    efface_page();
    maj_menus();
  });
}

QWidget* Editeur_Scenova::dessus() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : this;
}

void Editeur_Scenova::construit_zone() {
  auto* zone = new QWidget(this);
  zone->setObjectName(QStringLiteral("zone"));
  zone->setAutoFillBackground(true);
  setCentralWidget(zone);
  couleur_fond(Qt::white);
  zone->installEventFilter(this);

  // The page lies in a scrolled area above the status bar, centred while it fits; a larger page
  // shows at its true size with scroll bars. The window's colour shows through around it.
  defilement_ = new QScrollArea(zone);
  defilement_->setObjectName(QStringLiteral("defilement"));
  defilement_->setFrameShape(QFrame::NoFrame);
  defilement_->setAlignment(Qt::AlignCenter);
  defilement_->setWidgetResizable(false);
  // The keys stay with the canvas; the scroll bars are for the mouse.
  defilement_->setFocusPolicy(Qt::NoFocus);
  defilement_->setAutoFillBackground(false);
  defilement_->viewport()->setAutoFillBackground(false);
  defilement_->viewport()->installEventFilter(this);
  suit_fond();

  barreEtat_ = new QFrame(zone);
  barreEtat_->setObjectName(QStringLiteral("barre_etat"));
  barreEtat_->setAutoFillBackground(true);
  QPalette palette = barreEtat_->palette();
  palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  barreEtat_->setPalette(palette);
  barreEtat_->setFont(police(QStringLiteral("Courier"), 9.75));
  barreEtat_->setFixedHeight(pixels(kHauteurEtat));
  int left = 0;
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(barreEtat_);
    label->setObjectName(QStringLiteral("etiq_etat_%1").arg(i));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setGeometry(left, 0, pixels(kLargeursEtat[i]), pixels(kHauteurEtat));
    left += pixels(kLargeursEtat[i]);
    etiqEtat_[i] = label;
  }
  barreEtat_->installEventFilter(this);
  barreEtat_->hide();
}

// The page canvas; pages are drawn on it once one is open. It lies in the scrolled area, under
// the status bar.
void Editeur_Scenova::construit_fond() {
  fond_ = new PageCanvas(document_, contexte_.dossiers, defilement_->viewport());
  const bool visible = !fond_->isHidden();
  defilement_->setWidget(fond_);
  // The area shows what it is given, and fills it: the canvas keeps its own state (hidden without
  // a page), and the window's colour still shows through a picture's transparent parts.
  fond_->setVisible(visible);
  fond_->setAutoFillBackground(false);
  fond_->installEventFilter(this);
  suit_fond();
  connect(fond_, &PageCanvas::menuDemande, this, &Editeur_Scenova::menu_contextuel);
  connect(fond_, &PageCanvas::selectionPlacee, this, &Editeur_Scenova::montre_zone);
  // Enter on a selected object: its "Modifier", as from its context menu.
  connect(fond_, &PageCanvas::modificationDemandee, this, [this](const QString& objet_menu, int num_bouton) {
    objetMenu_ = objet_menu;
    surBouton_ = num_bouton >= 0;
    if (surBouton_) numBouton_ = num_bouton;
    modifie_objet();
  });
  // The add entries follow the objects on the page.
  connect(&document_, &PageDocument::objetChanged, this, [this] { maj_menus(); });
  fond_->setBarreEtat(barreEtat_, etiqEtat_);
  place_controles();
}

PageCanvas* Editeur_Scenova::fond() const {
  // Made on first use, by whichever caller comes first; the window is never const itself.
  if (!fond_) const_cast<Editeur_Scenova*>(this)->construit_fond();
  return fond_;
}

PageDocument& Editeur_Scenova::document() {
  fond();
  return document_;
}

QAction* Editeur_Scenova::ajoute_action(QMenu* menu, const char* name, const QString& caption, bool enabled) {
  QAction* action = caption == u"-" ? menu->addSeparator() : menu->addAction(caption);
  action->setObjectName(QString::fromUtf8(name));
  action->setEnabled(enabled);
  actions_.insert(action->objectName(), action);
  return action;
}

void Editeur_Scenova::construit_menus() {
  QMenuBar* bar = menuBar();
  const auto nouveau_menu = [this](QMenuBar* into, const char* name, const QString& caption, bool enabled) {
    // Access keys act on the entry that can act, should two entries of a menu ever share one.
    QMenu* m = new AccessKeyMenu(caption, this);
    if (into) into->addMenu(m);
    m->setObjectName(QString::fromUtf8(name));
    m->menuAction()->setObjectName(QString::fromUtf8(name));
    m->menuAction()->setEnabled(enabled);
    menus_.insert(m->objectName(), m);
    return m;
  };
  const auto u = [](const char* text) { return QString::fromUtf8(text); };

  QMenu* fichier = nouveau_menu(bar, "m_projet", u("&Fichier"), true);
  connect(ajoute_action(fichier, "m_projet_nouveau", u("Créer un nouveau &projet")), &QAction::triggered, this,
          [this] { projets_.nouveau(); });
  // Each entry of a menu has an access key of its own: "&Enregistrer la page écran" keeps its E.
  connect(ajoute_action(fichier, "m_projet_ouvrir", u("Ouvrir un projet e&xistant")), &QAction::triggered, this,
          [this] { projets_.ouvrir(); });
  connect(ajoute_action(fichier, "m_projet_modifier", u("&Modifier le projet"), false), &QAction::triggered, this,
          [this] { projets_.modifier(); });
  QAction* verifier = ajoute_action(fichier, "m_projet_verifier", u("&Vérifier la présentation…"), false);
  verifier->setShortcut(QKeySequence(Qt::Key_F7));
  connect(verifier, &QAction::triggered, this, &Editeur_Scenova::ouvre_verification);
  connect(ajoute_action(fichier, "m_projet_exporter_web", u("Exporter pour le &Web…"), false), &QAction::triggered, this,
          &Editeur_Scenova::exporte_web);
  fichier->addSeparator();
  connect(ajoute_action(fichier, "m_ecran_nouveau", u("&Créer une nouvelle page écran"), false), &QAction::triggered,
          this, &Editeur_Scenova::nouvelle_page);
  connect(ajoute_action(fichier, "m_ecran_ouvrir", u("&Ouvrir une page écran existante"), false), &QAction::triggered,
          this, &Editeur_Scenova::ouvrir_page);
  QAction* enregistrer = ajoute_action(fichier, "m_ecran_enregistrer", u("&Enregistrer la page écran"), false);
  enregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(enregistrer, &QAction::triggered, this, [this] {
    enregistre_page();
    maj_menus();
  });
  QAction* tester = ajoute_action(fichier, "m_ecran_tester", u("&Tester à partir de cette page"), false);
  tester->setShortcut(QKeySequence(Qt::Key_F5));
  connect(tester, &QAction::triggered, this, [this] { teste_presentation(false); });
  // Shift+F5 tries the presentation from its start page; it is in no menu.
  auto* depuisDepart = new QAction(u("Tester depuis la page de départ"), this);
  depuisDepart->setObjectName(u("m_ecran_tester_depart"));
  depuisDepart->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
  depuisDepart->setEnabled(false);
  addAction(depuisDepart);
  actions_.insert(depuisDepart->objectName(), depuisDepart);
  connect(depuisDepart, &QAction::triggered, this, [this] { teste_presentation(true); });
  ajoute_action(fichier, "M_FichierRecent_0", u("-"))->setVisible(false);
  for (int n = 1; n <= RecentList::kEntrees; ++n) {
    QAction* recent = ajoute_action(fichier, QStringLiteral("M_FichierRecent_%1").arg(n).toUtf8().constData(),
                                    QString::number(n));
    recent->setVisible(false);
    connect(recent, &QAction::triggered, this, [this, n] { choisit_recent(n); });
  }
  fichier->addSeparator();
  connect(ajoute_action(fichier, "m_quitter", u("&Quitter")), &QAction::triggered, this, &QWidget::close);

  // A new object is selected, its readouts shown, so that the keys move it.
  using Objet = PageDocument::Objet;
  QMenu* objet = nouveau_menu(bar, "m_objet", u("&Objets sur la page"), false);
  const auto ajoute_objet = [this, objet](const char* name, const QString& caption, bool (ObjectActions::*ajoute)(),
                                          Objet o) {
    connect(ajoute_action(objet, name, caption), &QAction::triggered, this, [this, ajoute, o] {
      if ((objets_.*ajoute)()) selectionne_objet({o, -1});
    });
  };
  ajoute_objet("m_objet_titre", u("Ajouter un &titre"), &ObjectActions::ajoute_titre, Objet::Titre);
  ajoute_objet("m_objet_texte", u("Ajouter une zone de te&xte"), &ObjectActions::ajoute_texte, Objet::Texte);
  ajoute_objet("m_objet_vignette", u("Ajouter une image en &vignette"), &ObjectActions::ajoute_vignette,
               Objet::Vignette);
  ajoute_objet("m_objet_video", u("Ajouter une vi&déo en vignette"), &ObjectActions::ajoute_video, Objet::Video);
  ajoute_objet("m_objet_son", u("Jouer un &son"), &ObjectActions::ajoute_son, Objet::Son);
  // The size and position dialog of each object of the page, even one the mouse cannot reach.
  objet->addSeparator();
  QMenu* positions = nouveau_menu(nullptr, "m_objet_positionner", u("&Position et taille"), true);
  objet->addMenu(positions);
  connect(objet, &QMenu::aboutToShow, this, &Editeur_Scenova::remplit_positions);
  connect(positions, &QMenu::aboutToShow, this, &Editeur_Scenova::remplit_positions);

  QMenu* liens = nouveau_menu(bar, "m_liens", u("&Liens sur la page"), false);
  const auto ajoute_lien = [this, liens](const char* name, const QString& caption, const QString& type) {
    connect(ajoute_action(liens, name, caption), &QAction::triggered, this, [this, type] {
      const int slot = liens_.ajoute(type);
      if (slot >= 0) selectionne_objet({Objet::Bouton, slot});
    });
  };
  ajoute_lien("m_lien_texte", u("Lien pour afficher une zone de te&xte"), genre::kLienTexte);
  ajoute_lien("m_lien_vignette", u("Lien pour afficher un image en &vignette"), genre::kLienVignette);
  ajoute_lien("m_lien_video", u("Lien pour afficher une vi&déo en vignette"), genre::kLienVideo);
  ajoute_lien("m_lien_son", u("Lien pour jouer un &son"), genre::kLienSon);
  ajoute_lien("m_lien_Application", u("Lien pour lancer une &application"), genre::kLienApplication);
  ajoute_lien("m_lien_Document", u("Lien vers un &fichier de type connu (.pdf, .htm, .doc, etc.)"),
              genre::kLienDocument);
  ajoute_lien("m_lien_Web", u("Lien vers un site &Web (http://...)"), genre::kLienWeb);
  ajoute_lien("m_lien_terminer", u("Lien pour &terminer la présentation"), genre::kLienSortie);
  liens->addSeparator();
  ajoute_lien("m_lien_page", u("Lien vers une nouvelle &page"), genre::kLienPage);

  QMenu* edition = nouveau_menu(bar, "M_Edition", u("&Edition"), false);
  QAction* annuler = document_.pile()->createUndoAction(edition, u("A&nnuler"));
  annuler->setObjectName(u("M_EditionAnnuler"));
  annuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* retablir = document_.pile()->createRedoAction(edition, u("&Rétablir"));
  retablir->setObjectName(u("M_EditionRetablir"));
  retablir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  edition->addAction(annuler);
  edition->addAction(retablir);
  actions_.insert(annuler->objectName(), annuler);
  actions_.insert(retablir->objectName(), retablir);
  edition->addSeparator();
  QAction* copierTout = ajoute_action(edition, "M_EditionCopierTout", u("Copier toute la p&age"));
  copierTout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(copierTout, &QAction::triggered, this, &Editeur_Scenova::copie_toute_page);
  connect(ajoute_action(edition, "M_EditionCopierLiens", u("Co&pier uniquement les liens")), &QAction::triggered, this,
          &Editeur_Scenova::copie_liens);
  edition->addSeparator();
  QAction* coller = ajoute_action(edition, "M_EditionColler", u("Co&ller"), false);
  coller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  connect(coller, &QAction::triggered, this, &Editeur_Scenova::colle);

  QMenu* aide = nouveau_menu(bar, "m_aide", u("?"), true);
  connect(ajoute_action(aide, "m_personnaliser", u("Per&sonnalisation du programme")), &QAction::triggered, this,
          &Editeur_Scenova::personnalise);
  connect(ajoute_action(aide, "m_documentation", u("&Documentation du logiciel")), &QAction::triggered, this,
          &Editeur_Scenova::documentation);
  connect(ajoute_action(aide, "m_a_propos", u("A &propos...")), &QAction::triggered, this,
          &Editeur_Scenova::a_propos);

  // The context menu of the canvas: never in the bar, opened as a pop-up over the page.
  QMenu* contextuel = nouveau_menu(nullptr, "Mc1", u("Contextuel"), true);
  connect(ajoute_action(contextuel, "Mc_Modifier", u("&Modifier")), &QAction::triggered, this,
          &Editeur_Scenova::modifie_objet);
  connect(ajoute_action(contextuel, "mc_positionner", u("Position et &taille…")), &QAction::triggered, this,
          [this] {
            PageDocument::Cible cible;
            if (cible_du_menu(&cible)) positionne_objet(cible);
          });
  connect(ajoute_action(contextuel, "mc_proprietes", u("&Propriétés")), &QAction::triggered, this,
          &Editeur_Scenova::proprietes_objet);
  connect(ajoute_action(contextuel, "Mc_supprimer", u("&Supprimer")), &QAction::triggered, this,
          &Editeur_Scenova::supprime_objet);
  contextuel->addSeparator();
  connect(ajoute_action(contextuel, "mc_ouvrir", u("&Ouvrir la page liée"), false), &QAction::triggered, this,
          &Editeur_Scenova::ouvre_page_liee);
}

QAction* Editeur_Scenova::action(const QString& name) const { return actions_.value(name); }

QMenu* Editeur_Scenova::menu(const QString& name) const { return menus_.value(name); }

void Editeur_Scenova::demarrage() {
  checkMciDrivers();
  const QString& defaut = contexte_.dossiers.defaut;
  if (!est_dossier(defaut)) {
    QString raison;
    if (!cree_arborescence(defaut, &raison))
      message(QMessageBox::Warning, message_arborescence(defaut, raison), QStringLiteral("Problème !"));
  }
  showMaximized();
  activateWindow();
  montre_recents();
  charge_parametres();
}

void Editeur_Scenova::ouvre_presentation(const QString& dossier) { projets_.ouvre_dossier(dossier); }

void Editeur_Scenova::charge_parametres() {
  contexte_.parametres = lit_parametres(contexte_.dossiers.defaut);
  for (const MenuFlag& flag : kMenuFlags)
    action(QString::fromLatin1(flag.menu))->setVisible(entree_visible(contexte_.parametres, flag));
}

bool Editeur_Scenova::ecrit_parametres() {
  QString raison;
  if (::ecrit_parametres(contexte_.dossiers.defaut, contexte_.parametres, &raison)) return true;
  message(QMessageBox::Critical, QStringLiteral("Les réglages n'ont pas pu être enregistrés.\n") + raison);
  return false;
}

void Editeur_Scenova::montre_recents() {
  QStringList dossiers;
  if (!recents_.lit(&dossiers)) return;
  action(QStringLiteral("M_FichierRecent_0"))->setVisible(true);
  for (int n = 1; n <= RecentList::kEntrees; ++n) {
    const QString& dossier = dossiers[n - 1];
    if (dossier.isEmpty()) continue;
    QAction* entree = action(QStringLiteral("M_FichierRecent_%1").arg(n));
    const bool present = est_dossier(dossier);
    const QString titre = present ? lit_champ(cle::kTitrePresentation, lit_enreg_projet(dossier))
                                  : QStringLiteral("effacé !");
    entree->setText(legende_recent(n, titre));
    entree->setVisible(true);
    entree->setEnabled(present);
  }
}

void Editeur_Scenova::ajoute_recent(const QString& dossier) {
  QString raison;
  if (!recents_.ajoute(dossier, &raison))
    message(QMessageBox::Warning, QStringLiteral("La liste des présentations récentes n'a pas pu être mise à jour.\n") + raison);
}

void Editeur_Scenova::choisit_recent(int n) {
  if (!demande_enregistrer()) return;
  QStringList dossiers;
  if (!recents_.lit(&dossiers)) return;
  projets_.ouvre_dossier(dossiers.value(n - 1));
}

void Editeur_Scenova::maj_menus() {
  const auto enable = [this](const char* name, bool on) {
    const QString key = QString::fromLatin1(name);
    if (QMenu* m = menu(key)) m->menuAction()->setEnabled(on);
    else action(key)->setEnabled(on);
  };
  const bool projet = projet_.ouvert();
  const bool page = projet && document_.a_une_page();
  if (!projet) setWindowTitle(kCaption);
  else if (!page) setWindowTitle(kCaption + QStringLiteral(" - [") + projet_.titre() + u']');
  else
    setWindowTitle(kCaption + QStringLiteral(" - [") + projet_.titre() + QStringLiteral(" (") +
                   lit_champ(cle::kFichierPage, document_.page()) + QStringLiteral(")]"));
  for (const char* name : {"m_projet_modifier", "m_projet_verifier", "m_projet_exporter_web", "m_ecran_nouveau", "m_ecran_ouvrir"})
    enable(name, projet);
  for (const char* name : {"m_ecran_enregistrer", "m_ecran_tester", "m_ecran_tester_depart", "m_objet", "m_liens",
                           "M_Edition"})
    enable(name, page);
  enable("M_EditionColler", page && pressePapier_.peut_coller());
  if (!page) return;
  // A single object of a page can be added only while the page has none.
  using Objet = PageDocument::Objet;
  const struct {
    const char* menu;
    Objet objet;
  } uniques[] = {{"m_objet_video", Objet::Video},
                 {"m_objet_vignette", Objet::Vignette},
                 {"m_objet_titre", Objet::Titre},
                 {"m_objet_texte", Objet::Texte},
                 {"m_objet_son", Objet::Son}};
  for (const auto& unique : uniques) enable(unique.menu, !document_.unique(unique.objet).present);
}

bool Editeur_Scenova::demande_enregistrer(bool* nonEnregistree) {
  if (nonEnregistree) *nonEnregistree = false;
  if (!document_.modifie()) return true;
  switch (dialogues.question(QStringLiteral("Editeur - Scenova"), QStringLiteral("Voulez vous enregistrer la page courante"))) {
    case QMessageBox::Yes:
      // A page that could not be written is not dropped: the command stops and the page stays.
      return enregistre_page();
    case QMessageBox::No:
      if (nonEnregistree) *nonEnregistree = true;
      return true;
    default: return false;
  }
}

void Editeur_Scenova::teste_presentation(bool depuisDepart) {
  if (!projet_.ouvert() || !document_.a_une_page()) return;
  bool nonEnregistree = false;
  const bool ok = demande_enregistrer(&nonEnregistree);
  maj_menus();
  if (!ok) return;
  QString page = QStringLiteral("depart.dat");
  if (!depuisDepart) {
    // Not saved: the page is tried as its file last had it, under the name it was saved with.
    const FileStamp& fichier = document_.fichier();
    if (nonEnregistree && (fichier.isNull() || !fichier.exists())) {
      message(QMessageBox::Information, QStringLiteral("Cette page n'a encore jamais été enregistrée : le lecteur ne "
                                                       "peut pas la montrer. Enregistrez-la pour la tester."));
      return;
    }
    page = nonEnregistree ? QFileInfo(fichier.path()).fileName()
                          : QFileInfo(document_.chemin(contexte_.dossiers.scenario)).fileName();
  }
  if (!trouve_fichier(contexte_.dossiers, FileKind::Scenario, page).found()) {
    message(QMessageBox::Warning,
            QStringLiteral("La page « %1 » n'existe pas dans le dossier de la présentation : le lecteur ne peut pas "
                           "commencer par elle.")
                .arg(page));
    return;
  }
  if (nonEnregistree)
    message(QMessageBox::Information, QStringLiteral("Vos dernières modifications ne sont pas enregistrées : le lecteur "
                                                     "montre la page telle qu'elle a été enregistrée la dernière fois."));
  QString raison;
  if (!startPlayer(playerCommand(contexte_.dossiers.programme, contexte_.dossiers.presentation, page), &raison))
    message(QMessageBox::Warning, QStringLiteral("La présentation n'a pas pu être testée.\n") + raison);
}

void Editeur_Scenova::personnalise() {
  const QString reponse = dialogues.parametrage(contexte_.parametres);
  if (reponse.isEmpty()) return;
  contexte_.parametres = reponse;
  if (ecrit_parametres()) {
    charge_parametres();
    return;
  }
  // The file could not be written: the choice still holds for this session.
  for (const MenuFlag& flag : kMenuFlags)
    action(QString::fromLatin1(flag.menu))->setVisible(entree_visible(contexte_.parametres, flag));
}

void Editeur_Scenova::documentation() {
  dialogues.document(contexte_.dossiers.ressources + QStringLiteral("documentation") + QDir::separator() +
                     QStringLiteral("accueil.htm"));
}

void Editeur_Scenova::a_propos() {
  message(QMessageBox::Information,
          QStringLiteral("Version %1 - logiciel gratuit : vous pouvez le copier et le distribuer librement, "
                         "sans le vendre.\n"
                         "Courriel : auteur@scenova.example.org\n"
                         "Site : https://scenova.example.org/")
              .arg(version_programmes()),
          kTitreAPropos);
}

void Editeur_Scenova::set_enreg_page(const QString& record) {
  if (record.isEmpty()) document().efface();
  else document().charge(Page({record}));
}

QString Editeur_Scenova::nb_boutons() const {
  return QString::number(qMax(0, fond()->nb_slots() - 1));
}

void Editeur_Scenova::efface_page() {
  document().efface();
  numBouton_ = 0;
}

void Editeur_Scenova::ouvre_page_depart() {
  // What is wrong with the start page, then what the author can do.
  static const QString kDepartIllisible =
      QStringLiteral("La page de départ de la présentation ne peut pas être ouverte.\n%1\n\n%2");
  efface_page();
  QString raison;
  Page page;
  FileStamp fichier;
  switch (etat_fichier_page(page_depart(contexte_.dossiers), &raison, &page, &fichier)) {
    case EtatFichierPage::Page: montre_page(page, fichier); return;
    case EtatFichierPage::Absente: break;
    // The page dialog then proposes the start page's name: the new page replaces this file once
    // the author agrees.
    case EtatFichierPage::Vide:
    case EtatFichierPage::Binaire:
    case EtatFichierPage::SansPage:
      message(QMessageBox::Warning,
              kDepartIllisible.arg(raison, QStringLiteral("Vous pouvez la remplacer par une nouvelle page.")));
      break;
    // The page dialog then proposes another name, one the page can be saved under.
    case EtatFichierPage::Dossier:
      message(QMessageBox::Warning,
              kDepartIllisible.arg(raison, QStringLiteral("Renommez ou déplacez ce dossier : le lecteur commence "
                                                          "toujours par la page « depart.dat ». En attendant, vous "
                                                          "pouvez créer une page sous un autre nom.")));
      break;
    case EtatFichierPage::Illisible:
      message(QMessageBox::Warning,
              kDepartIllisible.arg(raison, QStringLiteral("Vous pouvez créer une page sous un autre nom.")));
      break;
  }
  dialogue_page(enreg_defaut(genre::kPage), [this](const QString& reponse) { document().nouvelle(reponse); });
}

void Editeur_Scenova::nouvelle_page() {
  if (!demande_enregistrer()) return;
  dialogue_page(enreg_defaut(genre::kPage), [this](const QString& reponse) {
    efface_page();
    document().nouvelle(reponse);
  });
  maj_menus();
}

bool Editeur_Scenova::dialogue_page(const QString& demande, const std::function<void(const QString&)>& pose) {
  // The request may be the document's own record, which the answer replaces.
  QString avant;
  if (!nom_page_valable(lit_champ(cle::kFichierPage, demande), &avant)) avant.clear();
  const QString reponse = dialogues.aspect_page ? dialogues.aspect_page(demande) : QString();
  if (reponse.isEmpty()) return false;
  pose(reponse);
  QString apres;
  const bool autreNom = nom_page_valable(lit_champ(cle::kFichierPage, reponse), &apres) &&
                        avant.compare(apres, Qt::CaseInsensitive) != 0;
  if (autreNom && trouve_fichier(contexte_.dossiers, FileKind::Scenario, apres).found())
    document().accepte_fichier_actuel(contexte_.dossiers.scenario);
  return true;
}

void Editeur_Scenova::ouvrir_page() {
  if (!demande_enregistrer()) return;
  QString requete = cle::kFiltre + QStringLiteral("*.dat|") + cle::kDossierDestination + contexte_.dossiers.scenario +
                    u'|' + cle::kFichier + QStringLiteral("0|") + cle::kLargeur + QStringLiteral("0|") + cle::kHauteur +
                    QStringLiteral("0|");
  requete = ecrit_champ(cle::kFichier, requete, lit_champ(cle::kFichierPage, document_.page()));
  const QString reponse = dialogues.selection_page(requete);
  if (!reponse.isEmpty()) {
    efface_page();
    ouvre_page(lit_champ(cle::kFichier, reponse));
  }
  maj_menus();
}

bool Editeur_Scenova::ouvre_page(const QString& nom) {
  const QString path = trouve_fichier(contexte_.dossiers, FileKind::Scenario, nom.trimmed()).path;
  Page page;
  QString raison;
  // The stamp of the very bytes read: a change made since is seen at the next save.
  FileStamp fichier;
  if (path.isEmpty() || !lit_page(path, &page, &raison, &fichier)) {
    if (path.isEmpty()) raison = QStringLiteral("Ce nom ne désigne pas une page du dossier de la présentation.");
    message(QMessageBox::Warning, QStringLiteral("La page « %1 » n'a pas pu être ouverte.\n").arg(nom.trimmed()) + raison);
    maj_menus();
    return false;
  }
  montre_page(page, fichier);
  return true;
}

void Editeur_Scenova::montre_page(const Page& page, const FileStamp& fichier) {
  document().charge(page, fichier);
  maj_menus();
  const QStringList manquants = fond_->manquants();
  if (!manquants.isEmpty())
    message(QMessageBox::Warning,
            QStringLiteral("La page s'est ouverte, mais ces fichiers sont absents ou illisibles ; les objets qui les "
                           "montrent restent vides :\n") +
                manquants.join(u'\n'));
}

bool Editeur_Scenova::enregistre_page() {
  // Someone else's page is never replaced without a word: the author replaces it, saves this
  // page under another name, or stops.
  while (document_.change_sur_disque(contexte_.dossiers.scenario)) {
    switch (demande_remplacer_page()) {
      case 0: break;
      case 1:
        if (!renomme_page()) return false;
        continue;
      default: return false;
    }
    break;
  }
  QString raison;
  if (!document().enregistre(contexte_.dossiers.scenario, &raison)) {
    message(QMessageBox::Critical, QStringLiteral("La page n'a pas pu être enregistrée.\n") + raison);
    return false;
  }
  ecrit_parametres();
  return true;
}

int Editeur_Scenova::demande_remplacer_page() {
  const QString path = document_.chemin(contexte_.dossiers.scenario);
  const QString nom = lit_champ(cle::kFichierPage, document_.page()).trimmed();
  const QFileInfo disque(FileSystem::resolveCase(path));
  const QString quand = disque.lastModified().toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm:ss"));
  const QString texte =
      document_.fichier().describes(path) && document_.fichier().exists()
          ? QStringLiteral("La page « %1 » a été modifiée sur le disque depuis que vous l'avez ouverte ou "
                           "enregistrée, peut-être dans un autre éditeur (le %2).\n\n"
                           "Si vous la remplacez, ces modifications seront perdues.")
                .arg(nom, quand)
          : QStringLiteral("Une page « %1 » existe déjà dans la présentation (enregistrée le %2), et ce n'est pas "
                           "celle que vous modifiez.\n\nSi vous la remplacez, son contenu sera perdu.")
                .arg(nom, quand);
  if (!dialogues.choix) return -1;
  return dialogues.choix(QMessageBox::Warning, EditorEnvironment::kTitreMessages, texte,
                         {QStringLiteral("&Remplacer la page"), QStringLiteral("Enregistrer sous un autre &nom"),
                          QStringLiteral("&Annuler")});
}

bool Editeur_Scenova::renomme_page() {
  // The page dialog opens on a free name; the author may keep it or type another.
  const QString demande =
      ecrit_champ(cle::kFichierPage, document_.page(), nom_page_defaut(contexte_.dossiers.scenario));
  const bool ok = dialogue_page(demande, [this](const QString& reponse) {
    if (reponse != document_.page()) document().change_page(reponse, QStringLiteral("Renommer la page"));
  });
  maj_menus();
  return ok;
}

void Editeur_Scenova::menu_contextuel(const QString& objet_menu, int num_bouton, const QPoint& global) {
  objetMenu_ = objet_menu;
  surBouton_ = num_bouton >= 0;
  if (num_bouton >= 0) numBouton_ = num_bouton;
  action(QStringLiteral("Mc_supprimer"))->setEnabled(objet_menu != u"page");
  action(QStringLiteral("mc_ouvrir"))->setEnabled(num_bouton >= 0 && objet_menu == genre::kLienPage);
  PageDocument::Cible cible;
  action(QStringLiteral("mc_positionner"))->setEnabled(cible_du_menu(&cible));
  menu(QStringLiteral("Mc1"))->popup(global);
}

void Editeur_Scenova::ouvre_page_liee() {
  if (objetMenu_ != genre::kLienPage) return;
  const QString nom = lit_champ(cle::kFichierPage, document_.bouton(numBouton_).enreg).trimmed();
  if (nom.isEmpty() || !demande_enregistrer()) return;
  efface_page();
  ouvre_page(nom);
  maj_menus();
}

bool Editeur_Scenova::cible_du_menu(PageDocument::Cible* cible) const {
  // A button whatever its record's kind, even one changed by hand into no known kind.
  if (surBouton_ || genre::est_lien(objetMenu_)) *cible = {PageDocument::Objet::Bouton, numBouton_};
  else if (!PageDocument::cible_du_type(objetMenu_, cible) || cible->objet == PageDocument::Objet::Page) return false;
  return document_.etat(*cible).present;
}

void Editeur_Scenova::supprime_objet() {
  PageDocument::Cible cible;
  if (!cible_du_menu(&cible)) return;
  document().retire(cible);
  maj_menus();
}

void Editeur_Scenova::positionne_objet(PageDocument::Cible cible) {
  if (!document().a_une_page()) return;
  objets_.positionne(cible);
  selectionne_objet(cible);
  maj_menus();
}

void Editeur_Scenova::remplit_positions() {
  QMenu* positions = menu(QStringLiteral("m_objet_positionner"));
  positions->clear();
  using Objet = PageDocument::Objet;
  // The single objects in the order Tab goes through them, with the access keys of their add
  // entries; then the link buttons, numbered.
  const struct {
    Objet objet;
    const char* name;
    const char* caption;
  } uniques[] = {{Objet::Titre, "m_positionner_titre", "&Titre"},
                 {Objet::Texte, "m_positionner_texte", "Zone de te&xte"},
                 {Objet::Vignette, "m_positionner_vignette", "Image en &vignette"},
                 {Objet::Son, "m_positionner_son", "&Son"},
                 {Objet::Video, "m_positionner_video", "Vi&déo en vignette"}};
  if (document_.a_une_page()) {
    for (const auto& u : uniques) {
      if (!document_.unique(u.objet).present) continue;
      QAction* a = positions->addAction(QString::fromUtf8(u.caption));
      a->setObjectName(QString::fromLatin1(u.name));
      connect(a, &QAction::triggered, this, [this, o = u.objet] { positionne_objet({o, -1}); });
    }
    int n = 0;
    for (int slot = 0; slot < document_.nb_slots(); ++slot) {
      const PageDocument::Etat bouton = document_.bouton(slot);
      if (!bouton.present) continue;
      ++n;
      // Only the first nine have an access key: the digits.
      QAction* a = positions->addAction((n <= 9 ? QStringLiteral("&%1 - ") : QStringLiteral("%1 - ")).arg(n) +
                                        nom_lien(bouton.enreg));
      a->setObjectName(QStringLiteral("m_positionner_lien_%1").arg(slot));
      connect(a, &QAction::triggered, this, [this, slot] { positionne_objet({Objet::Bouton, slot}); });
    }
  }
  positions->menuAction()->setEnabled(!positions->isEmpty());
}

void Editeur_Scenova::modifie_objet() {
  if (objetMenu_ == u"page") {
    // Beside the page it is the project command, and only where the settings offer it.
    if (action(QStringLiteral("m_projet_modifier"))->isVisible()) projets_.modifier();
  } else if (!document_.a_une_page()) {
    return;
  } else if (objetMenu_ == u"fond") {
    dialogue_page(document_.page(), [this](const QString& reponse) {
      if (reponse != document_.page()) document().change_page(reponse);
    });
  } else if (surBouton_ || genre::est_lien(objetMenu_)) {
    liens_.modifie(numBouton_);
  } else {
    PageDocument::Cible cible;
    if (PageDocument::cible_du_type(objetMenu_, &cible)) objets_.modifie(cible.objet);
  }
  maj_menus();
}

void Editeur_Scenova::proprietes_objet() {
  if (objetMenu_ == u"page") projets_.proprietes();
  else if (document_.a_une_page()) objets_.proprietes(objetMenu_, surBouton_ ? numBouton_ : -1);
  maj_menus();
}

void Editeur_Scenova::copie_toute_page() {
  // The shortcut reaches here even while the Edition menu is greyed: without a page, nothing.
  if (!document_.a_une_page()) return;
  pressePapier_.copie_toute_page(document_);
  maj_menus();
}

void Editeur_Scenova::copie_liens() {
  if (!document_.a_une_page()) return;
  pressePapier_.copie_liens(document_);
  maj_menus();
}

void Editeur_Scenova::colle() {
  pressePapier_.colle(document());
  maj_menus();
}

void Editeur_Scenova::ouvre_verification() {
  if (!projet_.ouvert()) return;
  if (!verification_) {
    verification_ = std::make_unique<CheckReportWindow>();
    verification_->demande = [this] { return requete_verification(); };
    connect(verification_.get(), &CheckReportWindow::constatOuvert, this, [this](const Finding& f) {
      if (montre_constat(f)) {
        raise();
        activateWindow();
      }
    });
    connect(verification_.get(), &CheckReportWindow::modificationDemandee, this,
            [this](const Finding& f) { modifie_constat(f); });
    // A fix rewrote a page file: the canvas shows it again, unless the author is changing it
    // (then the save's own check of the file asks first).
    connect(verification_.get(), &CheckReportWindow::pageRecrite, this, [this](const QString& page) {
      if (!document_.a_une_page() || document_.modifie()) return;
      if (QFileInfo(document_.chemin(contexte_.dossiers.scenario)).fileName().compare(page, Qt::CaseInsensitive) != 0)
        return;
      efface_page();
      ouvre_page(page);
      maj_menus();
    });
  }
  verification_->show();
  verification_->raise();
  verification_->activateWindow();
  verification_->verifie();
}

void Editeur_Scenova::exporte_web() {
  // The export reads the pages from their files: the page on the canvas is saved first if the author wishes.
  if (!projet_.ouvert() || !demande_enregistrer()) return;
  maj_menus();
  ExportWebDialog::exporte(contexte_.dossiers.presentation, contexte_.dossiers.ressources, this, exportWeb);
}

CheckRequest Editeur_Scenova::requete_verification() {
  CheckRequest requete;
  requete.dossier = contexte_.dossiers.presentation;
  if (document_.a_une_page() && document_.modifie()) {
    requete.options.page = QFileInfo(document_.chemin(contexte_.dossiers.scenario)).fileName();
    requete.options.enregistrements = document_.exporte().enregistrements();
  }
  return requete;
}

bool Editeur_Scenova::montre_constat(const Finding& constat) {
  if (!projet_.ouvert() || !constat.page.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) return false;
  const bool surLeFond =
      document_.a_une_page() &&
      QFileInfo(document_.chemin(contexte_.dossiers.scenario)).fileName().compare(constat.page, Qt::CaseInsensitive) == 0;
  // A finding of a page file that is no longer there (renamed or removed since the check) is
  // stale: the page is not opened, nor saved afterwards under the old name. The page on the
  // canvas stands for its file while it is modified: what was checked then was the canvas.
  const bool fichierPresent = trouve_fichier(contexte_.dossiers, FileKind::Scenario, constat.page).found();
  if (!fichierPresent && !(surLeFond && document_.modifie())) return false;
  if (!surLeFond) {
    if (!demande_enregistrer()) return false;
    efface_page();
    if (!ouvre_page(constat.page)) return false;
  }
  maj_menus();
  PageDocument::Cible cible;
  if (!cible_du_constat(constat, &cible)) return true;
  QRect zone;
  if (cible.objet == PageDocument::Objet::Bouton) zone = fond()->aspect_bouton(cible.slot).zone;
  else if (cible.objet == PageDocument::Objet::Page) zone = fond()->rect();
  else if (const QWidget* controle = fond()->controle(cible)) zone = controle->geometry();
  if (!zone.isEmpty()) {
    montre_zone(zone);
    ObjectOutline::montre(fond(), zone);
  }
  return true;
}

bool Editeur_Scenova::cible_du_constat(const Finding& constat, PageDocument::Cible* cible) {
  const int ligne = constat.object.record;
  if (ligne < 0 || !document_.a_une_page()) return false;
  // The line is one of the records that were checked: the canvas's own while it is modified,
  // else the page's file.
  Page page;
  if (document_.modifie()) {
    page = document_.exporte();
  } else {
    const RecordFile fichier = trouve_fichier(contexte_.dossiers, FileKind::Scenario, constat.page);
    if (!fichier.found() || !lit_page(fichier.path, &page)) return false;
  }
  if (ligne >= page.nombre() || page.type(ligne) != constat.object.kind) return false;
  if (!genre::est_lien(constat.object.kind)) {
    if (!PageDocument::cible_du_type(constat.object.kind, cible)) return false;
    if (cible->objet == PageDocument::Objet::Page) return true;
    // A single object shows the last record of its kind: an earlier one is on no control.
    const PageDocument::Etat etat = document_.etat(*cible);
    return etat.present && etat.enreg == page.enregistrements().at(ligne);
  }
  // Links fill the slots in their order: the n-th link is the n-th button on the page.
  int rang = 0;
  for (int i = 0; i < ligne; ++i)
    if (genre::est_lien(page.type(i))) ++rang;
  for (int slot = 0; slot < document_.nb_slots(); ++slot) {
    if (!document_.bouton(slot).present) continue;
    if (rang-- == 0) {
      *cible = {PageDocument::Objet::Bouton, slot};
      return true;
    }
  }
  return false;
}

void Editeur_Scenova::modifie_constat(const Finding& constat) {
  if (constat.page == QLatin1String("descr.txt")) {
    projets_.modifier();
    maj_menus();
    return;
  }
  if (!montre_constat(constat)) return;
  raise();
  activateWindow();
  PageDocument::Cible cible;
  if (!cible_du_constat(constat, &cible)) return;
  // An object off the page is brought back with the size and position dialog, whatever its kind.
  const bool horsPage = constat.code == kObjetHorsPage || constat.code == kBoutonHorsPage;
  if (horsPage && cible.objet != PageDocument::Objet::Page) {
    positionne_objet(cible);
    return;
  }
  surBouton_ = cible.objet == PageDocument::Objet::Bouton;
  if (surBouton_) numBouton_ = cible.slot;
  objetMenu_ = cible.objet == PageDocument::Objet::Page ? QStringLiteral("fond") : constat.object.kind;
  modifie_objet();
}

void Editeur_Scenova::couleur_fond(const QColor& color) {
  QPalette palette = centralWidget()->palette();
  palette.setColor(QPalette::Window, color);
  centralWidget()->setPalette(palette);
}

void Editeur_Scenova::message(QMessageBox::Icon icon, const QString& texte, const QString& titre) {
  dialogues.message(icon, titre, texte);
}

void Editeur_Scenova::place_controles() {
  const QWidget* zone = centralWidget();
  const int h = barreEtat_->height();
  barreEtat_->setGeometry(0, zone->height() - h, zone->width(), h);
  // The page is centred above the status bar, whether the bar shows or not.
  defilement_->setGeometry(0, 0, zone->width(), qMax(0, zone->height() - h));
}

void Editeur_Scenova::suit_fond() {
  const Qt::ScrollBarPolicy barres = fond_ && !fond_->isHidden() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  defilement_->setHorizontalScrollBarPolicy(barres);
  defilement_->setVerticalScrollBarPolicy(barres);
}

void Editeur_Scenova::montre_zone(const QRect& zone) {
  if (!fond_ || zone.isEmpty()) return;
  // The whole zone when it fits in the window, else as much as shows around its centre.
  const QPoint centre = zone.center();
  defilement_->ensureVisible(centre.x(), centre.y(), zone.width() / 2 + 1, zone.height() / 2 + 1);
}

void Editeur_Scenova::selectionne_objet(PageDocument::Cible cible) {
  PageCanvas* canvas = fond();
  canvas->selectionne(cible, true);
  if (!canvas->selection()) return;
  canvas->setFocus(Qt::OtherFocusReason);
  montre_zone(canvas->zone(cible));
}

QString Editeur_Scenova::cree_page_liee(const QString& requete) {
  if (!projet_.ouvert()) return {};
  // The page dialog starts as for a new page of the file menu, unless handed a page record.
  const QString demande = lit_champ(cle::kType, requete) == genre::kPage ? requete : enreg_defaut(genre::kPage);
  const QString reponse = dialogues.aspect_page ? dialogues.aspect_page(demande) : QString();
  if (reponse.isEmpty()) return {};
  QString nom;
  QString raison;
  if (!nom_page_valable(lit_champ(cle::kFichierPage, reponse), &nom, &raison)) {
    message(QMessageBox::Warning, QStringLiteral("La nouvelle page n'a pas été créée.\n") + raison);
    return {};
  }
  // The page being edited keeps its file: the new page cannot take its name.
  if (document_.a_une_page()) {
    QString courant;
    if (nom_page_valable(lit_champ(cle::kFichierPage, document_.page()), &courant) &&
        courant.compare(nom, Qt::CaseInsensitive) == 0) {
      message(QMessageBox::Warning,
              QStringLiteral("La nouvelle page n'a pas été créée : « %1 » est le nom de la page que vous modifiez. "
                             "Choisissez un autre nom.")
                  .arg(nom));
      return {};
    }
  }
  // The new page is written as its save from the canvas would write it.
  PageDocument nouvelle;
  nouvelle.nouvelle(ecrit_champ(cle::kFichierPage, reponse, nom));
  if (!nouvelle.enregistre(contexte_.dossiers.scenario, &raison)) {
    message(QMessageBox::Critical, QStringLiteral("La nouvelle page n'a pas pu être enregistrée.\n") + raison);
    return {};
  }
  // The page dialog may have remembered a source folder, which a save keeps.
  ecrit_parametres();
  return nom;
}

void Editeur_Scenova::closeEvent(QCloseEvent* event) {
  if (!demande_enregistrer()) {
    event->ignore();
    return;
  }
  event->accept();
  if (verification_) verification_->close();
}

bool Editeur_Scenova::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) place_controles();
  if (watched == fond_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    suit_fond();
  // The canvas is made once the window has first been painted, unless something needed it sooner.
  if (watched == centralWidget() && event->type() == QEvent::Paint && !fond_ && !fondPrevu_) {
    fondPrevu_ = true;
    QTimer::singleShot(0, this, [this] { fond(); });
  }
  // A right press beside the page, with a project open, opens the context menu for the page.
  if ((watched == centralWidget() || watched == defilement_->viewport()) &&
      event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
      projet_.ouvert())
    menu_contextuel(QStringLiteral("page"), -1, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
  // A press on the status bar hides it.
  if (watched == barreEtat_ && event->type() == QEvent::MouseButtonPress) barreEtat_->hide();
  return QMainWindow::eventFilter(watched, event);
}
