// The teacher's entries of the lower-school exam: the exam appraisals of a pupil's disciplines
// under his exam sheet, and the appraisals of one discipline for the pupils of a final-year class.

// A text of the exam appraisals' page; the server writes them for every space.
function InterfacePageSaisieBrevet(aCle, aDefaut) {
  return GTexte("AppreciationsBrevetParDiscipline." + aCle, aDefaut);
}

// A table of appraisals, one line per row (a pupil or a discipline) with its figures and its
// appraisal, a field for each row the teacher may write, under which the ready-made appraisals
// ATypes (the assistant's categories, none without it) add their text to the field; AEnregistrer
// gets the rows whose appraisal he changed, each with its new text (empty removes it).
function GSaisieAppreciationsBrevet(aId, aTitre, aEntetes, aLignes, aBouton, aEnregistrer, aTypes) {
  var champs = [];
  var lignes = aLignes.map(function (aLigne) {
    var cellule;
    if (aLigne.editable) {
      var champ = GElement("textarea", { class: "AppreciationBrevet", rows: "3", cols: "60",
                                         "aria-label": "Appréciation : " + aLigne.L });
      champ.value = aLigne.texte;
      champs.push({ ligne: aLigne, element: champ, avant: aLigne.texte });
      cellule = GElement("td", {}, [champ, GChoixAppreciationType(aTypes || [], aLigne.L, champ)]);
    } else cellule = GElement("td", { texte: aLigne.texte });
    return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: aLigne.L })].concat(
      aLigne.valeurs.map(function (aValeur) {
        return GElement("td", { texte: aValeur });
      })).concat([cellule]));
  });
  var section = GElement("div", { class: "Section", id: aId }, [
    GElement("h3", { class: "TitreSection", texte: aTitre }),
    GElement("table", { class: "TableDonnees" }, [
      GElement("thead", {}, [GElement("tr", {}, aEntetes.map(function (aEntete) {
        return GElement("th", { texte: aEntete });
      }))]),
      GElement("tbody", {}, lignes)
    ])
  ]);
  if (champs.length)
    section.appendChild(GBoutonEnregistrerChangements(aBouton, champs, function (aChanges) {
      aEnregistrer(aChanges.map(function (aChamp) {
        return { ligne: aChamp.ligne, texte: aChamp.element.value };
      }));
    }));
  return section;
}

// The text of a row's "Appreciation" element, empty without one.
function GAppreciationBrevet(aNoeud) {
  var appreciation = GFilsXml(aNoeud, "Appreciation")[0];
  return appreciation ? appreciation.getAttribute("L") || "" : "";
}

// The exam appraisals of the exam sheet AReponse that the teacher may write, one per discipline:
// AEnregistrer gets the disciplines whose appraisal he changed, as the sheet's entry names them.
ObjetListe.prototype.AjouterSaisieFicheBrevet = function (aReponse, aEnregistrer) {
  var racine = GRacineXmlReponse(aReponse);
  if (!racine || GValeurFilsXml(racine, "Editable") !== "oui") return;
  var disciplines = GFilsXml(GFilsXml(racine, "ListeDisciplines")[0], "Discipline").map(function (aDiscipline) {
    return { N: aDiscipline.getAttribute("N"), L: aDiscipline.getAttribute("L") || "",
             editable: GValeurFilsXml(aDiscipline, "Editable") === "oui", texte: GAppreciationBrevet(aDiscipline),
             valeurs: [] };
  });
  if (!disciplines.some(function (aDiscipline) { return aDiscipline.editable; })) return;
  var texte = InterfacePageSaisieBrevet;
  this.zone.appendChild(GSaisieAppreciationsBrevet("id_saisie_fiche_brevet", "Appréciations du brevet",
    ["Discipline", texte("Titre_Appreciation", "Appréciation")], disciplines,
    { id: "id_enregistrer_fiche_brevet", texte: "Enregistrer les appréciations du brevet" }, function (aChanges) {
      aEnregistrer(aChanges.map(function (aChange) {
        return { N: aChange.ligne.N, Appreciation: aChange.texte };
      }));
    }));
};

// The exam appraisals' tab: the first final-year class the set-up lists on it, one of its exam
// disciplines (the first unless chosen), and the appraisal of each of its pupils who sits it.
var GOngletAppreciationsBrevet = 53;
function GPageAppreciationsBrevet(aEspace, aSignature, aTitre, aDiscipline) {
  var liste = aEspace.liste;
  var classe = aEspace.ClassesDeLOnglet(GOngletAppreciationsBrevet).filter(function (aClasse) {
    return Array.isArray(aClasse.DisciplineBrevet) && aClasse.DisciplineBrevet.length;
  })[0];
  if (!classe) {
    liste.AfficherMessage(aTitre, "Aucune discipline du brevet à saisir.", "information");
    return Promise.resolve();
  }
  var disciplines = classe.DisciplineBrevet;
  var discipline = disciplines.filter(function (aUne) {
    return aDiscipline && aUne.N === aDiscipline.N;
  })[0] || disciplines[0];
  var q = GGuillemet;
  var xml = "<PageAppreciationsBrevetParDiscipline><Classe N=" + q + GXmlAttribut(classe.N) + q + " G=" + q +
    GXmlAttribut(classe.G) + q + "/><MetaMatiere N=" + q + GXmlAttribut(discipline.N) + q +
    "/></PageAppreciationsBrevetParDiscipline>";
  var types = [];
  return GAppreciationsTypes(aEspace, aSignature).then(function (aTypes) {
    types = aTypes;
    return aEspace.AppelerPourEleve(aSignature, aTitre, "PageAppreciationsBrevetParDiscipline", xml, afficher);
  });
  function afficher(aReponse) {
    var racine = GRacineXmlReponse(aReponse);
    liste.AfficherTitre(aTitre + " - " + (classe.L || "") + " - " + (discipline.L || ""));
    if (disciplines.length > 1)
      liste.zone.appendChild(GElement("div", { class: "Section" }, [GElement("select", {
        id: "id_discipline_brevet", "aria-label": "Discipline",
        onchange: function (aEvenement) {
          var choisie = disciplines[parseInt(aEvenement.target.value, 10) || 0];
          aEspace.RelireDepuisPage(aSignature.onglet, function () {
            return GPageAppreciationsBrevet(aEspace, aSignature, aTitre, choisie);
          });
        }
      }, disciplines.map(function (aUne, aIndice) {
        var option = GElement("option", { value: String(aIndice), texte: aUne.L || "" });
        if (aUne === discipline) option.selected = true;
        return option;
      }))]));
    var message = racine ? GValeurFilsXml(racine, "Message") : "";
    if (!racine || message) {
      liste.zone.appendChild(GMessage(message || "Aucun élève", "", "information"));
      return;
    }
    var texte = InterfacePageSaisieBrevet;
    var eleves = GFilsXml(GFilsXml(racine, "ListeEleves")[0], "Eleve").map(function (aEleve) {
      var examen = GFilsXml(aEleve, "ExamenScolaire")[0];
      return { N: aEleve.getAttribute("N"), L: aEleve.getAttribute("L") || "",
               editable: GValeurFilsXml(aEleve, "Editable") === "oui", texte: GAppreciationBrevet(aEleve),
               valeurs: [examen ? GValeurFilsXml(examen, "Abreviation") : "", GValeurFilsXml(aEleve, "MoyenneEleve")] };
    });
    liste.zone.appendChild(GSaisieAppreciationsBrevet("id_appreciations_brevet", discipline.L || "",
      [texte("Titre_Eleve", "Élève"), texte("Titre_Serie", "Série"), texte("Titre_MoyEleve", "Moy. élève"),
       texte("Titre_Appreciation", "Appréciation")], eleves,
      { id: "id_enregistrer_appreciations_brevet", texte: "Enregistrer les appréciations" }, function (aChanges) {
        var donnees = { MetaMatiere: { N: discipline.N }, ListeEleves: aChanges.map(function (aChange) {
          return { N: aChange.ligne.N, G: GGenreEleve, Appreciation: aChange.texte };
        }) };
        aEspace.EnregistrerSaisie(aSignature, aTitre, "SaisieAppreciationsBrevetParDiscipline", donnees, function () {
          return GPageAppreciationsBrevet(aEspace, aSignature, aTitre, discipline);
        });
      }, types));
    liste.zone.appendChild(GElement("div", { class: "Section", id: "id_moyenne_classe_brevet",
                                             texte: texte("Titre_MoyClasse", "Moy. classe") + " : " +
                                               GValeurFilsXml(racine, "MoyenneClasse") }));
  }
}
