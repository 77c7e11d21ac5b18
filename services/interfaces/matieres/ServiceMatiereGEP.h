/*
 * Declares the invocable interface over the national subjects. A subject is created only from a
 * filled TypeMatiereGEP, whose number comes back in ANumeroCree; its fields are then changed one
 * call at a time.
 */
#pragma once

// The national database's subjects, one set per establishment: made, their fields set, moved to
// another establishment, deleted with their links. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The transfer takes the destination first and the source establishments after it, whereas
// SupprimerTableau starts with its array. It acts on whole establishments, while
// ModifierEtablissementBase moves a single subject by its number. Both deletions make the caller
// choose, with ADeleteRelationGEP, what happens to the links, and in the array form that one
// choice holds for every subject listed. ModifierLibelle and ModifierLibelleLong are separate
// calls, so changing one label does not carry the other along.
#define CALVANE_METHODES_IServiceMatiereGEP(M)                                                    \
  M(void, CreerSurModele, (TypeMatiereGEP&, AMatiereGEP), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, ModifierMatricule, (uint32_t, ANumeroMatiereGEP), (const std::string&, AMatricule))     \
  M(void, ModifierCode, (uint32_t, ANumeroMatiereGEP), (const std::string&, ACode))               \
  M(void, ModifierLibelle, (uint32_t, ANumeroMatiereGEP), (const std::string&, ALibelle))         \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroMatiereGEP), (const std::string&, ALibelleLong)) \
  M(void, ModifierETP, (uint32_t, ANumeroMatiereGEP), (bool, AETP))                               \
  M(void, ModifierTraite, (uint32_t, ANumeroMatiereGEP), (bool, ATraite))                         \
  M(void, ModifierEtablissementBase, (uint32_t, ANumeroMatiereGEP),                               \
    (uint32_t, ANumeroEtablissementBase))                                                         \
  M(void, TransfererDEtablissementsVersEtablissement, (uint32_t, ANumeroEtablissementDest),       \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                       \
  M(void, Supprimer, (uint32_t, ANumeroMatiereGEP), (bool, ADeleteRelationGEP))                   \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMatieresGEP),       \
    (bool, ADeleteRelationGEP), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMatiereGEP, ::calvane::IInterface,
                            "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}",
                            CALVANE_METHODES_IServiceMatiereGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMatiereGEP();

}  // namespace calvane
