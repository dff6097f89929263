/*
 * Exports a presentation folder as a folder for web browsers. The Exporteur first copies the web
 * player, then reads descr.txt and every page. It gathers each file the records name under a key
 * "folder/value" and exports each key once, in first-seen order, through MediaExport. Last it
 * writes pointeur.png and presentation.js, which holds the pages, link targets, file addresses,
 * texts and absences as one JSON object. A false return from any step ends the run with
 * result_.annule or result_.erreur set. exporte_web runs it in the destination's temporary folder
 * and replaces the destination only when the run succeeded.
 */
#include "WebExport.h"

#include "ExportDestination.h"
#include "MediaExport.h"
#include "WebNames.h"

#include "check/PresentationPages.h"
#include "core/Guillemets.h"
#include "core/Page.h"
#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "platform/Cursor.h"
#include "system/ResoutChemin.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// Read for the project line and used as the "page" of the project's music; the cursor is converted
// to kPointeur at the export's root.
constexpr auto kDescr = "descr.txt";
constexpr auto kPointeur = "pointeur.png";

// The export's folder of each kind of file.
QString dossierWeb(FileKind kind) {
  // Every kind that ajouteFichier is given has a case here; any other kind gives an empty folder.
  switch (kind) {
    case FileKind::Image: return QStringLiteral("image");
    case FileKind::Vignette: return QStringLiteral("vignette");
    case FileKind::Son: return QStringLiteral("son");
    case FileKind::Video: return QStringLiteral("video");
    case FileKind::Document: return QStringLiteral("document");
    case FileKind::Texte: return QStringLiteral("texte");
    default: return {};
  }
}


bool adresseAutorisee(const QString& adresse) {
  for (const char* schema : {"http:", "https:", "mailto:"})
    if (adresse.startsWith(QLatin1String(schema), Qt::CaseInsensitive)) return true;
  return false;
}

// One file that records name, exported once however many records name it.
struct Fichier {
  FileKind kind;
  QString valeur;  // as the record gives it
  QString source;  // where it is, empty when missing
  // Later pages naming the same key are not recorded, because ajouteFichier returns early on a key
  // it already holds.
  QString page;    // the first page naming it
  bool dehors = false;  // it lies outside the presentation: it is never exported
};

// Why a file of the presentation is left out of the export.
QString raisonDehors(const QString& quoi, const QString& valeur) {
  return QStringLiteral("%1 %2 est en dehors du dossier de la présentation : il n’est pas exporté.").arg(quoi, entre_guillemets(valeur));
}

class Exporteur {
 public:
  // pages_ is declared before d_, so d_ binds to the folders of an already built pages_. The
  // lambda lets MediaExport poll continuer() during long conversions.
  Exporteur(const QString& presentation, const QString& sortie, const ExportOptions& options, ExportResult& result)
      : pages_(presentation), d_(pages_.dossiers()), sortie_(sortie), options_(options), result_(result),
        medias_([this] { return continuer(); }) {
    // The options' folder gets a trailing separator, so "web" and "pointeur.cur" can be appended
    // directly.
    ressources_ = options.ressources.isEmpty() ? d_.ressources : avec_separateur(options.ressources);
  }

  // False when the export stopped (result_.annule) or failed (result_.erreur).
  bool run() {
    // A missing player stops the export before any page is read.
    if (!copieLecteur()) return false;
    litProjet();
    // The pages are quick to read: the steps that the progression counts are the files, then
    // the description of the presentation.
    for (const QFileInfo& info : pages_.fichiersPages()) litPage(info);
    const RecordFile depart = pages_.depart();
    // The start page is kept by file name only when it is found, lies inside the presentation and
    // was read, because it must be a key of pagesJson_; otherwise it is null.
    depart_ = depart.found() && pages_.contient(QFileInfo(depart.path)) && pagesJson_.contains(QFileInfo(depart.path).fileName())
                  ? QJsonValue(QFileInfo(depart.path).fileName())
                  : QJsonValue();
    // One step per collected file plus one for presentation.js. For example, 5 files give total_
    // 6, and the callback sees faites from 0 to 5.
    total_ = static_cast<int>(ordre_.size()) + 1;
    for (const QString& cle : std::as_const(ordre_)) {
      if (!avance(cle)) return false;
      if (!exporteFichier(cle)) return false;
    }
    if (!avance(QStringLiteral("presentation.js"))) return false;
    // Short-circuits in this order. mesure comes last so its counts include pointeur.png and
    // presentation.js.
    return ecritPointeur() && ecritPresentation() && mesure();
  }

 private:
  // --- steps ---

  bool avance(const QString& quoi) {
    // The stop is checked both before and after the callback. faites_ grows after the call, so the
    // callback is told the number of steps done before this one.
    if (arrete()) return false;
    etape_ = quoi;
    if (options_.progression && !options_.progression(faites_, total_, quoi)) annule_ = true;
    ++faites_;
    return !arrete();
  }

  // Asked now and then during a long conversion: the step is told again, and may be stopped.
  bool continuer() {
    // Repeats avance's last call (faites_ - 1 and the same etape_). Once stopped, the callback is
    // not asked again.
    if (!annule_ && options_.progression && !options_.progression(faites_ - 1, total_, etape_)) annule_ = true;
    return !annule_;
  }

  bool arrete() {
    // Copies the stop into the result, so every path that returns false on a stop leaves
    // result_.annule true.
    if (annule_) result_.annule = true;
    return annule_;
  }

  bool copieLecteur() {
    const QString web = ressources_ + QStringLiteral("web");
    if (!QFileInfo(web + QStringLiteral("/index.html")).isFile()) {
      result_.erreur = QStringLiteral("Les fichiers du lecteur web sont introuvables dans %1 : réinstallez le programme.")
                           .arg(entre_guillemets(QDir::toNativeSeparators(web)));
      return false;
    }
    // copie_arborescence gives an empty string on success, otherwise the path it could not write;
    // that path becomes the error.
    const QString echec = copie_arborescence(web, sortie_);
    return echec.isEmpty() || echecEcriture(echec);
  }

  void litProjet() {
    projet_ = lit_premiere_ligne(d_.presentation + QLatin1String(kDescr));
    result_.titre = lit_champ(cle::kTitrePresentation, projet_).trimmed();
    // Four music slots, 0 to 3. Empty fields are dropped by ajouteFichier.
    for (int i = 0; i < 4; ++i) ajouteFichier(FileKind::Son, lit_champ(cle::fichierMusique(i), projet_), QLatin1String(kDescr));
  }

  void litPage(const QFileInfo& info) {
    const QString nom = info.fileName();
    // A symbolic link out of the presentation is never read (one that leads nowhere is no page).
    if (!pages_.contient(info)) {
      if (info.exists())
        result_.exclus.append(
            {{}, QStringLiteral("La page %1 est en dehors du dossier de la présentation : elle n’est pas exportée.").arg(entre_guillemets(nom))});
      return;
    }
    Page page;
    QString erreur;
    // An unreadable page goes into illisibles_ with its reason and is reported as a problem. It is
    // not counted in result_.pages and is missing from pagesJson_, so it cannot be the start page.
    if (!PresentationPages::litPage(info.filePath(), &page, &erreur)) {
      illisibles_.insert(nom, erreur);
      probleme(nom, QStringLiteral("La page %1 ne peut pas être lue : %2").arg(entre_guillemets(nom), erreur));
      return;
    }
    ++result_.pages;
    QJsonArray records;
    for (qsizetype i = 0; i < page.nombre(); ++i) {
      const QString& record = page.enregistrements().at(i);
      records.append(record);
      litEnregistrement(nom, page.type(i), record);
    }
    pagesJson_.insert(nom, records);
  }

  void litEnregistrement(const QString& page, const QString& type, const QString& record) {
    // The tests are independent, so one record can add several files. Every link type (est_lien)
    // also adds its sound field.
    if (type == genre::kPage) ajouteFichier(FileKind::Image, lit_champ(cle::kFichierImageFond, record), page);
    if (type == genre::kTexte || type == genre::kLienTexte) ajouteTexte(lit_champ(cle::kFichierTexte, record), page);
    if (type == genre::kVignette || type == genre::kLienVignette)
      ajouteFichier(FileKind::Vignette, lit_champ(cle::kFichierVignette, record), page);
    if (type == genre::kVideo || type == genre::kLienVideo)
      ajouteFichier(FileKind::Video, lit_champ(cle::kFichierVideo, record), page);
    if (type == genre::kSon || genre::est_lien(type)) ajouteFichier(FileKind::Son, lit_champ(cle::kFichierSon, record), page);
    // Page links are resolved into cibles_ rather than exported as files.
    if (type == genre::kLienPage) ajouteCible(lit_champ(cle::kFichierPage, record));
    if (type == genre::kLienDocument) ajouteFichier(FileKind::Document, lit_champ(cle::kFichierDocument, record), page);
    if (type == genre::kLienWeb) {
      const QString adresse = lit_champ(cle::kLigneAdresse, record).trimmed();
      // An empty address is not reported.
      if (!adresse.isEmpty() && !adresseAutorisee(adresse))
        probleme(page, QStringLiteral("L’adresse %1 n’est pas gardée : seules les adresses http:, https: et mailto: s’ouvrent depuis le navigateur.")
                           .arg(entre_guillemets(adresse)));
    }
    // This goes into remarques, which complet() ignores.
    if (type == genre::kLienApplication && !lit_champ(cle::kFichierApplication, record).trimmed().isEmpty())
      result_.remarques.append(
          {page, QStringLiteral("Le lien vers le programme %1 ne s’ouvre que dans le lecteur de l’ordinateur : le navigateur montre une note à sa place.")
                     .arg(entre_guillemets(lit_champ(cle::kFichierApplication, record).trimmed()))});
  }

  void ajouteCible(const QString& valeur) {
    // Keyed by the value as written; the first lookup decides. The value is null when the page is
    // missing or outside the presentation.
    if (valeur.trimmed().isEmpty() || cibles_.contains(valeur)) return;
    const RecordFile cible = trouve_fichier(d_, FileKind::Scenario, valeur);
    cibles_.insert(valeur, cible.found() && pages_.contient(QFileInfo(cible.path)) ? QJsonValue(QFileInfo(cible.path).fileName())
                                                                                    : QJsonValue());
  }

  void ajouteTexte(const QString& valeur, const QString& page) {
    if (valeur.trimmed().isEmpty()) return;
    // Texts use the same "folder/value" key form as files, so both share absents_.
    const QString cle = QStringLiteral("texte/") + valeur;
    // A text that is already read, missing or outside is not looked up again; laisseDehors also
    // puts outside texts into absents_.
    if (textes_.contains(cle) || absents_.contains(cle)) return;
    const RecordFile texte = trouve_fichier(d_, FileKind::Texte, valeur);
    if (!texte.found()) {
      manque(cle, page, QStringLiteral("Le texte %1 est introuvable dans le dossier « texte ».").arg(entre_guillemets(valeur)));
      return;
    }
    if (!pages_.contient(QFileInfo(texte.path))) {
      laisseDehors(cle, page, raisonDehors(QStringLiteral("Le texte"), valeur));
      return;
    }
    // The text's content goes into presentation.js itself; no file is copied for it.
    textes_.insert(cle, lit_fichier(texte.path));
  }

  void ajouteFichier(FileKind kind, const QString& valeur, const QString& page) {
    if (valeur.trimmed().isEmpty()) return;
    // For example "image/fond.bmp". The same value under two kinds makes two keys, exported into
    // two folders.
    const QString cle = dossierWeb(kind) + u'/' + valeur;
    if (fichiers_.contains(cle)) return;
    Fichier fichier{kind, valeur, {}, page};
    if (kind == FileKind::Document) {
      // A document link may name a path, resolved as the player resolves it.
      const QString chemin = resout_chemin(valeur, PathKind::Document, d_);
      if (QFileInfo(chemin).isFile()) fichier.source = chemin;
    } else {
      const RecordFile trouve = trouve_fichier(d_, kind, valeur);
      if (trouve.found()) fichier.source = trouve.path;
    }
    // Only what lies inside the presentation goes into an export made to be published: never
    // another file of the author's computer, whatever path or symbolic link leads to it.
    fichier.dehors = !fichier.source.isEmpty() && !pages_.contient(QFileInfo(fichier.source));
    fichiers_.insert(cle, fichier);
    // QHash has no order, so ordre_ keeps first-seen order for the progression and for naming.
    ordre_ << cle;
  }

  bool exporteFichier(const QString& cle) {
    Fichier& fichier = fichiers_[cle];
    const QString dossier = dossierWeb(fichier.kind);
    // Looked at again just before it is read: a link may have changed since the pages were read.
    if (!fichier.dehors && !fichier.source.isEmpty() && !pages_.contient(QFileInfo(fichier.source))) fichier.dehors = true;
    if (fichier.dehors) {
      laisseDehors(cle, fichier.page, raisonDehors(QStringLiteral("Le fichier"), fichier.valeur));
      // Every key gets an entry in fichiersJson_: its web address, or null.
      fichiersJson_.insert(cle, QJsonValue());
      return true;
    }
    if (fichier.source.isEmpty()) {
      manque(cle, fichier.page,
             QStringLiteral("Le fichier %1 est introuvable dans le dossier %2.").arg(entre_guillemets(fichier.valeur), entre_guillemets(dossier)));
      fichiersJson_.insert(cle, QJsonValue());
      return true;
    }
    if (!QDir().mkpath(sortie_ + dossier)) return echecEcriture(sortie_ + dossier);
    // One WebNames per web folder. It gets the file-name part of the value and MediaExport's
    // suffix, where an empty suffix keeps the record's.
    const QString nom = noms_[dossier].attribue(extrait_fichier(fichier.valeur), medias_.suffixe(fichier.source, fichier.kind));
    const MediaResult media = medias_.exporte(fichier.source, fichier.kind, sortie_ + dossier + u'/' + nom);
    // A stop during a conversion is checked before the result is used.
    if (arrete()) return false;
    // A write failure ends the whole export, while a file that cannot be read or converted only
    // counts as missing and the export goes on.
    if (media.echecEcriture) {
      result_.erreur = media.raison + QStringLiteral(" L’export précédent n’a pas été modifié.");
      return false;
    }
    if (!media.ecrit) {
      manque(cle, fichier.page, media.raison);
      fichiersJson_.insert(cle, QJsonValue());
      return true;
    }
    // The size counted is the source's, once per source, even when several keys lead to it.
    if (!sources_.contains(fichier.source)) {
      sources_.insert(fichier.source);
      result_.tailleMedias += QFileInfo(fichier.source).size();
    }
    fichiersJson_.insert(cle, adresse_web(dossier, nom));
    return true;
  }

  bool ecritPointeur() {
    const RecordFile cur = trouve_fichier(ressources_, QStringLiteral("pointeur.cur"));
    QImage image;
    QPoint point;
    // A missing or unreadable cursor is not an error: pointeur_ stays null.
    if (!cur.found() || !readCursor(cur.path, &image, &point)) return true;
    if (!image.save(sortie_ + QLatin1String(kPointeur), "PNG")) return echecEcriture(sortie_ + QLatin1String(kPointeur));
    pointeur_ = QJsonObject{{QStringLiteral("url"), QLatin1String(kPointeur)},
                            {QStringLiteral("x"), point.x()},
                            {QStringLiteral("y"), point.y()}};
    return true;
  }

  bool ecritPresentation() {
    QJsonObject textes;
    for (auto it = textes_.cbegin(); it != textes_.cend(); ++it) textes.insert(it.key(), it.value());
    QJsonObject absents;
    for (auto it = absents_.cbegin(); it != absents_.cend(); ++it) absents.insert(it.key(), it.value());
    QJsonObject illisibles;
    for (auto it = illisibles_.cbegin(); it != illisibles_.cend(); ++it) illisibles.insert(it.key(), it.value());
    const QJsonObject presentation{
        {QStringLiteral("format"), 1},
        {QStringLiteral("titre"), result_.titre},
        {QStringLiteral("projet"), projet_},
        {QStringLiteral("depart"), depart_},
        {QStringLiteral("pages"), pagesJson_},
        {QStringLiteral("illisibles"), illisibles},
        {QStringLiteral("cibles"), cibles_},
        {QStringLiteral("fichiers"), fichiersJson_},
        {QStringLiteral("textes"), textes},
        {QStringLiteral("absents"), absents},
        {QStringLiteral("pointeur"), pointeur_},
        {QStringLiteral("export"), QJsonObject{{QStringLiteral("date"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                                               {QStringLiteral("version"), QStringLiteral(SCENOVA_VERSION)}}},
    };
    // The JSON is wrapped as a script that assigns a global, which the player page can load.
    const QByteArray script = QByteArrayLiteral("window.SCENOVA_PRESENTATION = ") +
                              QJsonDocument(presentation).toJson(QJsonDocument::Compact) + QByteArrayLiteral(";\n");
    return ecrit(sortie_ + QStringLiteral("presentation.js"), script);
  }

  bool mesure() {
    // Walks the temporary folder that becomes the export; Hidden makes dot files count too.
    QDirIterator it(sortie_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      it.next();
      ++result_.fichiers;
      result_.taille += it.fileInfo().size();
    }
    return true;
  }

  // --- helpers ---

  bool ecrit(const QString& chemin, const QByteArray& octets) {
    QFile file(chemin);
    // The flush and then the error after close are both checked, because buffered data can fail
    // only when it is written out.
    if (!file.open(QIODevice::WriteOnly) || file.write(octets) != octets.size() || !file.flush()) {
      file.close();
      return echecEcriture(chemin);
    }
    file.close();
    if (file.error() != QFileDevice::NoError) return echecEcriture(chemin);
    return true;
  }

  bool echecEcriture(const QString& chemin) {
    result_.erreur = QStringLiteral("L’export n’a pas pu écrire %1 (disque plein ou dossier protégé ?). L’export précédent n’a pas été modifié.")
                         .arg(entre_guillemets(QFileInfo(chemin).fileName()));
    return false;
  }

  // Unlike laisseDehors, this reports into problemes, which makes complet() false.
  void manque(const QString& cle, const QString& page, const QString& raison) {
    absents_.insert(cle, raison);
    probleme(page, raison);
  }

  // A file left out because it lies outside the presentation: told in the summary, and by the
  // browser in its place.
  void laisseDehors(const QString& cle, const QString& page, const QString& raison) {
    absents_.insert(cle, raison);
    result_.exclus.append({page, raison});
  }

  void probleme(const QString& page, const QString& message) { result_.problemes.append({page, message}); }

  const PresentationPages pages_;
  // Points into pages_, which must outlive it.
  const Dossiers& d_;
  const QString sortie_;
  const ExportOptions& options_;
  ExportResult& result_;
  MediaExport medias_;
  QString ressources_;
  bool annule_ = false;
  QString etape_;
  int faites_ = 0;
  int total_ = 0;

  QString projet_;
  QJsonValue depart_;
  QJsonObject pagesJson_;
  QJsonObject cibles_;
  QJsonObject fichiersJson_;
  QJsonValue pointeur_;
  // QMap holds these in key order until ecritPresentation copies them into JSON objects.
  QMap<QString, QString> illisibles_;
  QMap<QString, QString> textes_;
  QMap<QString, QString> absents_;
  QHash<QString, Fichier> fichiers_;
  QStringList ordre_;
  QHash<QString, WebNames> noms_;
  // The sources already counted in tailleMedias.
  QSet<QString> sources_;
};

}  // namespace

ExportResult exporte_web(const QString& dossier, const QString& destination, const ExportOptions& options) {
  ExportResult result;
  QString chemin;
  // Resolves the folder, or its descr.txt, into chemin, or fills erreur and stops.
  if (!ouvre_presentation(dossier, &chemin, &result.erreur)) return result;
  result.presentation = chemin;
  ExportDestination cible(destination);
  result.destination = cible.chemin();
  // prepare may report leftovers of earlier interrupted exports in restes.
  if (!cible.accepte(chemin, &result.erreur) || !cible.prepare(&result.erreur, &result.restes)) return result;
  // Writes only into the temporary folder, so a failed or stopped run leaves the destination as it
  // was.
  Exporteur exporteur(chemin, cible.dossierTemporaire(), options, result);
  if (!exporteur.run()) return result;
  // The destination is replaced only after a run that succeeded; exporte is the outcome of that
  // replacement.
  result.exporte = cible.remplace(&result.erreur, &result.restes);
  return result;
}

QString texte_export(const ExportResult& result) {
  const auto liste = [](const QList<ExportProblem>& problemes) {
    QString lignes;
    for (const ExportProblem& p : problemes)
      lignes += QStringLiteral("- ") + (p.page.isEmpty() ? QString() : p.page + QStringLiteral(" : ")) + p.message + u'\n';
    return lignes;
  };
  QList<ExportProblem> restes;
  for (const QString& reste : result.restes) restes.append({{}, reste});
  if (!result.exporte) {
    // A stop gives its own message; otherwise the error is shown. Leftovers are added under "À
    // savoir" in both cases.
    const QString texte = result.annule ? QStringLiteral("L’export a été annulé : rien n’a été écrit.\n") : result.erreur + u'\n';
    return restes.isEmpty() ? texte : texte + QStringLiteral("\nÀ savoir :\n") + liste(restes);
  }
  const QLocale fr(QLocale::French);
  QString texte = QStringLiteral("La présentation %1 est exportée dans %2.\n")
                      .arg(entre_guillemets(result.titre.isEmpty() ? QFileInfo(result.presentation).fileName() : result.titre),
                           entre_guillemets(QDir::toNativeSeparators(result.destination)));
  texte += QStringLiteral("%1 page(s), %2 fichier(s), %3.\n")
               .arg(result.pages)
               .arg(result.fichiers)
               .arg(fr.formattedDataSize(result.taille, 1, QLocale::DataSizeTraditionalFormat));
  // complet() also needs exclus and restes empty. Those two, and the remarks, are listed below
  // either way.
  if (result.complet()) texte += QStringLiteral("Tout a été exporté.\n");
  else if (!result.problemes.isEmpty())
    texte += QStringLiteral("\nCe qui n’a pas pu être exporté (%1) :\n").arg(result.problemes.size()) + liste(result.problemes);
  // Listed in this order: files outside the presentation, leftovers, then remarks.
  const QList<ExportProblem> aSavoir = result.exclus + restes + result.remarques;
  if (!aSavoir.isEmpty()) texte += QStringLiteral("\nÀ savoir :\n") + liste(aSavoir);
  return texte;
}

// Names the destination's index.html; the file is there only when result.exporte is true.
QString page_export(const ExportResult& result) { return QDir(result.destination).filePath(QStringLiteral("index.html")); }
