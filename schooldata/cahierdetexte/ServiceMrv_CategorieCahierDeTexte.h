/*
 * Declares the remote interface for managing content categories, generated from one macro list
 * that the source file uses again for its table. A category can be made from a whole record or
 * from a label, and changed in the same two ways. Single operations return void, and the deletion
 * of several returns an IResultat.
 */
#pragma once

// The categories of the course contents; the built-in ones may be neither changed nor deleted.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// A slot follows from the place in the list, so ModifierLibelle moves if anything is inserted
// before it. The record parameters are non-const references, unlike the labels, so an
// implementation may write into the caller's record.
#define CALVANE_METHODES_IServiceCategorieCahierDeTexte(M)                         \
  M(void, CreerSurModele, (TypeCategorieCahierDeTexte&, ACategorieCahierDeTexte),  \
    (TSortie<uint32_t>, ANumeroCree))                                              \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroCategorieCahierDeTexte),                     \
    (TypeCategorieCahierDeTexte&, ACategorieCahierDeTexte))                        \
  M(void, ModifierLibelle, (uint32_t, ANumeroCategorieCahierDeTexte),              \
    (const std::string&, ALibelle))                                                \
  M(void, Supprimer, (uint32_t, ANumeroCategorieCahierDeTexte))                    \
  M(TRef<IResultat>, SupprimerTableau,                                             \
    (const std::vector<uint32_t>&, ATableauCategoriesCahierDeTexte),               \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceCategorieCahierDeTexte, ::calvane::IInterface,
                            "{910C0A09-8419-494C-8221-8D9FF0A58563}",
                            CALVANE_METHODES_IServiceCategorieCahierDeTexte);

// To be called before the interface is looked up in the registry.
void EnregistrerServiceCategorieCahierDeTexte();

}  // namespace calvane
