// Records: the fields of a page's records read as the programs read them, and the numbers, colours
// and boxes made of them. The keys come from recordkeys.js, made from the desktop programs' own.
"use strict";

(function (S) {
  const { cle } = window.SCENOVA_CLES;

  // The value of the first field "[KEY]" of a record (at its start or after a "|"), up to the
  // next "|"; the empty string when the record has none.
  function lit_champ(cleChamp, enreg) {
    // A key misspelt in the code reads as undefined: said loudly rather than read as empty.
    if (typeof cleChamp !== "string" || !cleChamp) throw new TypeError("unknown record key");
    if (typeof enreg !== "string") return "";
    let p = enreg.indexOf(cleChamp);
    while (p > 0 && enreg.charAt(p - 1) !== "|") p = enreg.indexOf(cleChamp, p + 1);
    if (p < 0) return "";
    const debut = p + cleChamp.length;
    const barre = enreg.indexOf("|", debut);
    return barre < 0 ? enreg.slice(debut) : enreg.slice(debut, barre);
  }

  // A sign, digits, a period and digits ("5." reads as 5, ".5" as 0.5, "1e3" as 1).
  const kNombre = /^[+-]?(\d+(\.\d+)?|\.\d+)/;
  // A number read leniently: blanks skipped, reading stops at the first character that cannot
  // continue a number, no number reads as 0.
  function lit_nombre(texte) {
    const t = String(texte).replace(/^[ \t]+/, "");
    const m = kNombre.exec(t);
    return m ? parseFloat(m[0]) : 0;
  }

  // A number that must be one as a whole (blanks around allowed); null otherwise.
  function nombre_strict(texte) {
    const t = String(texte).trim();
    if (!t) return null;
    const m = kNombre.exec(t);
    if (!m || m[0].length !== t.length) return null;
    return parseFloat(m[0]);
  }

  // The number of a record's field, read leniently.
  function nombre(cleChamp, enreg) { return lit_nombre(lit_champ(cleChamp, enreg)); }
  // True when a record's switch is on (any number but 0).
  function actif(cleChamp, enreg) { return nombre(cleChamp, enreg) !== 0; }

  // The "vrai"/"true" words count as on, as the player reads its switches.
  function booleen(texte) {
    const t = String(texte).trim().toLowerCase();
    if (t === "vrai" || t === "true") return true;
    return lit_nombre(t) !== 0;
  }

  const kMaxPixels = 32767;
  const kMaxPoints = 1000;
  // A number kept between two bounds and rounded; an infinity takes the bound on its side.
  function borne(v, bas, haut) {
    if (!Number.isFinite(v)) return Number.isNaN(v) ? Math.min(Math.max(0, bas), haut) : (v > 0 ? haut : bas);
    return Math.round(Math.min(Math.max(v, bas), haut));
  }
  // A place on the page, in pixels.
  function place(cleChamp, enreg) { return borne(nombre(cleChamp, enreg), -kMaxPixels, kMaxPixels); }
  // A width or a height, in pixels.
  function longueur(cleChamp, enreg) { return borne(nombre(cleChamp, enreg), 0, kMaxPixels); }
  // A font size in points, kept to what a font can be drawn at.
  function points(v) { return Math.min(Math.max(Number.isFinite(v) ? v : 0, -kMaxPoints), kMaxPoints); }

  // Places an element on the box of an object's record: [X], [Y], [LARGEUR], [HAUTEUR].
  function pose(el, enreg) {
    el.style.left = place(cle.kX, enreg) + "px";
    el.style.top = place(cle.kY, enreg) + "px";
    el.style.width = longueur(cle.kLargeur, enreg) + "px";
    el.style.height = longueur(cle.kHauteur, enreg) + "px";
  }

  // A Windows colour number (0x00BBGGRR) as a CSS colour.
  function couleur_nombre(v) {
    if (!(Math.abs(v) < 9.2e18)) v = 0;
    const n = Number(BigInt.asUintN(32, BigInt(Math.trunc(v))));
    const r = n & 0xff, g = (n >>> 8) & 0xff, b = (n >>> 16) & 0xff;
    return "rgb(" + r + ", " + g + ", " + b + ")";
  }
  // The colour of a record's field.
  function couleur(cleChamp, enreg) { return couleur_nombre(nombre(cleChamp, enreg)); }

  S.enregistrements = {
    kMaxPixels, lit_champ, lit_nombre, nombre_strict, nombre, actif, booleen, borne, place, longueur, points, pose,
    couleur_nombre, couleur,
  };
})(window.scenovaPlayer = window.scenovaPlayer || {});
