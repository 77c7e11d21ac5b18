// The wishes tab of the teachers' and parents' spaces: for each of the user's meetings of the
// session, whether he wishes it, and how much.

// A text of the meeting pages; the server writes them for the spaces that load this script.
function InterfaceRencontreRecapitulatif(aCle, aDefaut) {
  return GTexte("Rencontres." + aCle, aDefaut);
}

// The wishes by their number: optional, wished, a priority, no meeting.
var GVoeuxRencontre = [
  ["facultative", "Facultative"],
  ["souhaitee", "Souhaitée"],
  ["prioritaire", "Prioritaire"],
  ["pasderencontre", "Pas de rencontre"]
];
var GVoeuPasDeRencontre = 3;

// The name of a wish.
function GLibelleVoeuRencontre(aVoeu) {
  var voeu = GVoeuxRencontre[aVoeu];
  return voeu ? InterfaceRencontreRecapitulatif("hint." + voeu[0], voeu[1]) : "";
}

// Under the user's meetings, his wish for each: a choice while the session takes his wishes,
// else its name; the meaning of each wish as the school words it. AEnregistrer gets the meetings
// whose wish changed, each { N, voeu }.
ObjetListe.prototype.AjouterSaisieDesiderataRencontre = function (aDonnees, aEnregistrer) {
  this.AfficherFenetreSaisieRencontre("desiderata", aDonnees);
  var rencontres = GValeurVariable(aDonnees.listeRencontres);
  if (!Array.isArray(rencontres) || !rencontres.length) return;
  var autorisations = GValeurVariable(aDonnees.autorisations) || {};
  var avecSaisie = GValeurVariable(autorisations.saisieDesiderata) === true;
  var avecPasDeRencontre = GValeurVariable(autorisations.pasderencontre) === true;
  var libelle = function (aElement) {
    return (aElement && aElement.L) || "";
  };
  var champs = [];
  var lignes = rencontres.map(function (aRencontre) {
    var avec = aRencontre.professeur ? libelle(aRencontre.professeur)
      : [libelle(aRencontre.eleve), libelle(aRencontre.classe)].filter(Boolean).join(" - ");
    var voeu = parseInt(GValeurVariable(aRencontre.voeu), 10);
    var cellule;
    if (avecSaisie) {
      var choix = GElement("select", { class: "VoeuRencontre", "aria-label": "Souhait pour la rencontre avec " + avec },
                           GVoeuxRencontre.map(function (aVoeu, aIndice) {
        if (aIndice === GVoeuPasDeRencontre && !avecPasDeRencontre && voeu !== aIndice) return null;
        return GElement("option", { value: String(aIndice), texte: GLibelleVoeuRencontre(aIndice) });
      }));
      choix.value = String(voeu);
      champs.push({ element: choix, avant: choix.value, rencontre: aRencontre });
      cellule = GElement("td", {}, [choix]);
    }
    else cellule = GElement("td", { texte: GLibelleVoeuRencontre(voeu) });
    return GElement("tr", { class: "LigneDonnees DesiderataRencontre" }, [
      GElement("td", { texte: avec }), GElement("td", { texte: aRencontre.L || "" }), cellule]);
  });
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Mes desiderata" }));
  this.zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_desiderata_rencontres" }, [
    GElement("thead", {}, [GElement("tr", {}, ["Avec", "Matières", "Souhait"].map(function (aEntete) {
      return GElement("th", { texte: aEntete });
    }))]),
    GElement("tbody", {}, lignes)
  ]));
  var legendes = GValeurVariable(aDonnees.legendevoeux);
  if (Array.isArray(legendes) && legendes.length)
    this.zone.appendChild(GElement("div", { class: "Section", id: "id_legende_voeux" }, [
      GElement("div", { class: "TitreLegende", texte: InterfaceRencontreRecapitulatif("legende", "Légende") })
    ].concat(legendes.map(function (aLegende) {
      var voeu = parseInt(GValeurVariable(aLegende.G), 10);
      return GElement("div", { class: "LegendeVoeu", texte: GLibelleVoeuRencontre(voeu) + " : " + (aLegende.L || "") });
    }))));
  if (!avecSaisie) return;
  this.zone.appendChild(GElement("div", { class: "Section" }, [
    GBoutonEnregistrerChangements({ id: "id_enregistrer_desiderata", texte: "Enregistrer mes desiderata" }, champs, function (aChanges) {
      aEnregistrer(aChanges.map(function (aChamp) {
        return { N: aChamp.rencontre.N, voeu: parseInt(aChamp.element.value, 10) };
      }));
    })
  ]));
};
