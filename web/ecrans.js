// The browser's own screens over the page: the first screen (browsers play no sound before a
// first click or touch), the end screen with "Recommencer", and notes. While one is shown, the
// page and its buttons behind it take neither clicks nor the keyboard's focus.
"use strict";

(function (S) {
  const $ = (id) => document.getElementById(id);
  const kEcrans = ["accueil", "fin", "note"];

  let estDemarree = false;
  let focusAvantNote = null;

  function montre_ecran(id, visible) {
    // Every page change closes the screens: when none is shown, nothing is touched.
    if ($(id).hidden === !visible) return;
    $(id).hidden = !visible;
    const ouvert = kEcrans.some((e) => !$(e).hidden);
    $("scene").inert = ouvert;
    $("support_navigation").inert = ouvert;
  }

  // True once the first screen has been passed.
  function demarree() { return estDemarree; }
  // True while the end screen is shown.
  function fin_montree() { return !$("fin").hidden; }
  // True while a note is shown.
  function note_montree() { return !$("note").hidden; }

  // Shows a note over the page, its button focused.
  function note(texte) {
    focusAvantNote = document.activeElement;
    $("note_texte").textContent = texte;
    montre_ecran("note", true);
    $("btn_note").focus();
  }
  // Closes the note; the focus goes back where it was.
  function ferme_note() {
    montre_ecran("note", false);
    if (focusAvantNote && focusAvantNote.focus) focusAvantNote.focus();
    focusAvantNote = null;
  }
  // Closes the note and the end screen.
  function cache_ecrans() {
    montre_ecran("note", false);
    montre_ecran("fin", false);
  }

  // Shows the first screen: the presentation's title and "Commencer".
  function montre_accueil(titre) {
    $("accueil_titre").textContent = titre;
    montre_ecran("accueil", true);
    $("btn_commencer").focus();
  }

  // Starts the presentation at a page: the navigation panel as the project asks, the music.
  function demarre(premiere) {
    estDemarree = true;
    montre_ecran("accueil", false);
    $("support_navigation").hidden = !S.enregistrements.booleen(
      S.enregistrements.lit_champ(window.SCENOVA_CLES.cle.kBoutonsNavigation, S.dossier.projet));
    S.medias.musique_joue();
    S.historique.premiere_page(premiere);
  }

  // The end of the presentation: everything stops, the end screen offers to start again.
  function fin() {
    S.medias.arrete_tout();
    montre_ecran("fin", true);
    $("btn_recommencer").focus();
  }

  // Starts the presentation again from its first page, with its music.
  function recommence() {
    cache_ecrans();
    S.medias.musique_charge();
    S.medias.musique_joue();
    S.historique.vide();
    const depart = S.dossier.page_depart();
    if (depart) S.historique.va_page(depart);
  }

  // Stops the presentation with a message, and no way to start again.
  function message_arret(texte) {
    $("fin_texte").textContent = texte;
    $("btn_recommencer").hidden = true;
    montre_ecran("fin", true);
  }

  S.ecrans = {
    demarree, fin_montree, note_montree, note, ferme_note, cache_ecrans, montre_accueil, demarre, fin,
    recommence, message_arret,
  };
})(window.scenovaPlayer = window.scenovaPlayer || {});
