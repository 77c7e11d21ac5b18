// The meeting tabs of the teachers' and parents' spaces: the choice of the session among those
// the space lists, the dates between which the session takes entries, and the slots in which the
// user says he cannot come.

// A text of the meeting pages; the server writes them for the spaces that load this script.
function InterfaceRencontreIndisponibilites(aCle, aDefaut) {
  return GTexte("Rencontres." + aCle, aDefaut);
}

// "dd/mm/yyyy" of a date of the reply, empty when it has none.
function GJourRencontre(aValeur) {
  var date = GDateDepuisTexte(GValeurVariable(aValeur));
  return date ? ("0" + date.getDate()).slice(-2) + "/" + ("0" + (date.getMonth() + 1)).slice(-2) + "/" + date.getFullYear() : "";
}

// What the window of the session's entries says today (AGenre "desiderata" or
// "indisponibilites"): not yet open, open until its last day, or closed; empty when the reply
// gives no window.
function GFenetreSaisieRencontre(aGenre, aDebut, aFin, aAujourdhui) {
  var debut = GDateDepuisTexte(GValeurVariable(aDebut));
  var fin = GDateDepuisTexte(GValeurVariable(aFin));
  if (!debut || !fin) return "";
  var jour = new Date(aAujourdhui.getFullYear(), aAujourdhui.getMonth(), aAujourdhui.getDate());
  var texte = InterfaceRencontreIndisponibilites;
  var pluriel = aGenre === "desiderata" ? "saisis" : "saisies";
  var nom = aGenre === "desiderata" ? "Les desiderata" : "Les indisponibilités";
  if (jour < new Date(debut.getFullYear(), debut.getMonth(), debut.getDate()))
    return texte(aGenre + ".saisieEntre", nom + " de cette session pourront être " + pluriel + " entre le %s et le %s")
      .replace("%s", GJourRencontre(aDebut)).replace("%s", GJourRencontre(aFin));
  if (jour > new Date(fin.getFullYear(), fin.getMonth(), fin.getDate()))
    return texte(aGenre + ".saisieCloturee", aGenre === "desiderata" ? "La saisie des desiderata de cette session est clôturée"
                 : "La saisie des indisponibilités de cette session est clôturée");
  return texte(aGenre + ".saisieJusquA", nom + " de cette session pourront être " + pluriel + " jusqu'au %s")
    .replace("%s", GJourRencontre(aFin));
}

// The message of the session's window under the page's section title.
ObjetListe.prototype.AfficherFenetreSaisieRencontre = function (aGenre, aDonnees) {
  var texte = GFenetreSaisieRencontre(aGenre, aDonnees.dateDebutSaisie, aDonnees.dateFinSaisie, new Date());
  if (texte) this.zone.appendChild(GElement("div", { class: "Section FenetreSaisieRencontre", id: "id_fenetre_saisie_rencontre", texte: texte }));
};

// On a meeting tab of a space listing several sessions, the choice of the one shown; AChoisir
// gets the session chosen.
ObjetListe.prototype.AjouterChoixSessionRencontre = function (aSessions, aSession, aChoisir) {
  if (aSessions.length < 2) return;
  this.AjouterChoix("id_session_rencontre", InterfaceRencontreIndisponibilites("selectionnerSession", "Sélectionnez une session"),
                    aSessions, aSession, aChoisir);
};

// Under the session's slots, while the user may enter them, a box per slot the session leaves
// open, ticked when he cannot come then; AEnregistrer gets the numbers of the slots ticked.
ObjetListe.prototype.AjouterSaisieIndisponibilitesRencontre = function (aDonnees, aEnregistrer) {
  this.AfficherFenetreSaisieRencontre("indisponibilites", aDonnees);
  if (GValeurVariable(aDonnees.avecSaisie) !== true) return;
  var debut = Number(GValeurVariable(aDonnees.debutSession)) || 0;
  var duree = Number(GValeurVariable(aDonnees.duree)) || 0;
  var heure = debut - debut % 60;
  var miennes = GNombresEnsemble(GValeurVariable(aDonnees.placesIndisponibilites));
  var fermees = GNombresEnsemble(GValeurVariable(aDonnees.placesIndisponibilitesSession));
  var cases = [];
  for (var minute = debut + (5 - debut % 5) % 5; minute < debut + duree; minute += 5) {
    var place = (minute - heure) / 5;
    if (fermees.indexOf(place) >= 0) continue;
    var coche = GElement("input", { type: "checkbox", class: "PlaceIndisponible", "data-place": String(place) });
    coche.checked = miennes.indexOf(place) >= 0;
    cases.push(GElement("label", { class: "PlaceSaisieRencontre" }, [coche, " " + GHeureMinutes(minute)]));
  }
  if (!cases.length) return;
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_indisponibilites",
    texte: "Enregistrer mes indisponibilités",
    onclick: function () {
      bouton.disabled = true;
      aEnregistrer(cases.map(function (aCase) {
        return aCase.firstChild;
      }).filter(function (aCoche) {
        return aCoche.checked;
      }).map(function (aCoche) {
        return parseInt(aCoche.getAttribute("data-place"), 10);
      }));
    }
  });
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Mes indisponibilités" }));
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_saisie_indisponibilites" },
                                 [GElement("div", {}, ["Cochez les heures auxquelles vous ne pouvez pas venir."])]
                                   .concat(cases).concat([GElement("br"), bouton])));
};
