#pragma once

// The orientation options of the school base: three texts each. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceOption(M)                                              \
  M(void, Creer, (const std::string&, AOpt1), (const std::string&, AOpt2),              \
    (const std::string&, AOpt3), (TSortie<uint32_t>, ANumeroCree))                      \
  M(void, Modifier, (uint32_t, ANumeroOption), (TypeOption&, AOption))                  \
  M(void, Supprimer, (uint32_t, ANumeroOption))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauOptions), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceOption, ::calvane::IInterface,
                            "{594F6BB7-4E53-4A37-A738-6BE65148A60A}",
                            CALVANE_METHODES_IServiceOption);

// Registers the interface's description; called at start-up.
void EnregistrerServiceOption();

}  // namespace calvane
