#pragma once

// The trades; deleting a trade deletes the links of the companies that practise it. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMetier(M)                                             \
  M(void, CreerSurModele, (TypeMetier&, AMetier), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, ModifierLibelle, (uint32_t, ANumeroMetier), (const std::string&, ALibelle))  \
  M(void, Supprimer, (uint32_t, ANumeroMetier))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMetier), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMetier, ::calvane::IInterface,
                            "{BC540842-AFF1-468F-B9F9-30B5C23E90DD}",
                            CALVANE_METHODES_IServiceMetier);

// The links between a company and the trades it practises.
#define CALVANE_METHODES_IServiceRelationEntrepriseMetier(M)                                      \
  M(void, Creer, (uint32_t, ANumeroEntreprise), (uint32_t, ANumeroMetier),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierEntreprise, (uint32_t, ANumeroRelationEntrepriseMetier),                        \
    (uint32_t, ANumeroEntreprise))                                                                \
  M(void, ModifierMetier, (uint32_t, ANumeroRelationEntrepriseMetier), (uint32_t, ANumeroMetier)) \
  M(void, Supprimer, (uint32_t, ANumeroRelationEntrepriseMetier))                                 \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),         \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationEntrepriseMetier, ::calvane::IInterface,
                            "{CE4ED841-434A-4B47-A6C4-CEE8EB26757A}",
                            CALVANE_METHODES_IServiceRelationEntrepriseMetier);

}  // namespace calvane
