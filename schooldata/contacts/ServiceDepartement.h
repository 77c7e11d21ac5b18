#pragma once

// The service of the departments that towns belong to. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceDepartement(M)                                               \
  M(void, CreerSurModele, (TypeDepartement&, ADepartement), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ACode), (const std::string&, ALibelle),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Modifier, (uint32_t, ANumeroDepartement), (TypeDepartement&, ADepartement))         \
  M(void, ModifierCode, (uint32_t, ANumeroDepartement), (const std::string&, ACode))          \
  M(void, ModifierLibelle, (uint32_t, ANumeroDepartement), (const std::string&, ALibelle))    \
  M(void, Supprimer, (uint32_t, ANumeroDepartement))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDepartements),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceDepartement, ::calvane::IInterface,
                            "{16BA345A-69ED-4D14-A3E9-47898F34C081}",
                            CALVANE_METHODES_IServiceDepartement);

// A department's code as it is created: trimmed of blanks and control characters, in upper
// case, and a number padded with zeros to three digits (" 9 " gives "009", "2b" gives "2B").
std::string CodeDepartementNormalise(const std::string& ACode);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDepartement();

}  // namespace calvane
