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

// The booklet's competence levels of the discipline ADiscipline (a "DisciplineLivret" of the
// set-up: its meta-subject, its teaching kind, its services) for the pupils of AClasse: a choice of
// level per item for each pupil whose line the teacher may write. Nothing is shown when the
// booklet of the class's streams has no competence there. ARelire reads the page again once the
// levels are taken.
var GGenreAffichageLivretCompetences = 2;
var GGenresEnseignementLangue = [5, 6, 7];
function GCompetencesLivret(aEspace, aSignature, aTitre, aClasse, aDiscipline, aRelire) {
  var service = aDiscipline.Service[0];
  var q = GGuillemet;
  var genre = GValeurVariable(aDiscipline.TypeEnseignement);
  var xml = "<LivretScolaire><GenreAffichage>" + GGenreAffichageLivretCompetences + "</GenreAffichage><Classe N=" + q +
    GXmlAttribut(aClasse.N) + q + " G=" + q + GXmlAttribut(aClasse.G) + q + "/><Service N=" + q + GXmlAttribut(service.N) +
    q + "/><Discipline N=" + q + GXmlAttribut(aDiscipline.N) + q + "><TypeEnseignement>" +
    GXmlAttribut(genre === undefined ? 0 : genre) + "</TypeEnseignement><Service N=" + q + GXmlAttribut(service.N) + q +
    "/></Discipline></LivretScolaire>";
  var appeler = function (aNom, aXml) {
    return aEspace.dialogue.Appeler(aNom, { _Signature_: aSignature, donnees: {}, xml: aXml });
  };
  return Promise.all([appeler("LivretScolaire", xml), appeler("ListeCompetencesLivretScolaire", "<ListeCompetencesLivretScolaire/>")])
    .then(function (aReponses) {
      if (aEspace.ongletCourant !== aSignature.onglet) return;
      var donnees = GDonneesReponse(aReponses[0]);
      // The levels travel as a JSON text.
      var niveaux = GValeurVariable(GDonneesReponse(aReponses[1]).Donnees) || {};
      if (typeof niveaux === "string") {
        try {
          niveaux = JSON.parse(niveaux);
        } catch (e) {
          niveaux = {};
        }
      }
      var eleves = (donnees.listeLivret || []).filter(function (aLigne) {
        return aLigne.eleve && Array.isArray(aLigne.listeCompetences) && aLigne.listeCompetences.length;
      });
      if (GErreurReponse(aReponses[0]) || GErreurReponse(aReponses[1]) || donnees.message || !eleves.length) return;
      aEspace.liste.AjouterSaisieCompetencesLivret(donnees.libelleEnseignement || "", eleves, niveaux, function (aEleves) {
        aEspace.EnregistrerSaisie(aSignature, aTitre, "SaisieLivretScolaire", { Service: { N: service.N }, ListeEleves: aEleves },
                                  aRelire || aEspace.Livret);
      });
    });
}

// A table of the pupils' levels on the booklet's items, a choice of level (in words) for each
// item of a pupil the teacher may write; AEnregistrer gets the pupils whose levels he changed,
// each with the items changed and their new level (0, "Aucune", removes it).
ObjetListe.prototype.AjouterSaisieCompetencesLivret = function (aTitre, aLignes, aNiveaux, aEnregistrer) {
  var items = aLignes[0].listeCompetences;
  var champs = [];
  var lignes = aLignes.map(function (aLigne) {
    var nom = aLigne.eleve.L || "";
    return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: nom })].concat(aLigne.listeCompetences.map(function (aItem) {
      var evaluation = aItem.evaluation || {};
      var niveau = String(evaluation.G === undefined ? 0 : evaluation.G);
      var liste = GGenresEnseignementLangue.indexOf(parseInt(aItem.G, 10)) >= 0 ? aNiveaux.listeEvaluationsLSLV : aNiveaux.listeEvaluationsLS;
      if (aLigne.livretEditable !== true || !Array.isArray(liste)) return GElement("td", { texte: evaluation.L || "" });
      var choix = GElement("select", { class: "NiveauLivret", "aria-label": (aItem.L || "") + " : " + nom },
        liste.map(function (aNiveau) {
          var option = GElement("option", { value: String(aNiveau.G), texte: aNiveau.L || "" });
          if (String(aNiveau.G) === niveau) option.selected = true;
          return option;
        }));
      champs.push({ eleve: aLigne.eleve, item: aItem, element: choix, avant: niveau });
      return GElement("td", {}, [choix]);
    })));
  });
  var section = GElement("div", { class: "Section", id: "id_competences_livret" }, [
    GElement("h3", { class: "TitreSection", texte: "Compétences du livret" + (aTitre ? " - " + aTitre : "") }),
    GElement("table", { class: "TableDonnees" }, [
      GElement("thead", {}, [GElement("tr", {}, [GElement("th", { texte: "Élève" })].concat(items.map(function (aItem) {
        return GElement("th", { texte: aItem.L || "" });
      })))]),
      GElement("tbody", {}, lignes)
    ])
  ]);
  if (champs.length)
    section.appendChild(GBoutonEnregistrerChangements({ id: "id_enregistrer_competences_livret", texte: "Enregistrer les compétences" },
      champs, function (aChanges) {
        var parEleve = {};
        var ordre = [];
        aChanges.forEach(function (aChamp) {
          var numero = aChamp.eleve.N;
          if (!parEleve[numero]) {
            parEleve[numero] = { N: numero, G: GGenreEleve, ListeCompetences: [] };
            ordre.push(numero);
          }
          parEleve[numero].ListeCompetences.push({ N: aChamp.item.N, Evaluation: parseInt(aChamp.element.value, 10) || 0 });
        });
        aEnregistrer(ordre.map(function (aNumero) {
          return parEleve[aNumero];
        }));
      }));
  this.zone.appendChild(section);
};
