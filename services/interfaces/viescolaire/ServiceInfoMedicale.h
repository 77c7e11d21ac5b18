#pragma once

// The service of the medical information items (vaccinations, allergies, dietary restrictions),
// found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceInfoMedicale(M)                                                \
  M(void, CreerSurModele, (TypeInfoMedicale&, AInfoMedicale), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (TypeGenreInfoMedicale, ATypeInfo), (const std::string&, ALibelle),            \
    (bool, AAlimentaire), (TSortie<uint32_t>, ANumeroCree))                                     \
  M(void, ModifierLibelle, (uint32_t, ANumeroInfoMedicale), (const std::string&, ALibelle))     \
  M(void, ModifierOrigineCreation, (uint32_t, ANumeroInfoMedicale),                             \
    (TypeOrigineCreationInfoMedicale, AOrigineCreation))                                        \
  M(void, ModifierAlimentaire, (uint32_t, ANumeroInfoMedicale), (bool, AAlimentaire))           \
  M(void, Supprimer, (uint32_t, ANumeroInfoMedicale))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauInfosMedicales),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceInfoMedicale, ::calvane::IInterface,
                            "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}",
                            CALVANE_METHODES_IServiceInfoMedicale);

// Registers the interface's description; called at start-up.
void EnregistrerServiceInfoMedicale();

}  // namespace calvane
