// The views of a reply's data: one generic view (sections, lists of row objects as table rows,
// dates as dd/mm/yyyy, an error as a message) and the week grid of a timetable.

function ObjetListe(aZone) {
  this.zone = aZone;
}

ObjetListe.prototype.Vider = function () {
  while (this.zone.firstChild) this.zone.removeChild(this.zone.firstChild);
};

ObjetListe.prototype.AfficherMessage = function (aTitre, aMessage, aGenre) {
  this.Vider();
  this.zone.appendChild(GMessage(aTitre, aMessage, aGenre));
};

// A message block; the genre "erreur" marks a refusal.
function GMessage(aTitre, aMessage, aGenre) {
  return GElement("div", { class: "Message " + (aGenre || "information"), id: "id_message_page" }, [
    GElement("div", { class: "MessageTitre", texte: aTitre || "" }),
    aMessage ? GElement("div", { class: "MessageTexte" }, GLignesTexte(aMessage)) : null
  ]);
}

// The texts script writes a text's line breaks as "<br>": its lines, each as text, with a line
// break between them. Nothing else of the text is read as markup.
function GLignesTexte(aTexte) {
  var noeuds = [];
  String(aTexte).split(/<br\s*\/?>/i).forEach(function (aLigne, aIndice) {
    if (aIndice > 0) noeuds.push(GElement("br"));
    noeuds.push(aLigne);
  });
  return noeuds;
}

// The typed values of the replies: {"_T": kind, "V": value}.
function GEstVariable(aValeur) {
  return (
    aValeur !== null &&
    typeof aValeur === "object" &&
    !Array.isArray(aValeur) &&
    Object.prototype.hasOwnProperty.call(aValeur, "_T") &&
    Object.prototype.hasOwnProperty.call(aValeur, "V")
  );
}
var GTypeDateTime = 7;

// "dd/mm/yyyy", and the time when it is not midnight, from a date text of the replies.
function GTexteDate(aTexte) {
  var morceaux = /^(\d{1,2})\/(\d{1,2})\/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$/.exec(String(aTexte).trim());
  if (!morceaux) return String(aTexte);
  var deux = function (aNombre) {
    return ("0" + aNombre).slice(-2);
  };
  var texte = deux(morceaux[1]) + "/" + deux(morceaux[2]) + "/" + morceaux[3];
  if (morceaux[4] !== undefined && (parseInt(morceaux[4], 10) !== 0 || morceaux[5] !== "00"))
    texte += " " + deux(morceaux[4]) + ":" + morceaux[5];
  return texte;
}

function GEstObjetLigne(aValeur) {
  return aValeur !== null && typeof aValeur === "object" && !Array.isArray(aValeur) && !GEstVariable(aValeur);
}

// The labels of the answers' fields, as a person reads them; a field that the dictionary does
// not hold reads as its words ("DateDebut" as "Date debut").
var GLibellesChamps = {
  Abbreviation: "Abréviation", ActivitesPrevues: "Activités prévues", Adresse1: "Adresse", Adresse2: "Adresse (suite)",
  Adresse3: "Adresse (suite)", Adresse4: "Adresse (suite)", Appreciation: "Appréciation", Appreciations: "Appréciations",
  Bareme: "Barème", Civilite: "Civilité", CodePostal: "Code postal", Commentaire: "Commentaire",
  CompetencesVisees: "Compétences visées", ConventionSignee: "Convention signée", CourrierPapierAutorise: "Courrier papier autorisé",
  Date: "Date", DateDebut: "Début", DateFin: "Fin", DateNaissance: "Date de naissance", Devoir: "Devoir",
  EMail: "Adresse e-mail", EMailAutorise: "Courriel autorisé", EMailEtablissementAutorise: "Courriel de l'établissement autorisé",
  EMailParentAutorise: "Courriel des parents autorisé", Entreprise: "Entreprise",
  EstDestinataireBulletin: "Destinataire du bulletin", EstDestinataireInfosEleve: "Destinataire des informations sur l'élève",
  EstDestinataireInfosGenerales: "Destinataire des informations générales",
  EstDestinataireInfosProfesseur: "Destinataire des informations des professeurs", ExistePhoto: "Photo",
  EstMaitreDeStage: "Est maître de stage",
  // A visit of an internship: its kind, and whether it is published, as the visits' list titles them.
  Evenement: "Événement", Publier: "Publié",
  IndicatifTel: "Indicatif téléphonique", Informations: "Informations", InfosLiveEdu: "Informations", Libelle: "Libellé",
  LibelleDetail: "Détail", ListeGenres: "Bilan", ListeRessources: "Élèves", Matiere: "Matière",
  Message: "Message", ModalitesConcertation: "Modalités de concertation", ModalitesEvaluation: "Modalités d'évaluation",
  MoyenneClasse: "Moyenne de la classe", MoyenneEleve: "Moyenne de l'élève", Nom: "Nom", Nombre: "Nombre",
  Note: "Note", Objectifs: "Objectifs", Pays: "Pays", Prenoms: "Prénoms", Professeur: "Professeur",
  ProfesseurPrincipal: "Professeur principal", ResponsableLegal: "Responsable légal", SMSAutorise: "SMS autorisés",
  SujetDetaille: "Sujet détaillé", TelephonePortable: "Téléphone portable", TelephoneFixe: "Téléphone fixe",
  TelephoneTravail: "Téléphone professionnel", TypeDeStage: "Type de stage", Ville: "Ville", VolumeHoraire: "Volume horaire",
  Autorisations: "Autorisations", Genre: "Rubrique", Classe: "Classe", Service: "Service", Eleve: "Élève", Periode: "Période",
  Coefficient: "Coefficient", General: "Général", Maitre: "Maître de stage", MaitreDeStage: "Maître de stage",
  Tuteur: "Tuteur", Suivi: "Suivi",
  ListeDJEleve: "Documents joints de l'élève", TailleMaxDocJoint: "Taille maximale d'un document joint",
  Acquis: "Acquis", Competence: "Compétence", Domaine: "Domaine", Item: "Item", Niveau: "Niveau", Pilier: "Pilier",
  ListeNiveauxDAcquisitions: "Niveaux d'acquisition", Allergies: "Allergies", Allergie: "Allergie",
  Restrictions: "Restrictions alimentaires", EstSortiDeLEtablissement: "Sorti de l'établissement",
  NiveauDAcquisition: "Niveau d'acquisition", LibelleComplet: "Intitulé", LanguePourBrevet: "Langue retenue pour le brevet",
  AcquiseParDefaut: "Acquise par défaut", DateValidation: "Date de validation", Evaluations: "Évaluations", Eleves: "Élèves", Medecin: "Médecin", Vaccins: "Vaccins", Observations: "Observations",
  Verrouille: "Verrouillé", Publie: "Publié", TravailAFaire: "Travail à faire", ExcecutionQCM: "QCM",
  // A homework of the homework book: when it is due and given, and for whom.
  PourLe: "Pour le", DonneLe: "Donné le", PourTousLesEleves: "Pour tous les élèves",
  Detail: "Détail", Duree: "Durée", duree: "Durée", justifie: "Justifiée", EstPubliee: "Publiée", DateDemande: "Demandée le",
  EstUneExclusion: "Exclusion", DateProgrammation: "Programmée le", PresentDansDossier: "Dans un dossier",
  // A pupil's absences and latenesses of a day and the exchanges with the family that follow each.
  libellePere: "Événement", regle: "Réglé", dateReponse: "Date de la réponse", media: "Envoyé par",
  mediaR: "Réponse par", libLettre: "Courrier", respEleve: "Interlocuteur", respEleveReponse: "Interlocuteur de la réponse",
  personnel: "Envoyé par le personnel", personnelReponse: "Réponse reçue par", comm: "Commentaire",
  // The school booklet's members.
  appr: "Appréciation", apprAnnuelle: "Appréciation annuelle", classe: "Classe", eleve: "Élève", periode: "Période",
  service: "Service", libelleEnseignement: "Enseignement", listeAvisChefEtab: "Avis du chef d'établissement",
  moyClasse: "Moyenne de la classe", moyEleve: "Moyenne de l'élève", nbElevesTotal: "Nombre d'élèves",
  nombrePeriodes: "Nombre de périodes", rangEleve: "Rang", rangTotal: "Effectif classé",
  tabMoyennes: "Moyennes des élèves", inf8: "Inférieures à 8 (%)", de8a12: "Entre 8 et 12 (%)", sup12: "Supérieures à 12 (%)"
};
// The fields whose values are HTML (a homework's text): read as their text, never as markup.
var GChampsHtml = ["Descriptif"];
// The fields that are settings of the display or identifiers: they decide what a page shows and
// are never shown themselves.
function GChampCache(aCle) {
  return (
    ["N", "G", "P", "T", "Page", "PageZAV", "Chrono", "nom", "Editable", "ParametresAffichage", "NotationClasse", "ActifPour",
     "AvecSaisie", "Indice", "Numero", "NumeroSemaine", "DureeModifiable",
     // How the school booklet lays its lines out and who may change them.
     "editable", "livretEditable", "derniereligne", "dernierDuService", "nombreLignes", "titreDiscipline",
     "titreService", "titreEnseignant", "estSansObligationDeNotation",
     // Which line of a follow-up is its event's, which its label says.
     "estPere",
     // A home page's last grade tells the page whether its assessment is a group's.
     "EstEnGroupe"].indexOf(aCle) >= 0 ||
    // The places of the timetable's grid, which the dates beside them say.
    /^Place(Debut|Fin|Demande)$/.test(aCle) ||
    /^(Avec|avec|Couleur|couleur|Ordre|ordre|Taille|Nombre(Max|Moyennes|Appreciations)|PilierPour|EstDeNiveau)/.test(aCle)
  );
}
function GLibelleChamp(aCle) {
  var cle = String(aCle);
  if (Object.prototype.hasOwnProperty.call(GLibellesChamps, cle)) return GLibellesChamps[cle];
  // A list reads as what it holds ("ListeEleves" as "Élèves").
  var element = cle.replace(/^(liste|Liste)(?=[A-Z])/, "");
  if (element !== cle && Object.prototype.hasOwnProperty.call(GLibellesChamps, element)) return GLibellesChamps[element];
  var mots = element.replace(/_/g, " ").replace(/([a-zé])([A-Z0-9])/g, "$1 $2").split(" ");
  return mots.map(function (aMot, aIndice) {
    return aIndice === 0 ? aMot.charAt(0).toUpperCase() + aMot.substr(1) : aMot.toLowerCase();
  }).join(" ").trim();
}
// An identifier of the base (twelve hexadecimal digits) or the highest cardinal, which stand for
// "none": never a value a person reads.
function GValeurInterne(aTexte) {
  var texte = String(aTexte);
  return /^[0-9A-F]{12}$/.test(texte) && /[A-F]/.test(texte) && /\d/.test(texte) || texte === "4294967295";
}

// The short text of a value in a table cell.
function GTexteValeur(aValeur) {
  if (aValeur === null || aValeur === undefined) return "";
  if (typeof aValeur === "boolean") return aValeur ? "oui" : "non";
  if (typeof aValeur !== "object") return GValeurInterne(aValeur) ? "" : String(aValeur);
  if (GEstVariable(aValeur)) {
    if (aValeur._T === GTypeDateTime) return GTexteDate(aValeur.V);
    if (aValeur._T === GTypeBoolean) return String(aValeur.V) === "true" ? "oui" : "non";
    return GTexteValeur(aValeur.V);
  }
  if (Array.isArray(aValeur)) return aValeur.map(GTexteValeur).join(", ");
  if (aValeur.L !== undefined) return String(aValeur.L);
  return Object.keys(aValeur)
    .filter(function (aCle) {
      return !GChampCache(aCle) && GTexteValeur(aValeur[aCle]) !== "";
    })
    .map(function (aCle) {
      return GLibelleChamp(aCle) + " : " + GTexteChamp(aCle, aValeur[aCle]);
    })
    .join(" ; ");
}
var GTypeBoolean = 2;
// The short text of a field's value, an HTML one read as its text.
function GTexteChamp(aCle, aValeur) {
  return GChampsHtml.indexOf(aCle) >= 0 ? GTexteHtml(aValeur) : GTexteValeur(aValeur);
}

// Rows as a table: one column per member met, the label first; the identifiers, kinds and
// ranks stay hidden.
function GTableLignes(aLignes) {
  var colonnes = [];
  aLignes.forEach(function (aLigne) {
    Object.keys(aLigne).forEach(function (aCle) {
      if (!GChampCache(aCle) && colonnes.indexOf(aCle) < 0) colonnes.push(aCle);
    });
  });
  colonnes.sort(function (aPremiere, aSeconde) {
    return (aPremiere === "L" ? -1 : 0) - (aSeconde === "L" ? -1 : 0);
  });
  var entete = GElement(
    "tr",
    {},
    colonnes.map(function (aColonne) {
      return GElement("th", { texte: aColonne === "L" ? "" : GLibelleChamp(aColonne) });
    })
  );
  var lignes = aLignes.map(function (aLigne) {
    return GElement(
      "tr",
      { class: "LigneDonnees" },
      colonnes.map(function (aColonne) {
        return GElement("td", { texte: GTexteChamp(aColonne, aLigne[aColonne]) });
      })
    );
  });
  return GElement("table", { class: "TableDonnees" }, [GElement("thead", {}, [entete]), GElement("tbody", {}, lignes)]);
}

// A value as a block: lists of objects as tables, objects as nested sections.
function GBlocValeur(aValeur, aProfondeur) {
  if (GEstVariable(aValeur) && aValeur._T !== GTypeDateTime && typeof aValeur.V === "object")
    return GBlocValeur(aValeur.V, aProfondeur);
  if (Array.isArray(aValeur)) {
    if (aValeur.length === 0) return GElement("div", { class: "Vide", texte: "(aucun)" });
    if (aValeur.every(GEstObjetLigne)) return GTableLignes(aValeur);
    return GElement("div", { class: "Valeur", texte: GTexteValeur(aValeur) });
  }
  if (GEstObjetLigne(aValeur) && aProfondeur < 6) {
    var cles = Object.keys(aValeur).filter(function (aCle) {
      return aCle !== "N" && (aCle === "L" || !GChampCache(aCle));
    });
    var simple = cles.every(function (aCle) {
      return aCle === "L" || aCle === "G" || aCle === "P";
    });
    if (simple) return GElement("div", { class: "Valeur", texte: GTexteValeur(aValeur) });
    // The object's label names it; its other members follow.
    return GElement(
      "div",
      { class: "Section" },
      [aValeur.L !== undefined && aValeur.L !== "" ? GElement("div", { class: "LibelleObjet", texte: GTexteValeur(aValeur.L) }) : null].concat(
        cles.filter(function (aCle) {
          return aCle !== "L";
        }).map(function (aCle) {
          return GSection(aCle, aValeur[aCle], aProfondeur + 1);
        }))
    );
  }
  return GElement("div", { class: "Valeur", texte: GTexteValeur(aValeur) });
}

function GSection(aTitre, aValeur, aProfondeur) {
  return GElement("div", { class: "Section" }, [
    GElement("h" + Math.min(3 + aProfondeur, 6), { class: "TitreSection", texte: GLibelleChamp(aTitre) }),
    GBlocValeur(aValeur, aProfondeur)
  ]);
}

// The generic view of a reply: "Erreur" as a message, every other member as a section.
ObjetListe.prototype.AfficherDonnees = function (aTitre, aDonnees) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var cles = Object.keys(aDonnees || {});
  if (cles.length === 0) {
    this.zone.appendChild(GMessage("Aucune donnée", "", "information"));
    return;
  }
  for (var i = 0; i < cles.length; i++)
    if (!GChampCache(cles[i])) this.zone.appendChild(GSection(cles[i], aDonnees[cles[i]], 0));
};

// The numbers of a set text such as "[1..5,7]".
function GNombresEnsemble(aTexte) {
  var nombres = [];
  String(aTexte || "")
    .replace(/[\[\]\s]/g, "")
    .split(",")
    .forEach(function (aMorceau) {
      if (aMorceau === "") return;
      var bornes = aMorceau.split("..");
      var debut = parseInt(bornes[0], 10);
      var fin = bornes.length > 1 ? parseInt(bornes[1], 10) : debut;
      for (var n = debut; n <= fin && n - debut < 10000; n++) nombres.push(n);
    });
  return nombres;
}

function GDateDepuisTexte(aTexte) {
  var morceaux = /^(\d{1,2})\/(\d{1,2})\/(\d{4})(?:\s+(\d{1,2}):(\d{2}))?/.exec(String(aTexte));
  if (!morceaux) return null;
  return new Date(
    parseInt(morceaux[3], 10),
    parseInt(morceaux[2], 10) - 1,
    parseInt(morceaux[1], 10),
    parseInt(morceaux[4] || "0", 10),
    parseInt(morceaux[5] || "0", 10)
  );
}

function GValeurVariable(aValeur) {
  return GEstVariable(aValeur) ? aValeur.V : aValeur;
}

var GNomsJours = ["Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"];

// The week grid: a column per working day, a row per slot of the day, each lesson over its
// slots with its subject, teachers, classes and rooms, on the subject's colour.
// AEvaluer, when given, receives a lesson the user may move, from its cell's button; AFiche,
// when given, asks for a lesson's sheet, shown under the grid.
ObjetListe.prototype.AfficherEmploiDuTemps = function (aTitre, aDonnees, aGeneral, aLundi, aEvaluer, aFiche) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var general = aGeneral || {};
  var placesParJour = parseInt(GValeurVariable(general.PlacesParJour), 10) || 0;
  var heures = GValeurVariable(general.ListeHeures) || [];
  var jours = GNombresEnsemble(GValeurVariable(general.JoursOuvres) || "[1..5]").filter(function (aJour) {
    return aJour >= 1 && aJour <= 7;
  });
  var cours = GCoursAffiches(aDonnees);
  if (placesParJour === 0) {
    cours.forEach(function (aCours) {
      placesParJour = Math.max(placesParJour, (parseInt(GValeurVariable(aCours.Fin), 10) || 0) + 1);
    });
  }
  var libelleHeure = function (aPlace) {
    for (var i = 0; i < heures.length; i++) if (heures[i] && heures[i].G === aPlace) return heures[i].L || "";
    return "";
  };
  // The lessons by day and first slot; the column of a lesson is the day of its date. Its places
  // come as typed values: read raw, every lesson would sit in the day's first row, one slot long.
  var grille = {};
  cours.forEach(function (aCours) {
    var date = GDateDepuisTexte(GValeurVariable(aCours.DateDuCours));
    var debut = parseInt(GValeurVariable(aCours.Debut), 10) || 0;
    var fin = parseInt(GValeurVariable(aCours.Fin), 10);
    if (isNaN(fin)) fin = debut;
    var jour = date ? date.getDay() || 7 : jours[Math.floor(debut / Math.max(placesParJour, 1))];
    var place = debut % Math.max(placesParJour, 1);
    // Lessons that start at the same time (a part of the class beside the whole class) share
    // their cell, which lasts as long as the longest.
    var cle = jour + ":" + place;
    var element = { cours: aCours, duree: Math.max(fin - debut + 1, 1), date: date };
    if (!grille[cle]) grille[cle] = { simultanes: [], duree: 1 };
    grille[cle].simultanes.push(element);
    grille[cle].duree = Math.max(grille[cle].duree, element.duree);
  });
  var couvertes = {};
  var fiche = GElement("div", { class: "Section", id: "id_fiche_cours" });
  var enTetes = [GElement("th", { class: "EnTeteHeure" })].concat(
    jours.map(function (aJour) {
      var texte = GNomsJours[aJour % 7];
      if (aLundi) {
        var date = new Date(aLundi.getFullYear(), aLundi.getMonth(), aLundi.getDate() + aJour - 1);
        texte += " " + ("0" + date.getDate()).slice(-2) + "/" + ("0" + (date.getMonth() + 1)).slice(-2);
      }
      return GElement("th", { class: "EnTeteJour", texte: texte });
    })
  );
  var lignes = [];
  for (var place = 0; place < placesParJour; place++) {
    var cellules = [GElement("th", { class: "Heure", texte: libelleHeure(place) })];
    for (var j = 0; j < jours.length; j++) {
      var cle = jours[j] + ":" + place;
      if (couvertes[cle]) continue;
      var element = grille[cle];
      if (!element) {
        cellules.push(GElement("td", { class: "Creneau" }));
        continue;
      }
      for (var suite = 1; suite < element.duree; suite++) couvertes[jours[j] + ":" + (place + suite)] = true;
      cellules.push(this.CelluleCours(element.simultanes, element.duree, libelleHeure(place), aEvaluer, aFiche && {
        page: this.zone, zone: fiche, demander: aFiche }));
    }
    lignes.push(GElement("tr", {}, cellules));
  }
  this.zone.appendChild(
    GElement("table", { class: "GrilleEmploiDuTemps", id: "id_grille" }, [
      GElement("thead", {}, [GElement("tr", {}, enTetes)]),
      GElement("tbody", {}, lignes)
    ])
  );
  if (cours.length === 0) this.zone.appendChild(GMessage("Aucun cours cette semaine", "", "information"));
  this.zone.appendChild(fiche);
};

// Whether a timetable's answer lets the page show the cancelled lessons: a family's space, whose
// answer says whether the school publishes them, leaves them out when it does not.
function GAvecCoursAnnules(aDonnees) {
  return String(GValeurVariable(aDonnees && aDonnees.AvecCoursAnnule)) !== "false";
}

// The lessons of a timetable's answer that the page shows.
var GStatutCoursAnnule = 3;
function GCoursAffiches(aDonnees) {
  var cours = (aDonnees && GValeurVariable(aDonnees.ListeCours)) || [];
  if (GAvecCoursAnnules(aDonnees)) return cours;
  return cours.filter(function (aCours) {
    return !GCoursAnnule(aCours);
  });
}

// A lesson that does not take place in the week shown comes with the cancelled status as its genre,
// its label only when the base names the reason.
function GCoursAnnule(aCours) {
  return String(aCours.G) === String(GStatutCoursAnnule) || String(GValeurVariable(aCours.estAnnule)) === "true" ||
    String(GValeurVariable(aCours.Annule)) === "true";
}

// The cell of the lessons that start at one place (AElements: each lesson with its date), over
// ADuree places: a lesson alone colours the cell, several each colour their own part of it.
ObjetListe.prototype.CelluleCours = function (aElements, aDuree, aHeure, aEvaluer, aFiche) {
  var moi = this;
  if (aElements.length === 1) {
    var seul = this.ContenuCours(aElements[0], aHeure, aEvaluer, aFiche);
    return GElement("td", { class: "Cours", rowspan: String(aDuree), style: seul.style }, seul.enfants);
  }
  return GElement("td", { class: "Cours", rowspan: String(aDuree) }, aElements.map(function (aElement) {
    var contenu = moi.ContenuCours(aElement, aHeure, aEvaluer, aFiche);
    return GElement("div", { class: "CoursSimultane", style: contenu.style }, contenu.enfants);
  }));
};

// What a lesson's cell shows and its colours. AFiche, when given, holds the page, the zone of
// the lesson's sheet and what asks for it.
ObjetListe.prototype.ContenuCours = function (aElement, aHeure, aEvaluer, aFiche) {
  var cours = aElement.cours;
  var heure = aHeure;
  if (aElement.date && (aElement.date.getHours() || aElement.date.getMinutes()))
    heure = ("0" + aElement.date.getHours()).slice(-2) + ":" + ("0" + aElement.date.getMinutes()).slice(-2);
  // A content without a label (the teacher's grading service of the lesson) is for the pages
  // that enter grades, not for the grid.
  var contenus = (GValeurVariable(cours.Contenus) || [])
    .filter(function (aContenu) {
      return !GEstObjetLigne(aContenu) || (aContenu.L !== undefined && aContenu.L !== "");
    })
    .map(function (aContenu) {
      return GElement("div", { class: "ContenuCours", texte: GTexteValeur(aContenu) });
    });
  var style = "";
  if (cours.CouleurFond) style += "background-color:" + GValeurVariable(cours.CouleurFond) + ";";
  if (cours.CouleurTexte) style += "color:" + GValeurVariable(cours.CouleurTexte) + ";";
  return {
    style: style,
    enfants: [GElement("div", { class: "HeureCours", texte: heure })]
      .concat(contenus)
      .concat(cours.Statut || GCoursAnnule(cours)
        ? [GElement("div", { class: "StatutCours", texte: cours.Statut ? GTexteValeur(cours.Statut) : "Cours annulé" })]
        : [])
      .concat(aEvaluer && String(GValeurVariable(cours.editable)) === "true"
        ? [GElement("button", { type: "button", class: "EvaluerCours", texte: "Où placer ce cours ?", onclick: function () {
          aEvaluer(cours);
        } })]
        : [])
      .concat(aFiche ? [GBoutonDemande(aFiche.page, aFiche.zone, { class: "FicheCours", texte: "Fiche du cours" }, function () {
        return aFiche.demander(cours);
      }, function (aDonnees) {
        GAfficherFicheCours(aFiche.zone, aDonnees);
        if (aDonnees.ficheCDT) GAfficherFicheCDT(aFiche.zone, aDonnees.ficheCDT);
        // Below the week's grid, on a phone the sheet starts under the screen's bottom edge:
        // it is brought up to be read.
        var haut = aFiche.zone.getBoundingClientRect().top;
        if (haut < 0 || haut > window.innerHeight / 2) aFiche.zone.scrollIntoView({ block: "start" });
      })] : [])
  };
};

// A lesson's sheet, as the server gives it: per occurrence (the lesson it replaces, the lesson,
// its substitutes) its subject, day and times, state, teachers, classes, groups and rooms, its
// memo and whether its homework book is written; then, for the staff, the pupils of the lesson.
function GAfficherFicheCours(aZone, aDonnees) {
  var noms = function (aListe) {
    return (GValeurVariable(aListe) || []).map(function (aElement) {
      return aElement.L || "";
    }).join(", ");
  };
  var listes = [["ListeProfesseurs", "Professeurs"], ["ListeClasses", "Classes"], ["ListeGroupes", "Groupes"],
                ["ListeParties", "Parties de classe"], ["ListeSalles", "Salles"]];
  var cours = GValeurVariable(aDonnees.listeCours) || [];
  if (!cours.length) {
    aZone.appendChild(GMessage("Fiche du cours", "Ce cours n'est pas consultable.", "information"));
    return;
  }
  cours.forEach(function (aCours, aIndice) {
    var date = GTexteValeur(aCours.DateCours).substr(0, 10);
    var matiere = (aCours.matiere && aCours.matiere.L) || "";
    aZone.appendChild(GElement("h3", { class: "TitreSection", texte: "Fiche du cours" + (matiere ? " - " + matiere : "") }));
    var lignes = [["Date", date], ["Horaire", GTexteValeur(aCours.HeureDebut) + " - " + GTexteValeur(aCours.HeureFin)]];
    if (aCours.Statut !== undefined) lignes.push(["État", GTexteValeur(aCours.Statut)]);
    listes.forEach(function (aListe) {
      var texte = noms(aCours[aListe[0]]);
      if (texte) lignes.push([aListe[1], texte]);
    });
    if (aCours.memo !== undefined) lignes.push(["Mémo", GTexteValeur(aCours.memo)]);
    // The server tells it where the timetable shows the homework book (the teacher's desktop);
    // elsewhere the homework-book sheet read with the lesson's does.
    var renseigne = GValeurVariable(aCours.avecCDT) === "true" ||
      (aDonnees.ficheCDT !== undefined && aCours.N === aDonnees.coursFicheCDT && GAvecCahierDeTextesDansFiche(aDonnees.ficheCDT));
    lignes.push(["Cahier de textes", renseigne ? "renseigné" : "non renseigné"]);
    aZone.appendChild(GTableColonnes("id_fiche_cours_" + aIndice, ["", ""], lignes, "ChampFicheCours"));
  });
  var eleves = GValeurVariable(aDonnees.listeEleves);
  if (!eleves) return;
  var avecClasse = GValeurVariable(aDonnees.afficherClasse) === "true";
  aZone.appendChild(GTableColonnes("id_fiche_cours_eleves", ["Élève"].concat(avecClasse ? ["Classe"] : []),
                                   eleves.map(function (aEleve) {
                                     return [aEleve.L || ""].concat(avecClasse ? [(aEleve.classe && aEleve.classe.L) || ""] : []);
                                   }), "EleveFicheCours"));
}

// The places of the week where a lesson could go, from the server's evaluation: a place
// without diagnostic is possible, else the resources it would clash with are named.
// The label of a place of the week, "Lundi 08:00", from the grid of the general parameters:
// places follow one another day by day over the open days.
function GLibellesPlacesSemaine(aGeneral) {
  var general = aGeneral || {};
  var placesParJour = parseInt(GValeurVariable(general.PlacesParJour), 10) || 1;
  var heures = GValeurVariable(general.ListeHeures) || [];
  var jours = GNombresEnsemble(GValeurVariable(general.JoursOuvres) || "[1..5]");
  var libelleHeure = function (aPlace) {
    for (var i = 0; i < heures.length; i++) if (heures[i] && heures[i].G === aPlace) return heures[i].L || "";
    return String(aPlace);
  };
  return function (aIndice) {
    var jour = jours[Math.floor(aIndice / placesParJour)];
    return (jour !== undefined ? GNomsJours[jour % 7] + " " : "") + libelleHeure(aIndice % placesParJour);
  };
}

ObjetListe.prototype.AfficherEvaluationCours = function (aCours, aReponse, aGeneral) {
  var ancienne = document.getElementById("id_evaluation_cours");
  if (ancienne) ancienne.parentNode.removeChild(ancienne);
  var libellePlace = GLibellesPlacesSemaine(aGeneral);
  var places = GValeurVariable(GDonneesReponse(aReponse).places) || [];
  var possibles = 0;
  var lignes = places.map(function (aPlace, aIndice) {
    var libelle = libellePlace(aIndice);
    var conflits = (GValeurVariable(aPlace.diagRess) || []).map(function (aRessource) {
      return aRessource.L || "";
    }).filter(function (aNom) {
      return aNom;
    });
    var possible = !aPlace.diag && !conflits.length;
    if (possible) possibles++;
    return GElement("tr", { class: "PlaceCours" + (possible ? " Possible" : "") }, [
      GElement("td", { texte: libelle }),
      GElement("td", { texte: possible ? "Possible" : "Impossible" + (conflits.length ? " : " + conflits.join(", ") : "") })
    ]);
  });
  var libelles = (GValeurVariable(aCours.Contenus) || []).filter(function (aContenu) {
    return aContenu.L;
  }).map(function (aContenu) {
    return aContenu.L;
  });
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_evaluation_cours" }, [
    GElement("h3", { class: "TitreSection", texte: "Places possibles pour " + libelles.join(" - ") }),
    GElement("div", { class: "ResumeEvaluation", texte: possibles + " place(s) possible(s) sur " + places.length }),
    GElement("table", { class: "TableDonnees" }, [GElement("tbody", {}, lignes)])
  ]));
};

// The free slots of the week for the teacher: per place whether it and the rooms are free, the
// free rooms and, where something is in the way, what. "sallesL" and the entries of "lP", "lG",
// "lC", "lPa", "lS" point into the reply's lists, whose elements the form's lists (ARessources)
// name by their identifier.
var GResultatsCreneauxLibres = ["Fermé", "Hors grille", "Occupé", "En partie libre", "Libre"];
ObjetListe.prototype.AfficherCreneauxLibres = function (aTitre, aDonnees, aGeneral, aRessources) {
  this.AfficherTitre(aTitre);
  var libellePlace = GLibellesPlacesSemaine(aGeneral);
  var libelles = {};
  ["listeSalles", "listeProfesseurs", "listeClasses", "listeGroupes"].forEach(function (aCle) {
    libelles[aCle] = {};
    (GValeurVariable((aRessources || {})[aCle]) || []).forEach(function (aElement) {
      if (aElement && aElement.N !== undefined) libelles[aCle][aElement.N] = aElement.L || "";
    });
  });
  var noms = function (aListe, aCle) {
    return (GValeurVariable(aListe) || []).map(function (aElement) {
      return (aElement && (aElement.L || (aCle && libelles[aCle][aElement.N]))) || "";
    });
  };
  var salles = noms(aDonnees.salles, "listeSalles");
  var listes = { lP: noms(aDonnees.listeProfesseursD, "listeProfesseurs"),
                 lG: noms(aDonnees.listeGroupesD, "listeGroupes"),
                 lC: noms(aDonnees.listeClassesD, "listeClasses"),
                 lPa: noms(aDonnees.listePartiesD),
                 lS: noms(aDonnees.listeSallesD, "listeSalles") };
  var places = GValeurVariable(aDonnees.places) || [];
  var lignes = [];
  places.forEach(function (aPlace, aIndice) {
    var resultat = parseInt(GValeurVariable(aPlace.res), 10) || 0;
    if (resultat === 0) return;
    var genes = [];
    Object.keys(listes).forEach(function (aCle) {
      (GValeurVariable(aPlace[aCle]) || []).forEach(function (aEntree) {
        var nom = listes[aCle][aEntree.G];
        if (nom) genes.push(nom);
      });
    });
    var libres = aPlace.sallesL ? GNombresEnsemble(GValeurVariable(aPlace.sallesL)).map(function (aIndiceSalle) {
      return salles[aIndiceSalle] || "";
    }).filter(function (aNom) {
      return aNom;
    }) : [];
    lignes.push(GElement("tr", { class: "CreneauLibre" + (resultat === 4 ? " Libre" : "") }, [
      GElement("td", { texte: libellePlace(aIndice) }),
      GElement("td", { texte: (GResultatsCreneauxLibres[resultat] || "") + (genes.length ? " : " + genes.join(", ") : "") }),
      GElement("td", { texte: libres.join(", ") })
    ]));
  });
  if (!lignes.length) {
    this.AjouterMessage(aTitre, "Aucun créneau à afficher.");
    return;
  }
  this.zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_creneaux_libres" }, [
    GElement("thead", {}, [GElement("tr", {}, ["Créneau", "Disponibilité", "Salles libres"].map(function (aTexte) {
      return GElement("th", { texte: aTexte });
    }))]),
    GElement("tbody", {}, lignes)
  ]));
};

// A text as an XML attribute's value, between double quotes.
var GGuillemet = String.fromCharCode(34);
function GXmlAttribut(aValeur) {
  var texte = String(aValeur === undefined || aValeur === null ? "" : aValeur);
  return texte.split("&").join("&amp;").split(GGuillemet).join("&quot;").split("<").join("&lt;");
}

// The root element of a reply's XML, or null.
function GRacineXmlReponse(aReponse) {
  var xml = aReponse && aReponse.xml;
  var texte = xml && typeof xml === "object" && xml.V !== undefined ? xml.V : xml || "";
  var arbre = texte ? new DOMParser().parseFromString(String(texte), "text/xml") : null;
  return arbre && arbre.documentElement && arbre.documentElement.nodeName !== "parsererror"
    ? arbre.documentElement : null;
}

// The children of an element with that name.
function GFilsXml(aNoeud, aNom) {
  return aNoeud ? Array.prototype.filter.call(aNoeud.childNodes, function (aFils) {
    return aFils.nodeName === aNom;
  }) : [];
}

// The generic view of a reply's XML: a value child as a row (its name, its text), an element
// with children as a section titled by its label, an empty element with a label as a row.
var GTypeXmlBoolean = "2";
var GTypeXmlJSON = "22";
function GTexteXml(aNoeud) {
  var texte = aNoeud.textContent;
  var type = aNoeud.getAttribute("T");
  if (type === GTypeXmlBoolean) return texte === "true" ? "oui" : "non";
  if (type === String(GTypeDateTime)) return GTexteDate(texte);
  if (type === GTypeXmlJSON) return GTexteJSON(texte);
  return texte;
}
// An element's JSON object read as its name; a quiz run (an assessment's) is named by its quiz.
function GTexteJSON(aTexte) {
  var valeur;
  try {
    valeur = JSON.parse(aTexte);
  } catch (e) {
    return aTexte;
  }
  return GTexteValeur(valeur && valeur.QCM ? valeur.QCM : valeur);
}
function GBlocXml(aNoeud, aProfondeur) {
  var lignes = [];
  var blocs = [];
  Array.prototype.forEach.call(aNoeud.childNodes, function (aFils) {
    if (aFils.nodeType !== 1 || GChampCache(aFils.nodeName)) return;
    var avecFils = Array.prototype.some.call(aFils.childNodes, function (aPetit) {
      return aPetit.nodeType === 1;
    });
    var sous = avecFils && aProfondeur < 6 ? GBlocXml(aFils, aProfondeur + 1) : null;
    // A named element whose members are all fields left empty (an internship's tutor who has not
    // written his appraisal yet) or not shown (the colour of a visit's kind) reads as a field:
    // what it is, then its name.
    var vide = Array.prototype.every.call(aFils.children, function (aPetit) {
      return GChampCache(aPetit.nodeName) || (!aPetit.firstElementChild && !aPetit.textContent.trim());
    });
    if (sous && vide && aFils.hasAttribute("L")) sous = null;
    // An unnamed element whose members are all settings (what a page lets its user change) has
    // nothing to show, not even its title.
    if (sous && !sous.firstChild && !aFils.hasAttribute("L")) return;
    if (sous) {
      // A school-life event comes as an "Absence" element whatever its kind: its genre names it.
      var genre = aFils.nodeName === "Absence" && GGenresEvenementsVieScolaire[aFils.getAttribute("G")];
      blocs.push(GElement("div", { class: "Section" }, [
        GElement("h" + Math.min(3 + aProfondeur, 6), { class: "TitreSection",
                                                       texte: aFils.getAttribute("L") || genre || GLibelleChamp(aFils.nodeName) }),
        sous
      ]));
    } else {
      var valeur = aFils.hasAttribute("T") || !aFils.hasAttribute("L") ? GTexteXml(aFils) : aFils.getAttribute("L");
      // An empty field says nothing; a lone label (a name of a list) reads as itself.
      if (valeur === "" || GValeurInterne(valeur)) return;
      lignes.push(GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: GLibelleChamp(aFils.nodeName) }),
                                                            GElement("td", { texte: valeur })]));
    }
  });
  var contenu = lignes.length ? [GElement("table", { class: "TableDonnees" }, [GElement("tbody", {}, lignes)])] : [];
  return GElement("div", { class: "Section" }, contenu.concat(blocs));
}

ObjetListe.prototype.AfficherXml = function (aTitre, aReponse) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  if (!racine || !racine.firstElementChild) {
    this.zone.appendChild(GMessage("Aucune donnée", "", "information"));
    return;
  }
  // A page that answers only why it has nothing to show says it as a message.
  var fils = Array.prototype.filter.call(racine.childNodes, function (aFils) {
    return aFils.nodeType === 1 && !GChampCache(aFils.nodeName);
  });
  if (fils.length === 1 && fils[0].nodeName === "Message" && !fils[0].firstElementChild) {
    this.zone.appendChild(GElement("div", { id: "id_vue_xml" }, [GMessage(fils[0].textContent.trim(), "", "information")]));
    return;
  }
  var bloc = GBlocXml(racine, 0);
  bloc.id = "id_vue_xml";
  this.zone.appendChild(bloc);
};

ObjetListe.prototype.AfficherTitre = function (aTitre) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
};

// A message under what the page shows.
ObjetListe.prototype.AjouterMessage = function (aTitre, aMessage) {
  this.zone.appendChild(GElement("div", { class: "Section" }, [GMessage(aTitre, aMessage, "information")]));
};

// A picture that the server drew, under what the page shows; the promise ends once the browser
// has decoded it or given up.
ObjetListe.prototype.AjouterImage = function (aId, aTitre, aUrl) {
  var zone = this.zone;
  return new Promise(function (aFin) {
    var image = GElement("img", { id: aId, class: "Graphique", alt: aTitre, onload: aFin, onerror: aFin });
    zone.appendChild(GElement("div", { class: "Section" }, [GElement("h3", { class: "TitreSection", texte: aTitre }), image]));
    image.src = aUrl;
  });
};

// The booklet's page: the pupil chosen, the button that asks for her booklet, then the link to
// the PDF or the server's refusal. AGenerer answers { url, nom } or { message }.
ObjetListe.prototype.AfficherLivret = function (aTitre, aEleves, aGenerer) {
  this.AfficherTitre(aTitre);
  var choix = GElement("select", { id: "id_eleve_livret", "aria-label": "Élève" },
    aEleves.map(function (aEleve, aIndice) {
      return GElement("option", { value: String(aIndice), texte: aEleve.L || "" });
    }));
  var resultat = GElement("div", { id: "id_resultat_livret", class: "Section" });
  var page = this.zone;
  var bouton = GBoutonDemande(page, resultat, { id: "id_livret_scolaire", texte: "Livret scolaire (PDF)" }, function () {
    return aGenerer(aEleves[parseInt(choix.value, 10) || 0]);
  }, function (aFichier) {
    if (aFichier.url)
      resultat.appendChild(GElement("a", { id: "id_lien_livret", href: aFichier.url, download: aFichier.nom, texte: aFichier.nom }));
    else resultat.appendChild(GMessage("Livret scolaire", aFichier.message, "information"));
  });
  this.zone.appendChild(GElement("div", { class: "Section" }, [aEleves.length > 1 ? choix : GElement("span", { texte: aEleves[0].L || "" }), " ", bouton]));
  this.zone.appendChild(resultat);
};

// The homework-book form of a lesson: its dates, its pupils by class, the next lessons' dates
// (from the reply's XML) and its entry (from its data).
// The homework-book form of a lesson; AEnregistrer, when given, receives the homework the teacher
// writes, due on the date the form proposes.
ObjetListe.prototype.AfficherSaisieCahierDeTextes = function (aTitre, aReponse, aEnregistrer) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  var valeur = function (aNom) {
    var noeud = racine ? racine.getElementsByTagName(aNom)[0] : null;
    return noeud && noeud.parentNode === racine ? noeud.textContent : "";
  };
  var lignes = [
    ["Début", GTexteDate(valeur("DateCoursDeb"))],
    ["Fin", GTexteDate(valeur("DateCoursFin"))],
    ["Travail à faire pour le", GTexteDate(valeur("DateTravailAFaire"))]
  ];
  this.zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_saisie_cdt" }, [
    GElement("tbody", {}, lignes.map(function (aLigne) {
      return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: aLigne[0] }),
                                                        GElement("td", { texte: aLigne[1] })]);
    }))
  ]));
  var classes = GFilsXml(racine, "Classe");
  if (classes.length === 0) this.zone.appendChild(GMessage("Aucun élève", "", "information"));
  var zone = this.zone;
  classes.forEach(function (aClasse) {
    zone.appendChild(GElement("h3", { class: "TitreSection", texte: aClasse.getAttribute("L") || "" }));
    zone.appendChild(GElement("ul", { class: "Section" },
      Array.prototype.map.call(aClasse.getElementsByTagName("Eleve"), function (aEleve) {
        return GElement("li", { class: "EleveCahierDeTextes", texte: aEleve.getAttribute("L") || "" });
      })));
  });
  var donnees = GDonneesReponse(aReponse);
  if (donnees.ListeCahierDeTextes) this.zone.appendChild(GSection("Cahier de textes", donnees.ListeCahierDeTextes, 0));
  var pourLe = valeur("DateTravailAFaire");
  if (!aEnregistrer || !pourLe) return;
  var texte = GElement("textarea", { id: "id_travail_a_faire", rows: "3", cols: "60",
                                     "aria-label": "Travail à faire pour le " + GTexteDate(pourLe) });
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_travail" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_travail",
    texte: "Enregistrer le travail à faire",
    onclick: function () {
      erreur.textContent = "";
      if (!texte.value.trim()) {
        erreur.textContent = "Le travail à faire est à renseigner.";
        return;
      }
      bouton.disabled = true;
      aEnregistrer({ Descriptif: texte.value, PourLe: { _T: GTypeDateTime, V: pourLe } });
    }
  });
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Nouveau travail à faire" }));
  this.zone.appendChild(GElement("div", { class: "Section" }, [texte, GElement("br"), bouton, erreur]));
};

// The form of a new school-life file under the pupil's files: its reason among those the
// file-entry window lists by category, its date, its comment and whether the families see it;
// AEnregistrer receives them.
ObjetListe.prototype.AjouterSaisieDossier = function (aFenetre, aEnregistrer) {
  var groupes = GFilsXml(GRacineXmlReponse(aFenetre), "Categorie").map(function (aCategorie) {
    return GElement("optgroup", { label: aCategorie.getAttribute("L") || "" },
      GFilsXml(aCategorie, "Motif").map(function (aMotif) {
        return GElement("option", { value: aMotif.getAttribute("N") || "", texte: aMotif.getAttribute("L") || "" });
      }));
  }).filter(function (aGroupe) {
    return aGroupe.children.length > 0;
  });
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Nouveau dossier" }));
  if (groupes.length === 0) {
    this.zone.appendChild(GMessage("Aucun motif de dossier", "", "information"));
    return;
  }
  var motif = GElement("select", { id: "id_motif_dossier", "aria-label": "Motif" }, groupes);
  var aujourdhui = new Date();
  var deux = function (aNombre) {
    return (aNombre < 10 ? "0" : "") + aNombre;
  };
  var date = GElement("input", { type: "date", id: "id_date_dossier", "aria-label": "Date",
                                 value: aujourdhui.getFullYear() + "-" + deux(aujourdhui.getMonth() + 1) + "-" +
                                   deux(aujourdhui.getDate()) });
  var commentaire = GElement("textarea", { id: "id_commentaire_dossier", rows: "3", cols: "60", "aria-label": "Commentaire" });
  var publie = GElement("input", { type: "checkbox", id: "id_publie_dossier" });
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_dossier" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_dossier",
    texte: "Enregistrer le dossier",
    onclick: function () {
      erreur.textContent = "";
      var jour = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date.value);
      if (!jour || !motif.value) {
        erreur.textContent = "Le motif et la date du dossier sont à renseigner.";
        return;
      }
      bouton.disabled = true;
      aEnregistrer({ Motif: { N: motif.value }, Date: { _T: GTypeDateTime, V: jour[3] + "/" + jour[2] + "/" + jour[1] },
                     Commentaire: commentaire.value, Publie: publie.checked });
    }
  });
  this.zone.appendChild(GElement("div", { class: "Section" }, [
    motif, " ", date, GElement("br"), commentaire, GElement("br"),
    GElement("label", {}, [publie, " Publié aux familles"]), GElement("br"), bouton, erreur
  ]));
};

// Under the day's follow-ups, the officer's word on each of the day's absences and lateness
// (ATetes, their head lines): its reason among the school's of its kind (AMotifsAbsence or
// AMotifsRetard, the one it has chosen) and whether the case is settled; AEnregistrer receives
// the entry's values.
var GGenreSuiviAbsence = "13";
var GGenreSuiviRetard = "14";

// The day's follow-ups of a pupil (ASuivis, the reply's "Suivi" nodes, each event's head line
// before its exchanges): each event under the name of its kind in the school's words, then each
// of its exchanges with the family under what it is, a sending or an answer received; each
// with its fields in words.
var GTextesGenresSuivis = { 13: ["SuivisAR.Absence", "Absence"], 14: ["SuivisAR.Retard", "Retard"],
                            22: ["SuivisAR.AbsenceRepas", "Absence au repas"],
                            44: ["SuivisAR.AbsenceInternat", "Absence à l'internat"] };
ObjetListe.prototype.AfficherSuivisAbsenceRetard = function (aTitre, aSuivis) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var vue = GElement("div", { class: "Section", id: "id_vue_xml" });
  var evenement = null;
  aSuivis.forEach(function (aSuivi) {
    var tete = (GFilsXml(aSuivi, "estPere")[0] || {}).textContent === "true";
    if (tete || !evenement) {
      var genre = GTextesGenresSuivis[aSuivi.getAttribute("G")] || ["SuivisAR.Absence", "Absence"];
      evenement = GElement("div", { class: "Section EvenementSuivi" }, [
        GElement("h3", { class: "TitreSection", texte: GTexte(genre[0], genre[1]) })]);
      vue.appendChild(evenement);
    }
    if (tete) {
      evenement.appendChild(GBlocXml(aSuivi, 1));
      return;
    }
    // An exchange that only tells the family's answer is a reception.
    var reception = !GFilsXml(aSuivi, "media")[0] && !!GFilsXml(aSuivi, "mediaR")[0];
    evenement.appendChild(GElement("div", { class: "Section EchangeSuivi" }, [
      GElement("h4", { class: "TitreSection", texte: reception ? GTexte("SuivisAR.Reception", "Réception")
                                                               : GTexte("SuivisAR.Envoi", "Envoi") }),
      GBlocXml(aSuivi, 2)]));
  });
  this.zone.appendChild(vue);
};

ObjetListe.prototype.AjouterMotifsSuivis = function (aTetes, aMotifsAbsence, aMotifsRetard, aEnregistrer) {
  var motifs = {};
  motifs[GGenreSuiviAbsence] = aMotifsAbsence;
  motifs[GGenreSuiviRetard] = aMotifsRetard;
  var tetes = aTetes.filter(function (aTete) {
    return (motifs[aTete.getAttribute("G")] || []).length > 0;
  });
  if (!tetes.length) return;
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: GTexte("SuivisAR.ModifierMotif", "Modifier le motif") }));
  tetes.forEach(function (aTete, aIndice) {
    var donne = GFilsXml(aTete, "motif")[0];
    var motif = GElement("select", { id: "id_motif_suivi_" + aIndice, "aria-label": "Motif" },
      motifs[aTete.getAttribute("G")].map(function (aMotif) {
        var option = GElement("option", { value: aMotif.getAttribute("N") || "", texte: aMotif.getAttribute("L") || "" });
        if (donne && donne.getAttribute("N") === aMotif.getAttribute("N")) option.selected = true;
        return option;
      }));
    var reglee = GElement("input", { type: "checkbox", id: "id_regler_suivi_" + aIndice });
    reglee.checked = (GFilsXml(aTete, "regle")[0] || {}).textContent === "true";
    var bouton = GElement("button", {
      type: "button",
      id: "id_enregistrer_motif_suivi_" + aIndice,
      texte: "Enregistrer",
      onclick: function () {
        bouton.disabled = true;
        aEnregistrer({ Suivi: { N: aTete.getAttribute("N") || "" }, Motif: { N: motif.value }, Reglee: reglee.checked });
      }
    });
    this.zone.appendChild(GElement("div", { class: "Section MotifSuivi" }, [
      GElement("label", { for: motif.id, texte: (GValeurFilsXml(aTete, "libellePere") || GValeurFilsXml(aTete, "date")) + " : " }),
      motif, " ", GElement("label", {}, [reglee, " " + GTexte("SuivisAR.ReglerDossier", "Régler le dossier")]), " ", bouton
    ]));
  }, this);
};

// Under the day's follow-ups, the form of a new exchange with the family about one of the day's
// events (ASuivis, their head lines): the medium it went by among AMedias, whom the school spoke
// to and what was said; AEnregistrer receives the entry's values.
ObjetListe.prototype.AjouterSaisieSuivi = function (aSuivis, aMedias, aEnregistrer) {
  if (aSuivis.length === 0) return;
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Nouveau suivi" }));
  if (aMedias.length === 0) {
    this.zone.appendChild(GMessage("Aucun moyen de communication", "", "information"));
    return;
  }
  var option = function (aNoeud, aLibelle) {
    return GElement("option", { value: aNoeud.getAttribute("N") || "", texte: aLibelle });
  };
  var evenement = GElement("select", { id: "id_evenement_suivi", "aria-label": "Événement" }, aSuivis.map(function (aSuivi) {
    return option(aSuivi, GValeurFilsXml(aSuivi, "libellePere") || GValeurFilsXml(aSuivi, "date"));
  }));
  var media = GElement("select", { id: "id_media_suivi", "aria-label": "Envoyé par" }, aMedias.map(function (aMedia) {
    return option(aMedia, aMedia.getAttribute("L") || "");
  }));
  var interlocuteur = GElement("input", { type: "text", id: "id_interlocuteur_suivi", "aria-label": "Interlocuteur" });
  var commentaire = GElement("textarea", { id: "id_commentaire_suivi", rows: "3", cols: "60", "aria-label": "Commentaire" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_suivi",
    texte: "Enregistrer le suivi",
    onclick: function () {
      bouton.disabled = true;
      // The exchange is entered as it happens: it is dated now.
      aEnregistrer({ Suivi: { N: evenement.value }, Media: { N: media.value },
                     Date: { _T: GTypeDateTime, V: GMomentSaisie(new Date()) },
                     Interlocuteur: interlocuteur.value, Commentaire: commentaire.value });
    }
  });
  this.zone.appendChild(GElement("div", { class: "Section" }, [
    GElement("label", { for: "id_evenement_suivi", texte: "Événement : " }), evenement, GElement("br"),
    GElement("label", { for: "id_media_suivi", texte: "Envoyé par : " }), media, GElement("br"),
    GElement("label", { for: "id_interlocuteur_suivi", texte: "Interlocuteur : " }), interlocuteur, GElement("br"),
    commentaire, GElement("br"), bouton
  ]));
};

// The call sheet of a lesson: one row per pupil with a cell per column of the sheet, marked
// where the pupil already has an entry of that column.
// The call sheet: one line per pupil with the lesson's events and a box ticked when the pupil is
// absent from it; AEnregistrer, when given, receives the pupils with their ticks. With ADetail, a
// marked cell unfolds, under the sheet, the pupil's events of that column that ADetail (pupil,
// column) asks for.
// With AFiche, a pupil's name opens her sheet (AFiche (pupil) asks for it) under the sheet.
// With ARetards, the user may enter latenesses: a column "En retard" ticks a pupil late, for the
// school's default duration (ARetards.duree, in minutes) that the teacher may change; a pupil is
// not absent and late at once. ARetards.debut, when given, is the lesson's start as the lines
// date their events: a lateness of another lesson of the day is not this one's.
// With AInfirmerie, the user sends pupils to the infirmary: the sheet's infirmary column ticks
// a pupil gone there during the lesson; she is not absent from it at once, and a visit that the
// line marks locked stays as it is.
ObjetListe.prototype.AfficherSaisieAbsences = function (aTitre, aReponse, aEnregistrer, aDetail, aFiche, aRetards,
                                                       aInfirmerie, aSansAbsences) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  var libelle = function (aColonne) {
    return aColonne.getAttribute("L") || aColonne.textContent || "";
  };
  var colonnes = GFilsXml(GFilsXml(racine, "ListeColonnes")[0], "Colonne");
  var eleves = GFilsXml(GFilsXml(racine, "ListeEleves")[0], "Eleve");
  if (eleves.length === 0) {
    this.zone.appendChild(GMessage("Aucun élève", "", "information"));
    return;
  }
  var entete = GElement("tr", {}, [GElement("th", { texte: "Élève" }), GElement("th", { texte: "Absent" })]
    .concat(aRetards ? [GElement("th", { texte: "En retard" })] : [])
    .concat(colonnes.map(function (aColonne) {
      return GElement("th", { texte: libelle(aColonne) });
    })));
  var cases = [];
  var page = this.zone;
  var detail = GElement("div", { class: "Section", id: "id_detail_absences" });
  var lignes = eleves.map(function (aEleve) {
    var saisies = GFilsXml(GFilsXml(aEleve, "ListeColonnes")[0], "Colonne").map(function (aSaisie) {
      return aSaisie.getAttribute("G");
    });
    var nom = aEleve.getAttribute("L") || "";
    var caseAbsent = GElement("input", { type: "checkbox", class: "CaseAbsent", "aria-label": "Absent : " + nom });
    // The pupil's events come as elements "Absence" of their genre: her absence over the
    // lesson, her lateness, her other events.
    var evenements = function (aGenre) {
      return GFilsXml(aEleve, "Absence").filter(function (aEvenement) {
        return aEvenement.getAttribute("G") === aGenre;
      });
    };
    caseAbsent.checked = evenements(GGenreAbsenceAppel).length > 0;
    // Without the right to mark absences, the user's line says none: the box shows the pupil's.
    if (!aEnregistrer || aSansAbsences) caseAbsent.disabled = true;
    var ligneCase = { N: aEleve.getAttribute("N"), G: parseInt(aEleve.getAttribute("G") || "4", 10), element: caseAbsent,
                      avant: caseAbsent.checked };
    cases.push(ligneCase);
    var celluleRetard = aRetards ? GCelluleRetardAppel(nom, evenements(GGenreRetardAppel).filter(function (aRetard) {
      return !aRetards.debut || (GFilsXml(aRetard, "DateDebut")[0] || {}).textContent === aRetards.debut;
    })[0], aRetards.duree, caseAbsent, !aEnregistrer) : null;
    if (celluleRetard) ligneCase.retard = celluleRetard.etat;
    var caseInfirmerie = aInfirmerie && aEnregistrer ? GCaseInfirmerieAppel(nom, evenements(GGenreInfirmerieAppel)[0], caseAbsent)
      : null;
    if (caseInfirmerie) ligneCase.infirmerie = caseInfirmerie;
    var eleve = { N: aEleve.getAttribute("N"), G: parseInt(aEleve.getAttribute("G") || "4", 10) };
    return GElement("tr", { class: "LigneDonnees" }, [
      aFiche ? GElement("th", { class: "EleveFeuilleAppel" }, [GBoutonDemande(page, detail, {
        class: "FicheEleve", texte: nom, "aria-label": "Fiche de " + nom
      }, function () {
        return aFiche(eleve);
      }, function (aDonnees) {
        GAfficherFicheEleve(detail, nom, aDonnees);
      })]) : GElement("th", { class: "EleveFeuilleAppel", texte: nom }),
      GElement("td", {}, [caseAbsent])
    ].concat(celluleRetard ? [celluleRetard.cellule] : []).concat(colonnes.map(function (aColonne) {
      var marquee = saisies.indexOf(aColonne.getAttribute("G")) >= 0;
      // The infirmary's box, with its events' detail beside it when the pupil has some.
      if (caseInfirmerie && aColonne.getAttribute("G") === GGenreInfirmerieAppel && !aColonne.getAttribute("N"))
        return GElement("td", { class: "InfirmerieFeuilleAppel" }, [caseInfirmerie.element].concat(marquee && aDetail
          ? [" ", GBoutonDemande(page, detail, { class: "DetailAbsences", texte: "✓", "aria-label": libelle(aColonne) + " : " + nom },
                                 function () {
                                   return aDetail(eleve, aColonne);
                                 }, function (aDetailReponse) {
                                   GAfficherDetailAbsences(detail, libelle(aColonne) + " - " + nom, aDetailReponse);
                                 })]
          : []));
      if (!marquee) return GElement("td", { texte: "" });
      if (!aDetail) return GElement("td", { texte: "✓" });
      return GElement("td", {}, [GBoutonDemande(page, detail, {
        class: "DetailAbsences", texte: "✓", "aria-label": libelle(aColonne) + " : " + nom
      }, function () {
        return aDetail(eleve, aColonne);
      }, function (aDetailReponse) {
        GAfficherDetailAbsences(detail, libelle(aColonne) + " - " + nom, aDetailReponse);
      })]);
    })));
  });
  this.zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_feuille_appel" }, [
    GElement("thead", {}, [entete]),
    GElement("tbody", {}, lignes)
  ]));
  this.zone.appendChild(detail);
  if (!aEnregistrer) return;
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_appel",
    texte: "Enregistrer l'appel",
    onclick: function () {
      bouton.disabled = true;
      // Only the pupils whose box the user changed: the others' lines may have changed since the
      // sheet was read, by the teacher or the school-life staff calling the same lesson. A
      // lateness goes only when the user changed it.
      // A visit to the infirmary goes only when the user changed it too.
      aEnregistrer(cases.filter(function (aCase) {
        return aCase.element.checked !== aCase.avant || (aCase.retard && aCase.retard.Change()) ||
          (aCase.infirmerie && aCase.infirmerie.Change());
      }).map(function (aCase) {
        var ligne = { N: aCase.N, G: aCase.G };
        if (aCase.element.checked !== aCase.avant ||
            (!aSansAbsences && (!aCase.infirmerie || !aCase.infirmerie.Change())))
          ligne.Absent = aCase.element.checked;
        if (aCase.retard && aCase.retard.Change()) {
          ligne.Retard = aCase.retard.EnRetard();
          if (ligne.Retard) ligne.DureeRetard = aCase.retard.Duree();
        }
        if (aCase.infirmerie && aCase.infirmerie.Change()) ligne.PassageInfirmerie = aCase.infirmerie.element.checked;
        return ligne;
      }));
    }
  });
  this.zone.appendChild(bouton);
};

// The genres of a pupil's absence, lateness and infirmary visit among her events on the call
// sheet.
var GGenreAbsenceAppel = "13";
var GGenreRetardAppel = "14";
var GGenreInfirmerieAppel = "21";

// A pupil's box of the infirmary column, ticked when she has a visit during the lesson
// (AVisite, her visit's element); ticking it unticks her absent (ACaseAbsent, unless the user may
// not change it), and the other way round. A visit that the line marks locked stays as it is. The
// box, and whether it changed.
function GCaseInfirmerieAppel(aNom, aVisite, aCaseAbsent) {
  var caseInfirmerie = GElement("input", { type: "checkbox", class: "CaseInfirmerie", "aria-label": "Infirmerie : " + aNom });
  caseInfirmerie.checked = !!aVisite;
  var verrouille = !!aVisite && aVisite.getAttribute("A") === "1";
  if (verrouille) caseInfirmerie.disabled = true;
  caseInfirmerie.addEventListener("change", function () {
    if (caseInfirmerie.checked && aCaseAbsent.checked && !aCaseAbsent.disabled) aCaseAbsent.checked = false;
  });
  aCaseAbsent.addEventListener("change", function () {
    if (aCaseAbsent.checked && caseInfirmerie.checked && !verrouille) caseInfirmerie.checked = false;
  });
  return {
    element: caseInfirmerie,
    Change: function () {
      return caseInfirmerie.checked !== !!aVisite;
    }
  };
}

// A pupil's cell of the lateness column: a box that ticks her late, and the minutes of her
// lateness, which start at her lateness's own (ARetard, her lateness element, when she has one)
// or at the school's default (ADuree). Ticking her late unticks her absent (ACaseAbsent, unless the
// user may not change it), and the other way round. A lateness entered by another, which the line
// marks locked, stays as it is.
// The cell, and its state: whether she is late, for how long, and whether either changed.
function GCelluleRetardAppel(aNom, aRetard, aDuree, aCaseAbsent, aLectureSeule) {
  var dureeLue = aRetard ? parseInt(GValeurFilsXml(aRetard, "Duree"), 10) : NaN;
  var dureeAvant = dureeLue > 0 ? dureeLue : aDuree;
  var caseRetard = GElement("input", { type: "checkbox", class: "CaseRetard", "aria-label": "Retard : " + aNom });
  caseRetard.checked = !!aRetard;
  var champ = GElement("input", { type: "number", class: "DureeRetard", min: "1", max: "1440", step: "1",
                                  value: String(dureeAvant), "aria-label": "Durée du retard en minutes : " + aNom });
  var verrouille = aLectureSeule || (aRetard && aRetard.getAttribute("A") === "1");
  if (verrouille) caseRetard.disabled = true;
  var minutes = GElement("span", { class: "ChampDureeRetard" }, [champ, " min"]);
  var afficher = function () {
    minutes.hidden = !caseRetard.checked;
    champ.disabled = !!verrouille || !caseRetard.checked;
  };
  caseRetard.addEventListener("change", function () {
    if (caseRetard.checked && aCaseAbsent.checked && !aCaseAbsent.disabled) aCaseAbsent.checked = false;
    afficher();
  });
  aCaseAbsent.addEventListener("change", function () {
    if (aCaseAbsent.checked && caseRetard.checked && !verrouille) caseRetard.checked = false;
    afficher();
  });
  afficher();
  var duree = function () {
    var valeur = parseInt(champ.value, 10);
    return valeur >= 1 && valeur <= 1440 ? valeur : dureeAvant;
  };
  return {
    cellule: GElement("td", { class: "RetardFeuilleAppel" }, [caseRetard, " ", minutes]),
    etat: {
      EnRetard: function () {
        return caseRetard.checked;
      },
      Duree: duree,
      Change: function () {
        return caseRetard.checked !== !!aRetard || (caseRetard.checked && duree() !== dureeAvant);
      }
    }
  };
}

// The events of one column of the call sheet for one pupil, as the server groups them: a heading
// per subject (or per pupil) in the server's words, then per event its date and what the server
// tells of it (until when, missed places, lateness, reason, nature, who asked, the observation).
function GAfficherDetailAbsences(aZone, aTitre, aReponse) {
  aZone.appendChild(GElement("h3", { class: "TitreSection", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  var evenements = GFilsXml(racine, "Absence");
  if (!evenements.length) {
    aZone.appendChild(GMessage(GValeurFilsXml(racine, "Message") || "Aucun évènement", "", "information"));
    return;
  }
  var lignes = [];
  evenements.forEach(function (aEvenement) {
    if (GValeurFilsXml(aEvenement, "EstUnDeploiement") === "oui") {
      lignes.push(GElement("tr", { class: "GroupeDetailAbsences" }, [
        GElement("th", { colspan: "2", texte: aEvenement.getAttribute("L") || "" })]));
      return;
    }
    var avec = function (aPrefixe, aNom, aSuffixe) {
      var valeur = GValeurFilsXml(aEvenement, aNom);
      return valeur && valeur !== "0" && valeur !== "non" ? aPrefixe + valeur + (aSuffixe || "") : "";
    };
    var details = [
      avec("jusqu'au ", "DateFin"), avec("", "Duree", " min de retard"), avec("motif : ", "Motif"),
      avec("nature : ", "Nature"), avec("demandée par ", "Demandeur"), avec("", "Observation"),
      GValeurFilsXml(aEvenement, "AbsentAuDernierCours") === "oui" ? "absent au dernier cours" : "",
      GValeurFilsXml(aEvenement, "HorsCours") === "oui" ? "hors cours" : ""
    ].filter(function (aTexte) {
      return aTexte;
    });
    lignes.push(GElement("tr", { class: "LigneDonnees EvenementDetailAbsences" }, [
      GElement("td", { texte: GValeurFilsXml(aEvenement, "DateDebut") }),
      GElement("td", { texte: details.join(" ; ") })
    ]));
  });
  aZone.appendChild(GElement("table", { class: "TableDonnees", id: "id_table_detail_absences" }, [
    GElement("thead", {}, [GElement("tr", {}, [GElement("th", { texte: "Date" }), GElement("th", { texte: "Détail" })])]),
    GElement("tbody", {}, lignes)
  ]));
}

// A pupil's sheet as the server gives it to her teachers and the staff: her identity, her
// schooling, then her guardians and other contacts when the user may see them; only what the
// server wrote, each under its name in words. A name is the sheet's text of its key when it has
// one (the server writes them for the teachers' and the staff's spaces, which show the sheet),
// with the text of its hint key as its explanation.
var GChampsFicheEleve = {
  Identite: [["nom", "Nom"], ["prenom", "Prénom"], ["prenom2", "Deuxième prénom"], ["prenom3", "Troisième prénom"],
             ["ine", "Identifiant national (INE)"], ["dateNaiss", "Né(e) le", "ne"], ["villeNaiss", "Lieu de naissance"],
             ["estMajeur", "Majeur", "majeur"], ["adresse1", "Adresse"], ["adresse2", ""], ["adresse3", ""], ["adresse4", ""],
             ["CP", "Code postal"], ["ville", "Ville"], ["pays", "Pays"], ["telPort", "Téléphone portable"],
             ["email", "Adresse e-mail"], ["existePhoto", "Photo"]],
  Scolarite: [["classe", "Classe"], ["regime", "Régime"], ["midi", "Midi", "midi"], ["soir", "Soir", "soir"],
              ["options", "Options", "options"], ["useTransport", "Utilise un transport scolaire", "utiliseTransport"],
              ["APER", "APER", "APER", "hintAPER"], ["ASSR1", "ASSR1", "ASSR1", "hintASSR1"],
              ["ASSR2", "ASSR2", "ASSR2", "hintASSR2"], ["APS", "APS", "APS", "hintAPS"], ["PSC1", "PSC1", "PSC1", "hintPSC1"]],
  Personne: [["nom", "Nom"], ["lienParente", "Lien de parenté"], ["adresse1", "Adresse"], ["adresse2", ""],
             ["adresse3", ""], ["adresse4", ""], ["CP", "Code postal"], ["ville", "Ville"], ["pays", "Pays"],
             ["telFixe", "Téléphone fixe"], ["telPort", "Téléphone portable"], ["telAutre", "Autre téléphone"],
             ["email", "Adresse e-mail"], ["autoriseEmail", "Accepte les e-mails"], ["profession", "Profession"],
             ["accepteInfosProf", "Accepte les informations des professeurs"]]
};
function GTexteFicheEleve(aCle, aDefaut) {
  return aCle ? GTexte("FicheEleve." + aCle, aDefaut) : aDefaut;
}
function GAfficherFicheEleve(aZone, aNom, aDonnees) {
  var lignes = function (aObjet, aChamps) {
    var resultat = [];
    aChamps.forEach(function (aChamp) {
      var texte = GTexteValeur((aObjet || {})[aChamp[0]]);
      if (texte === "") return;
      // An address's further lines go under its first.
      if (!aChamp[1] && resultat.length) resultat[resultat.length - 1][1] += ", " + texte;
      else resultat.push([GTexteFicheEleve(aChamp[2], aChamp[1]), texte, GTexteFicheEleve(aChamp[3], "")]);
    });
    return resultat;
  };
  var titre = function (aTitre) {
    aZone.appendChild(GElement("h4", { class: "TitreSection", texte: aTitre }));
  };
  var table = function (aId, aLignes) {
    var champs = GTableColonnes(aId, ["", ""], aLignes.map(function (aLigne) {
      return aLigne.slice(0, 2);
    }), "ChampFicheEleve");
    Array.prototype.forEach.call(champs.querySelectorAll("tbody tr"), function (aLigne, aIndice) {
      if (aLignes[aIndice][2]) aLigne.cells[0].title = aLignes[aIndice][2];
    });
    aZone.appendChild(champs);
  };
  aZone.appendChild(GElement("h3", { class: "TitreSection", texte: "Fiche de " + aNom }));
  titre(GTexteFicheEleve("identite", "Identité"));
  table("id_fiche_eleve_identite", lignes(aDonnees.Identite, GChampsFicheEleve.Identite));
  titre("Scolarité");
  table("id_fiche_eleve_scolarite", lignes(aDonnees.Scolarite, GChampsFicheEleve.Scolarite));
  // The guardians, then the other contacts, each list under its heading when the server wrote
  // it; an empty list of other contacts says so.
  [["Responsables", GTexteFicheEleve("responsables", "Responsables"), ""],
   ["AutresContacts", GTexteFicheEleve("autresContacts", "Autres contacts"), GTexteFicheEleve("aucunAutreContact", "Aucun autre contact")]
  ].forEach(function (aListe) {
    var personnes = GValeurVariable(aDonnees[aListe[0]]);
    if (!Array.isArray(personnes) || (!personnes.length && !aListe[2])) return;
    titre(aListe[1]);
    if (!personnes.length) aZone.appendChild(GElement("p", { id: "id_fiche_eleve_" + aListe[0], texte: aListe[2] }));
    personnes.forEach(function (aPersonne, aIndice) {
      table("id_fiche_eleve_" + aListe[0] + "_" + aIndice, lignes(aPersonne, GChampsFicheEleve.Personne));
    });
  });
  if (aDonnees.memosEnAlerte) GAfficherMemosEleve(aZone, aDonnees.memosEnAlerte);
}

// The weeks of the year in which the timetable's resource has lessons, as runs of weeks.
ObjetListe.prototype.AfficherSemainesDePresence = function (aDonnees) {
  var semaines = GNombresEnsemble(GValeurVariable(aDonnees.Domaine) || "");
  var suites = [];
  semaines.forEach(function (aSemaine) {
    var derniere = suites[suites.length - 1];
    if (derniere && derniere[1] === aSemaine - 1) derniere[1] = aSemaine;
    else suites.push([aSemaine, aSemaine]);
  });
  this.zone.appendChild(GElement("p", { class: "Section", id: "id_semaines_presence", texte: suites.length
    ? (semaines.length > 1 ? "Semaines de cours : " : "Semaine de cours : ") + suites.map(function (aSuite) {
      return aSuite[0] === aSuite[1] ? String(aSuite[0]) : aSuite[0] + " à " + aSuite[1];
    }).join(", ")
    : "Aucune semaine de cours." }));
};

// The homework due for the lesson on its day, in the server's words read as text.
ObjetListe.prototype.AfficherTravailDuCours = function (aDonnees) {
  var texte = GTexteHtml(aDonnees.TAFCours);
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_travail_du_cours" }, [
    GElement("h3", { class: "TitreSection", texte: "Travail à faire pour ce cours" }),
    texte ? GElement("div", { class: "MessageTexte", texte: texte }) : GMessage("Aucun travail à faire pour ce cours.", "", "information")
  ]));
};

// The homework that each class of the lesson already has for the day (APourLe), in the server's
// words, read as text.
ObjetListe.prototype.AfficherChargeDeTravail = function (aPourLe, aDonnees) {
  var classes = GValeurVariable(aDonnees.ListeClasses) || [];
  var zone = GElement("div", { class: "Section", id: "id_charge_de_travail" }, [
    GElement("h3", { class: "TitreSection", texte: "Travail déjà donné" + (aPourLe ? " pour le " + GTexteDate(aPourLe).substr(0, 10) : "") })]);
  if (!classes.length) zone.appendChild(GMessage("Aucune classe", "", "information"));
  zone.appendChild(GTableColonnes("id_table_charge_de_travail", ["Classe", "Travail"], classes.map(function (aClasse) {
    return [aClasse.L || "", GTexteHtml(aClasse.ChargeTAF)];
  }), "ChargeDeTravail"));
  this.zone.appendChild(zone);
};

// The plain text of an HTML value of the replies: its markup is read, never inserted.
function GTexteHtml(aValeur) {
  var texte = GEstVariable(aValeur) ? aValeur.V : aValeur;
  if (texte === undefined || texte === null) return "";
  var arbre = new DOMParser().parseFromString(String(texte), "text/html");
  return (arbre.body ? arbre.body.textContent : "").trim();
}

// The date of a typed value as a sortable number; 0 when it has none.
function GOrdreDate(aValeur) {
  var date = GDateDepuisTexte(GValeurVariable(aValeur));
  return date ? date.getTime() : 0;
}

// Rows of a table of given columns, each cell a text.
function GTableColonnes(aId, aEntetes, aLignes, aClasseLigne) {
  // Columns that no heading names (a sheet's name and value) have no heading row.
  var avecEntetes = aEntetes.some(function (aEntete) {
    return aEntete !== "";
  });
  return GElement("table", { class: "TableDonnees", id: aId }, (avecEntetes ? [
    GElement("thead", {}, [GElement("tr", {}, aEntetes.map(function (aEntete) {
      return GElement("th", { texte: aEntete });
    }))])] : []).concat([
    GElement("tbody", {}, aLignes.map(function (aLigne) {
      return GElement("tr", { class: "LigneDonnees " + aClasseLigne }, aLigne.map(function (aCellule) {
        return GElement("td", { texte: aCellule });
      }));
    }))
  ]));
}

// The value of an element's child of that name: its label, or its text read by its type.
function GValeurFilsXml(aNoeud, aNom) {
  var fils = GFilsXml(aNoeud, aNom)[0];
  if (!fils) return "";
  return !fils.hasAttribute("T") && fils.hasAttribute("L") ? fils.getAttribute("L") : GTexteXml(fils);
}
// An element's own text, without that of its children.
function GTextePropreXml(aNoeud) {
  return Array.prototype.filter.call(aNoeud.childNodes, function (aFils) {
    return aFils.nodeType === 3;
  }).map(function (aFils) {
    return aFils.nodeValue;
  }).join("").trim();
}

// The rows ALignes as a table under the page's title, or AMessageVide when there is none; whether
// the table was written.
ObjetListe.prototype.AjouterTableOuMessage = function (aMessageVide, aId, aEntetes, aLignes, aClasseLigne) {
  if (aLignes.length === 0) {
    this.zone.appendChild(GMessage(aMessageVide, "", "information"));
    return false;
  }
  this.zone.appendChild(GTableColonnes(aId, aEntetes, aLignes, aClasseLigne));
  return true;
};

// The page's title, then the reply's XML root; null, once the server's message or the lack of
// data is shown, when the reply holds nothing else.
ObjetListe.prototype.PageXml = function (aTitre, aReponse) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  var message = racine ? GValeurFilsXml(racine, "Message") : "";
  if (racine && !message) return racine;
  this.zone.appendChild(GMessage(message || "Aucune donnée", "", "information"));
  return null;
};

// The report card: the server's message while it is not published, else a line per subject
// (teacher, the pupil's and the class's averages as the card shows them, appraisal) and the
// general appraisals.
ObjetListe.prototype.AfficherBulletin = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var classe = GValeurFilsXml(racine, "Classe");
  if (classe) this.zone.appendChild(GElement("div", { class: "Section", id: "id_classe_bulletin", texte: "Classe : " + classe }));
  var affichage = GFilsXml(racine, "ParametresAffichage")[0];
  var affiche = function (aNom) {
    return !affichage || GValeurFilsXml(affichage, aNom) === "oui";
  };
  var colonnes = [["Matiere", "Matière"], ["Professeur", "Professeur"]];
  if (affiche("AvecCoefficient")) colonnes.push(["Coefficient", "Coefficient"]);
  if (affiche("AvecMoyenneEleve")) colonnes.push(["MoyenneEleve", "Moyenne de l'élève"]);
  if (affiche("AvecMoyenneClasse")) colonnes.push(["MoyenneClasse", "Moyenne de la classe"]);
  colonnes.push(["Appreciation", (affichage && GValeurFilsXml(affichage, "IntituleAppreciation")) || "Appréciation"]);
  var services = [];
  GFilsXml(GFilsXml(racine, "ListeServices")[0], "Service").forEach(function (aService) {
    services.push(aService);
    GFilsXml(aService, "Service").forEach(function (aSousService) {
      services.push(aSousService);
    });
  });
  if (services.length === 0) this.zone.appendChild(GMessage("Aucune matière au bulletin", "", "information"));
  else {
    var table = GTableColonnes("id_bulletin", colonnes.map(function (aColonne) {
      return aColonne[1];
    }), services.map(function (aService) {
      return colonnes.map(function (aColonne) {
        return GValeurFilsXml(aService, aColonne[0]);
      });
    }), "ServiceBulletin");
    // The general line under the subjects, in the columns of the averages shown.
    var general = GFilsXml(racine, "General")[0];
    if (general && affiche("AvecMoyenneGenerale"))
      table.appendChild(GElement("tfoot", {}, [GElement("tr", { class: "LigneMoyenneGenerale" }, colonnes.map(function (aColonne, aIndice) {
        var valeur = aColonne[0] === "MoyenneEleve" || aColonne[0] === "MoyenneClasse" ? GTexteNote(GValeurFilsXml(general, aColonne[0])) : "";
        return GElement("td", { texte: aIndice === 0 ? "Moyenne générale" : valeur });
      }))]));
    this.zone.appendChild(table);
  }
  var generales = GFilsXml(GFilsXml(racine, "ListeAppreciations")[0], "Appreciation").map(function (aAppreciation) {
    return [GValeurFilsXml(aAppreciation, "Intitule"), GTextePropreXml(aAppreciation) || aAppreciation.getAttribute("L") || ""];
  }).filter(function (aLigne) {
    return aLigne[0] || aLigne[1];
  });
  if (generales.length > 0) {
    this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Appréciations générales" }));
    this.zone.appendChild(GTableColonnes("id_appreciations_bulletin", ["", "Appréciation"], generales, "AppreciationBulletin"));
  }
  // The attestations the template shows, under its titles.
  var attestations = GFilsXml(GFilsXml(racine, "ListeAttestations")[0], "Attestation").map(function (aAttestation) {
    return [aAttestation.getAttribute("L") || "", GValeurFilsXml(aAttestation, "Intitule")];
  });
  if (attestations.length > 0) {
    this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Attestations" }));
    this.zone.appendChild(GTableColonnes("id_attestations_bulletin", ["", "Attestation"], attestations, "AttestationBulletin"));
  }
  // The footer's figures, those the card's template shows.
  var absences = GFilsXml(racine, "ListeAbsences")[0];
  var pied = GLibellesPiedBulletin.filter(function (aLibelle) {
    return GFilsXml(absences, aLibelle[0]).length > 0;
  }).map(function (aLibelle) {
    return [aLibelle[1], GValeurFilsXml(absences, aLibelle[0])];
  });
  if (pied.length > 0) {
    this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Absences et retards" }));
    this.zone.appendChild(GTableColonnes("id_absences_bulletin", ["", "Nombre"], pied, "AbsenceBulletin"));
  }
};
var GLibellesPiedBulletin = [
  ["NombreAbsences", "Demi-journées d'absence"],
  ["NombreAbsencesInjustifiees", "Dont non justifiées"],
  ["DureeCoursManques", "Cours manqués"],
  ["NombreRetards", "Retards"],
  ["NombrePunitions", "Punitions"],
  ["NombreSanctions", "Sanctions"]
];

// A meal's dishes in the order the server gives them, the foods of a dish together.
function GTextePlats(aRepas) {
  return GFilsXml(aRepas, "Plat").map(function (aPlat) {
    return GFilsXml(aPlat, "Aliment").map(function (aAliment) {
      return aAliment.getAttribute("L") || aAliment.textContent;
    }).join(", ");
  }).join(" / ");
}

// The week's menus: a line per meal served (its day, its name, its dishes in the order the
// server gives them).
ObjetListe.prototype.AfficherMenus = function (aTitre, aReponse) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  var lignes = [];
  GFilsXml(GFilsXml(racine, "ListeJours")[0], "Jours").forEach(function (aJour) {
    var texteDate = GValeurFilsXml(aJour, "Date");
    var date = GDateDepuisTexte(texteDate);
    var jour = (date ? GNomsJours[date.getDay()] + " " : "") + texteDate;
    GFilsXml(aJour, "Repas").forEach(function (aRepas) {
      lignes.push([jour, aRepas.getAttribute("L") || "", GTextePlats(aRepas)]);
    });
  });
  this.AjouterTableOuMessage("Aucun menu cette semaine", "id_menus",
    ["Jour", "Repas", "Menu"], lignes, "RepasMenu");
};

// The multi-year follow-up: a column per school year (named by the calendar year it starts in),
// the pupil's class of that year, then a line per discipline with her average and her class's.
ObjetListe.prototype.AfficherSuiviPluriannuel = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var annees = GFilsXml(racine, "Annee").map(function (aAnnee) {
    return aAnnee.getAttribute("G") || "";
  });
  var libelle = function (aNoeud) {
    return aNoeud ? aNoeud.getAttribute("L") || "" : "";
  };
  var lignes = [["Classe"].concat(GFilsXml(racine, "Annee").map(function (aAnnee) {
    return libelle(GFilsXml(aAnnee, "Classe")[0]);
  }))];
  GFilsXml(racine, "Matiere").forEach(function (aMatiere) {
    var moyennes = {};
    GFilsXml(aMatiere, "Annee").forEach(function (aAnnee) {
      var classe = GValeurFilsXml(aAnnee, "MoyenneClasse");
      moyennes[aAnnee.getAttribute("G")] = GValeurFilsXml(aAnnee, "MoyenneEleve") + (classe ? " (classe : " + classe + ")" : "");
    });
    lignes.push([libelle(aMatiere)].concat(annees.map(function (aAnnee) {
      return moyennes[aAnnee] || "";
    })));
  });
  this.zone.appendChild(GTableColonnes("id_suivi_pluriannuel", [""].concat(annees.map(function (aAnnee) {
    return aAnnee + "-" + (Number(aAnnee) + 1);
  })), lignes, "SuiviPluriannuel"));
};

// The orientation choices under the page: the list the server answered, each choice a button
// that asks for the next one (AChoisir), an establishment a line with its town, department and
// languages; the server's refusal as a message.
var GGenreEtablissementOrientation = "10";
ObjetListe.prototype.AfficherChoixOrientations = function (aReponse, aErreur, aChoisir) {
  var section = document.getElementById("id_choix_orientations");
  if (section) section.parentNode.removeChild(section);
  section = GElement("div", { class: "Section", id: "id_choix_orientations" });
  this.zone.appendChild(section);
  var racine = aReponse ? GRacineXmlReponse(aReponse) : null;
  var liste = racine ? GFilsXml(racine, "ListeRessources")[0] : null;
  section.appendChild(GElement("h3", { class: "TitreSection", texte: (liste && liste.getAttribute("L")) || "Orientations possibles" }));
  var choix = liste ? GFilsXml(liste, "Ressource") : [];
  if (!choix.length) {
    section.appendChild(GMessage(aErreur || "Aucun choix", "", aErreur ? "erreur" : "information"));
    return;
  }
  choix.forEach(function (aChoix) {
    var libelle = aChoix.getAttribute("L") || "";
    if (aChoix.getAttribute("G") === GGenreEtablissementOrientation) {
      var lieu = [GValeurFilsXml(aChoix, "Ville"), GValeurFilsXml(aChoix, "Departement"), GValeurFilsXml(aChoix, "LV1")]
        .filter(Boolean).join(", ");
      section.appendChild(GElement("div", { class: "Etablissement", texte: libelle + (lieu ? " (" + lieu + ")" : "") }));
      return;
    }
    section.appendChild(GElement("button", { type: "button", class: "ChoixOrientation", texte: libelle, onclick: function () {
      aChoisir({ N: aChoix.getAttribute("N"), G: aChoix.getAttribute("G") });
    } }));
  });
};

// "17:05" from minutes after midnight.
function GHeureMinutes(aMinutes) {
  return ("0" + Math.floor(aMinutes / 60)).slice(-2) + ":" + ("0" + (aMinutes % 60)).slice(-2);
}

// A meeting session's slots of five minutes, each with whether the user or the session is
// unavailable then; slots count from the whole hour before the session's start.
ObjetListe.prototype.AfficherIndisponibilitesRencontre = function (aTitre, aSession, aDonnees) {
  this.AfficherTitre(aTitre);
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: aSession }));
  var debut = Number(GValeurVariable(aDonnees.debutSession)) || 0;
  var duree = Number(GValeurVariable(aDonnees.duree)) || 0;
  var heure = debut - debut % 60;
  var miennes = GNombresEnsemble(GValeurVariable(aDonnees.placesIndisponibilites));
  var fermees = GNombresEnsemble(GValeurVariable(aDonnees.placesIndisponibilitesSession));
  var lignes = [];
  for (var minute = debut - debut % 5; minute < debut + duree; minute += 5) {
    if (minute < debut) continue;
    var place = (minute - heure) / 5;
    lignes.push([GHeureMinutes(minute), fermees.indexOf(place) >= 0 ? "Session fermée" : miennes.indexOf(place) >= 0 ? "Indisponible" : ""]);
  }
  this.zone.appendChild(GTableColonnes("id_indisponibilites_rencontre", ["Heure", "Disponibilité"], lignes, "PlaceRencontre"));
};

// The user's meetings of a session: the time (or "Non Placée"), the subjects, whom he meets and
// the room; the server's message while the planning is not published.
ObjetListe.prototype.AfficherRencontres = function (aTitre, aSession, aDonnees) {
  this.AfficherTitre(aTitre);
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: aSession }));
  var message = GValeurVariable(aDonnees.messageNonPublie);
  if (message) {
    this.zone.appendChild(GMessage(message, "", "information"));
    return;
  }
  var rencontres = GValeurVariable(aDonnees.listeRencontres) || [];
  if (!Array.isArray(rencontres) || !rencontres.length) {
    this.zone.appendChild(GMessage("Aucune rencontre", "", "information"));
    return;
  }
  var libelle = function (aElement) {
    return (aElement && aElement.L) || "";
  };
  this.zone.appendChild(GTableColonnes("id_rencontres", ["Heure", "Matières", "Avec", "Salle"], rencontres.map(function (aRencontre) {
    var avec = aRencontre.professeur ? libelle(aRencontre.professeur)
      : [libelle(aRencontre.eleve), libelle(aRencontre.classe)].filter(Boolean).join(" - ");
    return [GValeurVariable(aRencontre.debut) || "", aRencontre.L || "", avec, libelle(aRencontre.salle)];
  }), "Rencontre"));
};

// The replacements: a line per lesson its teacher's absence cancelled (date, time, subject, the
// absent teacher, who replaced him, the time left untaught when the school shows it), then the
// total replaced.
ObjetListe.prototype.AfficherRemplacements = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var professeurs = function (aCours) {
    return GFilsXml(aCours, "Professeur").map(function (aProfesseur) {
      return aProfesseur.getAttribute("L") || aProfesseur.textContent;
    }).join(", ");
  };
  var lignes = GFilsXml(racine, "Cours").map(function (aCours) {
    var horaire = GValeurFilsXml(aCours, "HeureDebut");
    if (GValeurFilsXml(aCours, "HeureFin")) horaire += " - " + GValeurFilsXml(aCours, "HeureFin");
    return [GValeurFilsXml(aCours, "Date").split(" ")[0], horaire, GValeurFilsXml(aCours, "Matiere"), professeurs(aCours),
            GFilsXml(aCours, "Cours").length ? GFilsXml(aCours, "Cours").map(professeurs).filter(Boolean).join(", ") || "Remplacé"
              : "Non remplacé",
            GValeurFilsXml(aCours, "DureeNonAssuree")];
  });
  if (!this.AjouterTableOuMessage("Aucun remplacement", "id_remplacements",
    ["Date", "Horaire", "Matière", "Professeur absent", "Remplacé par", "Non assuré"], lignes, "Remplacement"))
    return;
  var total = GValeurFilsXml(racine, "DureeRemplacee");
  if (total) this.zone.appendChild(GElement("div", { class: "Section", id: "id_total_remplacements", texte: "Heures remplacées : " + total }));
};

// The school's holidays and bank holidays of the year, each with its first and last day.
ObjetListe.prototype.AfficherVacances = function (aTitre, aFeries) {
  this.AfficherTitre(aTitre);
  var lignes = aFeries.map(function (aFerie) {
    return [aFerie.L || "", GTexteDate(GValeurVariable(aFerie.dateDebut) || ""), GTexteDate(GValeurVariable(aFerie.dateFin) || "")];
  });
  this.AjouterTableOuMessage("Aucune période de vacances n'est enregistrée pour cette année", "id_vacances",
    ["Vacances", "Du", "Au"], lignes, "Vacances");
};

// The school-life staff's lists, one line per absence or lateness (of the days chosen),
// punishment or exemption (over the year) of the pupils of the classes they follow.
var GGenreRetard = "14";
// AUnJour: the list is of a single day.
ObjetListe.prototype.AfficherAbsencesEtRetards = function (aTitre, aReponse, aUnJour) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var lignes = GFilsXml(GFilsXml(racine, "ListeAbsencesEtRetards")[0], "Absence").map(function (aAbsence) {
    var retard = aAbsence.getAttribute("G") === GGenreRetard;
    return [GValeurFilsXml(aAbsence, "Eleve"), GValeurFilsXml(aAbsence, "Classe"), retard ? "Retard" : "Absence",
            GValeurFilsXml(aAbsence, "DateDebut"),
            retard ? GValeurFilsXml(aAbsence, "Duree") + " min" : GValeurFilsXml(aAbsence, "DateFin"),
            GValeurFilsXml(aAbsence, "justifie"), GValeurFilsXml(aAbsence, "Motif")];
  });
  this.AjouterTableOuMessage(aUnJour ? "Aucune absence ni aucun retard ce jour-là" : "Aucune absence ni aucun retard sur ces jours",
    "id_absences_et_retards",
    ["Élève", "Classe", "Nature", "Début", "Fin ou durée", "Justifié", "Motif"], lignes, "AbsenceOuRetard");
};

ObjetListe.prototype.AfficherPunitions = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var lignes = GFilsXml(GFilsXml(racine, "ListePunitions")[0], "Punition").map(function (aPunition) {
    var seance = GFilsXml(aPunition, "ProgrammationPunition")[0];
    return [GValeurFilsXml(aPunition, "Eleve"), GValeurFilsXml(aPunition, "Classe"), GValeurFilsXml(aPunition, "Nature"),
            GValeurFilsXml(aPunition, "ProfesseurDemandeur") || GValeurFilsXml(aPunition, "PersonnelDemandeur"),
            seance ? GValeurFilsXml(seance, "DateExecution") : "", GValeurFilsXml(aPunition, "DureePunition") + " min",
            GValeurFilsXml(aPunition, "CommentaireDemande")];
  });
  this.AjouterTableOuMessage("Aucune punition programmée cette année", "id_punitions",
    ["Élève", "Classe", "Punition", "Demandée par", "Date", "Durée", "Motif de la demande"], lignes, "Punition");
};

// Under the punishments' table, the officer's word on a session she supervises: whether the
// pupil did it, the session's state as saved chosen; AEnregistrer receives the entry's values.
var GEtatPunitionEffectuee = "1";
var GEtatPunitionNonEffectuee = "2";
ObjetListe.prototype.AjouterSaisiePunition = function (aReponse, aEnregistrer) {
  var seances = [];
  GFilsXml(GFilsXml(GRacineXmlReponse(aReponse), "ListePunitions")[0], "Punition").forEach(function (aPunition) {
    GFilsXml(aPunition, "ProgrammationPunition").forEach(function (aSeance) {
      seances.push({ N: aSeance.getAttribute("N") || "", Etat: aSeance.getAttribute("G") || "",
                     L: [GValeurFilsXml(aPunition, "Eleve"), GValeurFilsXml(aPunition, "Nature"),
                         GTexteDate(GValeurFilsXml(aSeance, "DateExecution"))].join(" - ") });
    });
  });
  if (seances.length === 0) return;
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Réalisation d'une punition" }));
  var etat = GElement("select", { id: "id_etat_punition", "aria-label": "Réalisation" }, [
    GElement("option", { value: "", texte: "Non renseignée" }),
    GElement("option", { value: GEtatPunitionEffectuee, texte: "Effectuée" }),
    GElement("option", { value: GEtatPunitionNonEffectuee, texte: "Non effectuée" })
  ]);
  var seance = GElement("select", {
    id: "id_seance_punition",
    "aria-label": "Punition",
    onchange: function () {
      montrerEtat();
    }
  }, seances.map(function (aSeance) {
    return GElement("option", { value: aSeance.N, texte: aSeance.L });
  }));
  var montrerEtat = function () {
    var saisi = (seances.filter(function (aUne) {
      return aUne.N === seance.value;
    })[0] || {}).Etat;
    etat.value = saisi === GEtatPunitionEffectuee || saisi === GEtatPunitionNonEffectuee ? saisi : "";
  };
  montrerEtat();
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_punition" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_punition",
    texte: "Enregistrer",
    onclick: function () {
      erreur.textContent = "";
      if (!etat.value) {
        erreur.textContent = "Dire si la punition a été effectuée.";
        return;
      }
      bouton.disabled = true;
      aEnregistrer({ ProgrammationPunition: { N: seance.value },
                     Effectuee: etat.value === GEtatPunitionEffectuee });
    }
  });
  this.zone.appendChild(GElement("div", { class: "Section" }, [
    GElement("label", { for: "id_seance_punition", texte: "Punition : " }), seance, " ", etat, " ", bouton, erreur
  ]));
};

ObjetListe.prototype.AfficherDispenses = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var lignes = GFilsXml(GFilsXml(racine, "ListeDispenses")[0], "Dispense").map(function (aDispense) {
    return [GValeurFilsXml(aDispense, "Eleve"), GValeurFilsXml(aDispense, "Classe"), GValeurFilsXml(aDispense, "Matiere"),
            GValeurFilsXml(aDispense, "DateDebut"), GValeurFilsXml(aDispense, "DateFin"),
            GValeurFilsXml(aDispense, "HeuresPerdues"), GValeurFilsXml(aDispense, "Commentaire")];
  });
  this.AjouterTableOuMessage("Aucune dispense cette année", "id_dispenses",
    ["Élève", "Classe", "Matière", "Du", "Au", "Heures perdues", "Commentaire"], lignes, "Dispense");
};

// A choice among AEleves, AEleve chosen, under the page's title; AChoisir receives another.
ObjetListe.prototype.AjouterChoixEleve = function (aId, aEleves, aEleve, aChoisir) {
  this.AjouterChoix(aId, "Élève", aEleves, aEleve, aChoisir);
};

// A choice box under the page's title: AChoisir gets the element chosen.
ObjetListe.prototype.AjouterChoix = function (aId, aLibelle, aElements, aElement, aChoisir) {
  var choix = GElement("select", {
    id: aId,
    "aria-label": aLibelle,
    onchange: function () {
      aChoisir(aElements[parseInt(choix.value, 10)] || aElement);
    }
  }, aElements.map(function (aUn, aIndice) {
    return GElement("option", { value: String(aIndice), texte: aUn.L });
  }));
  choix.value = String(Math.max(0, aElements.indexOf(aElement)));
  var titre = this.zone.querySelector(".TitrePage");
  // Named on the page as the call sheet's week and lesson are, not only for a screen reader.
  var bloc = GElement("div", { class: "Section" }, [GElement("label", { for: aId, texte: aLibelle + " : " }), choix]);
  if (titre && titre.nextSibling) this.zone.insertBefore(bloc, titre.nextSibling);
  else this.zone.appendChild(bloc);
};

// The news: each item with its category, its text (markup shown as text) and its signatory.
ObjetListe.prototype.AfficherActualites = function (aTitre, aReponse) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  var actualites = GFilsXml(GFilsXml(racine, "Actualites")[0], "Actualite");
  if (actualites.length === 0) {
    this.zone.appendChild(GMessage("Aucune actualité", "", "information"));
    return;
  }
  var zone = this.zone;
  actualites.forEach(function (aActualite) {
    zone.appendChild(GElement("div", { class: "Section Actualite" }, [
      GElement("h3", { class: "TitreSection TitreActualite", texte: aActualite.getAttribute("L") || "" }),
      GElement("div", { class: "CategorieActualite", texte: GValeurFilsXml(aActualite, "Categorie") }),
      GElement("div", { class: "TexteActualite", texte: GTexteHtml(GValeurFilsXml(aActualite, "Message")) }),
      GElement("div", { class: "SignataireActualite", texte: GValeurFilsXml(aActualite, "Signataire") })
    ]));
  });
};

// The kinds of the school-life events, by the genre of their element.
var GGenresEvenementsVieScolaire = {
  13: "Absence", 14: "Retard", 21: "Passage à l'infirmerie", 22: "Absence au repas", 41: "Punition",
  42: "Sanction", 44: "Absence à l'internat", 46: "Observation"
};

// The pupil's school life: the server's message when nothing is published, else her events by
// date (kind, from, to, duration, justified, motive).
ObjetListe.prototype.AfficherVieScolaire = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var table = GTableVieScolaire("id_vie_scolaire", racine);
  this.zone.appendChild(table || GMessage("Aucun évènement de vie scolaire", "", "information"));
};
// The school-life events under that node, by date, as a table; null without any.
function GTableVieScolaire(aId, aNoeud) {
  var evenements = GFilsXml(aNoeud, "Absence").map(function (aEvenement) {
    var debut = GValeurFilsXml(aEvenement, "DateDebut") || GValeurFilsXml(aEvenement, "Date") ||
      GValeurFilsXml(aEvenement, "DateDemande");
    var justifie = GValeurFilsXml(aEvenement, "justifie");
    // A lateness counts its minutes.
    var minutes = GValeurFilsXml(aEvenement, "Duree");
    return {
      ordre: GOrdreDate(debut),
      cellules: [
        GGenresEvenementsVieScolaire[aEvenement.getAttribute("G")] || aEvenement.getAttribute("L") || "",
        debut, GValeurFilsXml(aEvenement, "DateFin"),
        GValeurFilsXml(aEvenement, "NbrHeures") || (minutes ? minutes + " min" : ""),
        justifie,
        GValeurFilsXml(aEvenement, "Motif") || GValeurFilsXml(aEvenement, "justification")
      ]
    };
  });
  evenements.sort(function (aPremier, aSecond) {
    return aPremier.ordre - aSecond.ordre;
  });
  if (evenements.length === 0) return null;
  return GTableColonnes(aId, ["", "Du", "Au", "Durée", "Justifié", "Motif"], evenements.map(function (aEvenement) {
    return aEvenement.cellules;
  }), "EvenementVieScolaire");
}

// The reasons the parents give for their child's absences and lateness, when the school lets
// them: one line per absence or lateness that the school has neither settled nor given its own
// reason, with the school's reasons of its kind to choose from (AMotifs for the absences,
// AMotifsRetards for the lateness; the one given already chosen) and what the school made of
// it; AEnregistrer receives the event and the reason chosen.
ObjetListe.prototype.AjouterMotifsParents = function (aReponse, aMotifs, aEnregistrer, aMotifsRetards) {
  var racine = GRacineXmlReponse(aReponse);
  var autorisations = GFilsXml(racine, "Autorisations")[0];
  if (!autorisations) return;
  var genres = [
    { genre: GGenreRessourceAbsence, autorisation: "SaisieMotifAbsence", motifs: aMotifs, prefixe: "id_motif_parent_",
      titre: "Raison des absences", libelle: "Raison de l'absence", manque: "Choisissez la raison de l'absence.",
      date: function (aEvenement) {
        var fin = GValeurFilsXml(aEvenement, "DateFin");
        return "Absence du " + GValeurFilsXml(aEvenement, "DateDebut") + (fin ? " au " + fin : "") + " : ";
      } },
    { genre: GGenreRessourceRetard, autorisation: "SaisieMotifRetard", motifs: aMotifsRetards || [], prefixe: "id_motif_retard_parent_",
      titre: "Raison des retards", libelle: "Raison du retard", manque: "Choisissez la raison du retard.",
      date: function (aEvenement) {
        return "Retard du " + GValeurFilsXml(aEvenement, "Date") + " : ";
      } }
  ];
  genres.forEach(function (aGenre) {
    if (GValeurFilsXml(autorisations, aGenre.autorisation) !== "oui") return;
    var evenements = GFilsXml(racine, "Absence").filter(function (aEvenement) {
      return aEvenement.getAttribute("G") === String(aGenre.genre) && GValeurFilsXml(aEvenement, "Reglee") !== "oui" &&
        !GFilsXml(aEvenement, "Motif").length;
    });
    if (!evenements.length || !aGenre.motifs.length) return;
    this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: aGenre.titre }));
    evenements.forEach(function (aEvenement, aIndice) {
      var donne = GFilsXml(aEvenement, "MotifParent")[0];
      var choix = GElement("select", { id: aGenre.prefixe + aIndice, "aria-label": aGenre.libelle },
        [GElement("option", { value: "", texte: "Choisir une raison" })].concat(aGenre.motifs.map(function (aMotif) {
          var option = GElement("option", { value: aMotif.N, texte: aMotif.L || "" });
          if (donne && donne.getAttribute("N") === aMotif.N) option.selected = true;
          return option;
        })));
      var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_" + aGenre.prefixe.slice(3) + aIndice });
      var bouton = GElement("button", {
        type: "button",
        id: "id_enregistrer_" + aGenre.prefixe.slice(3) + aIndice,
        texte: "Donner la raison",
        onclick: function () {
          erreur.textContent = "";
          if (!choix.value) {
            erreur.textContent = aGenre.manque;
            return;
          }
          bouton.disabled = true;
          aEnregistrer({ N: aEvenement.getAttribute("N"), G: aGenre.genre }, { N: choix.value });
        }
      });
      this.zone.appendChild(GElement("div", { class: "Section MotifParent", id: "id_" + (aGenre.genre === GGenreRessourceAbsence ? "absence" : "retard") +
                                              "_motif_parent_" + aIndice }, [
        GElement("label", { for: choix.id, texte: aGenre.date(aEvenement) }),
        choix, " ", bouton,
        GElement("div", { class: "EtatMotifParent", texte: GValeurFilsXml(aEvenement, "Message") }), erreur
      ]));
    }, this);
  }, this);
};
// The genres of an absence and of a lateness among the school-life events.
var GGenreRessourceAbsence = 13;
var GGenreRessourceRetard = 14;

// The homework book: the homework by the day it is due, then the lessons' entries by date. The
// mobile spaces' tabs of the homework and of the lessons' contents (ASections "travaux" or
// "contenus") each show their own part of it.
ObjetListe.prototype.AfficherCahierDeTextes = function (aTitre, aDonnees, aSections) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var travaux = ((aDonnees.ListeTravauxAFaire || {}).TravailAFaire || []).slice();
  travaux.sort(function (aPremier, aSecond) {
    return GOrdreDate(aPremier.PourLe) - GOrdreDate(aSecond.PourLe);
  });
  if (aSections !== "contenus") {
    this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Travail à faire" }));
    if (travaux.length === 0) this.zone.appendChild(GMessage("Aucun travail à faire", "", "information"));
    else
      this.zone.appendChild(GTableColonnes("id_travail_a_faire", ["Pour le", "Matière", "Travail", "Donné le"],
        travaux.map(function (aTravail) {
          return [GTexteValeur(aTravail.PourLe), GTexteValeur(aTravail.Matiere),
                  GTexteHtml(aTravail.Descriptif), GTexteValeur(aTravail.DonneLe)];
        }), "TravailAFaire"));
  }
  if (aSections === "travaux") return;
  var cahiers = ((aDonnees.ListeCahierDeTextes || {}).CahierDeTextes || []).slice();
  cahiers.sort(function (aPremier, aSecond) {
    return GOrdreDate(aPremier.Date) - GOrdreDate(aSecond.Date);
  });
  if (cahiers.length === 0 && aSections === "contenus")
    this.zone.appendChild(GMessage("Aucun contenu de cours", "", "information"));
  if (cahiers.length > 0) {
    // Each entry with its lessons' contents; the inspector's entries also hold the homework set
    // at their lesson, which the families read in their own list above.
    var contenus = function (aCahier) {
      var liste = GValeurVariable(aCahier.Contenus) || [];
      return (Array.isArray(liste) ? liste : liste.ContenuDeCours || []).map(function (aContenu) {
        return [aContenu.L, GTexteHtml(aContenu.Descriptif)].filter(Boolean).join(" : ");
      }).join(" / ");
    };
    var devoirs = function (aCahier) {
      return (aCahier.TravailAFaire || []).map(function (aTravail) {
        return GTexteHtml(aTravail.Descriptif) + " (pour le " + GTexteValeur(aTravail.PourLe) + ")";
      }).join(" / ");
    };
    var avecDevoirs = cahiers.some(function (aCahier) {
      return (aCahier.TravailAFaire || []).length > 0;
    });
    this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Contenu des cours" }));
    this.zone.appendChild(GTableColonnes("id_contenus_cours", ["Date", "Matière", "Contenu"].concat(avecDevoirs ? ["Travail à faire"] : []),
      cahiers.map(function (aCahier) {
        return [GTexteValeur(aCahier.Date), GTexteValeur(aCahier.Matiere), contenus(aCahier)]
          .concat(avecDevoirs ? [devoirs(aCahier)] : []);
      }), "CahierDeTextes"));
  }
};

// The agenda: its events by their start.
ObjetListe.prototype.AfficherAgenda = function (aTitre, aDonnees) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var evenements = (aDonnees.ListeEvenements || []).slice();
  evenements.sort(function (aPremier, aSecond) {
    return GOrdreDate(aPremier.DateDebut) - GOrdreDate(aSecond.DateDebut);
  });
  if (evenements.length === 0) {
    this.zone.appendChild(GMessage("Aucun événement", "", "information"));
    return;
  }
  this.zone.appendChild(GTableColonnes("id_agenda", ["Début", "Fin", "Événement", "Commentaire"],
    evenements.map(function (aEvenement) {
      return [GTexteValeur(aEvenement.DateDebut), GTexteValeur(aEvenement.DateFin),
              String(aEvenement.L || ""), GTexteValeur(aEvenement.Commentaire)];
    }), "Evenement"));
};

// Under the agenda, a new event: its title, its start and end (day and hour), a comment and
// whether the agenda's readers see it. AEnregistrer receives the entry's data.
ObjetListe.prototype.AjouterSaisieAgenda = function (aEnregistrer) {
  this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Nouvel événement" }));
  var aujourdhui = new Date();
  var deux = function (aNombre) {
    return (aNombre < 10 ? "0" : "") + aNombre;
  };
  var jour = aujourdhui.getFullYear() + "-" + deux(aujourdhui.getMonth() + 1) + "-" + deux(aujourdhui.getDate());
  var champ = function (aId, aType, aLibelle, aValeur) {
    return GElement("input", { type: aType, id: aId, "aria-label": aLibelle, value: aValeur });
  };
  var titre = champ("id_titre_evenement", "text", "Titre", "");
  var dateDebut = champ("id_date_debut_evenement", "date", "Date de début", jour);
  var heureDebut = champ("id_heure_debut_evenement", "time", "Heure de début", "08:00");
  var dateFin = champ("id_date_fin_evenement", "date", "Date de fin", jour);
  var heureFin = champ("id_heure_fin_evenement", "time", "Heure de fin", "09:00");
  var commentaire = GElement("textarea", { id: "id_commentaire_evenement", rows: "3", cols: "60", "aria-label": "Commentaire" });
  var publie = GElement("input", { type: "checkbox", id: "id_publie_evenement" });
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_evenement" });
  // "dd/mm/yyyy hh:mm" of a date and an hour input; null when either is not filled in.
  var moment = function (aDate, aHeure) {
    var date = /^(\d{4})-(\d{2})-(\d{2})$/.exec(aDate.value);
    var heure = /^(\d{2}):(\d{2})/.exec(aHeure.value);
    return date && heure ? { _T: GTypeDateTime, V: date[3] + "/" + date[2] + "/" + date[1] + " " + heure[1] + ":" + heure[2] } : null;
  };
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_evenement",
    texte: "Enregistrer l'événement",
    onclick: function () {
      erreur.textContent = "";
      var debut = moment(dateDebut, heureDebut);
      var fin = moment(dateFin, heureFin);
      if (!titre.value.trim() || !debut || !fin) {
        erreur.textContent = "Le titre, le début et la fin de l'événement sont à renseigner.";
        return;
      }
      bouton.disabled = true;
      aEnregistrer({ Titre: titre.value.trim(), DateDebut: debut, DateFin: fin, Commentaire: commentaire.value,
                     Publie: publie.checked });
    }
  });
  var ligne = function (aLibelle, aChamps) {
    return GElement("div", {}, [GElement("label", { for: aChamps[0].id, texte: aLibelle + " : " })].concat(aChamps));
  };
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_saisie_agenda" }, [
    ligne("Titre", [titre]), ligne("Début", [dateDebut, " ", heureDebut]), ligne("Fin", [dateFin, " ", heureFin]),
    ligne("Commentaire", [commentaire]), GElement("label", {}, [publie, " Publié"]), GElement("br"), bouton, erreur
  ]));
};

// A grade of the replies as a number of points; null when it is none ("-2", empty) or not a
// number (a code such as absent).
function GPointsNote(aTexte) {
  var texte = String(aTexte === undefined || aTexte === null ? "" : aTexte).trim().replace(",", ".");
  if (!/^\d+(\.\d+)?$/.test(texte)) return null;
  return parseFloat(texte);
}
function GTexteNote(aTexte) {
  var texte = String(aTexte || "").trim();
  return texte === "-2" ? "" : texte;
}

// The special grades a grade's cell takes, by their entry letter or their abbreviation, as the
// texts script names them, each with the code the entry carries in place of points.
var GNotesSpeciales = [["Absent", "a", "Abs", -3], ["Dispense", "d", "Disp", -4], ["NonNote", "n", "N.Not", -5],
                       ["Inapte", "i", "Inap", -6], ["NonRendu", "r", "N.Rdu", -7]];
function GListeNotesSpeciales() {
  return GNotesSpeciales.map(function (aSpeciale) {
    return { lettre: GTexte("TypeNote.CaractereAnnotation." + aSpeciale[0], aSpeciale[1]),
             abreviation: GTexte("TypeNote.Annotation." + aSpeciale[0], aSpeciale[2]), code: aSpeciale[3] };
  });
}
// The special grade of a cell's text, whatever its case; null for any other text.
function GNoteSpeciale(aTexte) {
  var texte = String(aTexte || "").trim().toLowerCase();
  return GListeNotesSpeciales().filter(function (aSpeciale) {
    return texte !== "" && (texte === aSpeciale.lettre.toLowerCase() || texte === aSpeciale.abreviation.toLowerCase());
  })[0] || null;
}

// "dd/mm/yyyy hh:mm:00" of a moment, as a date-time of the entries.
function GMomentSaisie(aDate) {
  var deux = function (aNombre) {
    return ("0" + aNombre).slice(-2);
  };
  return deux(aDate.getDate()) + "/" + deux(aDate.getMonth() + 1) + "/" + aDate.getFullYear() + " " + deux(aDate.getHours()) +
    ":" + deux(aDate.getMinutes()) + ":00";
}

// "yyyy-mm-dd" of a date input from "dd/mm/yyyy", and back.
function GDateSaisie(aTexte) {
  var morceaux = /^(\d{1,2})\/(\d{1,2})\/(\d{4})/.exec(String(aTexte || "").trim());
  return morceaux ? morceaux[3] + "-" + ("0" + morceaux[2]).slice(-2) + "-" + ("0" + morceaux[1]).slice(-2) : "";
}
function GDateDepuisSaisie(aValeur) {
  var morceaux = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(aValeur || ""));
  return morceaux ? morceaux[3] + "/" + morceaux[2] + "/" + morceaux[1] : "";
}

// The teacher's grade sheet: his services, the period's assessments of the one chosen or a new
// one (its date, coefficient and scale), a grade per pupil: points, or a special grade, which
// goes as its code. AActions.Service(index) and AActions.Devoir(row or null) change the choice;
// AActions.Enregistrer receives the entry: the assessment (or the new one's settings) and the
// pupils whose grade the teacher changed.
ObjetListe.prototype.AfficherSaisieNotes = function (aTitre, aServices, aIndexService, aReponse, aDevoir, aActions) {
  this.Vider();
  var zone = this.zone;
  zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var choixService = GElement("select", {
    id: "id_service_notes",
    "aria-label": "Service",
    onchange: function () {
      aActions.Service(parseInt(choixService.value, 10));
    }
  }, aServices.map(function (aService, aIndex) {
    return GElement("option", { value: String(aIndex), texte: aService.libelle });
  }));
  choixService.value = String(aIndexService);
  zone.appendChild(GElement("div", { class: "Section" }, [GElement("label", { texte: "Service : " }), choixService]));
  // The periods of the service's classes, the one read chosen.
  var periodes = aActions.Periodes || [];
  if (periodes.length) {
    var choixPeriode = GElement("select", {
      id: "id_periode_notes",
      "aria-label": "Période",
      onchange: function () {
        aActions.Periode(choixPeriode.value);
      }
    }, periodes.map(function (aPeriode) {
      return GElement("option", { value: aPeriode.N, texte: aPeriode.L });
    }));
    choixPeriode.value = aActions.PeriodeLue;
    zone.appendChild(GElement("div", { class: "Section" }, [GElement("label", { texte: "Période : " }), choixPeriode]));
  }

  var racine = GRacineXmlReponse(aReponse);
  var devoirs = GFilsXml(GFilsXml(racine, "ListeDevoirs")[0], "Devoir");
  var valeur = function (aNoeud, aNom) {
    var fils = GFilsXml(aNoeud, aNom)[0];
    return fils ? fils.textContent : "";
  };
  var devoir = devoirs.filter(function (aNoeud) {
    return aNoeud.getAttribute("N") === aDevoir;
  })[0] || null;
  var choixDevoir = GElement("select", {
    id: "id_devoir_notes",
    "aria-label": "Devoir",
    onchange: function () {
      aActions.Devoir(choixDevoir.value || null);
    }
  }, [GElement("option", { value: "", texte: "Nouveau devoir" })].concat(devoirs.map(function (aNoeud) {
    var commentaire = valeur(aNoeud, "Commentaire");
    return GElement("option", {
      value: aNoeud.getAttribute("N") || "",
      texte: GTexteDate(valeur(aNoeud, "Date")) + (commentaire ? " - " + commentaire : "") + " (sur " +
        GTexteNote(valeur(aNoeud, "Bareme")) + ", coefficient " + GTexteNote(valeur(aNoeud, "Coefficient")) + ")"
    });
  })));
  choixDevoir.value = devoir ? devoir.getAttribute("N") : "";
  zone.appendChild(GElement("div", { class: "Section" }, [GElement("label", { texte: "Devoir : " }), choixDevoir]));

  // A new assessment is proposed on today's date.
  var reglages = null;
  if (!devoir) {
    var aujourdhui = new Date();
    var date = GElement("input", { type: "date", id: "id_date_devoir", "aria-label": "Date",
      value: aujourdhui.getFullYear() + "-" + ("0" + (aujourdhui.getMonth() + 1)).slice(-2) + "-" +
        ("0" + aujourdhui.getDate()).slice(-2) });
    var coefficient = GElement("input", { type: "number", id: "id_coefficient_devoir", "aria-label": "Coefficient",
                                          min: "0", step: "0.01", value: "1" });
    var bareme = GElement("input", { type: "number", id: "id_bareme_devoir", "aria-label": "Barème",
                                     min: "1", step: "1", value: "20" });
    var commentaire = GElement("input", { type: "text", id: "id_commentaire_devoir", "aria-label": "Commentaire",
                                          maxlength: "1000" });
    reglages = { date: date, coefficient: coefficient, bareme: bareme, commentaire: commentaire };
    zone.appendChild(GElement("div", { class: "Section" }, [
      GElement("label", { texte: "Date : " }), date, GElement("label", { texte: " Coefficient : " }), coefficient,
      GElement("label", { texte: " Barème : " }), bareme, GElement("label", { texte: " Commentaire : " }), commentaire
    ]));
  }

  var executionQCM = devoir && GFilsXml(devoir, "ExcecutionQCM")[0];
  var lireExecutionQCM = this.AjouterExecutionQCMDevoir(aActions.QCMs || [],
    executionQCM ? JSON.parse(executionQCM.textContent) : null);
  var notesDevoir = {};
  if (devoir)
    GFilsXml(GFilsXml(devoir, "ListeEleves")[0], "Eleve").forEach(function (aEleve) {
      notesDevoir[aEleve.getAttribute("N")] = GTexteNote(valeur(aEleve, "Note"));
    });
  var eleves = GFilsXml(GFilsXml(racine, "ListeEleves")[0], "Eleve");
  if (eleves.length === 0) {
    zone.appendChild(GMessage("Aucun élève", "", "information"));
    return;
  }
  // A cell takes points or a special grade, typed by its letter, which becomes its abbreviation, or chosen in the list.
  var speciales = GListeNotesSpeciales();
  var saisies = eleves.map(function (aEleve) {
    var n = aEleve.getAttribute("N");
    var avant = notesDevoir[n] || "";
    var nom = aEleve.getAttribute("L") || "";
    var champ = GElement("input", { type: "text", class: "NoteEleve", size: "6", value: avant, "aria-label": "Note : " + nom,
                                    list: "id_notes_speciales",
                                    onchange: function () {
                                      var speciale = GNoteSpeciale(champ.value);
                                      if (speciale) champ.value = speciale.abreviation;
                                    } });
    return { N: n, G: parseInt(aEleve.getAttribute("G") || "4", 10), nom: nom, avant: avant, champ: champ };
  });
  zone.appendChild(GElement("datalist", { id: "id_notes_speciales" }, speciales.map(function (aSpeciale) {
    return GElement("option", { value: aSpeciale.abreviation, label: aSpeciale.lettre });
  })));
  zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_saisie_notes" }, [
    GElement("thead", {}, [GElement("tr", {}, [GElement("th", { texte: "Élève" }), GElement("th", { texte: "Note" })])]),
    GElement("tbody", {}, saisies.map(function (aSaisie) {
      return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: aSaisie.nom }),
                                                       GElement("td", {}, [aSaisie.champ])]);
    }))
  ]));
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_notes" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_notes",
    texte: "Enregistrer les notes",
    onclick: function () {
      erreur.textContent = "";
      var donnees = {};
      if (devoir) donnees.Devoir = { N: devoir.getAttribute("N") };
      else {
        var jour = GDateDepuisSaisie(reglages.date.value);
        var coef = GPointsNote(reglages.coefficient.value);
        var points = GPointsNote(reglages.bareme.value);
        if (!jour || coef === null || points === null || points <= 0) {
          erreur.textContent = "La date, le coefficient et le barème du devoir sont à renseigner.";
          return;
        }
        donnees.Date = { _T: GTypeDateTime, V: jour };
        donnees.Coefficient = coef;
        donnees.Bareme = points;
        if (reglages.commentaire.value.trim()) donnees.Commentaire = reglages.commentaire.value.trim();
      }
      var bareme = devoir ? GPointsNote(valeur(devoir, "Bareme")) : donnees.Bareme;
      var liste = [];
      for (var i = 0; i < saisies.length; i++) {
        var saisie = saisies[i];
        var texte = saisie.champ.value.trim();
        if (texte === saisie.avant) continue;
        var ligne = { N: saisie.N, G: saisie.G };
        var speciale = GNoteSpeciale(texte);
        if (speciale) ligne.Note = speciale.code;
        else if (texte !== "") {
          var note = GPointsNote(texte);
          if (note === null || (bareme !== null && note > bareme)) {
            erreur.textContent = "La note de " + saisie.nom + " n'est ni un nombre de points du barème ni une annotation (" +
              speciales.map(function (aSpeciale) {
                return aSpeciale.lettre + " : " + aSpeciale.abreviation;
              }).join(", ") + ").";
            return;
          }
          ligne.Note = note;
        }
        liste.push(ligne);
      }
      var execution = lireExecutionQCM();
      if (typeof execution === "string") {
        erreur.textContent = execution;
        return;
      }
      if (execution) donnees.ExecutionQCM = execution;
      if (liste.length === 0 && !execution) {
        erreur.textContent = "Aucune note n'a changé.";
        return;
      }
      donnees.ListeEleves = liste;
      bouton.disabled = true;
      aActions.Enregistrer(donnees);
    }
  });
  zone.appendChild(GElement("div", { class: "Section" }, [bouton, erreur]));
};

// The teacher's appraisal entry of a service: his services, then a line per pupil with his
// average and one column per appraisal the page shows (its rank in "G"); an appraisal he may
// write is a text box, any other its text. AActions.Service(index) changes the service;
// AActions.Enregistrer receives the pupils whose appraisal changed, with its rank, the
// service of each one's line and the class's appraisal when it changed (else null). Without
// services, the class's general appraisals: a column per slot of the heading, open while the
// council's appraisals are not closed, the period record's slot shown only.
var GCreneauFichePeriode = 8;
ObjetListe.prototype.AfficherSaisieAppreciations = function (aTitre, aServices, aIndexService, aReponse, aActions) {
  this.Vider();
  var zone = this.zone;
  zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var racine = GRacineXmlReponse(aReponse);
  var generales = !aServices;
  if (!generales) this.AjouterChoixService(aServices, aIndexService, aActions);
  var service = generales ? null : aServices[aIndexService];
  this.AjouterTableAppreciations(racine, generales, aActions, service ? [service.classe, service.matiere] : []);
};

// A text of the server with its markers "#1", "#2"... replaced by the values of those positions.
function GTexteMarques(aTexte, aValeurs) {
  return String(aTexte).replace(/#(\d+)/g, function (aMarque, aRang) {
    var valeur = aValeurs[parseInt(aRang, 10) - 1];
    return valeur !== undefined && valeur !== null ? String(valeur) : aMarque;
  });
}
ObjetListe.prototype.AjouterChoixService = function (aServices, aIndexService, aActions) {
  var zone = this.zone;
  var choixService = GElement("select", {
    id: "id_service_appreciations",
    "aria-label": "Service",
    onchange: function () {
      aActions.Service(parseInt(choixService.value, 10));
    }
  }, aServices.map(function (aService, aIndex) {
    return GElement("option", { value: String(aIndex), texte: aService.libelle });
  }));
  choixService.value = String(aIndexService);
  zone.appendChild(GElement("div", { class: "Section" }, [GElement("label", { texte: "Service : " }), choixService]));
};
// The refusal of an appraisal (AQuoi names it) longer than the school allows (ATailleMax, none
// without it), else "".
function GAppreciationTropLongue(aQuoi, aTexte, aTailleMax) {
  return aTailleMax && aTexte.length > aTailleMax ? aQuoi + " dépasse les " + aTailleMax + " caractères permis." : "";
}

// AActions.TailleMax: the longest appraisal the school allows on the page, none without it.
ObjetListe.prototype.AjouterTableAppreciations = function (aRacine, aGenerales, aActions, aMarques) {
  var zone = this.zone;
  var tailleMax = String(aActions.TailleMax || 10000);
  var rang = function (aNoeud) {
    return parseInt(aNoeud.getAttribute("G") || "0", 10) || 0;
  };
  var colonnes = GFilsXml(aRacine, aGenerales ? "LibelleAppreciation" : "IntituleAppreciation").map(function (aIntitule) {
    return { rang: rang(aIntitule), libelle: aIntitule.getAttribute("L") || "Appréciation" };
  });
  var cloture = aGenerales && GValeurFilsXml(aRacine, "Cloture") === "oui";
  var eleves = GFilsXml(aRacine, "Eleve");
  if (eleves.length === 0 || colonnes.length === 0) {
    zone.appendChild(GMessage(eleves.length === 0 ? "Aucun élève" : "Aucune appréciation à saisir", "", "information"));
    return;
  }
  var saisies = [];
  var lignes = eleves.map(function (aEleve) {
    var nom = aEleve.getAttribute("L") || "";
    var modifiable = aGenerales ? !cloture :
      GValeurFilsXml(aEleve, "Editable") === "oui" && GValeurFilsXml(aEleve, "Cloture") !== "oui";
    var appreciations = GFilsXml(aEleve, "Appreciation");
    return GElement("tr", { class: "LigneDonnees SaisieAppreciation" }, [
      GElement("th", { texte: nom }),
      GElement("td", { texte: GValeurFilsXml(aEleve, "MoyenneEleve") })
    ].concat(colonnes.map(function (aColonne) {
      var appreciation = appreciations.filter(function (aAppreciation) {
        return rang(aAppreciation) === aColonne.rang;
      })[0];
      var avant = appreciation ? appreciation.getAttribute("L") || GTextePropreXml(appreciation) : "";
      if (!modifiable || (aGenerales && aColonne.rang === GCreneauFichePeriode)) return GElement("td", { texte: avant });
      var champ = GElement("textarea", {
        class: "AppreciationEleve", rows: "2", cols: "40", maxlength: tailleMax,
        "aria-label": "Appréciation : " + nom + (colonnes.length > 1 ? " (" + aColonne.libelle + ")" : "")
      });
      champ.value = avant;
      var serviceLigne = GFilsXml(aEleve, "Service")[0];
      saisies.push({ N: aEleve.getAttribute("N"), G: parseInt(aEleve.getAttribute("G") || "4", 10), nom: nom,
                     rang: aColonne.rang, avant: avant, champ: champ,
                     service: serviceLigne ? serviceLigne.getAttribute("N") : null });
      return GElement("td", {}, [champ]);
    })));
  });
  zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_saisie_appreciations" }, [
    GElement("thead", {}, [GElement("tr", {}, [GElement("th", { texte: "Élève" }), GElement("th", { texte: "Moyenne" })]
      .concat(colonnes.map(function (aColonne) {
        return GElement("th", { texte: aColonne.libelle });
      })))]),
    GElement("tbody", {}, lignes)
  ]));
  // The class's appraisal of the service, under the pupils.
  var blocClasse = GFilsXml(aRacine, "AppreciationClasse")[0];
  var classe = null;
  if (blocClasse) {
    var texteClasse = GValeurFilsXml(blocClasse, "Appreciation");
    zone.appendChild(GElement("h3", { class: "TitreSection", texte: GTexteMarques(GValeurFilsXml(blocClasse, "Titre") || "Appréciation de la classe", aMarques || []) }));
    if (GValeurFilsXml(blocClasse, "Editable") === "oui" && GValeurFilsXml(blocClasse, "Cloture") !== "oui") {
      classe = { avant: texteClasse, champ: GElement("textarea", { id: "id_appreciation_classe", rows: "2", cols: "60",
        maxlength: tailleMax, "aria-label": "Appréciation de la classe" }) };
      classe.champ.value = texteClasse;
      zone.appendChild(GElement("div", { class: "Section" }, [classe.champ]));
    } else zone.appendChild(GElement("div", { class: "Section", id: "id_appreciation_classe", texte: texteClasse }));
  }
  if (!saisies.length && !classe) return;
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_appreciations" });
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_appreciations",
    texte: "Enregistrer les appréciations",
    onclick: function () {
      erreur.textContent = "";
      var changees = saisies.filter(function (aSaisie) {
        return aSaisie.champ.value.trim() !== aSaisie.avant;
      });
      var liste = changees.map(function (aSaisie) {
        var ligne = { N: aSaisie.N, G: aSaisie.G, Appreciation: aSaisie.champ.value.trim() };
        if (aSaisie.rang > 0) ligne.Rang = aSaisie.rang;
        return ligne;
      });
      var texteClasse = classe && classe.champ.value.trim() !== classe.avant ? classe.champ.value.trim() : null;
      if (liste.length === 0 && texteClasse === null) {
        erreur.textContent = "Aucune appréciation n'a changé.";
        return;
      }
      // A text the field's bound did not stop (one longer already, or set by a script) goes nowhere.
      var refus = changees.map(function (aSaisie, aIndex) {
        return GAppreciationTropLongue("L'appréciation de " + aSaisie.nom, liste[aIndex].Appreciation, aActions.TailleMax);
      }).concat([GAppreciationTropLongue("L'appréciation de la classe", texteClasse || "", aActions.TailleMax)])
        .filter(function (aRefus) {
          return aRefus;
        });
      if (refus.length) {
        erreur.textContent = refus[0];
        return;
      }
      bouton.disabled = true;
      // Each line's own service: a group's pupils are listed under their class's share.
      aActions.Enregistrer(liste, changees.map(function (aSaisie) {
        return aSaisie.service;
      }), texteClasse);
    }
  });
  zone.appendChild(GElement("div", { class: "Section" }, [bouton, erreur]));
};

// The teacher's digital textbooks of the publisher: per textbook its title, code, his licence
// key, the classes and groups it is given to, the pupils holding a key and whether a sending
// failed; then his own classes and groups with their pupils, once the publisher knows him.
ObjetListe.prototype.AfficherManuels = function (aTitre, aDonnees) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var libelles = function (aListe) {
    return (aListe || []).map(function (aLigne) {
      return aLigne.L || "";
    }).join(", ");
  };
  if (!aDonnees.ExisteIdNathan)
    this.zone.appendChild(GMessage("Compte Nathan", "Connectez-vous une première fois à Nathan pour retrouver vos classes.",
                                   "information"));
  var manuels = (aDonnees.listeManuels || []).map(function (aManuel) {
    var eleves = (aManuel.listeEleves || []).map(function (aEleve) {
      return (aEleve.L || "") + (aEleve.cle ? " (" + aEleve.cle + ")" : "");
    }).join(", ");
    var envoi = aManuel.envoiNonValide ? "Envoi non abouti" : GValeurVariable(aManuel.statut) === 1 ? "Envoi en cours" : "";
    return [aManuel.L || "", aManuel.EAN || "", aManuel.cle || "", libelles(aManuel.listeClassesGroupes), eleves, envoi];
  });
  if (manuels.length === 0) this.zone.appendChild(GMessage("Aucun manuel numérique", "", "information"));
  else
    this.zone.appendChild(GTableColonnes("id_manuels", ["Manuel", "EAN", "Clé", "Classes et groupes", "Élèves", "Envoi"],
                                         manuels, "Manuel"));
  var classes = (aDonnees.listeClassesGroupes || []).map(function (aRessource) {
    return [aRessource.L || "", (aRessource.niveau && aRessource.niveau.L) || "", libelles(aRessource.listeEleves)];
  });
  if (classes.length) {
    this.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Mes classes et groupes" }));
    this.zone.appendChild(GTableColonnes("id_manuels_classes", ["Classe ou groupe", "Niveau", "Élèves"], classes,
                                         "ClasseManuel"));
  }
  var autres = libelles(aDonnees.listeClassesGroupeHorsEnseignement);
  if (autres)
    this.zone.appendChild(GElement("div", { class: "Section", id: "id_manuels_hors_enseignement",
                                            texte: "Hors de mes enseignements : " + autres }));
};

// The teacher's quizzes (his runs under them left aside): per quiz its title, its number of
// questions, a button that asks AExporter for its XML file, whose link then shows, and one that
// asks AResultats for what his pupils answered to its runs.
ObjetListe.prototype.AfficherQCM = function (aTitre, aDonnees, aExporter, aResultats) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var page = this.zone;
  var qcms = (aDonnees.listeQCM || []).filter(function (aElement) {
    return String(aElement.G) === String(GGenreQCM);
  });
  if (qcms.length === 0) {
    this.zone.appendChild(GMessage("Aucun exercice", "", "information"));
    return;
  }
  var resultat = GElement("div", { id: "id_resultat_export_qcm", class: "Section" });
  var corps = GElement("tbody", {}, qcms.map(function (aQCM, aIndice) {
    var bouton = GBoutonDemande(page, resultat, { class: "ExporterQCM", texte: "Exporter" }, function () {
      return aExporter(aQCM);
    }, function (aFichier) {
      if (aFichier.url)
        resultat.appendChild(GElement("a", { id: "id_lien_export_qcm", href: aFichier.url, download: aFichier.nom,
                                             texte: aFichier.nom }));
      else resultat.appendChild(GMessage("Export", aFichier.message, "erreur"));
    });
    var resultats = aResultats && GBoutonDemande(page, resultat, { class: "ResultatsQCM", texte: "Résultats" }, function () {
      return aResultats(aQCM);
    }, function (aDonnees) {
      GAfficherResultatsQCM(resultat, aQCM.L || "", aDonnees);
    });
    return GElement("tr", { class: "LigneDonnees QCM", "data-indice": String(aIndice) }, [
      GElement("td", { texte: aQCM.L || "" }),
      GElement("td", { texte: GTexteValeur(aQCM.nbQuestionsTotal) }),
      GElement("td", {}, [bouton, resultats || null])
    ]);
  }));
  this.zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_qcm" }, [
    GElement("thead", {}, [GElement("tr", {}, ["Exercice", "Questions", ""].map(function (aEntete) {
      return GElement("th", { texte: aEntete });
    }))]),
    corps
  ]));
  this.zone.appendChild(resultat);
};
var GGenreQCM = 55;

// A button (its id or class and its text in AAttributs) that empties AZone, asks ADemander and
// shows its answer in AZone by AAfficher, or the error as the server titles it; the page waits
// meanwhile and the button is off until the answer.
function GBoutonDemande(aPage, aZone, aAttributs, aDemander, aAfficher) {
  var bouton = GElement("button", Object.assign({ type: "button" }, aAttributs, {
    onclick: function () {
      while (aZone.firstChild) aZone.removeChild(aZone.firstChild);
      bouton.disabled = true;
      aPage.setAttribute("data-etat", "attente");
      var fin = function () {
        bouton.disabled = false;
        aPage.setAttribute("data-etat", "pret");
      };
      aDemander()
        .then(aAfficher, function (aErreur) {
          aZone.appendChild(GMessage(aErreur && aErreur.titre || "Erreur", GMessageErreur(aErreur), "erreur"));
        })
        .then(fin, fin);
    }
  }));
  return bouton;
}

// The words of an answer's qualifier, in the order the results number them.
var GQualificatifsReponseQCM = ["Bonne réponse", "Réponse partielle", "Mauvaise réponse", "Sans réponse"];

// The results of a quiz's runs: per pupil (and his class when they span several), the score,
// the answering time, the feeling when the runs ask for it and, per question, the score or the
// kind of answer; then the per-question totals and the averages. The server's message alone
// when it refuses the selection.
function GAfficherResultatsQCM(aZone, aTitre, aDonnees) {
  var message = GValeurVariable(aDonnees.message);
  if (message !== undefined && aDonnees.listeEleves === undefined) {
    aZone.appendChild(GMessage("Résultats de " + aTitre, message, "information"));
    return;
  }
  var eleves = GValeurVariable(aDonnees.listeEleves) || [];
  var questions = GValeurVariable(aDonnees.listeQuestions) || [];
  var avecClasse = GValeurVariable(aDonnees.AfficherColClasse) === true;
  var avecRessenti = GValeurVariable(aDonnees.AfficherColRessenti) === true;
  var minutes = function (aValeur) {
    return aValeur === undefined || aValeur === null || aValeur === "" ? "" : aValeur + " min";
  };
  var entetes = ["Élève"].concat(avecClasse ? ["Classe"] : [], ["Note", "Durée"], avecRessenti ? ["Ressenti"] : [],
                                 questions.map(function (aQuestion, aIndice) {
                                   return "Question " + (aIndice + 1);
                                 }));
  var lignes = eleves.map(function (aEleve) {
    var parQuestion = {};
    (GValeurVariable(aEleve.listeReponses) || []).forEach(function (aReponse) {
      parQuestion[aReponse.indice] = aReponse.note !== undefined ? String(aReponse.note)
                                     : GQualificatifsReponseQCM[aReponse.qualificatif] || "";
    });
    var ressenti = GValeurVariable(aEleve.ressenti);
    return [aEleve.L || ""].concat(avecClasse ? [(aEleve.classe && aEleve.classe.L) || ""] : [],
                                   [aEleve.note !== undefined ? String(aEleve.note) : "Non fait", minutes(aEleve.dureeDeReponse)],
                                   avecRessenti ? [ressenti === undefined || ressenti < 0 ? "" : String(ressenti)] : [],
                                   questions.map(function (aQuestion, aIndice) {
                                     var position = aQuestion.P !== undefined ? aQuestion.P : aIndice;
                                     return parQuestion[position] !== undefined ? parQuestion[position] : "Sans réponse";
                                   }));
  });
  aZone.appendChild(GElement("h3", { class: "TitreSection", texte: "Résultats de " + aTitre }));
  var nombre = GValeurVariable(aDonnees.NombreDEleves);
  var points = GValeurVariable(aDonnees.NombrePtsExeQCM);
  aZone.appendChild(GElement("div", { class: "Section", id: "id_resume_resultats_qcm", texte:
    (nombre === 1 ? "1 élève" : (nombre || 0) + " élèves") + " ; " + (points === 1 ? "1 point" : (points || 0) + " points") +
    " ; moyenne : " + GTexteValeur(aDonnees.MoyenneNoteQCM) + " ; durée moyenne : " + minutes(GValeurVariable(aDonnees.MoyenneTpsDeReponseQCM)) +
    (avecRessenti ? " ; ressenti : " + GTexteValeur(aDonnees.MoyenneRessentiQCM) : "") }));
  aZone.appendChild(GTableColonnes("id_resultats_qcm", entetes, lignes, "ResultatQCM"));
  if (!questions.length) return;
  aZone.appendChild(GTableColonnes("id_totaux_questions_qcm", ["Question", "Points"].concat(GQualificatifsReponseQCM),
                                   questions.map(function (aQuestion, aIndice) {
                                     var totaux = {};
                                     (GValeurVariable(aQuestion.listeQualif) || []).forEach(function (aTotal) {
                                       totaux[aTotal.P] = aTotal.total;
                                     });
                                     return ["Question " + (aIndice + 1), GTexteValeur(aQuestion.ptsQuest)].concat(
                                       GQualificatifsReponseQCM.map(function (aLibelle, aQualificatif) {
                                         return GTexteValeur(totaux[aQualificatif] || 0);
                                       }));
                                   }), "TotalQuestionQCM"));
}

// A link to another tab of the space, when the space publishes it.
function GLienOnglet(aPage, aTexte, aOuvrirOnglet) {
  var page = GValeurVariable(aPage);
  if (typeof page === "string") {
    try {
      page = JSON.parse(page);
    } catch (e) {
      page = null;
    }
  }
  var onglet = page && parseInt(page.Onglet, 10);
  if (!onglet || !aOuvrirOnglet || !aOuvrirOnglet(onglet, true)) return null;
  return GElement("button", { type: "button", class: "LienOnglet", "data-onglet": String(onglet), texte: aTexte,
                              onclick: function () {
                                aOuvrirOnglet(onglet);
                              } });
}

// A quiz run to answer as the pupil reads it, on her home page and on her quiz tab.
var GEntetesExecutionQCM = ["Exercice", "Matière", "Classe", "Questions", "Disponible du", "au"];
function GCellulesExecutionQCM(aExecution) {
  var qcm = aExecution.QCM || {};
  return [qcm.L || aExecution.L || "", GTexteValeur(aExecution.service), GTexteValeur(aExecution.nomPublic),
          GTexteValeur(qcm.nbQuestionsTotal), GTexteValeur(aExecution.dateDebutPublication),
          GTexteValeur(aExecution.dateFinPublication)];
}

function GBlocAccueil(aId, aTitre, aContenu, aLien) {
  return GElement("div", { class: "BlocAccueil", id: aId }, [GElement("h3", { class: "TitreSection", texte: aTitre })]
    .concat(aContenu).concat(aLien ? [aLien] : []));
}

function GHeureDate(aTexte) {
  var date = GDateDepuisTexte(GValeurVariable(aTexte));
  return date ? ("0" + date.getHours()).slice(-2) + "h" + ("0" + date.getMinutes()).slice(-2) : "";
}

// The home page: the user's lessons of the day, the agenda, the quizzes, his classes' absences
// from the answer's data, then the widgets of its XML (school life, menu, news), each with a
// link to its tab. AOuvrirOnglet(onglet, seulementVerifier) opens a published tab.
ObjetListe.prototype.AfficherAccueil = function (aTitre, aReponse, aOuvrirOnglet) {
  this.Vider();
  var zone = this.zone;
  zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var donnees = GDonneesReponse(aReponse);
  var blocs = [];
  if (donnees.ListeCours !== undefined) {
    var cours = GCoursAffiches(donnees);
    var lignes = cours.map(function (aCours) {
      var contenus = (GValeurVariable(aCours.Contenus) || []).filter(function (aContenu) {
        return aContenu.L;
      }).map(function (aContenu) {
        return aContenu.L;
      });
      var remarques = [];
      if (GCoursAnnule(aCours)) remarques.push("Cours annulé");
      if (String(GValeurVariable(aCours.AppelFait)) === "true") remarques.push("Appel fait");
      if (String(GValeurVariable(aCours.AvecTafPublie)) === "true") remarques.push("Travail à faire publié");
      return [GTexteDate(GValeurVariable(aCours.DateDuCours)).substr(0, 10) + " " + GHeureDate(aCours.DateDuCours),
              contenus.join(" - "), remarques.join(", ")];
    });
    blocs.push(GBlocAccueil("id_accueil_cours", "Mes cours", lignes.length
      ? [GTableColonnes("id_table_accueil_cours", ["Date", "Cours", "Remarque"], lignes, "CoursAccueil")]
      : [GElement("p", { texte: "Aucun cours prévu." })], GLienOnglet(donnees.PageZAV, "Voir l'emploi du temps", aOuvrirOnglet)));
  }
  if (donnees.Agenda) {
    var evenements = GValeurVariable(donnees.Agenda.ListeEvenements) || [];
    blocs.push(GBlocAccueil("id_accueil_agenda", "Agenda", evenements.length ? [GTableLignes(evenements)]
      : [GElement("p", { texte: "Aucun événement à venir." })], GLienOnglet(donnees.Agenda.Page, "Voir l'agenda", aOuvrirOnglet)));
  }
  if (donnees.listeExecutionsQCM !== undefined) {
    var qcm = GValeurVariable(donnees.listeExecutionsQCM) || [];
    blocs.push(GBlocAccueil("id_accueil_qcm", "Mes QCM", qcm.length
      ? [GTableColonnes("id_table_accueil_qcm", GEntetesExecutionQCM, qcm.map(GCellulesExecutionQCM), "ExecutionQCM")]
      : [GElement("p", { texte: "Aucun QCM à faire." })]));
  }
  // The homework due over the widget's days: its subject and day, the homework tab telling what
  // it is.
  if (donnees.travailAFaire) {
    var travaux = (GValeurVariable(donnees.travailAFaire.listeTAF) || []).slice();
    travaux.sort(function (aPremier, aSecond) {
      return GOrdreDate(aPremier.pourLe) - GOrdreDate(aSecond.pourLe);
    });
    blocs.push(GBlocAccueil("id_accueil_travail_a_faire", "Travail à faire", travaux.length
      ? [GTableColonnes("id_table_accueil_travail_a_faire", ["Pour le", "Matière"], travaux.map(function (aTravail) {
          return [GTexteValeur(aTravail.pourLe).substr(0, 10), GTexteValeur(aTravail.matiere)];
        }), "TravailAFaireAccueil")]
      : [GElement("p", { texte: "Aucun travail à faire." })],
      GLienOnglet(donnees.travailAFaire.Page, "Voir le travail à faire", aOuvrirOnglet)));
  }
  if (donnees.absencesDeClasses !== undefined) {
    var absences = GValeurVariable(donnees.absencesDeClasses) || [];
    blocs.push(GBlocAccueil("id_accueil_absences", "Absences dans mes classes", absences.length ? [GTableLignes(absences)]
      : [GElement("p", { texte: "Aucune absence signalée." })]));
  }
  var racine = GRacineXmlReponse(aReponse);
  var titres = { VieScolaire: "Vie scolaire", MenuDeLaCantine: "Menu de la cantine", Actualites: "Actualités" };
  Array.prototype.forEach.call(racine ? racine.children : [], function (aWidget) {
    var nom = aWidget.nodeName;
    var page = GFilsXml(aWidget, "Page")[0];
    var lien = page ? GLienOnglet(page.textContent, "Ouvrir", aOuvrirOnglet) : null;
    var contenu = [];
    if (nom === "Actualites") {
      contenu = GFilsXml(aWidget, "Actualite").map(function (aActualite) {
        var categorie = GFilsXml(aActualite, "Categorie")[0];
        return GElement("div", { class: "Actualite" }, [
          GElement("div", { class: "TitreActualite", texte: aActualite.getAttribute("L") || "" }),
          categorie ? GElement("div", { class: "CategorieActualite", texte: categorie.getAttribute("L") || "" }) : null,
          GElement("div", { class: "TexteActualite", texte: GTexteHtml(GValeurFilsXml(aActualite, "Message")) }),
          GElement("div", { class: "SignataireActualite", texte: GValeurFilsXml(aActualite, "Signataire") })
        ]);
      });
      if (!contenu.length) contenu = [GElement("p", { texte: "Aucune actualité." })];
    } else if (nom === "VieScolaire") {
      // The events still to justify of the last days, when there are any; else what the tab it
      // opens holds or, in a space without that tab (the parents' phone), that nothing is to
      // justify.
      contenu = [GTableVieScolaire("id_table_accueil_vie_scolaire", aWidget) ||
                 GElement("p", { texte: lien ? "Les absences, retards et punitions de l'année." : "Aucun évènement à justifier." })];
    } else if (nom === "MenuDeLaCantine") {
      var plats = GTextePlats(aWidget);
      contenu = [GElement("p", { texte: plats ? "Aujourd'hui : " + plats : "Les menus de la semaine." })];
    } else {
      var bloc = GBlocXml(aWidget, 1);
      if (bloc.textContent.trim()) contenu = [bloc];
    }
    if (contenu.length || lien) blocs.push(GBlocAccueil("id_accueil_" + nom, titres[nom] || GLibelleChamp(nom), contenu, lien));
  });
  if (!blocs.length) blocs.push(GMessage("Aucune information à afficher.", "", "information"));
  blocs.forEach(function (aBloc) {
    zone.appendChild(aBloc);
  });
};

// The transcript: a line per subject with what the display settings of the answer ask for
// (the pupil's and the class's averages, the coefficient, the lowest and highest, the
// assessments with their date and coefficient, the appraisal), then the general averages.
ObjetListe.prototype.AfficherReleve = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var zone = this.zone;
  var parametres = GFilsXml(racine, "ParametresAffichage")[0];
  var avec = function (aNom) {
    return GValeurFilsXml(parametres, aNom) === "oui";
  };
  var nombre = function (aNom) {
    return parseInt(GValeurFilsXml(parametres, aNom), 10) || 0;
  };
  var classe = GValeurFilsXml(racine, "Classe");
  if (classe) zone.appendChild(GElement("p", { class: "ClasseReleve", texte: "Classe : " + classe }));
  var colonnes = [{ titre: "Matière", valeur: function (aService) {
    var professeur = GValeurFilsXml(aService, "Professeur");
    return GValeurFilsXml(aService, "Matiere") + (professeur ? " (" + professeur + ")" : "");
  } }];
  var champ = function (aTitre, aNom) {
    return { titre: aTitre, valeur: function (aService) {
      return GTexteNote(GValeurFilsXml(aService, aNom));
    } };
  };
  if (avec("AvecCoefficient")) colonnes.push(champ("Coefficient", "Coefficient"));
  if (avec("AvecMoyenneEleve")) colonnes.push(champ("Moyenne de l'élève", "MoyenneEleve"));
  if (avec("AvecMoyenneClasse")) colonnes.push(champ("Moyenne de la classe", "MoyenneClasse"));
  if (avec("AvecMoyenneInfSup")) {
    colonnes.push(champ("Moyenne la plus basse", "MoyenneInf"));
    colonnes.push(champ("Moyenne la plus haute", "MoyenneSup"));
  }
  colonnes.push({ titre: "Devoirs", valeur: function (aService) {
    return GFilsXml(aService, "Devoir").map(function (aDevoir) {
      var texte = GTexteNote(GValeurFilsXml(aDevoir, "Note")) + "/" + GValeurFilsXml(aDevoir, "Bareme").replace(/,00$/, "");
      var details = [];
      if (avec("AvecDevoirsDate") && GValeurFilsXml(aDevoir, "Date")) details.push("le " + GValeurFilsXml(aDevoir, "Date"));
      if (avec("AvecDevoirsCoefficient") && GValeurFilsXml(aDevoir, "Coefficient"))
        details.push("coef. " + GValeurFilsXml(aDevoir, "Coefficient"));
      if (avec("AvecDevoirsCommentaire") && GValeurFilsXml(aDevoir, "Commentaire")) details.push(GValeurFilsXml(aDevoir, "Commentaire"));
      if (GValeurFilsXml(aDevoir, "EstBonus") === "oui") details.push("bonus");
      if (GValeurFilsXml(aDevoir, "EstFacultatif") === "oui") details.push("facultatif");
      return texte + (details.length ? " (" + details.join(", ") + ")" : "");
    }).join(" ; ");
  } });
  if (nombre("NombreAppreciations") > 0) colonnes.push({ titre: "Appréciation", valeur: function (aService) {
    return GFilsXml(aService, "Appreciation").map(function (aAppreciation) {
      return aAppreciation.getAttribute("L") || aAppreciation.textContent;
    }).join(" ");
  } });
  var services = GFilsXml(GFilsXml(racine, "ListeServices")[0], "Service");
  if (!services.length) {
    zone.appendChild(GMessage("Aucune note sur cette période.", "", "information"));
    return;
  }
  var table = GTableColonnes("id_releve", colonnes.map(function (aColonne) {
    return aColonne.titre;
  }), services.map(function (aService) {
    return colonnes.map(function (aColonne) {
      return aColonne.valeur(aService);
    });
  }), "LigneReleve");
  var general = GFilsXml(racine, "General")[0];
  if (general && avec("AvecMoyenneGenerale")) {
    var pied = colonnes.map(function (aColonne, aIndice) {
      if (aIndice === 0) return "Moyenne générale";
      if (aColonne.titre === "Moyenne de l'élève") return GValeurFilsXml(general, "MoyenneEleve");
      if (aColonne.titre === "Moyenne de la classe") return GValeurFilsXml(general, "MoyenneClasse");
      return "";
    });
    table.appendChild(GElement("tfoot", {}, [GElement("tr", { class: "LigneMoyenneGenerale" }, pied.map(function (aTexte) {
      return GElement("th", { texte: aTexte });
    }))]));
  }
  zone.appendChild(table);
};

// A button that asks the server for a PDF document (AGenerer answers its link and name, or a
// message) and then offers the link to download it.
// What a failed call says under its title: a refusal of the dialogue its message, empty when its
// title says it all ("La page a expiré"), any other failure its own text.
function GMessageErreur(aErreur) {
  if (aErreur instanceof TErreurDialogue) return aErreur.message;
  return (aErreur && aErreur.message) || String(aErreur);
}

ObjetListe.prototype.AjouterBoutonPDF = function (aId, aLibelle, aGenerer) {
  var page = this.zone;
  var resultat = GElement("span", { class: "ResultatPDF", id: aId + "_resultat" });
  var bouton = GElement("button", {
    type: "button",
    class: "BoutonPDF",
    id: aId,
    texte: aLibelle,
    onclick: function () {
      while (resultat.firstChild) resultat.removeChild(resultat.firstChild);
      bouton.disabled = true;
      var fin = function () {
        bouton.disabled = false;
      };
      aGenerer()
        .then(function (aFichier) {
          if (aFichier.url)
            resultat.appendChild(GElement("a", { class: "LienPDF", id: aId + "_lien", href: aFichier.url, download: aFichier.nom,
                                                 texte: GTexte("GenerationPDF.Lien.CliquerIci", "Cliquer ici pour ouvrir le PDF") }));
          else resultat.appendChild(GElement("span", { class: "MessagePDF", texte: aFichier.message }));
        }, function (aErreur) {
          // A refusal of the dialogue may say it in its title alone ("La page a expiré").
          var titre = aErreur instanceof TErreurDialogue ? aErreur.titre : "";
          resultat.appendChild(GElement("span", { class: "MessagePDF", texte: GMessageErreur(aErreur) || titre }));
        })
        .then(fin, fin);
    }
  });
  var titre = page.querySelector(".TitrePage");
  var barre = GElement("div", { class: "BarrePDF" }, [bouton, " ", resultat]);
  if (titre && titre.nextSibling) page.insertBefore(barre, titre.nextSibling);
  else page.appendChild(barre);
};

// The account tab: the change of the user's own password (the old one, the new one twice) and
// the log-out. AChanger(ancien, nouveau) answers null once the server took it, else the
// reasons of its refusal.
// The school's password rules of the set-up ({min, max, regles}: bit n of the rules' mask is the
// n-th rule), as the sentence that the account page shows under the new password.
var GReglesMotDePasse = ["au moins une lettre", "au moins un chiffre", "au moins un caractère spécial",
  "des minuscules et des majuscules"];
var GRegleIdentifiantDifferent = 4;
function GTexteReglesMotDePasse(aRegles) {
  if (!aRegles) return "";
  var minimum = parseInt(GValeurVariable(aRegles.min), 10) || 0;
  var maximum = parseInt(GValeurVariable(aRegles.max), 10) || 0;
  var masque = parseInt(GValeurVariable(aRegles.regles), 10) || 0;
  var parties = [];
  if (maximum > 0) parties.push(minimum > 0 ? "De " + minimum + " à " + maximum + " caractères" : "Jusqu'à " + maximum + " caractères");
  var regles = GReglesMotDePasse.filter(function (aRegle, aRang) {
    return (masque >> aRang) & 1;
  });
  if (regles.length) parties.push("avec " + regles.join(", "));
  if ((masque >> GRegleIdentifiantDifferent) & 1) parties.push("différent de l'identifiant");
  var texte = parties.join(", ");
  return texte ? texte.charAt(0).toUpperCase() + texte.substr(1) + "." : "";
}

ObjetListe.prototype.AfficherCompte = function (aTitre, aUtilisateur, aChanger, aDeconnecter, aRegles) {
  this.AfficherTitre(aTitre);
  var zone = this.zone;
  zone.appendChild(GElement("p", { class: "CompteUtilisateur", texte: "Connecté en tant que " + aUtilisateur }));
  var champ = function (aId, aLibelle, aAuto) {
    var saisie = GElement("input", { type: "password", id: aId, autocomplete: aAuto, maxlength: "32" });
    return { saisie: saisie, ligne: GElement("div", { class: "ChampCompte" }, [GElement("label", { for: aId, texte: aLibelle }), saisie]) };
  };
  var ancien = champ("id_ancien_mdp", "Mot de passe actuel", "current-password");
  var nouveau = champ("id_nouveau_mdp", "Nouveau mot de passe", "new-password");
  var confirmation = champ("id_confirmation_mdp", "Confirmation du nouveau mot de passe", "new-password");
  var message = GElement("div", { id: "id_message_mdp" });
  var afficher = function (aTexte, aGenre) {
    while (message.firstChild) message.removeChild(message.firstChild);
    message.appendChild(GMessage(aTexte, "", aGenre));
  };
  var bouton = GElement("button", { type: "submit", id: "id_changer_mdp", texte: "Modifier le mot de passe" });
  var formulaire = GElement("form", {
    class: "FormulaireCompte",
    id: "id_formulaire_mdp",
    onsubmit: function (aEvenement) {
      aEvenement.preventDefault();
      if (!nouveau.saisie.value) return afficher("Saisissez le nouveau mot de passe.", "erreur");
      if (nouveau.saisie.value !== confirmation.saisie.value)
        return afficher("La confirmation ne reprend pas le nouveau mot de passe.", "erreur");
      bouton.disabled = true;
      zone.setAttribute("data-etat", "attente");
      var fin = function () {
        bouton.disabled = false;
        zone.setAttribute("data-etat", "pret");
      };
      aChanger(ancien.saisie.value, nouveau.saisie.value)
        .then(function (aRefus) {
          if (aRefus) afficher(aRefus, "erreur");
          else {
            [ancien, nouveau, confirmation].forEach(function (aChamp) {
              aChamp.saisie.value = "";
            });
            afficher("Votre mot de passe a été modifié.", "information");
          }
        }, function (aErreur) {
          afficher((aErreur && (aErreur.titre || aErreur.message)) || String(aErreur), "erreur");
        })
        .then(fin, fin);
    }
  }, [GElement("h3", { class: "TitreSection", texte: "Changer de mot de passe" }), ancien.ligne, nouveau.ligne,
    GTexteReglesMotDePasse(aRegles) ? GElement("div", { class: "ReglesMotDePasse", id: "id_regles_mdp", texte: GTexteReglesMotDePasse(aRegles) }) : null,
    confirmation.ligne, bouton, message]);
  zone.appendChild(formulaire);
  zone.appendChild(GElement("div", { class: "Section" }, [GElement("button", { type: "button", id: "id_deconnexion_compte",
    texte: GTexte("connexion.SeDeconnecter", "Se déconnecter"), onclick: aDeconnecter })]));
};

// The reasons of a refused password, from the reply's "erreurMDP".
function GRefusMotDePasse(aErreur) {
  var raisons = [];
  if (String(GValeurVariable(aErreur.erreurAncienMDP)) === "true") raisons.push("Le mot de passe actuel est incorrect.");
  if (String(GValeurVariable(aErreur.erreurTailleMDP)) === "true") raisons.push("La longueur du nouveau mot de passe n'est pas admise.");
  var regles = GValeurVariable(aErreur.reglesNonRespectes);
  if (regles && regles !== "[]") raisons.push("Le nouveau mot de passe ne respecte pas les règles de l'établissement.");
  return raisons.length ? raisons.join(" ") : "Le mot de passe n'a pas été modifié.";
}

// The week and lesson choosers of a page about one lesson, under its title: AChoisir(semaine,
// cours) reads the page again for the lesson chosen, or for the first of the week chosen.
ObjetListe.prototype.AjouterChoixCours = function (aSemaine, aSemaines, aListeCours, aCours, aChoisir) {
  var choixSemaine = GElement("select", { id: "id_semaine_cours", "aria-label": "Semaine", onchange: function () {
    aChoisir(parseInt(choixSemaine.value, 10), null);
  } }, aSemaines.map(function (aUne) {
    return GElement("option", { value: String(aUne.numero), texte: aUne.L });
  }));
  choixSemaine.value = String(aSemaine);
  var elements = [GElement("label", { for: "id_semaine_cours", texte: "Semaine : " }), choixSemaine];
  if (aListeCours.length) {
    var choixCours = GElement("select", { id: "id_cours_choisi", "aria-label": "Cours", onchange: function () {
      aChoisir(aSemaine, aListeCours[parseInt(choixCours.value, 10)]);
    } }, aListeCours.map(function (aUn, aIndice) {
      return GElement("option", { value: String(aIndice), texte: GLibelleCours(aUn) });
    }));
    choixCours.value = String(Math.max(0, aListeCours.indexOf(aCours)));
    elements.push(" ", GElement("label", { for: "id_cours_choisi", texte: "Cours : " }), choixCours);
  }
  var barre = GElement("div", { class: "Section ChoixCours" }, elements);
  var titre = this.zone.querySelector(".TitrePage") || this.zone.querySelector(".Message");
  if (titre && titre.nextSibling) this.zone.insertBefore(barre, titre.nextSibling);
  else this.zone.appendChild(barre);
};

// The personal information page: the details and the consents under their labels, as fields
// where the answer allows input ("AvecSaisie" of each block). AEnregistrer receives the entry's
// data: the blocks the user may change, each with every field the page offers.
var GChampsInfosPersoFixes = ["Nom", "Prenoms", "Civilite"];
ObjetListe.prototype.AfficherInfosPerso = function (aTitre, aReponse, aEnregistrer) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var zone = this.zone;
  var saisies = [];
  var bloc = function (aNom, aTitreBloc) {
    var noeud = GFilsXml(racine, aNom)[0];
    if (!noeud) return;
    var modifiable = GValeurFilsXml(noeud, "AvecSaisie") === "oui";
    var lignes = [];
    Array.prototype.forEach.call(noeud.children, function (aChamp) {
      var nom = aChamp.nodeName;
      // A list (a tutor's company functions) is the choices of another field, not a field.
      if (GChampCache(nom) || /^Liste[A-Z]/.test(nom)) return;
      var booleen = aChamp.getAttribute("T") === GTypeXmlBoolean;
      var avecFils = aChamp.children.length > 0;
      // A row's element (a tutor's company, his function) reads as its name; it is no text the
      // person types, and its empty text would be sent back as the field's value.
      if (!avecFils && aChamp.hasAttribute("L")) {
        if (aChamp.getAttribute("L"))
          lignes.push(GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: GLibelleChamp(nom) }),
                                                                GElement("td", { texte: aChamp.getAttribute("L") })]));
        return;
      }
      // A child's consents: its name, then each of them.
      if (avecFils) {
        lignes.push(GElement("tr", { class: "SousTitreInfosPerso" }, [GElement("th", { colspan: "2", texte: aChamp.getAttribute("L") || GLibelleChamp(nom) })]));
        Array.prototype.forEach.call(aChamp.children, function (aFils) {
          if (!GChampCache(aFils.nodeName))
            lignes.push(GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: GLibelleChamp(aFils.nodeName) }),
                                                                  GElement("td", { texte: GTexteXml(aFils) })]));
        });
        return;
      }
      var valeur = GTexteXml(aChamp);
      var cellule;
      if (modifiable && GChampsInfosPersoFixes.indexOf(nom) < 0) {
        var champ = GElement("input", booleen ? { type: "checkbox", class: "ChampInfosPerso", "aria-label": GLibelleChamp(nom) }
                                              : { type: "text", class: "ChampInfosPerso", maxlength: "255", "aria-label": GLibelleChamp(nom) });
        if (booleen) champ.checked = aChamp.textContent === "true";
        else champ.value = aChamp.textContent;
        champ.setAttribute("data-champ", nom);
        saisies.push({ bloc: aNom, nom: nom, booleen: booleen, champ: champ });
        cellule = GElement("td", {}, [champ]);
      } else {
        if (valeur === "") return;
        cellule = GElement("td", { texte: valeur });
      }
      lignes.push(GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: GLibelleChamp(nom) }), cellule]));
    });
    zone.appendChild(GElement("h3", { class: "TitreSection", texte: aTitreBloc }));
    zone.appendChild(lignes.length ? GElement("table", { class: "TableDonnees", id: "id_infos_perso_" + aNom }, [GElement("tbody", {}, lignes)])
                                   : GElement("p", { texte: "Aucune information." }));
  };
  bloc("Informations", "Coordonnées");
  bloc("Autorisations", "Autorisations");
  if (!saisies.length || !aEnregistrer) return;
  var bouton = GElement("button", { type: "button", id: "id_enregistrer_infos_perso", texte: "Enregistrer", onclick: function () {
    var donnees = {};
    saisies.forEach(function (aSaisie) {
      donnees[aSaisie.bloc] = donnees[aSaisie.bloc] || {};
      donnees[aSaisie.bloc][aSaisie.nom] = aSaisie.booleen ? aSaisie.champ.checked : aSaisie.champ.value.trim();
    });
    bouton.disabled = true;
    aEnregistrer(donnees);
  } });
  zone.appendChild(GElement("div", { class: "Section" }, [bouton]));
};

// A class's results: a row per pupil with the average in each service (its coefficient under its
// name) and, when the answer carries them, the general average; the class's averages below.
// A figure over several periods joins them with "#|#".
// The averages of a text that joins one per period, each written with the decimal comma that the
// other pages' grades have (the server writes the process's point).
function GTexteMoyennes(aTexte) {
  return String(GValeurVariable(aTexte) === undefined ? "" : GValeurVariable(aTexte)).split("#|#").join(" / ")
    .replace(/(\d)\.(\d)/g, "$1,$2");
}
ObjetListe.prototype.AfficherResultatsClasses = function (aTitre, aDonnees) {
  this.AfficherTitre(aTitre);
  var services = GValeurVariable(aDonnees.ListeServices) || [];
  var eleves = GValeurVariable(aDonnees.ListeEleves) || [];
  if (!services.length || !eleves.length) {
    this.zone.appendChild(GMessage("Aucune moyenne sur cette période.", "", "information"));
    return;
  }
  var avecGenerale = eleves.some(function (aEleve) {
    return aEleve.MoyGenerale !== undefined;
  });
  var entetes = ["Élève"].concat(services.map(function (aService) {
    var coefficient = GTexteValeur(aService.Coefficient);
    return (aService.L || GTexteValeur(aService.Matiere)) + (coefficient ? " (coef. " + coefficient + ")" : "");
  })).concat(avecGenerale ? ["Moyenne générale"] : []);
  var lignes = eleves.map(function (aEleve) {
    var moyennes = GValeurVariable(aEleve.MoyService) || [];
    return [aEleve.L || ""].concat(services.map(function (aService, aIndice) {
      return GTexteMoyennes(moyennes[aIndice] && moyennes[aIndice].L);
    })).concat(avecGenerale ? [GTexteMoyennes(aEleve.MoyGenerale)] : []);
  });
  var table = GTableColonnes("id_resultats_classe", entetes, lignes, "LigneResultats");
  var pied = ["Moyenne de la classe"].concat(services.map(function (aService) {
    return GTexteMoyennes(aService.MoyClasse);
  })).concat(avecGenerale ? [GTexteMoyennes(aDonnees.MoyGenClasse)] : []);
  table.appendChild(GElement("tfoot", {}, [GElement("tr", { class: "LigneMoyenneGenerale" }, pied.map(function (aTexte) {
    return GElement("th", { texte: aTexte });
  }))]));
  this.zone.appendChild(table);
};

// The pupil's medical page: the doctor, the canteen and the allergies and food restrictions of
// the school's list, each ticked when the pupil's file records it. With AEnregistrer, the ticks
// are a form: it receives the items to add to the file and those to take out of it.
ObjetListe.prototype.AfficherInfosMedicales = function (aTitre, aDonnees, aEnregistrer) {
  this.AfficherTitre(aTitre);
  var zone = this.zone;
  var lignes = [["Médecin", GTexteValeur(aDonnees.NomMedecin)], ["Téléphone du médecin", GTexteValeur(aDonnees.TelephoneMedecin)],
                ["Commentaire", GTexteValeur(aDonnees.Commentaire)], ["Mange à la cantine", GTexteValeur(aDonnees.MangeALaCantine)]]
    .filter(function (aLigne) {
      return aLigne[1] !== "";
    });
  if (lignes.length)
    zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_dossier_medical" }, [GElement("tbody", {}, lignes.map(function (aLigne) {
      return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: aLigne[0] }), GElement("td", { texte: aLigne[1] })]);
    }))]));
  var cases = [];
  [["Allergies", "Allergies"], ["Restrictions", "Restrictions alimentaires"]].forEach(function (aListe) {
    var elements = GValeurVariable(aDonnees[aListe[0]]) || [];
    zone.appendChild(GElement("h3", { class: "TitreSection", texte: aListe[1] }));
    if (!elements.length) {
      zone.appendChild(GElement("p", { texte: "Aucune dans la liste de l'établissement." }));
      return;
    }
    zone.appendChild(GElement("ul", { class: "Section ListeInfosMedicales", id: "id_" + aListe[0].toLowerCase() }, elements.map(function (aElement) {
      var actif = String(GValeurVariable(aElement.Actif)) === "true";
      if (!aEnregistrer) return GElement("li", { texte: (aElement.L || "") + " : " + (actif ? "oui" : "non") });
      var champ = GElement("input", { type: "checkbox", class: "CaseInfoMedicale", "aria-label": aElement.L || "" });
      champ.checked = actif;
      cases.push({ element: aElement, avant: actif, champ: champ });
      return GElement("li", {}, [GElement("label", {}, [champ, " " + (aElement.L || "")])]);
    })));
  });
  if (!cases.length) return;
  var bouton = GElement("button", { type: "button", id: "id_enregistrer_infos_medicales", texte: "Enregistrer", onclick: function () {
    var ajouter = [];
    var enlever = [];
    cases.forEach(function (aCase) {
      if (aCase.champ.checked !== aCase.avant) (aCase.champ.checked ? ajouter : enlever).push({ N: aCase.element.N });
    });
    if (!ajouter.length && !enlever.length) return;
    bouton.disabled = true;
    aEnregistrer(ajouter, enlever);
  } });
  zone.appendChild(GElement("div", { class: "Section" }, [bouton]));
};

// The orientation requests page: the round that is open and its dates, the family's requests and
// the council's opinions and decisions that the answer shows, then what the level offers.
var GPhasesOrientation = [
  "Les demandes des familles ne sont pas encore ouvertes.",
  "Premier tour des demandes des familles, jusqu'au %1.",
  "Le premier tour des demandes est clos ; le conseil de classe se réunit le %3.",
  "Avis du conseil de classe donné le %3.",
  "Second tour des demandes des familles, jusqu'au %2.",
  "Le second tour des demandes est clos ; le conseil de classe se réunit le %4.",
  "Décision du conseil de classe prise le %4."
];
// The names of the specialities, options and establishments the requests page lists, by
// identifier; an establishment's with its town and department.
function GNomsOrientations(aDonnees) {
  var noms = {};
  ["Specialites", "Options", "Etablissements"].forEach(function (aListe) {
    (GValeurVariable(aDonnees[aListe]) || []).forEach(function (aElement) {
      var lieu = [GTexteValeur(aElement.Ville), GTexteValeur(aElement.CodePostal)].filter(Boolean).join(", ");
      noms[aElement.N] = (aElement.L || "") + (lieu ? " (" + lieu + ")" : "");
    });
  });
  return noms;
}
ObjetListe.prototype.AfficherOrientations = function (aTitre, aDonnees) {
  this.AfficherTitre(aTitre);
  var zone = this.zone;
  if (aDonnees.Message) {
    zone.appendChild(GMessage(GTexteValeur(aDonnees.Message), "", "information"));
    return;
  }
  var parametres = aDonnees.Parametres || {};
  if (aDonnees.Niveau) zone.appendChild(GElement("p", { id: "id_niveau_orientation", texte: "Niveau : " + GTexteValeur(aDonnees.Niveau) }));
  var phase = GPhasesOrientation[parseInt(GValeurVariable(parametres.Affichage), 10) || 0] || GPhasesOrientation[0];
  var dates = [parametres.DateFin1er, parametres.DateFin2nd, parametres.Date1erConseil, parametres.Date2ndConseil].map(GTexteValeur);
  zone.appendChild(GMessage(phase.replace(/%(\d)/g, function (aMarque, aRang) {
    return dates[parseInt(aRang, 10) - 1] || "";
  }), "", "information"));
  var texte = aDonnees.TexteNiveau && GTexteValeur(aDonnees.TexteNiveau.TexteInformatif);
  if (texte) zone.appendChild(GElement("p", { class: "TexteNiveau", texte: GTexteHtml(texte) }));
  var noms = GNomsOrientations(aDonnees);
  var nommer = function (aListe) {
    return (GValeurVariable(aListe) || []).map(function (aElement) {
      return noms[typeof aElement === "object" ? aElement.N : aElement] || "";
    }).filter(Boolean).join(", ");
  };
  var demandes = GValeurVariable(aDonnees.OrientationsEleve) || [];
  zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Demandes et décisions" }));
  zone.appendChild(demandes.length ? GTableColonnes("id_demandes_orientation",
    ["Rang", "Orientation", "Spécialité", "Option", "Établissement", "Commentaire", "Avis"], demandes.map(function (aDemande) {
      return [GTexteValeur(aDemande.Ordre), GTexteValeur(aDemande.Orientation), GTexteValeur(aDemande.Specialite), GTexteValeur(aDemande.Option),
              GTexteValeur(aDemande.Etab), GTexteValeur(aDemande.Commentaire), GTexteValeur(aDemande.Avis)];
    }), "DemandeOrientation") : GElement("p", { texte: "Aucune demande pour l'instant." }));
  var orientations = GValeurVariable(aDonnees.Orientations) || [];
  if (!orientations.length) return;
  zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Orientations proposées" }));
  zone.appendChild(GTableColonnes("id_orientations_proposees", ["Orientation", "Spécialités", "Établissements d'accueil"],
    orientations.map(function (aOrientation) {
      var specialites = GValeurVariable(aOrientation.listeSpe) || [];
      var etablissements = nommer(aOrientation.listeEtab) || specialites.map(function (aSpecialite) {
        return nommer(aSpecialite.listeEtab);
      }).filter(Boolean).join(", ");
      return [aOrientation.L || "", nommer(specialites), etablissements];
    }), "OrientationProposee"));
};

// The teaching team: a row per teacher with the subjects he teaches the pupil (and their weekly
// hours where the school gives them) and whether he is her principal teacher.
ObjetListe.prototype.AfficherEquipePedagogique = function (aTitre, aReponse) {
  var racine = this.PageXml(aTitre, aReponse);
  if (!racine) return;
  var professeurs = GFilsXml(racine, "Professeur");
  if (!professeurs.length) {
    this.zone.appendChild(GMessage("Aucun professeur.", "", "information"));
    return;
  }
  this.zone.appendChild(GTableColonnes("id_equipe_pedagogique", ["Professeur", "Matières", "Professeur principal"],
    professeurs.map(function (aProfesseur) {
      var matieres = GFilsXml(aProfesseur, "Service").map(function (aService) {
        var volume = GValeurFilsXml(aService, "VolumeHoraire");
        return (aService.getAttribute("L") || "") + (volume ? " (" + volume + ")" : "");
      });
      return [aProfesseur.getAttribute("L") || "", matieres.join(", "), GValeurFilsXml(aProfesseur, "ProfesseurPrincipal") === "oui" ? "oui" : ""];
    }), "ProfesseurEquipe"));
};

// The account of the child the parent follows: the login and, unless the school hides it, the
// password that open the child's space.
ObjetListe.prototype.AfficherCompteEleve = function (aTitre, aDonnees) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var identifiant = GValeurVariable((aDonnees || {}).Identifiant);
  if (identifiant === undefined || identifiant === null || identifiant === "") {
    this.zone.appendChild(GMessage("Votre enfant n'a pas de compte.", "", "information"));
    return;
  }
  var motDePasse = GValeurVariable(aDonnees.MotDePasse);
  var lignes = [["Identifiant de connexion", String(identifiant)]];
  lignes.push(["Mot de passe", motDePasse === undefined || motDePasse === null ? "non communiqué par l'établissement" : String(motDePasse)]);
  this.zone.appendChild(GTableColonnes("id_compte_eleve", ["Compte", "Valeur"], lignes, "CompteEleve"));
};

// A library of quizzes: each quiz with its subject and level, in the library's order; the
// reply's rows hang each quiz under its level and each level under its subject by position.
ObjetListe.prototype.AfficherBibliothequeQCM = function (aTitre, aDonnees) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var elements = GValeurVariable((aDonnees || {}).listeQCM) || [];
  var parPosition = {};
  elements.forEach(function (aElement) {
    if (aElement.P !== undefined) parPosition[String(aElement.P)] = aElement;
  });
  var pere = function (aElement) {
    return aElement && aElement.positionPere !== undefined ? parPosition[String(aElement.positionPere)] : null;
  };
  var qcms = elements.filter(function (aElement) {
    return String(aElement.G) === String(GGenreQCM);
  }).sort(function (aUn, aAutre) {
    return (aUn.P || 0) - (aAutre.P || 0);
  });
  if (qcms.length === 0) {
    this.zone.appendChild(GMessage(GValeurVariable(aDonnees.message) || "Aucun exercice n'a été trouvé.", "", "information"));
    return;
  }
  this.zone.appendChild(GTableColonnes("id_bibliotheque_qcm", ["Matière", "Niveau", "Exercice", "Questions"],
    qcms.map(function (aQCM) {
      var niveau = pere(aQCM);
      var matiere = pere(niveau);
      return [matiere && matiere.L || "", niveau && niveau.L || "", aQCM.L || "", GTexteValeur(aQCM.nbQuestionsTotal)];
    }), "QCMBibliotheque"));
};

// Progressions as a table: one line per content of a folder, with its progression, subject,
// level and folder path; with AAvecSeances, the days of the lesson's sessions it is set for.
ObjetListe.prototype.AfficherProgressions = function (aTitre, aDonnees, aAvecSeances) {
  this.Vider();
  this.zone.appendChild(GElement("h2", { class: "TitrePage", texte: aTitre }));
  var lignes = [];
  var libelle = function (aElement) {
    return (GValeurVariable(aElement) || {}).L || "";
  };
  (GValeurVariable((aDonnees || {}).ListeProgressions) || []).forEach(function (aProgression) {
    var debut = [aProgression.L || "", libelle(aProgression.matiere), libelle(aProgression.niveau)];
    var avant = lignes.length;
    var parcourir = function (aDossiers, aChemin, aProfondeur) {
      (aDossiers || []).slice().sort(function (aUn, aAutre) {
        return (aUn.Ordre || 0) - (aAutre.Ordre || 0);
      }).forEach(function (aDossier) {
        var chemin = aChemin.concat([aDossier.L || ""]);
        (aDossier.listeElements || []).slice().sort(function (aUn, aAutre) {
          return (aUn.Ordre || 0) - (aAutre.Ordre || 0);
        }).forEach(function (aElement) {
          var ligne = debut.concat([chemin.join(" > "), aElement.L || ""]);
          if (aAvecSeances) {
            var seances = (aElement.listeElements || []).map(function (aSeance) {
              return GTexteDate(GValeurVariable(aSeance.Date)).substr(0, 10) + (aSeance.AffecteCours ? " (cette séance)" : "");
            });
            ligne.push(seances.length ? seances.join(", ") : "non affecté");
          }
          lignes.push(ligne);
        });
        if (aProfondeur < 16) parcourir(aDossier.ListeDossiers, chemin, aProfondeur + 1);
      });
    };
    parcourir(aProgression.ListeDossiers, [], 0);
    if (lignes.length === avant) lignes.push(debut.concat(["", "Aucun contenu"]).concat(aAvecSeances ? [""] : []));
  });
  if (lignes.length === 0) {
    this.zone.appendChild(GMessage("Aucune progression", "", "information"));
    return;
  }
  var entetes = ["Progression", "Matière", "Niveau", "Dossier", "Contenu"].concat(aAvecSeances ? ["Séances"] : []);
  this.zone.appendChild(GTableColonnes("id_progressions", entetes, lignes, "ContenuProgression"));
};

// A button that hands AEnregistrer the fields whose value the user changed from the one read
// (AChamps: { element, avant, ... }), followed by the words that tell him when none changed and
// nothing went. Only the changed values go: the others may have changed since the page was read.
// A field with a bound (tailleMax, its name in nom) longer than that sends nothing and says so.
var GTexteAucunChangement = "Aucune saisie n'a changé.";
function GBoutonEnregistrerChangements(aAttributs, aChamps, aEnregistrer) {
  var message = GElement("span", { class: "MessageTexte AucunChangement" });
  var bouton = GElement("button", Object.assign({
    type: "button",
    onclick: function () {
      var changes = aChamps.filter(function (aChamp) {
        return aChamp.element.value !== aChamp.avant;
      });
      message.textContent = changes.length ? "" : " " + GTexteAucunChangement;
      if (!changes.length) return;
      var refus = changes.map(function (aChamp) {
        return GAppreciationTropLongue(aChamp.nom, aChamp.element.value, aChamp.tailleMax);
      }).filter(function (aRefus) {
        return aRefus;
      });
      if (refus.length) {
        message.textContent = " " + refus[0];
        return;
      }
      bouton.disabled = true;
      aEnregistrer(changes);
    }
  }, aAttributs));
  return GElement("span", { class: "EnregistrementChangements" }, [bouton, message]);
}

// A competence row of the page with the level chosen; without one, the row removes the level.
function GCompetenceAuNiveau(aCompetence, aNiveau) {
  var competence = { N: aCompetence.N, G: parseInt(aCompetence.G, 10) };
  if (aNiveau) competence.NiveauDAcquisition = { N: aNiveau };
  return competence;
}

// The levels of one evaluation: a row per pupil, a choice of level per competence the evaluation
// assesses, set to the pupil's result (none without one). AEnregistrer gets the pupils whose
// levels the user changed, each with those competences only and the level chosen (none removes
// the result).
ObjetListe.prototype.AjouterSaisieEvaluation = function (aEvaluation, aCompetences, aEleves, aNiveaux, aResultats, aEnregistrer) {
  var choix = [];
  var entete = GElement("tr", {}, [GElement("th", { texte: "Élève" })].concat(aCompetences.map(function (aCompetence) {
    return GElement("th", { texte: aCompetence.L });
  })));
  var lignes = aEleves.map(function (aEleve) {
    return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: aEleve.L })].concat(aCompetences.map(function (aCompetence) {
      var avant = aResultats[aEleve.N + "|" + aCompetence.G + "|" + aCompetence.N] || "";
      var liste = GElement("select", { class: "NiveauEvaluation", "aria-label": aEleve.L + " : " + aCompetence.L },
        aNiveaux.map(function (aNiveau) {
          return GElement("option", { value: aNiveau.N || "", texte: aNiveau.L });
        }));
      liste.value = avant;
      choix.push({ eleve: aEleve, competence: aCompetence, element: liste, avant: avant });
      return GElement("td", {}, [liste]);
    })));
  });
  var bouton = GBoutonEnregistrerChangements({ class: "EnregistrerEvaluation", texte: "Enregistrer les niveaux" }, choix,
    function (aChanges) {
      var eleves = [];
      var parEleve = {};
      aChanges.forEach(function (aChoix) {
        if (!parEleve[aChoix.eleve.N]) {
          parEleve[aChoix.eleve.N] = { N: aChoix.eleve.N, G: GGenreEleve, ListeCompetences: [] };
          eleves.push(parEleve[aChoix.eleve.N]);
        }
        parEleve[aChoix.eleve.N].ListeCompetences.push(GCompetenceAuNiveau(aChoix.competence, aChoix.element.value));
      });
      aEnregistrer(eleves);
    });
  this.zone.appendChild(GElement("div", { class: "SaisieEvaluation", "data-evaluation": aEvaluation.L }, [
    GElement("h3", { class: "TitreSection", texte: "Niveaux de l'évaluation : " + aEvaluation.L }),
    GElement("table", { class: "TableDonnees" }, [GElement("thead", {}, [entete]), GElement("tbody", {}, lignes)]),
    bouton
  ]));
};

// The pupil's validations of the competences of a pillar: a choice of level per competence, set
// to the level validated (none without one). AEnregistrer gets the competences whose level the
// user changed, with the level chosen (none removes the validation).
ObjetListe.prototype.AjouterSaisieCompetences = function (aCompetences, aNiveaux, aEnregistrer) {
  var choix = aCompetences.map(function (aCompetence) {
    var liste = GElement("select", { class: "NiveauCompetence", "aria-label": aCompetence.L }, aNiveaux.map(function (aNiveau) {
      return GElement("option", { value: aNiveau.N || "", texte: aNiveau.L });
    }));
    liste.value = aCompetence.niveau;
    return { competence: aCompetence, element: liste, avant: aCompetence.niveau };
  });
  var bouton = GBoutonEnregistrerChangements({ id: "id_enregistrer_competences", texte: "Enregistrer les validations" }, choix,
    function (aChanges) {
      aEnregistrer(aChanges.map(function (aChoix) {
        return GCompetenceAuNiveau(aChoix.competence, aChoix.element.value);
      }));
    });
  this.zone.appendChild(GElement("div", { class: "SaisieCompetences", id: "id_saisie_competences" }, [
    GElement("h3", { class: "TitreSection", texte: "Validation des compétences" }),
    GElement("table", { class: "TableDonnees" }, [
      GElement("thead", {}, [GElement("tr", {}, [GElement("th", { texte: "Compétence" }), GElement("th", { texte: "Niveau validé" })])]),
      GElement("tbody", {}, choix.map(function (aChoix) {
        return GElement("tr", { class: "LigneDonnees" }, [GElement("th", { texte: aChoix.competence.L }), GElement("td", {}, [aChoix.element])]);
      }))
    ]),
    bouton
  ]));
};

// The report card's general appraisals of one pupil, a text per slot under its title.
// AEnregistrer gets the slots whose text the user changed, with their new text (empty removes
// the appraisal).
ObjetListe.prototype.AjouterSaisieAppreciationsBulletin = function (aRubriques, aEnregistrer) {
  var champs = aRubriques.map(function (aRubrique) {
    var champ = GElement("textarea", { class: "AppreciationGenerale", rows: "3", cols: "60", "aria-label": aRubrique.intitule });
    if (aRubrique.tailleMax) champ.setAttribute("maxlength", String(aRubrique.tailleMax));
    champ.value = aRubrique.texte;
    return { rubrique: aRubrique, element: champ, avant: aRubrique.texte, tailleMax: aRubrique.tailleMax,
             nom: "L'appréciation « " + aRubrique.intitule + " »" };
  });
  var bouton = GBoutonEnregistrerChangements({ id: "id_enregistrer_appreciations_bulletin", texte: "Enregistrer les appréciations générales" },
    champs, function (aChanges) {
      aEnregistrer(aChanges.map(function (aChamp) {
        return { rang: aChamp.rubrique.rang, texte: aChamp.element.value };
      }));
    });
  this.zone.appendChild(GElement("div", { class: "SaisieAppreciationsBulletin", id: "id_saisie_appreciations_bulletin" }, [
    GElement("h3", { class: "TitreSection", texte: "Saisie des appréciations générales" })
  ].concat(champs.map(function (aChamp) {
    return GElement("div", { class: "ChampCompte" }, [GElement("label", { texte: aChamp.rubrique.intitule }), aChamp.element]);
  })).concat([bouton])));
};

// The class's appraisal of each service, a text under the subject's name with a button of its
// own: AEnregistrer gets the service's line and its new text (empty removes the appraisal).
ObjetListe.prototype.AjouterSaisieAppreciationsClasse = function (aLignes, aEnregistrer) {
  var boutons = [];
  var champs = aLignes.map(function (aLigne) {
    var champ = GElement("textarea", { class: "AppreciationClasse", rows: "3", cols: "60", "aria-label": aLigne.matiere });
    if (aLigne.tailleMax) champ.setAttribute("maxlength", String(aLigne.tailleMax));
    champ.value = aLigne.texte;
    var enregistrement = GBoutonEnregistrerChangements({
      class: "EnregistrerAppreciationClasse",
      texte: "Enregistrer l'appréciation de la classe en " + aLigne.matiere
    }, [{ element: champ, avant: aLigne.texte, tailleMax: aLigne.tailleMax,
          nom: "L'appréciation de la classe en " + aLigne.matiere }], function () {
      boutons.forEach(function (aBouton) {
        aBouton.disabled = true;
      });
      aEnregistrer(aLigne, champ.value);
    });
    boutons.push(enregistrement.firstChild);
    return GElement("div", { class: "ChampCompte" }, [GElement("label", { texte: aLigne.matiere }), champ, enregistrement]);
  });
  this.zone.appendChild(GElement("div", { class: "SaisieAppreciationsClasse", id: "id_saisie_appreciations_classe" },
    [GElement("h3", { class: "TitreSection", texte: "Appréciations de la classe" })].concat(champs)));
};
