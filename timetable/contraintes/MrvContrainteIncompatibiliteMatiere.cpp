/*
 * Counts, for one couple of subjects, the places where the course under evaluation and its cousins
 * bring opposite subjects, and refuses a half-day or a day shared by both. Initialiser turns the
 * couple's stated kinds into thresholds, Appliquer then takes in one cousin at a time, and
 * Finaliser writes the accumulated result into the grid. Counts are cut to 0 or 1, so that
 * presence matters and not length. Along the way ContributionCousin also writes bonuses straight
 * into the grid, through a pointer held only for the run.
 */
#include "timetable/contraintes/MrvContrainteIncompatibiliteMatiere.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// Cuts each of the six counts to 0 or 1: Matin 3, Soir 0, Journee 3 becomes 1, 0, 1. The argument
// is a copy, so the caller keeps its raw counts.
TypeContributionDJ UnParCompte(TypeContributionDJ AContribution) {
  for (int32_t* compte :
       {&AContribution.Matin, &AContribution.Soir, &AContribution.Joker, &AContribution.Journee,
        &AContribution.JokerMatin, &AContribution.JokerSoir})
    *compte = *compte != 0 ? 1 : 0;
  return AContribution;
}

}  // namespace

// The couple is both the parent constraint and a reference kept for the whole life of this object,
// so it must outlive it.
TContrainteIncompatibiliteMatiere::TContrainteIncompatibiliteMatiere(
    TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple)
    : TContrainteCumulDemiJournee(
          ABase,
          {DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
           DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
           DiagMatieresIncompatiblesDeuxJours},
          DiagMatieresIncompatiblesJournee, false, &ACouple),
      FCouple(ACouple) {
  FMatiere1 = ACouple.Matiere1();
  FMatiere2 = ACouple.Matiere2();
}

// Thresholds are stored in the couple and read back from it. With a constraint number 7 for the
// half-day and 0 for the day, they become 1 and 0, and a kind without a number thus has no
// threshold.
void TContrainteIncompatibiliteMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  FValeursPlaces = &AValeursPlaces;
  // A stated kind is a threshold of one place.
  FCouple.SetSeuil(MemeDemiJournee, FCouple.NumeroContrainte(MemeDemiJournee) != 0 ? 1 : 0);
  FCouple.SetSeuil(MemeJournee, FCouple.NumeroContrainte(MemeJournee) != 0 ? 1 : 0);
  InitialiserSeuils(FCouple.Seuil(MemeDemiJournee), FCouple.Seuil(MemeDemiJournee), false, ADomaine,
                    FCouple.Seuil(MemeJournee));
}

// The couple replaces the course's raw places by its own count for that week before the base
// computes the contribution.
TypeContributionDJ TContrainteIncompatibiliteMatiere::ContributionCoursAEvaluer(
    int32_t ASemaine, const TypeDJEmpietees& AEmpietees) {
  return UnParCompte(TContrainteCumulDemiJournee::ContributionCoursAEvaluer(
      ASemaine, FCouple.PlacesCoursAEvaluer(ASemaine, AEmpietees)));
}

// Called once per cousin. The two flags must be set before CumulerCousin, because
// ContributionCousin reads them to tell which subject this cousin brings.
void TContrainteIncompatibiliteMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  FValeursPlaces = &AValeursPlaces;
  FMat1DansCousin = FCouple.CousinAMatiere1();
  FMat2DansCousin = FCouple.CousinAMatiere2();
  if (!FMat1DansCousin && !FMat2DansCousin) return;
  // Only the weeks of the run where the couple is present are kept, and the same weeks serve both
  // the accumulation and the count of days that follows it.
  const TypeDomaine semaines =
      ContexteCours().DomaineLienStdRcrMemeJour(ADomaine * FCouple.DomainePresence());
  if (semaines.EstVide()) return;
  CumulerCousin(semaines, !(FJeu && FJeu->ActiverSurdiagnostics));
  FCouple.DecompterJourASucrer(AValeursPlaces, semaines);
}

TypeContributionDJ TContrainteIncompatibiliteMatiere::ContributionCousin(
    int32_t ASemaine, uint32_t AJour, const TypeContributionDJ& ACousin) {
  const TypePresenceMatieres& presence = FCouple.PresenceDansCoursAEvaluer(ASemaine);
  // A cousin counts only against the other subject: one with subject 1 alone, facing a course with
  // subject 1 alone that week, gives nothing, neither count nor bonus.
  if (!((FMat1DansCousin && presence.Matiere2) || (FMat2DansCousin && presence.Matiere1)))
    return {};
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  // A day of zero places would make the last place, s + 0 - 1, wrap below zero on day 0.
  if (FValeursPlaces && info.PlacesParJour > 0) {
    TValeursPlaces& valeurs = *FValeursPlaces;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    const uint32_t s = AJour * info.PlacesParJour;
    const uint32_t t = s + info.PlacesParJour - 1;
    // Zero values and empty ranges are dropped here, so callers may pass a half-day that starts
    // after the end of the day.
    auto ajouter = [&](uint32_t ADebut, uint32_t AFin, int32_t AValeur) {
      if (AValeur != 0 && ADebut <= AFin)
        valeurs.Incrementer(ASemaine, ADebut, AFin, duree, masque, AValeur, nullptr, DiagAucun,
                            DiagnoPourRessource);
    };
    // Bonuses toward the other half-day of the same day.
    if (SeuilDemiJourneeActif()) {
      // The limits are offsets within the day. With 10 places a day, day 2, FinMatin 5 and a
      // cousin with 2 morning places, places 25 to 29 receive 8. The test on DebutSoir keeps s + 0
      // - 1 from wrapping on day 0.
      const TypeLimitesDemiJournees limites = contexte.InfosDJ[AJour][ASemaine].DJAvant;
      if (ACousin.Matin > 0) ajouter(s + limites.FinMatin, t, 4 * ACousin.Matin);
      if (ACousin.Soir > 0 && limites.DebutSoir > 0)
        ajouter(s, s + limites.DebutSoir - 1, 4 * ACousin.Soir);
      if (ACousin.Joker > 0) ajouter(s, t, 4 * ACousin.Joker);
    }
    // Integer division: a setting of 5 gives 2, and 1 gives 0, which adds nothing. The value goes
    // to the whole day before and the whole day after, where the week has them.
    const int32_t regroupement = ParametresDeBase<TParametresCalculateur>(contexte.Base())
                                     .GetOptionsCalcul(RegroupementMatiere) /
                                 2;
    if (AJour > 0) ajouter(s - info.PlacesParJour, s - 1, regroupement);
    if (AJour < info.JoursParSemaineMoins1) ajouter(t + 1, t + info.PlacesParJour, regroupement);
  }
  // Cut only now, since the bonuses above are weighted by the raw counts.
  return UnParCompte(ACousin);
}

// The constraint number has to be in the pre-violation before the base handles the range; every
// range other than pvJournee takes the half-day number.
void TContrainteIncompatibiliteMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                        uint32_t AFinComplicite,
                                                        TypePlageViolation APlage,
                                                        uint32_t AFinMatin, uint32_t ADebutSoir) {
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
      APlage == pvJournee ? FCouple.NumeroContrainte(MemeJournee)
                          : FCouple.NumeroContrainte(MemeDemiJournee);
  TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                               ADebutSoir);
}

// The accumulated counts are applied before the base closes the run, and the grid pointer is
// dropped so that it does not outlast the run.
void TContrainteIncompatibiliteMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  AppliquerCumuls(AValeursPlaces, ADomaine, DiagnoPourRessource,
                  DiagMatieresIncompatiblesMatinOuSoir, DiagMatieresIncompatiblesSoir,
                  DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesJournee);
  FValeursPlaces = nullptr;
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
