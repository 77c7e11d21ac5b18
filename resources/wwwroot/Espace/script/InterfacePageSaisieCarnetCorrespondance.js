// The correspondence book of a pupil, which her teachers and the school life keep: the days she
// came without it, counted over the year, and the notes to her parents.

// A text of the book; the server writes them for the spaces that load this script.
function InterfacePageSaisieCarnetCorrespondance(aCle, aDefaut) {
  return GTexte("CarnetCorrespondance." + aCle, aDefaut);
}

// The genre of a day without the book among the book's lines; the others are notes to the
// parents.
var GGenreDefautCarnet = "0";

// Today as the book's lines write their days ("dd/mm/yyyy").
function GJourCarnet(aDate) {
  return GMomentSaisie(aDate).split(" ")[0];
}

// The pupil's book: the days she came without it (how many this year, the last one, and, with
// AEnregistrerDefaut, whether today is one, which it receives once changed), then its lines
// under their headings: the notes the family reads, those it does not, and the days without the
// book.
ObjetListe.prototype.AfficherCarnetCorrespondance = function (aTitre, aEleves, aEleve, aReponse, aChoisir, aEnregistrerDefaut) {
  var texte = InterfacePageSaisieCarnetCorrespondance;
  this.AfficherTitre(aTitre);
  this.AjouterChoixEleve("id_eleve_carnet", aEleves, aEleve, aChoisir);
  var observations = GFilsXml(GFilsXml(GRacineXmlReponse(aReponse), "ListeObservations")[0], "Observation");
  var estDefaut = function (aObservation) {
    return aObservation.getAttribute("G") === GGenreDefautCarnet;
  };
  var jour = function (aObservation) {
    return GValeurFilsXml(aObservation, "Date").split(" ")[0];
  };
  var defauts = observations.filter(estDefaut).map(jour).sort(function (aPremier, aSecond) {
    return GOrdreDate(aSecond) - GOrdreDate(aPremier);
  });
  var resume = [GElement("h3", { class: "TitreSection", texte: texte("DefautCarnet", "Défaut de carnet") }),
                GElement("div", { id: "id_nombre_defauts_carnet", texte: texte("NbDefautCDCAnnee", "%d défaut(s) de carnet depuis le début de l'année")
                                    .replace("%d", String(defauts.length)) })];
  if (defauts.length)
    resume.push(GElement("div", { id: "id_dernier_defaut_carnet", texte: texte("DernierDefautCDCLe", "Dernier défaut le %s").replace("%s", defauts[0]) }));
  if (aEnregistrerDefaut) {
    var aujourdhui = defauts.indexOf(GJourCarnet(new Date())) >= 0;
    var defaut = GElement("input", { type: "checkbox", id: "id_defaut_carnet_aujourdhui" });
    defaut.checked = aujourdhui;
    defaut.addEventListener("change", function () {
      defaut.disabled = true;
      aEnregistrerDefaut(defaut.checked);
    });
    resume.push(GElement("label", {}, [defaut, " " + texte("Defautdecarnetauj", "Défaut de carnet aujourd'hui")]));
  }
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_defauts_carnet" }, resume));

  var ligne = function (aObservation) {
    var auteur = GFilsXml(aObservation, "Demandeur")[0];
    var vue = GValeurFilsXml(aObservation, "VisuWeb");
    return GElement("tr", { class: "LigneDonnees ObservationCarnet" }, [
      jour(aObservation), estDefaut(aObservation) ? texte("DefautCarnet", "Défaut de carnet") : "Observation aux parents",
      auteur ? auteur.getAttribute("L") || "" : "", GValeurFilsXml(aObservation, "Commentaire"), vue === "non" ? "Non vue" : vue
    ].map(function (aCellule) {
      return GElement("td", { texte: aCellule });
    }));
  };
  var publiee = function (aObservation) {
    return GValeurFilsXml(aObservation, "estPubliee") === "oui";
  };
  var groupes = [
    [texte("ObservationsParents", "Observations aux parents"), function (aObservation) {
      return !estDefaut(aObservation) && publiee(aObservation);
    }],
    [texte("ObservationsNonPublie", "Observations non publiées"), function (aObservation) {
      return !estDefaut(aObservation) && !publiee(aObservation);
    }],
    [texte("DefautCarnet", "Défaut de carnet"), estDefaut]
  ];
  var lignes = [];
  groupes.forEach(function (aGroupe) {
    var siennes = observations.filter(aGroupe[1]);
    if (!siennes.length) return;
    lignes.push(GElement("tr", { class: "GroupeCarnet" }, [GElement("th", { colspan: "5", texte: aGroupe[0] })]));
    lignes = lignes.concat(siennes.map(ligne));
  });
  if (!lignes.length) {
    this.zone.appendChild(GMessage("Aucune observation", "", "information"));
    return;
  }
  this.zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_carnet" }, [
    GElement("thead", {}, [GElement("tr", {}, ["Date", "Genre", texte("Redacteur", "Rédacteur"), texte("Observation", "Observation"),
                                                  texte("Vue", "Vue")].map(function (aEntete) {
      return GElement("th", { texte: aEntete });
    }))]),
    GElement("tbody", {}, lignes)
  ]));
};

// Under the pupil's correspondence book, the form of a new note to the parents, which the family
// sees on its space only when it is published; AEnregistrer receives the entry's values.
ObjetListe.prototype.AjouterSaisieObservation = function (aEnregistrer) {
  var texte = InterfacePageSaisieCarnetCorrespondance;
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: texte("NouvelleObservation", "Nouvelle observation") }));
  var commentaire = GElement("textarea", { id: "id_observation_carnet", rows: "3", cols: "60",
                                           "aria-label": texte("Observation", "Observation") });
  var publiee = GElement("input", { type: "checkbox", id: "id_publiee_carnet" });
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_carnet" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_observation",
    texte: "Enregistrer l'observation",
    onclick: function () {
      erreur.textContent = "";
      if (!commentaire.value.trim()) {
        erreur.textContent = "L'observation est à écrire.";
        return;
      }
      bouton.disabled = true;
      // The note is written as it is entered: it is dated now.
      aEnregistrer({ Commentaire: commentaire.value, Date: { _T: GTypeDateTime, V: GMomentSaisie(new Date()) },
                     Publiee: publiee.checked });
    }
  });
  this.zone.appendChild(GElement("div", { class: "Section" }, [
    commentaire, GElement("br"), GElement("label", {}, [publiee, " Publiée aux familles"]), GElement("br"), bouton, erreur
  ]));
};
