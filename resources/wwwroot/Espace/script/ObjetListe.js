// Stand-in of the web client: a list of texts.
function ObjetListe() {
  this.elements = [];
}
ObjetListe.prototype.ajouter = function (aTexte) {
  this.elements.push(aTexte);
};
