#pragma once

// The course level: constraints that depend on the course under evaluation
// only, never on the resource evaluated or on other courses. Closed periods
// and a parent's week choice; the week frequency, the course's own
// unavailabilities and wishes, and the regularity of its sessions.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TBaseXiMrv;
class TValeursPlaces;

// What a soft unavailability whose refusal is switched off still costs.
inline constexpr int32_t kCoutIndisponibiliteSouple = -10;

class TContraintePeriodesClotureesCours : public TContrainteCours {
 public:
  explicit TContraintePeriodesClotureesCours(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
 public:
  explicit TContrainteIndisponibilitesEtVoeuxCours(TBaseXiMrv* ABase);
  // Not for the child of an unplaced parent.
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// Bank holidays and weeks without a working day; substitute sets only.
class TContrainteJoursFeries : public TContrainteCours {
 public:
  explicit TContrainteJoursFeries(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The evaluated weeks whose frequency the week choice leaves out.
TypeDomaine SemainesHorsChoixSemaine(TBaseXiMrv& ABase, const TypeChoixSemaine& AChoix,
                                     const TypeDomaine& ADomaine);

}  // namespace calvane
