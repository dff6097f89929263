// Link buttons: one table of the nine link kinds (what a click does, the name a screen reader
// gives a button without a tooltip, whether the link may sound), and the buttons drawn in their
// three looks: a zone, a symbol with its shadow, a frame of a shape with its shadow.
"use strict";

(function (S) {
  const { cle, genre } = window.SCENOVA_CLES;
  const { kMaxPixels, lit_champ, nombre_strict, nombre, actif, borne, place, longueur, points } = S.enregistrements;
  const { couleur_nombre, couleur } = S.enregistrements;
  const { pixels_police, hauteur_symbole, signe_wingdings } = S.polices;
  const dossier = S.dossier;

  // A field of a record, its blanks around removed.
  const champ = (cleChamp) => (enreg) => lit_champ(cleChamp, enreg).trim();
  const aSon = (enreg) => lit_champ(cle.kFichierSon, enreg).trim() !== "";

  // A web or mail address the browser may follow: http:, https: and mailto: only, as the export
  // keeps them; null otherwise.
  function adresse_sure(texte) {
    const a = texte.trim();
    const m = /^([a-z][a-z0-9+.-]*):/i.exec(a);
    if (!m) return null;
    const schema = m[1].toLowerCase();
    return schema === "http" || schema === "https" || schema === "mailto" ? a : null;
  }

  // The kinds of link: nom names a button that has no tooltip, clic follows it, sonore tells
  // whether it may play a sound or a video.
  const kSortes = {
    [genre.kLienPage]: {
      nom: (e) => "Aller à la page " + dossier.nom_page(champ(cle.kFichierPage)(e)),
      clic(enreg) {
        const valeur = lit_champ(cle.kFichierPage, enreg);
        const k = dossier.cible(valeur);
        if (k) S.historique.va_page(k);
        else if (dossier.raison_illisible(valeur)) S.ecrans.note(dossier.raison_illisible(valeur));
      },
      sonore: () => false,
    },
    [genre.kLienTexte]: {
      nom: (e) => "Afficher le texte " + champ(cle.kFichierTexte)(e),
      clic(enreg) {
        if (S.medias.video_montree()) S.medias.arret_video();
        if (S.page.vignette_montree()) S.page.cache_vignette();
        // A second click hides the text.
        if (S.page.texte_montre()) {
          S.page.cache_texte();
          return;
        }
        S.page.aff_texte(enreg);
        S.medias.aff_son(enreg);
      },
      sonore: aSon,
    },
    [genre.kLienVignette]: {
      nom: (e) => "Afficher l'image " + champ(cle.kFichierVignette)(e),
      clic(enreg) {
        if (S.medias.video_montree()) S.medias.arret_video();
        S.page.aff_vignette(enreg);
        S.medias.aff_son(enreg);
      },
      sonore: aSon,
    },
    [genre.kLienVideo]: {
      nom: (e) => "Lire la vidéo " + champ(cle.kFichierVideo)(e),
      clic(enreg) {
        if (S.page.vignette_montree()) S.page.cache_vignette();
        S.medias.aff_video(enreg, true);
      },
      sonore: () => true,
    },
    [genre.kLienSon]: {
      nom: (e) => "Écouter le son " + champ(cle.kFichierSon)(e),
      clic: (enreg) => S.medias.inscrit_son(enreg, true),
      sonore: () => true,
    },
    [genre.kLienApplication]: {
      nom: (e) => "Programme " + champ(cle.kFichierApplication)(e),
      clic: () => S.ecrans.note("Ce lien lance un programme de l'ordinateur : il ne peut être suivi que dans le " +
        "lecteur Scenova, sur l'ordinateur où la présentation est installée."),
      sonore: () => false,
    },
    [genre.kLienWeb]: {
      nom: (e) => "Ouvrir l'adresse " + champ(cle.kLigneAdresse)(e),
      clic(enreg) {
        const adresse = adresse_sure(lit_champ(cle.kLigneAdresse, enreg));
        if (!adresse) {
          S.ecrans.note("Cette adresse ne peut pas être ouverte depuis le navigateur.");
          return;
        }
        S.medias.arrete_pour_lancement(enreg);
        // A new mail opens in the mail program, leaving the page as it is; a web page in a new tab.
        if (/^mailto:/i.test(adresse)) window.open(adresse, "_self");
        else window.open(adresse, "_blank", "noopener,noreferrer");
      },
      sonore: () => false,
    },
    [genre.kLienDocument]: {
      nom: (e) => "Ouvrir le document " + champ(cle.kFichierDocument)(e),
      clic(enreg) {
        const valeur = lit_champ(cle.kFichierDocument, enreg);
        const url = valeur.trim() ? dossier.fichier("document", valeur) : null;
        if (!url) {
          S.ecrans.note(dossier.raison_absence("document", valeur) ||
            "Ce document n'a pas été exporté avec la présentation.");
          return;
        }
        S.medias.arrete_pour_lancement(enreg);
        window.open(url, "_blank", "noopener");
      },
      sonore: () => false,
    },
    [genre.kLienSortie]: {
      nom: () => "Terminer la présentation",
      clic: () => S.ecrans.fin(),
      sonore: () => false,
    },
  };

  // True when a record's [TYPE] is a link's.
  function est_lien(type) { return Object.prototype.hasOwnProperty.call(kSortes, type); }
  // The kind of a link record, or null for any other record.
  function sorte(enreg) {
    const type = lit_champ(cle.kType, enreg);
    return est_lien(type) ? kSortes[type] : null;
  }
  // True when a record is a link that may play a sound or a video.
  function sonore(enreg) {
    const s = sorte(enreg);
    return s !== null && s.sonore(enreg);
  }
  // What a button says to a screen reader: its tooltip, or else the kind of link and its target.
  function nom_accessible(enreg) {
    const bulle = lit_champ(cle.kInfoBulle, enreg).trim();
    if (bulle) return bulle;
    const s = sorte(enreg);
    return s ? s.nom(enreg).trim() : "Bouton";
  }

  // -- Drawing -----------------------------------------------------------------------------------

  // The presentation's pointer over the link buttons, once known; whether one rule gives it to
  // them all (a pointer given button by button has the browser fetch its picture for each one,
  // which is most of the cost of drawing a page of many buttons).
  let curseur = null;
  let curseurCommun = false;
  function pose_curseur_commun() {
    try {
      const feuille = new CSSStyleSheet();
      feuille.insertRule(".lien {}");
      feuille.cssRules[0].style.cursor = curseur;
      document.adoptedStyleSheets = [...document.adoptedStyleSheets, feuille];
      return true;
    } catch (e) {
      return false; // a browser without style sheets made by scripts: the pointer goes on each button
    }
  }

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

  // The symbol of a symbol button and its shadow, drawn by the button itself (the shadow as the
  // text's, a whole number of pixels down and right). False when the record's symbol cannot be
  // drawn (the button is then a zone).
  function dessine_symbole(btn, enreg, x, y) {
    const code = nombre_strict(lit_champ(cle.kBtnCodeSymbole, enreg));
    const taille = nombre_strict(lit_champ(cle.kBtnTailleSymbole, enreg));
    const teinte = nombre_strict(lit_champ(cle.kBtnCouleur, enreg));
    if (code === null || taille === null || teinte === null) return false;
    const codeDessine = Math.round(code);
    const pts = points(taille);
    const px = pixels_police(pts);
    btn.textContent = signe_wingdings(codeDessine);
    btn.style.fontSize = px + "px";
    btn.style.lineHeight = hauteur_symbole(px) + "px";
    btn.style.height = hauteur_symbole(px) + "px";
    btn.style.color = couleur_nombre(teinte);
    const teinteOmbre = nombre_strict(lit_champ(cle.kBtnOmbreCouleur, enreg));
    if (actif(cle.kBtnOmbre, enreg) && codeDessine !== 0 && teinteOmbre !== null) {
      const d = Math.abs(pts) / 15;
      const dx = Math.round(x + d) - x, dy = Math.round(y + d) - y;
      btn.style.textShadow = dx + "px " + dy + "px 0 " + couleur_nombre(teinteOmbre);
    }
    return true;
  }

  // Draws a link button from its record, in page order, and wires its click.
  function aff_bouton(enreg) {
    const x = place(cle.kBtnX, enreg), y = place(cle.kBtnY, enreg);
    let w = longueur(cle.kBtnLargeur, enreg);
    const h = longueur(cle.kBtnHauteur, enreg);
    const btn = document.createElement("button");
    btn.type = "button";
    btn.className = "lien";
    const aspect = lit_champ(cle.kBtnAspect, enreg);
    const elements = [];
    if (aspect === "symbole") {
      if (dessine_symbole(btn, enreg, x, y)) w = -1; // the symbol's own width
    } else if (aspect === "cadre") {
      const forme = Math.round(nombre(cle.kBtnFormeCadre, enreg));
      const epaisseur = Math.min(5, Math.max(1, borne(nombre(cle.kBtnEpaisseurCadre, enreg), 0, kMaxPixels)));
      if (actif(cle.kBtnOmbre, enreg))
        S.page.ajoute_ombre_cadre(cadre("cadre-ombre", x + epaisseur, y + epaisseur, w, h, forme, epaisseur,
          couleur(cle.kBtnOmbreCouleur, enreg)));
      elements.push(cadre("cadre", x, y, w, h, forme, epaisseur, couleur(cle.kBtnCouleur, enreg)));
    }
    btn.style.left = x + "px";
    btn.style.top = y + "px";
    if (w >= 0) {
      btn.style.width = w + "px";
      btn.style.height = h + "px";
    }
    const bulle = lit_champ(cle.kInfoBulle, enreg);
    if (bulle.trim()) btn.title = " " + bulle + " ";
    btn.setAttribute("aria-label", nom_accessible(enreg));
    btn.dataset.sorte = lit_champ(cle.kType, enreg);
    if (curseur === null) {
      curseur = dossier.pointeur();
      curseurCommun = pose_curseur_commun();
    }
    if (!curseurCommun) btn.style.cursor = curseur;
    btn.addEventListener("click", (e) => {
      e.stopPropagation();
      clic_lien(enreg);
    });
    elements.push(btn);
    S.page.ajoute_lien(elements);
  }

  // Follows a link by its kind.
  function clic_lien(enreg) {
    const s = sorte(enreg);
    if (s) s.clic(enreg);
  }

  S.liens = { est_lien, sonore, aff_bouton };
})(window.scenovaPlayer = window.scenovaPlayer || {});
