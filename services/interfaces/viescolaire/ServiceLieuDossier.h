#pragma once

// The service of the places of school-life files and internships, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLieuDossier(M)                                                \
  M(void, CreerSurModele, (TypeLieuDossier&, ALieuDossier), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, Creer, (TypeGenreLieuDossier, AGenreLieu), (const std::string&, ANom),               \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, ModifierSurModele, (uint32_t, ANumeroLieuDossier), (TypeLieuDossier&, ALieuDossier)) \
  M(void, ModifierNom, (uint32_t, ANumeroLieuDossier), (const std::string&, ANom))             \
  M(void, Supprimer, (uint32_t, ANumeroLieuDossier))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauLieuxDossier),   \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceLieuDossier, ::calvane::IInterface,
                            "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}",
                            CALVANE_METHODES_IServiceLieuDossier);

// Registers the interface's description; called at start-up.
void EnregistrerServiceLieuDossier();

}  // namespace calvane
