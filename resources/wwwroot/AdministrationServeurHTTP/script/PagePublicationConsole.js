// Publication: the public address, the port, the assistance's access to the history and the
// published spaces with their connected users.
function PagePublicationConsole() {
  return {
    nom: "publication",
    titre: G.texte("pageConsoleAdministration.onglets", 0, "Paramètres de publication"),
    afficher: function (aConteneur, aConsole) {
      return aConsole.appeler("PublicationServeur", "GetInfosPublication").then(function (aInfos) {
        var espaces = aInfos.Espaces || [];
        var lignes = espaces.map(function (aEspace, aRang) {
          var libelle = G.texte("pageParametresPublication." + aEspace.TypeEspace, aEspace.Identifiant);
          if (aEspace.GenreTerminal === "GT_Mobile") libelle += " - " + G.texte("pageParametresPublication.publierMobile", "Version mobile");
          var nombre = aEspace.NbUtilisateursConnectes || 0;
          return G.element("tr", {}, [
            G.element("td", {}, [G.caseACocher("id_espace_" + aRang, libelle, aEspace.Publie)]),
            G.element("td", { texte: aEspace.Url || "" }),
            G.element("td", { texte: nombre + (nombre > 1 ? G.texte("pageParametresPublication.utilisateursConnectes", " utilisateurs connectés.") : G.texte("pageParametresPublication.utilisateurConnecte", " utilisateur connecté.")) })
          ]);
        });
        aConteneur.appendChild(G.element("fieldset", {}, [
          G.element("legend", { texte: G.texte("pageParametresPublication.parametresDePublication", "Paramètres de publication") }),
          G.champ(G.texte("pageParametresPublication.urlAcces", "URL d'accès"), G.saisie("id_adresse_publique", aInfos.AdressePublique)),
          G.champ(G.texte("console.portPublication", "Port de publication (laisser vide pour le garder)"), G.saisie("id_port_publication", "")),
          G.champ(G.texte("console.interfaceEcoute", "Adresse d'écoute (laisser vide pour la garder)"), G.saisie("id_interface_ecoute", "")),
          G.champ(G.texte("console.racinePublication", "Racine des espaces (laisser vide pour la garder)"), G.saisie("id_racine_publication", "")),
          G.champ(G.texte("console.protocole", "Protocole"), G.element("select", { id: "id_protocole" }, [
            G.element("option", { value: "", texte: G.texte("console.protocoleInchange", "Inchangé") }),
            G.element("option", { value: "false", texte: "HTTP" }),
            G.element("option", { value: "true", texte: "HTTPS" })
          ])),
          G.caseACocher("id_auto_publication", G.texte("console.publicationAutomatique", "Publier au démarrage du serveur"), aInfos.AutoPublication),
          G.element("table", { class: "Espaces" }, lignes)
        ]));
        aConteneur.appendChild(G.element("fieldset", {}, [
          G.element("legend", { texte: G.texte("pageParametresPublication.options", "Options") }),
          G.caseACocher("id_historique_accessible", G.texte("pageParametresPublication.optionsHistoriqueAccessible", ""), aInfos.HistoriqueAccessible)
        ]));
        aConteneur.appendChild(SectionInstallationClientsConsole(aConsole));
        aConteneur.appendChild(G.bouton("id_valider_publication", G.texte("pageParametrageCAS.valider", "Valider"), function () {
          var appels = [];
          var port = G.valeur("id_port_publication").trim();
          if (port !== "") appels.push(["PublicationServeur", "SetPortPrive", { APort: port }]);
          // What the server sends no reading of is sent only when it is typed.
          if (G.valeur("id_interface_ecoute").trim() !== "")
            appels.push(["PublicationServeur", "SetAdressePrive", { AAdresse: G.valeur("id_interface_ecoute").trim() }]);
          if (G.valeur("id_racine_publication").trim() !== "")
            appels.push(["PublicationServeur", "SetRacinePrive", { APrefixe: G.valeur("id_racine_publication").trim() }]);
          if (G.valeur("id_protocole") !== "")
            appels.push(["PublicationServeur", "SetProtocoleSecurise", { ASecurise: G.valeur("id_protocole") === "true" }]);
          if (G.valeur("id_adresse_publique") !== aInfos.AdressePublique)
            appels.push(["PublicationServeur", "SetURLPublique", { AAdresse: G.valeur("id_adresse_publique") }]);
          appels.push(["PublicationServeur", "SetAutoPublication", { AAutoPublication: G.valeur("id_auto_publication") }]);
          appels.push(["PublicationServeur", "SetHistoriqueAccessible", { AHistoriqueAccessible: G.valeur("id_historique_accessible") }]);
          espaces.forEach(function (aEspace, aRang) {
            var publie = G.valeur("id_espace_" + aRang);
            if (publie !== aEspace.Publie)
              appels.push(["PublicationServeur", "SetPublicationEspace", { AIdentifiantEspace: aEspace.Identifiant, APublication: publie }]);
          });
          aConsole.enregistrer(appels);
        }));
      });
    }
  };
}

// Where the rich clients are installed from: the parameter files that the console serves, and
// the product's installers when the server knows their address (it faults when it does not,
// and nothing is shown of them).
function SectionInstallationClientsConsole(aConsole) {
  var liste = G.element("ul", { id: "id_installations" });
  [["GetURLInstallCalvaneClientPreConfigure", "Paramètres de connexion du client CALVANE"],
    ["GetURLInstallZavClientPreConfigure", "Paramètres de connexion du client ZAV"],
    ["GetURLInstallCalvaneClient", "Installation du client CALVANE"],
    ["GetURLInstallZavClient", "Installation du client ZAV"]].forEach(function (aLien) {
    var element = G.element("li", { style: "display:none" });
    liste.appendChild(element);
    aConsole.dialogue.appeler("PublicationServeur", aLien[0]).then(function (aAdresse) {
      if (!aAdresse) return;
      element.appendChild(G.element("a", { href: aAdresse, "data-operation": aLien[0],
        texte: G.texte("console.installation." + aLien[0], aLien[1]) }));
      element.style.display = "";
    }, function () {});
  });
  return G.element("fieldset", {}, [G.element("legend", { texte: G.texte("console.installationClients", "Installation des clients") }), liste]);
}
