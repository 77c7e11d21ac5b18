#pragma once

// What the tables ask of the establishment-base service of the school base,
// found in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"

namespace calvane {

struct IServiceEtablissementBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DCA30121-CDF0-490C-B863-C402429402F1}");
  // Creates an establishment of the base of that rank, with its
  // establishment row; answers its number.
  virtual uint32_t Creer(TypeRangEtablissement ARang, const std::string& ANom,
                         const std::string& ANumeroRNE) = 0;
};

}  // namespace calvane
