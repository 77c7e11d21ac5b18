#pragma once

// The service of the staff members who assess a level's competence item in a class, found in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationItemNiveauPersonnel(M)                          \
  M(void, Creer, (uint32_t, ANumeroPersonnel), (uint32_t, ANumeroRelationItemNiveau),    \
    (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))                         \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroRelationItemNiveau),                \
    (uint32_t, ANumeroClasse), (const std::vector<uint32_t>&, ATableauPersonnels),       \
    (TypeOptionOperationTableau, AOption))                                               \
  M(void, Supprimer, (uint32_t, ANumeroRelationItemNiveauPersonnel))                     \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationItemNiveauPersonnel, ::calvane::IInterface,
                            "{E2A942FA-631C-4391-9181-2DCB4CCE6B22}",
                            CALVANE_METHODES_IServiceRelationItemNiveauPersonnel);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationItemNiveauPersonnel();

}  // namespace calvane
