#pragma once

// The initialisation level: two constraints that forbid nothing and fill the
// context's half-day limits and lunch-service states for the run, and the
// half-day geometry the half-board and cumulative constraints compute with.

#include <cstdint>
#include <utility>
#include <vector>

#include "schooldata/cours/TableauRemplissage.h"
#include "schooldata/grille/ParametresGrille.h"
#include "timetable/contexte/MrvInfosDemiJournees.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TBaseXiMrv;

class TContrainteInitialisationInfosDJ : public TContrainteCours {
 public:
  explicit TContrainteInitialisationInfosDJ(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteInitialisationInfosDP : public TContrainteCours {
 public:
  explicit TContrainteInitialisationInfosDP(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // The classes the course brings to lunch.
  int32_t NombreClassesDuCours(const TypeDomaine& ADomaine) const;

  // The classes already eating at a service that day.
  TypeTableauRemplissage FRemplissageDP{};
};

// (first start, last end) of the active services, from (FinDemiPension - 1,
// DebutDemiPension).
std::pair<uint32_t, uint32_t> BornesServicesDemiPension(const TypeParametresDemiPension& AParams);
// The half-day limits once a course of ALongueur places starts at APlace:
// each service of AServices (bit s) that it does not meet bounds the lunch part.
TypeLimitesDemiJournees LimitesDemiJourneesServices(const TypeParametresDemiPension& AParams,
                                                    uint8_t AServices, uint32_t APlace,
                                                    uint32_t ALongueur);
// The places of a course starting at APlace of the day whose mask (offsets
// where it occupies the resource) spans [APremier, ADernier], in each part of
// the day; a course that is not contiguous is counted piece by piece.
TypeDJEmpietees CalculerDJEmpietees(const TypeParametresDemiPension& AParams, uint32_t APlace,
                                    uint32_t APremier, uint32_t ADernier, bool AContigu,
                                    const TypeLimitesDemiJournees& ALimites,
                                    const std::vector<bool>& AMasque);

}  // namespace calvane
