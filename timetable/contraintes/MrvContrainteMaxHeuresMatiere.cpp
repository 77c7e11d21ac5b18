/*
 * Limits the hours of a couple's two subjects per half-day and per day, and weights places so that
 * these hours tend to group together. The thresholds and the places counted come from FCouple,
 * while the base class keeps the totals and applies them. Appliquer feeds it one cousin at a time,
 * and ContributionCousin is the hook where the weights are added. That hook receives no grid, so
 * Initialiser and Appliquer store it in FValeursPlaces and Finaliser clears it.
 */
#include "timetable/contraintes/MrvContrainteMaxHeuresMatiere.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TContrainteMaxHeuresMatiere::TContrainteMaxHeuresMatiere(TBaseXiMrv* ABase,
                                                         TContrainteCoupleMatieres& ACouple,
                                                         bool ACumulerSemainesJumelles)
    : TContrainteCumulDemiJournee(
          ABase,
          ACumulerSemainesJumelles
              ? TypeDiagnostics{DiagMaximumHoraireMatiereJourneeAB,
                                DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
                                DiagMaximumHoraireMatiereMatinOuSoirAB}
              : TypeDiagnostics{DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinQ,
                                DiagMaximumHoraireMatiereSoirQ,
                                DiagMaximumHoraireMatiereMatinOuSoirQ},
          DiagMaximumHoraireMatiereJourneeAB, ACumulerSemainesJumelles, &ACouple),
      FCouple(ACouple) {
  FMatiere1 = ACouple.Matiere1();
  FMatiere2 = ACouple.Matiere2();
}

void TContrainteMaxHeuresMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  FValeursPlaces = &AValeursPlaces;
  TContexteContraintesCours& contexte = ContexteCours();
  // Tolerance is given up for a substitute, and also when the options ask for a strict maximum in
  // each fortnight.
  const bool tolerance =
      !contexte.PourSubstitut() && !ParametresDeBase<TParametresCalculateur>(contexte.Base())
                                        .GetOptionsCalculQuinzaines()
                                        .Contient(oqMaxHoraireMatiereStrictChaqueQuinzaine);
  // Morning and afternoon share the same half-day threshold; the day has its own.
  InitialiserSeuils(FCouple.Seuil(MaxHDemiJournee), FCouple.Seuil(MaxHDemiJournee), tolerance,
                    ADomaine, FCouple.Seuil(MaxHJournee));
}

// The couple first works out which places of the evaluated course count in this week, and the base
// class turns them into a contribution.
TypeContributionDJ TContrainteMaxHeuresMatiere::ContributionCoursAEvaluer(
    int32_t ASemaine, const TypeDJEmpietees& AEmpietees) {
  return TContrainteCumulDemiJournee::ContributionCoursAEvaluer(
      ASemaine, FCouple.PlacesCoursAEvaluer(ASemaine, AEmpietees));
}

void TContrainteMaxHeuresMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  FValeursPlaces = &AValeursPlaces;
  // One matching subject is enough for the cousin to count; with neither, it has no part in these
  // totals.
  if (!FCouple.CousinAMatiere1() && !FCouple.CousinAMatiere2()) return;
  CumulerCousin(ContexteCours().DomaineLienStdRcrMemeJour(ADomaine),
                !(FJeu && FJeu->ActiverSurdiagnostics));
}

// The contribution is returned unchanged: this override exists for the weights it adds to the grid
// on the way. An instance that accumulates twin weeks adds none, nor does one without a grid.
TypeContributionDJ TContrainteMaxHeuresMatiere::ContributionCousin(
    int32_t ASemaine, uint32_t AJour, const TypeContributionDJ& ACousin) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  if (CumulerSemainesJumelles() || !FValeursPlaces || info.PlacesParJour == 0) return ACousin;
  TValeursPlaces& valeurs = *FValeursPlaces;
  const int32_t g = ParametresDeBase<TParametresCalculateur>(contexte.Base())
                        .GetOptionsCalcul(RegroupementMatiere);
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t parJour = info.PlacesParJour;
  // s and t are the first and last places of the cousin's day: with 10 places a day, day 2 runs
  // from 20 to 29.
  const uint32_t s = AJour * parJour;
  const uint32_t t = s + parJour - 1;
  // On the first day s - parJour would wrap below zero, and after the last day there is no range
  // to weight, hence the two flags.
  const bool veille = AJour > 0;
  const bool lendemain = AJour < info.JoursParSemaineMoins1;
  // Empty ranges and zero weights are dropped here, so callers need not test them. The mask goes
  // along only with a non-zero duration.
  auto ajouter = [&](uint32_t ADebut, uint32_t AFin, uint32_t ADuree, int32_t AValeur) {
    if (AValeur != 0 && ADebut <= AFin)
      valeurs.Incrementer(ASemaine, ADebut, AFin, ADuree, ADuree ? masque : nullptr, AValeur,
                          nullptr, DiagAucun, DiagnoPourRessource);
  };
  // Grouping a subject's hours on one day and half-day is preferred.
  if (SeuilJourneeActif()) {
    // The cousin's own day weighs fifty times as much as each neighbouring day.
    ajouter(s, t, 0, 50 * g);
    if (veille) ajouter(s - parJour, s - 1, duree, g);
    if (lendemain) ajouter(t + 1, t + parJour, duree, g);
  }
  if (SeuilDemiJourneeActif()) {
    const TypeLimitesDemiJournees limites = contexte.InfosDJ[AJour][ASemaine].DJAvant;
    const uint32_t fm = limites.FinMatin;
    const uint32_t ds = limites.DebutSoir;
    if (ACousin.Matin > 0) {
      // The half already used weighs twice the rest of the day: with g at 1 and Matin at 2,
      // morning places gain 16 and the others 8. The test on fm matters on day 0, where s + fm - 1
      // would wrap to a huge end.
      if (fm > 0) ajouter(s, s + fm - 1, duree, 8 * ACousin.Matin * g);
      ajouter(s + fm, t, duree, 4 * ACousin.Matin * g);
    }
    if (ACousin.Soir > 0) {
      ajouter(s + ds, t, duree, 8 * g);
      if (ds > 0) ajouter(s, s + ds - 1, duree, 4 * g);
    }
    if (ACousin.Joker > 0) ajouter(s, t, duree, 8 * g);
  }
  // This weight on the neighbouring days depends on neither threshold and grows with the cousin's
  // places in the day.
  if (veille) ajouter(s - parJour, s - 1, 0, g * ACousin.Journee);
  if (lendemain) ajouter(t + 1, t + parJour, 0, g * ACousin.Journee);
  return ACousin;
}

void TContrainteMaxHeuresMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                  uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin,
                                                  uint32_t ADebutSoir) {
  // The constraint number must be in place before the base class handles the range. The day range
  // carries the number of the day maximum, and the others that of the half-day maximum.
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
      APlage == pvJournee ? FCouple.NumeroContrainte(MaxHJournee)
                          : FCouple.NumeroContrainte(MaxHDemiJournee);
  TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                               ADebutSoir);
}

void TContrainteMaxHeuresMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  // AppliquerCumuls takes the diagnostics as either half, afternoon, morning, day, which is the
  // reverse of their order in the constructor. A swap would compile and report the wrong limit.
  if (CumulerSemainesJumelles())
    AppliquerCumuls(AValeursPlaces, ADomaine, DiagnoPourRessource,
                    DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereSoirAB,
                    DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereJourneeAB);
  else
    AppliquerCumuls(AValeursPlaces, ADomaine, DiagnoPourRessource,
                    DiagMaximumHoraireMatiereMatinOuSoirQ, DiagMaximumHoraireMatiereSoirQ,
                    DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereJourneeQ);
  // The grid belongs to the caller, so the pointer is dropped at the end; ContributionCousin tests
  // it for null.
  FValeursPlaces = nullptr;
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
