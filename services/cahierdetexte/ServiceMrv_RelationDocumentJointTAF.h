/*
 * Declares the service for document attachments through a method list that the .cpp expands a
 * second time. Creer takes the document and the element it goes with; the other calls take the
 * numbers of existing links, not of documents.
 */
#pragma once

// The links between a document and the course contents and homework it is attached to. The
// slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the entries fixes the slots. ASuppressionElementCDT comes with both deletions, so
// the caller decides each time about the content or homework at the other end of the link.
#define CALVANE_METHODES_IServiceRelationDocumentJointTAF(M)                                      \
  M(void, Creer, (uint32_t, ANumeroDocumentJoint), (TypeGenreElementCDT, AGenreElementCDT),       \
    (uint32_t, ANumeroElementCDT), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, Modifier, (uint32_t, ANumeroRelationDocumentJointTAF),                                  \
    (TypeRelationDocumentJointTAF&, ARelationDocumentJointTAF))                                   \
  M(void, Supprimer, (uint32_t, ANumeroRelationDocumentJointTAF), (bool, ASuppressionElementCDT)) \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauRelationsDocumentJointTAF),                            \
    (bool, ASuppressionElementCDT), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationDocumentJointTAF, ::calvane::IInterface,
                            "{89B996CA-F0A0-46D4-9EB1-1D30C9556461}",
                            CALVANE_METHODES_IServiceRelationDocumentJointTAF);

void EnregistrerServiceRelationDocumentJointTAF();

}  // namespace calvane
