#pragma once

// The service of the companies' professional domains. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceDomaineProfessionnel(M)                           \
  M(void, CreerSurModele, (TypeDomaineProfessionnel&, ADomaineProfessionnel),      \
    (TSortie<uint32_t>, ANumeroCree))                                              \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierLibelle, (uint32_t, ANumeroDomaineProfessionnel),                \
    (const std::string&, ALibelle))                                                \
  M(void, Supprimer, (uint32_t, ANumeroDomaineProfessionnel))                      \
  M(TRef<IResultat>, SupprimerTableau,                                             \
    (const std::vector<uint32_t>&, ATableauDomainesProfessionnel),                 \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceDomaineProfessionnel, ::calvane::IInterface,
                            "{608266F8-98EC-4894-BE7B-BEE2C102B749}",
                            CALVANE_METHODES_IServiceDomaineProfessionnel);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDomaineProfessionnel();

}  // namespace calvane
