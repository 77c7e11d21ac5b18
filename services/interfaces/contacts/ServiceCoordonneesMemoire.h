#pragma once

// The addresses kept apart from the school's contact rows, for the national database's mirror
// rows: made from a record, rewritten, their town or country set, deleted. Served to the base's
// own services only. The slot numbers are those of the method list.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCoordonneesMemoire(M)                                           \
  M(void, CreerMemoireSurModele, (TypeCoordonnees&, ACoordonneesMemoire),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierMemoireSurModele, (uint32_t, ANumeroCoordonneesMemoire),                       \
    (const TypeCoordonnees&, ACoordonneesMemoire))                                               \
  M(void, ModifierVilleMemoire, (uint32_t, ANumeroCoordonneesMemoire), (uint32_t, ANumeroVille)) \
  M(TRef<IResultat>, ModifierVilleTableauMemoire,                                                \
    (const std::vector<uint32_t>&, ATableauCoordonneesMemoire), (uint32_t, ANumeroVille),        \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierPaysMemoire, (uint32_t, ANumeroCoordonneesMemoire), (uint32_t, ANumeroPays))   \
  M(TRef<IResultat>, ModifierPaysTableauMemoire,                                                 \
    (const std::vector<uint32_t>&, ATableauCoordonneesMemoire), (uint32_t, ANumeroPays),         \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, SupprimerMemoire, (uint32_t, ANumeroCoordonneesMemoire))                               \
  M(TRef<IResultat>, SupprimerTableauMemoire,                                                    \
    (const std::vector<uint32_t>&, ATableauCoordonneesMemoire),                                  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceCoordonneesMemoire, ::calvane::IInterface,
                            "{1D33971E-4492-45CD-82A2-706F86228B28}",
                            CALVANE_METHODES_IServiceCoordonneesMemoire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoordonneesMemoire();

}  // namespace calvane
