// The page: its fonts and captions (S.polices: the faces that stand for the Windows fonts the
// records name, with the same metrics, the Wingdings signs, captions in which "&" marks an access
// key), and the page itself (S.page): its area (its size, and its place in the window, centred and
// scaled down to fit), its background, title, text zone and thumbnail, and the loading of a page
// record by record. Every element of the page is put in place here; the other parts hand theirs
// over.
"use strict";

// -- Fonts and captions ---------------------------------------------------------------------------

(function (S) {
  const { cle } = window.SCENOVA_CLES;
  const { lit_champ, nombre, actif, points } = S.enregistrements;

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
  // The pixels of a font size in points.
  function pixels_police(pts) { return Math.max(1, Math.round(Math.abs(pts) * 96 / 72)); }
  // The distance between two baselines, in whole pixels.
  function interligne(f, px) { return Math.ceil(px * (f.ascent + f.descent) / f.em); }
  // The height of a line of the symbol face, in whole pixels.
  function hauteur_symbole(px) {
    return Math.round(px * kSymboles.ascent / kSymboles.em) + Math.round(px * kSymboles.descent / kSymboles.em);
  }

  // Dresses an element in the font of a title's or a text zone's record; its size in points.
  function habille_police(el, enreg, souligne) {
    const pts = points(nombre(cle.kTaille, enreg));
    const px = pixels_police(pts);
    const f = face(lit_champ(cle.kPolice, enreg));
    el.style.fontFamily = f.famille;
    el.style.fontSize = px + "px";
    el.style.lineHeight = interligne(f, px) + "px";
    el.style.fontWeight = actif(cle.kGras, enreg) ? "bold" : "normal";
    el.style.fontStyle = actif(cle.kItalique, enreg) ? "italic" : "normal";
    if (souligne) el.style.textDecoration = "underline";
    return pts;
  }

  // The Wingdings codes 33-255 and the signs drawn for them: the desktop programs' table, written
  // into wingdings.js by the build.
  const kWingdings = Array.isArray(window.SCENOVA_WINGDINGS) ? window.SCENOVA_WINGDINGS : [];
  // The sign drawn for a Wingdings code.
  function signe_wingdings(code) {
    if (code === 32) return " ";
    const signe = code >= 33 && code <= 255 ? kWingdings[code - 33] : undefined;
    return typeof signe === "number" ? String.fromCodePoint(signe) : "\uFFFD";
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

  S.polices = { pixels_police, hauteur_symbole, habille_police, signe_wingdings, remplit_texte };
})(window.scenovaPlayer = window.scenovaPlayer || {});

// -- The page -------------------------------------------------------------------------------------

(function (S) {
  const { cle, genre } = window.SCENOVA_CLES;
  const { lit_champ, nombre, actif, place, longueur, pose, couleur } = S.enregistrements;
  const { habille_police, remplit_texte } = S.polices;
  const dossier = S.dossier;

  const scene = document.getElementById("scene");
  const fond = document.getElementById("page");
  fond.tabIndex = -1;

  let largeurPage = 640, hauteurPage = 480;
  let pageCourante = null;
  // The objects shown: title and its shadow, text zone and its shadow, thumbnail and its name.
  const objets = { titre: null, titreOmbre: null, texte: null, texteOmbre: null, vignette: null, vignetteNom: "" };

  // The window's size, measured when it changes (and for the first page): reading it while each
  // page is being built would have the browser lay out the half-built page.
  let largeurFenetre = -1, hauteurFenetre = -1;
  function mesure_fenetre() {
    largeurFenetre = scene.clientWidth || window.innerWidth;
    hauteurFenetre = scene.clientHeight || window.innerHeight;
  }

  // Centres the page in the window, scaled down when the window is smaller.
  function place_page() {
    if (largeurFenetre < 0) mesure_fenetre();
    const vw = largeurFenetre, vh = hauteurFenetre;
    const w = Math.max(1, largeurPage), h = Math.max(1, hauteurPage);
    const echelle = Math.min(1, vw / w, vh / h);
    const gauche = Math.trunc((vw - w * echelle) / 2);
    const haut = Math.trunc((vh - h * echelle) / 2);
    fond.style.transform = "translate(" + gauche + "px, " + haut + "px)" + (echelle < 1 ? " scale(" + echelle + ")" : "");
  }
  window.addEventListener("resize", () => {
    mesure_fenetre();
    place_page();
  });

  // -- Where each element goes -------------------------------------------------------------------

  // Objects go under the link buttons (and under a video), in the order they come.
  function ajoute_objet(el) {
    const premier = fond.querySelector("#support_video, .cadre, .lien");
    fond.insertBefore(el, premier);
  }
  // A video goes under the link buttons, over every other object.
  function ajoute_video(el) {
    fond.insertBefore(el, fond.querySelector(".cadre, .lien"));
  }
  // A frame button's shadow goes over the background picture, under everything else.
  function ajoute_ombre_cadre(el) {
    const image = fond.querySelector(".fond-image");
    fond.insertBefore(el, image ? image.nextSibling : fond.firstChild);
  }
  // A link button and what draws it go over everything, in page order.
  function ajoute_lien(elements) {
    for (const el of elements) fond.appendChild(el);
  }

  // -- Background --------------------------------------------------------------------------------

  // Sizes and paints the page area from the page record: its colour, its picture.
  function aff_fond(enreg) {
    largeurPage = longueur(cle.kLargeur, enreg);
    hauteurPage = longueur(cle.kHauteur, enreg);
    fond.style.width = largeurPage + "px";
    fond.style.height = hauteurPage + "px";
    const valeur = lit_champ(cle.kFichierImageFond, enreg);
    fond.style.backgroundColor = couleur(cle.kCouleurFond, enreg);
    if (valeur.trim()) {
      const url = dossier.fichier("image", valeur);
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

  // -- Title -------------------------------------------------------------------------------------

  // Shows the title of a record, with its shadow.
  function aff_titre(enreg) {
    if (objets.titre) objets.titre.remove();
    if (objets.titreOmbre) objets.titreOmbre.remove();
    objets.titre = objets.titreOmbre = null;
    const legende = lit_champ(cle.kLigneTitre, enreg).trim();
    if (!legende) return;
    const x = place(cle.kX, enreg), y = place(cle.kY, enreg);
    const fabrique = (id, couleurTexte, dx, dy) => {
      const el = document.createElement("div");
      el.className = "etiquette";
      el.id = id;
      const pts = habille_police(el, enreg, actif(cle.kSouligne, enreg));
      el.style.color = couleurTexte;
      el.style.left = Math.round(x + dx(pts)) + "px";
      el.style.top = Math.round(y + dy(pts)) + "px";
      remplit_texte(el, legende);
      return el;
    };
    if (actif(cle.kOmbre, enreg)) {
      const d = (pts) => Math.abs(pts) / 15 - 1;
      objets.titreOmbre = fabrique("etiq_titre_ombre", couleur(cle.kOmbreCouleur, enreg), d, d);
      objets.titreOmbre.setAttribute("aria-hidden", "true");
      ajoute_objet(objets.titreOmbre);
    }
    objets.titre = fabrique("etiq_titre", couleur(cle.kCouleur, enreg), () => 0, () => 0);
    ajoute_objet(objets.titre);
  }

  // -- Text zone ---------------------------------------------------------------------------------

  const kLimiteTexte = 32000;
  // A text as a text zone holds it: up to the line that crossed 32,000 characters.
  function texte_limite(texte) {
    if (texte.length <= kLimiteTexte) return texte;
    const fin = texte.indexOf("\n", kLimiteTexte - 1);
    return fin < 0 ? texte : texte.slice(0, fin).replace(/\r$/, "");
  }

  // True when a text zone is shown.
  function texte_montre() { return objets.texte !== null; }

  // Hides the text zone and its shadow.
  function cache_texte() {
    if (objets.texte) objets.texte.remove();
    if (objets.texteOmbre) objets.texteOmbre.remove();
    objets.texte = objets.texteOmbre = null;
  }

  // Shows the text zone of a record, with its shadow. A record that names no text moves the zone
  // and leaves the text and font it had (none after a page load).
  function aff_texte(enreg) {
    const precedent = objets.texte;
    if (objets.texteOmbre) objets.texteOmbre.remove();
    objets.texteOmbre = null;
    const x = place(cle.kX, enreg), y = place(cle.kY, enreg);
    const valeur = lit_champ(cle.kFichierTexte, enreg);
    const zone = precedent || document.createElement("div");
    zone.className = "zone-texte";
    zone.id = "zone_texte";
    pose(zone, enreg);
    if (!valeur.trim()) {
      if (!precedent) ajoute_objet(zone);
      objets.texte = zone;
      return;
    }
    const contenu = texte_limite(dossier.texte_fichier(valeur));
    const alignement = ["left", "right", "center"][Math.round(nombre(cle.kAlignement, enreg))] || "left";
    const pts = habille_police(zone, enreg, false);
    zone.style.textAlign = alignement;
    zone.style.color = couleur(cle.kCouleur, enreg);
    remplit_texte(zone, contenu);
    if (actif(cle.kOmbre, enreg)) {
      const d = Math.abs(pts) / 15;
      const ombre = zone.cloneNode(true);
      ombre.id = "zone_texte_ombre";
      ombre.setAttribute("aria-hidden", "true");
      ombre.style.left = Math.round(x + d) + "px";
      ombre.style.top = Math.round(y + d) + "px";
      ombre.style.color = couleur(cle.kOmbreCouleur, enreg);
      objets.texteOmbre = ombre;
      if (precedent) fond.insertBefore(ombre, precedent);
      else ajoute_objet(ombre);
    }
    if (!precedent) ajoute_objet(zone);
    objets.texte = zone;
  }

  // -- Thumbnail ---------------------------------------------------------------------------------

  // True when a thumbnail is shown.
  function vignette_montree() { return objets.vignette !== null; }

  // Hides the thumbnail.
  function cache_vignette() {
    if (objets.vignette) objets.vignette.remove();
    objets.vignette = null;
    objets.vignetteNom = "";
  }

  // Shows the thumbnail of a record; a click on it closes it. The picture already shown stays.
  function aff_vignette(enreg) {
    const valeur = lit_champ(cle.kFichierVignette, enreg);
    if (objets.vignette && valeur === objets.vignetteNom) return;
    cache_vignette();
    const img = document.createElement("img");
    img.className = "vignette";
    img.id = "vignette_image";
    img.alt = "";
    img.draggable = false;
    pose(img, enreg);
    const url = valeur.trim() ? dossier.fichier("vignette", valeur) : null;
    if (url) img.src = url;
    else img.style.visibility = "hidden";
    img.addEventListener("click", (e) => {
      e.stopPropagation();
      cache_vignette();
    });
    ajoute_objet(img);
    objets.vignette = img;
    objets.vignetteNom = valeur;
  }

  // -- Loading a page ----------------------------------------------------------------------------

  // What each kind of record of a page file shows; a link shows its button.
  const kAffichages = {
    [genre.kPage]: aff_fond,
    [genre.kTexte]: aff_texte,
    [genre.kVignette]: aff_vignette,
    [genre.kTitre]: aff_titre,
    [genre.kSon]: (enreg) => S.medias.inscrit_son(enreg),
    [genre.kVideo]: (enreg) => S.medias.aff_video(enreg, false),
  };
  function affiche(enreg) {
    const type = lit_champ(cle.kType, enreg);
    if (Object.prototype.hasOwnProperty.call(kAffichages, type)) kAffichages[type](enreg);
    else if (S.liens.est_lien(type)) S.liens.aff_bouton(enreg);
  }

  // Clears the page: its media closed, its objects removed.
  function initialise_page() {
    S.medias.ferme_page();
    objets.titre = objets.titreOmbre = objets.texte = objets.texteOmbre = objets.vignette = null;
    objets.vignetteNom = "";
    fond.textContent = "";
    fond.style.backgroundImage = "";
  }

  // Shows a page of the presentation: every record in file order. False when there is no such page.
  function charge_Page(clePage) {
    const enregs = dossier.page(clePage);
    if (!enregs) return false;
    S.medias.musique_reprend();
    S.historique.ajoute(clePage);
    pageCourante = clePage;
    initialise_page();
    fond.hidden = false;
    for (const enreg of enregs) {
      if (typeof enreg === "string") affiche(enreg);
    }
    const titre = dossier.titre();
    document.title = (titre ? titre + " – " : "") + dossier.nom_page(clePage);
    // The keyboard starts again at the top of the new page: Tab reaches its first link.
    const focus = document.activeElement;
    if (!focus || focus === document.body || !focus.isConnected || fond.contains(focus) || focus.closest(".ecran"))
      fond.focus({ preventScroll: true });
    return true;
  }

  // The key of the page shown, or null before the first.
  function courante() { return pageCourante; }

  S.page = {
    element: fond, aff_texte, cache_texte, texte_montre, aff_vignette, cache_vignette, vignette_montree, ajoute_video,
    ajoute_ombre_cadre, ajoute_lien, charge_Page, courante,
  };
})(window.scenovaPlayer = window.scenovaPlayer || {});
