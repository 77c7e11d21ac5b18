#pragma once

#include "application/utilisateurs/I_InitialisationDroitBUDeMRV.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The rights given to the groups of the users base. The timetabling client's rights are the
// defaults of the group's authorisation kind, restricted to that kind. The school-life client
// keeps its own rights layout: its array is left as it is (empty for a new group), for that
// client to fill.
class TInitialisationDroitBUDeMRV : public TObjetInterfacable,
                                    public virtual IInitialisationDroitBUDeMRV {
  CALVANE_CLASSE(TInitialisationDroitBUDeMRV, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInitialisationDroitBUDeMRV)

 public:
  // The fixed sets of the default "Modification" and "Consultation" groups keep 52 in each of
  // their four limits.
  static constexpr int32_t KLimiteGroupesParDefaut = 52;

  void DroitsAutorisation(TypeGenreAutorisation AGenre,
                          TypeDroitsGenreClientMetier& ADroits) override;
  void DroitsGroupe(TypeGenreAutorisation AGenre, const std::string& ANomGroupe,
                    TypeDroitsGenreClientMetier& ADroits) override;
  // A missing timetabling array gets the kind's defaults; a present one is restricted to what
  // the kind allows.
  void CompleterDroits(TypeGenreAutorisation AGenre, TypeDroitsGenreClientMetier& ADroits) override;
};

}  // namespace calvane
