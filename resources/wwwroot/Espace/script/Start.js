// The entry point that the page calls with its start parameters: the first call, the login by
// challenge, then the space with its tab bar and the page of the tab chosen.

var GEspace = null;

function Start(aParametres) {
  GAjouterStyle();
  GEspace = new TEspace(aParametres || {});
  GEspace.Demarrer();
}

// The read request that serves each tab, and the label shown while the texts script has none.
var GRequetesOnglets = {
  7: ["PageAccueil", "Accueil"],
  12: ["PageReleve", "Relevé de notes"],
  13: ["PageBulletins", "Bulletin"],
  8: ["PageActualites", "Actualités"],
  9: ["PageAgenda", "Agenda"],
  10: ["PageMenus", "Menus"],
  14: ["PageListeOrientations", "Orientations"],
  15: ["PageOrientations", "Saisie des orientations"],
  16: ["PageEmploiDuTemps", "Emploi du temps"],
  17: ["PageCahierDeTexte", "Cahier de textes"],
  18: ["PageRemplacements", "Remplacements"],
  19: ["PagePresence", "Absences"],
  20: ["PageDossiers", "Dossiers"],
  22: ["PageCompteEleve", "Compte de l'élève"],
  28: ["PageSaisieCahierDeTextes", "Saisie du cahier de textes"],
  29: ["PageSaisieAbsences_General", "Saisie des absences"],
  34: ["PageFicheBrevet", "Fiche brevet"],
  35: ["PageCompteGadgets", "Gadgets"],
  36: ["PageInfoMedicales", "Informations médicales"],
  37: ["PageEquipePedagogique", "Équipe pédagogique"],
  41: ["PageConseilDeClasse", "Conseil de classe"],
  42: ["PageStage.General", "Stages"],
  44: ["PageSuiviPluriannuel", "Suivi pluriannuel"],
  45: ["PageCompetences", "Compétences"],
  46: ["PageCompetences_ListeLVE", "Informations de scolarité"],
  49: ["PageInfosPerso", "Informations personnelles"],
  50: ["PageCompetencesB2IParEleve", "B2i par élève"],
  51: ["PageCompetencesEnGrille", "B2i par pilier"],
  56: ["PageEvaluations", "Évaluations"],
  60: ["PageEmploiDuTemps", "Emploi du temps des classes"],
  62: ["PageCahierDeTexte", "Cahier de textes des classes"],
  64: ["ResultatsClasses", "Tableau des moyennes par classe"],
  65: ["PageListeEvaluations", "Liste des évaluations"],
  67: ["PageListeEvaluations", "Évaluations des années précédentes"],
  68: ["PagePunitions", "Punitions"],
  71: ["ListeCDTProgressions", "Définition des progressions"],
  69: ["InfosEntreprise", "Entreprise"],
  70: ["PageCompetencesEnGrille", "Grille de compétences"],
  72: ["PageDispenses", "Dispenses"],
  73: ["PageAbsencesEtRetards", "Absences et retards"],
  74: ["PageSuivisAbsenceRetard", "Suivis des absences"],
  75: ["ListeCDTProgressions", "Affectation des progressions"],
  77: ["PageTrombinoscope", "Trombinoscope"],
  78: ["PageSaisieCarnetCorrespondance", "Carnet de correspondance"],
  79: ["ManuelsEleves", "Manuels numériques"],
  81: ["PageEmploiDuTemps", "Emploi du temps des salles"],
  85: ["listeQCM", "Mes exercices"],
  86: ["listeQCMCumuls", "Bibliothèque de l'établissement"],
  87: ["PageQCMReponse", "QCM"],
  88: ["PageCahierDeTexte", "Travail à faire"],
  89: ["PageCahierDeTexte", "Contenu des cours"],
  91: ["RencontreIndisponibilites", "Indisponibilités"],
  92: ["RencontrePlanning", "Désidératas"],
  93: ["CreneauxLibres", "Créneaux libres"],
  94: ["RencontrePlanning", "Planning des rencontres"],
  95: ["listeQCMRevision", "QCM de révision"],
  96: ["listeQCMCumuls", "Bibliothèque Nathan"],
  97: ["PageEmploiDuTemps", "Emploi du temps des professeurs"]
};
// The spaces a tab's request serves, where other spaces publish the tab too; elsewhere the
// server would end the session.
var GEspacesRequetes = { PagePresence: [2, 3, 4] };
// Tabs whose pages are made of writes or of other requests: their labels only.
var GLibellesOnglets = {
  11: "Vacances", 21: "Compte", 23: "Saisie des notes", 25: "Appréciations", 30: "Appréciations du relevé",
  38: "Graphiques", 83: "Livret scolaire", 53: "Appréciations du brevet"
};
var GOngletsEmploiDuTemps = [16, 60, 81, 97];
var GOngletEmploiDuTempsClasse = 60;
var GOngletCahierDeTextesClasse = 62;
var GOngletEmploiDuTempsSalle = 81;
var GGenreSalle = 17;
// The mobile spaces' tabs of the homework and of the lessons' contents.
var GSectionsCahierDeTextes = { 88: "travaux", 89: "contenus" };
var GOngletSaisieCahierDeTextes = 28;
var GOngletSaisieAbsences = 29;
var GOngletSaisieNotes = 23;
var GOngletSaisieAppreciationsBulletin = 25;
var GOngletSaisieAppreciationsReleve = 30;
var GOngletSaisieAppreciationsGenerales = 27;
var GOngletGraphique = 38;
var GOngletLivret = 83;
var GOngletAgenda = 9;
var GTypeDomaine = 8;
var GTypeDateTime = 7;

// The look of the pages, written here so that the client stays in its scripts.
var GStyleEspace = [
  "body { margin: 0; font-family: Arial, Helvetica, sans-serif; font-size: 13px; color: #222; background: #f4f5f7; }",
  ".Connexion { max-width: 360px; margin: 60px auto; padding: 24px 28px; background: #fff; border: 1px solid #d0d4da; border-radius: 8px; display: flex; flex-direction: column; gap: 6px; }",
  ".Connexion h1 { font-size: 20px; margin: 0; } .Connexion h2 { font-size: 15px; font-weight: normal; color: #555; margin: 0 0 12px; }",
  ".Connexion input { padding: 6px; font-size: 14px; border: 1px solid #b8bec7; border-radius: 4px; }",
  ".Connexion button { margin-top: 10px; padding: 8px; font-size: 14px; background: #2f6fb3; color: #fff; border: 0; border-radius: 4px; cursor: pointer; }",
  // In a phone's width the parents' child chooser and the logout go to a second line, not out of the window.
  ".Bandeau { display: flex; flex-wrap: wrap; align-items: center; gap: 8px 24px; padding: 10px 18px; background: #2f6fb3; color: #fff; }",
  ".Bandeau .Etablissement { font-size: 18px; font-weight: bold; } .Bandeau .Utilisateur { margin-left: auto; font-weight: bold; }",
  ".BarreOnglets { display: flex; flex-wrap: wrap; gap: 2px; padding: 6px 18px 0; background: #dfe5ee; border-bottom: 1px solid #b8c3d3; }",
  ".Onglet { padding: 7px 14px; border: 1px solid #b8c3d3; border-bottom: 0; border-radius: 5px 5px 0 0; background: #eef2f7; cursor: pointer; font-size: 13px; }",
  ".Onglet.Selectionne { background: #fff; font-weight: bold; }",
  // A table or a graph wider than the window scrolls inside the page, at any width, so that the
  // page itself never reaches past the window's right edge.
  ".Page { padding: 14px 18px; background: #fff; min-height: 300px; overflow-x: auto; } .TitrePage { font-size: 17px; margin: 0 0 10px; }",
  ".Message { margin: 14px 0; padding: 10px 14px; border-radius: 5px; background: #eef4fb; border: 1px solid #c5d6ea; }",
  ".Message.erreur { background: #fdf0ef; border-color: #e2b4ae; color: #8a1f11; } .MessageTitre { font-weight: bold; }",
  ".Section { margin: 6px 0 6px 8px; } .TitreSection { margin: 8px 0 4px; color: #2f4f73; }",
  // A text box as wide as its columns ask narrows to a phone's window rather than run out of it.
  "textarea { max-width: 100%; box-sizing: border-box; }",
  // A pupil's appraisal box fills its cell: as wide as its columns ask on a wide screen, it
  // narrows with its table on a phone's rather than push the table out of the window.
  ".AppreciationEleve { width: 100%; }",
  // The grade sheet's chooser of assessments, as wide as its longest one (its comment), narrows
  // to a phone's window.
  "#id_devoir_notes { max-width: 100%; }",
  ".TableDonnees, .GrilleEmploiDuTemps { border-collapse: collapse; } .TableDonnees td, .TableDonnees th { border: 1px solid #d5d9df; padding: 3px 8px; text-align: left; }",
  ".GrilleEmploiDuTemps { table-layout: fixed; width: 100%; max-width: 980px; }",
  // A subject's name longer than its day's column, on a phone, breaks inside its cell.
  ".GrilleEmploiDuTemps th, .GrilleEmploiDuTemps td { border: 1px solid #d5d9df; height: 34px; vertical-align: top; padding: 2px 4px; overflow-wrap: anywhere; }",
  ".GrilleEmploiDuTemps .EnTeteHeure, .GrilleEmploiDuTemps .Heure { width: 60px; color: #555; font-weight: normal; }",
  ".GrilleEmploiDuTemps td.Cours { border-radius: 4px; font-size: 12px; } .HeureCours { font-weight: bold; }",
  ".GrilleEmploiDuTemps .CoursSimultane { border-radius: 4px; padding: 1px 2px; margin-bottom: 2px; }",
  ".Espaces { max-width: 420px; margin: 60px auto; display: flex; flex-direction: column; gap: 10px; }",
  ".Bandeau .Deconnexion { background: #fff; color: #2f6fb3; border: 0; border-radius: 4px; padding: 5px 10px; cursor: pointer; }",
  ".BlocAccueil { margin: 0 0 14px; padding: 8px 12px; border: 1px solid #d5d9df; border-radius: 6px; max-width: 900px; }",
  ".Actualite { margin: 4px 0 8px; } .TitreActualite { font-weight: bold; } .CategorieActualite, .SignataireActualite { color: #666; font-size: 12px; }",
  ".LienOnglet, .BoutonPDF { margin-top: 6px; } .BarrePDF { margin: 0 0 10px; } .LienPDF { margin-left: 8px; }",
  ".FormulaireCompte { display: flex; flex-direction: column; gap: 6px; max-width: 360px; } .ChampCompte { display: flex; flex-direction: column; gap: 2px; }",
  // A text field's width in characters narrows to a phone's window.
  "textarea { max-width: 100%; box-sizing: border-box; } fieldset { min-width: 0; }",
  ".Recuperation { display: flex; flex-direction: column; gap: 6px; }", ".ReglesMotDePasse { color: #555; font-size: 12px; }",
  ".Verrouillage { border-color: #e2b4ae; } .Verrouillage .TitreVerrouillage { color: #8a1f11; font-weight: bold; }",
  ".LigneMoyenneGenerale th { background: #eef2f7; } .LibelleObjet { font-weight: bold; margin: 4px 0; }",
  // The general line of a report card or a council looks as the transcript's.
  ".LigneMoyenneGenerale td { background: #eef2f7; font-weight: bold; }",
  ".BoutonEspace { display: block; padding: 12px; background: #2f6fb3; color: #fff; border-radius: 5px; text-decoration: none; text-align: center; }",
  // A phone's screen: the banner goes on as many lines as it needs and the tables are set
  // tighter. The week's grid keeps its five days on the screen: a word longer than its day's
  // column breaks instead of running over the next day.
  "@media (max-width: 480px) { .Bandeau { gap: 6px 14px; padding: 8px 10px; } .BarreOnglets { padding: 6px 8px 0; }" +
    " .Page { padding: 12px 8px; } .TableDonnees { font-size: 12px; } .TableDonnees td, .TableDonnees th { padding: 3px 4px; }" +
    " .GrilleEmploiDuTemps .EnTeteHeure, .GrilleEmploiDuTemps .Heure { width: 40px; }" +
    " .GrilleEmploiDuTemps th, .GrilleEmploiDuTemps td, .GrilleEmploiDuTemps td.Cours { padding: 2px; font-size: 11px; overflow-wrap: anywhere; } }",
  // A finger needs more room than a mouse pointer.
  "@media (pointer: coarse) { button, select, input:not([type=checkbox]):not([type=radio]) { min-height: 36px; }" +
    " input[type=checkbox], input[type=radio] { width: 24px; height: 24px; } }"
].join("\n");

function GAjouterStyle() {
  if (document.getElementById("id_style_espace")) return;
  var style = GElement("style", { id: "id_style_espace" });
  style.textContent = GStyleEspace;
  (document.head || document.documentElement).appendChild(style);
}
// The general tabs group others and have no page.
var GOngletsGeneraux = [0, 1, 2, 3, 4, 5, 6, 32, 39, 40, 43, 52, 55, 57, 58, 59, 61, 82, 84, 90];

// The refusals that lock the user out for a while: a forbidden proxy, a suspended address.
var GCodesVerrouillage = [6, 7];
// The titles of the refusals: the server gives a title for most codes; the login's are ours.
var GMessagesCodes = {
  4: "Accès refusé",
  8: "Accès refusé",
  9: "Accès refusé",
  10: "La page a expiré !"
};
// The texts script's words for a refused login, by the kind of refusal the server gives
// ("Acces"): a wrong identifier or password, a profile that does not open the space, an
// inspector without subjects, the classroom mode without its tabs, a user without pupils or
// interns, a teacher left with no tab. "#1" is the space's name.
var GClesAccesRefuse = {
  1: "connexion.ErreurIdentification",
  2: "connexion.ErreurAutorisation",
  3: "connexion.ErreurDiscipline",
  4: "connexion.ErreurConnexionClasse",
  5: "connexion.ErreurAucuneRessource",
  6: "connexion.ErreurAutorisation"
};
function GTexteAccesRefuse(aGenre, aNomEspace) {
  var cle = GClesAccesRefuse[aGenre] || GClesAccesRefuse[1];
  return GTexteMarques(GTexte(cle, "Votre identifiant ou votre mot de passe est incorrect."), [aNomEspace]);
}

// Tabs that the texts name alike take the client's own, distinct labels.
var GLibellesDistincts = {};
function GDistinguerLibelles(aOnglets) {
  GLibellesDistincts = {};
  var parLibelle = {};
  aOnglets.forEach(function (aOnglet) {
    var libelle = GLibelleOnglet(aOnglet);
    (parLibelle[libelle] = parLibelle[libelle] || []).push(aOnglet);
  });
  Object.keys(parLibelle).forEach(function (aLibelle) {
    if (parLibelle[aLibelle].length < 2) return;
    parLibelle[aLibelle].forEach(function (aOnglet) {
      var propre = GRequetesOnglets[aOnglet] ? GRequetesOnglets[aOnglet][1] : GLibellesOnglets[aOnglet];
      if (propre) GLibellesDistincts[aOnglet] = propre;
    });
  });
}

function GLibelleOnglet(aOnglet) {
  if (GLibellesDistincts[aOnglet]) return GLibellesDistincts[aOnglet];
  var libelles = GTraductions.get("Onglet.Libelle");
  if (Array.isArray(libelles) && typeof libelles[aOnglet] === "string" && libelles[aOnglet].trim() !== "")
    return libelles[aOnglet];
  var connu = GRequetesOnglets[aOnglet];
  if (connu) return connu[1];
  return GLibellesOnglets[aOnglet] || "Onglet " + aOnglet;
}

function TEspace(aParametres) {
  this.parametres = aParametres;
  this.genreEspace = parseInt(aParametres.a, 10) || 0;
  this.dialogue = new ObjetMessage(aParametres);
  this.zone = document.getElementById("div") || document.body;
  this.reponseParametres = null;
  this.general = {};
  this.miseEnPlace = null;
  this.membre = null;
  this.onglets = [];
  this.ongletCourant = -1;
  this.erreurs = [];
  // The week and lesson a teacher chose on the tabs that enter data about one lesson.
  this.choixCours = {};
  // The week the timetables show, once the user chose one.
  this.semaineEmploi = 0;
  // The row of the resource chosen on a tab whose timetable is another's, by tab.
  this.choixRessource = {};
  // The row of the period a family chose on its transcript or report card, by tab.
  this.choixPeriode = {};
  // The number of the page last asked (a tab chosen, a child chosen).
  this.affichage = 0;
}

TEspace.prototype.Vider = function () {
  while (this.zone.firstChild) this.zone.removeChild(this.zone.firstChild);
};

TEspace.prototype.AfficherErreur = function (aErreur, aZone) {
  var titre, message;
  var code = aErreur instanceof TErreurDialogue ? aErreur.code : -1;
  if (aErreur instanceof TErreurDialogue) {
    titre = aErreur.titre || GMessagesCodes[aErreur.code] || "Erreur " + aErreur.code;
    message = aErreur.message;
    if (aErreur.code > 0 && GMessagesCodes[aErreur.code] && titre.indexOf(GMessagesCodes[aErreur.code]) < 0)
      message = GMessagesCodes[aErreur.code] + (message ? " - " + message : "");
  } else {
    titre = "Erreur";
    message = aErreur && aErreur.message ? aErreur.message : String(aErreur);
  }
  this.erreurs.push({ code: code, titre: titre, message: message });
  // A suspended address or a forbidden proxy may not try again: the page says so alone.
  if (GCodesVerrouillage.indexOf(code) >= 0) {
    this.Vider();
    this.zone.appendChild(GElement("div", { class: "Connexion Verrouillage", id: "id_verrouillage" }, [
      GElement("h1", { class: "Etablissement", texte: this.NomEtablissement() }),
      GElement("h2", { class: "TitreVerrouillage", texte: titre }),
      GElement("p", { texte: message || "Les connexions depuis votre adresse sont refusées pour un moment. Réessayez plus tard." })
    ]));
    return;
  }
  var bloc = GMessage(titre, message, "erreur");
  // A session that the server ended takes a new page.
  if (code === 10 || code === 4)
    bloc.appendChild(GElement("a", { href: location.href, class: "Recharger", texte: "Recharger la page" }));
  var zone = aZone || this.zone;
  if (!aZone) this.Vider();
  while (zone.firstChild) zone.removeChild(zone.firstChild);
  zone.appendChild(bloc);
};

// The reply's own data lie under "donnees"; the root keeps the dialogue's members.
function GDonneesReponse(aReponse) {
  return aReponse && aReponse.donnees && typeof aReponse.donnees === "object" ? aReponse.donnees : {};
}

// A refusal written by a request: "Erreur" in the signature of the reply or in its data.
function GErreurReponse(aReponse) {
  var signature = (aReponse && aReponse._Signature_) || {};
  var donnees = GDonneesReponse(aReponse);
  if (signature.Erreur) return { titre: "Erreur", message: signature.MessageErreur || "" };
  if (donnees.Erreur) {
    var erreur = donnees.Erreur;
    if (typeof erreur === "object") return { titre: erreur.Titre || "Erreur", message: erreur.Message || "" };
    return { titre: "Erreur", message: donnees.MessageErreur || "" };
  }
  if (aReponse && aReponse.Erreur) {
    var racine = aReponse.Erreur;
    return {
      titre: (typeof racine === "object" && racine.Titre) || "Erreur",
      message: (typeof racine === "object" && racine.Message) || ""
    };
  }
  return null;
}

// A write that the server did not take, null when it did: a refusal of the request; the data
// server's refusal in its report, with the reasons it gave (else AMessageRefus); or a write held
// back while the data server is in exclusive mode, which no report follows.
function GRefusSaisie(aReponse, aMessageRefus) {
  var erreur = GErreurReponse(aReponse);
  if (erreur) return erreur;
  var rapport = aReponse && aReponse.RapportSaisie;
  if (rapport && rapport._erreurSaisie_) {
    var raisons = Array.isArray(rapport._messagesErreur_) ? rapport._messagesErreur_ : [];
    raisons = raisons.filter(function (aTexte) {
      return typeof aTexte === "string" && aTexte !== "";
    });
    return { titre: "Erreur", message: raisons.length > 0 ? raisons.join("\n") : aMessageRefus };
  }
  var signature = (aReponse && aReponse._Signature_) || {};
  if (signature.ModeExclusif && !rapport)
    return {
      titre: "Saisie non enregistrée",
      message: "La base est momentanément en mode exclusif : réessayez plus tard."
    };
  return null;
}

TEspace.prototype.Demarrer = function () {
  var moi = this;
  this.Vider();
  this.zone.appendChild(GMessage(GTexte("VeuillezPatienter", "Veuillez patienter..."), "", "information"));
  var vecteur = GChiffrement.TexteAleatoire(16);
  var donnees = {};
  // The common space keeps the empty vector.
  var avecVecteur = this.genreEspace !== 0 && this.parametres.MR && this.parametres.ER;
  if (avecVecteur) donnees.Uuid = GChiffrement.ChiffrerRsa(vecteur, this.parametres.MR, this.parametres.ER);
  this.dialogue
    .Appeler("FonctionParametres", { donnees: donnees }, avecVecteur ? vecteur : undefined)
    .then(function (aReponse) {
      moi.reponseParametres = GDonneesReponse(aReponse);
      moi.general = moi.reponseParametres.General || {};
      if (moi.genreEspace === 0) moi.AfficherEspaces();
      else moi.AfficherConnexion();
    })
    .catch(function (aErreur) {
      moi.AfficherErreur(aErreur);
    });
};

TEspace.prototype.NomEtablissement = function () {
  return this.general.NomEtablissement || (this.reponseParametres && this.reponseParametres.NomEtablissement) || "";
};

TEspace.prototype.NomEspace = function () {
  var nom = this.reponseParametres && this.reponseParametres.Nom;
  return nom ? GTexteValeur(nom) : "";
};

// The common page: one link per published space.
TEspace.prototype.AfficherEspaces = function () {
  this.Vider();
  var boutons = GValeurVariable(this.reponseParametres.BoutonEspace) || [];
  if (!Array.isArray(boutons)) boutons = [boutons];
  this.zone.appendChild(
    GElement("div", { class: "Espaces" }, [GElement("h1", { class: "Etablissement", texte: this.NomEtablissement() })].concat(
      boutons.map(function (aBouton) {
        return GElement("a", { class: "BoutonEspace", href: GValeurVariable(aBouton.Url) || "#", texte: aBouton.L || "" });
      })
    ))
  );
};

TEspace.prototype.AfficherConnexion = function () {
  var moi = this;
  this.Vider();
  var identifiant = GElement("input", { type: "text", id: "id_identifiant", autocomplete: "username" });
  var motDePasse = GElement("input", { type: "password", id: "id_motdepasse", autocomplete: "current-password" });
  var message = GElement("div", { id: "id_message_connexion", class: "MessageConnexion" });
  var bouton = GElement("button", { type: "submit", id: "id_seconnecter", texte: GTexte("connexion.SeConnecter", "Se connecter") });
  var formulaire = GElement(
    "form",
    {
      class: "Connexion",
      id: "id_connexion",
      // A second press while the login is under way would answer a challenge that the server
      // has already replaced.
      onsubmit: GUneSoumissionALaFois(bouton, function () {
        return moi.SeConnecter(identifiant.value, motDePasse.value, message);
      })
    },
    [
      GElement("h1", { class: "Etablissement", id: "id_etablissement", texte: this.NomEtablissement() }),
      GElement("h2", { class: "NomEspace", texte: this.NomEspace() }),
      GElement("label", { for: "id_identifiant", texte: GTexte("connexion.identifiant", "Identifiant") }),
      identifiant,
      GElement("label", { for: "id_motdepasse", texte: GTexte("connexion.motDePasse", "Mot de passe") }),
      motDePasse,
      bouton,
      message
    ]
  );
  this.zone.appendChild(formulaire);
  if (GEspacesRecuperation.indexOf(this.genreEspace) >= 0) {
    var recuperation = GElement("div", { class: "Connexion", id: "id_zone_recuperation" });
    recuperation.appendChild(GElement("a", { href: "#", id: "id_mot_de_passe_oublie", texte: GTexte("connexion.RecuperationMDP.texte", "Mot de passe oublié ?"), onclick: function (aEvenement) {
      aEvenement.preventDefault();
      moi.RecupererMotDePasse(recuperation);
    } }));
    this.zone.appendChild(recuperation);
  }
  identifiant.focus();
};

// A form's submit handler that sends once at a time: while the promise of ASoumettre runs, the
// button is off and a second press does nothing.
function GUneSoumissionALaFois(aBouton, aSoumettre) {
  return function (aEvenement) {
    aEvenement.preventDefault();
    if (aBouton.disabled) return;
    aBouton.disabled = true;
    var fin = function () {
      aBouton.disabled = false;
    };
    Promise.resolve(aSoumettre()).then(fin, fin);
  };
}

// The key of the challenge: the login and the password, each lower-cased when its comparison
// mode, less the bit of value 2, is 1.
function GPartieCle(aTexte, aMode) {
  return ((parseInt(aMode, 10) || 0) & ~2) === 1 ? aTexte.toLowerCase() : aTexte;
}
function GGenre(aValeur) {
  if (aValeur && typeof aValeur === "object") return aValeur.G;
  return aValeur;
}

TEspace.prototype.SeConnecter = function (aIdentifiant, aMotDePasse, aMessage) {
  var moi = this;
  var dialogue = this.dialogue;
  var cle = "";
  while (aMessage.firstChild) aMessage.removeChild(aMessage.firstChild);
  return dialogue
    .Appeler("Identification", { donnees: { Identifiant: aIdentifiant, PourENT: false } })
    .then(function (aReponse) {
      var donnees = GDonneesReponse(aReponse);
      var challenge = GValeurVariable(donnees.Challenge);
      // An unknown identifier reads as a wrong password: the page tells no one which accounts
      // exist.
      if (!challenge) throw new TErreurDialogue(8, GTexte("connexion.AccesRefuse", GMessagesCodes[8]), GTexteAccesRefuse(1, ""));
      cle = GPartieCle(aIdentifiant, GGenre(donnees.Login)) + GPartieCle(aMotDePasse, GGenre(donnees.MotDePasse));
      return GChiffrement.Dechiffrer(String(challenge), cle, dialogue.vecteur, false).then(
        function (aTexte) {
          // The challenge is on the odd characters; the others are random.
          var clair = "";
          for (var i = 0; i < aTexte.length; i += 2) clair += aTexte.charAt(i);
          return GChiffrement.Chiffrer(clair, cle, dialogue.vecteur, false);
        },
        function () {
          // Under a wrong key the challenge does not decipher: an answer that fails.
          return GChiffrement.Chiffrer("", cle, dialogue.vecteur, false);
        }
      );
    })
    .then(function (aReponseChallenge) {
      return dialogue.Appeler("Authentification", { donnees: { Challenge: aReponseChallenge } });
    })
    .then(function (aReponse) {
      var donnees = GDonneesReponse(aReponse);
      var cleChiffree = GValeurVariable(donnees.Cle);
      if (!cleChiffree) {
        throw new TErreurDialogue(9, GTexte("connexion.AccesRefuse", GMessagesCodes[9]),
                                  GTexteAccesRefuse(GGenre(donnees.Acces), moi.NomEspace()));
      }
      return GChiffrement.Dechiffrer(String(cleChiffree), cle, dialogue.vecteur, false).then(function (aCle) {
        dialogue.cle = aCle;
        moi.miseEnPlace = donnees;
        moi.AfficherEspace();
      });
    })
    .catch(function (aErreur) {
      moi.AfficherErreur(aErreur, aMessage);
    });
};

// The tabs of the space: the published entries of the first call (of the set-up for a mobile
// space), less the tabs that the set-up switched off.
TEspace.prototype.OngletsPublies = function () {
  var onglets = [];
  var inactifs = [];
  var parcourir = function (aValeur, aDansOnglets) {
    if (aValeur === null || typeof aValeur !== "object") return;
    if (Array.isArray(aValeur)) {
      aValeur.forEach(function (aElement) {
        parcourir(aElement, aDansOnglets);
      });
      return;
    }
    Object.keys(aValeur).forEach(function (aCle) {
      var valeur = aValeur[aCle];
      if (aCle === "Onglet") {
        var liste = Array.isArray(GValeurVariable(valeur)) ? GValeurVariable(valeur) : [valeur];
        liste.forEach(function (aOnglet) {
          var genre = GGenre(aOnglet);
          if (typeof genre === "number" && onglets.indexOf(genre) < 0) onglets.push(genre);
          parcourir(aOnglet, true);
        });
      } else parcourir(valeur, aDansOnglets);
    });
  };
  var lireInactifs = function (aValeur) {
    if (aValeur === null || typeof aValeur !== "object") return;
    if (Array.isArray(aValeur)) return aValeur.forEach(lireInactifs);
    Object.keys(aValeur).forEach(function (aCle) {
      var valeur = aValeur[aCle];
      if (aCle === "OngletInactif") {
        (Array.isArray(GValeurVariable(valeur)) ? GValeurVariable(valeur) : [valeur]).forEach(function (aOnglet) {
          var genre = GGenre(aOnglet);
          if (typeof genre === "number") inactifs.push(genre);
        });
      } else lireInactifs(valeur);
    });
  };
  parcourir(this.reponseParametres && this.reponseParametres.Espace, false);
  // A mobile space publishes its tabs in the set-up.
  parcourir(this.miseEnPlace && this.miseEnPlace.Mobile, false);
  lireInactifs(this.miseEnPlace);
  return onglets.filter(function (aOnglet) {
    return inactifs.indexOf(aOnglet) < 0 && GOngletsGeneraux.indexOf(aOnglet) < 0;
  });
};

// The user's own row, and for a parent the children, from the set-up.
TEspace.prototype.Ressource = function () {
  return GValeurVariable(this.miseEnPlace && this.miseEnPlace.ressource) || {};
};
TEspace.prototype.Enfants = function () {
  var ressource = this.Ressource();
  // The inspector's set-up holds his teachers under its own copy of his row.
  if (this.genreEspace === GEspaceAcademie)
    return GProfesseursInspectes(GValeurVariable(this.miseEnPlace && this.miseEnPlace.Ressource) || ressource);
  var liste = GValeurVariable(ressource.listeRessources || (this.miseEnPlace && this.miseEnPlace.listeRessources)) || [];
  return Array.isArray(liste) ? liste : [];
};

function GElementSignature(aRessource) {
  var element = {};
  if (aRessource && aRessource.N !== undefined) element.N = aRessource.N;
  if (aRessource && aRessource.G !== undefined) element.G = aRessource.G;
  return element;
}

TEspace.prototype.AfficherEspace = function () {
  var moi = this;
  this.Vider();
  var ressource = this.Ressource();
  var enfants = this.Enfants();
  this.membre = enfants.length > 0 ? enfants[0] : ressource;
  this.onglets = this.OngletsPublies();
  GDistinguerLibelles(this.onglets);
  var choixMembre = null;
  if (enfants.length > 0) {
    choixMembre = GElement(
      "select",
      {
        id: "id_membre",
        onchange: function () {
          moi.membre = enfants[parseInt(choixMembre.value, 10)] || moi.membre;
          if (moi.ongletCourant >= 0) moi.ChoisirOnglet(moi.ongletCourant);
        }
      },
      enfants.map(function (aEnfant, aIndice) {
        return GElement("option", { value: String(aIndice), texte: aEnfant.L || "" });
      })
    );
  }
  var barre = GElement(
    "div",
    { class: "BarreOnglets", id: "id_onglets", role: "tablist" },
    this.onglets.map(function (aOnglet) {
      return GElement("button", {
        type: "button",
        class: "Onglet",
        role: "tab",
        id: "id_onglet_" + aOnglet,
        "data-onglet": String(aOnglet),
        texte: GLibelleOnglet(aOnglet),
        onclick: function () {
          moi.ChoisirOnglet(aOnglet);
        }
      });
    })
  );
  this.page = GElement("div", { class: "Page", id: "id_page" });
  this.liste = new ObjetListe(this.page);
  this.zone.appendChild(
    GElement("div", { class: "Espace" }, [
      GElement("div", { class: "Bandeau" }, [
        GElement("div", { class: "Etablissement", id: "id_etablissement", texte: this.NomEtablissement() }),
        GElement("div", { class: "NomEspace", texte: this.NomEspace() }),
        GElement("div", { class: "Utilisateur", id: "id_utilisateur", texte: ressource.L || "" }),
        choixMembre,
        GElement("button", { type: "button", class: "Deconnexion", id: "id_deconnexion", texte: GTexte("connexion.SeDeconnecter", "Se déconnecter"),
                             onclick: function () {
                               moi.SeDeconnecter();
                             } })
      ]),
      barre,
      this.page
    ])
  );
  if (this.onglets.length === 0) {
    this.liste.AfficherMessage("Aucun onglet publié", "", "information");
    this.page.setAttribute("data-etat", "pret");
  } else this.ChoisirOnglet(this.onglets[0]);
};

// A tab: "Navigation" with its signature, then the tab's read request; its page once answered.
TEspace.prototype.ChoisirOnglet = function (aOnglet) {
  var moi = this;
  var precedent = this.ongletCourant;
  this.ongletCourant = aOnglet;
  // A page asked again (another tab, another child) leaves the replies of the one before it
  // unshown: they are about what the user no longer looks at.
  var affichage = ++this.affichage;
  var courant = function () {
    return moi.affichage === affichage;
  };
  var boutons = document.querySelectorAll("#id_onglets .Onglet");
  for (var i = 0; i < boutons.length; i++)
    boutons[i].classList.toggle("Selectionne", boutons[i].getAttribute("data-onglet") === String(aOnglet));
  this.page.setAttribute("data-etat", "attente");
  this.liste.AfficherMessage(GTexte("VeuillezPatienter", "Veuillez patienter..."), "", "information");
  var signature = { membre: GElementSignature(this.membre), onglet: aOnglet };
  var requete = GRequetesOnglets[aOnglet];
  var titre = GLibelleOnglet(aOnglet);
  var fin = function () {
    if (courant()) moi.page.setAttribute("data-etat", "pret");
  };
  // Returned, so that a write that reads its page again is over only once the page is shown.
  return this.dialogue
    .Appeler("Navigation", { _Signature_: signature, donnees: { onglet: aOnglet, ongletPrec: precedent } })
    .then(function () {
      if (courant() && aOnglet === GOngletEmploiDuTempsSalle && moi.salles === undefined) return moi.ChargerSalles(signature);
    })
    .then(function () {
      if (!courant()) return;
      if (aOnglet === GOngletSaisieNotes) return moi.SaisieNotes(signature, titre);
      if (aOnglet === GOngletSaisieAppreciationsBulletin || aOnglet === GOngletSaisieAppreciationsReleve)
        return moi.SaisieAppreciations(signature, titre);
      if (aOnglet === GOngletSaisieAppreciationsGenerales) return moi.SaisieAppreciationsGenerales(signature, titre);
      if (aOnglet === GOngletGraphique) {
        moi.liste.AfficherTitre(titre);
        moi.AjouterChoixTrimestre(aOnglet);
        return moi.AjouterRadar(moi.TrimestreDeLOnglet(GOngletGraphique));
      }
      if (aOnglet === GOngletLivret) return moi.Livret(signature, titre);
      // The teachers' space loads the exam appraisals' page.
      if (typeof GPageAppreciationsBrevet === "function" && aOnglet === GOngletAppreciationsBrevet)
        return GPageAppreciationsBrevet(moi, signature, titre);
      if (aOnglet === GOngletCompte) return moi.Compte(signature, titre);
      // The pupil's quiz tab answers its runs in a page of its own.
      if (aOnglet === GOngletQCMReponse && moi.genreEspace === GEspaceEleve && typeof GPageQCMReponse === "function")
        return GPageQCMReponse(moi, signature, titre);
      if (aOnglet === GOngletEvaluations && moi.genreEspace === GEspaceProfesseur) return moi.Evaluations(signature, titre);
      if (aOnglet === GOngletSuivisAbsenceRetard) return moi.SuivisAbsenceRetard(signature, titre);
      if (aOnglet === GOngletCarnet) return moi.CarnetCorrespondance(signature, titre);
      if (aOnglet === GOngletDossiers && moi.genreEspace === GEspaceProfesseur) return moi.Dossiers(signature, titre);
      if (aOnglet === GOngletReleve && moi.genreEspace === GEspaceProfesseur) return moi.ReleveProfesseur(signature, titre);
      if (aOnglet === GOngletBulletin && moi.genreEspace === GEspaceProfesseur) return moi.BulletinProfesseur(signature, titre);
      if (aOnglet === GOngletFicheBrevet && moi.genreEspace === GEspaceProfesseur)
        return moi.FicheBrevetProfesseur(signature, titre);
      if (aOnglet === GOngletSuiviPluriannuel && moi.genreEspace === GEspaceProfesseur)
        return moi.SuiviPluriannuelProfesseur(signature, titre);
      if (aOnglet === GOngletCompetences && (moi.genreEspace === GEspaceProfesseur || moi.genreEspace === GEspaceEtablissement))
        return moi.CompetencesProfesseur(signature, titre);
      // The holidays come with the space's general parameters.
      if (aOnglet === GOngletVacances) {
        moi.liste.AfficherVacances(titre, GValeurVariable(moi.general.listeJoursFeries) || []);
        return;
      }
      if (!requete || (GEspacesRequetes[requete[0]] && GEspacesRequetes[requete[0]].indexOf(moi.genreEspace) < 0)) {
        moi.liste.AfficherMessage(titre, "Cette page n'est pas disponible dans cet espace.", "information");
        return;
      }
      if (aOnglet === GOngletListeOrientations) return moi.ListeOrientations(signature, titre);
      if (aOnglet === GOngletSaisieCahierDeTextes) return moi.SaisieCahierDeTextes(signature, titre);
      if (aOnglet === GOngletAffectationProgression) return moi.AffectationProgressions(signature, titre);
      if (aOnglet === GOngletSaisieAbsences) return moi.SaisieAbsences(signature, titre);
      if (aOnglet === GOngletCreneauxLibres) return moi.CreneauxLibres(signature, titre);
      if (aOnglet === GOngletStage) return moi.Stages(signature, titre);
      var session = moi.SessionRencontre();
      if (GOngletsRencontres.indexOf(aOnglet) >= 0 && !session) {
        moi.liste.AfficherMessage(titre, "Aucune session de rencontres.", "information");
        return;
      }
      var appel = { _Signature_: signature, donnees: moi.DonneesRequete(aOnglet) };
      var parametresXml = GXmlOnglets[aOnglet];
      if (parametresXml) {
        appel.xml = parametresXml.call(moi, requete[0]);
        if (!appel.xml) {
          // A pupil's page over a period has none to show when her class has none (a pupil of
          // no class): she is there, her periods are not.
          var eleve = moi.membre && String(moi.membre.G) === String(GGenreEleve);
          moi.liste.AfficherMessage(titre, GOngletsDeLEleve.indexOf(aOnglet) < 0 ? "Aucune classe à afficher."
                                    : eleve ? "Aucune période à afficher." : "Aucun élève à afficher.", "information");
          return;
        }
      }
      return moi.dialogue
        .Appeler(requete[0], appel)
        .then(function (aReponse) {
          if (!courant()) return;
          var erreur = GErreurReponse(aReponse);
          if (erreur) {
            moi.liste.AfficherMessage(erreur.titre, erreur.message || titre, "erreur");
            return;
          }
          var donnees = GDonneesReponse(aReponse);
          if (GOngletsEmploiDuTemps.indexOf(aOnglet) >= 0 && donnees.ListeCours !== undefined) {
            moi.liste.AfficherEmploiDuTemps(titre, donnees, moi.general, moi.LundiSemaine(moi.SemaineEmploi()), function (aCours) {
              moi.EvaluerCours(signature, titre, aCours);
            }, function (aCours) {
              return moi.FicheCours(signature, aCours);
            });
            // The teacher chooses the pupils of his support groups' lessons from there.
            var autorisations = GValeurVariable(moi.Ressource().autorisations) || {};
            if (moi.liste.AjouterElevesCoursGAEV && aOnglet === GOngletsEmploiDuTemps[0] &&
                GValeurVariable(autorisations.AvecGestionGroupesGAEV) === true)
              moi.liste.AjouterElevesCoursGAEV(donnees.ListeCours, function (aCours) {
                GElevesCoursGAEV(moi, signature, titre, aCours);
              });
            moi.AjouterOutilsEmploiDuTemps(signature, donnees);
            return moi.SemainesDePresence(signature);
          }
          else if (requete[0] === "PageCahierDeTexte" &&
                   (donnees.ListeTravauxAFaire !== undefined || moi.genreEspace === GEspaceAcademie)) {
            // The inspector's reply holds the lessons' entries alone.
            moi.liste.AfficherCahierDeTextes(titre, donnees, moi.genreEspace === GEspaceAcademie ? "contenus"
                                             : GSectionsCahierDeTextes[aOnglet]);
            moi.AjouterChoixRessource(signature, function () {
              return moi.ChoisirOnglet(aOnglet);
            });
            // The pupil answers on her phone the exercises her homework sets.
            if (moi.genreEspace === GEspaceMobileEleve && GSectionsCahierDeTextes[aOnglet] === "travaux" &&
                typeof GAjouterExercicesTravauxAFaire === "function")
              GAjouterExercicesTravauxAFaire(moi, signature, titre, donnees);
            if (GSectionsCahierDeTextes[aOnglet] !== "contenus") return GAjouterDocumentsJointsCahierDeTextes(moi, donnees);
          }
          else if (requete[0] === "PageAgenda" && donnees.ListeEvenements !== undefined) {
            moi.liste.AfficherAgenda(titre, donnees);
            moi.AjouterSaisieAgenda(signature, titre, aOnglet);
          }
          // The council's lines and footer read as a report card's, the class's figures alone.
          else if (aOnglet === GOngletBulletin || aOnglet === GOngletConseilDeClasse) {
            moi.liste.AfficherBulletin(titre, aReponse);
            moi.AjouterChoixTrimestre(aOnglet);
            if (aOnglet === GOngletBulletin) moi.AjouterPDFElevePeriode(signature, GGenreGenerationPDFBulletin, "Bulletin");
            else if (moi.genreEspace === GEspaceProfesseur) moi.SaisieConseilDeClasse(signature, titre, aReponse, appel.xml);
          }
          else if (aOnglet === GOngletVieScolaire) {
            moi.liste.AfficherVieScolaire(titre, aReponse);
            moi.AjouterMotifsParents(signature, titre, aReponse);
            if (!GValeurFilsXml(GRacineXmlReponse(aReponse), "Message")) return moi.RecapitulatifAbsences(signature);
          }
          else if (aOnglet === GOngletAbsencesEtRetards) {
            var periode = moi.PeriodeAbsencesEtRetards();
            moi.liste.AfficherAbsencesEtRetards(titre + " - " + (periode.debut === periode.fin ? periode.debut
              : "du " + periode.debut + " au " + periode.fin), aReponse, periode.debut === periode.fin);
            moi.AjouterChoixPeriodeAbsencesEtRetards();
          }
          else if (aOnglet === GOngletPunitions) {
            moi.liste.AfficherPunitions(titre, aReponse);
            moi.AjouterSaisiePunition(signature, titre, aReponse);
          }
          else if (aOnglet === GOngletDispenses) moi.liste.AfficherDispenses(titre, aReponse);
          else if (aOnglet === GOngletMenus) moi.liste.AfficherMenus(titre, aReponse);
          else if (aOnglet === GOngletActualites) {
            moi.liste.AfficherActualites(titre, aReponse);
            GAjouterLecturesActualites(moi, signature, titre, aReponse,
                                       moi.page.querySelectorAll(".Section.Actualite"), "SaisieActualites");
          }
          else if (aOnglet === GOngletRemplacements) moi.liste.AfficherRemplacements(titre, aReponse);
          else if (aOnglet === GOngletCreneauxLibres) moi.liste.AfficherCreneauxLibres(titre, donnees, moi.general);
          else if (aOnglet === GOngletManuels) moi.liste.AfficherManuels(titre, donnees);
          else if (aOnglet === GOngletSuiviPluriannuel) moi.liste.AfficherSuiviPluriannuel(titre, aReponse);
          // The requests page, then what the pupil's level leads to when the space offers the
          // orientation choices.
          else if (aOnglet === GOngletSaisieOrientation) {
            moi.liste.AfficherOrientations(titre, donnees);
            moi.liste.AjouterSaisieOrientations(donnees, function (aDemandes) {
              var saisie = { Eleve: GElementSignature(moi.membre), Demandes: aDemandes };
              moi.EnregistrerSaisie(signature, titre, "SaisieOrientations", saisie, function () {
                return moi.ChoisirOnglet(GOngletSaisieOrientation);
              });
            });
            if (donnees.Niveau && moi.onglets.indexOf(GOngletListeOrientations) >= 0) return moi.ChoixOrientations(signature, donnees.Niveau);
          }
          else if (aOnglet === GOngletRencontreIndisponibilites) {
            moi.liste.AfficherIndisponibilitesRencontre(titre, session.L || "", donnees);
            moi.AjouterChoixSessionRencontre(aOnglet, session);
            // The user's unavailable slots of the session.
            moi.AjouterSaisieRencontre(signature, titre, session, "SaisieRencontreIndisponibilites", "placesIndisponibilites",
                                       moi.liste.AjouterSaisieIndisponibilitesRencontre.bind(moi.liste, donnees));
          }
          else if (GOngletsRencontres.indexOf(aOnglet) >= 0) {
            moi.liste.AfficherRencontres(titre, session.L || "", donnees);
            moi.AjouterChoixSessionRencontre(aOnglet, session);
            // The user's wishes for his meetings of the session.
            if (aOnglet === GOngletRencontreDesiderata)
              moi.AjouterSaisieRencontre(signature, titre, session, "SaisieRencontreDesiderata", "listeRencontres",
                                         moi.liste.AjouterSaisieDesiderataRencontre.bind(moi.liste, donnees));
          }
          // His quizzes, then the form of the one he chose, or of a new one.
          else if (aOnglet === GOngletQCMSaisie) {
            moi.liste.AfficherQCM(titre, donnees, function (aQCM) {
              return moi.ExporterQCM(signature, aQCM);
            }, function (aQCM) {
              return moi.ResultatsQCM(signature, aQCM);
            });
            return GSaisieQCM(moi, signature, titre, donnees, moi.qcmChoisi);
          }
          else if (aOnglet === GOngletAccueil) {
            moi.liste.AfficherAccueil(titre, aReponse, moi.OuvrirOnglet.bind(moi));
            GAjouterLecturesActualites(moi, signature, titre, aReponse,
                                       moi.page.querySelectorAll("#id_accueil_Actualites .Actualite"), "SaisieAccueil");
          }
          else if (aOnglet === GOngletEquipePedagogique) moi.liste.AfficherEquipePedagogique(titre, aReponse);
          else if (aOnglet === GOngletCompteEleve) {
            moi.liste.AfficherCompteEleve(titre, donnees);
            if (GValeurVariable(donnees.Identifiant)) moi.AjouterMotDePasseEnfant(signature);
          }
          // The school's and the publisher's libraries of quizzes.
          else if (requete[0] === "listeQCMCumuls") moi.liste.AfficherBibliothequeQCM(titre, donnees);
          else if (requete[0] === "ListeCDTProgressions") {
            moi.liste.AfficherProgressions(titre, donnees, false);
            if (aOnglet === GOngletDefinitionProgressions) {
              GAjouterSaisieProgression(moi, signature, titre, aReponse, function () {
                return moi.ChoisirOnglet(aOnglet);
              });
              return GAjouterDetailProgressions(moi, signature, aReponse);
            }
          }
          else if (aOnglet === GOngletResultatsClasses) {
            var classe = moi.ClassesDeLOnglet(aOnglet)[0];
            moi.liste.AfficherResultatsClasses(titre + (classe && classe.L ? " - " + classe.L : ""), donnees);
            moi.AjouterChoixTrimestre(aOnglet);
            moi.AjouterMethodesCalculMoyenne(signature, "AjouterMethodesCalculMoyenneClasse", donnees,
                                             classe ? { N: classe.N, G: 1 } : null, moi.TrimestreDeLOnglet(aOnglet));
          }
          else if (aOnglet === GOngletInfosPerso)
            moi.liste.AfficherInfosPerso(titre, aReponse, function (aDonnees) {
              moi.EnregistrerSaisie(signature, titre, "SaisieInformations", aDonnees, function () {
                return moi.ChoisirOnglet(GOngletInfosPerso);
              });
            });
          // The medical page answers in JSON.
          else if (aOnglet === GOngletInfoMedicales)
            moi.liste.AfficherInfosMedicales(titre, donnees, moi.genreEspace !== GEspaceParent ? null : function (aAjouter, aEnlever) {
              var saisie = { Eleve: GElementSignature(moi.membre), InfosMedicalesAAjouter: aAjouter, InfosMedicalesAEnlever: aEnlever };
              moi.EnregistrerSaisie(signature, titre, "SaisieInfoMedicales", saisie, function () {
                return moi.ChoisirOnglet(GOngletInfoMedicales);
              });
            });
          else if (parametresXml) {
            if (aOnglet === GOngletReleve) {
              moi.liste.AfficherReleve(titre, aReponse);
              moi.AjouterChoixTrimestre(aOnglet);
              moi.AjouterMethodesCalculMoyenne(signature, "AjouterMethodesCalculMoyenneReleve", aReponse, moi.membre,
                                               moi.TrimestreDeLOnglet(GOngletReleve));
              moi.AjouterPDFElevePeriode(signature, GGenreGenerationPDFReleve, "Relevé de notes");
            }
            else moi.liste.AfficherXml(titre, aReponse);
            if (aOnglet === GOngletReleve && moi.onglets.indexOf(GOngletGraphique) >= 0)
              return moi.AjouterRadar(moi.TrimestreDeLOnglet(GOngletReleve));
          }
          // The tutor's company, which he enters under its details.
          else if (aOnglet === GOngletEntreprise && moi.genreEspace === GEspaceEntreprise) {
            moi.liste.AfficherXml(titre, aReponse);
            GSaisieEntreprise(moi, signature, titre, aReponse);
          }
          // A page that answers in XML shows it in the XML view.
          else if (!Object.keys(donnees).length && GRacineXmlReponse(aReponse)) moi.liste.AfficherXml(titre, aReponse);
          else moi.liste.AfficherDonnees(titre, donnees);
        });
    })
    .catch(function (aErreur) {
      if (courant()) moi.AfficherErreur(aErreur, moi.page);
    })
    .then(fin, fin);
};

// A tab of the space, opened as if clicked; with AVerifier, whether the space publishes it.
var GOngletAccueil = 7;
TEspace.prototype.OuvrirOnglet = function (aOnglet, aVerifier) {
  if (this.onglets.indexOf(aOnglet) < 0) return false;
  if (!aVerifier) this.ChoisirOnglet(aOnglet);
  return true;
};

// The pages whose parameters are XML: the root named after the request, for the class photos
// the first class that the set-up lists on that tab, else the first of the teacher's classes,
// over the first grading period; the transcript is the pupil's over that period.
var GOngletTrombinoscope = 77;
var GOngletReleve = 12;
var GOngletBulletin = 13;
var GOngletVieScolaire = 19;
var GOngletVacances = 11;
// The school-life staff's lists.
var GOngletPunitions = 68;
var GOngletDispenses = 72;
var GOngletAbsencesEtRetards = 73;
var GOngletMenus = 10;
// The pages about the pupil the space follows.
var GOngletsDeLEleve = [12, 13, 22, 34, 36, 37, 44, 45];
var GOngletFicheBrevet = 34;
var GOngletInfoMedicales = 36;
var GOngletEquipePedagogique = 37;
var GOngletInfosPerso = 49;
// The parents enter their child's medical items.
var GEspaceParent = 2;
var GOngletSuiviPluriannuel = 44;
// The meeting tabs: unavailabilities, wishes, planning; they are about a meeting session.
var GOngletsRencontres = [91, 92, 94];
var GOngletRencontreIndisponibilites = 91;
var GOngletRencontreDesiderata = 92;
var GOngletListeOrientations = 14;
var GOngletSaisieOrientation = 15;
var GOngletActualites = 8;
var GOngletRemplacements = 18;
var GOngletCreneauxLibres = 93;
var GOngletManuels = 79;
var GOngletConseilDeClasse = 41;
var GOngletCompteEleve = 22;
var GOngletResultatsClasses = 64;
var GOngletQCMSaisie = 85;
var GOngletQCMReponse = 87;
var GGenrePeriodeNotation = 2;
var GGenreEleve = 4;
var GGenreServiceNotation = 12;
var GXmlOnglets = {
  12: function (aRequete) {
    return this.XmlElevePeriode(aRequete, this.TrimestreDeLOnglet(GOngletReleve));
  },
  13: function (aRequete) {
    return this.XmlElevePeriode(aRequete, this.TrimestreDeLOnglet(GOngletBulletin));
  },
  8: function (aRequete) {
    return "<" + aRequete + "/>";
  },
  // The menus of today's week.
  10: function (aRequete) {
    return "<" + aRequete + "><NumeroSemaine>" + this.NumeroSemaine() + "</NumeroSemaine></" + aRequete + ">";
  },
  // The replacements of the whole year, as a table.
  18: function (aRequete) {
    return "<" + aRequete + "><Affichage G=" + GGuillemet + "1" + GGuillemet + "/><Domaine>[1..52]</Domaine></" + aRequete + ">";
  },
  // Her school life over the whole year.
  19: function (aRequete) {
    return this.XmlAnnee(aRequete);
  },
  34: function (aRequete) {
    return this.XmlEleve(aRequete);
  },
  // The school-life staff's lists of punishments and exemptions, over the whole year.
  68: function (aRequete) {
    return this.XmlAnnee(aRequete);
  },
  72: function (aRequete) {
    return this.XmlAnnee(aRequete);
  },
  // The day's absences and lateness, or those of the days the officer chose.
  73: function (aRequete) {
    var periode = this.PeriodeAbsencesEtRetards();
    return "<" + aRequete + "><DateDebut>" + GXmlAttribut(periode.debut) + "</DateDebut><DateFin>" +
      GXmlAttribut(periode.fin) + "</DateFin></" + aRequete + ">";
  },
  // The medical page of the pupil the space follows.
  36: function (aRequete) {
    return this.XmlEleve(aRequete);
  },
  37: function (aRequete) {
    return this.XmlEleve(aRequete);
  },
  44: function (aRequete) {
    return this.XmlEleve(aRequete);
  },
  45: function (aRequete) {
    return this.XmlCompetencesEleve(aRequete);
  },
  49: function (aRequete) {
    return "<" + aRequete + "/>";
  },
  // The teacher's council is of the first class the set-up lists on that tab, over the tab's
  // term; a family's, of its pupil's class, which the server finds from the pupil.
  41: function (aRequete) {
    if (this.genreEspace !== GEspaceProfesseur)
      return this.XmlElevePeriode(aRequete, this.TrimestreDeLOnglet(GOngletConseilDeClasse));
    return this.XmlClassePeriode(aRequete, GOngletConseilDeClasse, this.TrimestreDeLOnglet(GOngletConseilDeClasse));
  },
  // The teacher's own progressions, with their folders and contents, and the subjects he
  // teaches by level, which a new progression is for.
  71: function (aRequete) {
    return GXmlProgressions(aRequete, false, "", true);
  },
  // The account of the child the parent follows.
  22: function (aRequete) {
    return this.XmlEleve(aRequete);
  },
  // The results of the first class the set-up lists on that tab, over the tab's term.
  64: function (aRequete) {
    return this.XmlClassePeriode(aRequete, GOngletResultatsClasses, this.TrimestreDeLOnglet(GOngletResultatsClasses));
  },
  77: function (aRequete) {
    var classes = this.ClassesDeLOnglet(GOngletTrombinoscope);
    var trimestre = this.PremierTrimestre(GOngletTrombinoscope);
    if (!classes.length || !trimestre) return "";
    var q = GGuillemet;
    return "<" + aRequete + "><Classe N=" + q + GXmlAttribut(classes[0].N) + q + " G=" + q +
      GXmlAttribut(classes[0].G) + q + "/><Periode N=" + q + GXmlAttribut(trimestre.N) + q + "/></" + aRequete + ">";
  }
};

// A page over the school year, from its first to its last day.
// The days of the staff's list of absences and lateness, as the lists write days: those chosen,
// the day's at first (today to today).
TEspace.prototype.PeriodeAbsencesEtRetards = function () {
  if (this.periodeAbsencesEtRetards) return this.periodeAbsencesEtRetards;
  var aujourdhui = new Date();
  var jour = ("0" + aujourdhui.getDate()).slice(-2) + "/" + ("0" + (aujourdhui.getMonth() + 1)).slice(-2) + "/" +
    aujourdhui.getFullYear();
  return { debut: jour, fin: jour };
};

// Above the list, the days it is of, which the officer changes; a start after the end takes the
// end with it, and the other way round.
TEspace.prototype.AjouterChoixPeriodeAbsencesEtRetards = function () {
  var moi = this;
  var periode = this.PeriodeAbsencesEtRetards();
  var champ = function (aId, aValeur) {
    return GElement("input", { type: "date", id: aId, value: GDateSaisie(aValeur), onchange: choisir });
  };
  var choisir = function () {
    if (!debut.value || !fin.value) return;
    var premier = debut.value;
    var dernier = fin.value;
    if (premier > dernier) {
      if (this === debut) dernier = premier;
      else premier = dernier;
    }
    moi.periodeAbsencesEtRetards = { debut: GDateDepuisSaisie(premier), fin: GDateDepuisSaisie(dernier) };
    moi.ChoisirOnglet(GOngletAbsencesEtRetards);
  };
  var debut = champ("id_debut_absences_et_retards", periode.debut);
  var fin = champ("id_fin_absences_et_retards", periode.fin);
  var barre = GElement("div", { class: "Section" }, [
    GElement("label", { for: "id_debut_absences_et_retards", texte: "Du " }), debut,
    GElement("label", { for: "id_fin_absences_et_retards", texte: " au " }), fin]);
  // Under the page's title, above the list.
  var titre = this.page.querySelector(".TitrePage");
  if (titre && titre.nextSibling) titre.parentNode.insertBefore(barre, titre.nextSibling);
  else this.page.appendChild(barre);
};

TEspace.prototype.XmlAnnee = function (aRequete) {
  var date = function (aNom, aValeur) {
    return "<" + aNom + ">" + GXmlAttribut(aValeur) + "</" + aNom + ">";
  };
  return "<" + aRequete + ">" + date("DateDebut", GValeurVariable(this.general.PremiereDate) || "") +
    date("DateFin", GValeurVariable(this.general.DerniereDate) || "") + "</" + aRequete + ">";
};

// A page of the first class the set-up lists on that tab, over ATrimestre, else its first term.
TEspace.prototype.XmlClassePeriode = function (aRequete, aOnglet, aTrimestre) {
  var classes = this.ClassesDeLOnglet(aOnglet);
  var trimestre = aTrimestre || this.PremierTrimestre(aOnglet);
  if (!classes.length || !trimestre) return "";
  var q = GGuillemet;
  return "<" + aRequete + "><Classe N=" + q + GXmlAttribut(classes[0].N) + q + " G=" + q + "1" + q +
    "/><Periode N=" + q + GXmlAttribut(trimestre.N) + q + " G=" + q + GGenrePeriodeNotation + q + "/></" + aRequete + ">";
};

// The page of the pupil the space follows.
TEspace.prototype.XmlEleve = function (aRequete) {
  if (!this.membre || String(this.membre.G) !== String(GGenreEleve)) return "";
  var q = GGuillemet;
  return "<" + aRequete + "><Eleve N=" + q + GXmlAttribut(this.membre.N) + q + " G=" + q + GGenreEleve + q + "/></" + aRequete + ">";
};

// The pupil's competences: her first pillar that the set-up lists on the competences tab, at its
// stage and for its service; the pupil alone when it lists none.
var GOngletCompetences = 45;
TEspace.prototype.XmlCompetencesEleve = function (aRequete) {
  var xml = this.XmlEleve(aRequete);
  var description = this.DescriptionRessource();
  var onglet = ((description && description.Onglet) || []).filter(function (aElement) {
    return aElement.G === GOngletCompetences && Array.isArray(aElement.Pilier);
  })[0];
  var pilier = onglet && onglet.Pilier[0];
  if (!xml || !pilier) return xml;
  var q = GGuillemet;
  var element = function (aNom, aElement) {
    return aElement && aElement.N !== undefined ? "<" + aNom + " N=" + q + GXmlAttribut(aElement.N) + q +
      (aElement.G !== undefined ? " G=" + q + GXmlAttribut(aElement.G) + q : "") + "/>" : "";
  };
  var premier = function (aListe) {
    return Array.isArray(aListe) ? aListe[0] : aListe;
  };
  return xml.replace("</" + aRequete + ">", element("Pilier", pilier) + element("Palier", premier(pilier.Palier)) +
    element("Service", premier(pilier.Service)) + "</" + aRequete + ">");
};

// The pupil's page over that term: her transcript, her report card or her class's council.
TEspace.prototype.XmlElevePeriode = function (aRequete, aTrimestre) {
  var trimestre = aTrimestre;
  if (!trimestre || !this.membre || String(this.membre.G) !== String(GGenreEleve)) return "";
  var q = GGuillemet;
  return "<" + aRequete + "><Eleve N=" + q + GXmlAttribut(this.membre.N) + q + " G=" + q + GGenreEleve + q +
    "/><Periode N=" + q + GXmlAttribut(trimestre.N) + q + " G=" + q + GGenrePeriodeNotation + q + "/></" + aRequete + ">";
};

// The set-up's description of the user's resources; a parent's lists one per child, that of
// the child chosen.
TEspace.prototype.DescriptionRessource = function () {
  var description = this.miseEnPlace && this.miseEnPlace.Ressource && this.miseEnPlace.Ressource.Ressource;
  if (Array.isArray(description)) {
    var membre = this.membre || {};
    description = description.filter(function (aEnfant) {
      return aEnfant && aEnfant.N === membre.N;
    })[0];
  }
  return description && typeof description === "object" ? description : null;
};
// The classes the set-up lists on that tab, else all the user's classes.
TEspace.prototype.ClassesDeLOnglet = function (aOnglet) {
  var description = this.DescriptionRessource();
  if (!description) return [];
  var onglet = (description.Onglet || []).filter(function (aElement) {
    return aElement.G === aOnglet && Array.isArray(aElement.Classe);
  })[0];
  return (onglet && onglet.Classe.length ? onglet.Classe : description.Classe) || [];
};
// The set-up's description of that tab, which lists its periods.
TEspace.prototype.DescriptionOnglet = function (aOnglet) {
  var description = this.DescriptionRessource();
  return description && (description.Onglet || []).filter(function (aElement) {
    return aElement.G === aOnglet && Array.isArray(aElement.Periode);
  })[0];
};
// A teacher's tabs list no period, his pages being of the tab's first class: the set-up's
// block of that class lists its periods and today's default one.
TEspace.prototype.BlocClasseDeLOnglet = function (aOnglet) {
  var description = this.DescriptionRessource();
  if (!description || this.genreEspace !== GEspaceProfesseur) return null;
  var classe = this.ClassesDeLOnglet(aOnglet)[0];
  return (description.Classe || []).filter(function (aElement) {
    return classe && aElement.N === classe.N;
  })[0] || null;
};
// The terms among the periods the set-up lists on that tab, else among those of the block of a
// teacher's class, else among the user's.
TEspace.prototype.TrimestresDeLOnglet = function (aOnglet) {
  var description = this.DescriptionRessource();
  if (!description) return [];
  var onglet = this.DescriptionOnglet(aOnglet);
  var trimestres = function (aPeriodes) {
    return (aPeriodes || []).filter(function (aPeriode) {
      return aPeriode.G === GGenrePeriodeNotation && aPeriode.N !== undefined;
    });
  };
  var listes = trimestres(onglet && onglet.Periode);
  if (!listes.length) listes = trimestres((this.BlocClasseDeLOnglet(aOnglet) || {}).Periode);
  return listes.length ? listes : trimestres(description.Periode);
};
TEspace.prototype.PremierTrimestre = function (aOnglet) {
  return this.TrimestresDeLOnglet(aOnglet)[0] || null;
};
// The term a page of a period shows: the one chosen on the tab, else today's default period
// when the tab offers it (a family's term not yet published is not), else its first. A teacher's
// default is that of his class's block, whose terms are all offered: a term that is over is his
// to choose again.
TEspace.prototype.TrimestreDeLOnglet = function (aOnglet) {
  var trimestres = this.TrimestresDeLOnglet(aOnglet);
  var onglet = this.DescriptionOnglet(aOnglet) || this.BlocClasseDeLOnglet(aOnglet);
  var parDefaut = onglet && onglet.PeriodeParDefaut;
  parDefaut = Array.isArray(parDefaut) ? parDefaut[0] : parDefaut;
  var parNumero = function (aNumero) {
    return trimestres.filter(function (aPeriode) {
      return aNumero !== undefined && aPeriode.N === aNumero;
    })[0];
  };
  return parNumero(this.choixPeriode[aOnglet]) || parNumero(parDefaut && parDefaut.N) || trimestres[0] || null;
};
// Under a page of a period, the chooser of the terms the tab offers; the page is read again by
// ARelire when given (it keeps what else was chosen on it), else as its tab opens.
TEspace.prototype.AjouterChoixTrimestre = function (aOnglet, aRelire) {
  var moi = this;
  var trimestres = this.TrimestresDeLOnglet(aOnglet);
  if (!trimestres.length || !this.membre) return;
  this.liste.AjouterChoix("id_periode_" + aOnglet, "Période", trimestres, this.TrimestreDeLOnglet(aOnglet), function (aPeriode) {
    moi.choixPeriode[aOnglet] = aPeriode.N;
    if (aRelire) moi.RelireDepuisPage(aOnglet, aRelire);
    else moi.ChoisirOnglet(aOnglet);
  });
};

// The homework-book form and the call sheet open on the first lesson of the teacher's week,
// read from his timetable with the tab's own signature; AXml gives the page's parameters for
// that lesson and that week.
TEspace.prototype.PageDuPremierCours = function (aSignature, aTitre, aRequete, aXml, aAfficher) {
  var moi = this;
  var onglet = aSignature.onglet;
  var choix = this.choixCours[onglet] || {};
  var semaine = choix.semaine || this.NumeroSemaine();
  var donnees = { NumeroSemaine: semaine };
  var ressource = this.RessourceDeLOnglet(onglet);
  if (ressource) donnees.Ressource = GElementSignature(ressource);
  var choixRessource = function () {
    moi.AjouterChoixRessource(aSignature, function () {
      return moi.PageDuPremierCours(aSignature, aTitre, aRequete, aXml, aAfficher);
    });
  };
  return this.dialogue
    .Appeler("PageEmploiDuTemps", { _Signature_: aSignature, donnees: donnees })
    .then(function (aEmploi) {
      if (moi.ongletCourant !== onglet) return;
      var erreur = GErreurReponse(aEmploi);
      if (erreur) {
        moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
        return;
      }
      var liste = (GDonneesReponse(aEmploi).ListeCours || []).slice().sort(function (aUn, aAutre) {
        return GOrdreDate(GDateDuCours(aUn)) - GOrdreDate(GDateDuCours(aAutre));
      });
      var choisir = function (aSemaine, aCours) {
        moi.choixCours[onglet] = { semaine: aSemaine, N: aCours ? aCours.N : null };
        moi.RelireDepuisPage(onglet, function () {
          return moi.PageDuPremierCours(aSignature, aTitre, aRequete, aXml, aAfficher);
        });
      };
      var cours = liste.filter(function (aUn) {
        return aUn.N === choix.N;
      })[0] || liste[0];
      if (!cours) {
        moi.liste.AfficherMessage(aTitre, "Aucun cours en semaine " + semaine + ".", "information");
        moi.liste.AjouterChoixCours(semaine, moi.SemainesAnnee(), [], null, choisir);
        choixRessource();
        return;
      }
      return moi.dialogue
        .Appeler(aRequete, { _Signature_: aSignature, donnees: {}, xml: aXml(cours, semaine) })
        .then(function (aReponse) {
          if (moi.ongletCourant !== onglet) return;
          var erreur = GErreurReponse(aReponse);
          if (erreur) moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
          // What the page asks further is waited for with it.
          var suite = erreur ? null : aAfficher.call(moi.liste, aTitre + " - " + GLibelleCours(cours), aReponse, cours, semaine);
          moi.liste.AjouterChoixCours(semaine, moi.SemainesAnnee(), liste, cours, choisir);
          choixRessource();
          return suite;
        });
    });
};

// The resources whose timetable or homework book a tab shows when it is not the user's own: on
// the staff's call sheet the teachers the set-up lists (the first entry, with no row, stands for
// them all), on the class timetable and homework book the classes of the tab. The server reads
// the user's own timetable otherwise, which a staff member does not have, and a class's homework
// book only for the class named; on the rooms' tab the rooms of the base.
TEspace.prototype.RessourcesDeLOnglet = function (aOnglet) {
  var avecRang = function (aRessource) {
    return aRessource && aRessource.N !== undefined;
  };
  if (aOnglet === GOngletSaisieAbsences && this.genreEspace === GEspaceEtablissement) {
    var professeurs = GValeurVariable(this.miseEnPlace && this.miseEnPlace.listeProfesseurs) || [];
    return (Array.isArray(professeurs) ? professeurs : []).filter(avecRang);
  }
  if (aOnglet === GOngletEmploiDuTempsClasse || aOnglet === GOngletCahierDeTextesClasse)
    return this.ClassesDeLOnglet(aOnglet).filter(avecRang);
  if (aOnglet === GOngletEmploiDuTempsSalle) return (this.salles || []).filter(avecRang);
  // The inspector reads the homework book of a class of the teacher he looks at.
  if (aOnglet === GOngletCahierDeTexteInspecteur && this.genreEspace === GEspaceAcademie) {
    var classes = GValeurVariable(this.membre && this.membre.Classe) || [];
    return (Array.isArray(classes) ? classes : []).filter(avecRang);
  }
  return [];
};
TEspace.prototype.RessourceDeLOnglet = function (aOnglet) {
  var ressources = this.RessourcesDeLOnglet(aOnglet);
  var choix = this.choixRessource[aOnglet];
  return ressources.filter(function (aRessource) {
    return aRessource.N === choix;
  })[0] || ressources[0] || null;
};
// The rooms whose timetable the rooms' tab shows: the base's rooms, as the free-slot search lists
// them to choose from. The server gives that list only to whom the search's tab is open, and
// ends the session of a request it refuses a tab: without that tab, no room is offered.
TEspace.prototype.ChargerSalles = function (aSignature) {
  var moi = this;
  if (this.onglets.indexOf(GOngletCreneauxLibres) < 0) {
    this.salles = [];
    return Promise.resolve();
  }
  return this.dialogue.Appeler("CreneauxLibres", { _Signature_: aSignature, donnees: { demandeRessources: true } })
    .then(function (aReponse) {
      var salles = GErreurReponse(aReponse) ? [] : GValeurVariable(GDonneesReponse(aReponse).listeSalles) || [];
      moi.salles = (Array.isArray(salles) ? salles : []).map(function (aSalle) {
        return { N: aSalle.N, G: GGenreSalle, L: aSalle.L };
      });
    }, function () {
      moi.salles = [];
    });
};
// The chooser of that resource, when there is one; the page is read again by ARelire.
TEspace.prototype.AjouterChoixRessource = function (aSignature, aRelire) {
  var moi = this;
  var onglet = aSignature.onglet;
  var ressources = this.RessourcesDeLOnglet(onglet);
  if (!ressources.length) return;
  var libelle = onglet === GOngletSaisieAbsences ? "Professeur" : onglet === GOngletEmploiDuTempsSalle ? "Salle" : "Classe";
  this.liste.AjouterChoix("id_ressource_onglet", libelle, ressources,
                          this.RessourceDeLOnglet(onglet), function (aRessource) {
                            moi.choixRessource[onglet] = aRessource.N;
                            delete moi.choixCours[onglet];
                            moi.RelireDepuisPage(onglet, aRelire);
                          });
};

// A lesson as its teacher names it: its day and time, its subject and its class.
function GLibelleCours(aCours) {
  var date = GDateDepuisTexte(GValeurVariable(GDateDuCours(aCours).V));
  var libelles = (GValeurVariable(aCours.Contenus) || []).filter(function (aContenu) {
    return aContenu.L;
  }).map(function (aContenu) {
    return aContenu.L;
  });
  var jour = date ? GNomsJours[date.getDay()] + " " + GTexteDate(GValeurVariable(GDateDuCours(aCours).V)).substr(0, 10) + " " +
    GHeureDate(GDateDuCours(aCours)) : "";
  return (jour + " " + libelles.join(" - ")).trim();
}

// The weeks of the school year, from its first Monday to its last day.
TEspace.prototype.SemainesAnnee = function () {
  var premier = GDateDepuisTexte(GValeurVariable(this.general.PremierLundi));
  var dernier = GDateDepuisTexte(GValeurVariable(this.general.DerniereDate));
  var nombre = premier && dernier ? Math.floor((dernier.getTime() - premier.getTime()) / (7 * 86400000)) + 1 : 52;
  var semaines = [];
  for (var numero = 1; numero <= Math.max(1, Math.min(nombre, 60)); numero++) {
    var lundi = premier ? new Date(premier.getFullYear(), premier.getMonth(), premier.getDate() + 7 * (numero - 1)) : null;
    semaines.push({ numero: numero, L: "Semaine " + numero + (lundi ? " du " + ("0" + lundi.getDate()).slice(-2) + "/" +
      ("0" + (lundi.getMonth() + 1)).slice(-2) + "/" + lundi.getFullYear() : "") });
  }
  return semaines;
};

// The lesson's element of a page's parameters.
function GXmlCours(aCours) {
  var q = GGuillemet;
  return "<Cours N=" + q + GXmlAttribut(aCours.N) + q + " G=" + q + GXmlAttribut(aCours.G) + q + "/>";
}

// The parameters of the progressions' list: the teacher's own, or with ADeCours those he may use
// for the lesson of AXmlCours; the subjects he teaches by level with AAvecMatiereNiveau.
var GOngletAffectationProgression = 75;
var GOngletDefinitionProgressions = 71;
function GXmlProgressions(aRequete, aDeCours, aXmlCours, aAvecMatiereNiveau) {
  return "<" + aRequete + "><AvecMatiereNiveau>" + (aAvecMatiereNiveau ? "true" : "false") +
    "</AvecMatiereNiveau><ProgressionsDeCours>" + (aDeCours ? "true" : "false") +
    "</ProgressionsDeCours>" + aXmlCours + "</" + aRequete + ">";
}

// The progressions the teacher may use for the first lesson of his week, each content with the
// sessions of the lesson it is set for.
TEspace.prototype.AffectationProgressions = function (aSignature, aTitre) {
  return this.PageDuPremierCours(aSignature, aTitre, "ListeCDTProgressions", function (aCours, aSemaine) {
    return GXmlProgressions("ListeCDTProgressions", true, GXmlCours(aCours) + "<NumeroSemaine>" + aSemaine + "</NumeroSemaine>");
  }, function (aTitrePage, aReponse) {
    this.AfficherProgressions(aTitrePage, GDonneesReponse(aReponse), true);
  });
};

// The homework the teacher writes is set from that lesson in that week; the form is read again
// once the data server has taken it.
TEspace.prototype.SaisieCahierDeTextes = function (aSignature, aTitre) {
  var moi = this;
  return this.PageDuPremierCours(aSignature, aTitre, "PageSaisieCahierDeTextes", function (aCours, aSemaine) {
    return "<PageSaisieCahierDeTextes>" + GXmlCours(aCours) + "<NumeroSemaine>" + aSemaine +
      "</NumeroSemaine></PageSaisieCahierDeTextes>";
  }, function (aTitrePage, aReponse, aCours, aSemaine) {
    var lireQCM = function () { return null; };
    moi.liste.AfficherSaisieCahierDeTextes(aTitrePage, aReponse, function (aTravail) {
      var execution = lireQCM();
      if (execution) aTravail.ExecutionQCM = execution;
      var donnees = { Cours: GElementSignature(aCours), NumeroSemaine: aSemaine, ListeTravailAFaire: [aTravail] };
      GEnregistrerTravailAvecDocuments(moi, aSignature, aTitre, donnees, moi.SaisieCahierDeTextes);
    });
    return GAjouterChoixDocumentsJoints(moi, aSignature, aCours, aSemaine, aReponse).then(function () {
      // The quizzes he may have the homework done with.
      return GQCMsDuDevoir(moi, aSignature);
    }).then(function (aQCMs) {
      lireQCM = moi.liste.AjouterQCMTravail(aQCMs);
      return moi.TravailDuCours(aSignature, aCours, aSemaine);
    }).then(function () {
      return moi.ChargeDeTravail(aSignature, aCours, aSemaine, aReponse);
    }).then(function () {
      return GAjouterCahiersARattacher(moi, aSignature, aTitre, aCours, aSemaine, moi.SaisieCahierDeTextes);
    });
  });
};

// The homework already due for the lesson, on its own day, under the entry page. The request
// reads the lesson and the week from its XML page, as the entry page's own does, and answers
// the homework's HTML in its XML reply.
TEspace.prototype.TravailDuCours = function (aSignature, aCours, aSemaine) {
  var moi = this;
  var xml = "<TAFCours>" + GXmlCours(aCours) + "<NumeroSemaine>" + aSemaine + "</NumeroSemaine></TAFCours>";
  return this.dialogue.Appeler("TAFCours", { _Signature_: aSignature, donnees: {}, xml: xml }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) moi.liste.AjouterMessage(erreur.titre, erreur.message || erreur.titre);
    else moi.liste.AfficherTravailDuCours({ TAFCours: GFilsXml(GRacineXmlReponse(aReponse), "TAFCours").map(function (aNoeud) {
      return aNoeud.textContent;
    })[0] || "" });
  });
};

// Before giving homework, what the lesson's classes already have to do for the day it would be
// due (the page's date of homework, else the lesson's own), under the entry page.
TEspace.prototype.ChargeDeTravail = function (aSignature, aCours, aSemaine, aPage) {
  var moi = this;
  var racine = GRacineXmlReponse(aPage);
  var pourLe = racine ? GFilsXml(racine, "DateTravailAFaire").map(function (aNoeud) {
    return aNoeud.textContent;
  })[0] : "";
  var donnees = { Cours: GElementSignature(aCours), NumeroSemaine: aSemaine };
  if (pourLe) donnees.Date = { _T: GTypeDateTime, V: pourLe };
  return this.dialogue.Appeler("ChargeDeTravail", { _Signature_: aSignature, donnees: donnees }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) moi.liste.AjouterMessage(erreur.titre, erreur.message || erreur.titre);
    else moi.liste.AfficherChargeDeTravail(pourLe, GDonneesReponse(aReponse));
  });
};

// The call sheet is asked for the lesson's own day; the teacher's ticks are sent as the roll call
// of that lesson and the sheet is read again once the data server has taken them.
// The mobile teachers' space has a call sheet of its own: the desktop one is not served there.
var GEspaceMobileProfesseur = 8;
var GEspaceMobileEleve = 6;
TEspace.prototype.SaisieAbsences = function (aSignature, aTitre) {
  var moi = this;
  // On his phone, from the lessons he may still call.
  if (this.genreEspace === GEspaceMobileProfesseur && typeof GAppelMobile === "function")
    return GAppelMobile(this, aSignature, aTitre);
  var requete = this.genreEspace === GEspaceMobileProfesseur ? "PageMobileFeuilleAppel" : "PageSaisieAbsences";
  // The default lateness is read before the sheet, which the lesson's choosers follow.
  var retards = this.AvecSaisieRetard() ? this.DureeRetardDefaut(aSignature) : Promise.resolve(null);
  return retards.then(function (aDuree) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    return moi.PageDuPremierCours(aSignature, aTitre, requete, function (aCours) {
      return "<" + requete + ">" + GXmlCours(aCours) + "<Date>" + GXmlAttribut(GDateDuCours(aCours).V) +
        "</Date></" + requete + ">";
    }, function (aTitrePage, aReponse, aCours) {
      // A lesson of a day the teacher may no longer call, or not yet, is shown as it stands.
      var ouvert = moi.JourAppelOuvert(aCours);
      moi.liste.AfficherSaisieAbsences(aTitrePage, aReponse, ouvert ? function (aEleves) {
        var donnees = { Cours: GElementSignature(aCours), Date: GDateDuCours(aCours), ListeEleves: aEleves };
        moi.EnregistrerSaisie(aSignature, aTitre, "SaisieAbsences", donnees, moi.SaisieAbsences);
      } : null, requete === "PageSaisieAbsences" ? function (aEleve, aColonne) {
        return moi.DetailAbsences(aSignature, aCours, aReponse, aEleve, aColonne);
      } : null, requete === "PageSaisieAbsences" ? function (aEleve) {
        // The memos on alert are the teachers' (their script is served to them only): the
        // school-life staff read the sheet alone.
        if (typeof GFicheEtMemosEleve !== "function") return moi.FicheEleve(aSignature, aEleve);
        return GFicheEtMemosEleve(moi, aSignature, aEleve, GDateDuCours(aCours));
      } : null, aDuree === null ? null : { duree: aDuree }, requete === "PageSaisieAbsences" && moi.AvecSaisieInfirmerie(),
      !moi.AvecSaisieAbsence());
      if (!ouvert)
        moi.liste.AjouterMessage(aTitre, "L'appel de ce cours ne se saisit pas ce jour.");
    });
  });
};

// Whether the user marks absences on the call sheet: a teacher when his rights let him, the
// school-life staff wherever they call the roll.
TEspace.prototype.AvecSaisieAbsence = function () {
  var autorisations = GValeurVariable(this.Ressource().autorisations) || {};
  if (this.genreEspace === GEspaceEtablissement) return GValeurVariable(autorisations.AvecSaisieAppel) === true;
  return GValeurVariable(autorisations.AvecSaisieAbsence) === true;
};

// Whether the teacher may call the roll of the lesson (ACours) on its day: one of the days his
// rights give him ("dd/mm/yyyy", today first), as the server checks it. The staff call any day.
TEspace.prototype.JourAppelOuvert = function (aCours) {
  if (this.genreEspace === GEspaceEtablissement) return true;
  var autorisations = GValeurVariable(this.Ressource().autorisations) || {};
  var jour = String(GDateDuCours(aCours).V || "").slice(0, 10);
  return (GValeurVariable(autorisations.DateSaisieAbsence) || []).some(function (aDate) {
    return String(GValeurVariable(aDate) || "").slice(0, 10) === jour;
  });
};

// Whether the user enters latenesses on the call sheet: a teacher when his rights let him, the
// school-life staff wherever they call the roll, their sheet taking latenesses as it takes
// absences.
TEspace.prototype.AvecSaisieRetard = function () {
  var autorisations = GValeurVariable(this.Ressource().autorisations) || {};
  if (this.genreEspace === GEspaceEtablissement) return GValeurVariable(autorisations.AvecSaisieAppel) === true;
  return GValeurVariable(autorisations.AvecSaisieRetard) === true;
};

// Whether the user sends pupils to the infirmary from the call sheet: a teacher when his rights
// let him, the school-life staff always, as the rights of each tell.
TEspace.prototype.AvecSaisieInfirmerie = function () {
  var autorisations = GValeurVariable(this.Ressource().autorisations) || {};
  return GValeurVariable(autorisations.AvecSaisiePassageInfirmerie) === true;
};

// The school's default lateness in minutes, from the settings of the absence pages, read once;
// a lateness of at least a minute when the school gives none.
TEspace.prototype.DureeRetardDefaut = function (aSignature) {
  var moi = this;
  if (this.dureeRetardDefaut) return Promise.resolve(this.dureeRetardDefaut);
  return this.dialogue.Appeler("PageSaisieAbsences_General", { _Signature_: aSignature, donnees: {} })
    .then(function (aReponse) {
      var duree = parseInt(GValeurVariable(GDonneesReponse(aReponse).DureeRetardDefaut), 10);
      if (GErreurReponse(aReponse) || !(duree > 0)) return 1;
      moi.dureeRetardDefaut = duree;
      return duree;
    });
};

// The pupil's events of a column of the call sheet (AFeuille, the sheet's reply) since the sheet's
// counting date, spread over the lesson's subjects; the refusal as the server titles it.
TEspace.prototype.DetailAbsences = function (aSignature, aCours, aFeuille, aEleve, aColonne) {
  var racine = GRacineXmlReponse(aFeuille);
  var q = GGuillemet;
  var element = function (aNom, aElement) {
    return "<" + aNom + " N=" + q + GXmlAttribut(aElement.N) + q + " G=" + q + GXmlAttribut(aElement.G) + q + "/>";
  };
  var valeur = function (aNom, aTexte) {
    return "<" + aNom + ">" + GXmlAttribut(aTexte) + "</" + aNom + ">";
  };
  var decompte = GFilsXml(GFilsXml(racine, "ListeDates")[0], "DateDecompte")[0];
  var observation = aColonne.getAttribute("N") ? element("Observation", { N: aColonne.getAttribute("N"), G: aColonne.getAttribute("G") }) : "";
  var xml = "<DetailAbsences>" + element("Professeur", GElementSignature(this.membre)) + element("Eleve", aEleve) +
    valeur("PlaceDebut", GValeurFilsXml(racine, "PlaceSaisieDebut")) + valeur("PlaceFin", GValeurFilsXml(racine, "PlaceSaisieFin")) +
    valeur("DateDecompte", (GFilsXml(decompte, "Valeur")[0] || {}).textContent || "") + GXmlCours(aCours) + observation +
    "<Absence G=" + q + GXmlAttribut(aColonne.getAttribute("G")) + q + "/></DetailAbsences>";
  return this.AppelerSansRefus("DetailAbsences", { _Signature_: aSignature, donnees: {}, xml: xml });
};

// A pupil's sheet with her details, guardians and other contacts, as far as the user's profile
// lets the server give them; the refusal as the server titles it.
TEspace.prototype.FicheEleve = function (aSignature, aEleve) {
  var donnees = { Eleve: aEleve, AvecEleve: true, AvecResponsables: true, AvecAutresContacts: true };
  return this.AppelerSansRefus("FicheEleve", { _Signature_: aSignature, donnees: donnees }).then(GDonneesReponse);
};

// The sheet of a lesson of the week shown, seen from the tab's resource.
TEspace.prototype.FicheCours = function (aSignature, aCours) {
  var donnees = { cours: GElementSignature(aCours), numeroSemaine: this.SemaineEmploi() };
  var ressource = this.DonneesRequete(aSignature.onglet).Ressource;
  if (ressource) donnees.ressource = ressource;
  var moi = this;
  return this.AppelerSansRefus("FicheCours", { _Signature_: aSignature, donnees: donnees }).then(function (aReponse) {
    return GAjouterFicheCDT(moi, aSignature, aCours, GDonneesReponse(aReponse));
  });
};

// Under the timetable, the weeks in which the tab's resource really has lessons; a tab without a
// resource (a staff member of no room) has none to ask for.
TEspace.prototype.SemainesDePresence = function (aSignature) {
  var moi = this;
  var ressource = this.DonneesRequete(aSignature.onglet).Ressource;
  if (!ressource) return Promise.resolve();
  return this.dialogue.Appeler("PageEmploiDuTemps_DomainePresence", { _Signature_: aSignature, donnees: { Ressource: ressource } })
    .then(function (aReponse) {
      if (moi.ongletCourant !== aSignature.onglet) return;
      var erreur = GErreurReponse(aReponse);
      if (erreur) moi.liste.AjouterMessage(erreur.titre, erreur.message || erreur.titre);
      else moi.liste.AfficherSemainesDePresence(GDonneesReponse(aReponse));
    });
};

// A request's reply, or its refusal as the server titles it thrown for the page to show.
TEspace.prototype.AppelerSansRefus = function (aNom, aAppel) {
  return this.dialogue.Appeler(aNom, aAppel).then(function (aReponse) {
    var erreur = GErreurReponse(aReponse);
    if (erreur) throw { titre: erreur.titre, message: erreur.message || erreur.titre };
    return aReponse;
  });
};

// The services of the teacher's week that have a class or group; ASuite receives them and the
// index AChoix keeps (the first one by default); without any, the page says so.
TEspace.prototype.AvecServiceDeClasse = function (aSignature, aTitre, aChoix, aSuite) {
  var moi = this;
  return this.ServicesDeLaSemaine(aSignature).then(function (aServices) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var services = aServices.filter(function (aService) {
      return aService.ressource;
    });
    if (!services.length) {
      moi.liste.AfficherMessage(aTitre, "Aucun service noté.", "information");
      return;
    }
    var choix = aChoix || {};
    return aSuite(services, choix.service >= 0 && choix.service < services.length ? choix.service : 0);
  });
};

// The graded services are those of the lessons of the teacher's week (their unlabelled
// element), named by the lesson's subject and class, each with the lesson's class or group.
var GGenreRessourceClasse = 1;
var GGenreRessourceGroupe = 2;
TEspace.prototype.ServicesDeLaSemaine = function (aSignature) {
  return this.dialogue
    .Appeler("PageEmploiDuTemps", { _Signature_: aSignature, donnees: { NumeroSemaine: this.NumeroSemaine() } })
    .then(function (aEmploi) {
      var services = [];
      var connus = {};
      (GDonneesReponse(aEmploi).ListeCours || []).forEach(function (aCours) {
        var contenus = aCours.Contenus || [];
        var libelles = contenus.filter(function (aContenu) {
          return aContenu.L;
        }).map(function (aContenu) {
          return aContenu.L;
        });
        var ressource = contenus.filter(function (aContenu) {
          return (aContenu.G === GGenreRessourceClasse || aContenu.G === GGenreRessourceGroupe) && aContenu.N;
        })[0];
        contenus.forEach(function (aContenu) {
          if (aContenu.G !== GGenreServiceNotation || !aContenu.N || connus[aContenu.N]) return;
          connus[aContenu.N] = true;
          services.push({ N: aContenu.N, G: aContenu.G, libelle: libelles.join(" - "),
                          ressource: ressource ? { N: ressource.N, G: ressource.G } : null,
                          classe: ressource ? ressource.L : "", matiere: libelles[0] || "" });
        });
      });
      return services;
    });
};

// The grade sheet: the chosen service's sheet over the chosen period of its classes; the entry goes as one write and the sheet is read
// again on the same service. AChoix keeps the service's index, the period's and the assessment's rows over a reading. The sheet
// is first read over the first term; it names its classes' periods and today's default one, on which it is read again when
// its classes have it.
TEspace.prototype.SaisieNotes = function (aSignature, aTitre, aChoix) {
  var moi = this;
  var onglet = aSignature.onglet;
  var choix = aChoix || {};
  var trimestre = choix.periode ? { N: choix.periode } : this.PremierTrimestre(onglet);
  if (!trimestre) {
    this.liste.AfficherMessage(aTitre, "Aucune période de notation.", "information");
    return Promise.resolve();
  }
  var q = GGuillemet;
  var element = function (aNom, aRessource, aGenre) {
    return "<" + aNom + " N=" + q + GXmlAttribut(aRessource.N) + q + " G=" + q +
      GXmlAttribut(aGenre !== undefined ? aGenre : aRessource.G) + q + "/>";
  };
  var services = [];
  var qcms = [];
  var lireServices = this.ServicesDeLaSemaine(aSignature).then(function (aServices) {
    services = aServices;
    // The quizzes he may give with an assessment.
    if (services.length) return GQCMsDuDevoir(moi, aSignature).then(function (aQCMs) { qcms = aQCMs; });
  });
  return lireServices.then(function () {
    if (moi.ongletCourant !== onglet) return;
    if (!services.length) {
      moi.liste.AfficherMessage(aTitre, "Aucun service noté.", "information");
      return;
    }
    var index = choix.service >= 0 && choix.service < services.length ? choix.service : 0;
    var service = services[index];
    var xml = "<PageNotes>" + element("Service", service) + element("Periode", trimestre, GGenrePeriodeNotation) +
      "</PageNotes>";
    return moi.dialogue.Appeler("PageNotes", { _Signature_: aSignature, donnees: {}, xml: xml })
      .then(function (aReponse) {
        if (moi.ongletCourant !== onglet) return;
        var erreur = GErreurReponse(aReponse);
        if (erreur) {
          moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
          return;
        }
        var periodes = GPeriodesFeuilleNotes(GRacineXmlReponse(aReponse));
        if (!choix.periode) {
          var ouverte = periodes.filter(function (aPeriode) {
            return aPeriode.N === periodes.parDefaut && aPeriode.active;
          })[0] || periodes.filter(function (aPeriode) {
            return aPeriode.active;
          })[0];
          if (ouverte && ouverte.N !== trimestre.N) return moi.SaisieNotes(aSignature, aTitre, { service: index, periode: ouverte.N });
        }
        var relire = function (aNouveauChoix) {
          moi.page.setAttribute("data-etat", "attente");
          var fin = function () {
            if (moi.ongletCourant === onglet) moi.page.setAttribute("data-etat", "pret");
          };
          moi.SaisieNotes(aSignature, aTitre, aNouveauChoix).catch(function (aErreur) {
            moi.AfficherErreur(aErreur, moi.page);
          }).then(fin, fin);
        };
        // Once a new assessment is saved, the sheet read again shows it: of those it did not list
        // before (another window on the service may have added one meanwhile), the one with the
        // settings entered.
        var noeuds = GFilsXml(GFilsXml(GRacineXmlReponse(aReponse), "ListeDevoirs")[0], "Devoir");
        var devoirs = noeuds.map(function (aNoeud) {
          return aNoeud.getAttribute("N");
        });
        var nouveaux = noeuds.filter(function (aNoeud) {
          return choix.devoirsAvant && choix.devoirsAvant.indexOf(aNoeud.getAttribute("N")) < 0;
        });
        var saisi = nouveaux.filter(function (aNoeud) {
          return choix.reglages && GDevoirAuxReglages(aNoeud, choix.reglages);
        });
        var devoir = choix.devoir || ((saisi[0] || nouveaux[0]) ? (saisi[0] || nouveaux[0]).getAttribute("N") : null);
        moi.liste.AfficherSaisieNotes(aTitre, services, index, aReponse, devoir, {
          QCMs: qcms,
          Periodes: periodes,
          PeriodeLue: trimestre.N,
          Service: function (aIndex) {
            relire({ service: aIndex });
          },
          Periode: function (aPeriode) {
            relire({ service: index, periode: aPeriode });
          },
          Devoir: function (aDevoir) {
            relire({ service: index, periode: trimestre.N, devoir: aDevoir });
          },
          Enregistrer: function (aDonnees) {
            aDonnees.Service = { N: service.N, G: service.G };
            if (!aDonnees.Devoir) aDonnees.Periode = { N: trimestre.N };
            moi.EnregistrerSaisie(aSignature, aTitre, "SaisieNotes", aDonnees, function (aSignatureRelue, aTitreRelu) {
              return moi.SaisieNotes(aSignatureRelue, aTitreRelu, { service: index, periode: trimestre.N, devoir: devoir,
                                     devoirsAvant: devoir ? null : devoirs, reglages: devoir ? null : aDonnees });
            });
          }
        });
      });
  });
};

// The periods of a grade sheet's classes, each once, in the sheet's order (those whose grades are closed, or where the service is
// not graded, inactive), and in parDefaut the row of today's default period.
function GPeriodesFeuilleNotes(aRacine) {
  var periodes = [];
  GFilsXml(GFilsXml(aRacine, "ListeClasses")[0], "Classe").forEach(function (aClasse) {
    GFilsXml(aClasse, "Periode").forEach(function (aPeriode) {
      var numero = aPeriode.getAttribute("N");
      if (!numero || periodes.some(function (aUne) { return aUne.N === numero; })) return;
      periodes.push({ N: numero, L: aPeriode.getAttribute("L") || "", active: aPeriode.getAttribute("A") !== "1" });
    });
    var parDefaut = GFilsXml(aClasse, "PeriodeParDefaut")[0];
    if (parDefaut && periodes.parDefaut === undefined) periodes.parDefaut = parDefaut.getAttribute("N");
  });
  return periodes;
}

// The longest appraisal of a kind that the school's grading settings allow (the space's
// parameters give them in the order of the kinds), null when they give none.
var GGenreAppreciationBulletinProfesseur = 0;
var GGenreAppreciationBulletinGenerale = 1;
var GGenreAppreciationBulletinCPE = 2;
var GGenreAppreciationReleveProfesseur = 3;
TEspace.prototype.TailleMaxAppreciation = function (aGenre) {
  var tailles = GValeurVariable(this.general.TailleMaxAppreciation);
  var taille = Array.isArray(tailles) ? parseInt(GValeurVariable(tailles[aGenre]), 10) : NaN;
  return taille > 0 ? taille : null;
};

// Whether the assessment of a grade sheet (its XML element) has the date, coefficient, scale and
// comment entered for the new assessment (AReglages).
function GDevoirAuxReglages(aNoeud, aReglages) {
  return GTexteDate(GValeurFilsXml(aNoeud, "Date")) === aReglages.Date.V &&
    GPointsNote(GValeurFilsXml(aNoeud, "Coefficient")) === aReglages.Coefficient &&
    GPointsNote(GValeurFilsXml(aNoeud, "Bareme")) === aReglages.Bareme &&
    GValeurFilsXml(aNoeud, "Commentaire") === (aReglages.Commentaire || "");
}

// The report-card or transcript appraisals of the chosen service of the teacher's week over
// the tab's term; the changed appraisals go as one write and the page is read again on the same
// service and term. AChoix keeps the service's index over a reading.
TEspace.prototype.SaisieAppreciations = function (aSignature, aTitre, aChoix) {
  var moi = this;
  var onglet = aSignature.onglet;
  var releve = onglet === GOngletSaisieAppreciationsReleve;
  var requete = releve ? "PageAppreciationsReleve" : "PageAppreciationsBulletin";
  var choix = aChoix || {};
  var trimestre = this.TrimestreDeLOnglet(onglet);
  if (!trimestre) {
    this.liste.AfficherMessage(aTitre, "Aucune période de notation.", "information");
    return Promise.resolve();
  }
  var q = GGuillemet;
  var element = function (aNom, aRessource, aGenre) {
    return "<" + aNom + " N=" + q + GXmlAttribut(aRessource.N) + q + " G=" + q +
      GXmlAttribut(aGenre !== undefined ? aGenre : aRessource.G) + q + "/>";
  };
  return this.AvecServiceDeClasse(aSignature, aTitre, choix, function (services, index) {
    var service = services[index];
    var xml = "<" + requete + ">" + element("Ressource", service.ressource) + element("Service", service) +
      element("Periode", trimestre, GGenrePeriodeNotation) + "</" + requete + ">";
    return moi.dialogue.Appeler(requete, { _Signature_: aSignature, donnees: {}, xml: xml })
      .then(function (aReponse) {
        if (moi.ongletCourant !== onglet) return;
        var erreur = GErreurReponse(aReponse);
        if (erreur) {
          moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
          return;
        }
        moi.liste.AfficherSaisieAppreciations(aTitre, services, index, aReponse, {
          TailleMax: moi.TailleMaxAppreciation(releve ? GGenreAppreciationReleveProfesseur
                                                      : GGenreAppreciationBulletinProfesseur),
          Service: function (aIndex) {
            moi.page.setAttribute("data-etat", "attente");
            var fin = function () {
              if (moi.ongletCourant === onglet) moi.page.setAttribute("data-etat", "pret");
            };
            moi.SaisieAppreciations(aSignature, aTitre, { service: aIndex }).catch(function (aErreur) {
              moi.AfficherErreur(aErreur, moi.page);
            }).then(fin, fin);
          },
          Enregistrer: function (aEleves, aServicesLignes, aAppreciationClasse) {
            // One entry per service of the lines (a group's class shares), one after the other,
            // the class's appraisal with the page's service; the page is read again after the last.
            var parService = {};
            var ordre = [];
            if (aAppreciationClasse !== null && aAppreciationClasse !== undefined) {
              parService[service.N] = [];
              ordre.push(service.N);
            }
            aEleves.forEach(function (aEleve, aIndex) {
              var numero = (aServicesLignes && aServicesLignes[aIndex]) || service.N;
              if (!parService[numero]) {
                parService[numero] = [];
                ordre.push(numero);
              }
              parService[numero].push(aEleve);
            });
            var enregistrer = function (aPosition) {
              var numero = ordre[aPosition];
              var donnees = { Service: { N: numero, G: service.G }, Periode: { N: trimestre.N }, ListeEleves: parService[numero] };
              if (numero === service.N && aAppreciationClasse !== null && aAppreciationClasse !== undefined)
                donnees.AppreciationClasse = aAppreciationClasse;
              return moi.EnregistrerSaisie(aSignature, aTitre, releve ? "SaisieAppreciationReleve" : "SaisieAppreciations",
                donnees, function (aSignatureRelue, aTitreRelu) {
                  if (aPosition + 1 < ordre.length) return enregistrer(aPosition + 1);
                  return moi.SaisieAppreciations(aSignatureRelue, aTitreRelu, { service: index });
                });
            };
            enregistrer(0);
          }
        });
        moi.AjouterChoixTrimestre(onglet, function () {
          return moi.SaisieAppreciations(aSignature, aTitre, { service: index });
        });
        // The teachers' space loads the appraisals' assistant.
        if (typeof GAjouterAssistantAppreciations === "function")
          return GAjouterAssistantAppreciations(moi, aSignature, moi.liste.zone);
      });
  });
};

// The general appraisals of the council heading of the tab's first class over the tab's term,
// under the chooser of its terms; the changed ones go as one entry and the page is read again on
// the same term.
var GRubriqueConseilDeClasse = 1;
TEspace.prototype.SaisieAppreciationsGenerales = function (aSignature, aTitre) {
  var moi = this;
  var onglet = aSignature.onglet;
  var classe = this.ClassesDeLOnglet(onglet)[0];
  var trimestre = this.TrimestreDeLOnglet(onglet);
  if (!classe || !trimestre) {
    this.liste.AfficherMessage(aTitre, "Aucune classe à afficher.", "information");
    return Promise.resolve();
  }
  var q = GGuillemet;
  var xml = "<PageAppreciationsGenerales><Classe N=" + q + GXmlAttribut(classe.N) + q + "/><Periode N=" + q +
    GXmlAttribut(trimestre.N) + q + " G=" + q + GGenrePeriodeNotation + q + "/><Appreciation G=" + q +
    GRubriqueConseilDeClasse + q + "/><EstUneRubrique T=" + q + "2" + q + ">true</EstUneRubrique></PageAppreciationsGenerales>";
  return this.dialogue.Appeler("PageAppreciationsGenerales", { _Signature_: aSignature, donnees: {}, xml: xml })
    .then(function (aReponse) {
      if (moi.ongletCourant !== onglet) return;
      var erreur = GErreurReponse(aReponse);
      if (erreur) {
        moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
        return;
      }
      var titre = aTitre + (classe.L ? " - " + classe.L : "");
      moi.liste.AfficherSaisieAppreciations(titre, null, 0, aReponse, {
        TailleMax: moi.TailleMaxAppreciation(GGenreAppreciationBulletinGenerale),
        Enregistrer: function (aEleves) {
          var donnees = { Classe: { N: classe.N }, Periode: { N: trimestre.N }, ListeEleves: aEleves };
          moi.EnregistrerSaisie(aSignature, aTitre, "SaisieAppreciationsGenerales", donnees, moi.SaisieAppreciationsGenerales);
        }
      });
      moi.AjouterChoixTrimestre(onglet, function () {
        return moi.SaisieAppreciationsGenerales(aSignature, aTitre);
      });
      if (typeof GAjouterAssistantAppreciations === "function")
        return GAjouterAssistantAppreciations(moi, aSignature, moi.liste.zone);
    });
};

// Whether the teacher's profile lets him move his lessons in the week shown: every week, or this
// week and the number of weeks after it that the profile gives; the server refuses any other.
TEspace.prototype.SemaineDeplacementsCours = function (aDroitsCours) {
  if (GValeurVariable(aDroitsCours.modificationNonLimiteAuxSemaine) === true) return true;
  var courante = this.NumeroSemaine();
  var apres = parseInt(GValeurVariable(aDroitsCours.nbSemainesModifiables), 10) || 0;
  var semaine = this.SemaineEmploi();
  return semaine >= courante && semaine <= courante + apres;
};

// Where the lesson could go in the week shown, asked on the timetable's own tab; the server
// marks the lessons the teacher may move.
TEspace.prototype.EvaluerCours = function (aSignature, aTitre, aCours) {
  var moi = this;
  var donnees = { numeroSemaine: this.SemaineEmploi(), cours: GElementSignature(aCours) };
  return this.AppelerDepuisPage(aSignature, "EvaluationCours", donnees, function (aReponse) {
    var erreur = GErreurReponse(aReponse);
    if (erreur) moi.liste.AjouterMessage(erreur.titre, erreur.message || aTitre);
    else {
      moi.liste.AfficherEvaluationCours(aCours, aReponse, moi.general);
      // The teacher moves the lesson from there, writes its memo and adds teachers to it when his
      // rights allow.
      var droitsCours = GValeurVariable((GValeurVariable(moi.Ressource().autorisations) || {}).cours) || {};
      if (moi.liste.AjouterDeplacementsCours && moi.SemaineDeplacementsCours(droitsCours))
        moi.liste.AjouterDeplacementsCours(aCours, function (aPlace) {
          GDeplacerCours(moi, aSignature, aTitre, aCours, aPlace);
        });
      if (moi.liste.AjouterMemoCours && GValeurVariable(droitsCours.modifierMemo) === true)
        moi.liste.AjouterMemoCours(aCours, function (aTexte) {
          GMemoDuCours(moi, aSignature, aTitre, aCours, aTexte);
        });
      var suites = [];
      if (moi.liste.AjouterProfesseursCours && GValeurVariable(droitsCours.modifierProfesseurs) === true)
        suites.push(GProfesseursDuCours(moi, aSignature, aTitre, aCours));
      if (moi.liste.AjouterSallesCours && GValeurVariable(droitsCours.modifierSalles) === true)
        suites.push(GSallesDuCours(moi, aSignature, aTitre, aCours));
      return Promise.all(suites);
    }
  });
};

// The pupil's radar over the period, drawn by the server, under the page; the results-graph tab
// signs the call, which the server refuses unless the school publishes that tab.
var GTypeGrapheRadar = 0;
TEspace.prototype.AjouterRadar = function (aPeriode) {
  var moi = this;
  var affichage = this.affichage;
  var donnees = { typeGraphe: GTypeGrapheRadar, largeur: 600, hauteur: 400 };
  if (aPeriode) donnees.periode = { N: aPeriode.N, G: GGenrePeriodeNotation };
  var signature = { membre: GElementSignature(this.membre), onglet: GOngletGraphique };
  return this.dialogue.Appeler("Graphique", { _Signature_: signature, donnees: donnees }).then(function (aReponse) {
    if (moi.affichage !== affichage) return;
    var erreur = GErreurReponse(aReponse);
    var reponse = GDonneesReponse(aReponse);
    var url = GValeurVariable(reponse.url);
    if (erreur || !url) {
      moi.liste.AjouterMessage("Graphique des résultats", erreur ? erreur.message : GValeurVariable(reponse.Message) || "");
      return;
    }
    return moi.liste.AjouterImage("id_radar", "Graphique des résultats" + (aPeriode && aPeriode.L ? " - " + aPeriode.L : ""), url);
  });
};

// The file name that ends a download address, before its query.
function GNomFichierUrl(aUrl) {
  var nom = String(aUrl).split("?")[0].split("/").pop();
  try {
    return decodeURIComponent(nom);
  } catch (e) {
    return nom;
  }
}

// The school booklet as PDF: the parent's child, or for a teacher the pupils of his class's
// booklet, read from the booklet of his first booklet service there.
var GGenreGenerationPDFLivret = 3;
var GEspaceEleve = 3;
var GGenreAffichageLivretParService = 1;
// A quiz's XML file, from the tab's signature: its link and name, or the server's message.
TEspace.prototype.ExporterQCM = function (aSignature, aQCM) {
  return this.dialogue
    .Appeler("ExportQCM", { _Signature_: aSignature, donnees: { qcm: GElementSignature(aQCM) } })
    .then(function (aReponse) {
      var erreur = GErreurReponse(aReponse);
      var url = GValeurVariable(GDonneesReponse(aReponse).url);
      if (erreur || !url) return { message: erreur ? erreur.message || erreur.titre : "L'exercice n'a pas pu être exporté." };
      return { url: url, nom: GNomFichierUrl(url) || (aQCM.L || "fichier") + ".xml" };
    });
};

// What the pupils answered to a quiz's runs, from the tab's signature: the server's answer; its
// error as the server titles it.
TEspace.prototype.ResultatsQCM = function (aSignature, aQCM) {
  return this.AppelerSansRefus("ResultatsQCM", { _Signature_: aSignature, donnees: { element: GElementSignature(aQCM) } })
    .then(GDonneesReponse);
};

// Under the pupil's school life, her year's hours per subject: followed, and missed for being
// absent or excluded; the server's refusal as it titles it.
TEspace.prototype.RecapitulatifAbsences = function (aSignature) {
  var moi = this;
  var requete = "RecapitulatifAbsenceEleve";
  return this.dialogue
    .Appeler(requete, { _Signature_: aSignature, donnees: {}, xml: this.XmlAnnee(requete) })
    .then(function (aReponse) {
      if (moi.ongletCourant !== aSignature.onglet) return;
      var erreur = GErreurReponse(aReponse);
      if (erreur) moi.liste.zone.appendChild(GMessage(erreur.titre, erreur.message, "erreur"));
      else moi.liste.AfficherRecapitulatifAbsences(aReponse);
    });
};

// The class's lines of a booklet name their service by its number alone: each takes the name
// that the pupil's lines give the same service.
function GNommerServicesClasseLivret(aDonnees) {
  var noms = {};
  ((aDonnees.eleve || {}).listeLivret || []).forEach(function (aLigne) {
    if (aLigne.service && aLigne.service.L) noms[aLigne.service.N] = aLigne.service.L;
  });
  ((aDonnees.classe || {}).listeLivret || []).forEach(function (aLigne) {
    if (aLigne.service && !aLigne.service.L && noms[aLigne.service.N]) aLigne.service.L = noms[aLigne.service.N];
  });
  return aDonnees;
}

// The booklet's disciplines of the classes AClasses that have a service, each with its class and
// its first service, named as the set-up names it.
function GDisciplinesLivret(aClasses) {
  var disciplines = [];
  aClasses.forEach(function (aClasse) {
    (Array.isArray(aClasse.DisciplineLivret) ? aClasse.DisciplineLivret : []).forEach(function (aDiscipline) {
      if (Array.isArray(aDiscipline.Service) && aDiscipline.Service.length)
        disciplines.push({ classe: aClasse, discipline: aDiscipline, service: aDiscipline.Service[0],
                           L: String(aDiscipline.L || "").trim() });
    });
  });
  return disciplines;
}

// A teacher's booklet is that of one discipline of one of his classes, ADiscipline when given
// (one of GDisciplinesLivret), else the first.
TEspace.prototype.Livret = function (aSignature, aTitre, aDiscipline) {
  var moi = this;
  var onglet = aSignature.onglet;
  var afficher = function (aEleves) {
    if (moi.ongletCourant !== onglet) return;
    if (!aEleves.length) {
      moi.liste.AfficherMessage(aTitre, "Aucun élève à afficher.", "information");
      return;
    }
    moi.liste.AfficherLivret(aTitre, aEleves, function (aEleve) {
      return moi.GenererPDF(aSignature, GGenreGenerationPDFLivret, { eleve: GElementSignature(aEleve) },
                            "Livret scolaire de " + (aEleve.L || ""));
    });
  };
  var q = GGuillemet;
  // The pupil's space reads her booklet; the server gives its PDF to her parents and teachers.
  if (this.genreEspace === GEspaceEleve) {
    var classeEleve = (this.DescriptionRessource() || {}).classeDEleve;
    if (!classeEleve) {
      afficher([]);
      return Promise.resolve();
    }
    var xmlEleve = "<LivretScolaire><Eleve N=" + q + GXmlAttribut(this.membre.N) + q + " G=" + q + GGenreEleve + q +
      "/><Classe N=" + q + GXmlAttribut(classeEleve.N) + q + "/></LivretScolaire>";
    return this.dialogue.Appeler("LivretScolaire", { _Signature_: aSignature, donnees: {}, xml: xmlEleve }).then(function (aReponse) {
      if (moi.ongletCourant !== onglet) return;
      var erreur = GErreurReponse(aReponse);
      if (erreur) moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
      else moi.liste.AfficherLivretScolaire(aTitre, GNommerServicesClasseLivret(GDonneesReponse(aReponse)));
    });
  }
  if (String(this.membre && this.membre.G) === String(GGenreEleve)) {
    afficher([this.membre]);
    // The parents also read their child's booklet, under its PDF.
    var classeEnfant = (this.DescriptionRessource() || {}).classeDEleve;
    if (this.genreEspace !== GEspaceParent || !classeEnfant || moi.ongletCourant !== onglet) return Promise.resolve();
    var xmlEnfant = "<LivretScolaire><Eleve N=" + q + GXmlAttribut(this.membre.N) + q + " G=" + q + GGenreEleve + q +
      "/><Classe N=" + q + GXmlAttribut(classeEnfant.N) + q + "/></LivretScolaire>";
    return this.dialogue.Appeler("LivretScolaire", { _Signature_: aSignature, donnees: {}, xml: xmlEnfant }).then(function (aReponse) {
      if (moi.ongletCourant !== onglet || GErreurReponse(aReponse)) return;
      var zone = GElement("div", { class: "Section", id: "id_livret_enfant" });
      moi.liste.zone.appendChild(zone);
      GAjouterLivretScolaire(zone, GNommerServicesClasseLivret(GDonneesReponse(aReponse)));
    });
  }
  var disciplines = GDisciplinesLivret(this.ClassesDeLOnglet(GOngletLivret));
  if (!disciplines.length) {
    afficher([]);
    return Promise.resolve();
  }
  var choisie = disciplines.filter(function (aUne) {
    return aDiscipline && aUne.classe.N === aDiscipline.classe.N && aUne.service.N === aDiscipline.service.N;
  })[0] || disciplines[0];
  var classe = choisie.classe;
  var discipline = choisie.discipline;
  var service = choisie.service;
  // Each entry reads the page again on the same discipline.
  var relire = function (aSignatureRelue, aTitreRelu) {
    return moi.Livret(aSignatureRelue, aTitreRelu, choisie);
  };
  var choisir = function () {
    if (disciplines.length > 1)
      moi.liste.AjouterChoix("id_discipline_livret", "Discipline", disciplines, choisie, function (aAutre) {
        moi.RelireDepuisPage(onglet, function () {
          return moi.Livret(aSignature, aTitre, aAutre);
        });
      });
  };
  var xml = "<LivretScolaire><GenreAffichage>" + GGenreAffichageLivretParService + "</GenreAffichage><Classe N=" + q +
    GXmlAttribut(classe.N) + q + " G=" + q + GXmlAttribut(classe.G) + q + "/><Service N=" + q + GXmlAttribut(service.N) + q +
    "/></LivretScolaire>";
  return this.dialogue.Appeler("LivretScolaire", { _Signature_: aSignature, donnees: {}, xml: xml }).then(function (aReponse) {
    if (moi.ongletCourant !== onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) {
      moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
      return;
    }
    var connus = {};
    var eleves = [];
    (GDonneesReponse(aReponse).listeLivret || []).forEach(function (aLigne) {
      var eleve = aLigne.eleve;
      if (!eleve || eleve.N === undefined || connus[eleve.N]) return;
      connus[eleve.N] = true;
      eleves.push({ N: eleve.N, G: GGenreEleve, L: eleve.L });
    });
    afficher(eleves);
    choisir();
    if (eleves.length) moi.liste.AjouterLivretService(GDonneesReponse(aReponse));
    // The teachers' space loads the booklet's entry; the page is read again once it is taken.
    if (eleves.length && moi.liste.AjouterSaisieLivretScolaire)
      moi.liste.AjouterSaisieLivretScolaire(aReponse, function (aEleves) {
        moi.EnregistrerSaisie(aSignature, aTitre, "SaisieLivretScolaire", { Service: { N: service.N }, ListeEleves: aEleves },
                              relire);
      });
    if (eleves.length && typeof GCompetencesLivret === "function")
      return GCompetencesLivret(moi, aSignature, aTitre, classe, discipline, relire);
  });
};

// The pupils of a class over a term, read from its class photos.
TEspace.prototype.ElevesDeClasse = function (aSignature, aClasse, aPeriode) {
  var q = GGuillemet;
  var xml = "<PageTrombinoscope><Classe N=" + q + GXmlAttribut(aClasse.N) + q + " G=" + q + GXmlAttribut(aClasse.G) + q +
    "/><Periode N=" + q + GXmlAttribut(aPeriode.N) + q + "/></PageTrombinoscope>";
  return this.dialogue.Appeler("PageTrombinoscope", { _Signature_: aSignature, donnees: {}, xml: xml }).then(function (aReponse) {
    return GFilsXml(GFilsXml(GRacineXmlReponse(aReponse), "ListeRessources")[0], "Ressource").map(function (aEleve) {
      return { N: aEleve.getAttribute("N"), G: GGenreEleve, L: aEleve.getAttribute("L") || "" };
    });
  });
};

// A pupil of the teacher's first class on that tab, over its first term, chosen among the
// class's pupils (AEleve kept when given): ASuite receives the pupils and the one chosen, or a
// message is shown when there is none.
TEspace.prototype.AvecEleveDeClasse = function (aSignature, aTitre, aEleve, aSuite) {
  var moi = this;
  var onglet = aSignature.onglet;
  var classes = this.ClassesDeLOnglet(onglet);
  var trimestre = this.PremierTrimestre(onglet);
  var aucun = function () {
    moi.liste.AfficherMessage(aTitre, "Aucun élève à afficher.", "information");
  };
  // The class photos' tab gives the pupils; without it the server would end the session.
  if (!classes.length || !trimestre || this.onglets.indexOf(GOngletTrombinoscope) < 0) {
    aucun();
    return Promise.resolve();
  }
  return this.ElevesDeClasse(aSignature, classes[0], trimestre).then(function (aEleves) {
    if (moi.ongletCourant !== onglet) return;
    var eleve = aEleves.filter(function (aUn) {
      return aEleve && aUn.N === aEleve.N;
    })[0] || aEleves[0];
    if (!eleve) return aucun();
    return aSuite(aEleves, eleve, trimestre);
  });
};

// The tab's page read again by ARelire while it waits; a failure is shown on the page.
TEspace.prototype.RelireDepuisPage = function (aOnglet, aRelire) {
  var moi = this;
  this.page.setAttribute("data-etat", "attente");
  var fin = function () {
    if (moi.ongletCourant === aOnglet) moi.page.setAttribute("data-etat", "pret");
  };
  aRelire().catch(function (aErreur) {
    moi.AfficherErreur(aErreur, moi.page);
  }).then(fin, fin);
};

// The reply of a request about the chosen pupil, shown by AAfficher unless refused.
TEspace.prototype.AppelerPourEleve = function (aSignature, aTitre, aRequete, aXml, aAfficher) {
  var moi = this;
  return this.dialogue.Appeler(aRequete, { _Signature_: aSignature, donnees: {}, xml: aXml }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
    // A page that asks again is ready only once its last answer is shown.
    else return aAfficher(aReponse);
  });
};

// A teacher's page of one pupil of his first class over the tab's term (ARequete's reply shown by
// AAfficher), with a choice of another pupil (AIdChoix) and of another term, on the same pupil.
TEspace.prototype.PagePeriodeDEleveDuProfesseur = function (aSignature, aTitre, aEleve, aRequete, aAfficher, aIdChoix) {
  var moi = this;
  return this.AvecEleveDeClasse(aSignature, aTitre, aEleve, function (aEleves, aChoisi) {
    var trimestre = moi.TrimestreDeLOnglet(aSignature.onglet);
    var q = GGuillemet;
    var xml = "<" + aRequete + "><Eleve N=" + q + GXmlAttribut(aChoisi.N) + q + " G=" + q + GGenreEleve + q + "/><Periode N=" + q +
      GXmlAttribut(trimestre.N) + q + " G=" + q + GGenrePeriodeNotation + q + "/></" + aRequete + ">";
    var relire = function (aAutre) {
      return function () {
        return moi.PagePeriodeDEleveDuProfesseur(aSignature, aTitre, aAutre, aRequete, aAfficher, aIdChoix);
      };
    };
    return moi.AppelerPourEleve(aSignature, aTitre, aRequete, xml, function (aReponse) {
      aAfficher.call(moi.liste, aTitre + " - " + aChoisi.L, aReponse, aChoisi, trimestre);
      moi.liste.AjouterChoixEleve(aIdChoix, aEleves, aChoisi, function (aAutre) {
        moi.RelireDepuisPage(aSignature.onglet, relire(aAutre));
      });
      moi.AjouterChoixTrimestre(aSignature.onglet, relire(aChoisi));
    });
  });
};

// A teacher's transcript tab: the transcript of a pupil of his first class over the tab's term.
TEspace.prototype.ReleveProfesseur = function (aSignature, aTitre) {
  var moi = this;
  return this.PagePeriodeDEleveDuProfesseur(aSignature, aTitre, null, "PageReleve",
    function (aTitrePage, aReponse, aChoisi, aTrimestre) {
      moi.liste.AfficherReleve(aTitrePage, aReponse);
      moi.AjouterMethodesCalculMoyenne(aSignature, "AjouterMethodesCalculMoyenneReleve", aReponse, aChoisi, aTrimestre);
      moi.AjouterPDFElevePeriode(aSignature, GGenreGenerationPDFReleve, "Relevé de notes", aChoisi);
    }, "id_eleve_releve");
};

// Under a transcript or the class results (AAjouter, the list's function that reads the page),
// the calculation of an average, asked on the page's tab.
TEspace.prototype.AjouterMethodesCalculMoyenne = function (aSignature, aAjouter, aPage, aChoix, aTrimestre) {
  var moi = this;
  if (!this.liste[aAjouter]) return;
  this.liste[aAjouter](aPage, aChoix, aTrimestre, function (aXml) {
    return moi.dialogue.Appeler("MethodeCalculMoyenne", { _Signature_: aSignature, donnees: {}, xml: aXml });
  });
};

// The report card of a pupil of the teacher's first class, as the family reads it.
TEspace.prototype.BulletinProfesseur = function (aSignature, aTitre, aEleve) {
  var moi = this;
  return this.PagePeriodeDEleveDuProfesseur(aSignature, aTitre, aEleve || null, "PageBulletins",
    function (aTitrePage, aReponse, aChoisi, aTrimestre) {
      moi.liste.AfficherBulletin(aTitrePage, aReponse);
      moi.AjouterPDFElevePeriode(aSignature, GGenreGenerationPDFBulletin, "Bulletin", aChoisi);
      moi.SaisieBulletin(aSignature, aTitre, aReponse, aChoisi, aTrimestre);
    }, "id_eleve_bulletin");
};

// The pupil's general appraisals of the report card, which its principal teacher writes while
// the council has not closed them: the changed ones go as one write and the card is read again
// on the same pupil.
TEspace.prototype.SaisieBulletin = function (aSignature, aTitre, aReponse, aEleve, aTrimestre) {
  var moi = this;
  var racine = GRacineXmlReponse(aReponse);
  var liste = GFilsXml(racine, "ListeAppreciations")[0];
  var classe = GFilsXml(racine, "Classe")[0];
  if (!liste || !classe || !aEleve || !aTrimestre || GValeurFilsXml(liste, "Editable") !== "oui" ||
      GValeurFilsXml(liste, "Cloture") === "oui")
    return;
  // The period record's slot is not an appraisal of the pupil's.
  var rubriques = GFilsXml(liste, "Appreciation").filter(function (aAppreciation) {
    return aAppreciation.getAttribute("G") !== String(GRubriqueFicheEleve);
  }).map(function (aAppreciation) {
    var rang = parseInt(aAppreciation.getAttribute("G"), 10);
    return { rang: rang, intitule: GValeurFilsXml(aAppreciation, "Intitule"), texte: aAppreciation.getAttribute("L") || "",
             tailleMax: moi.TailleMaxAppreciation(rang === GRubriqueCPE ? GGenreAppreciationBulletinCPE
                                                                        : GGenreAppreciationBulletinGenerale) };
  });
  if (!rubriques.length) return;
  this.liste.AjouterSaisieAppreciationsBulletin(rubriques, function (aChangees) {
    var donnees = { Classe: { N: classe.getAttribute("N") }, Periode: { N: aTrimestre.N }, ListeEleves: aChangees.map(function (aRubrique) {
      return { N: aEleve.N, G: GGenreEleve, Appreciation: aRubrique.texte, Rang: aRubrique.rang };
    }) };
    moi.EnregistrerSaisie(aSignature, aTitre, "SaisieBulletin", donnees, function () {
      return moi.BulletinProfesseur(aSignature, aTitre, aEleve);
    });
  });
};
var GRubriqueFicheEleve = 8;
var GRubriqueCPE = 7;

// The class's appraisal of each service of the council page that its teacher may still write:
// each service's text goes as its own write and the page is read again.
TEspace.prototype.SaisieConseilDeClasse = function (aSignature, aTitre, aReponse, aXml) {
  var moi = this;
  var periode = GFilsXml(GRacineXmlReponse({ xml: aXml }), "Periode")[0];
  if (!periode) return;
  var lignes = GFilsXml(GFilsXml(GRacineXmlReponse(aReponse), "ListeServices")[0], "Service").filter(function (aService) {
    return GValeurFilsXml(aService, "Editable") === "oui" && GValeurFilsXml(aService, "Cloture") !== "oui" &&
      GFilsXml(aService, "Appreciation").some(function (aAppreciation) {
        return aAppreciation.getAttribute("G") === String(GRangAppreciationClasse);
      });
  }).map(function (aService) {
    var appreciation = GFilsXml(aService, "Appreciation").filter(function (aAppreciation) {
      return aAppreciation.getAttribute("G") === String(GRangAppreciationClasse);
    })[0];
    return { N: aService.getAttribute("N"), matiere: GValeurFilsXml(aService, "Matiere"), texte: appreciation.getAttribute("L") || "",
             tailleMax: moi.TailleMaxAppreciation(GGenreAppreciationBulletinProfesseur) };
  });
  if (!lignes.length) return;
  this.liste.AjouterSaisieAppreciationsClasse(lignes, function (aLigne, aTexte) {
    var donnees = { Service: { N: aLigne.N }, Periode: { N: periode.getAttribute("N") }, AppreciationClasse: aTexte };
    moi.EnregistrerSaisie(aSignature, aTitre, "SaisieConseilDeClasse", donnees, function () {
      return moi.ChoisirOnglet(aSignature.onglet);
    });
  });
};
var GRangAppreciationClasse = 9;

// The national exam sheet of a pupil of the teacher's first class, in the XML view.
TEspace.prototype.FicheBrevetProfesseur = function (aSignature, aTitre, aEleve) {
  var moi = this;
  return this.AvecEleveDeClasse(aSignature, aTitre, aEleve, function (aEleves, aChoisi) {
    var q = GGuillemet;
    var xml = "<PageFicheBrevet><Eleve N=" + q + GXmlAttribut(aChoisi.N) + q + " G=" + q + GGenreEleve + q +
      "/></PageFicheBrevet>";
    return moi.AppelerPourEleve(aSignature, aTitre, "PageFicheBrevet", xml, function (aReponse) {
      moi.liste.AfficherXml(aTitre + " - " + aChoisi.L, aReponse);
      moi.liste.AjouterChoixEleve("id_eleve_fiche_brevet", aEleves, aChoisi, function (aAutre) {
        moi.RelireDepuisPage(aSignature.onglet, function () {
          return moi.FicheBrevetProfesseur(aSignature, aTitre, aAutre);
        });
      });
      // The teachers' space loads the exam sheet's entry; the sheet is read again on the pupil.
      if (moi.liste.AjouterSaisieFicheBrevet)
        moi.liste.AjouterSaisieFicheBrevet(aReponse, function (aDisciplines) {
          moi.EnregistrerSaisie(aSignature, aTitre, "SaisieFicheBrevet",
                                { Eleve: { N: aChoisi.N, G: GGenreEleve }, ListeDisciplines: aDisciplines }, function () {
            return moi.FicheBrevetProfesseur(aSignature, aTitre, aChoisi);
          });
        });
    });
  });
};

// The orientations tab: the levels of the school to choose from, the pupil's own first when the
// requests page of the space names it, then what the chosen level leads to.
var GGenreNiveau = "6";
TEspace.prototype.ListeOrientations = function (aSignature, aTitre) {
  var moi = this;
  return this.dialogue.Appeler("ListeNiveaux", { _Signature_: aSignature, donnees: {}, xml: "<ListeNiveaux/>" }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) {
      moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
      return;
    }
    var racine = GRacineXmlReponse(aReponse);
    var niveaux = GFilsXml(GFilsXml(racine, "Liste")[0], "Niveau").map(function (aNiveau) {
      return aNiveau.hasAttribute("N") ? { N: aNiveau.getAttribute("N"), G: aNiveau.getAttribute("G") || GGenreNiveau, L: aNiveau.getAttribute("L") || "" }
        : { L: aNiveau.getAttribute("L") || "Choix du niveau" };
    });
    if (!niveaux.some(function (aNiveau) { return aNiveau.N; })) {
      moi.liste.AfficherMessage(aTitre, "Aucun niveau n'est défini dans l'établissement.", "information");
      return;
    }
    // The pupil's level is part of the requests page's answer; without that page, or when it
    // only has a message, the parent chooses.
    var niveauEleve = moi.onglets.indexOf(GOngletSaisieOrientation) < 0 ? Promise.resolve(null)
      : moi.dialogue.Appeler("PageOrientations", { _Signature_: aSignature, donnees: {} }).then(function (aPage) {
        var niveau = GErreurReponse(aPage) ? null : GDonneesReponse(aPage).Niveau;
        return niveau && niveau.N !== undefined ? niveau : null;
      }, function () { return null; });
    return niveauEleve.then(function (aNiveau) {
      if (moi.ongletCourant !== aSignature.onglet) return;
      var choisi = niveaux.filter(function (aUn) { return aNiveau && aUn.N === String(aNiveau.N); })[0] || niveaux[0];
      var montrer = function (aChoisi) {
        var aide = document.getElementById("id_aide_orientations");
        var section = document.getElementById("id_choix_orientations");
        if (section) section.parentNode.removeChild(section);
        if (aChoisi.N) {
          if (aide) aide.parentNode.removeChild(aide);
          return moi.ChoixOrientations(aSignature, aChoisi);
        }
        if (!aide) moi.liste.zone.appendChild(GElement("p", { id: "id_aide_orientations",
          texte: "Choisissez un niveau pour voir les orientations qui le suivent, puis leurs spécialités, options et établissements." }));
        return Promise.resolve();
      };
      moi.liste.AfficherTitre(aTitre);
      moi.liste.AjouterChoix("id_niveau_orientations", "Niveau", niveaux, choisi, function (aAutre) {
        moi.RelireDepuisPage(aSignature.onglet, function () { return montrer(aAutre); });
      });
      return montrer(choisi);
    });
  });
};

// The choices under an orientation choice (a level, an orientation, a speciality or an option),
// each opening the next ones, down to the establishments that offer it.
TEspace.prototype.ChoixOrientations = function (aSignature, aRessource) {
  var moi = this;
  var q = GGuillemet;
  var xml = "<PageListeOrientations><Ressource N=" + q + GXmlAttribut(aRessource.N) + q + " G=" + q +
    GXmlAttribut(aRessource.G) + q + "/></PageListeOrientations>";
  return this.dialogue.Appeler("PageListeOrientations", { _Signature_: aSignature, donnees: {}, xml: xml }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    moi.liste.AfficherChoixOrientations(erreur ? null : aReponse, erreur ? erreur.message || erreur.titre : "", function (aChoix) {
      return moi.ChoixOrientations(aSignature, aChoix);
    });
  });
};

// A teacher's competences tab: a pupil of his first class on the first pillar his set-up lists
// on the tab, at the first stage the class follows on it, for his service of the class.
TEspace.prototype.CompetencesProfesseur = function (aSignature, aTitre, aEleve) {
  var moi = this;
  var description = this.DescriptionRessource();
  var onglet = ((description && description.Onglet) || []).filter(function (aElement) {
    return aElement.G === GOngletCompetences && Array.isArray(aElement.Pilier);
  })[0];
  var pilier = onglet && onglet.Pilier[0];
  if (!pilier) {
    this.liste.AfficherMessage(aTitre, "Aucun pilier de compétences à valider.", "information");
    return Promise.resolve();
  }
  var q = GGuillemet;
  var element = function (aNom, aRessource, aGenre) {
    return "<" + aNom + " N=" + q + GXmlAttribut(aRessource.N) + q +
      (aGenre !== undefined && aGenre !== null && aGenre !== "" ? " G=" + q + GXmlAttribut(aGenre) + q : "") + "/>";
  };
  return this.AvecEleveDeClasse(aSignature, aTitre, aEleve, function (aEleves, aChoisi) {
    var classe = moi.ClassesDeLOnglet(aSignature.onglet)[0];
    var xmlPaliers = "<ListePaliers><Onglet G=" + q + GOngletCompetences + q + "/>" + element("ClasseDeLeleve", classe, GGenreClasse) +
      element("Pilier", pilier, pilier.G) + "</ListePaliers>";
    return moi.AppelerPourEleve(aSignature, aTitre, "ListePaliers", xmlPaliers, function (aListe) {
      var palier = GFilsXml(GFilsXml(GRacineXmlReponse(aListe), "Liste")[0], "Palier")[0];
      if (!palier) {
        moi.liste.AfficherMessage(aTitre, "La classe ne suit ce pilier à aucun palier.", "information");
        return;
      }
      // A pupil's validation on the pillar is kept per service: the teacher's service of the
      // class; the school-life staff, who teach none, read the pillar as a whole.
      var services = moi.genreEspace === GEspaceProfesseur ? moi.ServicesDeLaSemaine(aSignature) : Promise.resolve([]);
      return services.then(function (aServices) {
        if (moi.ongletCourant !== aSignature.onglet) return;
        var service = aServices.filter(function (aService) {
          return aService.ressource && classe && aService.ressource.N === classe.N;
        })[0];
        var xml = "<PageCompetences>" + element("Eleve", aChoisi, GGenreEleve) + element("Pilier", pilier, pilier.G) +
          element("Palier", { N: palier.getAttribute("N") }, palier.getAttribute("G")) +
          (service ? element("Service", service, service.G) : "") + "</PageCompetences>";
        return moi.AppelerPourEleve(aSignature, aTitre, "PageCompetences", xml, function (aReponse) {
          moi.liste.AfficherXml(aTitre + " - " + aChoisi.L, aReponse);
          moi.liste.AjouterChoixEleve("id_eleve_competences", aEleves, aChoisi, function (aAutre) {
            moi.RelireDepuisPage(aSignature.onglet, function () {
              return moi.CompetencesProfesseur(aSignature, aTitre, aAutre);
            });
          });
          if (service)
            moi.SaisieCompetences(aSignature, aTitre, aReponse, {
              Eleve: { N: aChoisi.N, G: GGenreEleve }, Pilier: { N: pilier.N, G: pilier.G },
              Palier: { N: palier.getAttribute("N"), G: parseInt(palier.getAttribute("G") || "0", 10) },
              Service: { N: service.N, G: service.G }
            }, function () {
              return moi.CompetencesProfesseur(aSignature, aTitre, aChoisi);
            });
        });
      });
    });
  });
};

// The multi-year follow-up of a pupil of the teacher's first class.
TEspace.prototype.SuiviPluriannuelProfesseur = function (aSignature, aTitre, aEleve) {
  var moi = this;
  return this.AvecEleveDeClasse(aSignature, aTitre, aEleve, function (aEleves, aChoisi) {
    var q = GGuillemet;
    var xml = "<PageSuiviPluriannuel><Eleve N=" + q + GXmlAttribut(aChoisi.N) + q + " G=" + q + GGenreEleve + q +
      "/></PageSuiviPluriannuel>";
    return moi.AppelerPourEleve(aSignature, aTitre, "PageSuiviPluriannuel", xml, function (aReponse) {
      moi.liste.AfficherSuiviPluriannuel(aTitre + " - " + aChoisi.L, aReponse);
      moi.liste.AjouterChoixEleve("id_eleve_suivi_pluriannuel", aEleves, aChoisi, function (aAutre) {
        moi.RelireDepuisPage(aSignature.onglet, function () {
          return moi.SuiviPluriannuelProfesseur(aSignature, aTitre, aAutre);
        });
      });
    });
  });
};

// The free slots: the form's lists first, which name what the search answers by identifier, then
// the places of a one-place lesson in the week shown, in any room, for the teacher and, when one
// is chosen, a class; for the staff, for the teacher chosen.
var GGenreClasse = 1;
var GGenreProfesseur = 3;
TEspace.prototype.CreneauxLibres = function (aSignature, aTitre, aClasse) {
  var moi = this;
  var appeler = function (aDonnees, aSuite) {
    return moi.dialogue.Appeler("CreneauxLibres", { _Signature_: aSignature, donnees: aDonnees }).then(function (aReponse) {
      if (moi.ongletCourant !== aSignature.onglet) return;
      var erreur = GErreurReponse(aReponse);
      if (erreur) {
        moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
        return;
      }
      return aSuite(GDonneesReponse(aReponse));
    });
  };
  return appeler({ demandeRessources: true }, function (aRessources) {
    // A teacher searches his own free places, with a class if he chooses one; the staff, who
    // have no timetable of their own and are given no classes, those of a teacher, the first
    // one by default.
    var parClasse = aRessources.listeClasses !== undefined;
    var professeurs = (GValeurVariable(aRessources.listeProfesseurs) || []).filter(function (aUn) {
      return aUn && aUn.N !== undefined;
    });
    var ressources = parClasse ? [{ L: "Aucune classe" }].concat(GValeurVariable(aRessources.listeClasses) || []) : professeurs;
    var choisie = ressources.filter(function (aUne) {
      return aClasse && aUne.N === aClasse.N;
    })[0] || ressources[0];
    var recherche = { numeroSemaine: moi.NumeroSemaine(), dureeEnPlaces: 1, capaciteSalle: 0 };
    if (choisie && choisie.N !== undefined) {
      if (parClasse) recherche.classes = [{ N: choisie.N, G: GGenreClasse }];
      else recherche.professeurs = [{ N: choisie.N, G: GGenreProfesseur }];
    }
    return appeler(recherche, function (aDonnees) {
      moi.liste.AfficherCreneauxLibres(aTitre, aDonnees, moi.general, aRessources);
      // A teacher whose rights allow it books a free slot from there.
      var droitsCours = GValeurVariable((GValeurVariable(moi.Ressource().autorisations) || {}).cours) || {};
      if (parClasse && moi.liste.AjouterReservationCreneau && GValeurVariable(droitsCours.avecReservationCreneauxLibres) === true)
        moi.liste.AjouterReservationCreneau(aDonnees, aRessources, moi.general, function (aPlace, aMatiere) {
          GReserverCreneau(moi, aSignature, aTitre, recherche, aPlace, aMatiere, function () {
            return moi.CreneauxLibres(aSignature, aTitre, choisie && choisie.N !== undefined ? choisie : null);
          });
        });
      if (!ressources.length) return;
      var id = parClasse ? "id_classe_creneaux_libres" : "id_professeur_creneaux_libres";
      moi.liste.AjouterChoix(id, parClasse ? "Classe" : "Professeur", ressources, choisie, function (aAutre) {
        moi.RelireDepuisPage(aSignature.onglet, function () {
          return moi.CreneauxLibres(aSignature, aTitre, aAutre.N ? aAutre : null);
        });
      });
    });
  });
};

// The internship tab: the internships of the pupil the space follows or, for a teacher, of a
// pupil his internship list offers him, then the chosen internship with its tutors, teachers,
// appraisals and follow-ups.
var GOngletStage = 42;
// The companies' space, whose tutors enter their appraisals and their company's details.
var GEspaceEntreprise = 4;
var GEspaceAcademie = 5;
var GOngletCahierDeTexteInspecteur = 17;

// The teachers an inspector looks at: under his own row for a single subject, else under each
// subject's group, each named with its subject so that two subjects' lists stay apart.
function GProfesseursInspectes(aRessource) {
  var liste = function (aParent) {
    var professeurs = GValeurVariable(aParent && aParent.Ressource) || [];
    return Array.isArray(professeurs) ? professeurs : [];
  };
  var groupes = GValeurVariable(aRessource.GroupeRessources) || [];
  if (!Array.isArray(groupes) || groupes.length === 0) return liste(aRessource);
  var professeurs = [];
  groupes.forEach(function (aGroupe) {
    liste(aGroupe).forEach(function (aProfesseur) {
      var copie = Object.assign({}, aProfesseur);
      if (aGroupe.L) copie.L = (aProfesseur.L || "") + " (" + aGroupe.L + ")";
      professeurs.push(copie);
    });
  });
  return professeurs;
}
var GOngletEntreprise = 69;
TEspace.prototype.Stages = function (aSignature, aTitre, aEleve, aStage) {
  var moi = this;
  var q = GGuillemet;
  var xml = function (aRequete, aEleveChoisi, aSuite) {
    return "<" + aRequete + "><Eleve N=" + q + GXmlAttribut(aEleveChoisi.N) + q + " G=" + q + GGenreEleve + q +
      "/>" + (aSuite || "") + "</" + aRequete + ">";
  };
  var famille = this.membre && String(this.membre.G) === String(GGenreEleve);
  // A teacher's pupils come class by class: those of his first class whose internships he may see,
  // which the list keeps to when told the tab it is for.
  var classes = famille ? [] : this.ClassesDeLOnglet(aSignature.onglet);
  if (!famille && (!classes.length || !this.membre)) {
    this.liste.AfficherMessage(aTitre, "Aucun élève à afficher.", "information");
    return Promise.resolve();
  }
  var eleves = famille ? Promise.resolve([this.membre]) : this.dialogue
    .Appeler("PageStage.General", {
      _Signature_: aSignature,
      donnees: {},
      xml: "<PageStage.General><Onglet G=" + q + GXmlAttribut(aSignature.onglet) + q + "/><Ressource N=" + q +
        GXmlAttribut(classes[0].N) + q + " G=" + q + GGenreClasse + q + "/><Professeur N=" + q + GXmlAttribut(this.membre.N) + q + " G=" + q + GXmlAttribut(this.membre.G) + q +
        "/></PageStage.General>"
    })
    .then(function (aReponse) {
      return (GValeurVariable(GDonneesReponse(aReponse).listeEleves) || []).filter(function (aUn) {
        return aUn && aUn.N && aUn.N !== "0";
      });
    });
  return eleves.then(function (aEleves) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var eleve = aEleves.filter(function (aUn) {
      return aEleve && aUn.N === aEleve.N;
    })[0] || aEleves[0];
    if (!eleve) {
      moi.liste.AfficherMessage(aTitre, "Aucun élève à afficher.", "information");
      return;
    }
    var choixEleve = function () {
      if (famille) return;
      moi.liste.AjouterChoixEleve("id_eleve_stage", aEleves, eleve, function (aAutre) {
        moi.RelireDepuisPage(aSignature.onglet, function () {
          return moi.Stages(aSignature, aTitre, aAutre);
        });
      });
    };
    return moi.AppelerPourEleve(aSignature, aTitre, "PageStage.General", xml("PageStage.General", eleve), function (aListe) {
      var stages = GFilsXml(GFilsXml(GRacineXmlReponse(aListe), "Stages")[0], "Stage").map(function (aNoeud) {
        var periode = GValeurFilsXml(aNoeud, "Periode");
        return { N: aNoeud.getAttribute("N"), L: (aNoeud.getAttribute("L") || "") + (periode ? " - " + periode : "") };
      });
      if (!stages.length) {
        moi.liste.AfficherMessage(aTitre, "Aucun stage pour " + (eleve.L || "cet élève") + ".", "information");
        choixEleve();
        return;
      }
      var stage = stages.filter(function (aUn) {
        return aStage && aUn.N === aStage.N;
      })[0] || stages[0];
      var page = xml("PageAppreciationFinDeStage", eleve, "<Stage N=" + q + GXmlAttribut(stage.N) + q + "/>");
      return moi.AppelerPourEleve(aSignature, aTitre, "PageAppreciationFinDeStage", page, function (aPage) {
        moi.liste.AfficherXml(aTitre + (eleve.L ? " - " + eleve.L : ""), aPage);
        if (moi.genreEspace === GEspaceProfesseur || moi.genreEspace === GEspaceEntreprise)
          GSaisieAppreciationFinDeStage(moi, aSignature, aTitre, aPage, function () {
            return moi.Stages(aSignature, aTitre, eleve, stage);
          });
        moi.liste.AjouterChoix("id_stage", "Stage", stages, stage, function (aAutre) {
          moi.RelireDepuisPage(aSignature.onglet, function () {
            return moi.Stages(aSignature, aTitre, eleve, aAutre);
          });
        });
        choixEleve();
      });
    });
  });
};

// Under the child's school life, the parents give the reason of an absence or a lateness among
// the school's reasons of its kind that the space's set-up lists; the page is read again once it
// is saved.
TEspace.prototype.AjouterMotifsParents = function (aSignature, aTitre, aReponse) {
  var moi = this;
  var motifs = GValeurVariable(this.miseEnPlace && this.miseEnPlace.listeMotifsAbsences) || [];
  var motifsRetards = GValeurVariable(this.miseEnPlace && this.miseEnPlace.listeMotifsRetards) || [];
  this.liste.AjouterMotifsParents(aReponse, motifs, function (aAbsence, aMotif) {
    moi.EnregistrerSaisie(aSignature, aTitre, "SaisieVieScolaire", { Absence: aAbsence, MotifParent: aMotif }, function () {
      return moi.ChoisirOnglet(GOngletVieScolaire);
    });
  }, motifsRetards);
};

// Under the agenda, a new event for those whose rights let them enter the agenda's events; the
// page is read again once it is saved.
TEspace.prototype.AjouterSaisieAgenda = function (aSignature, aTitre, aOnglet) {
  var moi = this;
  var autorisations = GValeurVariable(this.Ressource().autorisations) || {};
  if (GValeurVariable(autorisations.AvecSaisieAgenda) !== true) return;
  this.liste.AjouterSaisieAgenda(function (aDonnees) {
    moi.EnregistrerSaisie(aSignature, aTitre, "SaisieAgenda", aDonnees, function () {
      return moi.ChoisirOnglet(aOnglet);
    });
  });
};

// The officer says whether the pupil did a session of punishment; the tab is read again once it
// is saved.
TEspace.prototype.AjouterSaisiePunition = function (aSignature, aTitre, aReponse) {
  var moi = this;
  this.liste.AjouterSaisiePunition(aReponse, function (aDonnees) {
    moi.EnregistrerSaisie(aSignature, aTitre, "SaisiePunitions", aDonnees, function () {
      return moi.ChoisirOnglet(GOngletPunitions);
    });
  });
};

// The correspondence book of a pupil of the user's first class: the days she came without it,
// which the user enters for today, and the notes to her parents.
var GOngletCarnet = 78;
var GEspaceProfesseur = 1;
// The school-life staff read the competences of their classes' pupils as a teacher does.
var GEspaceEtablissement = 13;
TEspace.prototype.CarnetCorrespondance = function (aSignature, aTitre, aEleve) {
  var moi = this;
  return this.AvecEleveDeClasse(aSignature, aTitre, aEleve, function (aEleves, aChoisi) {
    var q = GGuillemet;
    var xml = "<PageSaisieCarnetCorrespondance><Eleve N=" + q + GXmlAttribut(aChoisi.N) + q + " G=" + q + GGenreEleve + q +
      "/></PageSaisieCarnetCorrespondance>";
    return moi.AppelerPourEleve(aSignature, aTitre, "PageSaisieCarnetCorrespondance", xml, function (aReponse) {
      // The day without the book is for those whose rights let them enter it.
      var autorisations = GValeurVariable(moi.Ressource().autorisations) || {};
      var enregistrer = function (aDonnees) {
        aDonnees.Eleve = { N: aChoisi.N };
        moi.EnregistrerSaisie(aSignature, aTitre, "SaisieCarnetCorrespondance", aDonnees, function () {
          return moi.CarnetCorrespondance(aSignature, aTitre, aChoisi);
        });
      };
      moi.liste.AfficherCarnetCorrespondance(aTitre, aEleves, aChoisi, aReponse, function (aAutre) {
        moi.RelireDepuisPage(aSignature.onglet, function () {
          return moi.CarnetCorrespondance(aSignature, aTitre, aAutre);
        });
      }, GValeurVariable(autorisations.AvecSaisieDefautCarnet) !== true ? null : function (aDefaut) {
        // The day of the entry is today's.
        enregistrer({ DefautCarnet: aDefaut, Date: { _T: GTypeDateTime, V: GMomentSaisie(new Date()) } });
      });
      // The note to the parents likewise.
      if (GValeurVariable(autorisations.AvecSaisieObservationsParents) === true)
        moi.liste.AjouterSaisieObservation(enregistrer);
    });
  });
};

// A teacher's school-life files tab: the files of a pupil of his first class, then the form of a
// new file, whose reasons the file-entry window lists; the page is read again once it is saved.
var GOngletDossiers = 20;
TEspace.prototype.Dossiers = function (aSignature, aTitre, aEleve) {
  var moi = this;
  return this.AvecEleveDeClasse(aSignature, aTitre, aEleve, function (aEleves, aChoisi) {
    var q = GGuillemet;
    var eleve = "<Eleve N=" + q + GXmlAttribut(aChoisi.N) + q + " G=" + q + GGenreEleve + q + "/>";
    var appeler = function (aRequete) {
      return moi.dialogue.Appeler(aRequete, { _Signature_: aSignature, donnees: {},
                                              xml: "<" + aRequete + ">" + eleve + "</" + aRequete + ">" });
    };
    return appeler("PageDossiers").then(function (aPage) {
      return appeler("PageDossiers_Fenetre").then(function (aFenetre) {
        if (moi.ongletCourant !== aSignature.onglet) return;
        var erreur = GErreurReponse(aPage) || GErreurReponse(aFenetre);
        if (erreur) {
          moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
          return;
        }
        moi.liste.AfficherXml(aTitre + " - " + aChoisi.L, aPage);
        moi.liste.AjouterChoixEleve("id_eleve_dossiers", aEleves, aChoisi, function (aAutre) {
          moi.RelireDepuisPage(aSignature.onglet, function () {
            return moi.Dossiers(aSignature, aTitre, aAutre);
          });
        });
        moi.liste.AjouterSaisieDossier(aFenetre, function (aDonnees) {
          aDonnees.Eleve = { N: aChoisi.N };
          moi.EnregistrerSaisie(aSignature, aTitre, "SaisieDossiersVieScolaire", aDonnees, function () {
            return moi.Dossiers(aSignature, aTitre, aChoisi);
          });
        });
      });
    });
  });
};

// The lesson's date as a typed date-time.
function GDateDuCours(aCours) {
  var date = aCours.DateDuCours;
  return date && date.V !== undefined ? date : { _T: GTypeDateTime, V: date };
}

// A call from the tab's page, which waits meanwhile: ASuite takes the reply unless the user
// went to another tab; a failure is shown on the page.
TEspace.prototype.AppelerDepuisPage = function (aSignature, aNom, aDonnees, aSuite) {
  var moi = this;
  var onglet = aSignature.onglet;
  this.page.setAttribute("data-etat", "attente");
  var fin = function () {
    if (moi.ongletCourant === onglet) moi.page.setAttribute("data-etat", "pret");
  };
  return this.dialogue
    .Appeler(aNom, { _Signature_: aSignature, donnees: aDonnees })
    .then(function (aReponse) {
      if (moi.ongletCourant === onglet) return aSuite(aReponse);
    })
    .catch(function (aErreur) {
      moi.AfficherErreur(aErreur, moi.page);
    })
    .then(fin, fin);
};

// A write of the tab's page, then the page read again by ARelire; a refusal is shown instead.
TEspace.prototype.EnregistrerSaisie = function (aSignature, aTitre, aNom, aDonnees, aRelire) {
  var moi = this;
  return this.AppelerDepuisPage(aSignature, aNom, aDonnees, function (aReponse) {
    var erreur = GRefusSaisie(aReponse, "La saisie n'a pas été enregistrée.");
    if (erreur) {
      moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
      return;
    }
    return aRelire.call(moi, aSignature, aTitre);
  });
};

// Monday of today's week of the school year, and its number.
TEspace.prototype.LundiSemaine = function (aSemaine) {
  var premier = GDateDepuisTexte(GValeurVariable(this.general.PremierLundi));
  var aujourdhui = new Date();
  if (!premier) {
    var lundi = new Date(aujourdhui.getFullYear(), aujourdhui.getMonth(), aujourdhui.getDate());
    lundi.setDate(lundi.getDate() - ((lundi.getDay() + 6) % 7));
    return lundi;
  }
  var semaine = aSemaine || this.NumeroSemaine();
  return new Date(premier.getFullYear(), premier.getMonth(), premier.getDate() + 7 * (semaine - 1));
};
TEspace.prototype.NumeroSemaine = function () {
  var premier = GDateDepuisTexte(GValeurVariable(this.general.PremierLundi));
  if (!premier) return 1;
  var jours = Math.floor((new Date().getTime() - premier.getTime()) / 86400000);
  return Math.max(1, Math.floor(jours / 7) + 1);
};

TEspace.prototype.DonneesRequete = function (aOnglet) {
  // The user's own timetable names its resource, which gives its calendar subscription link.
  if (aOnglet === GOngletsEmploiDuTemps[0] && this.membre)
    return { NumeroSemaine: this.SemaineEmploi(), Ressource: GElementSignature(this.membre) };
  if (GOngletsEmploiDuTemps.indexOf(aOnglet) >= 0) {
    var ressource = this.RessourceDeLOnglet(aOnglet);
    return ressource ? { NumeroSemaine: this.SemaineEmploi(), Ressource: GElementSignature(ressource) }
      : { NumeroSemaine: this.SemaineEmploi() };
  }
  // The homework book and the agenda over the whole year.
  if ((GRequetesOnglets[aOnglet] || [])[0] === "PageCahierDeTexte") {
    var classe = this.RessourceDeLOnglet(aOnglet);
    return classe ? { Domaine: { _T: GTypeDomaine, V: "[1..52]" }, Ressource: GElementSignature(classe) }
      : { Domaine: { _T: GTypeDomaine, V: "[1..52]" } };
  }
  if (aOnglet === GOngletAgenda) return { NumeroSemaine: 0 };
  // The textbooks with the teacher's classes and groups and their pupils.
  if (aOnglet === GOngletManuels) return { AvecClassesGroupes: true };
  // The meetings of the session chosen, at first the first the set-up lists.
  if (GOngletsRencontres.indexOf(aOnglet) >= 0) return { sessionRencontre: GElementSignature(this.SessionRencontre()) };
  return {};
};

// The meeting sessions the set-up lists: a teacher's own, for a parent those of the child chosen.
TEspace.prototype.SessionsRencontres = function () {
  var membre = this.membre || {};
  var enfant = this.Enfants().filter(function (aEnfant) {
    return aEnfant && aEnfant.N === membre.N;
  })[0];
  var liste = GValeurVariable((enfant && enfant.listeSessions) || (this.miseEnPlace && this.miseEnPlace.listeSessions)) || [];
  return Array.isArray(liste) ? liste : [];
};

// The session chosen among those the space lists for a meeting tab, and the page read again
// for it. The meeting pages' own parts are those of InterfaceRencontreIndisponibilites.js and
// InterfaceRencontreRecapitulatif.js.
TEspace.prototype.AjouterChoixSessionRencontre = function (aOnglet, aSession) {
  var moi = this;
  this.liste.AjouterChoixSessionRencontre(this.SessionsRencontres(), aSession, function (aAutre) {
    moi.numeroSessionRencontre = aAutre.N;
    moi.ChoisirOnglet(aOnglet);
  });
};

// The form of a meeting tab, which AAjouter adds: what it gives is sent about the session as
// ACle of the write ANom; the tab is read again once it is saved.
TEspace.prototype.AjouterSaisieRencontre = function (aSignature, aTitre, aSession, aNom, aCle, aAjouter) {
  var moi = this;
  aAjouter(function (aValeurs) {
    var donnees = { sessionRencontre: GElementSignature(aSession) };
    donnees[aCle] = aValeurs;
    moi.EnregistrerSaisie(aSignature, aTitre, aNom, donnees, function () {
      return moi.ChoisirOnglet(aSignature.onglet);
    });
  });
};

// The session the meeting tabs show: the one chosen on them, else the first the set-up lists.
TEspace.prototype.SessionRencontre = function () {
  var numero = this.numeroSessionRencontre;
  var sessions = this.SessionsRencontres();
  return sessions.filter(function (aSession) {
    return numero !== undefined && aSession.N === numero;
  })[0] || sessions[0];
};

// The account tab: the user's password, enciphered with the session's key and vector as the
// server deciphers it, and the log-out.
var GOngletCompte = 21;
TEspace.prototype.Compte = function (aSignature, aTitre) {
  var moi = this;
  var dialogue = this.dialogue;
  this.liste.AfficherCompte(aTitre, this.Ressource().L || "", function (aAncien, aNouveau) {
    return Promise.all([
      GChiffrement.Chiffrer(aAncien, dialogue.cle, dialogue.vecteur, false),
      GChiffrement.Chiffrer(aNouveau, dialogue.cle, dialogue.vecteur, false)
    ]).then(function (aChiffres) {
      return dialogue.Appeler("SaisieMotDePasse", { _Signature_: aSignature, donnees: { ancienMDP: aChiffres[0], nouveauMDP: aChiffres[1] } });
    }).then(function (aReponse) {
      var donnees = GDonneesReponse(aReponse);
      var refus = donnees.erreurMDP || (aReponse && aReponse.erreurMDP);
      if (refus) return GRefusMotDePasse(refus);
      var erreur = GRefusSaisie(aReponse, "Le mot de passe n'a pas été modifié.");
      return erreur ? erreur.message || erreur.titre : null;
    });
  }, function () {
    moi.SeDeconnecter();
  }, this.miseEnPlace && this.miseEnPlace.reglesSaisieMDP);
  // A teacher also chooses his login.
  if (this.genreEspace === GEspaceProfesseur) GSaisieIdentifiant(this, aSignature);
  return Promise.resolve();
};

// Under the child's account, the parent gives the child a new password, enciphered as his own;
// the tab is read again once the school took it, and says so.
TEspace.prototype.AjouterMotDePasseEnfant = function (aSignature) {
  var moi = this;
  var dialogue = this.dialogue;
  this.liste.AjouterSaisieMotDePasseEnfant(function (aNouveau) {
    return GChiffrement.Chiffrer(aNouveau, dialogue.cle, dialogue.vecteur, false).then(function (aChiffre) {
      return dialogue.Appeler("SaisieMotDePasseEleve", { _Signature_: aSignature, donnees: { motDePasse: aChiffre } });
    }).then(function (aReponse) {
      var refus = GDonneesReponse(aReponse).erreurMDP || (aReponse && aReponse.erreurMDP);
      if (refus) return GRefusMotDePasse(refus);
      var erreur = GRefusSaisie(aReponse, "Le mot de passe n'a pas été modifié.");
      if (erreur) return erreur.message || erreur.titre;
      return moi.ChoisirOnglet(GOngletCompteEleve).then(function () {
        var message = document.getElementById("id_message_mdp_enfant");
        if (message) message.appendChild(GMessage("Le mot de passe de l'enfant a été modifié.", "", "information"));
        return null;
      });
    });
  }, this.miseEnPlace && this.miseEnPlace.reglesSaisieMDP);
};

// The log-out tells the server, which ends the session, then the login page comes back.
TEspace.prototype.SeDeconnecter = function () {
  var recharger = function () {
    location.reload();
  };
  this.dialogue
    .Appeler("SaisieDeconnexion", { _Signature_: { membre: GElementSignature(this.membre), onglet: this.ongletCourant }, donnees: {} })
    .then(recharger, recharger);
};

// The spaces whose users may recover a forgotten password by e-mail.
var GEspacesRecuperation = [2, 3];
// The recovery: the e-mail address first, to which the server sends a security key; then the
// key and the new password, enciphered with the server's public key together with the vector.
TEspace.prototype.RecupererMotDePasse = function (aZone) {
  var moi = this;
  var dialogue = this.dialogue;
  while (aZone.firstChild) aZone.removeChild(aZone.firstChild);
  var message = GElement("div", { id: "id_message_recuperation" });
  var afficher = function (aTitre, aTexte, aGenre) {
    while (message.firstChild) message.removeChild(message.firstChild);
    message.appendChild(GMessage(aTitre, aTexte, aGenre));
  };
  var refus = function (aReponse) {
    var erreur = GErreurReponse(aReponse);
    if (erreur) return erreur.message || erreur.titre;
    var donnees = GDonneesReponse(aReponse);
    if (donnees.erreurMDP) return GRefusMotDePasse(donnees.erreurMDP);
    return "";
  };
  // Each step goes once at a time: the server closes the recovery when a second key is asked for
  // or a password sent without one, and the key mailed first would no longer serve.
  var courriel = GElement("input", { type: "email", id: "id_courriel_recuperation", autocomplete: "email" });
  var etapeCle = function () {
    var cle = GElement("input", { type: "text", id: "id_cle_recuperation", maxlength: "19" });
    var nouveau = GElement("input", { type: "password", id: "id_mdp_recuperation", maxlength: "32", autocomplete: "new-password" });
    var valider = GElement("button", { type: "submit", texte: "Valider" });
    aZone.appendChild(GElement("form", {
      class: "Recuperation", id: "id_recuperation_cle",
      onsubmit: GUneSoumissionALaFois(valider, function () {
        var texte = JSON.stringify({ codeSecurite: cle.value.trim(), iv: dialogue.vecteur, mdp: nouveau.value });
        var donnee;
        try {
          donnee = GChiffrement.ChiffrerRsa(texte, moi.parametres.MR, moi.parametres.ER);
        } catch (e) {
          afficher("Le mot de passe n'a pas été modifié.", e.message, "erreur");
          return;
        }
        return dialogue.Appeler("RecupererInfosConnexion", { donnees: { etape: 3, donnee: donnee } }).then(function (aReponse) {
          var texteRefus = refus(aReponse);
          var echec = String(GValeurVariable(GDonneesReponse(aReponse).EstEchec)) === "true";
          if (texteRefus || echec) afficher("Le mot de passe n'a pas été modifié.", texteRefus, "erreur");
          else afficher("Votre mot de passe a été modifié.", "Vous pouvez vous connecter avec le nouveau mot de passe.", "information");
        }, function (aErreur) {
          afficher(aErreur.titre || "Le mot de passe n'a pas été modifié.", aErreur.message || "", "erreur");
        });
      })
    }, [GElement("label", { for: "id_cle_recuperation", texte: "Clé de sécurité reçue par e-mail" }), cle,
        GElement("label", { for: "id_mdp_recuperation", texte: "Nouveau mot de passe" }), nouveau, valider]));
  };
  var recevoir = GElement("button", { type: "submit", texte: "Recevoir une clé de sécurité" });
  aZone.appendChild(GElement("form", {
    class: "Recuperation", id: "id_recuperation_courriel",
    onsubmit: GUneSoumissionALaFois(recevoir, function () {
      return dialogue.Appeler("RecupererInfosConnexion", { donnees: { etape: 1, donnee: JSON.stringify({ courriel: courriel.value.trim() }) } })
        .then(function (aReponse) {
          var texteRefus = refus(aReponse);
          if (texteRefus) return afficher("Récupération impossible", texteRefus, "erreur");
          if (String(GValeurVariable(GDonneesReponse(aReponse).MailEnvoye)) !== "true")
            return afficher("Récupération impossible", "Le mail n'a pu être envoyé.", "erreur");
          afficher("Un e-mail vous a été envoyé.", "Il contient la clé de sécurité, valable quinze minutes, et votre identifiant.", "information");
          etapeCle();
        }, function (aErreur) {
          afficher(aErreur.titre || "Récupération impossible", aErreur.message || "", "erreur");
        });
    })
  }, [GElement("h3", { class: "TitreSection", texte: GTexte("connexion.RecuperationMDP.titre", "Mot de passe oublié") }),
      GElement("label", { for: "id_courriel_recuperation", texte: "Votre adresse e-mail" }), courriel,
      recevoir, message]));
};

// A PDF document of the kind given ("genreGenerationPDF": 0 timetable, 1 transcript, 2 report
// card, 3 booklet) for the parameters given: its link and a name, or the server's message.
var GGenreGenerationPDFEmploiDuTemps = 0;
var GGenreGenerationPDFReleve = 1;
var GGenreGenerationPDFBulletin = 2;
// The spaces that the server gives documents to: neither the mobile ones nor the common page,
// whose request it takes for one they may not make and ends their session.
var GEspacesGenerationPDF = [1, 2, 3, 4, 5, 13];
TEspace.prototype.GenererPDF = function (aSignature, aGenre, aParametres, aNom) {
  var donnees = Object.assign({ genreGenerationPDF: aGenre }, aParametres);
  return this.dialogue.Appeler("GenerationPDF", { _Signature_: aSignature, donnees: donnees }).then(function (aReponse) {
    var erreur = GErreurReponse(aReponse);
    var reponse = GDonneesReponse(aReponse);
    var url = GValeurVariable(reponse.url);
    if (erreur || !url)
      return { message: erreur ? erreur.message || erreur.titre : GValeurVariable(reponse.Message) || "Le document n'est pas disponible." };
    return { url: url, nom: GNomFichierUrl(url) || aNom + ".pdf" };
  });
};

// The download button of the pupil's transcript or report card over the period shown.
var GEspacesPDFEleve = [1, 2];
// The generation options of a transcript or a report card: portrait, the fonts and the height
// of a subject's line that the school's own printouts use.
var GOptionsPDFNotation = { portrait: true, taillePolice: 10, taillePoliceMin: 7, taillePolicePied: 8, taillePolicePiedMin: 6,
                            hauteurServiceMin: 12, hauteurServiceMax: 20, adapterHauteurService: true };
TEspace.prototype.AjouterPDFElevePeriode = function (aSignature, aGenre, aLibelle, aEleve) {
  // The server gives these documents to the teachers and the parents.
  if (GEspacesPDFEleve.indexOf(this.genreEspace) < 0) return;
  var eleve = aEleve || this.membre;
  var trimestre = this.TrimestreDeLOnglet(aSignature.onglet);
  if (!eleve || !trimestre) return;
  var moi = this;
  this.liste.AjouterBoutonPDF("id_pdf_" + aSignature.onglet, aLibelle + " (PDF)", function () {
    return moi.GenererPDF(aSignature, aGenre, { eleve: GElementSignature(eleve), periode: { N: trimestre.N, G: GGenrePeriodeNotation },
                                                options: GOptionsPDFNotation },
                          aLibelle + " " + (eleve.L || ""));
  });
};

TEspace.prototype.SemaineEmploi = function () {
  return this.semaineEmploi || this.NumeroSemaine();
};

// The generation options of a timetable: landscape, the lessons on their colour, the notes
// after each page. The week's document shows the cancelled lessons when the page does.
var GOptionsPDFEmploiDuTemps = { portrait: false, taillePolice: 10, taillePoliceMin: 6, couleur: 1, renvoi: 2 };
// Under a timetable: the week chooser, and for the user's own timetable its PDF.
TEspace.prototype.AjouterOutilsEmploiDuTemps = function (aSignature, aDonnees) {
  var moi = this;
  var semaine = this.SemaineEmploi();
  var semaines = this.SemainesAnnee();
  // The subscription link of a calendar program, when the school allows the export: the spaces'
  // calendar route under this page's folder, with the resource's token.
  var jeton = aDonnees && GValeurVariable(aDonnees.ParametreExportiCal);
  var avecExport = aDonnees && String(GValeurVariable(aDonnees.AvecExportiCal)) === "true";
  if (jeton && avecExport) {
    var dossier = window.location.pathname.replace(/[^\/]*$/, "");
    var adresse = window.location.origin + dossier + "ical/EmploiDuTemps.ics?icalsecurise=" + encodeURIComponent(jeton);
    this.liste.zone.appendChild(GElement("p", { class: "AbonnementCalendrier" }, [
      GElement("a", { id: "id_lien_calendrier", href: adresse, texte: "S'abonner à l'emploi du temps (iCalendar)" })
    ]));
  }
  if (aSignature.onglet === GOngletsEmploiDuTemps[0] && GEspacesGenerationPDF.indexOf(this.genreEspace) >= 0)
    this.liste.AjouterBoutonPDF("id_pdf_emploi_du_temps", "Emploi du temps (PDF)", function () {
      return moi.GenererPDF(aSignature, GGenreGenerationPDFEmploiDuTemps,
                            { ressource: GElementSignature(moi.membre), numeroSemaine: semaine,
                              avecCoursAnnules: GAvecCoursAnnules(aDonnees), options: GOptionsPDFEmploiDuTemps },
                            "Emploi du temps semaine " + semaine);
    });
  this.liste.AjouterChoix("id_semaine_emploi", "Semaine", semaines, semaines[semaine - 1] || semaines[0], function (aSemaine) {
    moi.semaineEmploi = aSemaine.numero;
    moi.ChoisirOnglet(aSignature.onglet);
  });
  this.AjouterChoixRessource(aSignature, function () {
    return moi.ChoisirOnglet(aSignature.onglet);
  });
};

// The competence evaluations of a service of the teacher's week: the stages the service's class
// or group follows, then the evaluations of the service at the first of them. AChoix keeps the
// service's index over a reading.
var GOngletEvaluations = 56;
TEspace.prototype.Evaluations = function (aSignature, aTitre, aChoix) {
  var moi = this;
  var onglet = aSignature.onglet;
  var q = GGuillemet;
  var element = function (aNom, aRessource) {
    return "<" + aNom + " N=" + q + GXmlAttribut(aRessource.N) + q + " G=" + q + GXmlAttribut(aRessource.G) + q + "/>";
  };
  var appeler = function (aRequete, aXml, aSuite) {
    return moi.AppelerPourEleve(aSignature, aTitre, aRequete, "<" + aRequete + ">" + aXml + "</" + aRequete + ">", aSuite);
  };
  return this.AvecServiceDeClasse(aSignature, aTitre, aChoix, function (services, index) {
    var service = services[index];
    var choixService = function () {
      moi.liste.AjouterChoix("id_service_evaluations", "Service", services.map(function (aService) {
        return { L: aService.libelle };
      }), null, function () {});
      var choix = document.getElementById("id_service_evaluations");
      choix.value = String(index);
      choix.onchange = function () {
        var autre = parseInt(choix.value, 10);
        moi.RelireDepuisPage(onglet, function () {
          return moi.Evaluations(aSignature, aTitre, { service: autre });
        });
      };
    };
    var parametres = element("Ressource", service.ressource) + element("Service", service);
    return appeler("ListePaliers", "<Onglet G=" + q + GOngletEvaluations + q + "/>" + parametres, function (aListe) {
      var paliers = GFilsXml(GFilsXml(GRacineXmlReponse(aListe), "Liste")[0], "Palier");
      var titre = aTitre + " - " + service.libelle;
      if (!paliers.length) {
        moi.liste.AfficherMessage(titre, "Aucun palier de compétences pour ce service.", "information");
        choixService();
        return;
      }
      var palier = { N: paliers[0].getAttribute("N"), G: paliers[0].getAttribute("G") || "" };
      return appeler("PageEvaluations", element("Service", service) + element("Palier", palier) + element("Ressource", service.ressource),
        function (aPage) {
          moi.liste.AfficherXml(titre + " - " + (paliers[0].getAttribute("L") || ""), aPage);
          choixService();
          return moi.SaisieEvaluations(aSignature, aTitre, aPage, palier, service, index);
        });
    });
  });
};

// The levels the teacher gives the pupils of the service on each of his evaluations of the page:
// each evaluation's results read from its sheet, the changed levels sent as one write and the
// page read again on the same service.
TEspace.prototype.SaisieEvaluations = function (aSignature, aTitre, aPage, aPalier, aService, aIndex) {
  var moi = this;
  var q = GGuillemet;
  var racine = GRacineXmlReponse(aPage);
  var ligne = function (aNoeud) {
    return { N: aNoeud.getAttribute("N"), G: aNoeud.getAttribute("G") || "", L: aNoeud.getAttribute("L") || "" };
  };
  var element = function (aNom, aLigne) {
    return "<" + aNom + " N=" + q + GXmlAttribut(aLigne.N) + q + " G=" + q + GXmlAttribut(aLigne.G) + q + "/>";
  };
  var niveaux = GFilsXml(GFilsXml(racine, "ListeNiveauxDAcquisitions")[0], "NiveauDAcquisition").map(ligne);
  var eleves = GFilsXml(GFilsXml(racine, "ListeEleves")[0], "Eleve").map(ligne);
  var evaluations = GFilsXml(GFilsXml(racine, "ListeEvaluations")[0], "Evaluation");
  if (!eleves.length) return Promise.resolve();
  return evaluations.reduce(function (aAvant, aEvaluation) {
    return aAvant.then(function () {
      var evaluation = ligne(aEvaluation);
      var competences = GFilsXml(aEvaluation, "Competence").map(ligne);
      if (moi.ongletCourant !== aSignature.onglet || !competences.length) return;
      var xml = "<PageCompetencesParEvaluation>" + element("Palier", aPalier) + element("Evaluation", evaluation) +
        element("Ressource", aService.ressource) + "</PageCompetencesParEvaluation>";
      return moi.AppelerPourEleve(aSignature, aTitre, "PageCompetencesParEvaluation", xml, function (aResultats) {
        var resultats = {};
        GFilsXml(GRacineXmlReponse(aResultats), "Eleve").forEach(function (aEleve) {
          GFilsXml(aEleve, "Competence").forEach(function (aCompetence) {
            var niveau = GFilsXml(aCompetence, "NiveauDAcquisition")[0];
            resultats[aEleve.getAttribute("N") + "|" + aCompetence.getAttribute("G") + "|" + aCompetence.getAttribute("N")] =
              (niveau && niveau.getAttribute("N")) || "";
          });
        });
        moi.liste.AjouterSaisieEvaluation(evaluation, competences, eleves, niveaux, resultats, function (aEleves) {
          var donnees = { Evaluation: { N: evaluation.N, G: parseInt(evaluation.G, 10) }, ListeEleves: aEleves };
          moi.EnregistrerSaisie(aSignature, aTitre, "SaisieEvaluations", donnees, function (aSignatureRelue, aTitreRelu) {
            return moi.Evaluations(aSignatureRelue, aTitreRelu, { service: aIndex });
          });
        });
      });
    });
  }, Promise.resolve());
};

// The teacher's validation of the pupil's competences of the pillar for his service, where the
// page allows it: the changed levels go as one write and the page is read again by ARelire.
TEspace.prototype.SaisieCompetences = function (aSignature, aTitre, aReponse, aLignes, aRelire) {
  var moi = this;
  var racine = GRacineXmlReponse(aReponse);
  var droit = racine && racine.getElementsByTagName("AvecSaisieCompetences")[0];
  var eleve = GFilsXml(racine, "Eleve")[0];
  if (!droit || droit.textContent !== "true" || !eleve) return;
  var ligne = function (aNoeud) {
    var niveau = GFilsXml(aNoeud, "NiveauDAcquisition")[0];
    return { N: aNoeud.getAttribute("N"), G: aNoeud.getAttribute("G") || "", L: aNoeud.getAttribute("L") || "",
             niveau: (niveau && niveau.getAttribute("N")) || "" };
  };
  var niveaux = GFilsXml(GFilsXml(racine, "ListeNiveauxDAcquisitions")[0], "NiveauDAcquisition").map(ligne);
  var competences = GFilsXml(eleve, "Competence").filter(function (aNoeud) {
    return aNoeud.getAttribute("G") === String(GGenreCompetence);
  }).map(ligne);
  if (!competences.length) return;
  this.liste.AjouterSaisieCompetences(competences, niveaux, function (aListe) {
    moi.EnregistrerSaisie(aSignature, aTitre, "SaisieCompetences", Object.assign({ ListeCompetences: aListe }, aLignes), aRelire);
  });
};
var GGenreCompetence = 25;

// The staff's follow-ups of absences and lateness: the pupils of a class she follows, then the
// follow-ups of the pupil she picks on the day she picks (today at first).
var GOngletSuivisAbsenceRetard = 74;
var GGenrePersonnel = 34;
TEspace.prototype.SuivisAbsenceRetard = function (aSignature, aTitre, aChoix) {
  var moi = this;
  var onglet = aSignature.onglet;
  var choix = aChoix || {};
  var q = GGuillemet;
  var classes = this.ClassesDeLOnglet(onglet);
  var classe = classes.filter(function (aUne) {
    return choix.classe && aUne.N === choix.classe.N;
  })[0] || classes[0];
  if (!classe || !this.membre) {
    this.liste.AfficherMessage(aTitre, "Aucune classe à afficher.", "information");
    return Promise.resolve();
  }
  var aujourdhui = new Date();
  var jour = choix.jour || GDateDepuisSaisie(aujourdhui.getFullYear() + "-" + ("0" + (aujourdhui.getMonth() + 1)).slice(-2) + "-" +
    ("0" + aujourdhui.getDate()).slice(-2));
  var relire = function (aNouveau) {
    moi.RelireDepuisPage(onglet, function () {
      return moi.SuivisAbsenceRetard(aSignature, aTitre, Object.assign({}, choix, aNouveau));
    });
  };
  var xmlEleves = "<ListeEleves><Professeur N=" + q + GXmlAttribut(this.membre.N) + q + " G=" + q + GGenrePersonnel + q +
    "/><Ressource N=" + q + GXmlAttribut(classe.N) + q + " G=" + q + GGenreClasse + q + "/></ListeEleves>";
  return this.dialogue.Appeler("ListeEleves", { _Signature_: aSignature, donnees: {}, xml: xmlEleves }).then(function (aListe) {
    if (moi.ongletCourant !== onglet) return;
    var eleves = (GValeurVariable(GDonneesReponse(aListe).listeEleves) || []).filter(function (aUn) {
      return aUn && aUn.N && aUn.N !== "0";
    });
    var choisirClasseEtJour = function () {
      if (classes.length > 1)
        moi.liste.AjouterChoix("id_classe_suivis", "Classe", classes, classe, function (aAutre) {
          relire({ classe: aAutre, eleve: null });
        });
      var date = GElement("input", { type: "date", id: "id_jour_suivis", "aria-label": "Jour", value: GDateSaisie(jour),
                                     onchange: function () {
                                       if (date.value) relire({ jour: GDateDepuisSaisie(date.value) });
                                     } });
      var titre = moi.page.querySelector(".TitrePage");
      var barre = GElement("div", { class: "Section" }, [GElement("label", { for: "id_jour_suivis", texte: "Jour : " }), date]);
      if (titre && titre.nextSibling) moi.page.insertBefore(barre, titre.nextSibling);
      else moi.page.appendChild(barre);
    };
    var eleve = eleves.filter(function (aUn) {
      return choix.eleve && aUn.N === choix.eleve.N;
    })[0] || eleves[0];
    if (!eleve) {
      moi.liste.AfficherMessage(aTitre + " - " + (classe.L || ""), "Aucun élève dans cette classe.", "information");
      return;
    }
    var xml = "<PageSuivisAbsenceRetard><Eleve N=" + q + GXmlAttribut(eleve.N) + q + " G=" + q + GGenreEleve + q +
      "/><DateDebut>" + GXmlAttribut(jour) + "</DateDebut><AvecListeMedias>true</AvecListeMedias>" +
      "<AvecMotifsAbsenceEleve>true</AvecMotifsAbsenceEleve><AvecMotifsRetard>true</AvecMotifsRetard></PageSuivisAbsenceRetard>";
    return moi.AppelerPourEleve(aSignature, aTitre, "PageSuivisAbsenceRetard", xml, function (aReponse) {
      var titre = aTitre + " - " + (eleve.L || "") + " - " + jour;
      var racine = GRacineXmlReponse(aReponse);
      var suivis = GFilsXml(GFilsXml(racine, "Liste")[0], "Suivi");
      var message = racine ? GValeurFilsXml(racine, "message") : "";
      // The media and the reasons feed the entry forms only: the page shows the follow-ups.
      var listes = { ListeMedias: [], ListeMotifsAbsence: [], ListeMotifsRetard: [] };
      Object.keys(listes).forEach(function (aNom) {
        GFilsXml(racine, aNom).forEach(function (aListe) {
          listes[aNom] = listes[aNom].concat(GFilsXml(aListe, "M"));
          racine.removeChild(aListe);
        });
      });
      var medias = listes.ListeMedias;
      if (message || !suivis.length) moi.liste.AfficherMessage(titre, message || "Aucune absence ni aucun retard à suivre ce jour-là.", "information");
      else moi.liste.AfficherSuivisAbsenceRetard(titre, suivis);
      var tetes = suivis.filter(function (aSuivi) {
        return (GFilsXml(aSuivi, "estPere")[0] || {}).textContent === "true";
      });
      var enregistrer = function (aDonnees) {
        moi.EnregistrerSaisie(aSignature, aTitre, "SaisieSuivisAbsenceRetard", aDonnees, function () {
          return moi.SuivisAbsenceRetard(aSignature, aTitre, Object.assign({}, choix, { eleve: eleve }));
        });
      };
      moi.liste.AjouterMotifsSuivis(tetes, listes.ListeMotifsAbsence, listes.ListeMotifsRetard, enregistrer);
      moi.liste.AjouterSaisieSuivi(tetes, medias, enregistrer);
      choisirClasseEtJour();
      moi.liste.AjouterChoixEleve("id_eleve_suivis", eleves, eleve, function (aAutre) {
        relire({ eleve: aAutre });
      });
    });
  });
};
