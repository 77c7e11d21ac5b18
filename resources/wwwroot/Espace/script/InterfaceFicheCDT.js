// The homework-book sheet of a lesson, under its sheet in the timetables: the lesson's entry of
// the week shown (its contents and the homework it sets) and, for the families, the homework of
// the lesson's subject due on its day.

// The timetables whose lesson sheets take it.
var GOngletsFicheCDT = [16, 60, 81];

// The lesson's sheet ADonnees, with its homework-book sheet when the tab gives one.
function GAjouterFicheCDT(aEspace, aSignature, aCours, aDonnees) {
  if (GOngletsFicheCDT.indexOf(aSignature.onglet) < 0) return Promise.resolve(aDonnees);
  var parametres = { cours: GElementSignature(aCours), numeroSemaine: aEspace.SemaineEmploi() };
  return aEspace.dialogue.Appeler("FicheCDT", { _Signature_: aSignature, donnees: parametres }).then(function (aReponse) {
    if (!GErreurReponse(aReponse)) {
      aDonnees.ficheCDT = ((GDonneesReponse(aReponse).ListeCahierDeTextes || {}).CahierDeTextes) || [];
      aDonnees.coursFicheCDT = aCours.N;
    }
    return aDonnees;
  });
}

// Whether the sheet holds the lesson's own entry (the subjects' homework due that day comes
// without the contents an entry has).
function GAvecCahierDeTextesDansFiche(aFiche) {
  return (aFiche || []).some(function (aElement) {
    return aElement.Contenus !== undefined;
  });
}

// The sheet's entries and subjects' homework, or what says there is none.
function GAfficherFicheCDT(aZone, aFiche) {
  aZone.appendChild(GElement("h3", { class: "TitreSection", texte: "Cahier de textes du cours" }));
  var lignes = [];
  aFiche.forEach(function (aElement) {
    var matiere = (aElement.Matiere && aElement.Matiere.L) || "";
    (aElement.Contenus || []).forEach(function (aContenu) {
      lignes.push(["Contenu" + (matiere ? " - " + matiere : ""), (aContenu.L || "") + (aContenu.Descriptif ? " : " +
        GTexteHtml(aContenu.Descriptif) : "")]);
    });
    var travaux = Array.isArray(aElement.TravailAFaire) ? aElement.TravailAFaire : [];
    travaux.forEach(function (aTravail) {
      lignes.push(["Travail à faire" + (aElement.Contenus ? "" : " en " + matiere) + " pour le " +
                   GTexteValeur(aTravail.PourLe).substr(0, 10), GTexteHtml(aTravail.Descriptif)]);
    });
  });
  if (!lignes.length) aZone.appendChild(GMessage("Aucun contenu ni travail à faire pour ce cours.", "", "information"));
  else aZone.appendChild(GTableColonnes("id_fiche_cdt", ["", ""], lignes, "ChampFicheCDT"));
}
