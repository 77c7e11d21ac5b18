#pragma once

// Reads a domain's table of stored tables (schooldata/<domaine>/TablesMrv*.h)
// into instantiators. The stored class of each row's table is the one its
// stored header declares beside it:
//
//   TRuzSousFamille RuzDeTable(const TXiSousFamille*);
//
// and, for a table that declares none, its row stored as it stands
// (TRuzXiMrvDeLigne).

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "schooldata/tables/PremieresVersionsTable.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

class TInstanciateursDomaine {
 public:
  explicit TInstanciateursDomaine(std::vector<TInstanciateurTable>& AListe) : FListe(AListe) {}

  template <class TXi>
  void Table(std::string_view ANom, TPremieresVersions AVersions) {
    using TRuz = typename decltype(FormeStockee<TXi>())::type;
    FListe.push_back({ANom, [ANom, versions = std::move(AVersions)](TRuzBaseMrv& ABase) -> TRuzXi* {
                        return ABase.AjouterTable<TRuz, TXi>(versions.Pour(ABase.ProduitLu()),
                                                             std::string(ANom));
                      }});
  }

 private:
  template <class TXi>
  static auto FormeStockee() {
    if constexpr (requires { RuzDeTable(static_cast<const TXi*>(nullptr)); })
      return std::type_identity<decltype(RuzDeTable(static_cast<const TXi*>(nullptr)))>{};
    else
      return std::type_identity<TRuzXiMrvDeLigne<TXi>>{};
  }

  std::vector<TInstanciateurTable>& FListe;
};

// The instantiator of the stored table ANom among the school base's; raises
// for a name no table has.
const TInstanciateurTable& InstanciateurTableMrv(std::string_view ANom);

}  // namespace calvane
