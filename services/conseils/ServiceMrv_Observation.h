#pragma once

// The kinds of observation that staff record about pupils. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceObservation(M)                                                \
  M(void, CreerSurModele, (TypeObservation&, AObservation), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, ModifierSurModele, (uint32_t, ANumeroObservation), (TypeObservation&, AObservation)) \
  M(void, Modifier, (uint32_t, ANumeroObservation), (const std::string&, ALibelle))            \
  M(void, Supprimer, (uint32_t, ANumeroObservation))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauObservations),   \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceObservation, ::calvane::IInterface,
                            "{39B275E6-AE1E-4F83-8010-52BE6F980EBE}",
                            CALVANE_METHODES_IServiceObservation);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceObservation();

// Registers the interface's description; called at start-up.
void EnregistrerServiceObservation();

}  // namespace calvane
