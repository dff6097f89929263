#include "Settings.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"

namespace {

// A key in the Latin-1 form the flag table holds, kept for the whole run.
const char* latin1(const QString& key) {
  static QList<QByteArray> keys;
  keys.append(key.toLatin1());
  return keys.constLast().constData();
}

}  // namespace

const std::array<MenuFlag, 17> kMenuFlags = {{
    {latin1(cle::kCreerProjet), "m_projet_nouveau", false},
    {latin1(cle::kModifierProjet), "m_projet_modifier", false},
    {latin1(cle::kCreerPageEcran), "m_ecran_nouveau", false},
    {latin1(cle::kAjouterTitre), "m_objet_titre", false},
    {latin1(cle::kAjouterTexte), "m_objet_texte", false},
    {latin1(cle::kAjouterImage), "m_objet_vignette", false},
    {latin1(cle::kAjouterVideo), "m_objet_video", false},
    {latin1(cle::kAjouterSon), "m_objet_son", false},
    {latin1(cle::kAjouterLienTexte), "m_lien_texte", false},
    {latin1(cle::kAjouterLienImage), "m_lien_vignette", false},
    {latin1(cle::kAjouterLienVideo), "m_lien_video", false},
    {latin1(cle::kAjouterLienSon), "m_lien_son", false},
    {latin1(cle::kAjouterLienApplication), "m_lien_Application", false},
    {latin1(cle::kAjouterLienWeb), "m_lien_Web", false},
    {latin1(cle::kAjouterLienDocument), "m_lien_Document", false},
    {latin1(cle::kAccederProprietesObjets), "mc_proprietes", false},
    {latin1(cle::kMasquerParametrage), "m_personnaliser", true},
}};

QString fichier_parametres(const QString& dossierDefaut) { return dossierDefaut + QStringLiteral("defaut.txt"); }

QString lit_parametres(const QString& dossierDefaut) {
  const QString defaults = enreg_defaut(genre::kDefaut);
  const QString path = fichier_parametres(dossierDefaut);
  if (!fichier_existe(path)) return defaults;
  QString record = lit_premiere_ligne(path);
  // An empty, binary or foreign first line is no settings record: the defaults stand in for it.
  if (lit_champ(cle::kType, record) != genre::kDefaut)
    return defaults;
  if (!record.endsWith(u'|')) {
    // The file was cut short: drop the broken last field and give back the lost flags their
    // default values rather than hiding their menu entries.
    record.truncate(record.lastIndexOf(u'|') + 1);
    for (const MenuFlag& flag : kMenuFlags) {
      const QString key = QString::fromLatin1(flag.key);
      if (!record.contains(key)) record = ecrit_champ(key, record, lit_champ(key, defaults));
    }
  }
  return record;
}

bool ecrit_parametres(const QString& dossierDefaut, const QString& parametres, QString* errorText) {
  return ecrit_lignes(fichier_parametres(dossierDefaut), {parametres}, errorText);
}

bool entree_visible(const QString& parametres, const MenuFlag& flag) {
  const double value = lit_nombre_champ(QString::fromLatin1(flag.key), parametres);
  return flag.reversed ? value != 1 : value != 0;
}
