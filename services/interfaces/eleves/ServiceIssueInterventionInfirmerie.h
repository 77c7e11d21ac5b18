#pragma once

// The service of the reference list of infirmary visits' outcomes, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceIssueInterventionInfirmerie(M)                             \
  M(void, CreerSurModele, (TypeIssueInterventionInfirmerie&, AIssueInterventionInfirmerie), \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, ModifierLibelle, (uint32_t, ANumeroIssueInterventionInfirmerie),                  \
    (const std::string&, ALibelle))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroIssueInterventionInfirmerie))                        \
  M(TRef<IResultat>, SupprimerTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauIssuesInterventionsInfirmerie),                  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceIssueInterventionInfirmerie, ::calvane::IInterface,
                            "{8A2F3011-CB37-4A20-8AF7-302517E99F3E}",
                            CALVANE_METHODES_IServiceIssueInterventionInfirmerie);

// Registers the interface's description; called at start-up.
void EnregistrerServiceIssueInterventionInfirmerie();

}  // namespace calvane
