#pragma once

// Turning a course into a GAEV course or back: every partition the change reaches switches at
// once and its parts' links are rewritten. The slot numbers of the remote interface travel on
// the wire; the integrity interface is local only.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/classes/ServiceIntegriteGAEV.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGestionGAEV(M)                                              \
  M(void, ModifierGAEVDuCours, (uint32_t, ANumeroCours), (const TypeDateEffet&, ADateEffet), \
    (bool, AGAEV), (bool, AAutoriserSuppressionSubstituts), (bool, APropagerPartitions),     \
    (const std::vector<uint32_t>&, ATableauPartitions))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionGAEV, ::calvane::IInterface,
                            "{7D8D5976-BDC5-4605-81FA-6D8EF17C55E8}",
                            CALVANE_METHODES_IServiceGestionGAEV);

// The names of the causes present, in ascending value, run together.
std::string NomsCausesRefusGAEV(TypeCausesRefusGAEV ACauses, bool ASansSubstituts);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGestionGAEV();

// Registers the interface's description; called at start-up.
void EnregistrerServiceGestionGAEV();

}  // namespace calvane
