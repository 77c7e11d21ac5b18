#pragma once

// What keeps a course from becoming GAEV or back, and the local interface that tests such a
// change, or a resource joining a course, without changing anything.

#include <cstdint>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

// The causes that keep a course from becoming GAEV, value n on bit n.
enum TypeCauseRefusGAEV : uint8_t {
  CRGAEV_PartieFixe,
  CRGAEV_CoursMixte,
  CRGAEV_CoursSubstitutMixte,
  CRGAEV_GroupeMixte,
  CRGAEV_GroupePartiesMultiples,
  CRGAEV_CoursPartiesMultiples,
  CRGAEV_CoursSubstitutPartiesMultiples,
  CRGAEV_LiensCours,
  CRGAEV_LiensEleves,
  CRGAEV_LiensSubstitutsGenants,
  CRGAEV_Autre
};
using TypeCausesRefusGAEV = uint16_t;
inline constexpr TypeCausesRefusGAEV BitGAEV(TypeCauseRefusGAEV ACause) {
  return static_cast<TypeCausesRefusGAEV>(1u << ACause);
}
// The causes substitute courses give, which their removal lifts; the others block.
inline constexpr TypeCausesRefusGAEV kCausesSubstitutsGAEV = 0x244;
inline constexpr TypeCausesRefusGAEV kCausesBloquantesGAEV = 0xFDBB;

// The causes of the way back; no check sets the only one.
enum TypeCauseRefusNonGAEV : uint8_t { CRNGAEV_ElevesNonConstants };
using TypeCausesRefusNonGAEV = uint8_t;

// The tests of the change that change nothing, for the group-composition rules, the course
// resources and the conversions. Local only.
struct IServiceIntegriteGAEV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3E868718-3020-4EA1-A993-8480560D9080}");
  virtual TypeCausesRefusGAEV TesterPassageGAEVDuCours(const TypeDateEffet& ADateEffet,
                                                       uint32_t ACours,
                                                       std::vector<uint32_t>& ACoursConcernes) = 0;
  virtual TypeCausesRefusGAEV TesterPassageGAEVDesCours(
      const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& ACours,
      std::vector<uint32_t>& ACoursConcernes,
      std::vector<uint32_t>& ACoursAvecSuppressionSubstituts,
      std::vector<uint32_t>& ACoursPossibles) = 0;
  virtual TypeCausesRefusNonGAEV TesterPassageNonGAEVDuCours(
      uint32_t ACours, std::vector<uint32_t>& ACoursConcernes) = 0;
  virtual TypeCausesRefusNonGAEV TesterPassageNonGAEVDesCours(
      const std::vector<uint32_t>& ACours, std::vector<uint32_t>& ACoursConcernes,
      std::vector<uint32_t>& ACoursAvecSuppressionSubstituts,
      std::vector<uint32_t>& ACoursPossibles) = 0;
  virtual bool ComposanteCompatibleGAEV(uint32_t AGroupe, TypeGenreRessource AGenre,
                                        uint32_t AComposante) = 0;
  virtual bool RessourceCompatibleGAEVDuCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                              const TypeDomaine& ADomaine,
                                              uint32_t ARessourceRemplacee, uint32_t ACours) = 0;
};

}  // namespace calvane
