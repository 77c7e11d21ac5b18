// The teacher's making of his quizzes, under their list: one of his quizzes chosen, or a new one,
// with its name, its subject and level in the library, and the settings its runs start from;
// saved or deleted, then the tab read again with the quiz chosen. The quiz chosen shows its
// questions as the server reads them from its content, with their points and their total.

// A text of the quizzes' entry; the server writes them for the teachers' space.
function InterfacePageSaisieQCM(aCle, aDefaut) {
  return GTexte("SaisieQCM." + aCle, aDefaut);
}
function GTexteParametreExecutionQCM(aCle, aDefaut) {
  return GTexte("FenetreParamExecutionQCM." + aCle, aDefaut);
}

// The ways a quiz shows its corrections, in the order the data server numbers them.
var GModesDiffusionCorrigeQCM = [["CorrigeSans", "Sans corrigé"], ["CorrigeApresChaqueQuestion", "Corrigé à chaque question"],
  ["CorrigeALaFin", "Corrigé en fin d'exercice"]];
// A new quiz's settings: navigation allowed, the correction at the end, no time limit.
var GReglagesNouveauQCM = { autoriserLaNavigation: true, modeDiffusionCorrige: 2, dureeMaxQCM: 0, nombreQuestionsSoumises: 0,
  melangerLesQuestions: false, melangerLesReponses: false, ressentiRepondant: false, statutPrive: true };
var GDureeMaxQCMMinutes = 1440;
// The kinds of questions, by the numbers the server gives them, as the help sheet names them.
var GGenresQuestionQCM = { 1: "Choix unique", 2: "Choix multiple", 5: "Réponse à saisir", 6: "Association", 7: "Texte à trous",
  8: "Texte à trous", 9: "Texte à trous" };
// The form's look, added to the page once.
var GStyleSaisieQCM = ".ChampQCM { margin: 6px 0; } .ChampQCM > label { margin: 0 8px 0 4px; }" +
  "  .AideQCM { margin-left: 8px; color: #666; font-size: 12px; }" +
  " .QuestionSaisieQCM { margin: 6px 0; } .ReponseSaisieQCM.Bonne { font-weight: bold; }";
function GAjouterStyleSaisieQCM() {
  if (document.getElementById("id_style_saisie_qcm")) return;
  document.head.appendChild(GElement("style", { id: "id_style_saisie_qcm", texte: GStyleSaisieQCM }));
}

// The form of AQCM (null for a new quiz) among AQCMs: AMatieres and ANiveaux are the choices of
// the library's subject and level ({N, L}); AChoisir(quiz or null) shows another quiz's form;
// AEnregistrer(données) sends the entry; the form says what it lacks before sending anything.
// AQuestions is the reply's data of the chosen quiz's questions (null when it could not be read).
ObjetListe.prototype.AjouterSaisieQCM = function (aQCMs, aQCM, aMatieres, aNiveaux, aChoisir, aEnregistrer, aQuestions) {
  GAjouterStyleSaisieQCM();
  var texte = InterfacePageSaisieQCM;
  var parametre = GTexteParametreExecutionQCM;
  var valeur = function (aCle) {
    var lue = aQCM ? GValeurVariable(aQCM[aCle]) : undefined;
    return lue === undefined ? GReglagesNouveauQCM[aCle] : lue;
  };
  var nouveau = { L: texte("LigneNouveauQCM", "< Nouveau QCM >") };
  var quizzes = [nouveau].concat(aQCMs);
  var choix = GElement("select", { id: "id_choix_qcm", "aria-label": texte("SelectionnerUnQCM", "Sélectionnez un QCM"),
    onchange: function () {
      aChoisir(quizzes[parseInt(choix.value, 10)] === nouveau ? null : quizzes[parseInt(choix.value, 10)]);
    } }, quizzes.map(function (aUn, aIndice) {
    return GElement("option", { value: String(aIndice), texte: aUn.L || "" });
  }));
  choix.value = String(Math.max(0, quizzes.indexOf(aQCM)));
  var ligne = function (aId, aLibelle, aSaisie, aAide) {
    return GElement("div", { class: "ChampQCM" }, [GElement("label", { for: aId, texte: aLibelle }), aSaisie,
      aAide ? GElement("span", { class: "AideQCM", texte: aAide }) : null]);
  };
  var caseACocher = function (aId, aLibelle, aCoche) {
    var saisie = GElement("input", { type: "checkbox", id: aId });
    saisie.checked = !!aCoche;
    return { saisie: saisie, ligne: GElement("div", { class: "ChampQCM" }, [saisie, GElement("label", { for: aId, texte: aLibelle })]) };
  };
  var nombre = function (aId, aValeur, aMax) {
    return GElement("input", { type: "number", id: aId, min: "0", max: String(aMax), step: "1", value: String(aValeur || 0) });
  };
  var liste = function (aId, aElements, aActuel) {
    var elements = [{ L: "Aucun" }].concat(aElements);
    // The quiz's own subject or level, even when the lists leave it out.
    if (aActuel && aActuel.N && !aElements.some(function (aUn) { return aUn.N === aActuel.N; })) elements.push(aActuel);
    var saisie = GElement("select", { id: aId }, elements.map(function (aUn, aIndice) {
      return GElement("option", { value: String(aIndice), texte: aUn.L || "" });
    }));
    saisie.value = String(Math.max(0, elements.findIndex(function (aUn) { return aActuel && aUn.N === aActuel.N; })));
    return { saisie: saisie, element: function () { return elements[parseInt(saisie.value, 10)] || elements[0]; } };
  };
  var libelle = GElement("input", { type: "text", id: "id_libelle_qcm", maxlength: "255", value: aQCM ? aQCM.L || "" : "" });
  var matiere = liste("id_matiere_qcm", aMatieres, aQCM && aQCM.matiere);
  var niveau = liste("id_niveau_qcm", aNiveaux, aQCM && aQCM.niveau);
  var partage = caseACocher("id_partage_qcm", "Partager dans la bibliothèque de l'établissement", !valeur("statutPrive"));
  var corrige = GElement("select", { id: "id_corrige_qcm" }, GModesDiffusionCorrigeQCM.map(function (aMode, aRang) {
    return GElement("option", { value: String(aRang), texte: parametre(aMode[0], aMode[1]) });
  }));
  corrige.value = String(valeur("modeDiffusionCorrige"));
  var navigation = caseACocher("id_navigation_qcm", parametre("PresentationInterdirNavigation", "Autoriser le retour aux questions précédentes"),
                         valeur("autoriserLaNavigation"));
  var soumises = nombre("id_questions_qcm", valeur("nombreQuestionsSoumises"), 1000);
  var melangerQuestions = caseACocher("id_melanger_questions_qcm", "Questions " + parametre("OrdreQuestionAleatoire", "mélangées aléatoirement pour chaque élève"),
                                valeur("melangerLesQuestions"));
  var melangerReponses = caseACocher("id_melanger_reponses_qcm", parametre("OrdreReponseAleatoire", "Mélanger l'ordre des réponses proposées"),
                               valeur("melangerLesReponses"));
  var duree = nombre("id_duree_qcm", valeur("dureeMaxQCM"), GDureeMaxQCMMinutes);
  var ressenti = caseACocher("id_ressenti_qcm", parametre("PermettreRessentiEleve", "Permettre à l'élève d'indiquer son ressenti"),
                       valeur("ressentiRepondant"));
  var message = GElement("div", { id: "id_message_qcm" });
  var dire = function (aTexte) {
    while (message.firstChild) message.removeChild(message.firstChild);
    message.appendChild(GMessage(aTexte, "", "erreur"));
  };
  var entier = function (aSaisie, aMax) {
    var lu = Number(aSaisie.value);
    return aSaisie.value !== "" && Number.isInteger(lu) && lu >= 0 && lu <= aMax ? lu : null;
  };
  var element = function (aUn) {
    return aUn && aUn.N ? { N: aUn.N } : { N: "" };
  };
  var enregistrer = GElement("button", { type: "submit", id: "id_enregistrer_qcm", texte: "Enregistrer" });
  var formulaire = GElement("form", { class: "FormulaireQCM", id: "id_formulaire_qcm", onsubmit: function (aEvenement) {
    aEvenement.preventDefault();
    var nom = libelle.value.trim();
    if (!nom) return dire("Saisissez le nom de l'exercice.");
    var nombreSoumises = entier(soumises, 1000);
    var minutes = entier(duree, GDureeMaxQCMMinutes);
    if (nombreSoumises === null) return dire("Le nombre de questions est un nombre entier, 0 pour toutes les questions.");
    if (minutes === null) return dire("Le temps de réponse est un nombre entier de minutes, de 0 (sans limite) à " + GDureeMaxQCMMinutes + ".");
    var donnees = { Libelle: nom, Matiere: element(matiere.element()), Niveau: element(niveau.element()),
      StatutPrive: !partage.saisie.checked, AutoriserLaNavigation: navigation.saisie.checked,
      ModeDiffusionCorrige: parseInt(corrige.value, 10), DureeMaxQCM: minutes, NombreQuestionsSoumises: nombreSoumises,
      MelangerLesQuestions: melangerQuestions.saisie.checked, MelangerLesReponses: melangerReponses.saisie.checked,
      RessentiRepondant: ressenti.saisie.checked };
    if (aQCM) donnees.QCM = { N: aQCM.N };
    enregistrer.disabled = true;
    aEnregistrer(donnees);
  } }, [
    GElement("h3", { class: "TitreSection", texte: aQCM ? aQCM.L || "" : texte("LigneNouveauQCM", "< Nouveau QCM >") }),
    ligne("id_libelle_qcm", texte("Libelle", "Nom"), libelle, texte("HintLibelle", "Ce nom sera également utilisé dans la bibliothèque")),
    ligne("id_matiere_qcm", texte("Matiere", "Matière"), matiere.saisie,
          texte("HintMatiere", "La matière est prise en compte pour l'organisation des exercices dans la bibliothèque")),
    ligne("id_niveau_qcm", texte("Niveau", "Niveau"), niveau.saisie,
          texte("HintNiveau", "Le niveau est pris en compte pour l'organisation des exercices dans la bibliothèque")),
    partage.ligne,
    GElement("h4", { class: "TitreSection", texte: texte("SaisieModaliteExe", "Modalités d'exécution") }),
    ligne("id_corrige_qcm", parametre("DiffusionCorriges", "Diffusion des corrigés"), corrige),
    navigation.ligne,
    ligne("id_questions_qcm", "Nombre de " + parametre("QuestionsPrisesAuHasard", "questions prises au hasard pour chaque élève"), soumises,
          "0 : " + parametre("ToutesLesQuestions", "Toutes les questions").toLowerCase()),
    melangerQuestions.ligne, melangerReponses.ligne,
    ligne("id_duree_qcm", parametre("LimiterTempsQuestionnaire", "Limiter le temps de réponse à"), duree,
          parametre("Minutes", "minutes") + " (0 : sans limite)"),
    ressenti.ligne,
    GElement("div", { class: "Section" }, [enregistrer, aQCM ? GElement("button", { type: "button", id: "id_supprimer_qcm",
      texte: "Supprimer l'exercice", onclick: function (aEvenement) {
        aEvenement.target.disabled = true;
        aEnregistrer({ QCM: { N: aQCM.N }, Suppression: true });
      } }) : null]),
    message
  ]);
  this.zone.appendChild(GElement("div", { class: "Section", id: "id_saisie_qcm" }, [
    GElement("h3", { class: "TitreSection", texte: texte("SelectionnerUnQCM", "Sélectionnez un QCM") }), choix, formulaire,
    aQCM ? GSectionQuestionsQCM(aQCM, aQuestions) : null]));
};

// The text of an HTML statement.
function GTexteEnonceQCM(aHtml) {
  return new DOMParser().parseFromString(String(GValeurVariable(aHtml) || ""), "text/html").body.textContent.trim();
}

// The questions of AQCM as the reply's data AQuestions list them, each with its kind, points and
// answers, the right ones marked; their count and total of points in the section's title. The
// server may still be fetching the quiz's content: it then says so, and choosing the quiz again
// reads it.
function GSectionQuestionsQCM(aQCM, aQuestions) {
  var texte = InterfacePageSaisieQCM;
  var qcm = aQuestions && aQuestions.QCM;
  var questions = (qcm && qcm.listeQuestions) || [];
  var total = questions.reduce(function (aSomme, aQuestion) {
    return aSomme + (Number(GValeurVariable(aQuestion.note)) || 0);
  }, 0);
  var titre = texte("TitreQCM", "%s - %d questions - total de points %d").replace("%s", aQCM.L || "")
    .replace("%d", String(questions.length)).replace("%d", String(total));
  var contenu = !qcm ? GMessage(aQuestions && aQuestions.message ? aQuestions.message : "Les questions de l'exercice n'ont pas pu être lues.",
    "", "erreur") : GElement("ol", { id: "id_questions_saisie_qcm" }, questions.map(function (aQuestion) {
      var genre = GGenresQuestionQCM[GValeurVariable(aQuestion.G)] || "";
      var points = Number(GValeurVariable(aQuestion.note)) || 0;
      return GElement("li", { class: "QuestionSaisieQCM" }, [
        GElement("div", { class: "TitreQuestionSaisieQCM", texte: (aQuestion.L || "") + " (" + genre + ", " + points + " pt" +
          (points > 1 ? "s" : "") + ")" }),
        GElement("div", { class: "EnonceQuestionSaisieQCM", texte: GTexteEnonceQCM(aQuestion.enonce) }),
        GElement("ul", {}, (aQuestion.listeReponses || []).map(function (aReponse) {
          var bonne = aReponse.bonneReponse === true;
          var associee = typeof aReponse.bonneReponse === "string" && aReponse.bonneReponse ? " ↔ " + aReponse.bonneReponse : "";
          return GElement("li", { class: "ReponseSaisieQCM" + (bonne ? " Bonne" : ""),
            texte: (aReponse.L || "") + associee + (bonne ? " ✓" : "") });
        }))
      ]);
    }));
  return GElement("div", { class: "Section", id: "id_section_questions_qcm" }, [
    GElement("h4", { class: "TitreSection", texte: texte("SaisieQuestions", "Questions") }),
    GElement("div", { id: "id_titre_questions_qcm", texte: titre }), contenu]);
}

// The form under the teacher's quizzes (ADonnees, the list's reply) of the space AEspace, with the
// subjects of his first class and the school's levels to choose from; the quiz chosen (AQCM, by
// its title) shown, a new one's otherwise; once saved, the tab read again, the quiz kept chosen
// unless deleted. A function of its own: this script comes before the space's.
function GSaisieQCM(aEspace, aSignature, aTitre, aDonnees, aQCM) {
  var moi = aEspace;
  var q = GGuillemet;
  var qcms = (aDonnees.listeQCM || []).filter(function (aElement) {
    return String(aElement.G) === String(GGenreQCM);
  });
  var choisi = qcms.filter(function (aUn) {
    return aQCM && aUn.L === aQCM.L;
  })[0] || null;
  var classe = moi.ClassesDeLOnglet(aSignature.onglet)[0];
  var appeler = function (aNom, aXml) {
    return moi.dialogue.Appeler(aNom, { _Signature_: aSignature, donnees: {}, xml: aXml }).then(function (aReponse) {
      return GErreurReponse(aReponse) ? null : aReponse;
    }, function () {
      return null;
    });
  };
  var matieres = !classe ? Promise.resolve(null) : appeler("ListeMatieres", "<ListeMatieres><Ressource N=" + q + GXmlAttribut(classe.N) +
    q + " G=" + q + GGenreClasse + q + "/></ListeMatieres>");
  // The chosen quiz's questions, read as the server reads its content.
  var questions = !choisi ? Promise.resolve(null) : moi.dialogue.Appeler("ListeQCMQuestions", { _Signature_: aSignature,
    donnees: { element: { N: choisi.N, G: GGenreQCM } } }).then(function (aReponse) {
    return GErreurReponse(aReponse) ? null : GDonneesReponse(aReponse);
  }, function () {
    return null;
  });
  return Promise.all([matieres, appeler("ListeNiveaux", "<ListeNiveaux/>"), questions]).then(function (aListes) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var listeMatieres = ((aListes[0] && GDonneesReponse(aListes[0]).ListeMatieres) || []).filter(function (aUn) {
      return aUn && aUn.N !== undefined;
    });
    var listeNiveaux = GFilsXml(GFilsXml(GRacineXmlReponse(aListes[1]), "Liste")[0], "Niveau").filter(function (aNoeud) {
      return aNoeud.hasAttribute("N");
    }).map(function (aNoeud) {
      return { N: aNoeud.getAttribute("N"), L: aNoeud.getAttribute("L") || "" };
    });
    moi.liste.AjouterSaisieQCM(qcms, choisi, listeMatieres, listeNiveaux, function (aAutre) {
      moi.RelireDepuisPage(aSignature.onglet, function () {
        var section = document.getElementById("id_saisie_qcm");
        if (section) section.parentNode.removeChild(section);
        return GSaisieQCM(moi, aSignature, aTitre, aDonnees, aAutre);
      });
    }, function (aSaisie) {
      moi.EnregistrerSaisie(aSignature, aTitre, "SaisieQCM", aSaisie, function () {
        moi.qcmChoisi = aSaisie.Suppression ? null : { L: aSaisie.Libelle };
        return moi.ChoisirOnglet(GOngletQCMSaisie);
      });
    }, aListes[2]);
  });
}
