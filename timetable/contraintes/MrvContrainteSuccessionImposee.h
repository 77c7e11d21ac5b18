#pragma once

// A couple's courses follow each other in consecutive half-days, or days:
// once a cousin of the couple fills a slot, the course keeps to that slot or
// the ones just before and after it, the half-days off skipped; between two
// filled slots, it fills the gap.

#include <array>
#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "timetable/contraintes/MrvContrainteOrdreHebdo.h"

namespace calvane {

class TContrainteCoupleMatieres;

class TContrainteSuccessionImposee : public TContrainteTransitoireGlobale {
 public:
  TContrainteSuccessionImposee(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple);
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // 0 morning, 1 afternoon, 2 whole day.
  struct TypeCreneau {
    uint32_t Jour = 0;
    uint32_t Moitie = 0;
  };
  bool EstLibre(const TypeCreneau& ACreneau) const;
  // The slot after (or before) within the week; AEnroule when it wraps.
  TypeCreneau Voisin(const TypeCreneau& ACreneau, bool AApres, bool& AEnroule) const;

  TContrainteCoupleMatieres& FCouple;
  // [day][slot]: [0] the weeks a cousin fills it, [1] those a weekly cousin does.
  std::array<std::array<std::array<TypeDomaine, 2>, 3>, 7> FDomaineRempli{};
  TypeDomaine FDomaineAvecCousins;
  bool FParJoursEntiers = true;
};

}  // namespace calvane
