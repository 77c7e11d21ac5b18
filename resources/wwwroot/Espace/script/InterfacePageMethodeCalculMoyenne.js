// Under a transcript or the class results: how a pupil's average in a subject was worked out,
// the grades with their coefficients, the bonuses and the rounding, as the server writes its
// formula.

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

// A choice of a pupil (with AChoixEleve, a page of a class's pupils) and of a subject, and the
// calculation of that pupil's average in it asked of the server for the class and the term of
// the page: AEleves are {N, L}, AServices {N, G, L}, AClasse {N, G} or null. ADemander(aXml)
// answers the server's reply.
ObjetListe.prototype.AjouterMethodesCalculMoyenne = function (aEleves, aServices, aClasse, aTrimestre, aDemander, aChoixEleve) {
  if (!aEleves.length || !aServices.length || !aTrimestre) return;
  var options = function (aListe) {
    return aListe.map(function (aElement, aIndice) {
      return GElement("option", { value: String(aIndice), texte: aElement.L || "" });
    });
  };
  var choixEleve = GElement("select", { id: "id_eleve_calcul_moyenne", "aria-label": "Élève" }, options(aEleves));
  var choix = GElement("select", { id: "id_service_calcul_moyenne", "aria-label": "Matière" }, options(aServices));
  var resultat = GElement("div", { class: "ResultatCalculMoyenne", id: "id_resultat_calcul_moyenne" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_afficher_calcul_moyenne",
    texte: "Afficher le calcul de la moyenne",
    onclick: function () {
      var eleve = aEleves[parseInt(choixEleve.value, 10) || 0];
      var service = aServices[parseInt(choix.value, 10) || 0];
      var q = GGuillemet;
      var element = function (aNom, aN, aG) {
        return "<" + aNom + " N=" + q + GXmlAttribut(aN) + q +
          (aG !== undefined && aG !== null && aG !== "" ? " G=" + q + GXmlAttribut(aG) + q : "") + "/>";
      };
      var xml = "<MethodeCalculMoyenne>" + element("Eleve", eleve.N, GGenreEleve) +
        (aClasse && aClasse.N ? element("Classe", aClasse.N, aClasse.G || "1") : "") +
        element("Service", service.N, service.G) + element("Periode", aTrimestre.N, GGenrePeriodeNotation) +
        "</MethodeCalculMoyenne>";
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
        resultat.appendChild(GElement("h4", { class: "TitreCalculMoyenne", texte: "Calcul de la moyenne : " +
                                              (aChoixEleve ? (eleve.L || "") + ", " : "") + (service.L || "") }));
        resultat.appendChild(GFormuleCalculMoyenne(formule.textContent));
      }, function (aErreur) {
        resultat.appendChild(GMessage("Erreur", GMessageErreur(aErreur), "erreur"));
      }).then(function () {
        bouton.disabled = false;
      });
    }
  });
  var champs = aChoixEleve ? [GElement("label", { for: choixEleve.id, texte: "Élève : " }), choixEleve, " "] : [];
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_calcul_moyenne" }, [
    GElement("h3", { class: "TitreSection", texte: "Calcul des moyennes" })
  ].concat(champs, [GElement("label", { for: choix.id, texte: "Matière : " }), choix, " ", bouton, resultat])));
};

// Under a transcript: the subjects in which the pupil has an average, for her class.
ObjetListe.prototype.AjouterMethodesCalculMoyenneReleve = function (aReponse, aEleve, aTrimestre, aDemander) {
  var racine = GRacineXmlReponse(aReponse);
  if (!racine || !aEleve || !document.getElementById("id_releve")) return;
  var services = GFilsXml(GFilsXml(racine, "ListeServices")[0], "Service").filter(function (aService) {
    return aService.getAttribute("N") && GValeurFilsXml(aService, "MoyenneEleve");
  }).map(function (aService) {
    var professeur = GValeurFilsXml(aService, "Professeur");
    return { N: aService.getAttribute("N"), G: aService.getAttribute("G"),
             L: GValeurFilsXml(aService, "Matiere") + (professeur ? " (" + professeur + ")" : "") };
  });
  var classe = GFilsXml(racine, "Classe")[0];
  this.AjouterMethodesCalculMoyenne([aEleve], services, classe ? { N: classe.getAttribute("N"), G: classe.getAttribute("G") } : null,
                                    aTrimestre, aDemander);
};

// Under the class results: each pupil of the table and each subject of the class.
ObjetListe.prototype.AjouterMethodesCalculMoyenneClasse = function (aDonnees, aClasse, aTrimestre, aDemander) {
  if (!document.getElementById("id_resultats_classe")) return;
  var eleves = (GValeurVariable(aDonnees.ListeEleves) || []).filter(function (aEleve) {
    return aEleve.N;
  });
  var services = (GValeurVariable(aDonnees.ListeServices) || []).filter(function (aService) {
    return aService.N;
  }).map(function (aService) {
    return { N: aService.N, G: aService.G, L: aService.L || GTexteValeur(aService.Matiere) };
  });
  this.AjouterMethodesCalculMoyenne(eleves, services, aClasse, aTrimestre, aDemander, true);
};
