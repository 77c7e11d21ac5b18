#pragma once

// The room each teacher receives in during a parents' meeting session. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationSessionRencontreProfSalle(M)                    \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroSalle),                \
    (uint32_t, ANumeroSessionRencontre), (TSortie<uint32_t>, ANumeroCree))               \
  M(void, AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero,                     \
    (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroSession), (uint32_t, ANumeroSalle), \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, ModifierSalle, (uint32_t, ANumeroRelationSessionRencontreProfSalle),           \
    (uint32_t, ANumeroSalle))                                                            \
  M(void, Supprimer, (uint32_t, ANumeroRelationSessionRencontreProfSalle))               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMachs),    \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSessionRencontreProfSalle, ::calvane::IInterface,
                            "{F67406AD-C152-49B5-B608-6522E4F97182}",
                            CALVANE_METHODES_IServiceRelationSessionRencontreProfSalle);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceRelationSessionRencontreProfSalle();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationSessionRencontreProfSalle();

}  // namespace calvane
