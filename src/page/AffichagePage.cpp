/*
 * Lays out the widgets of a page from its records. Titles and texts become a label plus an
 * optional shadow label offset by the font size, images and text boxes take the record's
 * rectangle, and links become a button with a symbol, a frame or an invisible hot zone. For a
 * link, aspect_lien first turns the record and the Apparence settings into a LinkLook, and
 * montre_aspect then applies it to a LinkSlot. A slot's shadow and frame widgets are created only
 * when a look first needs them, and they are hidden again before each new look.
 */
#include "AffichagePage.h"

#include "BoutonPage.h"
#include "EtiquettePage.h"
#include "ImagePage.h"
#include "core/Couleur.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "widgets/Fonts.h"
#include "widgets/FrameShape.h"
#include "page/PageLimits.h"

#include <QPainter>

#include <cmath>

namespace {

// Each reader takes a record, or its fields found once (ChampsEnregistrement).
template <typename R>
bool actif(const QString& key, const R& record) { return lit_nombre_champ(key, record) != 0; }
template <typename R>
int place(const QString& key, const R& record) { return PageLimits::place(lit_nombre_champ(key, record)); }
template <typename R>
int longueur(const QString& key, const R& record) { return PageLimits::length(lit_nombre_champ(key, record)); }
double points(const QString& record) { return PageLimits::points(lit_nombre_champ(cle::kTaille, record)); }

// A colour number; values beyond any integer count as black.
QColor couleur_nombre(double v) {
  // The negated test also sends NaN to black, and the bound keeps the cast inside the qint64
  // range, whose limit is about 9.22e18.
  if (!(std::abs(v) < 9.2e18)) return couleur_windows(0);
  return couleur_windows(static_cast<qint64>(v));
}

template <typename R>
QColor couleur(const QString& key, const R& record) { return couleur_nombre(lit_nombre_champ(key, record)); }

// The offset of a shadow in pixels for a font of that size in points. A negative size is drawn
// at its absolute value, and its shadow falls the same way.
double decalage_ombre(double size) { return std::abs(size) / 15.0; }

// A number field of a symbol button, read strictly where the look asks for it: false when the
// field is not a number as a whole.
template <typename R>
bool nombre_symbole(const QString& key, const R& record, const Apparence& apparence, double* value) {
  // Without the strict look, the reading always counts as successful and yields whatever
  // lit_nombre_champ makes of the field.
  if (apparence.symbolesStricts) return nombre_strict(lit_champ(key, record), value);
  *value = lit_nombre_champ(key, record);
  return true;
}

// Changing the alignment lays an auto-sized label out again: only a real change does it.
void aligne(EtiquettePage* label, Qt::Alignment alignment) {
  // The comparison masks off vertical bits, so a vertical flag in alignment alone does not count
  // as a change.
  if (label->alignment() != (alignment & Qt::AlignHorizontal_Mask)) label->setAlignment(alignment);
}

// Gives a label its font and caption. The font goes first: a label emptied by a page load then
// lays its new text out once, not once in the old font and again in the new.
void habille(EtiquettePage* label, const QString& texte, const QFont& font, bool touchesAcces) {
  label->setTouchesAcces(touchesAcces);
  label->setFont(font);
  label->setText(texte);
}

// The fill of an invisible hot zone in the editor, and its caption.
const QColor kFondZoneInvisible(0xE0, 0xE0, 0xE0);
const QString kZoneInvisible = QStringLiteral("Zone sensible Invisible");

}  // namespace

// The button is named btn_<i>, and numero later takes the part after the four characters "btn_",
// so slot 7 names its shadow btn_ombre_7. The shadow and frames start absent, and the button
// starts hidden.
LinkSlot createLinkSlot(QWidget* fond, int i) {
  LinkSlot slot;
  slot.btn = new BoutonPage(fond);
  slot.btn->setObjectName(QStringLiteral("btn_%1").arg(i));
  slot.btn->hide();
  return slot;
}

void cache_bouton(const LinkSlot& slot) {
  // Members still null, because no look has needed them yet, are skipped.
  for (QWidget* w : {static_cast<QWidget*>(slot.btn), static_cast<QWidget*>(slot.ombre),
                     static_cast<QWidget*>(slot.cadre), static_cast<QWidget*>(slot.cadreOmbre)})
    if (w) w->hide();
}

namespace {

// The number of a slot, from its hot zone's name.
QString numero(const LinkSlot& slot) { return slot.btn->objectName().mid(4); }

SymbolLabel* ombre_de(LinkSlot& slot) {
  if (!slot.ombre) {
    slot.ombre = new SymbolLabel(slot.btn->parentWidget());
    slot.ombre->setObjectName(QStringLiteral("btn_ombre_") + numero(slot));
    // The shadow sits on the button's parent and lets the mouse through, so clicks over it reach
    // the button.
    slot.ombre->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return slot.ombre;
}

FrameShape* cadre_de(LinkSlot& slot, bool ombre) {
  // This is a reference to the slot's own pointer, so the widget created here is stored in the
  // slot and reused next time.
  FrameShape*& cadre = ombre ? slot.cadreOmbre : slot.cadre;
  if (!cadre) {
    cadre = new FrameShape(slot.btn->parentWidget());
    cadre->setObjectName((ombre ? QStringLiteral("cadre_ombre_") : QStringLiteral("cadre_")) + numero(slot));
    cadre->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame is stacked under the button once, at creation; montre_aspect raises the button
    // again after each look.
    cadre->stackUnder(slot.btn);
  }
  return cadre;
}

// The tooltip of a link button; none when the record's is blank.
template <typename R>
QString bulle(const R& record, const Apparence& apparence) {
  const QString texte = lit_champ(cle::kInfoBulle, record);
  const QString nette = texte.trimmed();
  if (nette.isEmpty()) return QString();
  // Blankness is judged on the trimmed text. With bulleEntreBlancs, the untrimmed text is kept and
  // padded with one space on each side.
  return apparence.bulleEntreBlancs ? u' ' + texte + u' ' : nette;
}

}  // namespace

QString nom_accessible_lien(const QString& record) {
  const QString tooltip = lit_champ(cle::kInfoBulle, record).trimmed();
  // A non-blank tooltip wins. Otherwise the link kind picks a phrase, with the trimmed target in
  // guillemets when there is one: a page link to accueil gives "Aller à la page « accueil »", and
  // an unknown kind gives "Lien".
  if (!tooltip.isEmpty()) return tooltip;
  const QString kind = lit_champ(cle::kType, record);
  const auto cible = [&](const QString& key, const char* what) {
    const QString target = lit_champ(key, record).trimmed();
    const QString name = QString::fromUtf8(what);
    return target.isEmpty() ? name : name + QStringLiteral(" « ") + target + QStringLiteral(" »");
  };
  if (kind == genre::kLienPage) return cible(cle::kFichierPage, "Aller à la page");
  if (kind == genre::kLienTexte) return cible(cle::kFichierTexte, "Afficher le texte");
  if (kind == genre::kLienVignette) return cible(cle::kFichierVignette, "Afficher l’image");
  if (kind == genre::kLienVideo) return cible(cle::kFichierVideo, "Voir la vidéo");
  if (kind == genre::kLienSon) return cible(cle::kFichierSon, "Écouter le son");
  if (kind == genre::kLienApplication) return cible(cle::kFichierApplication, "Lancer le programme");
  if (kind == genre::kLienWeb) return cible(cle::kLigneAdresse, "Ouvrir l’adresse");
  if (kind == genre::kLienDocument) return cible(cle::kFichierDocument, "Ouvrir le document");
  if (kind == genre::kLienSortie) return QStringLiteral("Terminer la présentation");
  return QStringLiteral("Lien");
}

EtiquettePage* cree_etiquette(QWidget* fond, const QString& nom, bool retour_ligne, bool ombre,
                              const Apparence& apparence) {
  auto* label = new EtiquettePage(fond);
  label->setObjectName(nom);
  label->setWordWrap(retour_ligne);
  // Only a shadow lets clicks through, unless the look asks shadows to stop them; an ordinary
  // label keeps receiving mouse events.
  label->setAttribute(Qt::WA_TransparentForMouseEvents, ombre && !apparence.ombresArretentClics);
  label->setDecorative(ombre);
  label->hide();
  return label;
}

QRect rectangle_objet(const QString& record) {
  return QRect(place(cle::kX, record), place(cle::kY, record), longueur(cle::kLargeur, record),
               longueur(cle::kHauteur, record));
}

void peint_fond(QPainter& painter, const QRect& zone, const QImage& image, const QColor& couleur) {
  // The colour fills the zone only when the image is absent or does not cover all of it. The image
  // is then drawn over it from the same zone of its own pixels, so the image and the page share
  // coordinates.
  if (image.isNull() || !image.rect().contains(zone)) painter.fillRect(zone, couleur);
  if (!image.isNull()) painter.drawImage(zone.topLeft(), image, zone);
}

void montre_titre(EtiquettePage* l, EtiquettePage* s, const QString& record, const Apparence& apparence) {
  // The shadow is hidden first and shown again only when the record asks for one, so a record that
  // drops its shadow loses it.
  s->hide();
  l->setBordure(apparence.bordures);
  const QString caption = lit_champ(cle::kLigneTitre, record).trimmed();
  // With titreVideSansOmbre, an empty caption empties the label and shows it without touching its
  // font, colour or place.
  if (caption.isEmpty() && apparence.titreVideSansOmbre) {
    l->setText(QString());
    l->show();
    return;
  }
  const double size = points(record);
  const QFont font = police(lit_champ(cle::kPolice, record), size, actif(cle::kGras, record),
                            actif(cle::kItalique, record), actif(cle::kSouligne, record));
  habille(l, caption, font, apparence.touchesAccesTitre);
  l->setColor(couleur(cle::kCouleur, record));
  const int left = place(cle::kX, record);
  const int top = place(cle::kY, record);
  l->move(left, top);
  // A label resized by hand (a drag in the editor) takes its text's size again.
  l->resize(l->sizeHint());
  if (actif(cle::kOmbre, record)) {
    // Example: 30 points with a decalageOmbreTitre of 1 puts the shadow 3 pixels right and down,
    // at the label's size.
    const double offset = decalage_ombre(size) + apparence.decalageOmbreTitre;
    habille(s, caption, font, apparence.touchesAccesTitre);
    s->setModele(l);
    s->setColor(couleur(cle::kOmbreCouleur, record));
    aligne(s, l->alignment());
    s->setGeometry(qRound(left + offset), qRound(top + offset), l->width(), l->height());
    s->show();
  }
  l->show();
}

void montre_texte(EtiquettePage* l, EtiquettePage* s, const QString& record, const QString* contenu,
                  const Apparence& apparence) {
  s->hide();
  // Geometry and border are set even without content; a null contenu leaves the label's text, font
  // and colour as they were.
  const QRect r = rectangle_objet(record);
  l->setGeometry(r);
  l->setBordure(apparence.bordures);
  if (contenu) {
    const double size = points(record);
    const QFont font =
        police(lit_champ(cle::kPolice, record), size, actif(cle::kGras, record), actif(cle::kItalique, record));
    Qt::Alignment alignment = Qt::AlignLeft;
    // Alignment code 1 means right and 2 means centred; any other value means left.
    switch (lit_entier_champ(cle::kAlignement, record)) {
      case 1: alignment = Qt::AlignRight; break;
      case 2: alignment = Qt::AlignHCenter; break;
      default: break;
    }
    habille(l, *contenu, font, apparence.touchesAccesTexte);
    aligne(l, alignment);
    l->setColor(couleur(cle::kCouleur, record));
    if (actif(cle::kOmbre, record)) {
      // Unlike a title's shadow offset, a text's takes no extra from the look.
      const double offset = decalage_ombre(size);
      habille(s, *contenu, font, apparence.touchesAccesTexte);
      s->setModele(l);
      aligne(s, alignment);
      s->setColor(couleur(cle::kOmbreCouleur, record));
      s->setGeometry(qRound(r.x() + offset), qRound(r.y() + offset), r.width(), r.height());
      s->show();
    }
  }
  l->show();
}

void montre_image(ImagePage* image, const QString& record, const Apparence& apparence) {
  image->setGeometry(rectangle_objet(record));
  image->setBordure(apparence.bordures);
  image->show();
}

LinkLook aspect_lien(const QString& record, const Apparence& apparence) {
  // The fields are found once here and shared by every reader below.
  const ChampsEnregistrement r(record);
  LinkLook l;
  l.zone = QRect(place(cle::kBtnX, r), place(cle::kBtnY, r), longueur(cle::kBtnLargeur, r), longueur(cle::kBtnHauteur, r));
  l.bordure = apparence.bordures;
  l.bulle = bulle(r, apparence);
  const QString aspect = lit_champ(cle::kBtnAspect, r);
  if (aspect == u"invisible") {
    // An invisible zone gets a caption and a grey fill only when the look shows invisible zones;
    // otherwise it stays a bare area.
    if (apparence.zonesInvisiblesMontrees) {
      l.legende = true;
      l.fond = kFondZoneInvisible;
    }
  } else if (aspect == u"symbole") {
    // All three fields must read as numbers for a symbol. If any fails, symbole stays false and
    // the zone keeps the record's size.
    double code = 0, size = 0, colour = 0;
    // The symbol takes its own size, whatever the record's width and height say.
    if (nombre_symbole(cle::kBtnCodeSymbole, r, apparence, &code) &&
        nombre_symbole(cle::kBtnTailleSymbole, r, apparence, &size) &&
        nombre_symbole(cle::kBtnCouleur, r, apparence, &colour)) {
      l.symbole = true;
      l.code = arrondi(code);
      l.points = PageLimits::points(size);
      l.couleur = couleur_nombre(colour);
      l.zone.setSize(SymbolLabel::glyphSize(l.code, l.points));
    }
    double ombre = 0;
    // The shadow's size is read again without the strict check. Example: a 30-point symbol at zone
    // (10, 10) casts its shadow at (12, 12).
    if (actif(cle::kBtnOmbre, r) && l.code != 0 && nombre_symbole(cle::kBtnOmbreCouleur, r, apparence, &ombre)) {
      l.ombreSymbole = true;
      l.pointsOmbre = PageLimits::points(lit_nombre_champ(cle::kBtnTailleSymbole, r));
      l.couleurOmbre = couleur_nombre(ombre);
      const double offset = decalage_ombre(l.pointsOmbre);
      l.ombre = QRect(QPoint(qRound(l.zone.x() + offset), qRound(l.zone.y() + offset)),
                      SymbolLabel::glyphSize(l.code, l.pointsOmbre));
    }
  } else if (aspect == u"cadre") {
    l.cadre = true;
    l.forme = lit_entier_champ(cle::kBtnFormeCadre, r);
    // Drawn at least 1 pixel wide.
    l.epaisseur = qBound(1, PageLimits::lineWidth(lit_nombre_champ(cle::kBtnEpaisseurCadre, r)), FrameShape::kMaxLineWidth);
    l.couleurCadre = couleur(cle::kBtnCouleur, r);
    if (actif(cle::kBtnOmbre, r)) {
      l.ombreCadre = true;
      l.couleurOmbreCadre = couleur(cle::kBtnOmbreCouleur, r);
    }
  }
  return l;
}

QString legende_zone_invisible() { return kZoneInvisible; }

QFont police_zone_invisible() { return police(QStringLiteral("Arial"), 8); }

void montre_bouton(LinkSlot& slot, const QString& r, const Apparence& apparence) {
  montre_aspect(slot, aspect_lien(r, apparence));
}

void montre_zone(BoutonPage* btn, const LinkLook& l) {
  // The old symbol is always cleared and any old caption reset, so a reused button sheds its
  // previous look.
  btn->clearSymbol();
  if (l.legende) btn->setCaption(kZoneInvisible, police_zone_invisible(), Qt::black);
  else if (!btn->caption().isEmpty()) btn->setCaption(QString(), QFont(), Qt::black);
  btn->setFond(l.fond);
  btn->setBordure(l.bordure);
  btn->setGeometry(l.zone);
  if (l.symbole) btn->setSymbol(l.code, l.points, l.couleur);
}

void montre_aspect(LinkSlot& slot, const LinkLook& l) {
  // Everything the slot shows is hidden first, so a shadow or frame from the previous look does
  // not linger when the new look has none.
  cache_bouton(slot);
  BoutonPage* btn = slot.btn;
  montre_zone(btn, l);
  btn->show();
  if (l.cadre) {
    FrameShape* cadre = cadre_de(slot, false);
    cadre->setShape(l.forme);
    cadre->setLineWidth(l.epaisseur);
    cadre->setLineColor(l.couleurCadre);
    cadre->setGeometry(l.zone);
    cadre->show();
    if (l.ombreCadre) {
      FrameShape* ombre = cadre_de(slot, true);
      ombre->setShape(l.forme);
      ombre->setLineWidth(l.epaisseur);
      ombre->setLineColor(l.couleurOmbreCadre);
      ombre->setGeometry(l.boiteOmbreCadre());
      // The frame's shadow goes below all its siblings, beneath the frame.
      ombre->lower();
      ombre->show();
    }
  }
  if (l.ombreSymbole) {
    SymbolLabel* ombre = ombre_de(slot);
    ombre->setSymbol(l.code, l.pointsOmbre, l.couleurOmbre);
    ombre->move(l.ombre.topLeft());
    ombre->show();
    // The symbol's shadow is placed just under the button.
    ombre->stackUnder(btn);
  }
  // Raising the button last keeps it above every frame and shadow, so it receives the clicks.
  btn->raise();
  btn->setToolTip(l.bulle);
}
