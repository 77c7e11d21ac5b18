#pragma once

// The functions that people hold in a company. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceFonctionEntreprise(M)                                    \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierNom, (uint32_t, ANumeroFonctionEntreprise), (const std::string&, ANom)) \
  M(void, Supprimer, (uint32_t, ANumeroFonctionEntreprise))                               \
  M(TRef<IResultat>, SupprimerTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauFonctionsEntreprise),                          \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceFonctionEntreprise, ::calvane::IInterface,
                            "{E59B2996-35B5-4788-846C-D563985E6AEA}",
                            CALVANE_METHODES_IServiceFonctionEntreprise);

}  // namespace calvane
