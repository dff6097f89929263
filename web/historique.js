// History and addresses: the pages visited, as the navigation panel's "previous" button goes back
// through them, and each page's own address after "#", so that the browser's Back button returns
// to the page before and an address with a page name opens that page.
"use strict";

(function (S) {
  const dossier = S.dossier;

  // The names of the pages shown since the start (or since the last return to the first page).
  let historique = [];

  // Notes a page being shown.
  function ajoute(clePage) { historique.push(dossier.nom_page(clePage)); }
  // Forgets the pages visited.
  function vide() { historique = []; }
  // The names of the pages visited, oldest first.
  function liste() { return historique.slice(); }

  // The address of a page: its whole key after "#".
  function adresse_de(clePage) { return "#" + encodeURIComponent(clePage); }
  // The key of the page the address names, or null.
  function cle_de_adresse() {
    const h = window.location.hash.slice(1);
    if (!h) return null;
    let clePage;
    try { clePage = decodeURIComponent(h); } catch (e) { return null; }
    return dossier.page(clePage) ? clePage : null;
  }

  // Shows the page an address leads to, over the screens the browser's Back may leave shown.
  function arrive(clePage) {
    // Back from the end screen: the presentation goes on, and so does its music.
    if (S.ecrans.fin_montree()) S.medias.musique_relance();
    S.ecrans.cache_ecrans();
    S.page.charge_Page(clePage);
  }

  // Goes to a page under its own address, so the browser's Back button returns from it. The page
  // is shown at once, in the frame of the click that asked for it, and its address is added to
  // the browser's history without the page being asked for again.
  function va_page(clePage) {
    if (window.location.hash === adresse_de(clePage)) {
      S.page.charge_Page(clePage);
      return;
    }
    arrive(clePage);
    window.history.pushState(null, "", adresse_de(clePage));
  }
  // Shows the first page of the presentation under its address, replacing the address opened.
  function premiere_page(clePage) {
    vide();
    if (window.location.hash === adresse_de(clePage)) S.page.charge_Page(clePage);
    else window.location.replace(adresse_de(clePage));
  }
  // The browser's Back and Forward, and an address typed.
  window.addEventListener("hashchange", () => {
    if (!S.ecrans.demarree()) return;
    const clePage = cle_de_adresse();
    if (!clePage || clePage === S.page.courante()) return;
    arrive(clePage);
  });

  // Returns to the first page.
  function accueil() {
    const depart = dossier.page_depart();
    if (!depart) return;
    vide();
    S.ecrans.cache_ecrans();
    va_page(depart);
  }

  // Returns to the page shown before this one.
  function precedent() {
    if (historique.length < 2) return;
    historique.pop();
    const nom = historique.pop();
    const clePage = dossier.pages().find((k) => dossier.nom_page(k) === nom);
    if (clePage) va_page(clePage);
  }

  S.historique = { ajoute, vide, liste, cle_de_adresse, va_page, premiere_page, accueil, precedent };
})(window.scenovaPlayer = window.scenovaPlayer || {});
