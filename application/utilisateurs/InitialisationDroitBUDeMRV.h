#pragma once

#include "application/utilisateurs/I_InitialisationDroitBUDeMRV.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The rights given to the groups of the users base, for both business clients. By kind: the
// defaults of the group's authorisation kind (the timetabling client's restricted to that kind).
// By the name of a default group: the staff functions' groups get school-life rights of their
// own, the other groups their kind's set without the sending of SMS; the "Modification" and
// consultation groups keep 52 in each timetabling limit.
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
  // A missing array gets the kind's defaults; a present one is restricted to what the kind
  // allows.
  void CompleterDroits(TypeGenreAutorisation AGenre, TypeDroitsGenreClientMetier& ADroits) override;
};

}  // namespace calvane
