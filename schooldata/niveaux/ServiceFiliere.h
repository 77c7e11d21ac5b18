#pragma once

// What the tables ask of the curriculum service of the school base, found
// in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"

namespace calvane {

struct IServiceFiliere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{29CD92A2-B343-430B-BE17-A59C80177A57}");
  // Creates a user curriculum of that kind and labels; answers its number.
  virtual uint32_t Creer(TypeGenreFiliere AGenre, const std::string& ALibelleCourt,
                         const std::string& ALibelleLong) = 0;
};

}  // namespace calvane
