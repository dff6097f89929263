// Records: the presentation that presentation.js holds (described in FORMAT.md), its pages and
// the exported files and texts its records name (S.dossier: only addresses inside the export's
// folder are ever given out), and the fields of the records read as the programs read them, with
// the numbers, colours and boxes made of them (S.enregistrements). The keys come from
// recordkeys.js, made from the desktop programs' own.
"use strict";

// -- A record's fields ----------------------------------------------------------------------------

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

// -- The export's folder --------------------------------------------------------------------------

(function (S) {
  const P = window.SCENOVA_PRESENTATION;

  function valeur_objet(o, nom) {
    return o && Object.prototype.hasOwnProperty.call(o, nom) ? o[nom] : undefined;
  }

  // True when presentation.js was read and holds pages.
  function lisible() {
    return typeof P === "object" && P !== null && typeof P.pages === "object" && P.pages !== null;
  }
  // The project record, the first line of descr.txt.
  const projet = typeof P === "object" && P ? String(P.projet || "") : "";
  // The presentation's title, or the empty string.
  function titre() { return lisible() && P.titre ? String(P.titre) : ""; }

  // An address inside the export's folder: relative, without a scheme, not from the root.
  function dans_le_dossier(url) {
    return typeof url === "string" && url !== "" && !/^([a-z][a-z0-9+.-]*:|[/\\])/i.test(url);
  }
  // The exported address of the file a record names in a folder, or null when there is none.
  function fichier(dossier, valeur) {
    const f = P.fichiers || {};
    let url = valeur_objet(f, dossier + "/" + valeur);
    if (url === undefined) url = valeur_objet(f, dossier + "/" + valeur.trim());
    return dans_le_dossier(url) ? url : null;
  }
  // The text a text zone's record names, as the export read it (the empty string when missing).
  function texte_fichier(valeur) {
    const t = P.textes || {};
    let texte = valeur_objet(t, "texte/" + valeur);
    if (texte === undefined) texte = valeur_objet(t, "texte/" + valeur.trim());
    return typeof texte === "string" ? texte : "";
  }
  // Why the file a record names in a folder is missing, or the empty string.
  function raison_absence(dossier, valeur) {
    const a = P.absents || {};
    const r = valeur_objet(a, dossier + "/" + valeur) || valeur_objet(a, dossier + "/" + valeur.trim());
    return typeof r === "string" ? r : "";
  }

  // The records of a page, or null when the presentation has no such page.
  function page(clePage) {
    const enregs = lisible() ? valeur_objet(P.pages, clePage) : undefined;
    return Array.isArray(enregs) ? enregs : null;
  }
  // The keys of every page, in the export's order.
  function pages() { return lisible() ? Object.keys(P.pages) : []; }
  // The key in pages of a page link's target, or null.
  function cible(valeur) {
    const c = P.cibles || {};
    let k = valeur_objet(c, valeur);
    if (k === undefined) k = valeur_objet(P.pages || {}, valeur) ? valeur : null;
    return typeof k === "string" && valeur_objet(P.pages, k) ? k : null;
  }
  // Why a page link's target could not be exported, when it was there but unreadable.
  function raison_illisible(valeur) {
    const c = valeur_objet(P.cibles || {}, valeur);
    const clePage = typeof c === "string" ? c : valeur;
    const r = valeur_objet(P.illisibles || {}, clePage);
    return typeof r === "string" && r ? r : "";
  }
  // The key of the start page, or null when there is none.
  function page_depart() {
    return typeof P.depart === "string" && page(P.depart) ? P.depart : null;
  }
  // The page name kept in the history: the file name without its extension.
  function nom_page(clePage) { return clePage.replace(/\.[^.]*$/, ""); }

  // The CSS cursor of the link buttons: the presentation's pointer at its hot spot, or the hand.
  function pointeur() {
    const p = P.pointeur;
    if (!p || !dans_le_dossier(p.url)) return "pointer";
    const x = Math.max(0, Math.round(Number(p.x) || 0)), y = Math.max(0, Math.round(Number(p.y) || 0));
    return 'url("' + p.url.replace(/["\\]/g, "") + '") ' + x + " " + y + ", pointer";
  }

  S.dossier = {
    projet, lisible, titre, fichier, texte_fichier, raison_absence, page, pages, cible, raison_illisible, page_depart,
    nom_page, pointeur,
  };
})(window.scenovaPlayer = window.scenovaPlayer || {});
