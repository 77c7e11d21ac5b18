#pragma once

// The national database's curricula: made from a row, their fields set, their statistical group
// set one by one or for many, deleted with what points to them. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMEFGEP(M)                                                     \
  M(void, CreerSurModele, (TypeMEFGEP&, AMEFGEP), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierMatricule, (uint32_t, ANumeroMEFGEP), (const std::string&, AMatricule))      \
  M(void, ModifierLibelle, (uint32_t, ANumeroMEFGEP), (const std::string&, ALibelle))          \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroMEFGEP), (const std::string&, ALibelleLong))  \
  M(void, ModifierEffectif, (uint32_t, ANumeroMEFGEP), (uint32_t, AEffectif))                  \
  M(void, ModifierMEFStat4, (uint32_t, ANumeroMEFGEP), (uint32_t, ANumeroMEFStat4))            \
  M(TRef<IResultat>, ModifierMEFStat4Tableau, (const std::vector<uint32_t>&, ATableauMEFsGEP), \
    (uint32_t, ANumeroMEFStat4), (TypeOptionOperationTableau, AOption))                        \
  M(void, Supprimer, (uint32_t, ANumeroMEFGEP))                                                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMEFsGEP),        \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMEFGEP, ::calvane::IInterface,
                            "{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}",
                            CALVANE_METHODES_IServiceMEFGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMEFGEP();

}  // namespace calvane
