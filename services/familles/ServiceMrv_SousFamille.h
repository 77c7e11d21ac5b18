#pragma once

// The service of the sub-families that divide a family; deleting one takes its members out
// of the family. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSousFamille(M)                                              \
  M(void, Creer, (const std::string&, ANom), (uint32_t, ANumeroFamille),                     \
    (TSortie<uint32_t>, ANumeroCree))                                                        \
  M(void, ModifierNom, (uint32_t, ANumeroSousFamille), (const std::string&, ANom))           \
  M(void, Supprimer, (uint32_t, ANumeroSousFamille))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSousFamilles), \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceSousFamille, ::calvane::IInterface,
                            "{A2F736F8-9D7C-443D-A1F3-B922DAF630D9}",
                            CALVANE_METHODES_IServiceSousFamille);

// Registers the interface's description; called at start-up.
void EnregistrerServiceSousFamille();

}  // namespace calvane
