#pragma once

#include <string>

#include "foundation/utilisateurs/XiUtilisateurs.h"

namespace calvane {

// The rights of the users-base groups for both business clients (timetabling and school life),
// by authorisation kind or by the name of a default group.
struct IInitialisationDroitBUDeMRV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B0E4A7C2-58D1-4F36-9E0B-3C7A1D5F8E24}");
  virtual void DroitsAutorisation(TypeGenreAutorisation AGenre,
                                  TypeDroitsGenreClientMetier& ADroits) = 0;
  virtual void DroitsGroupe(TypeGenreAutorisation AGenre, const std::string& ANomGroupe,
                            TypeDroitsGenreClientMetier& ADroits) = 0;
  virtual void CompleterDroits(TypeGenreAutorisation AGenre,
                               TypeDroitsGenreClientMetier& ADroits) = 0;

 protected:
  ~IInitialisationDroitBUDeMRV() = default;
};

}  // namespace calvane
