// Under a transcript: how the pupil's average of a subject was worked out, the grades with
// their coefficients, the bonuses and the rounding, as the server writes its formula.

// The formula's HTML, read into a document of its own and brought over without what could run
// in the page (scripts, frames, handlers, links to scripts); its grades come with the server's
// decimal point, written with a comma as the transcript writes them.
function GFormuleCalculMoyenne(aHtml) {
  var document_ = new DOMParser().parseFromString("<body>" + (aHtml || "") + "</body>", "text/html");
  Array.prototype.forEach.call(document_.querySelectorAll("script, iframe, object, embed, link, meta, style, form"),
                               function (aElement) {
    aElement.remove();
  });
  Array.prototype.forEach.call(document_.body.querySelectorAll("*"), function (aElement) {
    Array.prototype.slice.call(aElement.attributes).forEach(function (aAttribut) {
      var nom = aAttribut.name.toLowerCase();
      if (nom.substr(0, 2) === "on" || /^\s*javascript:/i.test(aAttribut.value)) aElement.removeAttribute(aAttribut.name);
    });
  });
  var textes = document_.createTreeWalker(document_.body, NodeFilter.SHOW_TEXT);
  for (var texte = textes.nextNode(); texte; texte = textes.nextNode())
    texte.nodeValue = texte.nodeValue.replace(/(\d)\.(\d)/g, "$1,$2");
  var zone = GElement("div", { class: "FormuleCalculMoyenne", id: "id_formule_moyenne" });
  Array.prototype.slice.call(document_.body.childNodes).forEach(function (aNoeud) {
    zone.appendChild(document.importNode(aNoeud, true));
  });
  return zone;
}

// The subjects of the transcript in which the pupil has an average, a choice of one and its
// calculation asked of the server for the pupil, the class and the term of the transcript.
// ADemander(aXml) answers the server's reply.
ObjetListe.prototype.AjouterMethodesCalculMoyenne = function (aReponse, aEleve, aTrimestre, aDemander) {
  var racine = GRacineXmlReponse(aReponse);
  if (!racine || !aEleve || !aTrimestre || !document.getElementById("id_releve")) return;
  var services = GFilsXml(GFilsXml(racine, "ListeServices")[0], "Service").filter(function (aService) {
    return aService.getAttribute("N") && GValeurFilsXml(aService, "MoyenneEleve");
  });
  if (!services.length) return;
  var classe = GFilsXml(racine, "Classe")[0];
  var choix = GElement("select", { id: "id_service_calcul_moyenne", "aria-label": "Matière" }, services.map(function (aService, aIndice) {
    var professeur = GValeurFilsXml(aService, "Professeur");
    return GElement("option", { value: String(aIndice),
                                texte: GValeurFilsXml(aService, "Matiere") + (professeur ? " (" + professeur + ")" : "") });
  }));
  var resultat = GElement("div", { class: "ResultatCalculMoyenne", id: "id_resultat_calcul_moyenne" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_afficher_calcul_moyenne",
    texte: "Afficher le calcul de la moyenne",
    onclick: function () {
      var service = services[parseInt(choix.value, 10) || 0];
      var q = GGuillemet;
      var element = function (aNom, aN, aG) {
        return "<" + aNom + " N=" + q + GXmlAttribut(aN) + q + (aG !== undefined && aG !== null && aG !== "" ? " G=" + q + GXmlAttribut(aG) + q : "") + "/>";
      };
      var xml = "<MethodeCalculMoyenne>" + element("Eleve", aEleve.N, GGenreEleve) +
        (classe && classe.getAttribute("N") ? element("Classe", classe.getAttribute("N"), classe.getAttribute("G") || "1") : "") +
        element("Service", service.getAttribute("N"), service.getAttribute("G")) +
        element("Periode", aTrimestre.N, GGenrePeriodeNotation) + "</MethodeCalculMoyenne>";
      bouton.disabled = true;
      resultat.textContent = "";
      Promise.resolve(aDemander(xml)).then(function (aReponseCalcul) {
        var erreur = GErreurReponse(aReponseCalcul);
        if (erreur) {
          resultat.appendChild(GMessage(erreur.titre, erreur.message, "erreur"));
          return;
        }
        var racineCalcul = GRacineXmlReponse(aReponseCalcul);
        var formule = racineCalcul && GFilsXml(racineCalcul, "FormuleHTML")[0];
        if (!formule || !formule.textContent.trim()) {
          resultat.appendChild(GMessage("Aucun calcul à afficher.", "", "information"));
          return;
        }
        resultat.appendChild(GElement("h4", { class: "TitreCalculMoyenne",
                                              texte: "Calcul de la moyenne : " + GValeurFilsXml(service, "Matiere") }));
        resultat.appendChild(GFormuleCalculMoyenne(formule.textContent));
      }, function (aErreur) {
        resultat.appendChild(GMessage("Erreur", GMessageErreur(aErreur), "erreur"));
      }).then(function () {
        bouton.disabled = false;
      });
    }
  });
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_calcul_moyenne" }, [
    GElement("h3", { class: "TitreSection", texte: "Calcul des moyennes" }),
    GElement("label", { for: choix.id, texte: "Matière : " }), choix, " ", bouton, resultat
  ]));
};
