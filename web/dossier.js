// The export's folder: the presentation that presentation.js holds (described in FORMAT.md), its
// pages, and the exported files and texts its records name. Only addresses inside the folder are
// ever given out.
"use strict";

(function (S) {
  const P = window.SCENOVA_PRESENTATION;

  function valeur_objet(o, nom) {
    return o && Object.prototype.hasOwnProperty.call(o, nom) ? o[nom] : undefined;
  }

  // True when presentation.js was read and holds pages.
  function lisible() { return typeof P === "object" && P !== null && typeof P.pages === "object" && P.pages !== null; }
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
