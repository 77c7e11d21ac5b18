#pragma once

// The service of the teachers who assess a level's competence item in a class, found in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationItemNiveauProfesseur(M)                         \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroRelationItemNiveau),   \
    (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))                         \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroRelationItemNiveau),                \
    (uint32_t, ANumeroClasse), (const std::vector<uint32_t>&, ATableauProfesseurs),      \
    (TypeOptionOperationTableau, AOption))                                               \
  M(void, Supprimer, (uint32_t, ANumeroRelationItemNiveauProfesseur))                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationItemNiveauProfesseur, ::calvane::IInterface,
                            "{68EC08AA-9578-42EA-AB24-183357E42BD8}",
                            CALVANE_METHODES_IServiceRelationItemNiveauProfesseur);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationItemNiveauProfesseur();

}  // namespace calvane
