#pragma once

// The service of the base's journal of major operations, one row per operation with its
// result; the loading code records through it, found in the base's list of service proxies.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceInformationBase(M)                                              \
  M(void, CreerSurModele, (TypeInformationBase&, AInformationBase),                              \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (TypeInfoBaseOperation, AOperation), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, CreerEnErreur, (TypeInfoBaseOperation, AOperation), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, ModifierResultatOperation, (uint32_t, ANumeroInformationBase),                         \
    (TypeInfoBaseResultatOperation, AResultatOperation))                                         \
  M(void, Supprimer, (uint32_t, ANumeroInformationBase))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauInformationsBase), \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceInformationBase, ::calvane::IInterface,
                            "{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}",
                            CALVANE_METHODES_IServiceInformationBase);

// Registers the interface's description; called at start-up.
void EnregistrerServiceInformationBase();

}  // namespace calvane
