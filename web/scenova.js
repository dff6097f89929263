// The browser player of an exported presentation. It reads window.SCENOVA_PRESENTATION (written
// by the export into presentation.js, described in FORMAT.md) and plays it as the desktop player
// does: pages at their size centred on the project's colour, their objects, the link buttons and
// what they do, the page's sound and video, the background musics and the navigation buttons.
// Nothing here asks the network for anything; every text from a record is inserted as text.
"use strict";

(function () {
  // ---------------------------------------------------------------------------------------------
  // Records: fields read as the programs read them.

  // The value of the first field "[KEY]" of a record (at its start or after a "|"), up to the
  // next "|"; the empty string when the record has none.
  function lit_champ(cle, enreg) {
    if (typeof enreg !== "string" || !cle) return "";
    let p = enreg.indexOf(cle);
    while (p > 0 && enreg.charAt(p - 1) !== "|") p = enreg.indexOf(cle, p + 1);
    if (p < 0) return "";
    const debut = p + cle.length;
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

  function nombre(cle, enreg) { return lit_nombre(lit_champ(cle, enreg)); }
  function actif(cle, enreg) { return nombre(cle, enreg) !== 0; }

  // The "vrai"/"true" words count as on, as the player reads its switches.
  function booleen(texte) {
    const t = String(texte).trim().toLowerCase();
    if (t === "vrai" || t === "true") return true;
    return lit_nombre(t) !== 0;
  }

  const kMaxPixels = 32767;
  const kMaxPoints = 1000;
  function borne(v, bas, haut) {
    if (!Number.isFinite(v)) return Number.isNaN(v) ? Math.min(Math.max(0, bas), haut) : (v > 0 ? haut : bas);
    return Math.round(Math.min(Math.max(v, bas), haut));
  }
  function place(cle, enreg) { return borne(nombre(cle, enreg), -kMaxPixels, kMaxPixels); }
  function longueur(cle, enreg) { return borne(nombre(cle, enreg), 0, kMaxPixels); }
  function points(v) { return Math.min(Math.max(Number.isFinite(v) ? v : 0, -kMaxPoints), kMaxPoints); }
  // Places an element on the box of an object's record: [X], [Y], [LARGEUR], [HAUTEUR].
  function pose(el, enreg) {
    el.style.left = place("[X]", enreg) + "px";
    el.style.top = place("[Y]", enreg) + "px";
    el.style.width = longueur("[LARGEUR]", enreg) + "px";
    el.style.height = longueur("[HAUTEUR]", enreg) + "px";
  }
  function pixels_police(pts) { return Math.max(1, Math.round(Math.abs(pts) * 96 / 72)); }

  // A Windows colour number (0x00BBGGRR) as a CSS colour.
  function couleur_nombre(v) {
    if (!(Math.abs(v) < 9.2e18)) v = 0;
    const n = Number(BigInt.asUintN(32, BigInt(Math.trunc(v))));
    const r = n & 0xff, g = (n >>> 8) & 0xff, b = (n >>> 16) & 0xff;
    return "rgb(" + r + ", " + g + ", " + b + ")";
  }
  function couleur(cle, enreg) { return couleur_nombre(nombre(cle, enreg)); }

  // ---------------------------------------------------------------------------------------------
  // Fonts: the Windows faces the records name and the faces that stand for them (the same
  // metrics), with the height of a line as the player lays it out.

  const kFaces = {
    sans: { famille: '"Liberation Sans Scenova", "Liberation Sans", Arial, sans-serif', ascent: 1854, descent: 434, em: 2048 },
    serif: { famille: '"Liberation Serif Scenova", "Liberation Serif", "Times New Roman", serif', ascent: 1825, descent: 443, em: 2048 },
    mono: { famille: '"Liberation Mono Scenova", "Liberation Mono", "Courier New", monospace', ascent: 1705, descent: 615, em: 2048 },
  };
  const kSymboles = { ascent: 1896, descent: 700, em: 2048 };
  const kNomsFaces = {
    "arial": "sans", "liberation sans": "sans", "ms sans serif": "sans", "microsoft sans serif": "sans",
    "ms shell dlg": "sans", "ms shell dlg 2": "sans", "system": "sans", "helvetica": "sans", "verdana": "sans",
    "tahoma": "sans", "comic sans ms": "sans", "times new roman": "serif", "liberation serif": "serif",
    "ms serif": "serif", "times": "serif", "georgia": "serif", "courier new": "mono", "liberation mono": "mono",
    "courier": "mono", "fixedsys": "mono", "terminal": "mono", "lucida console": "mono",
  };
  function face(nom) {
    const n = String(nom).trim().toLowerCase();
    return kFaces[kNomsFaces[n] || "sans"];
  }
  // The distance between two baselines, in whole pixels.
  function interligne(f, px) { return Math.ceil(px * (f.ascent + f.descent) / f.em); }
  function hauteur_glyphe(f, px) { return Math.round(px * f.ascent / f.em) + Math.round(px * f.descent / f.em); }

  function habille_police(el, enreg, souligne) {
    const pts = points(nombre("[TAILLE]", enreg));
    const px = pixels_police(pts);
    const f = face(lit_champ("[POLICE]", enreg));
    el.style.fontFamily = f.famille;
    el.style.fontSize = px + "px";
    el.style.lineHeight = interligne(f, px) + "px";
    el.style.fontWeight = actif("[GRAS]", enreg) ? "bold" : "normal";
    el.style.fontStyle = actif("[ITALIQUE]", enreg) ? "italic" : "normal";
    if (souligne) el.style.textDecoration = "underline";
    return pts;
  }

  // The Wingdings codes 33-255 and the signs drawn for them: the desktop programs' table, written
  // into wingdings.js by the build.
  const kWingdings = Array.isArray(window.SCENOVA_WINGDINGS) ? window.SCENOVA_WINGDINGS : [];
  function signe_wingdings(code) {
    if (code === 32) return " ";
    const signe = code >= 33 && code <= 255 ? kWingdings[code - 33] : undefined;
    return typeof signe === "number" ? String.fromCodePoint(signe) : "\uFFFD";
  }

  // ---------------------------------------------------------------------------------------------
  // Texts shown by titles and text zones.

  const kLimiteTexte = 32000;
  // A text as a text zone holds it: up to the line that crossed 32,000 characters.
  function texte_limite(texte) {
    if (texte.length <= kLimiteTexte) return texte;
    const fin = texte.indexOf("\n", kLimiteTexte - 1);
    return fin < 0 ? texte : texte.slice(0, fin).replace(/\r$/, "");
  }

  // Fills an element with a caption in which "&" marks an access key: a single "&" is not shown
  // and underlines the next character, "&&" shows one "&". Only text nodes are made.
  function remplit_texte(el, texte) {
    el.textContent = "";
    let courant = "";
    const t = texte.replace(/\r\n|\r/g, "\n");
    for (let i = 0; i < t.length; ++i) {
      const c = t.charAt(i);
      if (c === "&") {
        const suivant = t.charAt(i + 1);
        if (suivant === "&") {
          courant += "&";
          ++i;
          continue;
        }
        if (suivant && suivant !== "\n") {
          if (courant) el.appendChild(document.createTextNode(courant));
          courant = "";
          const u = document.createElement("u");
          // A character beyond the 16-bit range is one code point of two units.
          const cp = t.codePointAt(i + 1);
          const car = String.fromCodePoint(cp);
          u.textContent = car;
          el.appendChild(u);
          i += car.length;
          continue;
        }
        continue;
      }
      courant += c;
    }
    if (courant) el.appendChild(document.createTextNode(courant));
  }

  // ---------------------------------------------------------------------------------------------
  // The presentation and the files its records name.

  const P = window.SCENOVA_PRESENTATION;

  function valeur_objet(o, cle) {
    return o && Object.prototype.hasOwnProperty.call(o, cle) ? o[cle] : undefined;
  }
  // An address inside the export's folder: relative, without a scheme, not from the root.
  function dans_le_dossier(url) {
    return typeof url === "string" && url !== "" && !/^([a-z][a-z0-9+.-]*:|[\/\\])/i.test(url);
  }
  // The exported address of the file a record names in a folder, or null when there is none.
  function fichier(dossier, valeur) {
    const f = P.fichiers || {};
    let url = valeur_objet(f, dossier + "/" + valeur);
    if (url === undefined) url = valeur_objet(f, dossier + "/" + valeur.trim());
    return dans_le_dossier(url) ? url : null;
  }
  function texte_fichier(valeur) {
    const t = P.textes || {};
    let texte = valeur_objet(t, "texte/" + valeur);
    if (texte === undefined) texte = valeur_objet(t, "texte/" + valeur.trim());
    return typeof texte === "string" ? texte_limite(texte) : "";
  }
  function raison_absence(dossier, valeur) {
    const a = P.absents || {};
    const r = valeur_objet(a, dossier + "/" + valeur) || valeur_objet(a, dossier + "/" + valeur.trim());
    return typeof r === "string" ? r : "";
  }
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
    const cle = typeof c === "string" ? c : valeur;
    const r = valeur_objet(P.illisibles || {}, cle);
    return typeof r === "string" && r ? r : "";
  }
  function page_depart() {
    if (typeof P.depart === "string" && Array.isArray(valeur_objet(P.pages, P.depart))) return P.depart;
    return null;
  }
  // The page name kept in the history and in the address: the file name without its extension
  // for the history, the whole key for the address.
  function nom_page(cle) { return cle.replace(/\.[^.]*$/, ""); }

  // ---------------------------------------------------------------------------------------------
  // Elements of the document.

  const $ = (id) => document.getElementById(id);
  const scene = $("scene");
  const fond = $("page");
  fond.tabIndex = -1;
  const navigation = $("support_navigation");

  const projet = typeof P === "object" && P ? String(P.projet || "") : "";

  // ---------------------------------------------------------------------------------------------
  // Page area: its size, and its place in the window (centred, scaled down to fit).

  let largeurPage = 640, hauteurPage = 480;

  function place_page() {
    const vw = scene.clientWidth || window.innerWidth;
    const vh = scene.clientHeight || window.innerHeight;
    const w = Math.max(1, largeurPage), h = Math.max(1, hauteurPage);
    const echelle = Math.min(1, vw / w, vh / h);
    const gauche = Math.trunc((vw - w * echelle) / 2);
    const haut = Math.trunc((vh - h * echelle) / 2);
    fond.style.transform = "translate(" + gauche + "px, " + haut + "px)" + (echelle < 1 ? " scale(" + echelle + ")" : "");
  }
  window.addEventListener("resize", place_page);

  // ---------------------------------------------------------------------------------------------
  // Media: the page's sound channel, its video, and the background music.

  const canalSon = new Audio();
  canalSon.id = "canal_son";
  canalSon.preload = "auto";
  const canalMusique = new Audio();
  canalMusique.id = "canal_musfond";
  canalMusique.preload = "auto";
  document.body.appendChild(canalSon);
  document.body.appendChild(canalMusique);

  let sonInscrit = null; // the registered sound's record, or null
  let videoEl = null; // the video element on the page, when one is shown

  function volume(enreg) {
    const g = Math.round(nombre("[VOLUME_G]", enreg));
    const d = Math.round(nombre("[VOLUME_D]", enreg));
    // A browser has one volume per element: the louder side's.
    return Math.min(1, Math.max(0, Math.max(g, d) / 100));
  }
  function joue(media) {
    try {
      const p = media.play();
      if (p && p.catch) p.catch(() => {});
    } catch (e) { /* a browser that refuses to play leaves it silent */ }
  }

  // Background music: the musics of the project record, in turn.
  const musique = { table: [], courante: 0, active: false, arretee: false };
  function musique_charge() {
    musique.table = [];
    for (let i = 0; i < 4; ++i) {
      const valeur = lit_champ("[FICHIER_MUSIQUE_" + i + "]", projet);
      musique.table.push({
        url: valeur.trim() ? fichier("son", valeur) : null,
        g: lit_champ("[VOLUME_G_" + i + "]", projet),
        d: lit_champ("[VOLUME_D_" + i + "]", projet),
      });
    }
    musique.courante = 0;
    musique.active = false;
    musique.arretee = false;
  }
  function musique_joue() {
    for (;;) {
      const m = musique.table[musique.courante];
      if (m && m.url) {
        canalMusique.src = m.url;
        canalMusique.volume = volume("[VOLUME_G]" + m.g + "|[VOLUME_D]" + m.d + "|");
        musique.active = true;
        joue(canalMusique);
        musique.courante = (musique.courante + 1) % 4;
        return;
      }
      musique.courante += 1;
      if (musique.courante < 4) continue;
      if (musique.table[0] && musique.table[0].url) {
        musique.courante = 0;
        continue;
      }
      return;
    }
  }
  canalMusique.addEventListener("ended", () => { if (!musique.arretee) musique_joue(); });
  // A music that cannot be played ends the background music for the rest of the run.
  canalMusique.addEventListener("error", () => {
    if (!canalMusique.getAttribute("src")) return;
    musique.active = false;
    canalMusique.removeAttribute("src");
  });
  function musique_pause() { if (musique.active) canalMusique.pause(); }
  function musique_reprend() {
    if (musique.active && !musique.arretee && canalMusique.paused && !canalMusique.ended) joue(canalMusique);
  }
  function musique_arrete() {
    musique.arretee = true;
    canalMusique.pause();
  }

  function ferme_son() {
    canalSon.pause();
    canalSon.removeAttribute("src");
    canalSon.load();
  }
  // Plays the sound a record names on the sound channel.
  function aff_son(enreg) {
    const valeur = lit_champ("[FICHIER_SON]", enreg);
    if (!valeur.trim()) return;
    ferme_son();
    const url = fichier("son", valeur);
    if (!url) return;
    musique_pause();
    canalSon.src = url;
    canalSon.volume = volume(enreg);
    joue(canalSon);
  }
  function arret_son() {
    sonInscrit = null;
    ferme_son();
    musique_reprend();
  }
  // A sound the browser cannot play never paused the music (it stays registered, as in the player).
  canalSon.addEventListener("error", () => { if (canalSon.getAttribute("src")) musique_reprend(); });
  canalSon.addEventListener("ended", () => {
    if (sonInscrit !== null) arret_son();
    else musique_reprend();
  });

  function ferme_video() {
    if (!videoEl) return;
    videoEl.pause();
    videoEl.removeAttribute("src");
    videoEl.load();
    videoEl.remove();
    videoEl = null;
  }
  // Plays the video a record names in its rectangle of the page. A link's video that could not be
  // exported shows why in a note; the page's own is left out without one.
  function aff_video(enreg, parLien) {
    ferme_video();
    const valeur = lit_champ("[FICHIER_VIDEO]", enreg);
    const url = valeur.trim() ? fichier("video", valeur) : null;
    if (!url) {
      const raison = valeur.trim() ? raison_absence("video", valeur) : "";
      if (raison && parLien) note(raison);
      return;
    }
    const v = document.createElement("video");
    v.className = "video";
    v.id = "support_video";
    v.playsInline = true;
    pose(v, enreg);
    const silencieuse = nombre("[VOLUME_G]", enreg) + nombre("[VOLUME_D]", enreg) === 0;
    v.muted = silencieuse;
    v.volume = volume(enreg);
    v.addEventListener("ended", arret_video);
    v.addEventListener("error", () => { if (videoEl === v) arret_video(); });
    v.src = url;
    // Under the link buttons, over every other object.
    const premierLien = fond.querySelector(".cadre, .ombre-symbole, .lien");
    fond.insertBefore(v, premierLien);
    videoEl = v;
    joue(v);
    if (silencieuse) return;
    musique_pause();
    if (sonInscrit !== null) canalSon.pause();
  }
  function arret_video() {
    ferme_video();
    if (sonInscrit !== null) {
      if (canalSon.getAttribute("src") && !canalSon.ended) joue(canalSon);
    } else {
      musique_reprend();
    }
  }

  // ---------------------------------------------------------------------------------------------
  // Objects of the page: title, text zone, thumbnail.

  const page = { titre: null, titreOmbre: null, texte: null, texteOmbre: null, vignette: null, vignetteNom: "" };

  function aff_titre(enreg) {
    if (page.titre) page.titre.remove();
    if (page.titreOmbre) page.titreOmbre.remove();
    page.titre = page.titreOmbre = null;
    const legende = lit_champ("[LIGNE_TITRE]", enreg).trim();
    if (!legende) return;
    const x = place("[X]", enreg), y = place("[Y]", enreg);
    const fabrique = (id, couleurTexte, dx, dy) => {
      const el = document.createElement("div");
      el.className = "etiquette";
      el.id = id;
      const pts = habille_police(el, enreg, actif("[SOULIGNE]", enreg));
      el.style.color = couleurTexte;
      el.style.left = Math.round(x + dx(pts)) + "px";
      el.style.top = Math.round(y + dy(pts)) + "px";
      remplit_texte(el, legende);
      return el;
    };
    if (actif("[OMBRE]", enreg)) {
      const d = (pts) => Math.abs(pts) / 15 - 1;
      page.titreOmbre = fabrique("etiq_titre_ombre", couleur("[OMBRE_COULEUR]", enreg), d, d);
      page.titreOmbre.setAttribute("aria-hidden", "true");
      ajoute_objet(page.titreOmbre);
    }
    page.titre = fabrique("etiq_titre", couleur("[COULEUR]", enreg), () => 0, () => 0);
    ajoute_objet(page.titre);
  }

  function cache_texte() {
    if (page.texte) page.texte.remove();
    if (page.texteOmbre) page.texteOmbre.remove();
    page.texte = page.texteOmbre = null;
  }

  function aff_texte(enreg) {
    const precedent = page.texte;
    if (page.texteOmbre) page.texteOmbre.remove();
    page.texteOmbre = null;
    const x = place("[X]", enreg), y = place("[Y]", enreg);
    const valeur = lit_champ("[FICHIER_TEXTE]", enreg);
    const zone = precedent || document.createElement("div");
    zone.className = "zone-texte";
    zone.id = "zone_texte";
    pose(zone, enreg);
    if (!valeur.trim()) {
      // The zone keeps the text and font it had (none after a page load).
      if (!precedent) ajoute_objet(zone);
      page.texte = zone;
      return;
    }
    const contenu = texte_fichier(valeur);
    const alignement = ["left", "right", "center"][Math.round(nombre("[ALIGNEMENT]", enreg))] || "left";
    const pts = habille_police(zone, enreg, false);
    zone.style.textAlign = alignement;
    zone.style.color = couleur("[COULEUR]", enreg);
    remplit_texte(zone, contenu);
    if (actif("[OMBRE]", enreg)) {
      const d = Math.abs(pts) / 15;
      const ombre = zone.cloneNode(true);
      ombre.id = "zone_texte_ombre";
      ombre.setAttribute("aria-hidden", "true");
      ombre.style.left = Math.round(x + d) + "px";
      ombre.style.top = Math.round(y + d) + "px";
      ombre.style.color = couleur("[OMBRE_COULEUR]", enreg);
      page.texteOmbre = ombre;
      if (precedent) fond.insertBefore(ombre, precedent);
      else ajoute_objet(ombre);
    }
    if (!precedent) ajoute_objet(zone);
    page.texte = zone;
  }

  function cache_vignette() {
    if (page.vignette) page.vignette.remove();
    page.vignette = null;
    page.vignetteNom = "";
  }

  function aff_vignette(enreg) {
    const valeur = lit_champ("[FICHIER_VIGNETTE]", enreg);
    if (page.vignette && valeur === page.vignetteNom) return;
    cache_vignette();
    const img = document.createElement("img");
    img.className = "vignette";
    img.id = "vignette_image";
    img.alt = "";
    img.draggable = false;
    pose(img, enreg);
    const url = valeur.trim() ? fichier("vignette", valeur) : null;
    if (url) img.src = url;
    else img.style.visibility = "hidden";
    // A click on a shown picture closes it.
    img.addEventListener("click", (e) => {
      e.stopPropagation();
      cache_vignette();
    });
    ajoute_objet(img);
    page.vignette = img;
    page.vignetteNom = valeur;
  }

  // Objects go under the link buttons (and under a video), in the order they come.
  function ajoute_objet(el) {
    const premier = fond.querySelector("#support_video, .cadre, .ombre-symbole, .lien");
    fond.insertBefore(el, premier);
  }

  // ---------------------------------------------------------------------------------------------
  // Link buttons.

  const kSortes = {
    "lien page": (e) => "Aller à la page " + nom_page(lit_champ("[FICHIER_PAGE]", e).trim()),
    "lien texte": (e) => "Afficher le texte " + lit_champ("[FICHIER_TEXTE]", e).trim(),
    "lien vignette": (e) => "Afficher l'image " + lit_champ("[FICHIER_VIGNETTE]", e).trim(),
    "lien vidéo": (e) => "Lire la vidéo " + lit_champ("[FICHIER_VIDEO]", e).trim(),
    "lien son": (e) => "Écouter le son " + lit_champ("[FICHIER_SON]", e).trim(),
    "lien application": (e) => "Programme " + lit_champ("[FICHIER_APPLICATION]", e).trim(),
    "lien web": (e) => "Ouvrir l'adresse " + lit_champ("[LIGNE_ADRESSE]", e).trim(),
    "lien document": (e) => "Ouvrir le document " + lit_champ("[FICHIER_DOCUMENT]", e).trim(),
    "lien sortie": () => "Terminer la présentation",
  };
  const kLiens = new Set(Object.keys(kSortes));

  function nom_accessible(enreg) {
    const bulle = lit_champ("[INFO_BULLE]", enreg).trim();
    if (bulle) return bulle;
    const sorte = kSortes[lit_champ("[TYPE]", enreg)];
    return sorte ? sorte(enreg).trim() : "Bouton";
  }

  function pointeur() {
    const p = P.pointeur;
    if (!p || !dans_le_dossier(p.url)) return "pointer";
    const x = Math.max(0, Math.round(Number(p.x) || 0)), y = Math.max(0, Math.round(Number(p.y) || 0));
    return 'url("' + p.url.replace(/["\\]/g, "") + '") ' + x + " " + y + ", pointer";
  }
  let curseur = null;

  // The outline of a frame button of a shape (0-5) in a box.
  function cadre(classe, x, y, w, h, forme, epaisseur, couleurTrait) {
    if (!(forme >= 0 && forme <= 5)) forme = 0;
    const carre = forme === 1 || forme === 3 || forme === 5;
    if (carre) {
      const c = Math.min(w, h);
      x += Math.trunc((w - c) / 2);
      y += Math.trunc((h - c) / 2);
      w = h = c;
    }
    const el = document.createElement("div");
    el.className = classe;
    el.setAttribute("aria-hidden", "true");
    el.style.left = x + "px";
    el.style.top = y + "px";
    el.style.width = w + "px";
    el.style.height = h + "px";
    if (w <= 0 || h <= 0) return el;
    el.style.borderStyle = "solid";
    el.style.borderColor = couleurTrait;
    if (forme === 0 || forme === 1) {
      el.style.borderWidth = Math.min(epaisseur, Math.trunc((Math.min(w, h) + 1) / 2)) + "px";
    } else {
      const trait = Math.min(epaisseur, Math.trunc(Math.min(w, h) / 2));
      el.style.borderWidth = trait + "px";
      if (forme === 2 || forme === 3) el.style.borderRadius = "50%";
      else el.style.borderRadius = (Math.min(w, h) / 12 + trait / 2) + "px";
    }
    return el;
  }

  // Draws a link button from its record, in page order, and wires its click.
  function aff_bouton(enreg) {
    const x = place("[BTN_X]", enreg), y = place("[BTN_Y]", enreg);
    let w = longueur("[BTN_LARGEUR]", enreg), h = longueur("[BTN_HAUTEUR]", enreg);
    const btn = document.createElement("button");
    btn.type = "button";
    btn.className = "lien";
    const aspect = lit_champ("[BTN_ASPECT]", enreg);
    const elements = [];
    if (aspect === "symbole") {
      const code = nombre_strict(lit_champ("[BTN_CODE_SYMBOLE]", enreg));
      const taille = nombre_strict(lit_champ("[BTN_TAILLE_SYMBOLE]", enreg));
      const teinte = nombre_strict(lit_champ("[BTN_COULEUR]", enreg));
      let codeDessine = 0;
      if (code !== null && taille !== null && teinte !== null) {
        codeDessine = Math.round(code);
        const pts = points(taille);
        const px = pixels_police(pts);
        const signe = signe_wingdings(codeDessine);
        btn.textContent = signe;
        btn.style.fontSize = px + "px";
        btn.style.lineHeight = hauteur_glyphe(kSymboles, px) + "px";
        btn.style.height = hauteur_glyphe(kSymboles, px) + "px";
        btn.style.color = couleur_nombre(teinte);
        w = -1; // the symbol's own width
      }
      const teinteOmbre = nombre_strict(lit_champ("[BTN_OMBRE_COULEUR]", enreg));
      if (actif("[BTN_OMBRE]", enreg) && codeDessine !== 0 && teinteOmbre !== null) {
        const ptsOmbre = points(nombre("[BTN_TAILLE_SYMBOLE]", enreg));
        const px = pixels_police(ptsOmbre);
        const d = Math.abs(ptsOmbre) / 15;
        const ombre = document.createElement("div");
        ombre.className = "symbole ombre-symbole";
        ombre.setAttribute("aria-hidden", "true");
        ombre.textContent = signe_wingdings(codeDessine);
        ombre.style.left = Math.round(x + d) + "px";
        ombre.style.top = Math.round(y + d) + "px";
        ombre.style.fontSize = px + "px";
        ombre.style.lineHeight = hauteur_glyphe(kSymboles, px) + "px";
        ombre.style.height = hauteur_glyphe(kSymboles, px) + "px";
        ombre.style.color = couleur_nombre(teinteOmbre);
        elements.push(ombre);
      }
    } else if (aspect === "cadre") {
      const forme = Math.round(nombre("[BTN_FORME_CADRE]", enreg));
      const epaisseur = Math.min(5, Math.max(1, borne(nombre("[BTN_EPAISSEUR_CADRE]", enreg), 0, kMaxPixels)));
      if (actif("[BTN_OMBRE]", enreg)) {
        const ombre = cadre("cadre-ombre", x + epaisseur, y + epaisseur, w, h, forme, epaisseur, couleur("[BTN_OMBRE_COULEUR]", enreg));
        fond.insertBefore(ombre, fond.querySelector(".fond-image") ? fond.querySelector(".fond-image").nextSibling : fond.firstChild);
      }
      elements.push(cadre("cadre", x, y, w, h, forme, epaisseur, couleur("[BTN_COULEUR]", enreg)));
    }
    btn.style.left = x + "px";
    btn.style.top = y + "px";
    if (w >= 0) {
      btn.style.width = w + "px";
      btn.style.height = h + "px";
    }
    const bulle = lit_champ("[INFO_BULLE]", enreg);
    if (bulle.trim()) btn.title = " " + bulle + " ";
    btn.setAttribute("aria-label", nom_accessible(enreg));
    btn.dataset.sorte = lit_champ("[TYPE]", enreg);
    if (curseur === null) curseur = pointeur();
    btn.style.cursor = curseur;
    btn.addEventListener("click", (e) => {
      e.stopPropagation();
      clic_lien(enreg);
    });
    for (const el of elements) fond.appendChild(el);
    fond.appendChild(btn);
  }

  // ---------------------------------------------------------------------------------------------
  // What a click on a link does, by its kind.

  // A web or mail address the browser may follow: http:, https: and mailto: only, as the export
  // keeps them; null otherwise.
  function adresse_sure(texte) {
    const a = texte.trim();
    const m = /^([a-z][a-z0-9+.-]*):/i.exec(a);
    if (!m) return null;
    const schema = m[1].toLowerCase();
    return schema === "http" || schema === "https" || schema === "mailto" ? a : null;
  }

  function arrete_pour_lancement(enreg) {
    if (!actif("[ARRET_SON]", enreg)) return;
    musique_pause();
    ferme_video();
    ferme_son();
  }

  function clic_lien(enreg) {
    switch (lit_champ("[TYPE]", enreg)) {
      case "lien page": {
        const valeur = lit_champ("[FICHIER_PAGE]", enreg);
        const k = cible(valeur);
        if (k) va_page(k);
        else if (raison_illisible(valeur)) note(raison_illisible(valeur));
        break;
      }
      case "lien texte":
        if (videoEl) arret_video();
        if (page.vignette) cache_vignette();
        if (page.texte) {
          cache_texte();
          break;
        }
        aff_texte(enreg);
        aff_son(enreg);
        break;
      case "lien vignette":
        if (videoEl) arret_video();
        aff_vignette(enreg);
        aff_son(enreg);
        break;
      case "lien vidéo":
        if (page.vignette) cache_vignette();
        aff_video(enreg, true);
        break;
      case "lien son":
        if (sonInscrit !== null) break;
        sonInscrit = enreg;
        aff_son(enreg);
        break;
      case "lien application":
        note("Ce lien lance un programme de l'ordinateur : il ne peut être suivi que dans le lecteur Scenova, " +
          "sur l'ordinateur où la présentation est installée.");
        break;
      case "lien web": {
        const adresse = adresse_sure(lit_champ("[LIGNE_ADRESSE]", enreg));
        if (!adresse) {
          note("Cette adresse ne peut pas être ouverte depuis le navigateur.");
          break;
        }
        arrete_pour_lancement(enreg);
        // A new mail opens in the mail program, leaving the page as it is; a web page in a new tab.
        if (/^mailto:/i.test(adresse)) window.open(adresse, "_self");
        else window.open(adresse, "_blank", "noopener,noreferrer");
        break;
      }
      case "lien document": {
        const valeur = lit_champ("[FICHIER_DOCUMENT]", enreg);
        const url = valeur.trim() ? fichier("document", valeur) : null;
        if (!url) {
          note(raison_absence("document", valeur) || "Ce document n'a pas été exporté avec la présentation.");
          break;
        }
        arrete_pour_lancement(enreg);
        window.open(url, "_blank", "noopener");
        break;
      }
      case "lien sortie":
        fin();
        break;
      default:
        break;
    }
  }

  // A click on the page outside every control ends the registered sound.
  fond.addEventListener("click", () => { if (sonInscrit !== null) arret_son(); });

  // ---------------------------------------------------------------------------------------------
  // Pages, history and addresses.

  let historique = [];
  let pageCourante = null;

  function initialise_page() {
    ferme_video();
    ferme_son();
    sonInscrit = null;
    musique_reprend();
    page.titre = page.titreOmbre = page.texte = page.texteOmbre = page.vignette = null;
    page.vignetteNom = "";
    fond.textContent = "";
    fond.style.backgroundImage = "";
  }

  function aff_fond(enreg) {
    largeurPage = longueur("[LARGEUR]", enreg);
    hauteurPage = longueur("[HAUTEUR]", enreg);
    fond.style.width = largeurPage + "px";
    fond.style.height = hauteurPage + "px";
    const valeur = lit_champ("[FICHIER_IMAGE_FOND]", enreg);
    fond.style.backgroundColor = couleur("[COULEUR_FOND]", enreg);
    if (valeur.trim()) {
      const url = fichier("image", valeur);
      if (url) {
        // The page takes the picture's own size, its corner where the record's size puts it.
        const img = document.createElement("img");
        img.className = "fond-image";
        img.alt = "";
        img.draggable = false;
        img.addEventListener("load", () => {
          if (img.parentNode !== fond) return;
          fond.style.width = img.naturalWidth + "px";
          fond.style.height = img.naturalHeight + "px";
        });
        img.src = url;
        fond.insertBefore(img, fond.firstChild);
      }
    }
    place_page();
    fond.hidden = false;
  }

  // Shows a page of the presentation: every record in file order.
  function charge_Page(cle) {
    const enregs = valeur_objet(P.pages, cle);
    if (!Array.isArray(enregs)) return false;
    musique_reprend();
    historique.push(nom_page(cle));
    pageCourante = cle;
    initialise_page();
    fond.hidden = false;
    for (const enreg of enregs) {
      if (typeof enreg !== "string") continue;
      const type = lit_champ("[TYPE]", enreg);
      if (type === "page") aff_fond(enreg);
      else if (type === "texte") aff_texte(enreg);
      else if (type === "vignette") aff_vignette(enreg);
      else if (type === "titre") aff_titre(enreg);
      else if (type === "son") {
        sonInscrit = enreg;
        aff_son(enreg);
      } else if (type === "vidéo") aff_video(enreg);
      else if (kLiens.has(type)) aff_bouton(enreg);
    }
    document.title = (P.titre ? P.titre + " – " : "") + nom_page(cle);
    // The keyboard starts again at the top of the new page: Tab reaches its first link.
    const focus = document.activeElement;
    if (!focus || focus === document.body || !focus.isConnected || fond.contains(focus) || focus.closest(".ecran"))
      fond.focus({ preventScroll: true });
    return true;
  }

  function adresse_de(cle) { return "#" + encodeURIComponent(cle); }
  function cle_de_adresse() {
    const h = window.location.hash.slice(1);
    if (!h) return null;
    let cle;
    try { cle = decodeURIComponent(h); } catch (e) { return null; }
    return Array.isArray(valeur_objet(P.pages, cle)) ? cle : null;
  }

  // Goes to a page: its own address, so the browser's Back button returns from it.
  function va_page(cle) {
    if (window.location.hash === adresse_de(cle)) charge_Page(cle);
    else window.location.hash = adresse_de(cle);
  }
  window.addEventListener("hashchange", () => {
    if (!demarree) return;
    const cle = cle_de_adresse();
    if (!cle) return;
    // Back from the end screen: the presentation goes on, and so does its music.
    if (!$("fin").hidden && musique.arretee) {
      musique.arretee = false;
      musique_joue();
    }
    cache_ecrans();
    charge_Page(cle);
  });

  function accueil() {
    const depart = page_depart();
    if (!depart) return;
    historique = [];
    cache_ecrans();
    va_page(depart);
  }

  function precedent() {
    if (historique.length < 2) return;
    historique.pop();
    const nom = historique.pop();
    const cle = Object.keys(P.pages).find((k) => nom_page(k) === nom);
    if (cle) va_page(cle);
  }

  // ---------------------------------------------------------------------------------------------
  // Screens of the browser's own: first screen, end screen, notes.

  let demarree = false;
  let focusAvantNote = null;

  // While one of these screens is shown, the page and its buttons behind it take neither clicks
  // nor the keyboard's focus.
  function montre_ecran(id, visible) {
    $(id).hidden = !visible;
    const ouvert = ["accueil", "fin", "note"].some((e) => !$(e).hidden);
    scene.inert = ouvert;
    navigation.inert = ouvert;
  }

  function note(texte) {
    focusAvantNote = document.activeElement;
    $("note_texte").textContent = texte;
    montre_ecran("note", true);
    $("btn_note").focus();
  }
  function ferme_note() {
    montre_ecran("note", false);
    if (focusAvantNote && focusAvantNote.focus) focusAvantNote.focus();
    focusAvantNote = null;
  }
  function cache_ecrans() {
    montre_ecran("note", false);
    montre_ecran("fin", false);
  }

  function fin() {
    ferme_video();
    ferme_son();
    sonInscrit = null;
    musique_arrete();
    montre_ecran("fin", true);
    $("btn_recommencer").focus();
  }

  function recommence() {
    cache_ecrans();
    musique_charge();
    musique_joue();
    historique = [];
    const depart = page_depart();
    if (depart) va_page(depart);
  }

  function message_arret(texte) {
    $("fin_texte").textContent = texte;
    $("btn_recommencer").hidden = true;
    montre_ecran("fin", true);
  }

  // The presentation uses sound: browsers play none before a first click or touch.
  function a_du_son() {
    if (musique.table.some((m) => m.url)) return true;
    for (const k of Object.keys(P.pages || {})) {
      const enregs = P.pages[k];
      if (!Array.isArray(enregs)) continue;
      for (const e of enregs) {
        if (typeof e !== "string") continue;
        const type = lit_champ("[TYPE]", e);
        if (type === "son" || type === "vidéo" || type === "lien son" || type === "lien vidéo") return true;
        if ((type === "lien texte" || type === "lien vignette") && lit_champ("[FICHIER_SON]", e).trim()) return true;
      }
    }
    return false;
  }

  function demarre(premiere) {
    demarree = true;
    montre_ecran("accueil", false);
    navigation.hidden = !booleen(lit_champ("[BOUTONS_NAVIGATION]", projet));
    musique_joue();
    historique = [];
    if (window.location.hash === adresse_de(premiere)) charge_Page(premiere);
    else window.location.replace(adresse_de(premiere));
  }

  function debut() {
    if (typeof P !== "object" || !P || typeof P.pages !== "object" || !P.pages) {
      message_arret("La présentation n'a pas pu être lue : le fichier presentation.js manque ou est abîmé.");
      return;
    }
    const couleurFenetre = couleur("[COULEUR_ARRIERE_PLAN]", projet);
    document.documentElement.style.backgroundColor = couleurFenetre;
    scene.style.backgroundColor = couleurFenetre;
    if (P.titre) document.title = P.titre;
    $("btn_accueil").textContent = signe_wingdings(0xf3);
    $("btn_precedent").textContent = signe_wingdings(0xef);
    $("btn_quitter").textContent = signe_wingdings(0x78);
    $("btn_accueil").addEventListener("click", accueil);
    $("btn_precedent").addEventListener("click", precedent);
    $("btn_quitter").addEventListener("click", fin);
    $("btn_commencer").addEventListener("click", () => demarre(premiere));
    $("btn_recommencer").addEventListener("click", recommence);
    $("btn_note").addEventListener("click", ferme_note);
    document.addEventListener("keydown", (e) => {
      if (e.key !== "Escape" || !demarree) return;
      e.preventDefault();
      if (!$("note").hidden) ferme_note();
      else if (!$("fin").hidden) recommence();
      else accueil();
    });

    musique_charge();
    const depart = page_depart();
    const premiere = cle_de_adresse() || depart;
    if (!depart) {
      const raison = raison_illisible("depart.dat");
      message_arret(raison ? "La page de démarrage DEPART n'a pas pu être lue : " + raison + "\nArrêt de la présentation."
        : "La page de démarrage DEPART n'a pas été trouvée !\nArrêt de la présentation.");
      return;
    }
    if (a_du_son()) {
      $("accueil_titre").textContent = P.titre || "";
      montre_ecran("accueil", true);
      $("btn_commencer").focus();
    } else {
      demarre(premiere);
    }
  }

  // Read by the browser tests and the speed measurement: what the player shows.
  window.scenova = {
    pageCourante: () => pageCourante,
    historique: () => historique.slice(),
    sonInscrit: () => sonInscrit !== null,
    musique: () => ({ active: musique.active, courante: musique.courante }),
  };

  debut();
})();
