// How the spaces recognise a user that the CAS server identified: the common identifier, the
// first connection, the CAS attributes, the CAS categories of each space, the school's number
// and the export of the identifiers. Shown behind its button, as a window of its own.
function SectionIdentificationCASConsole(aConsole, aCas, aExport, aNumero, aFige) {
  var texte = function (aNom, aRang, aDefaut) { return G.texte("fenetreParametresCAS." + aNom, aRang, aDefaut); };
  // The first connection's choices, each with the mode it names.
  var modes = [["combo1ereConnexion0", "MPC_DoubleAuth"], ["combo1ereConnexion1", "MPC_ChercherParIdentite"],
    ["combo1ereConnexion2", "MPC_ChercherParIdProduit"], ["combo1ereConnexion3", "MPC_RefuserAcces"]];
  // The attributes whose label the texts give, with the rank of that label.
  var attributs = [["AUC_Login", 0], ["AUC_Nom", 1], ["AUC_Prenom", 2], ["AUC_DateNaissance", 3], ["AUC_Categories", 5]];
  var espaces = aConsole.dialogue.enumeration("TypeGenreEspaceSWCAS");
  var destinataires = aConsole.dialogue.enumeration("TypeDestExportCasIdProduitSvcW");
  var nomAttribut = function (aGenre) {
    return ((aCas.AttributsCAS || []).filter(function (a) { return a.Genre === aGenre; })[0] || {}).Nom || "";
  };
  var choixMode = G.element("select", { id: "id_cas_mode" }, modes.map(function (aMode) {
    return G.element("option", { value: aMode[1], texte: texte(aMode[0], "") });
  }));
  choixMode.value = aCas.ModePremiereConnexion;
  var choixDestinataire = G.element("select", { id: "id_cas_destinataire" }, destinataires.map(function (aValeur, aRang) {
    return G.element("option", { value: aValeur,
      texte: aValeur === "DEC_Aucun" ? G.texte("console.aucunDestinataire", "Aucun") : texte("comboTypeDestinataire" + aRang, aValeur) });
  }));
  choixDestinataire.value = aExport.Destinataire;
  var radio = function (aId, aLibelle, aCoche) {
    return G.element("div", { class: "Champ Case" }, [
      G.element("input", { id: aId, type: "radio", name: "id_cas_identifiant", checked: aCoche }),
      G.element("label", { for: aId, texte: aLibelle })
    ]);
  };
  var fenetre = G.element("div", { id: "id_identification_cas", class: "Fenetre", style: "display:none" }, [
    G.element("h3", { texte: texte("titreMrFiche", "") }),
    G.element("div", { class: "Aide Lignes", texte: texte("msgMrFiche", "") }),
    G.element("fieldset", {}, [
      G.element("legend", { texte: texte("lblGroupBoxIdCommun", "") }),
      radio("id_cas_sujet", texte("idSubject", ""), !aCas.UtiliserAttributLogin),
      radio("id_cas_attribut", texte("idAttribut", ""), aCas.UtiliserAttributLogin)
    ]),
    G.element("fieldset", {}, [G.element("legend", { texte: texte("lblGroupBoxPremiereConnexion", "") }), choixMode]),
    G.element("fieldset", {}, [G.element("legend", { texte: texte("titreAttributsCAS", "") })].concat(attributs.map(function (aAttribut) {
      return G.champ(texte("attributCAS", aAttribut[1], aAttribut[0]), G.saisie("id_cas_" + aAttribut[0], nomAttribut(aAttribut[0])));
    }))),
    G.element("fieldset", {}, [
      G.element("legend", { texte: texte("titreCorrespondances", "").replace("#1", nomAttribut("AUC_Categories")) })
    ].concat((aCas.CorrespondancesEspacesCategories || []).map(function (aCorrespondance) {
      return G.champ(texte("espace", espaces.indexOf(aCorrespondance.Espace), aCorrespondance.Espace),
        G.saisie("id_cas_" + aCorrespondance.Espace, aCorrespondance.Categories));
    }))),
    G.element("fieldset", {}, [
      G.element("legend", { texte: texte("gbExport", "") }),
      G.champ(texte("lblCodeEtablissement", ""), G.saisie("id_cas_numero", aNumero)),
      G.champ(texte("lblDestinataire", ""), choixDestinataire),
      G.champ(texte("lblCodeRapprochement", ""), G.saisie("id_cas_code", aExport.CodeRapprochement)),
      G.champ(texte("lblExportURL", ""), G.saisie("id_cas_url_export", aExport.UrlExport)),
      G.caseACocher("id_cas_export_auto", texte("cbExportAutomatique", ""), aExport.ExportAutoActif),
      G.element("div", { class: "Aide", texte: texte("lblNoteIdProduit", "") }),
      G.element("div", { class: "Aide", texte: texte("lblNoteExportManuel", "") })
    ]),
    G.bouton("id_valider_identification_cas", G.texte("pageParametrageCAS.valider", "Valider"), function () {
      var erreur = ErreurIdentificationCAS(texte);
      if (erreur) return aConsole.message(erreur, true);
      var modifies = {};
      attributs.forEach(function (aAttribut) { modifies[aAttribut[0]] = G.valeur("id_cas_" + aAttribut[0]); });
      aConsole.enregistrer([["GestionCAS", "SaisieParametresIdentificationUtilisateurs", {
        AAttributsCAS: (aCas.AttributsCAS || []).map(function (a) {
          return { Genre: a.Genre, Nom: a.Genre in modifies ? modifies[a.Genre] : a.Nom };
        }),
        ACorrespondancesEspacesCategories: (aCas.CorrespondancesEspacesCategories || []).map(function (c) {
          return { Espace: c.Espace, Categories: G.valeur("id_cas_" + c.Espace) };
        }),
        AInfosExport: { Destinataire: G.valeur("id_cas_destinataire"), CodeRapprochement: G.valeur("id_cas_code"),
          UrlExport: G.valeur("id_cas_url_export"), ExportAutoActif: G.valeur("id_cas_export_auto") },
        AModePremiereConnexion: G.valeur("id_cas_mode"),
        ANumeroEtablissement: G.valeur("id_cas_numero"),
        AUtiliserAttributLogin: G.valeur("id_cas_attribut")
      }]]);
    }),
    G.bouton("id_annuler_identification_cas", G.texte("pageParametrageCAS.annuler", "Annuler"), function () {
      fenetre.style.display = "none";
    })
  ]);
  if (aFige) Array.prototype.forEach.call(fenetre.querySelectorAll("input, select, #id_valider_identification_cas"), function (aControle) { aControle.disabled = true; });
  return G.element("div", {}, [
    G.bouton("id_parametres_identification_cas", G.texte("pageParametrageCAS.hintBtnParametres", ""), function () {
      fenetre.style.display = "";
    }),
    fenetre
  ]);
}

// The first missing value that the export needs, in the console's words: a search by the
// product's identifier needs a recipient, and a recipient its school number, code and address.
function ErreurIdentificationCAS(aTexte) {
  var exporte = G.valeur("id_cas_destinataire") !== "DEC_Aucun";
  if (G.valeur("id_cas_mode") === "MPC_ChercherParIdProduit" && !exporte) return aTexte("msgDestinataireVide", "");
  if (!exporte) return "";
  if (G.valeur("id_cas_numero").trim() === "") return aTexte("msgCodeEtablissementVide", "");
  if (G.valeur("id_cas_code").trim() === "") return aTexte("msgCodeRapprochementVide", "");
  if (G.valeur("id_cas_url_export").trim() === "") return aTexte("msgUrlExportVide", "");
  return "";
}
