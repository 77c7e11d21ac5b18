// The pupil's quiz tab: the runs she has to answer, a run's presentation (its time limit, whether
// she may go back, when she reads the correction), its questions with the controls each kind
// calls for, her answers sent one question at a time and read back from the server.

// A text of the pupils' quiz screens; the server writes them in the texts script.
function InterfacePageQCMReponse(aCle, aDefaut) {
  return GTexte("ExecutionQCM." + aCle, aDefaut);
}

// The kinds of question, as the questions' replies number them.
var GGenresQuestionQCM = {
  choixUnique: 1, choixMultiple: 2, vraiFaux: 3, numerique: 4, texte: 5, association: 6,
  trous: 7, trousFixes: 8, trousVariables: 9, redaction: 10
};
// The pupil's state in a run: answering, done, stopped by the time limit.
var GEtatsExecutionQCM = { enCours: 0, termine: 1, dureeDepassee: 2 };
// While the server fetches the quiz's content it asks to wait; the page asks again meanwhile.
var GMessageAttenteQCM = "Veuillez patienter ...";
var GEssaisQuestionQCM = 40;
var GDelaiEssaiQuestionQCM = 250;

// The text of an HTML statement, none of it read as markup.
function GTexteHtmlQCM(aHtml) {
  var html = GValeurVariable(aHtml);
  if (html === undefined || html === null) return "";
  var document = new DOMParser().parseFromString(String(html), "text/html");
  return (document.body && document.body.textContent || "").trim();
}

// The run's settings in words: its questions, its time, going back, its correction.
function GPresentationExecutionQCM(aExecution) {
  var texte = InterfacePageQCMReponse;
  var execution = aExecution || {};
  var qcm = execution.QCM || {};
  var minutes = parseInt(GValeurVariable(execution.dureeMaxQCM), 10) || 0;
  var nombre = parseInt(GValeurVariable(execution.nombreQuestionsSoumises), 10) ||
    parseInt(GValeurVariable(qcm.nbQuestionsTotal), 10) || 0;
  var corriges = [
    texte("corrige.aucun_gras", "Sans corrigé"),
    texte("corrige.chaque_question", "Corrigé ") + texte("corrige.chaque_question_gras", "à chaque question"),
    texte("corrige.fin_qcm", "Corrigé ") + texte("corrige.fin_qcm_gras", "à la fin")
  ];
  var lignes = [
    ["Questions", String(nombre)],
    [texte("presentation.limite_temps", "Durée"), minutes > 0
      ? texte("presentation.limite_temps_gras", "limitée à %d").replace("%d", String(minutes)) + " " + texte("Minutes", "minutes")
      : texte("presentation.sans_limite_temps_gras", "illimitée")],
    ["Navigation", GValeurVariable(execution.autoriserLaNavigation) === true
      ? texte("presentation.retour_precedent_gras", "Retour") + texte("presentation.retour_precedent", " à la question précédente")
      : texte("presentation.sans_retour_precedent_gras", "Sans retour") + texte("presentation.sans_retour_precedent", " à la question précédente")],
    ["Corrigé", corriges[parseInt(GValeurVariable(execution.modeDiffusionCorrige), 10) || 0] || ""]
  ];
  if (execution.dateFinPublication !== undefined)
    lignes.push(["Disponible jusqu'au", GTexteValeur(execution.dateFinPublication)]);
  return GElement("table", { class: "TableDonnees", id: "id_presentation_qcm" }, [
    GElement("caption", { texte: texte("LisezIndications", "A lire attentivement") }),
    GElement("tbody", {}, lignes.map(function (aLigne) {
      return GElement("tr", {}, [GElement("th", { texte: aLigne[0] }), GElement("td", { texte: aLigne[1] })]);
    }))
  ]);
}

// The runs to answer, each with the button that opens it.
ObjetListe.prototype.AfficherExecutionsQCM = function (aTitre, aExecutions, aOuvrir) {
  this.AfficherTitre(aTitre);
  if (!aExecutions.length) {
    this.zone.appendChild(GMessage("Aucun exercice à faire.", "", "information"));
    return;
  }
  var entetes = GEntetesExecutionQCM.concat([""]);
  this.zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_executions_qcm" }, [
    GElement("thead", {}, [GElement("tr", {}, entetes.map(function (aEntete) {
      return GElement("th", { texte: aEntete });
    }))]),
    GElement("tbody", {}, aExecutions.map(function (aExecution, aIndice) {
      var cellules = GCellulesExecutionQCM(aExecution);
      var bouton = GElement("button", { type: "button", class: "RepondreQCM", id: "id_repondre_qcm_" + aIndice,
                                        texte: InterfacePageQCMReponse("RepondreQCM", "Répondre à l'exercice"),
                                        onclick: function () {
                                          aOuvrir(aExecution);
                                        } });
      return GElement("tr", { class: "LigneDonnees ExecutionQCM" }, cellules.map(function (aCellule) {
        return GElement("td", { texte: aCellule });
      }).concat([GElement("td", {}, [bouton])]));
    }))
  ]));
};

// Whether a question of that kind is answered by choosing among its answers.
function GEstQuestionAChoixQCM(aGenre) {
  return aGenre === GGenresQuestionQCM.choixUnique || aGenre === GGenresQuestionQCM.choixMultiple ||
    aGenre === GGenresQuestionQCM.vraiFaux;
}

// The place from 1 of a choice among the question's answers, which an answer sends.
function GPlaceReponseQCM(aReponse, aRang) {
  var place = parseInt(GValeurVariable(aReponse.P), 10);
  return String((isNaN(place) ? aRang : place) + 1);
}

// The answer controls of a question of that kind, her saved answer (texts) chosen; a function
// gives the answer to send, as texts: the places from 1 of the chosen answers of a choice
// question, else the texts typed or chosen, one per field.
function GControlesQuestionQCM(aQuestion, aIndice, aReponses) {
  var genre = parseInt(GValeurVariable(aQuestion.G), 10) || 0;
  var reponses = aQuestion.listeReponses || [];
  var donnees = (aReponses || []).map(String);
  var nom = "id_reponse_qcm_" + aIndice;
  var zone = GElement("div", { class: "ReponsesQuestionQCM", id: nom });
  var champs = [];
  var libelle = function (aReponse) {
    return GTexteHtmlQCM(aReponse.L);
  };
  if (GEstQuestionAChoixQCM(genre)) {
    var type = genre === GGenresQuestionQCM.choixMultiple ? "checkbox" : "radio";
    reponses.forEach(function (aReponse, aRang) {
      var place = GPlaceReponseQCM(aReponse, aRang);
      var champ = GElement("input", { type: type, name: nom, value: place, id: nom + "_" + aRang });
      champ.checked = donnees.indexOf(place) >= 0;
      champs.push(champ);
      zone.appendChild(GElement("div", { class: "ChoixQCM" }, [champ, GElement("label", { for: champ.id, texte: libelle(aReponse) })]));
    });
    return { zone: zone, champs: champs, valeur: function () {
      return champs.filter(function (aChamp) { return aChamp.checked; }).map(function (aChamp) { return aChamp.value; });
    } };
  }
  var ajouterChamp = function (aChamp, aLibelle, aRang) {
    aChamp.id = nom + "_" + aRang;
    if (donnees[aRang] !== undefined) aChamp.value = donnees[aRang];
    champs.push(aChamp);
    zone.appendChild(GElement("div", { class: "ChampQCM" }, [GElement("label", { for: aChamp.id, texte: aLibelle }), aChamp]));
  };
  var choix = function (aValeurs) {
    return GElement("select", {}, [GElement("option", { value: "", texte: "Choisir" })].concat(aValeurs.map(function (aValeur) {
      return GElement("option", { value: aValeur, texte: aValeur });
    })));
  };
  if (genre === GGenresQuestionQCM.association) {
    var associations = [];
    reponses.forEach(function (aReponse) {
      var association = GTexteHtmlQCM(aReponse.association);
      if (association && associations.indexOf(association) < 0) associations.push(association);
    });
    associations.sort();
    reponses.forEach(function (aReponse, aRang) {
      ajouterChamp(choix(associations), libelle(aReponse), aRang);
    });
  } else if (genre === GGenresQuestionQCM.trous || genre === GGenresQuestionQCM.trousFixes ||
             genre === GGenresQuestionQCM.trousVariables) {
    reponses.forEach(function (aReponse, aRang) {
      var liste = (GValeurVariable(aReponse.listeChoix) || []).map(GTexteHtmlQCM);
      ajouterChamp(liste.length ? choix(liste) : GElement("input", { type: "text" }), "Trou " + (aRang + 1), aRang);
    });
  } else if (genre === GGenresQuestionQCM.redaction) {
    ajouterChamp(GElement("textarea", { rows: "5", cols: "60" }), "Votre réponse", 0);
  } else {
    // A number to give reads as a short answer's text.
    ajouterChamp(GElement("input", { type: "text" }), "Votre réponse", 0);
  }
  return { zone: zone, champs: champs, valeur: function () {
    var valeurs = champs.map(function (aChamp) { return aChamp.value.trim(); });
    // Fields all left empty answer nothing, as a choice question with nothing ticked does.
    return valeurs.some(function (aValeur) { return aValeur !== ""; }) ? valeurs : [];
  } };
}

// Her answers to a question in words: a choice question's places read as their answers.
function GTextesReponsesQCM(aQuestion) {
  var choix = GEstQuestionAChoixQCM(parseInt(GValeurVariable(aQuestion.G), 10) || 0);
  return (aQuestion.reponsesRepondant || []).map(function (aValeur) {
    if (!choix) return String(aValeur);
    var reponse = (aQuestion.listeReponses || []).filter(function (aReponse, aRang) {
      return GPlaceReponseQCM(aReponse, aRang) === String(aValeur);
    })[0];
    return reponse ? GTexteHtmlQCM(reponse.L) : String(aValeur);
  });
}

// The correction of a question the run shows: each answer with whether it was right, and what
// she answered.
function GCorrectionQuestionQCM(aQuestion, aIndice) {
  var lignes = (aQuestion.listeReponses || []).map(function (aReponse) {
    var bonne = GValeurVariable(aReponse.bonneReponse);
    return [GTexteHtmlQCM(aReponse.L), typeof bonne === "boolean" ? (bonne ? "Bonne réponse" : "Mauvaise réponse")
      : GTexteHtmlQCM(bonne), GTexteHtmlQCM(aReponse.feedback)];
  });
  return GElement("div", { class: "Section CorrectionQCM", id: "id_correction_qcm_" + aIndice }, [
    GElement("div", { class: "LibelleObjet", texte: "Corrigé" }),
    GTableColonnes("id_corrige_qcm_" + aIndice, ["Réponse", "Corrigé", "Commentaire"], lignes, "CorrigeQCM"),
    GElement("div", { class: "ReponsesDonneesQCM", texte: "Vos réponses : " + GTextesReponsesQCM(aQuestion).join(", ") })
  ]);
}

// Whether two answers hold the same texts in the same order.
function GMemesReponsesQCM(aPremiere, aSeconde) {
  var premiere = (aPremiere || []).map(String);
  var seconde = (aSeconde || []).map(String);
  return premiere.length === seconde.length && premiere.every(function (aTexte, aRang) {
    return aTexte === seconde[aRang];
  });
}

// The quiz tab: the tab's own read, then the runs to answer as the home page lists them.
function GPageQCMReponse(aEspace, aSignature, aTitre) {
  var appel = { _Signature_: aSignature, donnees: {} };
  return aEspace.dialogue.Appeler("PageQCMReponse", appel).then(function (aReponse) {
    if (aEspace.ongletCourant !== GOngletQCMReponse) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) return aEspace.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
    // The runs to answer are those of her home page, which only a space publishing it serves.
    if (!aEspace.OuvrirOnglet(GOngletAccueil, true)) return aEspace.liste.AfficherExecutionsQCM(aTitre, [], null);
    return aEspace.dialogue.Appeler("PageAccueil", appel).then(function (aAccueil) {
      if (aEspace.ongletCourant !== GOngletQCMReponse) return;
      var executions = GValeurVariable(GDonneesReponse(aAccueil).listeExecutionsQCM) || [];
      aEspace.liste.AfficherExecutionsQCM(aTitre, executions, function (aExecution) {
        GOuvrirExecutionQCM(aEspace, aSignature, aTitre, aExecution);
      });
    });
  });
}

// Under the homework of her phone's space, which has no quiz tab, the exercises that the
// homework sets: each by its subject, its day and its quiz, with the button that opens it.
function GAjouterExercicesTravauxAFaire(aEspace, aSignature, aTitre, aDonnees) {
  var travaux = ((aDonnees.ListeTravauxAFaire || {}).TravailAFaire || []).filter(function (aTravail) {
    return aTravail.ExcecutionQCM && typeof aTravail.ExcecutionQCM === "object";
  });
  if (!travaux.length) return;
  travaux.sort(function (aPremier, aSecond) {
    return GOrdreDate(aPremier.PourLe) - GOrdreDate(aSecond.PourLe);
  });
  var zone = aEspace.liste.zone;
  zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Exercices" }));
  zone.appendChild(GElement("ul", { class: "Section", id: "id_exercices_travaux" }, travaux.map(function (aTravail, aIndice) {
    var execution = aTravail.ExcecutionQCM;
    return GElement("li", { class: "ExerciceTravail" }, [
      GElement("div", { texte: GTexteValeur(aTravail.Matiere) + " - pour le " + GTexteValeur(aTravail.PourLe).substr(0, 10) +
                               " : " + ((execution.QCM || {}).L || execution.L || "") }),
      GElement("button", { type: "button", class: "RepondreQCM", id: "id_repondre_exercice_" + aIndice,
                           texte: InterfacePageQCMReponse("RepondreQCM", "Répondre à l'exercice"),
                           onclick: function () {
                             GOuvrirExecutionQCM(aEspace, aSignature, aTitre, execution);
                           } })
    ]);
  })));
}

// A run opened: its presentation, then her questions once she started it.
function GOuvrirExecutionQCM(aEspace, aSignature, aTitre, aExecution) {
  var qcm = aExecution.QCM || {};
  var liste = aEspace.liste;
  liste.AfficherTitre(aTitre + " - " + (qcm.L || ""));
  liste.zone.appendChild(GPresentationExecutionQCM(aExecution));
  var zone = GElement("div", { class: "Section", id: "id_execution_qcm" });
  liste.zone.appendChild(zone);
  var etat = GValeurVariable(aExecution.etatCloture);
  // A run not open yet is only presented.
  if (etat === undefined && GValeurVariable(aExecution.estEnPublication) !== true) {
    zone.appendChild(GMessage(InterfacePageQCMReponse("QCMPublieLe", "Exercice publié le") + " " +
                              GTexteValeur(aExecution.dateDebutPublication), "", "information"));
    return;
  }
  if (etat === undefined) {
    zone.appendChild(GElement("button", { type: "button", id: "id_commencer_qcm",
                                          texte: InterfacePageQCMReponse("CommencerQCM", "Je commence à répondre"),
                                          onclick: function () {
                                            aEspace.AppelerDepuisPage(aSignature, "SaisieQCMReponses", { executionQCM: GElementSignature(aExecution) },
                                                                  function (aReponse) {
                                              var erreur = GRefusSaisie(aReponse, "L'exercice n'a pas pu commencer.");
                                              if (erreur) {
                                                while (zone.firstChild) zone.removeChild(zone.firstChild);
                                                zone.appendChild(GMessage(erreur.titre, erreur.message, "erreur"));
                                                return;
                                              }
                                              aExecution.etatCloture = GEtatsExecutionQCM.enCours;
                                              return GQuestionsExecutionQCM(aEspace, aSignature, aExecution, zone);
                                            });
                                          } }));
    return;
  }
  return GQuestionsExecutionQCM(aEspace, aSignature, aExecution, zone);
}

// Her question at that place, with her saved answer; asked again while the server fetches the
// quiz's content. The reply's quiz, or null when the server holds none.
function GQuestionQCM(aEspace, aSignature, aExecution, aIndice) {
  var essai = function (aReste) {
    return aEspace.dialogue
      .Appeler("ListeQCMQuestions", { _Signature_: aSignature, donnees: { element: GElementSignature(aExecution), indiceQuestion: aIndice } })
      .then(function (aReponse) {
        var donnees = GDonneesReponse(aReponse);
        if (donnees.QCM || donnees.message !== GMessageAttenteQCM || aReste <= 0) return donnees.QCM || null;
        return new Promise(function (aFin) {
          setTimeout(aFin, GDelaiEssaiQuestionQCM);
        }).then(function () {
          return essai(aReste - 1);
        });
      });
  };
  return essai(GEssaisQuestionQCM);
}

// Her questions one under the other; a run she finished shows them with their correction.
function GQuestionsExecutionQCM(aEspace, aSignature, aExecution, aZone) {
  var onglet = aSignature.onglet;
  aEspace.page.setAttribute("data-etat", "attente");
  var fin = function () {
    if (aEspace.ongletCourant === onglet) aEspace.page.setAttribute("data-etat", "pret");
  };
  while (aZone.firstChild) aZone.removeChild(aZone.firstChild);
  return GQuestionQCM(aEspace, aSignature, aExecution, 0)
    .then(function (aQCM) {
      if (aEspace.ongletCourant !== onglet) return;
      if (!aQCM) {
        aZone.appendChild(GMessage(InterfacePageQCMReponse("FichierIndispo", "L'exercice n'est pas disponible."), "", "erreur"));
        return;
      }
      var etat = parseInt(GValeurVariable(aQCM.etatCloture), 10) || 0;
      var nombre = parseInt(GValeurVariable(aQCM.nbQuestion), 10) || 0;
      if (etat !== GEtatsExecutionQCM.enCours) {
        aZone.appendChild(GMessage(etat === GEtatsExecutionQCM.dureeDepassee
          ? InterfacePageQCMReponse("PhraseClotureDelaiMax", "Impossible de poursuivre cet exercice, le délais de réponse est dépassé.")
          : InterfacePageQCMReponse("PhraseCloture", "Cet exercice a déjà été terminé."), "", "information"));
        (aQCM.listeQuestions || []).forEach(function (aQuestion, aRang) {
          aZone.appendChild(GBlocQuestionQCM(aEspace, aSignature, aExecution, aQuestion, aRang, nombre, false));
        });
        return;
      }
      var premiere = (aQCM.listeQuestions || [])[0];
      // A run that gave her no question set: the data server did not start it.
      if (!premiere) {
        aZone.appendChild(GMessage("Exercice non commencé", "Le serveur n'a pas commencé cet exercice pour vous.", "erreur"));
        return;
      }
      var questions = [Promise.resolve(premiere)];
      for (var indice = 1; indice < nombre; indice++)
        questions.push(GQuestionQCM(aEspace, aSignature, aExecution, indice).then(function (aSuivant) {
          return aSuivant && (aSuivant.listeQuestions || [])[0];
        }));
      return Promise.all(questions).then(function (aQuestions) {
        if (aEspace.ongletCourant !== onglet) return;
        aQuestions.forEach(function (aQuestion, aRang) {
          if (aQuestion) aZone.appendChild(GBlocQuestionQCM(aEspace, aSignature, aExecution, aQuestion, aRang, nombre, true));
        });
      });
    })
    .catch(function (aErreur) {
      aEspace.AfficherErreur(aErreur, aZone);
    })
    .then(fin, fin);
}

// One question: its place, name and statement, its answer controls and the button that sends
// the answer, then the server's refusal or the answer it holds, read back.
function GBlocQuestionQCM(aEspace, aSignature, aExecution, aQuestion, aRang, aNombre, aModifiable) {
  var indice = parseInt(GValeurVariable(aQuestion.P), 10);
  if (isNaN(indice)) indice = aRang;
  var reponses = aQuestion.reponsesRepondant || [];
  var controles = GControlesQuestionQCM(aQuestion, indice, reponses);
  // Without going back, a question answered stays as it was answered.
  var modifiable = aModifiable && (GValeurVariable(aExecution.autoriserLaNavigation) === true || reponses.length === 0);
  controles.champs.forEach(function (aChamp) {
    aChamp.disabled = !modifiable;
  });
  var etat = GElement("div", { class: "EtatReponseQCM", id: "id_etat_reponse_qcm_" + indice,
                               texte: reponses.length ? "Réponse enregistrée" : "" });
  var bloc = GElement("fieldset", { class: "QuestionQCM", id: "id_question_qcm_" + indice }, [
    GElement("legend", { texte: InterfacePageQCMReponse("QuestionXSurY", "Question %s/%s").replace("%s", String(indice + 1))
      .replace("%s", String(aNombre)) + " - " + GTexteHtmlQCM(aQuestion.L) }),
    GElement("p", { class: "EnonceQCM", texte: GTexteHtmlQCM(aQuestion.enonce) }),
    controles.zone
  ]);
  // Once saved, an answer without going back is kept as it is.
  var figer = function () {
    if (GValeurVariable(aExecution.autoriserLaNavigation) === true) return;
    controles.champs.forEach(function (aChamp) {
      aChamp.disabled = true;
    });
    if (bouton.parentNode) bouton.parentNode.removeChild(bouton);
  };
  if (modifiable) {
    var bouton = GElement("button", { type: "button", class: "ValiderQCM", id: "id_valider_qcm_" + indice,
                                      texte: InterfacePageQCMReponse("Valider", "Valider"),
                                      onclick: function () {
                                        var valeurs = controles.valeur();
                                        // Without going back a question is answered once: sent empty, it
                                        // would be closed, or corrected, before she answered it.
                                        if (!valeurs.length && GValeurVariable(aExecution.autoriserLaNavigation) !== true) {
                                          while (etat.firstChild) etat.removeChild(etat.firstChild);
                                          etat.appendChild(GMessage("Aucune réponse", "Répondez à la question avant de la valider.", "erreur"));
                                          return;
                                        }
                                        GEnvoyerReponseQCM(aEspace, aSignature, aExecution, indice, valeurs, etat, bouton, figer);
                                      } });
    bloc.appendChild(bouton);
  }
  bloc.appendChild(etat);
  if (!aModifiable && aQuestion.listeReponses && aQuestion.listeReponses.some(function (aReponse) {
    return aReponse.bonneReponse !== undefined;
  }))
    bloc.appendChild(GCorrectionQuestionQCM(aQuestion, indice));
  return bloc;
}

// Her answer to one question sent; the server's refusal, the run's end or the correction it
// gives, and the answer read back: said saved only when the server holds it.
function GEnvoyerReponseQCM(aEspace, aSignature, aExecution, aIndice, aValeurs, aEtat, aBouton, aFiger) {
  var dire = function (aTitre, aMessage, aGenre) {
    while (aEtat.firstChild) aEtat.removeChild(aEtat.firstChild);
    aEtat.appendChild(aGenre ? GMessage(aTitre, aMessage, aGenre) : document.createTextNode(aTitre));
  };
  aBouton.disabled = true;
  dire("");
  var donnees = { executionQCM: GElementSignature(aExecution), indiceQuestion: aIndice, reponse: aValeurs };
  return aEspace.AppelerDepuisPage(aSignature, "SaisieQCMReponses", donnees, function (aReponse) {
    // A run closed by its time limit refuses the answer that found it past the limit: what she is
    // told is the closing, which the reply carries along with the refusal.
    var resultat = GDonneesReponse(aReponse);
    var cloture = parseInt(GValeurVariable(resultat.etatCloture), 10) || 0;
    if (cloture !== GEtatsExecutionQCM.enCours)
      return dire(cloture === GEtatsExecutionQCM.dureeDepassee
        ? InterfacePageQCMReponse("PhraseClotureDelaiMax", "Impossible de poursuivre cet exercice, le délais de réponse est dépassé.")
        : InterfacePageQCMReponse("PhraseCloture", "Cet exercice a déjà été terminé."), "", "erreur");
    var erreur = GRefusSaisie(aReponse, "La réponse n'a pas été enregistrée.");
    if (erreur) return dire(erreur.titre, erreur.message, "erreur");
    var corrigees = GValeurVariable(resultat.listeQuestions) || [];
    return GQuestionQCM(aEspace, aSignature, aExecution, aIndice).then(function (aQCM) {
      var relue = aQCM && (aQCM.listeQuestions || [])[0];
      if (!relue || !GMemesReponsesQCM(relue.reponsesRepondant, aValeurs))
        return dire("Réponse non enregistrée", "Le serveur ne tient pas cette réponse.", "erreur");
      dire("Réponse enregistrée");
      aFiger();
      if (corrigees.length) aEtat.appendChild(GCorrectionQuestionQCM(Object.assign({}, corrigees[0], { reponsesRepondant: aValeurs }), aIndice));
    });
  }).then(function () {
    aBouton.disabled = false;
  });
}
