#pragma once

// What the tables ask of the curriculum service of the school base, found
// in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"

namespace calvane {

struct IServiceFiliere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C75F00F6-BF95-4B49-A337-6B4E1E978314}");
  // Creates a user curriculum of that kind and labels; answers its number.
  virtual uint32_t Creer(TypeGenreFiliere AGenre, const std::string& ALibelleCourt,
                         const std::string& ALibelleLong) = 0;
  // Sets the curriculum's short label, predefined or not.
  virtual void ModifierLibelleCourt(uint32_t ANumeroFiliere, const std::string& ALibelleCourt) = 0;
};

}  // namespace calvane
