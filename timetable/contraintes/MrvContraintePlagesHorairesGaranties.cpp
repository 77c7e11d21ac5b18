/*
 * Refuses the places where a course would cost a teacher a guaranteed free day or half-day. The
 * base class supplies the occupation of each half-day through Occupe, and Finaliser does the work
 * once the cousins are in. For each week and evaluated day it counts what the other days already
 * provide, refuses the starts that would use up free time still needed from this day, and keeps
 * the remaining needs. Delocaliser then takes those needs and records over the whole day what even
 * its free time cannot supply.
 */
#include "timetable/contraintes/MrvContraintePlagesHorairesGaranties.h"

#include <algorithm>
#include <array>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TContraintePlagesHorairesGaranties::TContraintePlagesHorairesGaranties(TBaseXiMrv* ABase)
    : TContrainteRepartitionDemiJournees(ABase, {DiagPlageHoraireGarantie},
                                         DiagPlageHoraireGarantie) {}

bool TContraintePlagesHorairesGaranties::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine) ||
      ContexteCours().RessourceAEvaluer.Genre != Professeur)
    return false;
  const TypeContraintesRessource contraintes = ContraintesRessource();
  return contraintes.JoursLibresGarantis + contraintes.DemiJoursLibresGarantis > 0;
}

void TContraintePlagesHorairesGaranties::Initialiser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
  FViolable->PlagerViolationSemaine();
}

void TContraintePlagesHorairesGaranties::Finaliser(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
  FViolable->PlagerViolationSemaine();
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(base);
  const TypeJoursSemaine aIgnorer =
      ParametresDeBase<TParametresCalculateur>(base).GetJourneesAIgnorer();
  const TypeContraintesRessource contraintes = ContraintesRessource();
  // Capped at 7, the size of the restes array indexed by day below.
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
  auto ouvert = [&](uint32_t AJour, int32_t ADemi) {
    return !grille.GetJoursLibres(ADemi, static_cast<int32_t>(AJour));
  };
  auto ignore = [&](uint32_t AJour) { return (aIgnorer & (1U << AJour)) != 0; };
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    // Starts at zero for each week, so a day skipped below reports no need.
    std::array<TypeBesoinsJour, 7> restes{};
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!contexte.JourEstAEvaluer(jour)) continue;
      // The needs left once this day is set aside: the other free days
      // count first where the grid itself closes most.
      auto besoinJours = static_cast<int32_t>(contraintes.JoursLibresGarantis);
      std::vector<bool> marque(jours, false);
      // Full days are drawn first from those with the fewest open half-days, since a closed
      // half-day brings nothing to the half-day count. With one free day and one half-day due, a
      // free day open in the morning only serves as the full day, and a free day open all day is
      // left to give two half-days.
      for (int32_t ouverts = 0; ouverts <= 2 && besoinJours > 0; ++ouverts)
        for (uint32_t autre = 0; autre < jours && besoinJours > 0; ++autre) {
          if (autre == jour || ignore(autre) || Occupe(autre, pjJournee, semaine)) continue;
          if (static_cast<int32_t>(ouvert(autre, 0)) + static_cast<int32_t>(ouvert(autre, 1)) !=
              ouverts)
            continue;
          --besoinJours;
          // A day spent as a full free day may not count again as half-days.
          marque[autre] = true;
        }
      auto besoinDemiJours = static_cast<int32_t>(contraintes.DemiJoursLibresGarantis);
      // An ignored day was barred from the full days above, yet its open and unoccupied half-days
      // count here. The need may drop below zero, which means a surplus.
      for (uint32_t autre = 0; autre < jours; ++autre) {
        if (autre == jour || marque[autre]) continue;
        if (ouvert(autre, 0) && !Occupe(autre, pjMatin, semaine)) --besoinDemiJours;
        if (ouvert(autre, 1) && !Occupe(autre, pjSoir, semaine)) --besoinDemiJours;
      }
      // The other days are enough, so the course may go anywhere on this one.
      if (besoinJours <= 0 && besoinDemiJours <= 0) continue;
      const bool matinLibre = ouvert(jour, 0) && !Occupe(jour, pjMatin, semaine);
      const bool soirLibre = ouvert(jour, 1) && !Occupe(jour, pjSoir, semaine);
      const bool jourLibre = !Occupe(jour, pjJournee, semaine) && !ignore(jour);
      const uint32_t debutJour = jour * parJour;
      // Stored before the next test, so that a day with no free time left to protect still hands
      // its missing needs to Delocaliser.
      restes[jour] = {besoinJours, besoinDemiJours,
                      static_cast<int32_t>(matinLibre) + static_cast<int32_t>(soirLibre),
                      jourLibre};
      if (!matinLibre && !soirLibre && !jourLibre) continue;
      if (contexte.OptionsEvaluation.Contient(oeAvecDiagnostic)) AValeursPlaces.ViderJusteRefuses();
      // Stops at the last start that keeps the course within the day: with 10 places and a
      // duration of 3, position 7.
      for (uint32_t position = 0; position + duree <= parJour; ++position) {
        if (EstPlaceGenante(jour, position, semaine)) continue;
        const bool matin = EstMatin(position, duree);
        const bool soir = EstSoir(position, duree);
        // A free half-day that the course does not touch still counts. With one half-day due and
        // both halves free, a morning course leaves the afternoon and the need falls to 0, while a
        // course over both halves leaves it at 1.
        const int32_t deltaDemiJours =
            besoinDemiJours - (matinLibre && !matin ? 1 : 0) - (soirLibre && !soir ? 1 : 0);
        // A missing full day refuses each start of a free day, whichever half it touches. A
        // missing half-day refuses a start only if it breaks into a free half.
        if ((besoinJours > 0 && jourLibre) ||
            (deltaDemiJours > 0 && ((matinLibre && matin) || (soirLibre && soir))))
          AValeursPlaces.InterdirePlace(semaine, debutJour + position, DiagPlageHoraireGarantie,
                                        DiagnoPourRessource, false);
      }
      if (contexte.OptionsEvaluation.Contient(oeAvecDiagnostic))
        AValeursPlaces.NotifierPlageBleue(DomaineDUneSemaine(semaine), debutJour,
                                          debutJour + parJour - 1, 0, DiagPlageHoraireGarantie,
                                          DiagnoPourRessource);
    }
    // Days whose needs were covered by the others hold zeros or were not evaluated, and are passed
    // over.
    for (uint32_t jour = 0; jour < jours; ++jour)
      if (restes[jour].Jours > 0 || restes[jour].DemiJours > 0)
        Delocaliser(AValeursPlaces, semaine, jour, restes[jour]);
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

void TContraintePlagesHorairesGaranties::Delocaliser(TValeursPlaces& AValeursPlaces,
                                                     int32_t ASemaine, uint32_t AJour,
                                                     const TypeBesoinsJour& ABesoins) {
  // The day's own free time counted too: what is still missing breaches the week whatever
  // place of the day the course takes.
  int32_t resteJours = ABesoins.Jours;
  int32_t resteDemiJours = ABesoins.DemiJours;
  // The day serves as a full day or as half-days, not both. Needs of 1 day and 1 half-day on a
  // free day leave 0 and 1, so the half-day is still missing and gets recorded.
  if (ABesoins.JourLibre && resteJours > 0)
    --resteJours;
  else
    resteDemiJours -= ABesoins.DemiJoursLibres;
  if (resteJours <= 0 && resteDemiJours <= 0) return;
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t debutJour = AJour * parJour;
  FViolable->DeltaSeuilViolation.FRespecte = false;
  // A surplus is negative here and is recorded as nothing missing.
  FViolable->DeltaSeuilViolation.FPlacesSupp = std::max(resteJours, 0);
  FViolable->DeltaSeuilViolation.FPlacesSupp2 = std::max(resteDemiJours, 0);
  const TTableauDomaine* genants = GenantsDuJour(AJour);
  AValeursPlaces.ViolationDelocalisee(ASemaine, debutJour, debutJour + parJour - 1,
                                      std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1),
                                      contexte.CoursAEvaluerPlus.Masque, genants,
                                      DiagPlageHoraireGarantie, DiagnoPourRessource);
}

}  // namespace calvane
