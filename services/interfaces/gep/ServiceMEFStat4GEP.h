#pragma once

// The statistical groups of the national curricula: made, their allowance flag set, deleted
// leaving their curricula without group. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMEFStat4GEP(M)                                               \
  M(void, CreerSurModele, (TypeMEFStat4GEP&, AMEFStat4GEP), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ACode), (TSortie<uint32_t>, ANumeroCree))               \
  M(void, ModifierIndemnitePP, (uint32_t, ANumeroMEFStat4GEP), (bool, AIndemnitePP))          \
  M(void, Supprimer, (uint32_t, ANumeroMEFStat4GEP))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMEFStat4GEP),   \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMEFStat4GEP, ::calvane::IInterface,
                            "{5585DEE7-B80F-4E06-9A3B-404486E60635}",
                            CALVANE_METHODES_IServiceMEFStat4GEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMEFStat4GEP();

}  // namespace calvane
