#pragma once

// The record-level placement service of a school base, as the course facade reaches it,
// found in the base's list of services at each call: it puts courses on the weekly grid,
// places children inside their fathers, takes courses off, changes the weeks on which
// courses exist and drives the stored violations. It publishes nothing.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"

namespace calvane {

struct IServicePlacementCoursDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}");
  // Answers what blocked the placement; ARefus the codes of a refusal. A place at or past
  // the grid's places per week is no place.
  virtual TypeObstaclesSuperposition Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                            uint32_t APlace, TypeGenrePeriode AQuinzaine,
                                            uint32_t ADuree, const TypeDomaine& ADomaine,
                                            const TypeDomaine& ADomaineSubstitutsProteges,
                                            TypeOptionsPlacementCours AOptionsPlacement,
                                            std::vector<uint32_t>& ACousinsGenants,
                                            uint32_t& AFractionne, TypeRefus& ARefus) = 0;
  // Inside the caller's transaction.
  virtual TypeObstaclesSuperposition PoserFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils,
                                               uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                               uint32_t ADuree, const TypeDomaine& ADomaine,
                                               TypeOptionsPlacementCours AOptions,
                                               std::vector<uint32_t>& ACousinsGenants) = 0;
  // Refusals at the positions of the list; the other courses go on.
  virtual TypeRefusMultiple Deposer(const TypeDateEffet& ADateEffet,
                                    const std::vector<uint32_t>& AListeCours,
                                    const TypeDomaine& ADomaine,
                                    const TypeDomaine& ADomaineSubstitutsProteges,
                                    TypeOptionsDeposeCours AOptionsDepose) = 0;
  virtual TypeRefusMultiple ModifierDomaine(const TypeDateEffet& ADateEffet,
                                            const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomainePotentielAjoute,
                                            const TypeDomaine& ADomainePotentielEnleve,
                                            uint32_t ACalendrier, TypeModeModifDomaine AMode) = 0;
  virtual void ActiverViolations(TypeOptionViolation AAction) = 0;
  // AAnciennePlaceVraie: 0xFFFFFFFF unless one course is updated at its old real place.
  virtual void MettreAJourViolations(const std::vector<uint32_t>& ACours,
                                     const TypeDomaine& ADomaineModifie,
                                     uint32_t AAnciennePlaceVraie,
                                     TypeModeAuto AModeAutomatique) = 0;
};

}  // namespace calvane
