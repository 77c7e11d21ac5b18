#include "services/cours/UtilitaireMrv_ChevauchementCours.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

bool IntervallesSeCoupent(uint32_t ADebutA, uint32_t ADureeA, uint32_t ADebutB, uint32_t ADureeB) {
  return ADebutA < ADebutB + ADureeB && ADebutB < ADebutA + ADureeA;
}

}  // namespace

bool TChevauchementCours::Existe(TBaseXiMrv& ABaseXi, const TypeCours& ACoursA,
                                 const TypeCours& ACoursB) {
  const bool placeA = ACoursA.EstPlace();
  const bool placeB = ACoursB.EstPlace();
  if (!placeA && !placeB) {
    const bool quinzainesOpposees = (ACoursA.Periode == SemaineA && ACoursB.Periode == SemaineB) ||
                                    (ACoursA.Periode == SemaineB && ACoursB.Periode == SemaineA);
    return ACoursA.Parente == CoursFils && ACoursB.Parente == CoursFils &&
           ACoursA.NumeroCoursPere == ACoursB.NumeroCoursPere &&
           IntervallesSeCoupent(ACoursA.Place, ACoursA.Duree, ACoursB.Place, ACoursB.Duree) &&
           !quinzainesOpposees;
  }
  if (placeA != placeB) return false;
  const auto& cours = TableDeBase<TXiCours>(ABaseXi);
  return IntervallesSeCoupent(cours.PlaceReelle(ACoursA), ACoursA.Duree, cours.PlaceReelle(ACoursB),
                              ACoursB.Duree) &&
         !ACoursA.DomaineCours.EstDisjoint(ACoursB.DomaineCours);
}

bool TChevauchementCours::Existe(TBaseXiMrv& ABaseXi, uint32_t ANumeroCoursA,
                                 uint32_t ANumeroCoursB) {
  const auto& cours = TableDeBase<TXiCours>(ABaseXi);
  TypeCours a;
  TypeCours b;
  return cours.LireArticleSiExistant(ANumeroCoursA, a) &&
         cours.LireArticleSiExistant(ANumeroCoursB, b) && Existe(ABaseXi, a, b);
}

}  // namespace calvane
