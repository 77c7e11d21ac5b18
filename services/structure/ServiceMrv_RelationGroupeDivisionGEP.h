#pragma once

// The national links between a national group, or a national division standing for a class,
// and a national division. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationGroupeDivisionGEP(M)                           \
  M(void, CreerSurModele, (TypeRelationGroupeDivisionGEP&, ARelationGroupeDivisionGEP), \
    (TSortie<uint32_t>, ANumeroCree))                                                   \
  M(void, Creer, (TypeGenreRelationRessourceGEP, AGenreRelationRessourceGEP),           \
    (uint32_t, ANumeroGroupe), (uint32_t, ANumeroDivisionSiPasGroupe),                  \
    (uint32_t, ANumeroDivision), (TSortie<uint32_t>, ANumeroCree))                      \
  M(void, Supprimer, (uint32_t, ANumeroRelationGroupeDivisionGEP))                      \
  M(TRef<IResultat>, SupprimerTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauRelationsGroupeDivisionGEP),                 \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationGroupeDivisionGEP, ::calvane::IInterface,
                            "{45D56131-2D48-4FD7-86E3-0FD3CBBFDB75}",
                            CALVANE_METHODES_IServiceRelationGroupeDivisionGEP);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationGroupeDivisionGEP();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationGroupeDivisionGEP();

}  // namespace calvane
