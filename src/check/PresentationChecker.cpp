#include "PresentationChecker.h"

#include "CheckFixes.h"
#include "PresentationPages.h"

#include "core/Dossiers.h"
#include "core/Guillemets.h"
#include "core/Page.h"
#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "page/PageLimits.h"
#include "platform/CommandLine.h"
#include "platform/Shell.h"
#include "platform/TextEncoding.h"
#include "system/ResoutChemin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLocale>
#include <QQueue>
#include <QSet>

#include <optional>

namespace {

constexpr auto kDescr = "descr.txt";

// A picture counts as far larger than its box beyond this many times the box's pixels, and only
// when it is itself a large picture.
constexpr qint64 kFacteurImageTropGrande = 10;
constexpr qint64 kPixelsImageGrande = 2'000'000;
// Rough cost of decoding and scaling one million pixels when a page is shown, in milliseconds.
constexpr double kMsParMegapixel = 15.0;
// Most buttons of one page compared pair by pair.
constexpr qsizetype kMaxBoutonsCompares = 2000;

// The fields that hold numbers, for the records that have them.
const QList<const QString*>& clesNumeriques() {
  static const QList<const QString*> keys{
      &cle::kLargeur,   &cle::kHauteur,       &cle::kCouleurFond,     &cle::kX,
      &cle::kY,         &cle::kTaille,        &cle::kGras,            &cle::kItalique,
      &cle::kSouligne,  &cle::kCouleur,       &cle::kOmbre,           &cle::kOmbreCouleur,
      &cle::kAlignement, &cle::kRapport,      &cle::kVolumeG,         &cle::kVolumeD,
      &cle::kBtnCodeSymbole, &cle::kBtnTailleSymbole, &cle::kBtnX,
      &cle::kBtnY,      &cle::kBtnFormeCadre, &cle::kBtnEpaisseurCadre, &cle::kBtnLargeur,
      &cle::kBtnHauteur, &cle::kBtnCouleur,   &cle::kBtnOmbre,        &cle::kBtnOmbreCouleur,
      &cle::kPleinEcran, &cle::kArretSon};
  return keys;
}

bool genreConnu(const QString& type) {
  return type == genre::kPage || type == genre::kTitre || type == genre::kTexte || type == genre::kVignette ||
         type == genre::kVideo || type == genre::kSon || genre::est_lien(type);
}

// The French name of a kind of file, for messages.
QString nomGenreFichier(FileKind kind) {
  switch (kind) {
    case FileKind::Image: return QStringLiteral("L’image de fond");
    case FileKind::Scenario: return QStringLiteral("La page");
    case FileKind::Son: return QStringLiteral("Le son");
    case FileKind::Texte: return QStringLiteral("Le texte");
    case FileKind::Vignette: return QStringLiteral("L’image");
    case FileKind::Video: return QStringLiteral("La vidéo");
    case FileKind::Exe: return QStringLiteral("Le programme");
    case FileKind::Document: return QStringLiteral("Le document");
  }
  return {};
}

QString codeManquant(FileKind kind) {
  switch (kind) {
    case FileKind::Image: return QStringLiteral("image-fond-manquante");
    case FileKind::Scenario: return QStringLiteral("page-manquante");
    case FileKind::Son: return QStringLiteral("son-manquant");
    case FileKind::Texte: return QStringLiteral("texte-manquant");
    case FileKind::Vignette: return QStringLiteral("image-manquante");
    case FileKind::Video: return QStringLiteral("video-manquante");
    case FileKind::Exe: return QStringLiteral("programme-introuvable");
    case FileKind::Document: return QStringLiteral("document-manquant");
  }
  return {};
}

QString sousDossier(FileKind kind) {
  switch (kind) {
    case FileKind::Image: return QStringLiteral("image");
    case FileKind::Scenario: return QStringLiteral("scenario");
    case FileKind::Son: return QStringLiteral("son");
    case FileKind::Texte: return QStringLiteral("texte");
    case FileKind::Vignette: return QStringLiteral("vignette");
    case FileKind::Video: return QStringLiteral("video");
    case FileKind::Exe: return QStringLiteral("exe");
    case FileKind::Document: return QStringLiteral("document");
  }
  return {};
}

// A bare program name of the kinds the program chooser keeps for a file of the presentation's
// "exe" folder (a Windows program); a bare name without such an extension can only be a program
// of the computer, found on its PATH.
bool nomDeProgrammeWindows(const QString& name) {
  static const QStringList kExtensions{QStringLiteral(".exe"), QStringLiteral(".com"), QStringLiteral(".bat")};
  for (const QString& ext : kExtensions)
    if (name.endsWith(ext, Qt::CaseInsensitive)) return true;
  return false;
}

// How many single-letter edits turn one name into the other (letter case ignored).
int distanceEdition(const QString& a, const QString& b) {
  const QString x = a.toLower();
  const QString y = b.toLower();
  QList<int> ligne(y.size() + 1);
  for (qsizetype j = 0; j <= y.size(); ++j) ligne[j] = static_cast<int>(j);
  for (qsizetype i = 1; i <= x.size(); ++i) {
    int diagonale = ligne[0];
    ligne[0] = static_cast<int>(i);
    for (qsizetype j = 1; j <= y.size(); ++j) {
      const int dessus = ligne[j];
      ligne[j] = qMin(qMin(ligne[j] + 1, ligne[j - 1] + 1), diagonale + (x.at(i - 1) == y.at(j - 1) ? 0 : 1));
      diagonale = dessus;
    }
  }
  return ligne[y.size()];
}

// A page name without its ".dat", for comparing names.
QString sansExtensionPage(const QString& name) {
  return name.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

// Characters that Windows refuses in a file name.
bool nomRefuseParWindows(const QString& name) {
  for (const QChar c : name)
    if (c.unicode() < 32 || QStringLiteral("<>:\"/\\|?*").contains(c)) return true;
  return name.endsWith(u'.') || name.endsWith(u' ');
}


// What one text file holds, looked at once however many records name it.
struct EtatTexte {
  qsizetype longueur = 0;
  QStringList horsWindows;
};

class Checker {
 public:
  Checker(const QString& dossier, Report& rapport, const CheckOptions& options)
      : rapport_(rapport), options_(options), pages_(dossier), d_(pages_.dossiers()) {
    if (!options_.page.isEmpty()) {
      // The page given by its records is where its file is, or where it will be saved.
      const RecordFile fichier = trouve_fichier(d_, FileKind::Scenario, options_.page);
      if (fichier.found()) pageDonnee_ = fichier.path;
      else if (nom_nu(options_.page)) pageDonnee_ = d_.scenario + options_.page;
    }
  }

  // True when the check was stopped before its end.
  bool interrompu() const { return interrompu_; }

  void run() {
    verifieProjet();
    QStringList ordre = parcourtPages();
    // The files no page uses are known only once every page has been read.
    if (!interrompu_) verifieFichiersDisque();
    // The project first, the pages as checked, the files of the folders last.
    rapport_.ordonne(QStringList{QString::fromLatin1(kDescr)} + ordre + QStringList{QString()});
  }

 private:
  // --- the project record ---

  void verifieProjet() {
    const QString projet = lit_enreg_projet(d_.presentation);
    page_ = QString::fromLatin1(kDescr);
    for (int i = 0; i < 4; ++i) {
      const QString name = lit_champ(cle::fichierMusique(i), projet);
      if (name.trimmed().isEmpty()) continue;
      FindingObject objet;
      objet.kind = QStringLiteral("musique de fond");
      verifieFichier(FileKind::Son, name, objet, QStringLiteral("musique-manquante"),
                     QStringLiteral("La musique de fond %1 est introuvable dans le dossier « son ».").arg(entre_guillemets(name)));
    }
  }

  // --- pages ---

  // Goes through the pages breadth first from depart.dat, then through the page files that no
  // link reaches. Returns the page names in the order they were checked.
  QStringList parcourtPages() {
    QStringList ordre;
    QSet<QString> vues;  // resolved paths of the pages already queued
    QQueue<QString> file;
    const RecordFile depart = trouve(FileKind::Scenario, QStringLiteral("depart.dat"));
    if (!depart.found() || !dansPresentation(QFileInfo(depart.path))) {
      page_ = QStringLiteral("depart.dat");
      QString message = QStringLiteral("La page de départ « depart.dat » est introuvable : la présentation ne peut pas commencer.");
      if (!QFileInfo(d_.scenario).isDir()) message += QStringLiteral(" Le dossier « scenario » n’existe pas.");
      rapport_.ajoute(nouveau(Severity::Erreur, QStringLiteral("depart-manquant"), message,
                              QStringLiteral("Créez la page de départ, ou renommez la première page en « depart.dat »."),
                              depart.path));
    } else {
      vues.insert(depart.path);
      file.enqueue(depart.path);
    }
    while (!file.isEmpty()) {
      if (!continuer(static_cast<int>(ordre.size()))) return ordre;
      const QString chemin = file.dequeue();
      ordre << QFileInfo(chemin).fileName();
      verifiePage(chemin, &vues, &file);
    }
    // The page files of the scenario folder that no link reaches.
    QFileInfoList fichiers = pages_.fichiersPages();
    // A page given by its records that has no file yet is a page of the folder all the same.
    if (!pageDonnee_.isEmpty() && !QFileInfo::exists(pageDonnee_)) fichiers << QFileInfo(pageDonnee_);
    for (const QFileInfo& info : fichiers) {
      if (!info.fileName().endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) continue;
      if (vues.contains(info.filePath())) continue;
      if (!dansPresentation(info)) continue;  // a link out: reported with the files of the folder
      if (!continuer(static_cast<int>(ordre.size()))) return ordre;
      vues.insert(info.filePath());
      ordre << info.fileName();
      page_ = info.fileName();
      objet_ = FindingObject();  // about the page, not the last object of the page before
      rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("page-non-atteinte"),
                              QStringLiteral("Aucun lien ne mène à la page %1 depuis la page de départ.").arg(entre_guillemets(page_)),
                              QStringLiteral("Ajoutez un lien vers cette page, ou supprimez-la si elle ne sert plus."),
                              info.filePath()));
      verifiePage(info.filePath(), nullptr, nullptr);
    }
    return ordre;
  }

  // Checks one page file; the pages its links name are queued when a queue is given.
  void verifiePage(const QString& chemin, QSet<QString>* vues, QQueue<QString>* file) {
    page_ = QFileInfo(chemin).fileName();
    objet_ = FindingObject();
    utilises_.insert(chemin);
    Page page;
    QString erreur;
    bool lue = true;
    pageLue_ = FileStamp();
    if (chemin == pageDonnee_) page = Page(options_.enregistrements);
    else lue = PresentationPages::litPage(chemin, &page, &erreur, &pageLue_);
    if (!lue) {
      if (erreur.isEmpty()) erreur = QStringLiteral("Le fichier ne contient pas du texte.");
      rapport_.ajoute(nouveau(Severity::Erreur, QStringLiteral("page-illisible"),
                              QStringLiteral("La page %1 ne peut pas être lue. %2").arg(entre_guillemets(page_), erreur),
                              QStringLiteral("Remplacez ce fichier par une copie intacte de la page, ou recréez la page."),
                              chemin));
      return;
    }
    taillePage_ = QSize();
    boutons_.clear();
    int inconnus = 0;
    for (qsizetype i = 0; i < page.nombre(); ++i) {
      const QString& type = page.type(i);
      const QString& record = page.enregistrements().at(i);
      if (!genreConnu(type)) {
        ++inconnus;
        continue;
      }
      verifieEnregistrement(type, record, static_cast<int>(i), vues, file);
    }
    verifieBoutonsCaches();
    objet_ = FindingObject();
    if (inconnus > 0)
      rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("genre-inconnu"),
                              QStringLiteral("La page contient %1 enregistrement(s) de genre inconnu, que les programmes ignorent.").arg(inconnus),
                              QStringLiteral("Ouvrez la page dans l’éditeur et enregistrez-la : seuls les objets connus sont gardés."),
                              chemin));
  }

  // The place of a record on the page, from its numbers. A link button's zone is its record's
  // place and size; a symbol button's own size depends on its font, which this library does not
  // measure (it draws nothing), so its zone is taken as the record's place and size too.
  static QRect placeDe(const QString& type, const QString& record) {
    const bool lien = genre::est_lien(type);
    const ChampsEnregistrement champs(record);
    const int x = PageLimits::place(champs.nombre(lien ? cle::kBtnX : cle::kX));
    const int y = PageLimits::place(champs.nombre(lien ? cle::kBtnY : cle::kY));
    const int w = PageLimits::length(champs.nombre(lien ? cle::kBtnLargeur : cle::kLargeur));
    const int h = PageLimits::length(champs.nombre(lien ? cle::kBtnHauteur : cle::kHauteur));
    return QRect(x, y, w, h);
  }

  void verifieEnregistrement(const QString& type, const QString& record, int ligne, QSet<QString>* vues,
                             QQueue<QString>* file) {
    FindingObject objet;
    objet.kind = type;
    objet.record = ligne;
    objet.place = type == genre::kPage ? QRect() : placeDe(type, record);
    if (genre::est_lien(type)) objet.tooltip = lit_champ(cle::kInfoBulle, record);
    objet_ = objet;

    verifieNombres(record);
    if (type == genre::kPage) {
      taillePage_ = QSize(PageLimits::length(lit_nombre_champ(cle::kLargeur, record)),
                          PageLimits::length(lit_nombre_champ(cle::kHauteur, record)));
      fichierDuChamp(FileKind::Image, cle::kFichierImageFond, record);
      return;
    }
    verifiePlace(type, objet.place);
    if (type == genre::kTexte || type == genre::kLienTexte) {
      const RecordFile texte = fichierDuChamp(FileKind::Texte, cle::kFichierTexte, record);
      if (texte.found()) verifieTexte(texte.path);
    }
    if (type == genre::kVignette || type == genre::kLienVignette) {
      const RecordFile image = fichierDuChamp(FileKind::Vignette, cle::kFichierVignette, record);
      if (image.found()) verifieTailleImage(image.path, record);
    }
    if (type == genre::kVideo || type == genre::kLienVideo) fichierDuChamp(FileKind::Video, cle::kFichierVideo, record);
    // Every link may play a sound when clicked; the sound object and the sound link play theirs.
    if (type == genre::kSon || genre::est_lien(type)) fichierDuChamp(FileKind::Son, cle::kFichierSon, record);
    if (type == genre::kLienPage && lit_champ(cle::kFichierPage, record).trimmed().isEmpty())
      rapport_.ajoute(nouveau(Severity::Erreur, QStringLiteral("lien-page-vide"),
                              QStringLiteral("Le bouton ne mène à aucune page : un clic ne fera rien."),
                              QStringLiteral("Choisissez la page du lien dans sa fenêtre (« Parcourir » ou « Nouvelle page… »), ou supprimez le bouton.")));
    if (type == genre::kLienPage) {
      const RecordFile cible = fichierDuChamp(FileKind::Scenario, cle::kFichierPage, record);
      if (cible.found() && vues && !vues->contains(cible.path)) {
        vues->insert(cible.path);
        file->enqueue(cible.path);
      }
    }
    if (type == genre::kLienApplication) verifieApplication(record);
    if (type == genre::kLienDocument) verifieDocument(record);
    if (genre::est_lien(type) && !objet.place.isEmpty()) boutons_.append(objet);
  }

  void verifieNombres(const QString& record) {
    QStringList fautifs;
    const ChampsEnregistrement champs(record);
    for (const QString* key : clesNumeriques()) {
      const QString valeur = champs.champ(*key);
      double nombre = 0;
      if (!valeur.trimmed().isEmpty() && !nombre_strict(valeur, &nombre)) fautifs << *key;
    }
    if (fautifs.isEmpty()) return;
    rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("nombre-invalide"),
                            QStringLiteral("Des champs qui devraient être des nombres n’en sont pas : %1.").arg(fautifs.join(u", ")),
                            QStringLiteral("Ouvrez la fenêtre de l’objet et validez-la pour récrire ses valeurs.")));
  }

  // An object wholly off the page is never seen.
  void verifiePlace(const QString& type, const QRect& place) {
    if (taillePage_.isEmpty()) return;
    const QRect pageRect(QPoint(0, 0), taillePage_);
    const bool dehors = place.isEmpty() ? !pageRect.contains(place.topLeft()) : !pageRect.intersects(place);
    if (!dehors) return;
    const bool lien = genre::est_lien(type);
    rapport_.ajoute(nouveau(Severity::Avertissement, lien ? QStringLiteral("bouton-hors-page") : QStringLiteral("objet-hors-page"),
                            lien ? QStringLiteral("Le bouton est entièrement en dehors de la page : personne ne peut le cliquer.")
                                 : QStringLiteral("L’objet « %1 » est entièrement en dehors de la page.").arg(type),
                            QStringLiteral("Ramenez-le sur la page par le menu « Objets sur la page » › cet objet › "
                                           "« Position et taille… » de l’éditeur, ou supprimez-le.")));
  }

  // A button wholly under a later one (the later is drawn, and clicked, above it) can never be
  // clicked. Each button is compared with every later one, so a page of very many buttons is
  // left uncompared rather than making the check take minutes.
  void verifieBoutonsCaches() {
    if (boutons_.size() > kMaxBoutonsCompares) {
      objet_ = FindingObject();
      rapport_.ajoute(nouveau(Severity::Information, QStringLiteral("boutons-non-compares"),
                              QStringLiteral("La page a %1 boutons : ils n’ont pas été comparés pour trouver ceux qu’un autre cache.")
                                  .arg(boutons_.size()),
                              QStringLiteral("Partagez les boutons entre plusieurs pages.")));
      return;
    }
    for (qsizetype i = 0; i < boutons_.size(); ++i) {
      for (qsizetype j = i + 1; j < boutons_.size(); ++j) {
        if (!boutons_.at(j).place.contains(boutons_.at(i).place)) continue;
        objet_ = boutons_.at(i);
        rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("bouton-cache"),
                                QStringLiteral("Le bouton est entièrement sous un autre bouton (ligne %1) : personne ne peut le cliquer.")
                                    .arg(boutons_.at(j).record + 1),
                                QStringLiteral("Déplacez l’un des deux boutons.")));
        break;
      }
    }
  }

  // Finds the file a record's field names and reports what is wrong with it.
  RecordFile fichierDuChamp(FileKind kind, const QString& key, const QString& record) {
    const QString name = lit_champ(key, record);
    if (name.trimmed().isEmpty()) return {};
    return verifieFichier(kind, name, objet_, codeManquant(kind),
                          QStringLiteral("%1 %2 est introuvable dans le dossier « %3 ».")
                              .arg(nomGenreFichier(kind), entre_guillemets(name), sousDossier(kind)));
  }

  RecordFile verifieFichier(FileKind kind, const QString& name, const FindingObject& objet, const QString& code,
                            const QString& messageManquant) {
    objet_ = objet;
    const RecordFile trouve = this->trouve(kind, name);
    using Status = RecordFile::Status;
    switch (trouve.status) {
      case Status::Found: break;
      case Status::OtherCase: {
        Finding f = nouveau(Severity::Avertissement, QStringLiteral("casse-differente"),
                            QStringLiteral("Le fichier %1 s’appelle %2 sur le disque : cela marche ici, pas sur un serveur web ni sur la plupart des systèmes Linux.")
                                .arg(entre_guillemets(name), entre_guillemets(QFileInfo(trouve.path).fileName())),
                            QStringLiteral("Renommez le fichier %1 (correction proposée).").arg(entre_guillemets(name)), trouve.path);
        f.nomEnregistre = name;
        f.vu = fichier_vu(trouve.path);
        rapport_.ajoute(f);
        break;
      }
      case Status::Missing: {
        QString message = messageManquant;
        if (!QFileInfo(dossier_du_genre(d_, kind)).isDir())
          message += QStringLiteral(" Le dossier « %1 » n’existe pas.").arg(sousDossier(kind));
        Finding f = nouveau(Severity::Erreur, code, message,
                            QStringLiteral("Copiez le fichier dans le dossier « %1 », ou choisissez un autre fichier dans la fenêtre de l’objet.").arg(sousDossier(kind)),
                            trouve.path);
        if (kind == FileKind::Scenario && objet.kind == genre::kLienPage) proposePage(name, &f);
        rapport_.ajoute(f);
        break;
      }
      case Status::NotRegularFile:
        rapport_.ajoute(nouveau(Severity::Erreur, code,
                                QStringLiteral("%1 %2 est un dossier, pas un fichier.").arg(nomGenreFichier(kind), entre_guillemets(name)),
                                QStringLiteral("Choisissez un fichier dans la fenêtre de l’objet."), trouve.path));
        break;
      case Status::NotBareName:
        rapport_.ajoute(nouveau(Severity::Erreur, code,
                                QStringLiteral("%1 %2 est nommé avec un chemin : les programmes ne le cherchent que dans le dossier « %3 ».")
                                    .arg(nomGenreFichier(kind), entre_guillemets(name), sousDossier(kind)),
                                QStringLiteral("Choisissez de nouveau le fichier dans la fenêtre de l’objet : il sera copié dans la présentation.")));
        break;
      case Status::NoName: break;
    }
    if (!trouve.found()) return trouve;
    utilises_.insert(trouve.path);
    // A file reached through a symbolic link that leads out of the presentation is never read
    // (the link itself is reported with the files of its folder).
    if (!dansPresentation(QFileInfo(trouve.path))) return {RecordFile::Status::NotRegularFile, trouve.path};
    return trouve;
  }

  // For a page link to a missing page: the existing page whose name is closest, when it is close
  // enough and no other is as close ("hiver2.dat" for "hiver.dat"), with the fix that retargets
  // the link.
  void proposePage(const QString& name, Finding* f) {
    if (!nomsPages_) {
      nomsPages_.emplace();
      for (const QFileInfo& info : pages_.fichiersPages())
        if (info.isFile() && !info.isSymLink() && dansPresentation(info)) nomsPages_->append(info.fileName());
    }
    const QString cherche = sansExtensionPage(name.trimmed());
    QString proche;
    int meilleure = -1;
    bool seule = false;
    for (const QString& page : std::as_const(*nomsPages_)) {
      const QString candidat = sansExtensionPage(page);
      const int d = distanceEdition(cherche, candidat);
      // Close: at most two edits, and no more than a third of the longer name.
      if (d > 2 || d * 3 > qMax(cherche.size(), candidat.size())) continue;
      if (meilleure < 0 || d < meilleure) {
        meilleure = d;
        proche = page;
        seule = true;
      } else if (d == meilleure) {
        seule = false;
      }
    }
    if (!seule) return;
    f->message += QStringLiteral(" Est-ce %1 ?").arg(entre_guillemets(proche));
    f->remede = QStringLiteral("Faites mener le lien à %1 (correction proposée), ou choisissez une autre page dans la fenêtre du lien.")
                    .arg(entre_guillemets(proche));
    f->proposition = proche;
    f->nomEnregistre = name;
    f->pageLue = pageLue_;
  }

  void verifieTexte(const QString& chemin) {
    auto it = textes_.constFind(chemin);
    if (it == textes_.constEnd()) {
      QFile file(chemin);
      EtatTexte etat;
      // Read a little beyond what the player shows: enough to know the text is longer.
      if (file.open(QIODevice::ReadOnly)) {
        const QString texte = TextEncoding::decode(file.read(4 * kTexteMax));
        etat.longueur = texte.size();
        etat.horsWindows = caracteres_hors_1252(texte);
      }
      it = textes_.insert(chemin, etat);
      // Each text file's own findings are given once, on the first record that names it.
      const QString nom = QFileInfo(chemin).fileName();
      if (etat.longueur > kTexteMax)
        rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("texte-trop-long"),
                                QStringLiteral("Le texte %1 dépasse les %2 caractères que le lecteur affiche : la fin ne sera pas montrée.")
                                    .arg(entre_guillemets(nom))
                                    .arg(kTexteMax),
                                QStringLiteral("Partagez ce texte entre plusieurs pages."), chemin));
      if (!etat.horsWindows.isEmpty())
        rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("texte-utf8"),
                                QStringLiteral("Le texte %1 contient des caractères que l’ancienne version n’affiche pas : %2.")
                                    .arg(entre_guillemets(nom), cite_caracteres(etat.horsWindows)),
                                QStringLiteral("Remplacez ces caractères si la présentation doit être montrée avec l’ancienne version."),
                                chemin));
    }
  }

  void verifieTailleImage(const QString& chemin, const QString& record) {
    const QSize image = QImageReader(chemin).size();
    const QSize boite(PageLimits::length(lit_nombre_champ(cle::kLargeur, record)),
                      PageLimits::length(lit_nombre_champ(cle::kHauteur, record)));
    if (!image.isValid() || boite.isEmpty()) return;
    const qint64 pixels = qint64(image.width()) * image.height();
    const qint64 pixelsBoite = qint64(boite.width()) * boite.height();
    if (pixels < kPixelsImageGrande || pixels < kFacteurImageTropGrande * pixelsBoite) return;
    const int ms = qRound(pixels / 1e6 * kMsParMegapixel);
    rapport_.ajoute(nouveau(Severity::Information, QStringLiteral("image-trop-grande"),
                            QStringLiteral("L’image %1 mesure %2 × %3 pixels pour un cadre de %4 × %5 : l’afficher prend environ %6 ms.")
                                .arg(entre_guillemets(QFileInfo(chemin).fileName()))
                                .arg(image.width())
                                .arg(image.height())
                                .arg(boite.width())
                                .arg(boite.height())
                                .arg(ms),
                            QStringLiteral("Réduisez l’image à la taille de son cadre avec un logiciel de retouche."), chemin));
  }

  // An application link: the program that the player's resolution of the path finds. A missing
  // program that the presentation carries (named in its folder, or a Windows program's bare name,
  // which stands for a file of its "exe" folder) is an error; any other depends on the computer
  // that plays the presentation, and is only worth knowing.
  void verifieApplication(const QString& record) {
    const QString champ = lit_champ(cle::kFichierApplication, record);
    if (champ.trimmed().isEmpty()) return;
    const CommandProgram programme = findCommandProgram(resout_chemin(champ, PathKind::Application, d_));
    if (programme.found) {
      utilises_.insert(programme.program);
      return;
    }
    const QStringList mots = splitCommandLine(champ.trimmed());
    const QString nom = mots.isEmpty() ? champ.trimmed() : mots.first();
    QString designation = QStringLiteral("Le programme %1").arg(entre_guillemets(nom));
    if (mots.size() > 1) designation += QStringLiteral(" (commande %1)").arg(entre_guillemets(champ.trimmed()));
    const QString place = QDir::cleanPath(QFileInfo(programme.program).absoluteFilePath());
    const bool dansLaPresentation = place.startsWith(avec_separateur(QDir::cleanPath(d_.presentation)));
    if (dansLaPresentation && (!isBareName(nom) || nomDeProgrammeWindows(nom))) {
      rapport_.ajoute(nouveau(Severity::Erreur, QStringLiteral("programme-introuvable"),
                              QStringLiteral("%1 est introuvable dans le dossier « exe » de la présentation : le lien ne fera rien.").arg(designation),
                              QStringLiteral("Copiez le programme dans le dossier « exe » de la présentation, ou corrigez le lien.")));
      return;
    }
    rapport_.ajoute(nouveau(Severity::Information, QStringLiteral("programme-de-l-ordinateur"),
                            QStringLiteral("%1 est introuvable sur cet ordinateur : vérifiez sur les ordinateurs des élèves.").arg(designation),
                            QStringLiteral("Installez-le sur les ordinateurs où la présentation sera montrée, ou copiez-le dans le dossier « exe » de la présentation.")));
  }

  // A document link: the document, and a program for its kind.
  void verifieDocument(const QString& record) {
    const QString champ = lit_champ(cle::kFichierDocument, record);
    if (champ.trimmed().isEmpty()) return;
    const QString document = resout_chemin(champ, PathKind::Document, d_);
    if (!QFileInfo(document).isFile()) {
      rapport_.ajoute(nouveau(Severity::Erreur, QStringLiteral("document-manquant"),
                              QStringLiteral("Le document %1 est introuvable.").arg(entre_guillemets(champ)),
                              QStringLiteral("Copiez le document dans le dossier « document », ou choisissez-en un autre dans la fenêtre du lien."),
                              document));
      return;
    }
    utilises_.insert(document);
    if (!pages_.contient(QFileInfo(document))) {
      // The player of this computer opens it where it is; an export carries only the
      // presentation's own files.
      horsPresentation_.insert(document);
      const bool lien = QFileInfo(document).isSymLink();
      rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("document-hors-presentation"),
                              (lien ? QStringLiteral("Le document %1 est un lien symbolique qui mène hors de la présentation : ")
                                    : QStringLiteral("Le document %1 est en dehors du dossier de la présentation : "))
                                      .arg(entre_guillemets(champ)) +
                                  QStringLiteral("le lecteur de cet ordinateur l’ouvre, mais il ne sera pas exporté pour le web."),
                              QStringLiteral("Si la présentation doit être publiée sur le web, copiez le document dans le dossier « document » "
                                             "de la présentation et choisissez-le de nouveau dans la fenêtre du lien."),
                              document));
    }
    QString programme;
    if (FindExecutable(document, &programme) > 32) return;
    rapport_.ajoute(nouveau(Severity::Information, QStringLiteral("document-sans-programme"),
                            QStringLiteral("Aucun programme de cet ordinateur n’ouvre les documents comme %1.").arg(entre_guillemets(champ)),
                            QStringLiteral("Installez un programme qui ouvre ce genre de document sur les ordinateurs de la classe."),
                            document));
  }

  // --- the files of the subfolders ---

  void verifieFichiersDisque() {
    page_.clear();
    objet_ = FindingObject();
    for (const char* nom : kSousDossiers) {
      const QString dossier = d_.presentation + QLatin1String(nom);
      const QFileInfo infoDossier(dossier);
      // The web export carries the files of every folder but the programs'.
      const bool exporte = qstrcmp(nom, "exe") != 0;
      if (infoDossier.isSymLink() && !dansPresentation(infoDossier)) {
        rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("lien-symbolique-externe"),
                                QStringLiteral("Le dossier « %1 » est un lien symbolique qui mène hors de la présentation : il ne suivra pas la présentation sur une clé%2.")
                                    .arg(QLatin1String(nom), exporte ? QStringLiteral(" et son contenu ne sera pas exporté pour le web") : QString()),
                                QStringLiteral("Remplacez le lien par une copie du dossier."), dossier));
        continue;
      }
      const QFileInfoList fichiers = QDir(dossier).entryInfoList(
          QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
      QHash<QString, QString> parCasse;
      for (const QFileInfo& info : fichiers) {
        const QString chemin = avec_separateur(dossier) + info.fileName();
        if (info.isSymLink() && !dansPresentation(info)) {
          // A document that a link names is reported on its link's page.
          if (!horsPresentation_.contains(chemin))
            rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("lien-symbolique-externe"),
                                    QStringLiteral("%1 dans le dossier « %2 » est un lien symbolique qui mène hors de la présentation : il ne suivra pas la présentation sur une clé%3.")
                                        .arg(entre_guillemets(info.fileName()), QLatin1String(nom),
                                             exporte ? QStringLiteral(" et ne sera pas exporté pour le web") : QString()),
                                    QStringLiteral("Remplacez le lien par une copie du fichier."), chemin));
          continue;
        }
        verifieNom(info, QLatin1String(nom), chemin, &parCasse);
        if (!info.isFile() || qstrcmp(nom, "scenario") == 0) continue;
        if (utilises_.contains(chemin)) continue;
        Finding f = nouveau(Severity::Information, QStringLiteral("fichier-inutilise"),
                            QStringLiteral("Aucune page n’utilise %1 du dossier « %2 » (%3).")
                                .arg(entre_guillemets(info.fileName()), QLatin1String(nom), QLocale(QLocale::French).formattedDataSize(info.size())),
                            QStringLiteral("Rangez-le dans « _inutilises » (correction proposée) s’il ne sert plus."), chemin);
        f.taille = info.size();
        f.vu = fichier_vu(chemin);
        rapport_.ajoute(f);
      }
    }
  }

  // Names other systems refuse: characters Windows forbids, a trailing point or blank, two names
  // that differ only in letter case, characters beyond Windows-1252.
  void verifieNom(const QFileInfo& info, const QString& dossier, const QString& chemin, QHash<QString, QString>* parCasse) {
    const QString nom = info.fileName();
    if (nomRefuseParWindows(nom))
      rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("nom-refuse"),
                              QStringLiteral("Le nom %1 du dossier « %2 » est refusé par Windows (caractère interdit, point ou espace final).").arg(entre_guillemets(nom), dossier),
                              QStringLiteral("Renommez le fichier et choisissez-le de nouveau dans la fenêtre de l’objet."), chemin));
    if (!caracteres_hors_1252(nom).isEmpty())
      rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("nom-utf8"),
                              QStringLiteral("Le nom %1 du dossier « %2 » contient des caractères que l’ancienne version ne sait pas écrire.").arg(entre_guillemets(nom), dossier),
                              QStringLiteral("Renommez le fichier avec des lettres simples."), chemin));
    const QString cle = nom.toLower();
    const auto autre = parCasse->constFind(cle);
    if (autre != parCasse->constEnd())
      rapport_.ajoute(nouveau(Severity::Avertissement, QStringLiteral("noms-meme-casse"),
                              QStringLiteral("Les noms %1 et %2 du dossier « %3 » ne diffèrent que par les majuscules : Windows n’en garde qu’un.")
                                  .arg(entre_guillemets(*autre), entre_guillemets(nom), dossier),
                              QStringLiteral("Renommez ou supprimez l’un des deux fichiers."), chemin));
    else
      parCasse->insert(cle, nom);
  }

  // The file a record names, the page given by its records counting as found.
  RecordFile trouve(FileKind kind, const QString& name) const {
    RecordFile fichier = trouve_fichier(d_, kind, name);
    if (kind == FileKind::Scenario && !pageDonnee_.isEmpty() && !fichier.found() && fichier.path == pageDonnee_)
      fichier.status = RecordFile::Status::Found;
    return fichier;
  }

  // Tells the progression before a page is checked; false once the check is to stop.
  bool continuer(int faites) {
    if (!options_.progression || interrompu_) return !interrompu_;
    if (total_ < 0) {
      total_ = 0;
      const QStringList pages = QDir(d_.scenario).entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System);
      total_ = static_cast<int>(pages.size());
      if (!pageDonnee_.isEmpty() && !QFileInfo::exists(pageDonnee_)) ++total_;
    }
    interrompu_ = !options_.progression(faites, qMax(total_, faites + 1));
    return !interrompu_;
  }

  bool dansPresentation(const QFileInfo& info) const {
    if (!pageDonnee_.isEmpty() && info.filePath() == pageDonnee_) return true;
    return pages_.contient(info);
  }

  Finding nouveau(Severity severity, const QString& code, const QString& message, const QString& remede,
                  const QString& fichier = {}) const {
    Finding f;
    f.page = page_;
    f.object = objet_;
    f.severity = severity;
    f.code = code;
    f.message = message;
    f.remede = remede;
    f.fichier = fichier;
    return f;
  }

  Report& rapport_;
  const CheckOptions& options_;
  // The path of the page checked from its records, or empty.
  QString pageDonnee_;
  int total_ = -1;
  bool interrompu_ = false;
  const PresentationPages pages_;
  const Dossiers& d_;
  // Where the findings being made belong.
  QString page_;
  FindingObject objet_;
  // The page being checked: its size and its link buttons with a zone.
  QSize taillePage_;
  QList<FindingObject> boutons_;
  // The page file being checked as read (null for a page given by its records), and the page
  // files a missing page's name is compared with (read once, when first needed).
  FileStamp pageLue_;
  std::optional<QStringList> nomsPages_;
  // Paths of the files that records name, and what the text files hold; the files named by
  // links that lie outside the presentation, already reported on their pages.
  QSet<QString> utilises_;
  QSet<QString> horsPresentation_;
  QHash<QString, EtatTexte> textes_;
};

}  // namespace

CheckResult verifie_presentation(const QString& dossier) { return verifie_presentation(dossier, CheckOptions()).resultat; }

EditorCheckResult verifie_presentation(const QString& dossier, const CheckOptions& options) {
  EditorCheckResult editeur;
  CheckResult& result = editeur.resultat;
  QString chemin;
  if (!ouvre_presentation(dossier, &chemin, &result.erreur)) return editeur;
  result.lu = true;
  result.rapport = Report(chemin);
  Checker checker(chemin, result.rapport, options);
  checker.run();
  editeur.interrompu = checker.interrompu();
  return editeur;
}
