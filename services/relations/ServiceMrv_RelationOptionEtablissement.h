/*
 * Declares the invocable interface that creates and deletes the links between establishments and
 * speciality options, from one method list shared with its source file.
 */
#pragma once

// The speciality options an establishment offers. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes the number of a speciality-option link first, then the establishment's; both are
// plain integers, so swapped arguments would still compile.
#define CALVANE_METHODES_IServiceRelationOptionEtablissement(M)                                 \
  M(void, Creer, (uint32_t, ANumeroRelationSpecialiteOption), (uint32_t, ANumeroEtablissement), \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Supprimer, (uint32_t, ANumeroRelationOptionEtablissement))                            \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauRelationOptionEtablissement),                        \
    (TypeOptionOperationTableau, AOption))
// The identifier belongs to this interface alone and must not be reused when the declaration is
// copied.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationOptionEtablissement, ::calvane::IInterface,
                            "{DC2E63F0-1165-4B8C-A7D8-08AFE7495B04}",
                            CALVANE_METHODES_IServiceRelationOptionEtablissement);

}  // namespace calvane
