#pragma once

// The service of the hour contributions of national teacher records to national disciplines.
// It serves the other services of the base only: a peer's invocation is refused. The slot
// numbers are those of its description all the same.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/Duree.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationProfesseurGEPDisciplineGEP(M)               \
  M(void, Creer, (uint32_t, ANumeroProfesseurGEP), (uint32_t, ANumeroDisciplineGEP), \
    (TypeDuree, AApportHoraire), (bool, ACumulerApportSiExistant),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfesseurGEPDisciplineGEP))          \
  M(TRef<IResultat>, SupprimerTableau,                                               \
    (const std::vector<uint32_t>&, ATableauRelationsProfesseurGEPDisciplineGEP),     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfesseurGEPDisciplineGEP, ::calvane::IInterface,
                            "{0AC01804-2F01-4079-872A-F473180742A6}",
                            CALVANE_METHODES_IServiceRelationProfesseurGEPDisciplineGEP);

}  // namespace calvane
