// The console's application object: its texts, and the elements of its pages.
var GApplicationConsole = {
  // The text of the texts script under that key (the element of that rank for a list); the
  // console's own label for what the server sends no text of.
  texte: function (aCle, aDefautOuRang, aDefaut) {
    var valeur = GTraductions.get(aCle);
    var defaut = aDefaut;
    if (typeof aDefautOuRang === "number") valeur = Array.isArray(valeur) ? valeur[aDefautOuRang] : undefined;
    else defaut = aDefautOuRang;
    return typeof valeur === "string" && valeur.trim() !== "" ? valeur : defaut;
  },

  // A new element with its attributes (texte: its text, on...: its handlers) and children.
  element: function (aBalise, aAttributs, aEnfants) {
    var element = document.createElement(aBalise);
    Object.keys(aAttributs || {}).forEach(function (aNom) {
      var valeur = aAttributs[aNom];
      if (aNom === "texte") element.textContent = valeur;
      else if (aNom.indexOf("on") === 0) element.addEventListener(aNom.substr(2), valeur);
      else if (aNom === "checked" || aNom === "disabled") element[aNom] = !!valeur;
      else if (aNom === "value") element.value = valeur;
      else element.setAttribute(aNom, valeur);
    });
    (aEnfants || []).forEach(function (aEnfant) {
      if (aEnfant === null || aEnfant === undefined) return;
      element.appendChild(typeof aEnfant === "string" ? document.createTextNode(aEnfant) : aEnfant);
    });
    return element;
  },

  // A labelled field of a form: its label, then the control.
  champ: function (aLibelle, aControle) {
    return this.element("div", { class: "Champ" }, [
      this.element("label", { texte: aLibelle, for: aControle.id }),
      aControle
    ]);
  },

  saisie: function (aId, aValeur, aType) {
    return this.element("input", { id: aId, type: aType || "text", value: aValeur === undefined ? "" : String(aValeur) });
  },

  caseACocher: function (aId, aLibelle, aCochee) {
    return this.element("div", { class: "Champ Case" }, [
      this.element("input", { id: aId, type: "checkbox", checked: aCochee }),
      this.element("label", { for: aId, texte: aLibelle })
    ]);
  },

  bouton: function (aId, aLibelle, aAction) {
    return this.element("button", { id: aId, type: "button", texte: aLibelle, onclick: aAction });
  },

  // The calls of single-value setters of a service: each [operation, parameter, field] sends
  // the field's value.
  setteurs: function (aService, aSetteurs) {
    var self = this;
    return aSetteurs.map(function (aSetteur) {
      var parametres = {};
      parametres[aSetteur[1]] = self.valeur(aSetteur[2]);
      return [aService, aSetteur[0], parametres];
    });
  },

  valeur: function (aId) {
    var element = document.getElementById(aId);
    return element.type === "checkbox" || element.type === "radio" ? element.checked : element.value;
  }
};
