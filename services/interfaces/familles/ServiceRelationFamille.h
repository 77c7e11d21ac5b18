/*
 * Declares the interface that creates, edits, copies and deletes the links between a sub-family
 * and an element. An element is given by its kind together with its number, while an existing link
 * is edited or deleted by the link's own number.
 */
#pragma once

// The service of the memberships of elements in sub-families, of the kinds their family
// accepts. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// MettreAJourSousFamillesElements takes one kind for its whole array, so elements of two kinds
// need two calls. Its three arrays share one type: elements, new sub-families, then sub-families
// to leave; a swap compiles without warning. CopierArticles likewise takes two plain numbers,
// source before destination: 5 then 8 copies from element 5 to element 8.
#define CALVANE_METHODES_IServiceRelationFamille(M)                                              \
  M(void, Creer, (uint32_t, ANumeroSousFamille), (TypeGenreFamille, AGenreFamilleElement),       \
    (uint32_t, ANumeroElement), (TSortie<uint32_t>, ANumeroCree))                                \
  M(void, ModifierSurModele, (uint32_t, ANumeroRelationFamille),                                 \
    (TypeRelationFamille&, ARelationFamille))                                                    \
  M(void, Supprimer, (uint32_t, ANumeroRelationFamille))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelationsFamille), \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(TRef<IResultat>, MettreAJourSousFamillesElements, (TypeGenreFamille, AGenreElements),        \
    (const std::vector<uint32_t>&, ANumerosElements),                                            \
    (const std::vector<uint32_t>&, ANouveauxNumerosSousFamilles),                                \
    (const std::vector<uint32_t>&, ANumerosSousFamillesALaisser),                                \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(TRef<IResultat>, CopierArticles, (TypeGenreFamille, AGenreFamilleElement),                   \
    (uint32_t, ANumeroElementSrc), (uint32_t, ANumeroElementDest),                               \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationFamille, ::calvane::IInterface,
                            "{F18DA70A-727D-42B2-A5F6-F686E26035AC}",
                            CALVANE_METHODES_IServiceRelationFamille);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationFamille();

}  // namespace calvane
