// The first script of every space page: the loading message, the texts object that the texts
// script fills, and the smallest "$" that the page's own error handler calls, so that a failing
// start is reported instead of raising again.
var GMessageInformatifChargement = {
  nombre: 0,
  dernier: "",
  Progresser: function (aNom) {
    this.nombre++;
    this.dernier = aNom;
  }
};

// Each dotted key is a path of nested objects; a key written again turns its value into a list,
// to which later writes append; an empty text is kept as one blank.
var GTraductions = {
  textes: {},
  add: function (aCle, aTexte) {
    var valeur = aTexte === "" ? " " : aTexte;
    var parties = String(aCle).split(".");
    var noeud = this.textes;
    for (var i = 0; i < parties.length - 1; i++) {
      var suivant = noeud[parties[i]];
      if (suivant === undefined || typeof suivant !== "object" || Array.isArray(suivant)) {
        suivant = {};
        noeud[parties[i]] = suivant;
      }
      noeud = suivant;
    }
    var dernier = parties[parties.length - 1];
    if (!Object.prototype.hasOwnProperty.call(noeud, dernier)) noeud[dernier] = valeur;
    else if (Array.isArray(noeud[dernier])) noeud[dernier].push(valeur);
    else noeud[dernier] = [noeud[dernier], valeur];
  },
  get: function (aCle) {
    var parties = String(aCle).split(".");
    var noeud = this.textes;
    for (var i = 0; i < parties.length; i++) {
      if (noeud === undefined || noeud === null || typeof noeud !== "object") return undefined;
      noeud = noeud[parties[i]];
    }
    return noeud;
  }
};

// A text of the texts script, or the given one while the script does not hold it.
function GTexte(aCle, aDefaut) {
  var texte = GTraductions.get(aCle);
  return typeof texte === "string" && texte.trim() !== "" ? texte : aDefaut;
}

// Only what the page's error handler uses: "$.get(url).error(fonction)" never throws.
function $(aSelecteur) {
  try {
    return typeof aSelecteur === "string" ? document.querySelector(aSelecteur) : aSelecteur;
  } catch (e) {
    return null;
  }
}
$.get = function (aUrl) {
  var appelErreur = null;
  var resultat = {
    error: function (aFonction) {
      appelErreur = aFonction;
      return resultat;
    }
  };
  try {
    fetch(String(aUrl)).then(
      function (aReponse) {
        if (!aReponse.ok && appelErreur) appelErreur();
      },
      function () {
        if (appelErreur) appelErreur();
      }
    );
  } catch (e) {}
  return resultat;
};

// A new element with its attributes and children (texts or elements).
function GElement(aBalise, aAttributs, aEnfants) {
  var element = document.createElement(aBalise);
  for (var nom in aAttributs || {}) {
    if (nom === "texte") element.textContent = aAttributs[nom];
    else if (nom.substr(0, 2) === "on") element.addEventListener(nom.substr(2), aAttributs[nom]);
    else element.setAttribute(nom, aAttributs[nom]);
  }
  (aEnfants || []).forEach(function (aEnfant) {
    if (aEnfant === null || aEnfant === undefined) return;
    element.appendChild(typeof aEnfant === "string" ? document.createTextNode(aEnfant) : aEnfant);
  });
  return element;
}
