// The console's first script: what the page's own lines call before the other scripts load
// (the loading progress) and the texts object that the texts script fills.
var GMessageInformatifChargement = {
  fichiers: [],
  Progresser: function (aNom) {
    this.fichiers.push(aNom);
  }
};

// A dotted key names nested objects; a key sent several times becomes a list in the order
// sent (the console's tabs, durations...); an empty text is held as one blank.
var GTraductions = {
  arbre: {},
  add: function (aCle, aTexte) {
    var chemin = String(aCle).split(".");
    var dernier = chemin.pop();
    var noeud = chemin.reduce(function (aNoeud, aNom) {
      if (!aNoeud[aNom] || typeof aNoeud[aNom] !== "object" || Array.isArray(aNoeud[aNom]))
        aNoeud[aNom] = {};
      return aNoeud[aNom];
    }, this.arbre);
    var texte = aTexte === "" ? " " : aTexte;
    if (!(dernier in noeud)) noeud[dernier] = texte;
    else if (Array.isArray(noeud[dernier])) noeud[dernier].push(texte);
    else noeud[dernier] = [noeud[dernier], texte];
  },
  get: function (aCle) {
    return String(aCle)
      .split(".")
      .reduce(function (aNoeud, aNom) {
        return aNoeud && typeof aNoeud === "object" ? aNoeud[aNom] : undefined;
      }, this.arbre);
  }
};

// The console's root holds no icon and the port's root answers nothing: the page names an
// empty one, so that the browser does not ask for one the server does not have.
(function () {
  var icone = document.createElement("link");
  icone.rel = "icon";
  icone.href = "data:,";
  document.head.appendChild(icone);
})();
