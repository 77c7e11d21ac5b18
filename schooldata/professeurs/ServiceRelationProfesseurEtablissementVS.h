#pragma once

// The service relating teachers to the establishments whose school life they take part in,
// found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationProfesseurEtablissementVS(M)                     \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroEtablissement),         \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfesseurEtablissementVS))                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))                                                \
  M(void, DefinirEtablissementPourProfesseur, (uint32_t, ANumeroProfesseur),              \
    (const std::vector<uint32_t>&, ATableauEtablissements))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfesseurEtablissementVS, ::calvane::IInterface,
                            "{D6D9115A-AC85-44ED-BA3F-F9127FE75B3B}",
                            CALVANE_METHODES_IServiceRelationProfesseurEtablissementVS);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationProfesseurEtablissementVS();

}  // namespace calvane
