#pragma once

// The referential of internship subjects; a subject goes with the offers and the internships
// that have it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSujetDeStage(M)                                                \
  M(void, CreerSurModele, (TypeSujetDeStage&, ASujetDeStage), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, ModifierLibelle, (uint32_t, ANumeroSujetDeStage), (const std::string&, ALibelle))     \
  M(void, Supprimer, (uint32_t, ANumeroSujetDeStage))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSujetsDeStage),   \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSujetDeStage, ::calvane::IInterface,
                            "{922B39F8-5052-4271-9D27-A5620A6D7A94}",
                            CALVANE_METHODES_IServiceSujetDeStage);

}  // namespace calvane
