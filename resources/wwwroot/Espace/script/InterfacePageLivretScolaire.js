// A pupil's school booklet, as the pupil and her parents read it: her lines (the headings of the
// stream's teachings, then each discipline's services period by period), the results of her
// class, and the head teacher's opinion; and the booklet of a service over its pupils, as its
// teacher reads it.

// The text of a grade of the booklet ("15,00"); the grade without value reads as nothing.
function GTexteNoteLivret(aNote) {
  var valeur = GValeurVariable(aNote);
  return valeur === undefined || valeur === null || typeof valeur === "object" ? "" : GTexteNote(valeur);
}

// A share of the class's pupils, as the booklet writes it ("33,3 %"); none when it is not above 0.
function GTextePartLivret(aPart) {
  var part = Number(GValeurVariable(aPart));
  return part > 0 ? part.toFixed(1).replace(".", ",") + " %" : "";
}

// The label of a member that the booklet gives as an object ({L}) or as a text.
function GLibelleLivret(aValeur) {
  var valeur = GValeurVariable(aValeur);
  if (valeur && typeof valeur === "object") valeur = valeur.L;
  return valeur === undefined || valeur === null ? "" : String(valeur).trim();
}

// The level given on a competence item, in words.
function GTexteEvaluationLivret(aItem) {
  var evaluation = (aItem && aItem.evaluation) || {};
  return parseInt(evaluation.G, 10) > 0 ? GLibelleLivret(evaluation) : "";
}

// The columns of the pupil's lines, in the booklet's order: the stream booklet has the
// competence items of its disciplines and a yearly appraisal per service; the booklet without
// stream an appraisal per period and a yearly one per service.
var GColonnesLivretEleve = [
  { titre: "Discipline", valeur: function (aLigne) { return GLibelleLivret(aLigne.L); } },
  { titre: "Période", valeur: function (aLigne) { return GLibelleLivret(aLigne.periode); } },
  { titre: "Rang", valeur: function (aLigne) { return aLigne.rangEleve > 0 ? String(aLigne.rangEleve) : ""; } },
  { titre: "Moyenne de l'élève", valeur: function (aLigne) { return GTexteNoteLivret(aLigne.moyEleve); } },
  { titre: "Compétences", filiere: true, valeur: function (aLigne) { return GLibelleLivret(aLigne.itemLS); } },
  { titre: "Évaluation", filiere: true, valeur: function (aLigne) { return GTexteEvaluationLivret(aLigne.itemLS); } },
  { titre: "Appréciation", filiere: false, valeur: function (aLigne) { return GLibelleLivret(aLigne.appr); } },
  { titre: "Appréciation annuelle", valeur: function (aLigne) { return GLibelleLivret(aLigne.apprAnnuelle); } }
];

// The columns of the class's lines: its service, the period, how many pupils are ranked, its
// average, its pupils' averages and how they share out.
var GColonnesLivretClasse = [
  { titre: "Service", valeur: function (aLigne) { return GLibelleLivret(aLigne.service); } },
  { titre: "Période", valeur: function (aLigne) { return GLibelleLivret(aLigne.periode); } },
  { titre: "Effectif classé", valeur: function (aLigne) { return aLigne.rangTotal > 0 ? String(aLigne.rangTotal) : ""; } },
  { titre: "Moyenne de la classe", valeur: function (aLigne) { return GTexteNoteLivret(aLigne.moyClasse); } },
  { titre: "Moyennes des élèves", valeur: function (aLigne) {
    return (Array.isArray(aLigne.tabMoyennes) ? aLigne.tabMoyennes : []).map(GTexteNoteLivret).filter(function (aNote) {
      return aNote !== "";
    }).join(" ; ");
  } },
  { titre: "< 8", valeur: function (aLigne) { return GTextePartLivret(aLigne.inf8); } },
  { titre: "entre 8 et 12", valeur: function (aLigne) { return GTextePartLivret(aLigne.de8a12); } },
  { titre: ">= 12", valeur: function (aLigne) { return GTextePartLivret(aLigne.sup12); } }
];

// The columns of a service's booklet over its pupils, as its teacher reads it: each pupil's name
// on the middle one of her lines, then her lines period by period.
var GColonnesLivretService = [
  { titre: "Élève", valeur: function (aLigne) { return GLibelleLivret(aLigne.L); } },
  { titre: "Période", valeur: function (aLigne) { return GLibelleLivret(aLigne.periode); } },
  { titre: "Rang", valeur: function (aLigne) { return aLigne.rangEleve > 0 ? String(aLigne.rangEleve) : ""; } },
  { titre: "Effectif classé", valeur: function (aLigne) { return aLigne.rangTotal > 0 ? String(aLigne.rangTotal) : ""; } },
  { titre: "Moyenne de l'élève", valeur: function (aLigne) { return GTexteNoteLivret(aLigne.moyEleve); } },
  { titre: "Appréciation", valeur: function (aLigne) { return GLibelleLivret(aLigne.appr); } }
];

// The row of a line: its cells by the columns, the discipline's and the service's names marked.
function GLigneLivret(aColonnes, aLigne, aClasse) {
  var classe = aClasse + (aLigne.titreDiscipline ? " TitreDiscipline" : "") + (aLigne.derniereligne ? " DerniereLigne" : "");
  return GElement("tr", { class: classe }, aColonnes.map(function (aColonne) {
    return GElement("td", { texte: aColonne.valeur(aLigne) });
  }));
}

// A table of the booklet's lines, wide tables scrolled within the page; the general average's
// lines at its foot.
function GTableLivret(aId, aColonnes, aLignes, aMoyennes) {
  var corps = [];
  aLignes.forEach(function (aLigne) {
    if (aLigne.titreEnseignement) {
      // A teaching whose stream has no official heading shows none.
      var titre = GLibelleLivret(aLigne.L);
      if (titre)
        corps.push(GElement("tr", { class: "LigneTitreEnseignement" }, [GElement("th", { colspan: String(aColonnes.length), texte: titre })]));
      return;
    }
    corps.push(GLigneLivret(aColonnes, aLigne, "LigneDonnees"));
  });
  var pied = (aMoyennes || []).map(function (aLigne, aIndice) {
    var ligne = Object.assign({}, aLigne);
    ligne.L = aIndice === 0 ? "Moyenne générale" : "";
    ligne.service = ligne.L;
    return GLigneLivret(aColonnes, ligne, "LigneMoyenneGenerale");
  });
  var table = GElement("table", { class: "TableDonnees", id: aId }, [
    GElement("thead", {}, [GElement("tr", {}, aColonnes.map(function (aColonne) {
      return GElement("th", { texte: aColonne.titre });
    }))]),
    GElement("tbody", {}, corps),
    pied.length ? GElement("tfoot", {}, pied) : null
  ]);
  return GElement("div", { style: "overflow-x: auto; max-width: 100%" }, [table]);
}

// A line of the class that shows none of its figures (that of a teaching's heading).
function GLigneClasseRemplie(aLigne) {
  return GLibelleLivret(aLigne.periode) !== "";
}

// The head teacher's opinion of the pupil, and how the class's opinions share out.
function GPiedLivret(aPied) {
  if (!aPied) return null;
  var infos = aPied.infosLivret;
  var bloc = [GElement("h3", { class: "TitreSection", texte: "Avis du chef d'établissement" })];
  var avis = infos ? GLibelleLivret(infos.avis) : "";
  var commentaire = infos ? GLibelleLivret(infos.commentaire) : "";
  bloc.push(GElement("p", { id: "id_avis_livret", texte: avis || "Avis non rempli" }));
  if (commentaire) bloc.push(GElement("p", { id: "id_commentaire_livret", texte: commentaire }));
  var repartition = (Array.isArray(aPied.listeAvisChefEtab) ? aPied.listeAvisChefEtab : []).map(function (aAvis) {
    return [GLibelleLivret(aAvis), String(aAvis.nbEleves || 0)];
  });
  if (repartition.length) {
    bloc.push(GElement("h4", { class: "TitreSection", texte: "Répartition des avis dans la classe" }));
    bloc.push(GTableColonnes("id_avis_classe_livret", ["Avis", "Nombre d'élèves"],
                             repartition.concat([["Total", String(aPied.nbElevesTotal || 0)]]), "AvisLivret"));
  }
  return GElement("div", { class: "Section", id: "id_pied_livret" }, bloc);
}

// The booklet of the reply ADonnees in AZone: the server's message while it is not published, a
// message when the pupil has no booklet line.
function GAjouterLivretScolaire(aZone, aDonnees) {
  var donnees = aDonnees || {};
  if (donnees.message) {
    aZone.appendChild(GMessage(GLibelleLivret(donnees.message), "", "information"));
    return;
  }
  var eleve = donnees.eleve || {};
  var lignes = Array.isArray(eleve.listeLivret) ? eleve.listeLivret : [];
  if (!lignes.some(function (aLigne) {
    return !aLigne.titreEnseignement;
  })) {
    aZone.appendChild(GMessage("Aucun livret scolaire à afficher.", "", "information"));
    return;
  }
  var filiere = donnees.avecFiliere === true;
  var enseignement = GLibelleLivret(eleve.libelleEnseignement);
  aZone.appendChild(GElement("p", { class: "EnteteLivret", id: "id_entete_livret" }, [
    GElement("strong", { texte: GLibelleLivret(eleve) }), enseignement ? " - " + enseignement : null
  ]));
  var colonnes = GColonnesLivretEleve.filter(function (aColonne) {
    return aColonne.filiere === undefined || aColonne.filiere === filiere;
  });
  aZone.appendChild(GTableLivret("id_livret_eleve", colonnes, lignes, eleve.listeMoyenne));
  var classe = donnees.classe || {};
  var lignesClasse = (Array.isArray(classe.listeLivret) ? classe.listeLivret : []).filter(GLigneClasseRemplie);
  if (lignesClasse.length) {
    aZone.appendChild(GElement("h3", { class: "TitreSection", texte: "Résultats de la classe" }));
    aZone.appendChild(GTableLivret("id_livret_classe", GColonnesLivretClasse, lignesClasse,
                                   (classe.listeMoyenne || []).filter(GLigneClasseRemplie)));
  }
  var pied = GPiedLivret(donnees.piedDePage);
  if (pied) aZone.appendChild(pied);
}

// The lines of the service's booklet ADonnees under the count of its pupils, when it has any.
ObjetListe.prototype.AjouterLivretService = function (aDonnees) {
  var lignes = Array.isArray((aDonnees || {}).listeLivret) ? aDonnees.listeLivret : [];
  if (!lignes.length) return;
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_livret_service" }, [
    GElement("h3", { class: "TitreSection", texte: GLibelleLivret(aDonnees.titre) }),
    GTableLivret("id_livret_service_lignes", GColonnesLivretService, lignes)
  ]));
};

ObjetListe.prototype.AfficherLivretScolaire = function (aTitre, aDonnees) {
  this.AfficherTitre(aTitre);
  GAjouterLivretScolaire(this.zone, aDonnees);
};
