// The company's page of the companies' space: the tutor changes his company's name, address and
// numbers under its details; only what he changed is sent, then the page is read again.

// The company's details that the tutor enters, with their words.
var GChampsSaisieEntreprise = [["RaisonSociale", "Raison sociale"], ["Adresse1", "Adresse"], ["Adresse2", "Complément d'adresse"],
  ["Adresse3", "Complément d'adresse (suite)"], ["Adresse4", "Complément d'adresse (fin)"], ["CodePostal", "Code postal"],
  ["TelephoneFixe", "Téléphone"], ["Fax", "Fax"], ["SIRET", "N° SIRET"], ["URSSAF", "N° URSSAF"]];

// The form of the company node AEntreprise of the page: AEnregistrer(changes) sends the details
// changed; the form says when nothing changed or the name is left empty.
ObjetListe.prototype.AjouterSaisieEntreprise = function (aEntreprise, aEnregistrer) {
  var message = GElement("div", { id: "id_message_entreprise" });
  var dire = function (aTexte) {
    while (message.firstChild) message.removeChild(message.firstChild);
    message.appendChild(GMessage(aTexte, "", "erreur"));
  };
  var champs = GChampsSaisieEntreprise.map(function (aChamp) {
    var saisie = GElement("input", { type: "text", id: "id_entreprise_" + aChamp[0], maxlength: "255",
                                     value: GValeurFilsXml(aEntreprise, aChamp[0]) });
    return { nom: aChamp[0], saisie: saisie, avant: saisie.value,
             ligne: GElement("div", { class: "ChampCompte" }, [GElement("label", { for: saisie.id, texte: aChamp[1] }), saisie]) };
  });
  var bouton = GElement("button", { type: "submit", id: "id_enregistrer_entreprise", texte: "Enregistrer" });
  this.zone.appendChild(GElement("form", { class: "FormulaireCompte", id: "id_formulaire_entreprise", onsubmit: function (aEvenement) {
    aEvenement.preventDefault();
    var changes = {};
    champs.forEach(function (aChamp) {
      if (aChamp.saisie.value !== aChamp.avant) changes[aChamp.nom] = aChamp.saisie.value.trim();
    });
    if (!Object.keys(changes).length) return dire("Aucune information n'a été modifiée.");
    if (changes.RaisonSociale === "") return dire("Saisissez la raison sociale de l'entreprise.");
    bouton.disabled = true;
    aEnregistrer(changes);
  } }, [GElement("h3", { class: "TitreSection", texte: "Modifier les informations de l'entreprise" })]
    .concat(champs.map(function (aChamp) { return aChamp.ligne; })).concat([bouton, message])));
};

// Under the company's page AReponse of the companies' space AEspace, when the page lets the tutor
// enter it; the tab read again once saved. A function of its own: this script comes before the
// space's.
function GSaisieEntreprise(aEspace, aSignature, aTitre, aReponse) {
  var racine = GRacineXmlReponse(aReponse);
  var entreprise = GFilsXml(racine, "Entreprise")[0];
  var autorisations = GFilsXml(racine, "Autorisations")[0];
  if (!entreprise || GValeurFilsXml(autorisations, "AvecSaisie") !== "oui") return;
  aEspace.liste.AjouterSaisieEntreprise(entreprise, function (aChanges) {
    aEspace.EnregistrerSaisie(aSignature, aTitre, "SaisieEntreprise", { Entreprise: aChanges }, function () {
      return aEspace.ChoisirOnglet(GOngletEntreprise);
    });
  });
}
