// The teacher's roll call on his phone: the lessons he may still call, from the days his rights
// reach back to today, then the call sheet of the one he chooses (today's latest begun, by
// default). The sheet's ticks, and the latenesses when the teacher may enter them, are sent as the
// roll call of that lesson and the sheet is read again once the data server has taken them.

// AEspace is the teacher's mobile space, whose script loads after this one; AChoisi, when given,
// is the lesson chosen before.
function GAppelMobile(aEspace, aSignature, aTitre, aChoisi) {
  var moi = aEspace;
  var onglet = aSignature.onglet;
  var relire = function (aCours) {
    moi.RelireDepuisPage(onglet, function () {
      return GAppelMobile(moi, aSignature, aTitre, aCours);
    });
  };
  return moi.dialogue.Appeler("PageMobileListeCours", { _Signature_: aSignature, donnees: {} }).then(function (aListe) {
    if (moi.ongletCourant !== onglet) return;
    var erreur = GErreurReponse(aListe);
    if (erreur) {
      moi.liste.AfficherMessage(erreur.titre, erreur.message || aTitre, "erreur");
      return;
    }
    var lecons = (GValeurVariable(GDonneesReponse(aListe).ListeCours) || []).slice().sort(function (aUn, aAutre) {
      return GOrdreDate(GDateDuCours(aUn)) - GOrdreDate(GDateDuCours(aAutre));
    }).map(function (aCours) {
      var element = Object.create(aCours);
      element.L = GLibelleCours(aCours);
      return element;
    });
    if (!lecons.length) {
      moi.liste.AfficherMessage(aTitre, "Aucun cours à appeler aujourd'hui.", "information");
      return;
    }
    var maintenant = Date.now();
    var commences = lecons.filter(function (aCours) {
      return GOrdreDate(GDateDuCours(aCours)) <= maintenant;
    });
    var cours = lecons.filter(function (aCours) {
      return aChoisi && aCours.N === aChoisi.N;
    })[0] || commences[commences.length - 1] || lecons[0];
    var xml = "<PageMobileFeuilleAppel>" + GXmlCours(cours) + "<Date>" + GXmlAttribut(GDateDuCours(cours).V) +
      "</Date></PageMobileFeuilleAppel>";
    return moi.dialogue.Appeler("PageMobileFeuilleAppel", { _Signature_: aSignature, donnees: {}, xml: xml })
      .then(function (aFeuille) {
        if (moi.ongletCourant !== onglet) return;
        var refus = GErreurReponse(aFeuille);
        if (refus) {
          moi.liste.AfficherMessage(refus.titre, refus.message || aTitre, "erreur");
          return;
        }
        // The phone's sheet gives the school's default lateness, and the pupils' events of the
        // whole day: the lesson's lateness is the one that starts with it.
        var duree = parseInt(GValeurFilsXml(GRacineXmlReponse(aFeuille), "DureeRetard"), 10);
        var retards = moi.AvecSaisieRetard() ? { duree: duree > 0 ? duree : 1, debut: GDateDuCours(cours).V } : null;
        moi.liste.AfficherSaisieAbsences(aTitre + " - " + cours.L, aFeuille, function (aEleves) {
          var donnees = { Cours: GElementSignature(cours), Date: GDateDuCours(cours), ListeEleves: aEleves };
          moi.EnregistrerSaisie(aSignature, aTitre, "SaisieAbsences", donnees, function () {
            return GAppelMobile(moi, aSignature, aTitre, cours);
          });
        }, null, null, retards, false, !moi.AvecSaisieAbsence());
        moi.liste.AjouterChoix("id_cours_appel_mobile", "Cours", lecons, cours, relire);
      });
  });
}
