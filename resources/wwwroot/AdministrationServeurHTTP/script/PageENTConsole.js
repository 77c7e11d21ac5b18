// Integration into an ENT: its private web service (with or without a CAS server) and the
// CAS server that identifies the spaces' users.
function PageENTConsole() {
  var ent = function (aNom, aRang, aDefaut) { return G.texte("pageENT." + aNom, aRang, aDefaut); };
  var texteCas = function (aNom, aDefaut) { return G.texte("pageParametrageCAS." + aNom, aDefaut); };
  var genres = ["GRE_Professeur", "GRE_Parent", "GRE_Eleve"];
  return {
    nom: "ent",
    titre: G.texte("pageConsoleAdministration.onglets", 1, "Intégration dans un ENT"),
    afficher: function (aConteneur, aConsole) {
      var infos;
      var cas;
      var exportCas = { Destinataire: "DEC_Aucun", CodeRapprochement: "", UrlExport: "", ExportAutoActif: false };
      var numero = "";
      // The export and the school's number are the school base's: without one, the rest shows.
      var deLaBase = function (aOperation, aSuite) {
        return aConsole.appeler("GestionCAS", aOperation).then(aSuite, function () {});
      };
      return aConsole.appeler("PublicationENT", "GetInfosENT").then(function (aInfos) {
        infos = aInfos;
        return aConsole.appeler("GestionCAS", "GetParametresCAS");
      }).then(function (aCas) {
        cas = aCas;
        return deLaBase("GetInfoExportCasIdProduit", function (aExport) { exportCas = aExport; });
      }).then(function () {
        return deLaBase("GetNumeroEtablissement", function (aNumero) { numero = aNumero; });
      }).then(function () {
        var aCas = cas;
        var identifiants = [ent("identifiantENT", "")].concat(GTraductions.get("pageENT.identifiants") || []);
        var ressources = genres.map(function (aGenre, aRang) {
          var ressource = (infos.InfosRessourcesENT || []).filter(function (r) { return r.Genre === aGenre; })[0] || {};
          var choix = G.element("select", { id: "id_identifiant_" + aGenre }, identifiants.map(function (aTexte, aValeur) {
            return G.element("option", { value: String(aValeur), texte: aTexte });
          }));
          choix.value = String(ressource.TypeIdentifiant || 0);
          return G.element("div", { class: "Ressource" }, [
            G.caseACocher("id_publier_" + aGenre, ent("publierEspace", aRang, aGenre), ressource.Publie),
            G.champ(ent("libelleChoixIdentifiant", aRang, ""), choix)
          ]);
        });
        aConteneur.appendChild(G.element("fieldset", {}, [
          G.element("legend", { texte: ent("sansCAS", "") }),
          G.caseACocher("id_publication_ent", ent("activationSansCAS", ""), infos.Publication),
          G.element("div", { class: "SousTitre", texte: ent("parametresPublication", "") })
        ].concat(ressources).concat([
          G.champ(ent("adressePubliqueWSENT", ""), G.saisie("id_adresse_ws_ent", infos.AdressePubliqueWSENT)),
          G.champ(G.texte("console.portPublicWSENT", "Port public du service web de l'ENT"), G.saisie("id_port_public_ws_ent", infos.PortPublicWSENT)),
          G.champ(G.texte("console.portPriveWSENT", "Port privé du service web de l'ENT"), G.saisie("id_port_prive_ws_ent", infos.Port)),
          G.champ(ent("messageAdressesAutoriseesENT", ""), G.saisie("id_ip_entrante_ent", infos.IPEntranteENT)),
          G.caseACocher("id_log_total_ent", G.texte("console.logTotalENT", "Journaliser tous les appels de l'ENT"), infos.LogTotalENT),
          G.element("div", { class: "SousTitre", texte: ent("identificationENT", "") }),
          G.element("div", { class: "Aide", texte: ent("zoneIdentification", "") }),
          G.champ(ent("identifiant", "Identifiant"), G.saisie("id_nom_ent", infos.NomIdentifiantENT)),
          G.champ(ent("motDePasse", "Mot de passe"), G.element("input", { id: "id_mdp_ent", type: "password", autocomplete: "new-password", maxlength: "12" }))
        ])));
        aConteneur.appendChild(G.bouton("id_valider_ent", G.texte("pageParametrageCAS.valider", "Valider"), function () {
          var appels = G.setteurs("PublicationENT", [
            ["SetPublication", "APublication", "id_publication_ent"],
            ["SetAdressePubliqueWSENT", "AAdressePubliqueWSENT", "id_adresse_ws_ent"],
            ["SetPortPublicWSENT", "APortPublicWSENT", "id_port_public_ws_ent"],
            ["SetPortPriveWSENT", "APort", "id_port_prive_ws_ent"],
            ["SetIPEntranteENT", "AIPEntrante", "id_ip_entrante_ent"],
            ["SetLogTotalENT", "ALogTotalENT", "id_log_total_ent"],
            ["SetNomIdentifiantENT", "ANom", "id_nom_ent"]
          ]);
          // An empty field keeps the stored password, which the server never sends back.
          if (G.valeur("id_mdp_ent") !== "") appels.push(["PublicationENT", "SetMotDePasseIdentifiantENT", { AMdp: G.valeur("id_mdp_ent") }]);
          genres.forEach(function (aGenre) {
            appels.push(["PublicationENT", "SetPublicationRessourceENT", { AGenre: aGenre, APublication: G.valeur("id_publier_" + aGenre) }]);
            appels.push(["PublicationENT", "SetTypeIdentifiantRessourceENT", { AGenre: aGenre, ATypeIdentifiant: G.valeur("id_identifiant_" + aGenre) }]);
          });
          aConsole.enregistrer(appels);
        }));
        var section = SectionCASConsole(aConsole, aCas, texteCas);
        section.appendChild(SectionIdentificationCASConsole(aConsole, aCas, exportCas, numero, aConsole.publie() || !aConsole.modifiable()));
        aConteneur.appendChild(section);
      });
    }
  };
}

// The CAS server's settings; they change only while the spaces are not published.
function SectionCASConsole(aConsole, aCas, aTexte) {
  var fige = aConsole.publie() || !aConsole.modifiable();
  var lecture = function (aId, aValeur) {
    var saisie = G.saisie(aId, aValeur);
    saisie.readOnly = true;
    return saisie;
  };
  var section = G.element("fieldset", { id: "id_cas" }, [
    G.element("legend", { texte: aTexte("titreFenetreParametresCAS", "CAS") }),
    fige ? G.element("div", { class: "Message", texte: aTexte("labelArreterPublicationPourModifierParametres", "") }) : null,
    G.element("div", { class: "Aide", texte: aTexte("informationCAS", "") }),
    G.caseACocher("id_activation_cas", aTexte("activationCAS", ""), aCas.ActivationCAS),
    G.caseACocher("id_config_standard", aTexte("configStd", "") + " - " + aTexte("hintConfigStd", ""), aCas.ConfigStandard),
    G.champ(aTexte("urlServeurCAS", ""), G.saisie("id_url_serveur_cas", aCas.URLServeurCAS)),
    G.champ(aTexte("urlAuthServeurCAS", ""), lecture("id_url_auth_cas", aCas.URLAuthentificationCAS)),
    G.champ(aTexte("urlValidationServeurCAS", ""), lecture("id_url_validation_cas", aCas.URLValidationCAS)),
    G.element("div", { class: "SousTitre", texte: aTexte("configPerso", "") + " - " + aTexte("hintConfigPerso", "") }),
    G.champ(aTexte("lienAuth", ""), G.saisie("id_url_login_perso", aCas.Perso_URLLoginCas)),
    G.champ(aTexte("lienValid", ""), G.saisie("id_url_validation_perso", aCas.Perso_URLValidationCas)),
    G.champ(aTexte("urlClientCAS", ""), lecture("id_url_client_cas", aCas.URLClientCAS)),
    G.caseACocher("id_acces_direct", aTexte("autoriserAccesDirect", ""), aCas.AccesDirectAuxEspaces),
    G.champ(aTexte("lienComplet", ""), lecture("id_url_acces_direct", aCas.URLAccesDirect)),
    G.bouton("id_valider_cas", aTexte("valider", "Valider"), function () {
      var erreur = ErreurUrlsCAS(aTexte);
      if (erreur) return aConsole.message(erreur, true);
      aConsole.enregistrer(G.setteurs("GestionCAS", [
        ["SetActivationCAS", "AActivationCAS", "id_activation_cas"],
        ["SetConfigStandard", "AConfigStandard", "id_config_standard"],
        ["SetURLServeurCAS", "AURLServeurCAS", "id_url_serveur_cas"],
        ["SetURLLoginCAS_Perso", "AURLLoginCAS", "id_url_login_perso"],
        ["SetURLValidationCAS_Perso", "AURLValidationCAS", "id_url_validation_perso"],
        ["SetAccesDirectAuxEspaces", "AActivation", "id_acces_direct"]
      ]));
    })
  ]);
  if (fige) Array.prototype.forEach.call(section.querySelectorAll("input, button"), function (aControle) { aControle.disabled = true; });
  return section;
}

// The first fault of the CAS addresses typed, in the console's words; none when they hold.
function ErreurUrlsCAS(aTexte) {
  var adresses = [["id_url_serveur_cas", null], ["id_url_login_perso", /\/login$/, "msgConditionsLogin"],
    ["id_url_validation_perso", /\/serviceValidate$/, "msgConditionsValidation"]];
  for (var i = 0; i < adresses.length; i++) {
    var valeur = G.valeur(adresses[i][0]).trim();
    if (valeur === "") continue;
    if (!/^https?:\/\//i.test(valeur)) return aTexte("msgCommencerHttp", "");
    if (adresses[i][1] && !adresses[i][1].test(valeur)) return aTexte(adresses[i][2], "");
  }
  return "";
}
