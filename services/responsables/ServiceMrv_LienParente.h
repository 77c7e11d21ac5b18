#pragma once

// The kinship list (father, mother, guardian...) that pupil-guardian links name. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLienParente(M)                                                    \
  M(void, CreerSurModele, (TypeLienParente&, ALienParente), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (const std::string&, ALibelleLong), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroLienParente), (const std::string&, ALibelleLong)) \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroLienParente),                                    \
    (const std::string&, ALibelleCourt))                                                           \
  M(void, ModifierCodeSconet, (uint32_t, ANumeroLienParente), (const std::string&, ACodeSconet))   \
  M(void, Supprimer, (uint32_t, ANumeroLienParente))
CALVANE_INTERFACE_INVOCABLE(IServiceLienParente, ::calvane::IInterface,
                            "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}",
                            CALVANE_METHODES_IServiceLienParente);

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceLienParente();

// Registers the interface's description; called at start-up.
void EnregistrerServiceLienParente();

}  // namespace calvane
