#pragma once

// The host structures in which the measure of a sanction is carried out; a deleted structure
// is first taken off its sanctions. Two operation names keep the spelling their peers know.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"

namespace calvane {

#define CALVANE_METHODES_IServiceStructureAccueil(M)                                              \
  M(void, CreerSurModele, (TypeStructureAccueil&, AStructureAccueil),                             \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))                    \
  M(void, ModifierSurModele, (uint32_t, ANumeroStructureAccueil),                                 \
    (TypeStructureAccueil&, AStructureAccueil))                                                   \
  M(void, ModiferNom, (uint32_t, ANumeroStructureAccueil), (const std::string&, ANom))            \
  M(void, ModiferCoordonnees, (uint32_t, ANumeroStructureAccueil), (uint32_t, ANumeroCoordonnes)) \
  M(void, Supprimer, (uint32_t, ANumeroStructureAccueil))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauStructureAccueil),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceStructureAccueil, ::calvane::IInterface,
                            "{962C5AC7-3EC2-429D-A00B-40345EA1CF56}",
                            CALVANE_METHODES_IServiceStructureAccueil);

}  // namespace calvane
