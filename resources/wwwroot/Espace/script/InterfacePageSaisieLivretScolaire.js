// The teacher's entry of the school booklet: under the booklet of one of his services, the yearly
// appraisal of each pupil that the booklet lets him write.

// The pupils of the service's booklet page (one line per period, the yearly line last), each once,
// with the yearly appraisal of that line and whether the teacher may write it.
function GAppreciationsAnnuellesLivret(aDonnees) {
  var connus = {};
  var eleves = [];
  (aDonnees.listeLivret || []).forEach(function (aLigne) {
    var eleve = aLigne.eleve;
    var annuelle = aLigne.apprAnnuelle;
    if (!eleve || eleve.N === undefined || connus[eleve.N] || !annuelle || typeof annuelle !== "object") return;
    connus[eleve.N] = true;
    eleves.push({ N: eleve.N, L: eleve.L || "", texte: typeof annuelle.L === "string" ? annuelle.L : "",
                  editable: annuelle.editable === true && aLigne.livretEditable !== false });
  });
  return eleves;
}

// The yearly appraisals of the booklet page AReponse: a field per pupil the teacher may write (the
// others as text); AEnregistrer gets the pupils whose appraisal he changed, each with its new text
// (empty removes it).
ObjetListe.prototype.AjouterSaisieLivretScolaire = function (aReponse, aEnregistrer) {
  var donnees = GDonneesReponse(aReponse);
  var eleves = GAppreciationsAnnuellesLivret(donnees);
  if (!eleves.length) return;
  var service = donnees.service && donnees.service.L ? donnees.service.L : "";
  var champs = [];
  var lignes = eleves.map(function (aEleve) {
    var cellule;
    if (aEleve.editable) {
      var champ = GElement("textarea", { class: "AppreciationAnnuelle", rows: "3", cols: "60",
                                         "aria-label": "Appréciation annuelle : " + aEleve.L });
      champ.value = aEleve.texte;
      champs.push({ eleve: aEleve, element: champ, avant: aEleve.texte });
      cellule = GElement("td", {}, [champ]);
    } else cellule = GElement("td", { texte: aEleve.texte });
    return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: aEleve.L }), cellule]);
  });
  var section = GElement("div", { class: "Section", id: "id_saisie_livret" }, [
    GElement("h3", { class: "TitreSection", texte: "Appréciations annuelles" + (service ? " - " + service : "") }),
    GElement("table", { class: "TableDonnees" }, [
      GElement("thead", {}, [GElement("tr", {}, [GElement("th", { texte: "Élève" }),
                                                 GElement("th", { texte: "Appréciation annuelle" })])]),
      GElement("tbody", {}, lignes)
    ])
  ]);
  if (champs.length)
    section.appendChild(GBoutonEnregistrerChangements({ id: "id_enregistrer_livret", texte: "Enregistrer les appréciations annuelles" },
      champs, function (aChanges) {
        aEnregistrer(aChanges.map(function (aChamp) {
          return { N: aChamp.eleve.N, G: GGenreEleve, AppreciationAnnuelle: aChamp.element.value };
        }));
      }));
  this.zone.appendChild(section);
};
