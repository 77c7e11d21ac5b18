// The end-of-internship appraisal that a teacher who follows a pupil's internship, or her tutor in
// the companies' space, writes under the internship's page, where the page lets him edit it; read
// again once saved.

// The form of his appraisal AAppreciation: AEnregistrer(texte) sends it.
ObjetListe.prototype.AjouterSaisieAppreciationFinDeStage = function (aAppreciation, aEnregistrer) {
  var saisie = GElement("textarea", { id: "id_appreciation_stage", rows: "4", cols: "80", maxlength: "2000",
                                      "aria-label": "Mon appréciation de fin de stage" });
  saisie.value = aAppreciation || "";
  var bouton = GElement("button", { type: "submit", id: "id_enregistrer_appreciation_stage", texte: "Enregistrer l'appréciation" });
  this.zone.appendChild(GElement("form", { class: "Section", id: "id_formulaire_appreciation_stage", onsubmit: function (aEvenement) {
    aEvenement.preventDefault();
    bouton.disabled = true;
    aEnregistrer(saisie.value);
  } }, [GElement("h3", { class: "TitreSection", texte: "Mon appréciation de fin de stage" }),
    saisie,
    GElement("div", { class: "Section" }, [bouton])]));
};

// Under the internship's page APage of the teachers' or the companies' space AEspace: the form of
// the connected teacher's or tutor's appraisal when the page names him among its teachers or
// tutors and lets him edit it; ARelire reads the page again once it is saved. A function of its
// own: this script comes before the space's.
function GSaisieAppreciationFinDeStage(aEspace, aSignature, aTitre, aPage, aRelire) {
  var stage = GFilsXml(GRacineXmlReponse(aPage), "Stage")[0];
  if (!stage || GValeurFilsXml(stage, "AvecEdition") !== "oui") return;
  // A teacher is the space's member; a tutor follows a pupil, and is the space's user.
  var tuteur = aEspace.genreEspace === GEspaceEntreprise;
  var utilisateur = tuteur ? aEspace.Ressource() : aEspace.membre;
  if (!utilisateur || utilisateur.N === undefined) return;
  var lui = GFilsXml(stage, tuteur ? "MaitreDeStage" : "Professeur").filter(function (aNoeud) {
    return aNoeud.getAttribute("N") === String(utilisateur.N);
  })[0];
  if (!lui) return;
  aEspace.liste.AjouterSaisieAppreciationFinDeStage(GValeurFilsXml(lui, "Appreciation"), function (aTexte) {
    aEspace.EnregistrerSaisie(aSignature, aTitre, "SaisieAppreciationFinDeStage",
                              { Stage: { N: stage.getAttribute("N") }, Appreciation: aTexte }, aRelire);
  });
}
