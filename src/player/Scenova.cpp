#include "Scenova.h"

#include "BoutonsLiens.h"
#include "Choix_repertoire.h"
#include "MediasPage.h"
#include "MusiqueFond.h"
#include "PageArea.h"
#include "PagesPretes.h"
#include "ParcoursClavier.h"
#include "TaskBar.h"
#include "core/Couleur.h"
#include "core/Page.h"
#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/ProgramCommand.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "media/Canal.h"
#include "platform/Cursor.h"
#include "platform/Pictures.h"
#include "platform/Wingdings.h"
#include "system/Lanceur.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Twips.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Scenova V3");
const QString kVersion = QStringLiteral("Scenova V3 - lecteur de présentations interactives - version ") +
                         version_programmes();

// A boolean field: a number (0 false, anything else true) or the words "vrai"/"true".
bool booleen(const QString& value) {
  const QString t = value.trimmed().toLower();
  if (t == u"vrai" || t == u"true") return true;
  return lit_nombre(t) != 0;
}

// The page name kept in the history: the file name without its extension.
QString nom_page(const QString& path) { return extrait_nom(extrait_fichier(path)); }

}  // namespace

const QColor Scenova::kCouleurDesign = QColor(255, 224, 192);

Scenova::Scenova(const QString& dossierProgramme, PlayerOptions options, QWidget* parent)
    : Scenova(dossiers_programme(dossierProgramme), std::move(options), parent) {}

Scenova::Scenova(const Dossiers& dossiers, PlayerOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), dossiers_(dossiers),
      chargements_([] { QCoreApplication::processEvents(); }),
      choixPresentation_(std::move(options.choosePresentation)), presentationDonnee_(std::move(options.presentation)),
      pageDonnee_(std::move(options.page)), sortieApresPeinture_(options.exitAfterFirstPaint) {
  setObjectName(QStringLiteral("Scenova"));
  setWindowTitle(kCaption);
  setAutoFillBackground(true);
  couleur_fenetre(kCouleurDesign);
  setFocusPolicy(Qt::StrongFocus);

  fond_ = new PageArea(dossiers_, [this] { return pause_chargement(); }, this);
  fond_->hide();
  boutons_ = new BoutonsLiens(fond_);
  // The music goes on across pages: only the window closing stops its polling.
  musique_ = new MusiqueFond(this, [this] {
    QCoreApplication::processEvents();
    return !fermee();
  });
  medias_ = new MediasPage(this, fond_->support_video(), *musique_, dossiers_,
                           [this] { return laisse_passer_evenements(); });

  // The version line is dressed (text, font, colour) only when it is shown: a start without a
  // choice never shows it.
  version_ = new QLabel(this);
  version_->setObjectName(QStringLiteral("etiq_version"));
  version_->hide();
  construit_navigation();
  parcours_ = new ParcoursClavier(
      boutons_->couche(), navigation_, fond_->vignette_image(), [this] { return fond_->vignette_de_lien(); },
      [this] { fond_->cache_vignette(); }, this);

  connect(boutons_, &BoutonsLiens::clique, this, &Scenova::clic_bouton);
  // The video frame is a native window over the page: the navigation buttons stay above it.
  connect(medias_, &MediasPage::fenetre_video_requise, this, &Scenova::navigation_native);
  connect(medias_, &MediasPage::video_affichee, navigation_, &QWidget::raise);
  connect(fond_, &PageArea::clique, this, [this] {
    if (!medias_->son_enregistre().isEmpty()) medias_->arret_son();
  });
  // A full-screen player has no business in the task bar.
  keepOutOfTaskBar(this);
  if (sortieApresPeinture_) connect(fond_, &PageArea::peint, this, &Scenova::premiere_peinture);
  // What the first page does not need waits until it has been painted: the program's own pointer
  // over the buttons, and the native window of the navigation panel.
  connect(fond_, &PageArea::peint, this, &Scenova::apres_premiere_page);
}

Scenova::~Scenova() = default;

void Scenova::construit_navigation() {
  navigation_ = new QWidget(this);
  navigation_->setObjectName(QStringLiteral("support_navigation"));
  navigation_->resize(pixels(855), pixels(255));
  struct Def {
    const char* name;
    int left, width, code;
    const char* tip;
    void (Scenova::*action)();
  };
  const Def defs[] = {
      {"btn_accueil", 0, 315, 0xF3, "Retour à l'accueil", &Scenova::accueil},
      {"btn_précédent", 330, 255, 0xEF, "Ecran précédent", &Scenova::precedent},
      {"btn_quitter", 600, 255, 'x', "Quitter", &Scenova::echap},
  };
  for (const Def& d : defs) {
    auto* button = new QPushButton(wingdingsText(d.code), navigation_);
    button->setObjectName(QString::fromUtf8(d.name));
    button->setGeometry(pixels(d.left), 0, pixels(d.width), pixels(255));
    button->setFont(police(wingdingsFamily(), 9));
    button->setToolTip(QString::fromUtf8(d.tip));
    button->setAccessibleName(QString::fromUtf8(d.tip));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, d.action);
  }
  // It becomes a native window (navigation_native) so that it can be raised above the native
  // video frame.
  navigation_->setAttribute(Qt::WA_DontCreateNativeAncestors);
  navigation_->hide();
}

bool Scenova::demarrage() {
  checkMciDrivers();
  if (!presentationDonnee_.isEmpty()) {
    // A presentation given to play: no list, so Escape ends the player.
    listeRemplie_ = true;
    place_plein_ecran(false);
    photoDifferee_ = true;
    place_controles();
    enregProjet_ = lit_enreg_projet(presentationDonnee_);
    demarre();
    return !fermee();
  }
  remplit_liste();
  if (listeFichiers_.size() == 1) {
    // Nothing to choose: the window is shown once, with its first page painted (demarre), and
    // the splash picture is loaded only if something must show over it before that page.
    place_plein_ecran(false);
    photoDifferee_ = true;
  } else {
    montre_version();
    montre_plein_ecran(false);
    QCoreApplication::processEvents();
    if (fermee()) return false;
    charge_photo_fond();
  }
  place_controles();
  enregProjet_ = fn_choix();
  if (enregProjet_.isEmpty()) return false;
  version_->hide();
  demarre();
  return !fermee();
}

void Scenova::montre_version() {
  if (version_->text().isEmpty()) {
    version_->setText(kVersion);
    version_->setFont(police(QStringLiteral("MS Serif"), 9.75));
    QPalette p = version_->palette();
    p.setColor(QPalette::WindowText, QColor(0xFF, 0x80, 0x00));
    version_->setPalette(p);
    version_->adjustSize();
  }
  version_->show();
}

void Scenova::charge_photo_fond() {
  const QString path = dossiers_.partage + QStringLiteral("fond.jpg");
  if (!fichier_existe(path)) return;
  const QImage picture = loadPicture(path);
  if (!picture.isNull()) fond_->affiche_photo(picture);
}

void Scenova::place_controles() {
  version_->move(width() - version_->width() - 10, height() - version_->height() - 10);
  navigation_->move(width() - navigation_->width(), 0);
  navigation_->raise();
}

void Scenova::remplit_liste() {
  if (listeRemplie_) return;
  listeFichiers_ = liste_presentations(dossiers_.programme);
  listeRemplie_ = true;
}

QString Scenova::fn_choix() {
  remplit_liste();
  if (listeFichiers_.isEmpty()) {
    message_erreur(QStringLiteral("Pas de présentation disponible dans ") + dossiers_.programme + QStringLiteral(" !"));
    return {};
  }
  if (listeFichiers_.size() == 1) return lit_enreg_projet(dossier_entree(listeFichiers_.first()));
  return choisit_presentation();
}

QString Scenova::choisit_presentation() {
  montre_page_avant_dialogue();
  if (choixPresentation_) return choixPresentation_(listeFichiers_);
  return Choix_repertoire::choisit(listeFichiers_, dossiers_, this);
}

void Scenova::demarre() {
  pretes_.vide();
  if (presentationDonnee_.isEmpty()) {
    ouvre_dossier_presentation(dossiers_, enregProjet_);
  } else {
    // The folder given is played whatever name its record keeps.
    dossiers_.presentation = avec_separateur(presentationDonnee_);
    fixe_dossiers(dossiers_);
  }
  musique_->MusFond_Charge(enregProjet_, dossiers_.son);
  musique_->set_musique_courante(0);
  musique_->MusFond_joue();
  couleur_fenetre(couleur_champ(cle::kCouleurArrierePlan, enregProjet_));
  navigation_->setVisible(booleen(lit_champ(cle::kBoutonsNavigation, enregProjet_)));
  // A window not shown yet (the first start) is shown once its first page is loaded, so that the
  // first thing painted is that page.
  const bool barreTaches = lit_nombre_champ(cle::kBarreTaches, enregProjet_) != 0;
  if (isVisible()) {
    montre_plein_ecran(barreTaches);
  } else {
    place_plein_ecran(barreTaches);
    montreeDifferee_ = true;
  }
  place_controles();
  if (!laisse_passer_evenements()) return;
  historique_.vide();
  charge_Page(pageDonnee_.isEmpty() ? page_depart(dossiers_) : std::exchange(pageDonnee_, QString()));
  // The window shown now settles (its state and size from the window system) before anything
  // else acts on it.
  if (montreeDifferee_) {
    montre_si_differee();
    QCoreApplication::processEvents();
  }
}

void Scenova::charge_Page(const QString& path) {
  musique_->reprend();
  // A page that a symbolic link takes out of the presentation is as good as missing: nothing
  // outside the presentation's folder is shown.
  if (!fichier_existe(path) || !est_dans_dossier(path, dossiers_.presentation)) {
    if (nom_page(path).toUpper() != u"DEPART") return;
    message_erreur(QStringLiteral("La page de démarrage DEPART n'a pas été trouvée !\r\nArrêt de la présentation."));
    close();
    return;
  }
  historique_.ajoute(nom_page(path));
  initialise_page();
  // The first pause of a load always lets events run, then one every few milliseconds.
  chargements_.begin();
  // The page is painted once, whole, when it is loaded: events that run meanwhile paint nothing.
  fond_->setUpdatesEnabled(false);
  enChargement_ = true;
  const auto repeint = qScopeGuard([this] {
    enChargement_ = false;
    fond_->oublie_textes();
    fond_->setUpdatesEnabled(true);
  });
  // A page shown lately is ready: its file is not read again, nor its buttons' looks worked out.
  std::shared_ptr<const PagesPretes::Prete> prete = pretes_.trouve(path);
  std::shared_ptr<PagesPretes::Prete> nouvelle;
  FileStamp lu;
  if (!prete) {
    nouvelle = std::make_shared<PagesPretes::Prete>();
    // A file that cannot be read shows an empty page.
    lit_page(path, &nouvelle->page, kPlayerPageLimit, nullptr, &lu);
    prete = nouvelle;
  }
  const Page& page = prete->page;
  qsizetype lien = 0;
  for (qsizetype n = 0; n < page.nombre(); ++n) {
    const QString& line = page.enregistrements().at(n);
    const QString& type = page.type(n);
    bool pause = true;
    if (type == genre::kPage) {
      fond_->aff_fond(line);
    } else if (type == genre::kTexte) {
      fond_->aff_texte(line);
    } else if (type == genre::kVignette) {
      if (!fond_->aff_vignette(line)) return;
    } else if (type == genre::kTitre) {
      fond_->aff_titre(line);
    } else if (type == genre::kSon) {
      medias_->enregistre_son(line);
      medias_->aff_son(line);
    } else {
      pause = false;
      if (type == genre::kVideo) {
        medias_->aff_video(line);
      } else if (genre::est_lien(type)) {
        const int i = boutons_->fn_BtnLibre();
        if (i < 0) continue;
        if (nouvelle) nouvelle->looks.append(aspect_lien(line, Apparence::Lecteur));
        boutons_->set_record(i, line);
        boutons_->aff_bouton(i, prete->looks.at(lien++));
      }
    }
    if (pause && !pause_chargement()) return;
  }
  // Kept only once shown whole.
  if (nouvelle) pretes_.garde(path, lu, nouvelle);
  pageChargee_ = true;
  if (sortieApresPeinture_) fond_->update();
}

void Scenova::initialise_page() {
  medias_->ferme_canaux_page();
  musique_->reprend();
  fond_->efface();
  boutons_->decharge();
}

// Lets pending events run; false when the caller must give way: the window is closing, or a
// newer page load began (or Escape ended the running one) meanwhile.
bool Scenova::laisse_passer_evenements() { return chargements_.runEvents(); }

// A pause in a page load: events run once some milliseconds of work have passed since they last
// ran. A dialog opened meanwhile may have shown the page: the rest of it is again painted whole.
bool Scenova::pause_chargement() {
  const PageLoadGuard::Pause pause = chargements_.pause();
  if (pause == PageLoadGuard::Pause::GiveWay) return false;
  if (pause == PageLoadGuard::Pause::EventsRan && enChargement_) fond_->setUpdatesEnabled(false);
  return true;
}

// A dialog opens over a painted page, even when it is asked for while a page loads (a load
// paints nothing until it ends).
void Scenova::montre_page_avant_dialogue() {
  montre_si_differee();
  fond_->setUpdatesEnabled(true);
  fond_->update();
}

void Scenova::clic_bouton(int i) {
  if (i < 0 || i > boutons_->nb_boutons()) return;
  const QString r = boutons_->record(i);
  const QString type = lit_champ(cle::kType, r);
  const int chargement = chargements_.ticket();
  // Stopping a video lets pending events run: a page change meanwhile ends this click.
  const auto arrete_video = [&] {
    if (!medias_->video_visible()) return true;
    medias_->arret_video();
    return chargements_.isCurrent(chargement);
  };
  if (type == genre::kLienPage) {
    // A missing page goes to charge_Page as well: the music resumes, and a missing start page is reported.
    const RecordFile page = trouve_fichier(dossiers_, FileKind::Scenario, lit_champ(cle::kFichierPage, r));
    if (!page.path.isEmpty()) charge_Page(page.path);
  } else if (type == genre::kLienTexte) {
    if (!arrete_video()) return;
    if (fond_->vignette_visible()) fond_->cache_vignette();
    if (fond_->texte_visible()) {
      fond_->cache_texte();
      return;
    }
    fond_->aff_texte(r);
    fond_->oublie_textes();  // a click reads the text anew
    medias_->aff_son(r);
  } else if (type == genre::kLienVignette) {
    if (!arrete_video()) return;
    if (!fond_->aff_vignette(r)) return;
    medias_->aff_son(r);
  } else if (type == genre::kLienVideo) {
    if (fond_->vignette_visible()) fond_->cache_vignette();
    medias_->aff_video(r);
  } else if (type == genre::kLienSon) {
    if (!medias_->son_enregistre().isEmpty()) return;
    medias_->enregistre_son(r);
    medias_->aff_son(r);
  } else if (type == genre::kLienApplication) {
    montre_page_avant_dialogue();
    MessageBoxes questions(this);
    lancer_application(r, dossiers_, [this] { silence(); }, questions);
  } else if (type == genre::kLienWeb) {
    aff_web(r, dossiers_, [this] { silence(); });
  } else if (type == genre::kLienDocument) {
    aff_document(r, dossiers_, [this] { silence(); });
  } else if (type == genre::kLienSortie) {
    close();
  }
}

void Scenova::silence() { medias_->silence(); }

void Scenova::accueil() {
  historique_.vide();
  charge_Page(pageDonnee_.isEmpty() ? page_depart(dossiers_) : std::exchange(pageDonnee_, QString()));
}

void Scenova::precedent() {
  const QString nom = historique_.retire_precedente();
  if (!nom.isEmpty()) charge_Page(dossiers_.scenario + nom + QStringLiteral(".dat"));
}

void Scenova::echap() {
  // A page still loading ends here: the chooser shows over the splash picture, not over a page
  // that would go on loading under it.
  chargements_.interrupt();
  if (listeFichiers_.size() > 1) {
    musique_->ferme();
    ferme_canal(QStringLiteral("canal_video"));
    ferme_canal(QStringLiteral("canal_son"));
    initialise_page();
    fond_->hide();
    navigation_->hide();
    couleur_fenetre(kCouleurDesign);
    charge_photo_fond();
    const QString choix = choisit_presentation();
    if (!choix.isEmpty()) {
      enregProjet_ = choix;
      demarre();
      return;
    }
  }
  close();
}

void Scenova::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    echap();
    return;
  }
  const bool suivre = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
  if (suivre && !event->isAutoRepeat() && parcours_->suit()) return;
  event->ignore();
}

bool Scenova::focusNextPrevChild(bool next) {
  parcours_->avance(next);
  return true;
}

void Scenova::closeEvent(QCloseEvent* event) {
  chargements_.close();
  musique_->ferme();
  ferme_canal(QStringLiteral("canal_video"));
  ferme_canal(QStringLiteral("canal_son"));
  event->accept();
}

void Scenova::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place_controles();
  fond_->recentre();
}

void Scenova::couleur_fenetre(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

void Scenova::montre_plein_ecran(bool barreTaches) {
  place_plein_ecran(barreTaches);
  show();
  activateWindow();
  setFocus();
}

// Shows the window whose showing waited for its first page, unless it closed meanwhile. Shown
// before any page was loaded (a dialog), it shows the splash picture as an early show would have.
void Scenova::montre_si_differee() {
  if (std::exchange(photoDifferee_, false) && historique_.texte().isEmpty()) charge_photo_fond();
  if (!std::exchange(montreeDifferee_, false) || fermee()) return;
  show();
  activateWindow();
  setFocus();
}

void Scenova::place_plein_ecran(bool barreTaches) {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  if (!barreTaches) {
    setGeometry(area);
    setWindowState(Qt::WindowFullScreen);
  } else {
    setWindowState(Qt::WindowNoState);
    setGeometry(area.x(), area.y(), area.width(), area.height() - pixels(400));
  }
}

void Scenova::message_erreur(const QString& text) {
  montre_page_avant_dialogue();
  QMessageBox box(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

// Once the first page is on the screen (the event loop has come round after its paint), the
// work it did not need is done.
void Scenova::apres_premiere_page() {
  if (!pageChargee_ || premierePagePeinte_) return;
  premierePagePeinte_ = true;
  QTimer::singleShot(0, this, [this] {
    QTimer::singleShot(0, this, [this] {
      boutons_->set_pointeur(loadCursor(dossiers_.ressources + QStringLiteral("pointeur.cur")));
      navigation_native();
    });
  });
}

// The navigation panel as a native window, which can lie above the native video frame. Made
// native, it turns its sibling widgets (the page among them) into native windows too: a cost the
// first page does not pay, and which must be paid before the video frame is made.
void Scenova::navigation_native() {
  if (navigation_->testAttribute(Qt::WA_NativeWindow)) return;
  navigation_->setAttribute(Qt::WA_NativeWindow);
  navigation_->raise();
}

void Scenova::premiere_peinture() {
  if (!pageChargee_) return;
  sortieApresPeinture_ = false;
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}
