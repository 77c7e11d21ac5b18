/*
 * Declares the invocable interface for the links between forecast father services and their
 * children. Links are created from a model record or from two service numbers, then deleted singly
 * or in bulk by their own numbers.
 */
#pragma once

// The links from a forecast father service to its children. The slot numbers travel on the
// wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes the father first and the child second; both are uint32_t, so a swap compiles and
// reverses the link. No entry alters an existing link, so changing one of its ends through this
// interface means deleting it and creating another.
#define CALVANE_METHODES_IServiceRelationServicesPrevisionnels(M)                               \
  M(void, CreerSurModele, (TypeRelationServicesPrevisionnels&, ARelationServicesPrevisionnels), \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (uint32_t, ANumeroServicePere), (uint32_t, ANumeroServiceFils),                \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Supprimer, (uint32_t, ANumeroRelationServicesPrevisionnels))                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationServicesPrevisionnels, ::calvane::IInterface,
                            "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}",
                            CALVANE_METHODES_IServiceRelationServicesPrevisionnels);

}  // namespace calvane
