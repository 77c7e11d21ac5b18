// The teacher's changes to one of his lessons, from his timetable: the lesson of the week shown
// moved to a place that its evaluation found possible. The data server carries the move out or
// says why not; the timetable is read again after it.

// A text of the lesson's entry, or the given one while the texts script does not hold it.
function InterfaceSaisieCours(aCle, aDefaut) {
  return GTexte("SaisieCours." + aCle, aDefaut);
}

// Beside each possible place of the lesson's evaluation but its own, a button that moves it
// there; ADeplacer receives the place of the week.
ObjetListe.prototype.AjouterDeplacementsCours = function (aCours, aDeplacer) {
  var zone = document.getElementById("id_evaluation_cours");
  if (!zone) return;
  var propre = parseInt(GValeurVariable(aCours.Debut), 10);
  var lignes = zone.querySelectorAll("tr.PlaceCours");
  Array.prototype.forEach.call(lignes, function (aLigne, aPlace) {
    var cellule = GElement("td", { class: "DeplacementCours" });
    aLigne.appendChild(cellule);
    if (!aLigne.classList.contains("Possible") || aPlace === propre) return;
    var libelle = aLigne.firstChild ? aLigne.firstChild.textContent : "";
    cellule.appendChild(GElement("button", {
      type: "button", class: "DeplacerCours", "data-place": String(aPlace),
      title: "Déplacer le cours au " + libelle, texte: "Déplacer ici", onclick: function () {
        aDeplacer(aPlace);
      } }));
  });
};

// The lesson of the week shown moved to APlace, then the tab read again; a refusal of the data
// server is shown with its reasons, the rights' one among them.
// AEspace is the teacher's space, whose script loads after this one.
function GDeplacerCours(aEspace, aSignature, aTitre, aCours, aPlace) {
  var moi = aEspace;
  var donnees = { cours: GElementSignature(aCours), numeroSemaine: moi.SemaineEmploi(), place: aPlace };
  return moi.AppelerDepuisPage(aSignature, "SaisieCours", donnees, function (aReponse) {
    var erreur = GRefusSaisie(aReponse, "Le cours n'a pas été déplacé : sa nouvelle place n'est pas libre.");
    if (erreur) {
      moi.liste.AjouterMessage(erreur.titre, erreur.message || aTitre);
      return;
    }
    return moi.ChoisirOnglet(aSignature.onglet);
  });
}
