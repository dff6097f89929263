#include "Settings.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/TextFiles.h"

const std::array<MenuFlag, 17> kMenuFlags = {{
    {"[CREER_PROJET]", "m_projet_nouveau", false},
    {"[MODIFIER_PROJET]", "m_projet_modifier", false},
    {"[CREER_PAGE_ECRAN]", "m_ecran_nouveau", false},
    {"[AJOUTER_TITRE]", "m_objet_titre", false},
    {"[AJOUTER_TEXTE]", "m_objet_texte", false},
    {"[AJOUTER_IMAGE]", "m_objet_vignette", false},
    {"[AJOUTER_VIDEO]", "m_objet_video", false},
    {"[AJOUTER_SON]", "m_objet_son", false},
    {"[AJOUTER_LIEN_TEXTE]", "m_lien_texte", false},
    {"[AJOUTER_LIEN_IMAGE]", "m_lien_vignette", false},
    {"[AJOUTER_LIEN_VIDEO]", "m_lien_video", false},
    {"[AJOUTER_LIEN_SON]", "m_lien_son", false},
    {"[AJOUTER_LIEN_APPLICATION]", "m_lien_Application", false},
    {"[AJOUTER_LIEN_WEB]", "m_lien_Web", false},
    {"[AJOUTER_LIEN_DOCUMENT]", "m_lien_Document", false},
    {"[ACCEDER_PROPRIETES_OBJETS]", "mc_proprietes", false},
    {"[MASQUER_PARAMETRAGE]", "m_personnaliser", true},
}};

QString fichier_parametres(const QString& dossierDefaut) { return dossierDefaut + QStringLiteral("defaut.txt"); }

QString lit_parametres(const QString& dossierDefaut) {
  const QString defaults = enreg_defaut(QStringLiteral("défaut"));
  const QString path = fichier_parametres(dossierDefaut);
  if (!fichier_existe(path)) return defaults;
  QString record = lit_premiere_ligne(path);
  // An empty, binary or foreign first line is no settings record: the defaults stand in for it.
  if (lit_champ(QStringLiteral("[TYPE]"), record) != QStringLiteral("défaut"))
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
