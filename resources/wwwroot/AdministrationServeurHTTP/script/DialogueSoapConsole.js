// The console's SOAP client. The services, their operations, actions, namespaces and
// parameters are those of the server's WSDL, read once: a call names a service (its port
// without "Port") and an operation, and gives its parameters by name.
var KEspaceWsdl = "http://schemas.xmlsoap.org/wsdl/";
var KEspaceWsdlSoap = "http://schemas.xmlsoap.org/wsdl/soap/";
var KEspaceEnveloppe = "http://schemas.xmlsoap.org/soap/envelope/";
var KEspaceEncodage = "http://schemas.xmlsoap.org/soap/encoding/";

// A fault of the server: its text is the one the server gives (faultstring), or the HTTP
// status when the reply is no SOAP message.
function TErreurSoap(aMessage) {
  this.message = aMessage;
}

function TDialogueSoapConsole(aUrlWsdl) {
  this.urlWsdl = aUrlWsdl;
  this.services = null;
  this.types = {};
  this.enumerations = {};
}

TDialogueSoapConsole.prototype.envoyer = function (aUrl, aCorps, aEntetes) {
  return new Promise(function (aResoudre, aRejeter) {
    // XMLHttpRequest, not fetch: a reply asking for credentials opens the browser's own
    // prompt, and the page never sees or keeps them.
    var requete = new XMLHttpRequest();
    requete.open(aCorps === null ? "GET" : "POST", aUrl);
    Object.keys(aEntetes || {}).forEach(function (aNom) {
      requete.setRequestHeader(aNom, aEntetes[aNom]);
    });
    requete.onload = function () {
      aResoudre({ statut: requete.status, texte: requete.responseText });
    };
    requete.onerror = function () {
      aRejeter(new TErreurSoap(GApplicationConsole.texte("connexion.ErreurConnexionInterrompue", "Connexion interrompue !")));
    };
    requete.send(aCorps);
  });
};

function EnfantsElements(aNoeud) {
  return Array.prototype.filter.call(aNoeud.childNodes, function (aEnfant) {
    return aEnfant.nodeType === 1;
  });
}

function NomLocal(aQName) {
  return String(aQName || "").replace(/^.*:/, "");
}

TDialogueSoapConsole.prototype.lireWsdl = function (aTexte) {
  var document = new DOMParser().parseFromString(aTexte, "text/xml");
  var dans = function (aEspace, aNom) {
    return Array.prototype.slice.call(document.getElementsByTagNameNS(aEspace, aNom));
  };
  var messages = {};
  dans(KEspaceWsdl, "message").forEach(function (aMessage) {
    messages[aMessage.getAttribute("name")] = Array.prototype.slice
      .call(aMessage.getElementsByTagNameNS(KEspaceWsdl, "part"))
      .map(function (aPartie) { return { nom: aPartie.getAttribute("name"), type: NomLocal(aPartie.getAttribute("type")) }; });
  });
  var entrees = {};
  dans(KEspaceWsdl, "portType").forEach(function (aPortType) {
    EnfantsElements(aPortType).forEach(function (aOperation) {
      var entree = EnfantsElements(aOperation).filter(function (e) { return e.localName === "input"; })[0];
      entrees[aPortType.getAttribute("name") + "#" + aOperation.getAttribute("name")] =
        entree ? messages[NomLocal(entree.getAttribute("message"))] || [] : [];
    });
  });
  var liaisons = {};
  dans(KEspaceWsdl, "binding").forEach(function (aLiaison) {
    var operations = {};
    var portType = NomLocal(aLiaison.getAttribute("type"));
    EnfantsElements(aLiaison).forEach(function (aOperation) {
      if (aOperation.localName !== "operation") return;
      var action = aOperation.getElementsByTagNameNS(KEspaceWsdlSoap, "operation")[0];
      var corps = aOperation.getElementsByTagNameNS(KEspaceWsdlSoap, "body")[0];
      var nom = aOperation.getAttribute("name");
      operations[nom] = {
        action: action ? action.getAttribute("soapAction") : "",
        espace: corps ? corps.getAttribute("namespace") : "",
        parametres: entrees[portType + "#" + nom] || []
      };
    });
    liaisons[aLiaison.getAttribute("name")] = operations;
  });
  var services = {};
  dans(KEspaceWsdl, "port").forEach(function (aPort) {
    var adresse = aPort.getElementsByTagNameNS(KEspaceWsdlSoap, "address")[0];
    var nom = aPort.getAttribute("name").replace(/^Port/, "");
    services[nom] = {
      // The service answers at its name under the console's root, where this page is.
      url: adresse ? adresse.getAttribute("location").replace(/^.*\//, "") : nom,
      operations: liaisons[NomLocal(aPort.getAttribute("binding"))] || {}
    };
  });
  var types = {};
  dans("http://www.w3.org/2001/XMLSchema", "complexType").forEach(function (aType) {
    types[aType.getAttribute("name")] = Array.prototype.map.call(
      aType.getElementsByTagNameNS("http://www.w3.org/2001/XMLSchema", "element"),
      function (aElement) { return aElement.getAttribute("name"); });
  });
  var enumerations = {};
  dans("http://www.w3.org/2001/XMLSchema", "simpleType").forEach(function (aType) {
    enumerations[aType.getAttribute("name")] = Array.prototype.map.call(
      aType.getElementsByTagNameNS("http://www.w3.org/2001/XMLSchema", "enumeration"),
      function (aValeur) { return aValeur.getAttribute("value"); });
  });
  this.services = services;
  this.types = types;
  this.enumerations = enumerations;
};

// The bounds of the WSDL's integer types, as the server reads them.
var KBornesEntiersSoap = {
  int: [-2147483648, 2147483647],
  unsignedShort: [0, 65535],
  unsignedInt: [0, 4294967295]
};

// The server's refusal of a call's value, known before the call is sent: a number of an integer
// parameter that it would not read (blanks around, an optional sign, decimal digits, within the
// type's bounds), in its own words; null when every value reads.
TDialogueSoapConsole.prototype.refus = function (aService, aOperation, aParametres) {
  var service = this.services && this.services[aService];
  var operation = service && service.operations[aOperation];
  var refus = null;
  (operation ? operation.parametres : []).some(function (aParametre) {
    var bornes = KBornesEntiersSoap[aParametre.type];
    var valeur = (aParametres || {})[aParametre.nom];
    if (!bornes || valeur === undefined) return false;
    var texte = String(valeur).trim().replace(/^\+/, "");
    var nombre = /^-?[0-9]+$/.test(texte) ? Number(texte) : NaN;
    if (nombre >= bornes[0] && nombre <= bornes[1]) return false;
    refus = "Nombre incorrect : " + valeur;
    return true;
  });
  return refus;
};

// The values of an enumeration of the WSDL, in their order (their ordinals).
TDialogueSoapConsole.prototype.enumeration = function (aNom) {
  return (this.enumerations || {})[aNom] || [];
};

TDialogueSoapConsole.prototype.charger = function () {
  var self = this;
  if (this.services) return Promise.resolve(this.services);
  return this.envoyer(this.urlWsdl, null).then(function (aReponse) {
    if (aReponse.statut !== 200) throw new TErreurSoap("HTTP " + aReponse.statut);
    self.lireWsdl(aReponse.texte);
    return self.services;
  });
};

function EchapperXml(aTexte) {
  return String(aTexte).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

// A parameter's element: a record's fields in the order of its type in the WSDL, a list's
// elements as items, a value as its text.
TDialogueSoapConsole.prototype.ecrireValeur = function (aNom, aType, aValeur) {
  var self = this;
  var contenu;
  if (Array.isArray(aValeur)) {
    contenu = aValeur.map(function (aElement) { return self.ecrireValeur("item", "", aElement); }).join("");
  } else if (aValeur !== null && typeof aValeur === "object") {
    var champs = (this.types[aType] || []).filter(function (aChamp) { return aChamp in aValeur; });
    Object.keys(aValeur).forEach(function (aChamp) { if (champs.indexOf(aChamp) < 0) champs.push(aChamp); });
    contenu = champs.map(function (aChamp) { return self.ecrireValeur(aChamp, "", aValeur[aChamp]); }).join("");
  } else {
    contenu = EchapperXml(aValeur);
  }
  return "<" + aNom + ">" + contenu + "</" + aNom + ">";
};

// The value of a reply's element: a list for an array, a record for an element with
// children, else its text (booleans and numbers as their types say).
function LireValeurSoap(aElement) {
  var enfants = EnfantsElements(aElement);
  var type = aElement.getAttributeNS("http://www.w3.org/2001/XMLSchema-instance", "type") || "";
  if (aElement.hasAttributeNS(KEspaceEncodage, "arrayType") || /:Array$/.test(type))
    return enfants.map(LireValeurSoap);
  if (enfants.length) {
    var objet = {};
    enfants.forEach(function (aEnfant) { objet[aEnfant.localName] = LireValeurSoap(aEnfant); });
    return objet;
  }
  var texte = aElement.textContent;
  if (/:boolean$/.test(type)) return texte === "true";
  if (/:(int|unsignedInt|short|unsignedShort|long|byte|unsignedByte)$/.test(type)) return Number(texte);
  return texte;
}

// The reply's "return" value; an operation with out parameters answers every part by name.
TDialogueSoapConsole.prototype.appeler = function (aService, aOperation, aParametres) {
  var self = this;
  return this.charger().then(function (aServices) {
    var service = aServices[aService];
    var operation = service && service.operations[aOperation];
    if (!operation) throw new TErreurSoap(aService + "." + aOperation);
    var corps = operation.parametres.map(function (aParametre) {
      var valeur = (aParametres || {})[aParametre.nom];
      return valeur === undefined ? "" : self.ecrireValeur(aParametre.nom, aParametre.type, valeur);
    }).join("");
    var enveloppe =
      '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="' + KEspaceEnveloppe +
      '" soap:encodingStyle="' + KEspaceEncodage + '"><soap:Body><ns:' + aOperation + ' xmlns:ns="' +
      operation.espace + '">' + corps + "</ns:" + aOperation + "></soap:Body></soap:Envelope>";
    return self.envoyer(service.url, enveloppe, {
      "Content-Type": "text/xml; charset=utf-8",
      SOAPAction: '"' + operation.action + '"'
    });
  }).then(function (aReponse) {
    var document = new DOMParser().parseFromString(aReponse.texte, "text/xml");
    var faute = document.getElementsByTagName("faultstring")[0];
    if (faute) throw new TErreurSoap(faute.textContent);
    var corps = document.getElementsByTagNameNS(KEspaceEnveloppe, "Body")[0];
    if (aReponse.statut !== 200 || !corps)
      throw new TErreurSoap(GApplicationConsole.texte("requete.erreur", "Une erreur s'est produite") + " (HTTP " + aReponse.statut + ")");
    var reponse = EnfantsElements(corps)[0];
    var parties = reponse ? EnfantsElements(reponse) : [];
    if (parties.length > 1) {
      var toutes = {};
      parties.forEach(function (aPartie) { toutes[aPartie.localName] = LireValeurSoap(aPartie); });
      return toutes;
    }
    return parties.length ? LireValeurSoap(parties[0]) : undefined;
  });
};
