// Media and music: the page's sound channel and its registered sound, the video shown on the
// page, and the background musics of the project record, played in turn. A browser has one volume
// per element: the louder of the record's left and right volumes.
"use strict";

(function (S) {
  const { cle, genre } = window.SCENOVA_CLES;
  const { lit_champ, lit_nombre, nombre, actif, pose } = S.enregistrements;
  const dossier = S.dossier;

  // The sound channel and the music channel, made when a sound or a music first plays: a
  // presentation opens without the browser setting up its media, and a silent one never does.
  let canalSon = null, canalMusique = null;
  function canal(id, ecoute) {
    const media = new Audio();
    media.id = id;
    media.preload = "auto";
    ecoute(media);
    document.body.appendChild(media);
    return media;
  }

  let sonInscrit = null; // the registered sound's record, or null
  let videoEl = null; // the video element on the page, when one is shown
  // Background music: the musics of the project record, the next to play, whether one plays, and
  // whether the end of the presentation stopped them.
  const musique = { table: [], courante: 0, active: false, arretee: false };

  function volume_de(g, d) {
    return Math.min(1, Math.max(0, Math.max(Math.round(g), Math.round(d)) / 100));
  }
  function volume(enreg) { return volume_de(nombre(cle.kVolumeG, enreg), nombre(cle.kVolumeD, enreg)); }
  function joue(media) {
    try {
      const p = media.play();
      if (p && p.catch) p.catch(() => {});
    } catch (e) { /* a browser that refuses to play leaves it silent */ }
  }

  // -- Background music --------------------------------------------------------------------------

  // Reads the project record's four musics; the first plays next.
  function musique_charge() {
    musique.table = [];
    for (let i = 0; i < 4; ++i) {
      const valeur = lit_champ(cle.fichierMusique(i), dossier.projet);
      musique.table.push({
        url: valeur.trim() ? dossier.fichier("son", valeur) : null,
        volume: volume_de(lit_nombre(lit_champ(cle.volumeGMusique(i), dossier.projet)),
          lit_nombre(lit_champ(cle.volumeDMusique(i), dossier.projet))),
      });
    }
    musique.courante = 0;
    musique.active = false;
    musique.arretee = false;
  }
  // Plays the next music there is, from the first again after the last.
  function musique_joue() {
    for (;;) {
      const m = musique.table[musique.courante];
      if (m && m.url) {
        if (!canalMusique) canalMusique = canal("canal_musfond", ecoute_musique);
        canalMusique.src = m.url;
        canalMusique.volume = m.volume;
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
  function ecoute_musique(media) {
    media.addEventListener("ended", () => { if (!musique.arretee) musique_joue(); });
    // A music that cannot be played ends the background music for the rest of the run.
    media.addEventListener("error", () => {
      if (!media.getAttribute("src")) return;
      musique.active = false;
      media.removeAttribute("src");
    });
  }
  function musique_pause() { if (musique.active) canalMusique.pause(); }
  // Lets the music go on where it paused, unless the end of the presentation stopped it.
  function musique_reprend() {
    if (musique.active && !musique.arretee && canalMusique.paused && !canalMusique.ended) joue(canalMusique);
  }
  function musique_arrete() {
    musique.arretee = true;
    if (canalMusique) canalMusique.pause();
  }
  // After the end screen: the music stopped by the end goes on with the presentation.
  function musique_relance() {
    if (!musique.arretee) return;
    musique.arretee = false;
    musique_joue();
  }
  // The music's state, as the browser tests read it.
  function etat_musique() { return { active: musique.active, courante: musique.courante }; }

  // -- Sound -------------------------------------------------------------------------------------

  function ferme_son() {
    // A channel without a sound has nothing to close: resetting it would cost every page change.
    if (!canalSon || !canalSon.hasAttribute("src")) return;
    canalSon.pause();
    canalSon.removeAttribute("src");
    canalSon.load();
  }
  // Plays the sound a record names on the sound channel.
  function aff_son(enreg) {
    const valeur = lit_champ(cle.kFichierSon, enreg);
    if (!valeur.trim()) return;
    ferme_son();
    const url = dossier.fichier("son", valeur);
    if (!url) return;
    musique_pause();
    if (!canalSon) canalSon = canal("canal_son", ecoute_son);
    canalSon.src = url;
    canalSon.volume = volume(enreg);
    joue(canalSon);
  }
  // Registers a record's sound and plays it: it lasts until its end, a click on the page or the
  // next page. A sound link is ignored while another registered sound lasts.
  function inscrit_son(enreg, parLien) {
    if (parLien && sonInscrit !== null) return;
    sonInscrit = enreg;
    aff_son(enreg);
  }
  // True while a registered sound lasts.
  function son_inscrit() { return sonInscrit !== null; }
  // Ends the registered sound; the music goes on.
  function arret_son() {
    sonInscrit = null;
    ferme_son();
    musique_reprend();
  }
  // A click on the page outside every control ends the registered sound.
  function clic_page() { if (sonInscrit !== null) arret_son(); }
  // A sound the browser cannot play never paused the music (it stays registered, as in the player).
  function ecoute_son(media) {
    media.addEventListener("error", () => { if (media.getAttribute("src")) musique_reprend(); });
    media.addEventListener("ended", () => {
      if (sonInscrit !== null) arret_son();
      else musique_reprend();
    });
  }

  // -- Video -------------------------------------------------------------------------------------

  function ferme_video() {
    if (!videoEl) return;
    videoEl.pause();
    videoEl.removeAttribute("src");
    videoEl.load();
    videoEl.remove();
    videoEl = null;
  }
  // True while a video is shown.
  function video_montree() { return videoEl !== null; }
  // Plays the video a record names in its rectangle of the page. A link's video that could not be
  // exported shows why in a note; the page's own is left out without one.
  function aff_video(enreg, parLien) {
    ferme_video();
    const valeur = lit_champ(cle.kFichierVideo, enreg);
    const url = valeur.trim() ? dossier.fichier("video", valeur) : null;
    if (!url) {
      const raison = valeur.trim() ? dossier.raison_absence("video", valeur) : "";
      if (raison && parLien) S.ecrans.note(raison);
      return;
    }
    const v = document.createElement("video");
    v.className = "video";
    v.id = "support_video";
    v.playsInline = true;
    pose(v, enreg);
    const silencieuse = nombre(cle.kVolumeG, enreg) + nombre(cle.kVolumeD, enreg) === 0;
    v.muted = silencieuse;
    v.volume = volume(enreg);
    v.addEventListener("ended", arret_video);
    v.addEventListener("error", () => { if (videoEl === v) arret_video(); });
    v.src = url;
    S.page.ajoute_video(v);
    videoEl = v;
    joue(v);
    if (silencieuse) return;
    musique_pause();
    if (sonInscrit !== null && canalSon) canalSon.pause();
  }
  // Ends the video; the registered sound, or else the music, goes on.
  function arret_video() {
    ferme_video();
    if (sonInscrit !== null) {
      if (canalSon && canalSon.getAttribute("src") && !canalSon.ended) joue(canalSon);
    } else {
      musique_reprend();
    }
  }

  // -- The page's media as a whole ---------------------------------------------------------------

  // Before the next page: its video and sound closed, the music going on.
  function ferme_page() {
    ferme_video();
    ferme_son();
    sonInscrit = null;
    musique_reprend();
  }
  // At the end of the presentation: everything stops, the music too.
  function arrete_tout() {
    ferme_video();
    ferme_son();
    sonInscrit = null;
    musique_arrete();
  }
  // Before a link hands over to another program, when its record asks for silence.
  function arrete_pour_lancement(enreg) {
    if (!actif(cle.kArretSon, enreg)) return;
    musique_pause();
    ferme_video();
    ferme_son();
  }

  // The presentation uses sound: browsers play none before a first click or touch.
  function presentation_sonore() {
    if (musique.table.some((m) => m.url)) return true;
    for (const k of dossier.pages()) {
      for (const e of dossier.page(k) || []) {
        if (typeof e !== "string") continue;
        const type = lit_champ(cle.kType, e);
        if (type === genre.kSon || type === genre.kVideo || S.liens.sonore(e)) return true;
      }
    }
    return false;
  }

  S.medias = {
    musique_charge, musique_joue, musique_pause, musique_reprend, musique_relance, etat_musique, aff_son, inscrit_son,
    son_inscrit, arret_son, clic_page, aff_video, arret_video, video_montree, ferme_page, arrete_tout,
    arrete_pour_lancement, presentation_sonore,
  };
})(window.scenovaPlayer = window.scenovaPlayer || {});
