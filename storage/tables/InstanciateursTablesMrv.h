#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// An instantiator with the table's rank in the load order.
struct TInstanciateurRange {
  uint32_t Rang;
  TInstanciateurTable Instanciateur;
};

// Adds the instantiators of a domain of DomainesTablesMrv.h; made in the
// domain's own unit (InstanciateursDomaine.h).
template <class Domaine>
void AjouterInstanciateursDomaine(std::vector<TInstanciateurRange>& AListe);

// The instantiators of the school base's stored tables, in the order the
// loader runs them: by their rank.
const std::vector<TInstanciateurRange>& InstanciateursTablesMrvParRang();
const std::vector<TInstanciateurTable>& InstanciateursTablesMrv();
// The same list, shared by the images made from it.
const TInstanciateursTables& InstanciateursTablesMrvPartages();

// The instantiator of the stored table ANom among the school base's; raises
// for a name no table has.
const TInstanciateurTable& InstanciateurTableMrv(std::string_view ANom);

}  // namespace calvane
