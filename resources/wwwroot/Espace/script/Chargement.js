// Stand-in of the web client: the loading message and the texts object, needed before the other
// scripts and the texts script run.
var GMessageInformatifChargement = {
  nombre: 0,
  Progresser: function (aNom) {
    this.nombre++;
  }
};
var GTraductions = {
  textes: {},
  add: function (aCle, aTexte) {
    var valeur = aTexte === "" ? " " : aTexte;
    if (aCle in this.textes) {
      if (!Array.isArray(this.textes[aCle])) this.textes[aCle] = [this.textes[aCle]];
      this.textes[aCle].push(valeur);
    } else {
      this.textes[aCle] = valeur;
    }
  },
  get: function (aCle) {
    return this.textes[aCle];
  }
};
