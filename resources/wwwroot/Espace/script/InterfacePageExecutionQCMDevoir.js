// The quiz a teacher gives with one of his assessments, on the grades' tab: one of his quizzes
// and the days its publication opens and closes; the assessment's run read back as the grade
// sheet gives it (its quiz and its days), changed by choosing again. And the quiz a new homework
// of the homework book is done with, open from today to the day it is due.

function GTexteFenetreDevoir(aCle, aDefaut) {
  return GTexte("FenetreDevoir." + aCle, aDefaut);
}
var GGenreExecutionQCMDevoir = 56;

// "yyyy-mm-dd" of a date's field from a date of the replies, or from a Date.
function GSaisieDeDate(aDate) {
  var deux = function (aNombre) {
    return ("0" + aNombre).slice(-2);
  };
  if (aDate instanceof Date) return aDate.getFullYear() + "-" + deux(aDate.getMonth() + 1) + "-" + deux(aDate.getDate());
  var morceaux = /^(\d{1,2})\/(\d{1,2})\/(\d{4})/.exec(String(GValeurVariable(aDate) || "").trim());
  return morceaux ? morceaux[3] + "-" + deux(morceaux[2]) + "-" + deux(morceaux[1]) : "";
}

// The section of the grade sheet under the assessment's settings: AQCMs the teacher's quizzes
// ({N, L}), AExecution the assessment's run (the sheet's JSON) or null. Answers a function that
// gives the entry's "ExecutionQCM": null when no quiz is chosen, the run's member, or a text
// saying what the section lacks.
ObjetListe.prototype.AjouterExecutionQCMDevoir = function (aQCMs, aExecution) {
  var execution = aExecution || null;
  var actuel = execution && execution.QCM ? String(execution.QCM.N) : "";
  var aucun = { N: "", L: "Aucun" };
  var qcms = [aucun].concat(aQCMs);
  // The run's quiz, even when the teacher's list leaves it out.
  if (actuel && !aQCMs.some(function (aQCM) { return String(aQCM.N) === actuel; })) qcms.push(execution.QCM);
  var choix = GElement("select", { id: "id_qcm_devoir", "aria-label": GTexteFenetreDevoir("SelectionnerUnQCM", "Sélectionnez un QCM") },
    qcms.map(function (aQCM, aIndice) {
      return GElement("option", { value: String(aIndice), texte: aQCM.L || "" });
    }));
  choix.value = String(Math.max(0, qcms.findIndex(function (aQCM) { return String(aQCM.N) === actuel; })));
  var aujourdhui = new Date();
  var semaine = new Date(aujourdhui.getFullYear(), aujourdhui.getMonth(), aujourdhui.getDate() + 7);
  var debut = GElement("input", { type: "date", id: "id_debut_qcm_devoir", "aria-label": "Disponible du",
    value: execution ? GSaisieDeDate(execution.dateDebutPublication) : GSaisieDeDate(aujourdhui) });
  var fin = GElement("input", { type: "date", id: "id_fin_qcm_devoir", "aria-label": "au",
    value: execution ? GSaisieDeDate(execution.dateFinPublication) : GSaisieDeDate(semaine) });
  var lignes = [GElement("label", { for: "id_qcm_devoir", texte: GTexteFenetreDevoir("AssocierAUnQCM", "Associer à un QCM") + " : " }),
    choix, GElement("label", { for: "id_debut_qcm_devoir", texte: " disponible du " }), debut,
    GElement("label", { for: "id_fin_qcm_devoir", texte: " au " }), fin];
  var section = GElement("div", { class: "Section", id: "id_execution_qcm_devoir" }, lignes);
  if (execution && execution.QCM)
    section.insertBefore(GElement("div", { class: "ExecutionQCMDevoir", texte: GTexteFenetreDevoir("AssocieAUnQCM", "Associé à un QCM") +
      " : " + (execution.QCM.L || "") + ", disponible du " + GTexteDate(GValeurVariable(execution.dateDebutPublication)) +
      " au " + GTexteDate(GValeurVariable(execution.dateFinPublication)) }), section.firstChild);
  this.zone.appendChild(section);
  return function () {
    var qcm = qcms[parseInt(choix.value, 10)] || aucun;
    var jourDebut = GDateDepuisSaisie(debut.value), jourFin = GDateDepuisSaisie(fin.value);
    var inchange = execution && String(qcm.N) === actuel && debut.value === GSaisieDeDate(execution.dateDebutPublication) &&
      fin.value === GSaisieDeDate(execution.dateFinPublication);
    if (qcm === aucun || inchange) return null;
    if (!jourDebut || !jourFin) return "Les dates de publication du QCM sont à renseigner.";
    return { QCM: { N: qcm.N, G: GGenreQCM }, DateDebutPublication: { _T: GTypeDateTime, V: jourDebut },
             DateFinPublication: { _T: GTypeDateTime, V: jourFin } };
  };
};

// The teacher's quizzes that his grades' tab offers, as {N, L}; none when the list is refused.
function GQCMsDuDevoir(aEspace, aSignature) {
  return aEspace.dialogue.Appeler("listeQCMCumuls", { _Signature_: aSignature, donnees: {} }).then(function (aReponse) {
    if (GErreurReponse(aReponse)) return [];
    var elements = GValeurVariable(GDonneesReponse(aReponse).listeQCM) || [];
    return elements.filter(function (aElement) {
      return String(aElement.G) === String(GGenreQCM);
    }).map(function (aElement) {
      return { N: aElement.N, L: aElement.L || "" };
    });
  }, function () {
    return [];
  });
}

// The choice of a quiz in the new homework's form, before its button; answers a function that
// gives the homework's "ExecutionQCM", null when no quiz is chosen.
ObjetListe.prototype.AjouterQCMTravail = function (aQCMs) {
  var bouton = this.zone.querySelector("#id_enregistrer_travail");
  if (!bouton || !aQCMs.length) return function () { return null; };
  var qcms = [{ N: "", L: "Aucun" }].concat(aQCMs);
  var choix = GElement("select", { id: "id_qcm_travail" }, qcms.map(function (aQCM, aIndice) {
    return GElement("option", { value: String(aIndice), texte: aQCM.L || "" });
  }));
  bouton.parentNode.insertBefore(GElement("div", { class: "ChampQCMTravail" }, [
    GElement("label", { for: "id_qcm_travail", texte: GTexteFenetreDevoir("AssocierAUnQCM", "Associer à un QCM") + " : " }),
    choix]), bouton);
  return function () {
    var indice = parseInt(choix.value, 10);
    return indice > 0 ? { QCM: { N: qcms[indice].N, G: GGenreQCM } } : null;
  };
};
