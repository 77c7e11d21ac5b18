#pragma once

// The named week sets users keep for quick selection. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServicePreselectionSemaine(M)                                            \
  M(void, Creer, (const std::string&, ALibelle), (const TypeDomaine&, ADomaine),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierLibelle, (uint32_t, ANumeroPreselectionSemaine), (const std::string&, ALibelle)) \
  M(void, ModifierDomaine, (uint32_t, ANumeroPreselectionSemaine), (const TypeDomaine&, ADomaine)) \
  M(void, Supprimer, (uint32_t, ANumeroPreselectionSemaine))                                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles),           \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServicePreselectionSemaine, ::calvane::IInterface,
                            "{D92E45F2-AB9C-4109-884C-0B9ABF94B619}",
                            CALVANE_METHODES_IServicePreselectionSemaine);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePreselectionSemaine();

// Registers the interface's description; called at start-up.
void EnregistrerServicePreselectionSemaine();

}  // namespace calvane
