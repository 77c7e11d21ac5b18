/*
 * Declares an invocable service that creates, changes and deletes teacher-to-AHE links, each link
 * being known by its own number once created. The methods are written once as a macro list, which
 * the interface declaration expands here and the implementation macro expands in the .cpp.
 */
#pragma once

// The service of the teachers' AHE entries with their durations. The slot numbers travel on
// the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// No entry carries an explicit slot number, so keep the order and the signatures stable.
// CreerSurModele takes its record by non-const reference, which lets an implementation write into
// the caller's object.
#define CALVANE_METHODES_IServiceRelationProfAHE(M)                                              \
  M(void, CreerSurModele, (TypeRelationProfAHE&, ARelationProfAHE),                              \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroAHE), (TypeDuree, ADureeAHE),  \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierDuree, (uint32_t, ANumeroRelationProfAHE), (TypeDuree, ADureeAHE))             \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfAHE))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelationsProfAHE), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfAHE, ::calvane::IInterface,
                            "{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}",
                            CALVANE_METHODES_IServiceRelationProfAHE);

}  // namespace calvane
