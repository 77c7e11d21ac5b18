// The families' page of a pupil's year per subject: the hours she followed and those she missed,
// shown under her school life.

// A text of the summary; the server writes them for the spaces that load this script.
function InterfacePageRecapitulatifAbsenceEleve(aCle, aDefaut) {
  return GTexte("RecapAbsenceEleve." + aCle, aDefaut);
}

// A number of seconds as hours and minutes ("2h30").
function GHeuresMinutes(aSecondes) {
  var minutes = Math.round((parseInt(aSecondes, 10) || 0) / 60);
  return Math.floor(minutes / 60) + "h" + ("0" + minutes % 60).slice(-2);
}

// The pupil's year per subject, after her school life: the hours followed, those missed for
// being absent, excluded from the lesson or from the school, and their total; the server's
// message when it has none.
ObjetListe.prototype.AfficherRecapitulatifAbsences = function (aReponse) {
  var texte = InterfacePageRecapitulatifAbsenceEleve;
  var racine = GRacineXmlReponse(aReponse);
  var zone = GElement("div", { class: "Section", id: "id_recapitulatif_absences" }, [
    GElement("h3", { class: "TitreSection", texte: texte("DetailsHeuresManquees", "Détail des heures manquées") })]);
  this.zone.appendChild(zone);
  var message = racine ? GValeurFilsXml(racine, "Message") : "";
  if (!racine || message) {
    zone.appendChild(GMessage(message || "Aucune donnée", "", "information"));
    return;
  }
  var matieres = GFilsXml(GFilsXml(racine, "Matieres")[0], "Matiere");
  var valeur = function (aMatiere, aNom) {
    return parseInt(GValeurFilsXml(aMatiere, aNom), 10) || 0;
  };
  zone.appendChild(GTableColonnes("id_heures_par_matiere", [
    "Matière", "Heures suivies", texte("Absences", "Absences"),
    texte("ExclusionCours", "Exclusions de cours"), texte("ExclusionEtablissement", "Exclusions de l'établissement"),
    texte("TotalManquees", "Total des heures manquées")
  ], matieres.map(function (aMatiere) {
    var manquees = valeur(aMatiere, "absence") + valeur(aMatiere, "excluCours") + valeur(aMatiere, "excluEtab");
    return [aMatiere.getAttribute("L") || "", GHeuresMinutes(valeur(aMatiere, "suivi")),
            GHeuresMinutes(valeur(aMatiere, "absence")), GHeuresMinutes(valeur(aMatiere, "excluCours")),
            GHeuresMinutes(valeur(aMatiere, "excluEtab")), GHeuresMinutes(manquees)];
  }), "HeuresMatiere"));
  zone.appendChild(GElement("div", { class: "Section", id: "id_nombre_matieres",
                                     texte: texte("NbMatieres", "%s matières(s)").replace("%s", String(matieres.length)) }));
};
