// The browser player of an exported presentation. It reads window.SCENOVA_PRESENTATION (written
// by the export into presentation.js, described in FORMAT.md) and plays it as the desktop player
// does. This script starts it and wires the parts that the scripts before it hold, in one
// namespace (window.scenovaPlayer): records, the page, media and music, links, history, and the
// browser's own screens (FORMAT.md lists them).
// Nothing here asks the network for anything; every text from a record is inserted as text.
"use strict";

(function (S) {
  const { cle } = window.SCENOVA_CLES;
  const $ = (id) => document.getElementById(id);

  // The navigation panel's buttons, the screens' buttons, and Escape.
  function relie() {
    const { signe_wingdings } = S.polices;
    $("btn_accueil").textContent = signe_wingdings(0xf3);
    $("btn_precedent").textContent = signe_wingdings(0xef);
    $("btn_quitter").textContent = signe_wingdings(0x78);
    $("btn_accueil").addEventListener("click", S.historique.accueil);
    $("btn_precedent").addEventListener("click", S.historique.precedent);
    $("btn_quitter").addEventListener("click", S.ecrans.fin);
    $("btn_recommencer").addEventListener("click", S.ecrans.recommence);
    $("btn_note").addEventListener("click", S.ecrans.ferme_note);
    document.addEventListener("keydown", (e) => {
      if (e.key !== "Escape" || !S.ecrans.demarree()) return;
      e.preventDefault();
      if (S.ecrans.note_montree()) S.ecrans.ferme_note();
      else if (S.ecrans.fin_montree()) S.ecrans.recommence();
      else S.historique.accueil();
    });
    // A click on the page outside every control ends the registered sound.
    S.page.element.addEventListener("click", S.medias.clic_page);
  }

  // Opens the presentation: its colours and title, then its first page, after the first screen
  // when it has sound.
  function debut() {
    const dossier = S.dossier;
    if (!dossier.lisible()) {
      S.ecrans.message_arret("La présentation n'a pas pu être lue : le fichier presentation.js manque ou est abîmé.");
      return;
    }
    const couleurFenetre = S.enregistrements.couleur(cle.kCouleurArrierePlan, dossier.projet);
    document.documentElement.style.backgroundColor = couleurFenetre;
    $("scene").style.backgroundColor = couleurFenetre;
    if (dossier.titre()) document.title = dossier.titre();
    relie();

    S.medias.musique_charge();
    const depart = dossier.page_depart();
    const premiere = S.historique.cle_de_adresse() || depart;
    $("btn_commencer").addEventListener("click", () => S.ecrans.demarre(premiere));
    if (!depart) {
      const raison = dossier.raison_illisible("depart.dat");
      S.ecrans.message_arret(raison
        ? "La page de démarrage DEPART n'a pas pu être lue : " + raison + "\nArrêt de la présentation."
        : "La page de démarrage DEPART n'a pas été trouvée !\nArrêt de la présentation.");
      return;
    }
    if (S.medias.presentation_sonore()) S.ecrans.montre_accueil(dossier.titre());
    else S.ecrans.demarre(premiere);
  }

  // Read by the browser tests and the speed measurement: what the player shows.
  window.scenova = {
    pageCourante: () => S.page.courante(),
    historique: () => S.historique.liste(),
    sonInscrit: () => S.medias.son_inscrit(),
    musique: () => S.medias.etat_musique(),
  };

  debut();
})(window.scenovaPlayer = window.scenovaPlayer || {});
