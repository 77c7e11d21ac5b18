// The teacher's changes to one of his lessons, from his timetable: the lesson of the week shown
// moved to a place that its evaluation found possible. The data server carries the move out or
// says why not; the timetable is read again after it.

// A text of the lesson's entry, or the given one while the texts script does not hold it.
function InterfaceSaisieCours(aCle, aDefaut) {
  return GTexte("SaisieCours." + aCle, aDefaut);
}

// Under the lesson's evaluation, the possible places but its own to choose from, and what moves
// it there; ADeplacer receives the place of the week.
ObjetListe.prototype.AjouterDeplacementsCours = function (aCours, aDeplacer) {
  var zone = document.getElementById("id_evaluation_cours");
  if (!zone) return;
  var propre = parseInt(GValeurVariable(aCours.Debut), 10);
  var choix = GElement("select", { id: "id_place_deplacement", title: "Nouvelle place du cours" });
  Array.prototype.forEach.call(zone.querySelectorAll("tr.PlaceCours"), function (aLigne, aPlace) {
    if (!aLigne.classList.contains("Possible") || aPlace === propre) return;
    choix.appendChild(GElement("option", { value: String(aPlace), texte: aLigne.firstChild ? aLigne.firstChild.textContent : "" }));
  });
  if (!choix.options.length) return;
  zone.appendChild(GElement("div", { class: "DeplacementCours" }, [
    GElement("label", { for: "id_place_deplacement", texte: "Déplacer le cours au " }), choix, " ",
    GElement("button", { type: "button", id: "id_deplacer_cours", texte: "Déplacer", onclick: function () {
      aDeplacer(parseInt(choix.value, 10));
    } })]));
};

// A change (ADonnees, beside the lesson and the week shown) to the lesson of the week shown,
// then the tab read again; a refusal of the data server is shown with its reasons, the rights'
// one among them, else with ARefus. AEspace is the teacher's space, whose script loads after
// this one.
function GSaisieCours(aEspace, aSignature, aTitre, aCours, aDonnees, aRefus) {
  var moi = aEspace;
  var donnees = { cours: GElementSignature(aCours), numeroSemaine: moi.SemaineEmploi() };
  for (var cle in aDonnees) donnees[cle] = aDonnees[cle];
  return moi.AppelerDepuisPage(aSignature, "SaisieCours", donnees, function (aReponse) {
    var erreur = GRefusSaisie(aReponse, aRefus);
    if (erreur) {
      moi.liste.AjouterMessage(erreur.titre, erreur.message || aTitre);
      return;
    }
    return moi.ChoisirOnglet(aSignature.onglet);
  });
}

// The lesson of the week shown moved to APlace.
function GDeplacerCours(aEspace, aSignature, aTitre, aCours, aPlace) {
  return GSaisieCours(aEspace, aSignature, aTitre, aCours, { place: aPlace },
                      "Le cours n'a pas été déplacé : sa nouvelle place n'est pas libre.");
}

// Under the timetable, the week's lessons of his support groups, each with what opens the list
// of its pupils; AOuvrir receives the lesson.
ObjetListe.prototype.AjouterElevesCoursGAEV = function (aListeCours, aOuvrir) {
  var lecons = (GValeurVariable(aListeCours) || []).filter(function (aCours) {
    return String(GValeurVariable(aCours.estGAEV)) === "true";
  });
  if (!lecons.length) return;
  var zone = GElement("div", { class: "Section", id: "id_cours_gaev" }, [
    GElement("h3", { class: "TitreSection", texte: "Groupes de soutien de la semaine" })]);
  lecons.forEach(function (aCours) {
    zone.appendChild(GElement("div", { class: "CoursGAEV" }, [
      GElement("span", { class: "LibelleCoursGAEV", texte: GLibelleCoursGAEV(aCours) }), " ",
      GElement("button", { type: "button", class: "ElevesCoursGAEV", texte: "Choisir les élèves", onclick: function () {
        aOuvrir(aCours);
      } })]));
  });
  this.zone.appendChild(zone);
};

// "Lundi 02/11 08:00 - MATHEMATIQUES <4A>": the lesson's day, hour and what it is of.
function GLibelleCoursGAEV(aCours) {
  var date = GDateDepuisTexte(GValeurVariable(aCours.DateDuCours));
  var quand = date ? GNomsJours[date.getDay()] + " " + ("0" + date.getDate()).slice(-2) + "/" +
    ("0" + (date.getMonth() + 1)).slice(-2) + " " + ("0" + date.getHours()).slice(-2) + ":" +
    ("0" + date.getMinutes()).slice(-2) : "";
  var libelles = (GValeurVariable(aCours.Contenus) || []).filter(function (aContenu) {
    return aContenu && aContenu.L;
  }).map(function (aContenu) {
    return aContenu.L;
  });
  return quand + (libelles.length ? " - " + libelles.join(" ") : "");
}

// The pupils who may attend the support lesson that week, as the server lists them: ticked those
// of the group, with their class, their options and what keeps them elsewhere; AEnregistrer
// receives the row elements of the pupils ticked.
ObjetListe.prototype.AfficherElevesGAEV = function (aCours, aReponse, aEnregistrer) {
  var ancienne = document.getElementById("id_eleves_gaev");
  if (ancienne) ancienne.parentNode.removeChild(ancienne);
  var racine = GRacineXmlReponse(aReponse);
  var eleves = GFilsXml(GFilsXml(racine, "listeElevesGAEV")[0], "Eleve");
  var zone = GElement("div", { class: "Section", id: "id_eleves_gaev" }, [
    GElement("h3", { class: "TitreSection", texte: "Élèves du cours " + GLibelleCoursGAEV(aCours) })]);
  this.zone.appendChild(zone);
  if (!eleves.length) {
    zone.appendChild(GMessage("Aucun élève ne peut suivre ce cours cette semaine.", "", "information"));
    return;
  }
  var vrai = function (aEleve, aNom) {
    var fils = GFilsXml(aEleve, aNom)[0];
    return !!fils && fils.textContent === "true";
  };
  var cases = [];
  var lignes = eleves.map(function (aEleve) {
    var remarque = vrai(aEleve, "estAbsent") ? GValeurFilsXml(aEleve, "messageAbsent")
      : GValeurFilsXml(aEleve, "messageOccupe") ||
        (vrai(aEleve, "estPartiellementDesGroupes") && !vrai(aEleve, "estTotalementDesGroupes")
          ? "Dans le groupe une partie de la semaine" : "");
    var choix = GElement("input", { type: "checkbox", class: "PresentGAEV", "data-eleve": aEleve.getAttribute("N") || "",
                                    title: "Suit le cours : " + (aEleve.getAttribute("L") || "") });
    choix.checked = vrai(aEleve, "estPartiellementDesGroupes");
    cases.push({ element: { N: aEleve.getAttribute("N"), G: GGenreEleve }, choix: choix });
    return GElement("tr", { class: "EleveGAEV" }, [
      GElement("td", {}, [choix]),
      GElement("td", { texte: aEleve.getAttribute("L") || "" }),
      GElement("td", { texte: GValeurFilsXml(aEleve, "classe") }),
      GElement("td", { texte: GValeurFilsXml(aEleve, "options") }),
      GElement("td", { texte: remarque })]);
  });
  zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_table_eleves_gaev" }, [
    GElement("thead", {}, [GElement("tr", {}, ["Suit le cours", "Élève", "Classe", "Options", "Remarque"].map(function (aEntete) {
      return GElement("th", { texte: aEntete });
    }))]),
    GElement("tbody", {}, lignes)]));
  zone.appendChild(GElement("button", { type: "button", id: "id_enregistrer_eleves_gaev", texte: "Enregistrer les élèves du cours",
                                        onclick: function () {
    aEnregistrer(cases.filter(function (aCase) {
      return aCase.choix.checked;
    }).map(function (aCase) {
      return aCase.element;
    }));
  } }));
};

// The list of the support lesson's pupils in the week shown, asked on the timetable's tab, then
// the pupils ticked written and the list read again; a refusal is shown under the page.
function GElevesCoursGAEV(aEspace, aSignature, aTitre, aCours) {
  var moi = aEspace;
  var onglet = aSignature.onglet;
  var semaine = moi.SemaineEmploi();
  var cours = GElementSignature(aCours);
  var xml = "<ListeElevesGAEV><cours N=" + GGuillemet + GXmlAttribut(cours.N) + GGuillemet + "/><numeroSemaine>" +
    semaine + "</numeroSemaine></ListeElevesGAEV>";
  moi.page.setAttribute("data-etat", "attente");
  var fin = function () {
    if (moi.ongletCourant === onglet) moi.page.setAttribute("data-etat", "pret");
  };
  return moi.dialogue
    .Appeler("ListeElevesGAEV", { _Signature_: aSignature, donnees: { cours: cours, numeroSemaine: semaine }, xml: xml })
    .then(function (aReponse) {
      if (moi.ongletCourant !== onglet) return;
      var erreur = GErreurReponse(aReponse);
      if (erreur) {
        moi.liste.AjouterMessage(erreur.titre, erreur.message || aTitre);
        return;
      }
      moi.liste.AfficherElevesGAEV(aCours, aReponse, function (aEleves) {
        moi.AppelerDepuisPage(aSignature, "SaisieElevesGAEV", { cours: cours, numeroSemaine: semaine, listeEleves: aEleves },
                              function (aReponseSaisie) {
          var refus = GRefusSaisie(aReponseSaisie, "Les élèves du cours n'ont pas été enregistrés.");
          if (refus) {
            moi.liste.AjouterMessage(refus.titre, refus.message || aTitre);
            return;
          }
          return GElevesCoursGAEV(moi, aSignature, aTitre, aCours);
        });
      });
    })
    .catch(function (aErreur) {
      moi.AfficherErreur(aErreur, moi.page);
    })
    .then(fin, fin);
}

// Under the free slots of the week, the free places to book, the subject of the lesson booked
// (the teacher's own by default) and what books it; AReserver receives the place of the week and
// the subject's element.
ObjetListe.prototype.AjouterReservationCreneau = function (aDonnees, aRessources, aGeneral, aReserver) {
  var libellePlace = GLibellesPlacesSemaine(aGeneral);
  var places = GElement("select", { id: "id_place_reservation", title: "Créneau à réserver" });
  (GValeurVariable(aDonnees.places) || []).forEach(function (aPlace, aIndice) {
    if ((parseInt(GValeurVariable(aPlace.res), 10) || 0) === 4)
      places.appendChild(GElement("option", { value: String(aIndice), texte: libellePlace(aIndice) }));
  });
  var defaut = GValeurVariable(aRessources.matiereDefaut) || {};
  var matieres = GElement("select", { id: "id_matiere_reservation", title: "Matière du cours" });
  var elements = (GValeurVariable(aRessources.listeMatieres) || []).filter(function (aMatiere) {
    return aMatiere && aMatiere.N !== undefined;
  });
  elements.forEach(function (aMatiere, aIndice) {
    var option = GElement("option", { value: String(aIndice), texte: aMatiere.L || "" });
    option.selected = aMatiere.N === defaut.N;
    matieres.appendChild(option);
  });
  if (!places.options.length || !elements.length) return;
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_reservation_creneau" }, [
    GElement("h3", { class: "TitreSection", texte: "Réserver un créneau" }),
    GElement("label", { for: "id_place_reservation", texte: "Créneau " }), places, " ",
    GElement("label", { for: "id_matiere_reservation", texte: "Matière " }), matieres, " ",
    GElement("button", { type: "button", id: "id_reserver_creneau", texte: "Réserver", onclick: function () {
      var matiere = elements[parseInt(matieres.value, 10)];
      aReserver(parseInt(places.value, 10), { N: matiere.N, G: matiere.G });
    } })]));
};

// The free slot booked for the search ARecherche (its week, its length, its class), then the
// free slots searched again; a refusal is shown with the data server's reasons.
function GReserverCreneau(aEspace, aSignature, aTitre, aRecherche, aPlace, aMatiere, aRelire) {
  var moi = aEspace;
  var donnees = { numeroSemaine: aRecherche.numeroSemaine, place: aPlace, dureeEnPlaces: aRecherche.dureeEnPlaces,
                  matiere: aMatiere, classes: aRecherche.classes || [] };
  return moi.AppelerDepuisPage(aSignature, "SaisieCreneauxLibres", donnees, function (aReponse) {
    var refus = GRefusSaisie(aReponse, "Le créneau n'a pas été réservé.");
    if (refus) {
      moi.liste.AjouterMessage(refus.titre, refus.message || aTitre);
      return;
    }
    return aRelire();
  });
}

// Under the lesson's evaluation, the teachers free to join it that week and what adds the one
// chosen; AAjouter receives his element.
ObjetListe.prototype.AjouterProfesseursCours = function (aProfesseurs, aAjouter) {
  var zone = document.getElementById("id_evaluation_cours");
  var professeurs = (aProfesseurs || []).filter(function (aProfesseur) {
    return aProfesseur && aProfesseur.N !== undefined;
  });
  if (!zone || !professeurs.length) return;
  var choix = GElement("select", { id: "id_professeur_ajoute", title: "Professeur à ajouter au cours" },
                       professeurs.map(function (aProfesseur, aIndice) {
                         return GElement("option", { value: String(aIndice), texte: aProfesseur.L || "" });
                       }));
  zone.appendChild(GElement("div", { class: "AjoutProfesseurCours" }, [
    GElement("label", { for: "id_professeur_ajoute", texte: "Ajouter au cours " }), choix, " ",
    GElement("button", { type: "button", id: "id_ajouter_professeur_cours", texte: "Ajouter", onclick: function () {
      aAjouter(professeurs[parseInt(choix.value, 10)]);
    } })]));
};

// The teachers the server finds free for the lesson of the week shown, offered under its
// evaluation; the one chosen joins it and the tab is read again, or the data server's refusal is
// shown with its reasons.
function GProfesseursDuCours(aEspace, aSignature, aTitre, aCours) {
  var moi = aEspace;
  var donnees = { numeroSemaine: moi.SemaineEmploi(), cours: GElementSignature(aCours), genreRessource: GGenreProfesseur };
  return moi.dialogue.Appeler("RessourcesSaisieCours", { _Signature_: aSignature, donnees: donnees }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) {
      moi.liste.AjouterMessage(erreur.titre, erreur.message || aTitre);
      return;
    }
    moi.liste.AjouterProfesseursCours(GValeurVariable(GDonneesReponse(aReponse).liste), function (aProfesseur) {
      GSaisieCours(moi, aSignature, aTitre, aCours, { professeurs: [{ N: aProfesseur.N, G: GGenreProfesseur }] },
                   "Le professeur n'a pas été ajouté au cours.");
    });
  });
}

// Under the lesson's evaluation, its memo of the week shown, which the teacher writes; AEnregistrer
// receives the text (an empty one leaves the lesson no memo).
ObjetListe.prototype.AjouterMemoCours = function (aCours, aEnregistrer) {
  var zone = document.getElementById("id_evaluation_cours");
  if (!zone) return;
  var texte = GElement("textarea", { id: "id_memo_cours", rows: "2", cols: "60", maxlength: "1000" });
  texte.value = aCours.memo !== undefined ? GTexteValeur(aCours.memo) : "";
  zone.appendChild(GElement("div", { class: "MemoCours" }, [
    GElement("label", { for: "id_memo_cours", texte: "Mémo du cours de la semaine" }), GElement("br"), texte, GElement("br"),
    GElement("button", { type: "button", id: "id_enregistrer_memo", texte: "Enregistrer le mémo", onclick: function () {
      aEnregistrer(texte.value);
    } })]));
};

// The memo of the lesson of the week shown written.
function GMemoDuCours(aEspace, aSignature, aTitre, aCours, aTexte) {
  return GSaisieCours(aEspace, aSignature, aTitre, aCours, { memo: aTexte }, "Le mémo n'a pas été enregistré.");
}
