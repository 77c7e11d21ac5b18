/*
 * Declares an invocable service that creates, modifies and deletes specialities, from a whole
 * record or from a label and an orientation number. The method list is a macro, so the declaration
 * here and the implementation in the .cpp expand the same text.
 */
#pragma once

// The specialities that refine an orientation choice. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Both creation methods hand back the new number through ANumeroCree, as they return void. The
// TypeSpecialite arguments are non-const references, so an implementation may change the caller's
// record.
#define CALVANE_METHODES_IServiceSpecialite(M)                                              \
  M(void, CreerSurModele, (TypeSpecialite&, ASpecialite), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ALibelle), (uint32_t, ANumeroOrientation),            \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, Modifier, (uint32_t, ANumeroSpecialite), (TypeSpecialite&, ASpecialite))          \
  M(void, Supprimer, (uint32_t, ANumeroSpecialite))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSpecialite),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSpecialite, ::calvane::IInterface,
                            "{467A8837-B8BB-4319-B946-892B8937073B}",
                            CALVANE_METHODES_IServiceSpecialite);

}  // namespace calvane
