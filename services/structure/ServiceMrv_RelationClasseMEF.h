#pragma once

// The curricula a class of the current year follows. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationClasseMEF(M)                                     \
  M(void, CreerSurModele, (TypeRelationClasseMEF&, ARelationClasseMEF),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Creer, (uint32_t, ANumeroClasse), (uint32_t, ANumeroMEF),                       \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationClasseMEF))                                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationClasseMEF, ::calvane::IInterface,
                            "{14E5030D-8855-4204-982A-DBF5D9F9E611}",
                            CALVANE_METHODES_IServiceRelationClasseMEF);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseMEF();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationClasseMEF();

}  // namespace calvane
