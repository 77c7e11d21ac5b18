/*
 * Declares the service that gives teachers a progression and sets whether they own it, from a list
 * the .cpp expands again. Each action exists for one item and for a batch, the batch form
 * answering with an IResultat.
 */
#pragma once

// The teachers of a progression, owners or not. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the entries fixes the slots. CreerTableau expects teacher numbers and
// ModifierProprieteTableau link numbers; both are vectors of uint32_t, so the compiler does not
// catch a mix-up.
#define CALVANE_METHODES_IServiceRelationProgressionProfesseur(M)                                 \
  M(void, Creer, (uint32_t, ANumeroProgression), (uint32_t, ANumeroProfesseur),                   \
    (bool, AProprietaire), (TSortie<uint32_t>, ANumeroCree))                                      \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroProgression),                                \
    (const std::vector<uint32_t>&, ATableauProfesseurs), (bool, AProprietaire),                   \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierPropriete, (uint32_t, ANumeroRelationProgressionProfesseur),                    \
    (bool, AProprietaire))                                                                        \
  M(TRef<IResultat>, ModifierProprieteTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (bool, AProprietaire), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProgressionProfesseur, ::calvane::IInterface,
                            "{3711390F-8D5D-45FC-9C43-71B09CA31120}",
                            CALVANE_METHODES_IServiceRelationProgressionProfesseur);

void EnregistrerServiceRelationProgressionProfesseur();

}  // namespace calvane
