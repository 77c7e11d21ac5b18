// The families' orientation requests: while a round is open, under the requests page, one form
// per request the child's level allows, its orientation among those the level leads to and, as
// the level asks for them in that round, its speciality, option, establishment and comment.

// A text of the orientation pages; the server writes them for the spaces that load the page.
function InterfacePageOrientations(aCle, aDefaut) {
  return GTexte("Orientation." + aCle, aDefaut);
}

// The options of the families' requests, by their bit in the round's set.
var GOptionsDemandeFamille = { Specialite: 0, Option: 1, Etablissement: 2, Commentaire: 3 };
// The kinds of orientation rows of the two rounds of requests.
var GGenresDemandesFamille = [1, 2];

// The round open on the page: its index (0 or 1), the most requests and the options it asks
// for; null when neither round is open.
function GTourDemandesOrientation(aDonnees) {
  var parametres = aDonnees.Parametres || {};
  var tour = GValeurVariable(parametres.AvecSaisieT2) === true ? 0 : GValeurVariable(parametres.AvecSaisieT3) === true ? 1 : -1;
  if (tour < 0) return null;
  var options = GNombresEnsemble(GValeurVariable(parametres["DemandesFamille" + (tour + 1)]));
  return {
    indice: tour,
    maximum: parseInt(GValeurVariable(parametres["NombreMaxDemandeFamille" + (tour + 1)]), 10) || 0,
    avec: function (aOption) {
      return options.indexOf(GOptionsDemandeFamille[aOption]) >= 0;
    }
  };
}

// The requests of the round as the family can now send them: AEnregistrer receives the list, each
// with its rank and what was chosen; a rank without orientation is left out.
ObjetListe.prototype.AjouterSaisieOrientations = function (aDonnees, aEnregistrer) {
  var texte = InterfacePageOrientations;
  var tour = GTourDemandesOrientation(aDonnees);
  var orientations = GValeurVariable(aDonnees.Orientations) || [];
  if (!tour || tour.maximum < 1 || !orientations.length) return;
  var noms = GNomsOrientations(aDonnees);
  var numeros = function (aListe) {
    return (GValeurVariable(aListe) || []).map(function (aElement) {
      return typeof aElement === "object" ? aElement.N : aElement;
    });
  };
  var genre = GGenresDemandesFamille[tour.indice];
  var donnees = {};
  (GValeurVariable(aDonnees.OrientationsEleve) || []).forEach(function (aDemande) {
    if (aDemande.G === genre) donnees[GValeurVariable(aDemande.Ordre)] = aDemande;
  });
  var zone = GElement("div", { class: "Section", id: "id_saisie_orientations" });
  zone.appendChild(GElement("h3", { class: "TitreSection", texte: texte("DemandesFamilles", "Demandes des familles") }));
  this.zone.appendChild(zone);

  // A choice among AElements ({N, L}), the first option naming none.
  var choix = function (aId, aLibelle, aAucun, aElements, aChoisi) {
    var liste = GElement("select", { id: aId, "aria-label": aLibelle }, [GElement("option", { value: "", texte: aAucun })]);
    aElements.forEach(function (aElement) {
      liste.appendChild(GElement("option", { value: aElement.N, texte: aElement.L }));
    });
    liste.value = aElements.some(function (aElement) { return aElement.N === aChoisi; }) ? aChoisi : "";
    return liste;
  };
  var champ = function (aLibelle, aControle) {
    return GElement("div", { class: "ChampCompte" }, [GElement("label", { for: aControle.id, texte: aLibelle }), aControle]);
  };
  var demandes = [];
  for (var rang = 1; rang <= tour.maximum; rang++) {
    (function (aRang) {
      var donnee = donnees[aRang] || {};
      var valeur = function (aNom) {
        return donnee[aNom] && donnee[aNom].N !== undefined ? String(donnee[aNom].N) : "";
      };
      var bloc = GElement("div", { class: "Section DemandeOrientationSaisie FormulaireCompte", id: "id_demande_orientation_" + aRang });
      bloc.appendChild(GElement("div", { class: "LibelleObjet", texte: "Demande n°" + aRang }));
      var orientation = choix("id_orientation_demande_" + aRang, texte("Orientation", "Orientation"),
                              texte("AucuneOrientation", "Aucune orientation"), orientations, valeur("Orientation"));
      bloc.appendChild(champ(texte("Orientation", "Orientation"), orientation));
      var zoneSpecialite = GElement("div");
      var zoneOption = GElement("div");
      var zoneEtablissement = GElement("div");
      bloc.appendChild(zoneSpecialite);
      bloc.appendChild(zoneOption);
      bloc.appendChild(zoneEtablissement);
      var specialite = null, option = null, etablissement = null;
      var remplacer = function (aZone, aControle, aLibelle) {
        while (aZone.firstChild) aZone.removeChild(aZone.firstChild);
        if (aControle) aZone.appendChild(champ(aLibelle, aControle));
        return aControle;
      };
      var choisie = function () {
        return orientations.filter(function (aUne) { return aUne.N === orientation.value; })[0] || null;
      };
      // The establishments that offer the orientation, speciality or option chosen.
      var etablissements = function () {
        var une = choisie();
        if (!une) return [];
        var offerts = numeros(une.listeEtab);
        var spe = une && specialite ? (GValeurVariable(une.listeSpe) || []).filter(function (aSpe) { return aSpe.N === specialite.value; })[0] : null;
        if (spe) offerts = offerts.concat(numeros(spe.listeEtab));
        var opt = spe && option ? (GValeurVariable(spe.listeOptions) || []).filter(function (aOpt) { return aOpt.N === option.value; })[0] : null;
        if (opt) offerts = offerts.concat(numeros(opt.listeEtab));
        return offerts.filter(function (aNumero, aIndice) { return offerts.indexOf(aNumero) === aIndice; })
          .map(function (aNumero) { return { N: aNumero, L: noms[aNumero] || "" }; });
      };
      var majEtablissement = function (aChoisi) {
        if (!tour.avec("Etablissement")) return;
        etablissement = remplacer(zoneEtablissement, choix("id_etablissement_demande_" + aRang, texte("EtablissementDAccueil", "Établissement d'accueil"),
          texte("AucunEtablissement", "Aucun établissement"), etablissements(), aChoisi), texte("EtablissementDAccueil", "Établissement d'accueil"));
      };
      var majOption = function (aChoisi, aEtablissement) {
        var une = choisie();
        var spe = une && specialite ? (GValeurVariable(une.listeSpe) || []).filter(function (aSpe) { return aSpe.N === specialite.value; })[0] : null;
        if (tour.avec("Specialite") && tour.avec("Option")) {
          option = remplacer(zoneOption, choix("id_option_demande_" + aRang, texte("Option", "Option"), texte("AucuneOption", "Aucune option"),
            numeros(spe && spe.listeOptions).map(function (aNumero) { return { N: aNumero, L: noms[aNumero] || "" }; }), aChoisi),
            texte("Option", "Option"));
          option.onchange = function () { majEtablissement(etablissement ? etablissement.value : ""); };
        }
        majEtablissement(aEtablissement);
      };
      var majSpecialite = function (aChoisi, aOption, aEtablissement) {
        if (tour.avec("Specialite")) {
          var une = choisie();
          specialite = remplacer(zoneSpecialite, choix("id_specialite_demande_" + aRang, texte("Specialite", "Spécialité"),
            texte("AucuneSpecialite", "Aucune spécialité"),
            numeros(une && une.listeSpe).map(function (aNumero) { return { N: aNumero, L: noms[aNumero] || "" }; }), aChoisi),
            texte("Specialite", "Spécialité"));
          specialite.onchange = function () { majOption("", etablissement ? etablissement.value : ""); };
        }
        majOption(aOption, aEtablissement);
      };
      orientation.onchange = function () { majSpecialite("", "", ""); };
      majSpecialite(valeur("Specialite"), valeur("Option"), valeur("Etab"));
      var commentaire = null;
      if (tour.avec("Commentaire")) {
        commentaire = GElement("textarea", { id: "id_commentaire_demande_" + aRang, rows: "2", cols: "50" });
        commentaire.value = GTexteValeur(donnee.Commentaire);
        bloc.appendChild(champ("Commentaire", commentaire));
      }
      zone.appendChild(bloc);
      demandes.push(function () {
        if (!orientation.value) return null;
        var demande = { Ordre: aRang, Orientation: { N: orientation.value } };
        if (specialite && specialite.value) demande.Specialite = { N: specialite.value };
        if (option && option.value) demande.Option = { N: option.value };
        if (etablissement && etablissement.value) demande.Etablissement = { N: etablissement.value };
        if (commentaire && commentaire.value.trim()) demande.Commentaire = commentaire.value.trim();
        return demande;
      });
    })(rang);
  }
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_orientations",
    texte: "Enregistrer les demandes",
    onclick: function () {
      bouton.disabled = true;
      aEnregistrer(demandes.map(function (aLire) { return aLire(); }).filter(Boolean));
    }
  });
  zone.appendChild(GElement("div", { class: "Section" }, [bouton]));
};
