// Security: the sessions' expiry, the suspension of suspicious addresses and the privileged
// addresses. The privileged addresses change only while the spaces are not published; the
// suspensions are lifted only while they are (there are none otherwise).
function PageSecuriteConsole() {
  var cle = function (aNom, aDefaut) { return G.texte("pageParametresSecurite." + aNom, aDefaut); };
  return {
    nom: "securite",
    titre: G.texte("pageConsoleAdministration.onglets", 2, "Paramètres de sécurité"),
    afficher: function (aConteneur, aConsole) {
      return aConsole.appeler("GestionSecurite", "GetInfosSecurite").then(function (aInfos) {
        var publie = aConsole.publie();
        var modifiable = aConsole.modifiable();
        var durees = GTraductions.get("pageParametresSecurite.durees") || [];
        var choixDuree = G.element("select", { id: "id_duree_suspension" }, durees.map(function (aTexte, aRang) {
          return G.element("option", { value: String(aRang), texte: aTexte });
        }));
        choixDuree.value = String(aInfos.DureeQuarantaine);
        var adresses = aInfos.ListeIPAdressesPrivilegiees || [];
        aConteneur.appendChild(G.element("fieldset", {}, [
          G.element("legend", { texte: cle("suspendreIP", "") }),
          G.caseACocher("id_quarantaine", cle("messageSuspendreIP1", ""), aInfos.QuarantaineIPSuspecte),
          G.champ(cle("messageNbrTentatives", ""), G.saisie("id_tentatives", aInfos.NbrTentativesAvantBlacklist, "number")),
          G.champ(cle("dureeSuspension", ""), choixDuree),
          G.bouton("id_effacer_liste_noire", G.texte("console.effacerListeNoire", "Lever toutes les suspensions"), function () {
            aConsole.enregistrer([["GestionSecurite", "EffacerBlackList"]]);
          })
        ]));
        aConteneur.appendChild(G.element("fieldset", {}, [
          G.element("legend", { texte: cle("deconnexionAutomatiqueTitre", "") }),
          G.element("div", { class: "Champ" }, [
            G.element("label", { for: "id_expiration", texte: cle("deconnexionAutomatique1", "") }),
            G.saisie("id_expiration", aInfos.DureeExpirationSession, "number"),
            " " + cle("minutes", "minutes") + " " + cle("deconnexionAutomatique2", "")
          ])
        ]));
        var privilegiees = G.element("fieldset", {}, [
          G.element("legend", { texte: G.texte("console.adressesPrivilegiees", "Adresses IP privilégiées") }),
          publie ? G.element("div", { class: "Message", texte: cle("labelArreterPublicationPourModifierParametres", "") }) : null,
          G.element("ul", { id: "id_adresses_privilegiees" }, adresses.map(function (aAdresse) {
            return G.element("li", {}, [aAdresse + " ", G.bouton("", G.texte("liste.supprimer", "Supprimer"), function () {
              aConsole.enregistrer([["GestionSecurite", "SupprimerIPAdressePrivilegiee", { AIPAdresse: aAdresse }]]);
            })]);
          })),
          G.saisie("id_nouvelle_adresse", ""),
          G.bouton("id_ajouter_adresse", G.texte("liste.creer", "Créer"), function () {
            aConsole.enregistrer([["GestionSecurite", "AjouterIPAdressePrivilegiee", { AIPAdresse: G.valeur("id_nouvelle_adresse") }]]);
          })
        ]);
        aConteneur.appendChild(privilegiees);
        aConteneur.appendChild(G.bouton("id_valider_securite", G.texte("pageParametrageCAS.valider", "Valider"), function () {
          aConsole.enregistrer(G.setteurs("GestionSecurite", [
            ["SetQuarantaineIPSuspecte", "AQuarantaine", "id_quarantaine"],
            ["SetNbrTentativesAvantBlacklist", "ANbrTentatives", "id_tentatives"],
            ["SetDureeQuarantaineIPSuspecte", "ADuree", "id_duree_suspension"],
            ["SetDureeExpirationSession", "ADureeExpirationSession", "id_expiration"]
          ]));
        }));
        var figer = function (aControles) {
          Array.prototype.forEach.call(aControles, function (aControle) { aControle.disabled = true; });
        };
        if (!modifiable) figer(aConteneur.querySelectorAll("input, select, button"));
        if (publie) figer(privilegiees.querySelectorAll("input, button"));
        else figer([aConteneur.querySelector("#id_effacer_liste_noire")]);
      });
    }
  };
}
