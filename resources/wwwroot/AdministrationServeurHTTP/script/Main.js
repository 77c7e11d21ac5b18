// The console's page: the server's state above, the tabs of its settings below, and one line
// of messages where a change is confirmed or the server's fault is written as it gives it.
var G = GApplicationConsole;

function Main() {
  this.dialogue = new TDialogueSoapConsole("AdminServeurHttp.wsdl");
  this.etat = null;
  this.pages = [];
  this.ongletCourant = 0;
}

Main.prototype.start = function (aParametres) {
  this.parametres = aParametres || {};
  var racine = document.getElementById("div");
  racine.innerHTML = "";
  racine.style.overflow = "auto";
  document.body.style.overflow = "auto";
  this.zoneEtat = G.element("div", { id: "id_etat", class: "ZoneEtat" });
  this.zoneMessage = G.element("div", { id: "id_message", class: "ZoneMessage" });
  this.zoneOnglets = G.element("div", { id: "id_onglets", class: "Onglets" });
  this.zonePage = G.element("div", { id: "id_page", class: "Page" });
  [this.zoneEtat, this.zoneOnglets, this.zoneMessage, this.zonePage].forEach(function (aZone) {
    racine.appendChild(aZone);
  });
  this.pages = PagesConsole();
  this.afficherOnglets();
  return this.afficherPage(this.ongletCourant);
};

// A call of a service; its fault is shown in the message line and ends the chain.
Main.prototype.appeler = function (aService, aOperation, aParametres) {
  var self = this;
  return this.dialogue.appeler(aService, aOperation, aParametres).catch(function (aErreur) {
    self.message(aErreur && aErreur.message ? aErreur.message : String(aErreur), true);
    throw aErreur;
  });
};

Main.prototype.message = function (aTexte, aErreur) {
  this.zoneMessage.innerHTML = "";
  if (aTexte) this.zoneMessage.appendChild(G.element("div", { class: aErreur ? "Message erreur" : "Message", texte: aTexte }));
};

// The settings change only while a base is in service; some only while nothing is published.
Main.prototype.modifiable = function () {
  return !!(this.etat && this.etat.ConnecteAuServeur);
};

Main.prototype.publie = function () {
  return !!(this.etat && this.etat.Actif);
};

Main.prototype.actualiserEtat = function () {
  var self = this;
  return this.appeler("EtatServeurHttp", "GetInfosEtatServeurHttp").then(function (aEtat) {
    self.etat = aEtat;
    return self.appeler("EtatServeurHttp", "GetInfosVersion");
  }).then(function (aVersion) {
    self.version = aVersion;
    self.afficherEtat();
  }).catch(function () {});
};

Main.prototype.afficherEtat = function () {
  var self = this;
  var etat = this.etat || {};
  var version = this.version || {};
  this.zoneEtat.innerHTML = "";
  var publie = this.publie();
  this.zoneEtat.appendChild(G.element("div", { class: "Etat" }, [
    G.element("span", { texte: G.texte("zoneInfosPrincipales.base", "Base : ") }),
    G.element("span", { id: "id_base", texte: etat.NomBaseChargee || "" }),
    " ",
    G.element("span", { id: "id_publication", class: publie ? "Publiee" : "NonPubliee",
      texte: publie ? G.texte("zoneInfosPrincipales.basePubliee", "Base publiée") : G.texte("zoneInfosPrincipales.baseNonPubliee", "Non publiée") }),
    " ",
    G.bouton("id_commande_publication",
      publie ? G.texte("zoneInfosPrincipales.arreterPublication", "Arrêter la publication") : G.texte("zoneInfosPrincipales.publier", "Publier la base"),
      function () { self.changerPublication(!publie); }),
    G.element("span", { class: "Version", id: "id_version",
      texte: [version.NoVersion, version.NoSousVersion, version.NoRelease, version.NoSousRelease].join(".") + (version.Millesime ? " (" + version.Millesime + ")" : "") })
  ]));
  if (!this.modifiable())
    this.zoneEtat.appendChild(G.element("div", { class: "Message erreur", texte: G.texte("pageConsoleAdministration.msgPasDeModifSiAucuneBase", "") }));
};

Main.prototype.changerPublication = function (aPublier) {
  var self = this;
  this.message("");
  var afficher = function () {
    return self.afficherPage(self.ongletCourant, true);
  };
  return this.appeler("PublicationServeur", aPublier ? "Publier" : "Arreter").then(afficher, afficher);
};

Main.prototype.afficherOnglets = function () {
  var self = this;
  this.zoneOnglets.innerHTML = "";
  this.pages.forEach(function (aPage, aRang) {
    self.zoneOnglets.appendChild(G.element("button", {
      type: "button", id: "id_onglet_" + aPage.nom, title: aPage.titre, texte: aPage.titre,
      class: aRang === self.ongletCourant ? "Onglet Selectionne" : "Onglet",
      onclick: function () { self.afficherPage(aRang); }
    }));
  });
};

// The page of that tab, read again from the server each time it is shown, after the server's
// state (another administrator may have stopped or started the publication meanwhile).
Main.prototype.afficherPage = function (aRang, aGarderMessage) {
  this.ongletCourant = aRang;
  if (!aGarderMessage) this.message("");
  this.afficherOnglets();
  this.zonePage.innerHTML = "";
  var page = this.pages[aRang];
  var conteneur = G.element("div", { id: "id_page_" + page.nom, class: "Contenu" });
  this.zonePage.appendChild(conteneur);
  var self = this;
  return this.actualiserEtat().then(function () {
    return page.afficher(conteneur, self);
  }).catch(function () {}).then(function () {
    conteneur.setAttribute("data-chargee", "1");
    self.zonePage.setAttribute("data-page", page.nom);
  });
};

// Sends each change in order, then says it is done and shows the page again as the server
// now holds it; the first fault stops the sends and stays shown. A value that the server would
// refuse in any of the changes is told before the first is sent: the others are not applied
// without it.
Main.prototype.enregistrer = function (aAppels, aTexteFait) {
  var self = this;
  this.message("");
  var refus = null;
  aAppels.some(function (aAppel) {
    refus = self.dialogue.refus(aAppel[0], aAppel[1], aAppel[2]);
    return refus !== null;
  });
  if (refus !== null) {
    this.message(refus, true);
    return Promise.resolve();
  }
  return aAppels.reduce(function (aSuite, aAppel) {
    return aSuite.then(function () { return self.appeler(aAppel[0], aAppel[1], aAppel[2]); });
  }, Promise.resolve()).then(function () {
    return self.afficherPage(self.ongletCourant, true).then(function () {
      self.message(aTexteFait || G.texte("console.enregistre", "Les paramètres sont enregistrés."), false);
    });
  }, function () {});
};
