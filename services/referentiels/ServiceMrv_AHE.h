/*
 * Declares the calls that create, change and delete AHE rows, from a single macro list that both
 * the interface declaration and its implementation expand. Rows are designated by number; changes
 * of kind and of the GEP flag also exist for a whole array.
 */
#pragma once

// The AHE rows, of the establishment or of the academy, that teachers are linked to. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// No entry states its slot number, so the order of the lines matters: inserting, removing or
// swapping one can shift the slots that callers rely on. The array forms return an IResultat to be
// examined, whereas the single forms return nothing.
#define CALVANE_METHODES_IServiceAHE(M)                                                         \
  M(void, CreerSurModele, (TypeAHE&, AAHE), (TSortie<uint32_t>, ANumeroCree))                   \
  M(void, ModifierCode, (uint32_t, ANumeroAHE), (const std::string&, ACode))                    \
  M(void, ModifierLibelle, (uint32_t, ANumeroAHE), (const std::string&, ALibelle))              \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroAHE), (const std::string&, ALibelleLong))      \
  M(void, ModifierGenre, (uint32_t, ANumeroAHE), (TypeGenreAHE, AGenre))                        \
  M(TRef<IResultat>, ModifierGenreTableau, (const std::vector<uint32_t>&, ATableauAHE),         \
    (TypeGenreAHE, AGenre), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierDepuisGEP, (uint32_t, ANumeroAHE), (bool, ADepuisGEP))                        \
  M(TRef<IResultat>, ModifierDepuisGEPTableau, (const std::vector<uint32_t>&, ATableauAHE),     \
    (bool, ADepuisGEP), (TypeOptionOperationTableau, AOption))                                  \
  M(void, Supprimer, (uint32_t, ANumeroAHE))
CALVANE_INTERFACE_INVOCABLE(IServiceAHE, ::calvane::IInterface,
                            "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}", CALVANE_METHODES_IServiceAHE);

}  // namespace calvane
