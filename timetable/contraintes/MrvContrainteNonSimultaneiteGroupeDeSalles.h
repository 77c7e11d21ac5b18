#pragma once

// The cousin level of a room of several identical occurrences: it may not
// hold more courses at once than it has occurrences. Also the room-group
// level, as a separate object, for a room taken as part of a group.

#include <memory>
#include <vector>

#include "timetable/contraintes/MrvContrainteCours.h"
#include "timetable/genants/MrvCoursGenants.h"

namespace calvane {

class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
 public:
  explicit TContrainteNonSimultaneiteGroupeDeSalles(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // A parent course or a replaced resource counts occurrences without
  // refusing as it goes: Finaliser compares them with each start's need.
  bool SansLimite() const;

  // Per place of the week, the weeks an unlocked, a locked cousin holds it.
  std::vector<TypeDomaine> FOuGroupeSalleOccupe;
  std::vector<TypeDomaine> FOuGroupeSalleOccupeVerrouille;
  std::unique_ptr<TGenantsParPlace> FGenants;
  // The course needs more occurrences than the room has: all refused.
  bool FTropDemande = false;
};

}  // namespace calvane
