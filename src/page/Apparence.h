#pragma once

// Who draws a page, and how. The player shows it as the audience sees it; the editor adds what an
// author needs to see. Both draw with the same code: every way in which their looks differ is one
// field here.
struct Apparence {
  // A thin border around titles, text zones, pictures and link zones.
  bool bordures = false;
  // "&" in titles marks an access key (hidden, the next character underlined, "&&" shows one
  // "&"); when false it shows as typed.
  bool touchesAccesTitre = true;
  // The same for text zones.
  bool touchesAccesTexte = true;
  // Pixels added to the offset of a title's shadow, which is the font size / 15.
  double decalageOmbreTitre = 0.0;
  // A title whose caption is empty shows nothing of its record, not even its shadow.
  bool titreVideSansOmbre = false;
  // The shadows of the title and text zone take the clicks that land on them, as the labels
  // themselves do, so that such a click never reaches the page behind.
  bool ombresArretentClics = false;
  // An invisible link zone shows as a filled rectangle with a caption.
  bool zonesInvisiblesMontrees = false;
  // A symbol's code, size and colours must each be a number as a whole (strict reading); a
  // symbol whose fields are not draws nothing, its zone still clickable.
  bool symbolesStricts = false;
  // A tooltip is shown as stored between two blanks, rather than trimmed.
  bool bulleEntreBlancs = false;

  bool operator==(const Apparence&) const = default;

  // The player's look.
  static const Apparence Lecteur;
  // The editor's look.
  static const Apparence Editeur;
  // The look previews of the editor's button dialogs: the player's look, except that a symbol
  // whose numbers are not numbers still draws (read as 0), so the author sees what to correct.
  static const Apparence Apercu;
};

inline constexpr Apparence Apparence::Lecteur{
    .bordures = false,
    .touchesAccesTitre = true,
    .touchesAccesTexte = true,
    // The player has always drawn a title's shadow one pixel nearer than the editor shows it.
    .decalageOmbreTitre = -1.0,
    .titreVideSansOmbre = true,
    .ombresArretentClics = true,
    .zonesInvisiblesMontrees = false,
    .symbolesStricts = true,
    .bulleEntreBlancs = true,
};

inline constexpr Apparence Apparence::Editeur{
    .bordures = true,
    // The author sees the title as the pupils will; only the text zone shows "&" as typed.
    .touchesAccesTitre = true,
    .touchesAccesTexte = false,
    .decalageOmbreTitre = 0.0,
    .titreVideSansOmbre = false,
    .ombresArretentClics = false,
    .zonesInvisiblesMontrees = true,
    .symbolesStricts = false,
    .bulleEntreBlancs = false,
};

inline constexpr Apparence Apparence::Apercu = [] {
  Apparence apercu = Apparence::Lecteur;
  apercu.symbolesStricts = false;
  return apercu;
}();
