/*
 * Declares the service that ties contents and homework to a homework-book entry, from one method
 * list shared with the .cpp. A link is created from an entry and an element, and the number handed
 * back then identifies the link in the calls that reorder, re-attach or delete it.
 */
#pragma once

// The links between a homework-book entry and its course contents and homework. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The slots follow the order of these entries, so an existing one must keep its place. An element
// is named by genre and number together, since the number alone does not say whether it is a
// content or a homework. CreerDeProgression also records the progression link the element came
// from, which ModifierRelationDossierProgressionElement can change later.
#define CALVANE_METHODES_IServiceRelationCahierDeTexteElement(M)                              \
  M(void, CreerSurModele, (TypeRelationCahierDeTexteElement&, ARelationCahierDeTexteElement), \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Creer, (uint32_t, ANumeroCahierDeTexte), (TypeGenreElementCDT, AGenreElementCDT),   \
    (uint32_t, ANumeroElementCDT), (TSortie<uint32_t>, ANumeroCree))                          \
  M(void, CreerDeProgression, (uint32_t, ANumeroCahierDeTexte),                               \
    (TypeGenreElementCDT, AGenreElementCDT), (uint32_t, ANumeroElementCDT),                   \
    (uint32_t, ANumeroRelationDossierProgressionElement), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, ModifierOrdre, (uint32_t, ANumeroRelationCahierDeTexteElement), (int32_t, AOrdre))  \
  M(void, ModifierRelationDossierProgressionElement,                                          \
    (uint32_t, ANumeroRelationCahierDeTexteElement),                                          \
    (uint32_t, ANumeroRelationDossierProgressionElement))                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationCahierDeTexteElement))                         \
  M(TRef<IResultat>, SupprimerTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauRelationsCahierDeTexteElement),                    \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationCahierDeTexteElement, ::calvane::IInterface,
                            "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}",
                            CALVANE_METHODES_IServiceRelationCahierDeTexteElement);

void EnregistrerServiceRelationCahierDeTexteElement();

}  // namespace calvane
