// What the server has no reading of: the automatic update, the Windows service's connection
// to the data server and the rich clients' external address. Each is sent as typed; an empty
// login or password keeps the stored one, an empty address or port is not sent.
function PageConnexionsConsole() {
  var libelle = function (aNom, aDefaut) { return G.texte("console.connexions." + aNom, aDefaut); };
  var motDePasse = function (aId) { return G.element("input", { id: aId, type: "password", autocomplete: "new-password" }); };
  var minutes = function (aTexte) {
    var parties = /^(\d{1,2}):(\d{2})$/.exec(aTexte);
    return parties ? Number(parties[1]) * 60 + Number(parties[2]) : 0;
  };
  return {
    nom: "connexions",
    titre: libelle("titre", "Mise à jour et connexions"),
    afficher: function (aConteneur, aConsole) {
      aConteneur.appendChild(G.element("fieldset", {}, [
        G.element("legend", { texte: libelle("miseAJour", "Mise à jour automatique") }),
        G.caseACocher("id_maj_active", libelle("majActive", "Mettre à jour automatiquement"), false),
        G.champ(libelle("majHeure", "A l'heure fixe"), G.saisie("id_maj_heure", "03:00", "time")),
        G.caseACocher("id_maj_demarrage", libelle("majDemarrage", "Au démarrage du serveur"), false),
        G.bouton("id_valider_maj", G.texte("pageParametrageCAS.valider", "Valider"), function () {
          aConsole.enregistrer([["ParametresMiseAJourAutomatique", "SetParametresMiseAJourAutomatique", { AParametres: {
            Active: G.valeur("id_maj_active"), HeureFixe: minutes(G.valeur("id_maj_heure")), AuDemarrage: G.valeur("id_maj_demarrage") } }]]);
        })
      ]));
      aConteneur.appendChild(G.element("fieldset", {}, [
        G.element("legend", { texte: libelle("serviceNT", "Connexion du service au serveur CALVANE") }),
        G.champ(libelle("adresse", "Adresse"), G.saisie("id_nt_adresse", "")),
        G.champ(libelle("port", "Port"), G.saisie("id_nt_port", "")),
        G.champ(G.texte("pageENT.identifiant", "Identifiant"), G.saisie("id_nt_login", "")),
        G.champ(G.texte("pageENT.motDePasse", "Mot de passe"), motDePasse("id_nt_mdp")),
        G.bouton("id_valider_nt", G.texte("pageParametrageCAS.valider", "Valider"), function () {
          // The server takes the address and the port as they come: left empty, they would leave
          // the service no data server to connect to.
          if (G.valeur("id_nt_adresse").trim() === "" || G.valeur("id_nt_port").trim() === "") {
            aConsole.message(libelle("adresseEtPort", "L'adresse et le port du serveur CALVANE sont nécessaires."), true);
            return;
          }
          aConsole.enregistrer([["ParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient", { AParametres: {
            Adresse: G.valeur("id_nt_adresse"), Port: G.valeur("id_nt_port"), Login: G.valeur("id_nt_login"), MotDePasse: G.valeur("id_nt_mdp") } }]]);
        })
      ]));
      aConteneur.appendChild(G.element("fieldset", {}, [
        G.element("legend", { texte: libelle("clientLourd", "Connexion des clients lourds depuis l'extérieur") }),
        G.champ(libelle("designation", "Désignation"), G.saisie("id_cl_designation", "")),
        G.champ(libelle("adresseExterne", "Adresse externe"), G.saisie("id_cl_adresse", "")),
        G.champ(libelle("portExterne", "Port externe"), G.saisie("id_cl_port", "")),
        G.bouton("id_valider_client_lourd", G.texte("pageParametrageCAS.valider", "Valider"), function () {
          aConsole.enregistrer([["ConfigurationServeur", "SetInfosConnexionExterneClientLourd", { AParametres: {
            Designation: G.valeur("id_cl_designation"), AdresseExterne: G.valeur("id_cl_adresse"), PortExterne: G.valeur("id_cl_port") } }]]);
        })
      ]));
    }
  };
}
