// The teacher's rooms of one of his lessons, from his timetable: the lesson of the week shown
// given a room free at its place, in place of one of its rooms or beside them. The data server
// carries the change out or says why not; the timetable is read again after it.

var GGenreSalleCours = 17;

// The rooms of the lesson of the week shown, as its sheet names them (its timetable cell names
// them without their rows): the sheet's occurrence that is the lesson itself, else its first.
function GSallesDeLaFicheCours(aCours, aDonnees) {
  var occurrences = GValeurVariable(aDonnees.listeCours) || [];
  var lecon = occurrences.filter(function (aOccurrence) {
    return aOccurrence && aOccurrence.N === aCours.N;
  })[0] || occurrences[0] || {};
  return (GValeurVariable(lecon.ListeSalles) || []).filter(function (aSalle) {
    return aSalle && aSalle.N !== undefined;
  });
}

// Under the lesson's evaluation, its rooms AActuelles, the rooms free at its place (those he may
// not book shown but not to be chosen) and what gives it the one chosen, in place of the room
// chosen or beside its rooms; AChanger receives the room given and the room it replaces, or none.
ObjetListe.prototype.AjouterSallesCours = function (aActuelles, aLibres, aChanger) {
  var zone = document.getElementById("id_evaluation_cours");
  if (!zone) return;
  var actuelles = aActuelles || [];
  var libres = (aLibres || []).filter(function (aSalle) {
    return aSalle && aSalle.N !== undefined;
  });
  var section = GElement("div", { class: "SallesCours", id: "id_salles_cours" }, [
    GElement("p", { id: "id_salles_actuelles", texte: actuelles.length
      ? (actuelles.length > 1 ? "Salles" : "Salle") + " du cours cette semaine : " + actuelles.map(function (aSalle) { return aSalle.L || ""; }).join(", ")
      : "Le cours n'a pas de salle cette semaine." })]);
  zone.appendChild(section);
  var offertes = libres.filter(function (aSalle) {
    return String(GValeurVariable(aSalle.nonEditable)) !== "true";
  });
  if (!libres.length) {
    section.appendChild(GElement("p", { texte: "Aucune salle n'est libre à la place du cours cette semaine." }));
    return;
  }
  var choix = GElement("select", { id: "id_salle_libre", title: "Salle libre à la place du cours" },
                       libres.map(function (aSalle, aIndice) {
                         var option = GElement("option", { value: String(aIndice), texte: aSalle.L || "" });
                         if (String(GValeurVariable(aSalle.nonEditable)) === "true") {
                           option.disabled = true;
                           option.title = GTexte("SaisieCours.SalleNonReservable", "%s n'est pas une salle réservable")
                             .replace("%s", aSalle.L || "");
                         }
                         return option;
                       }));
  if (offertes.length) choix.value = String(libres.indexOf(offertes[0]));
  var remplacee = GElement("select", { id: "id_salle_remplacee", title: "Salle remplacée" },
                           actuelles.map(function (aSalle, aIndice) {
                             return GElement("option", { value: String(aIndice), texte: "au lieu de " + (aSalle.L || "") });
                           }).concat([GElement("option", { value: "", texte: "en plus de ses salles" })]));
  section.appendChild(GElement("div", {}, [
    GElement("label", { for: "id_salle_libre", texte: (libres.length > 1 ? libres.length + " salles libres" : "1 salle libre") + " : " }),
    choix, " ", remplacee, " ",
    GElement("button", { type: "button", id: "id_changer_salle_cours", texte: "Donner cette salle au cours", onclick: function () {
      var salle = libres[parseInt(choix.value, 10)];
      if (!salle || String(GValeurVariable(salle.nonEditable)) === "true") return;
      aChanger(salle, remplacee.value === "" ? null : actuelles[parseInt(remplacee.value, 10)]);
    } })]));
};

// The rooms the server finds free for the lesson of the week shown, offered under its
// evaluation; the one chosen is given to it and the tab is read again, or the data server's
// refusal is shown with its reasons.
function GSallesDuCours(aEspace, aSignature, aTitre, aCours) {
  var moi = aEspace;
  var semaine = moi.SemaineEmploi();
  var cours = GElementSignature(aCours);
  var actuelles = [];
  return moi.dialogue.Appeler("FicheCours", { _Signature_: aSignature, donnees: { cours: cours, numeroSemaine: semaine } })
    .then(function (aFiche) {
      if (!GErreurReponse(aFiche)) actuelles = GSallesDeLaFicheCours(aCours, GDonneesReponse(aFiche));
      var donnees = { numeroSemaine: semaine, cours: cours, genreRessource: GGenreSalleCours };
      return moi.dialogue.Appeler("RessourcesSaisieCours", { _Signature_: aSignature, donnees: donnees });
    })
    .then(function (aReponse) {
      if (moi.ongletCourant !== aSignature.onglet) return;
      var erreur = GErreurReponse(aReponse);
      if (erreur) {
        moi.liste.AjouterMessage(erreur.titre, erreur.message || aTitre);
        return;
      }
      moi.liste.AjouterSallesCours(actuelles, GValeurVariable(GDonneesReponse(aReponse).liste), function (aSalle, aRemplacee) {
        var changement = { salle: { N: aSalle.N, G: GGenreSalleCours } };
        if (aRemplacee) changement.salleRemplacee = { N: aRemplacee.N, G: GGenreSalleCours };
        GSaisieCours(moi, aSignature, aTitre, aCours, changement, "La salle n'a pas été donnée au cours.");
      });
    });
}
