/*
 * Declares the service that creates, dereferences and deletes links between a teacher and a GEP
 * record, from one method list shared with the implementation macro.
 */
#pragma once

// The service of the links of teachers to their national staff records; the link carries the
// individual number into the teacher's row. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the rows fixes the slots: moving or removing one renumbers those after it. Creer
// takes the numbers of the two rows to link, while the later methods take the number of the link
// itself. The Tableau forms work on several links and return an IResultat instead of void.
#define CALVANE_METHODES_IServiceRelationProfesseurProfesseurGEP(M)                           \
  M(void, CreerSurModele,                                                                     \
    (TypeRelationProfesseurProfesseurGEP&, ARelationProfesseurProfesseurGEP),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroProfesseurGEP),             \
    (const std::string&, AIndividuGEP), (TSortie<uint32_t>, ANumeroCree))                     \
  M(void, DeferencerGEP, (uint32_t, ANumeroRelationProfesseurProfesseurGEP))                  \
  M(TRef<IResultat>, DeferencerGEPTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))                                                    \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfesseurProfesseurGEP))                      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),     \
    (TypeOptionOperationTableau, AOption))
// Identifier and list belong together: callers rely on both.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfesseurProfesseurGEP, ::calvane::IInterface,
                            "{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}",
                            CALVANE_METHODES_IServiceRelationProfesseurProfesseurGEP);

}  // namespace calvane
