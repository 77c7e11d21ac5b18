#pragma once

// The kinds of intervention a visit to the infirmary names. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceTypeInterventionInfirmerie(M)                            \
  M(void, CreerSurModele, (TypeTypeInterventionInfirmerie&, ATypeInterventionInfirmerie), \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))        \
  M(void, ModifierLibelle, (uint32_t, ANumeroTypeInterventionInfirmerie),                 \
    (const std::string&, ALibelle))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroTypeInterventionInfirmerie))                       \
  M(TRef<IResultat>, SupprimerTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauTypesInterventionsInfirmerie),                 \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceTypeInterventionInfirmerie, ::calvane::IInterface,
                            "{DE83A873-B6F9-4FB2-BE61-3B26320D96A2}",
                            CALVANE_METHODES_IServiceTypeInterventionInfirmerie);

}  // namespace calvane
