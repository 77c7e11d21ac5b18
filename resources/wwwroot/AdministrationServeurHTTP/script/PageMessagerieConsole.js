// The mail server through which the spaces send their mails, and its test.
function PageMessagerieConsole() {
  var libelle = function (aNom, aDefaut) { return G.texte("console.messagerie." + aNom, aDefaut); };
  var textes = [["NomServeur", "Serveur SMTP"], ["PortTcpServeur", "Port"], ["NomExpediteur", "Nom de l'expéditeur"],
    ["AdresseExpediteur", "Adresse de l'expéditeur"], ["AdresseReponse", "Adresse de réponse"],
    ["AdresseDesCopies", "Adresse des copies"], ["Identifiant", "Identifiant"], ["TimeOut", "Délai d'attente (ms)"]];
  var cases = [["ConserverUneCopie", "Conserver une copie des courriels envoyés"], ["TousEnCopieCachee", "Destinataires en copie cachée"],
    ["AvecAuthentification", "Le serveur demande une authentification"], ["TLSImplicite", "TLS implicite"],
    ["IgnorerStartTls", "Ne pas passer en TLS (STARTTLS)"]];
  return {
    nom: "messagerie",
    titre: G.texte("console.ongletMessagerie", "Messagerie"),
    afficher: function (aConteneur, aConsole) {
      return aConsole.appeler("ParametresMessagerie", "GetParametresMessagerie").then(function (aParametres) {
        var champs = textes.map(function (aChamp) {
          return G.champ(libelle(aChamp[0], aChamp[1]), G.saisie("id_smtp_" + aChamp[0], aParametres[aChamp[0]]));
        });
        // The stored password is never sent back: an empty field keeps it.
        champs.push(G.champ(G.texte("pageENT.motDePasse", "Mot de passe"),
          G.element("input", { id: "id_smtp_MotDePasse", type: "password", autocomplete: "new-password" })));
        cases.forEach(function (aCase) {
          champs.push(G.caseACocher("id_smtp_" + aCase[0], libelle(aCase[0], aCase[1]), aParametres[aCase[0]]));
        });
        aConteneur.appendChild(G.element("fieldset", {}, [G.element("legend", { texte: G.texte("console.ongletMessagerie", "Messagerie") })].concat(champs)));
        var trace = G.element("pre", { id: "id_trace_smtp", class: "Trace" });
        aConteneur.appendChild(G.bouton("id_valider_messagerie", G.texte("pageParametrageCAS.valider", "Valider"), function () {
          var envoi = {};
          textes.concat(cases).forEach(function (aChamp) { envoi[aChamp[0]] = G.valeur("id_smtp_" + aChamp[0]); });
          envoi.MotDePasse = G.valeur("id_smtp_MotDePasse");
          aConsole.enregistrer([["ParametresMessagerie", "SetParametresMessagerie", { AParametres: envoi }]]);
        }));
        aConteneur.appendChild(G.bouton("id_tester_messagerie", libelle("tester", "Tester"), function () {
          aConsole.message("");
          trace.textContent = "";
          aConsole.appeler("ParametresMessagerie", "Tester").then(function (aReponse) {
            trace.textContent = aReponse.ATrace || "";
            aConsole.message(aReponse["return"] ? libelle("testReussi", "Le test de la messagerie a réussi.") : libelle("testEchoue", "Le test de la messagerie a échoué."), !aReponse["return"]);
          }, function () {});
        }));
        aConteneur.appendChild(trace);
      });
    }
  };
}
