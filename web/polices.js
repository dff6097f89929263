// Fonts and captions: the Windows faces the records name and the faces that stand for them (the
// same metrics), the Wingdings signs, and captions in which "&" marks an access key.
"use strict";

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
