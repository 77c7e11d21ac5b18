/*
 * Saves the configuration's locked weeks, replaces them with an empty domain, and writes the saved
 * weeks back once, either through `Restaurer` or, while an exception unwinds the scope, through
 * the destructor. The exception count taken at construction lets the destructor recognise a new
 * unwinding even when the scope was opened during an earlier one.
 */
#include "services/cours/LeveeVerrouSemaines.h"

#include <exception>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/Assertion.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TLeveeVerrouSemaines::TLeveeVerrouSemaines(TBaseXi& ABase)
    : FConfiguration(ServiceDeBase<IServiceParametresConfiguration>(&ABase)),
      FExceptionsEnCours(std::uncaught_exceptions()) {
  if (!FConfiguration) return;
  if (const auto* parametres = ParametresDeBaseSiPresent<TParametresConfiguration>(ABase))
    FSemaines = parametres->GetDomaineVerrouSemaines();
  FConfiguration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
}

void TLeveeVerrouSemaines::Restaurer() {
  if (FRestaure) return;
  if (FConfiguration) FConfiguration->ModifierDomaineVerrouillageSemaines(FSemaines);
  // Set only after the write has succeeded: if the configuration refuses and throws, the
  // destructor still finds the weeks lifted and tries once more.
  FRestaure = true;
}

TLeveeVerrouSemaines::~TLeveeVerrouSemaines() {
  if (FRestaure) return;
  // Left normally without `Restaurer`: the change would commit with the weeks lifted.
  CALVANE_ASSERT(std::uncaught_exceptions() > FExceptionsEnCours);
  try {
    if (FConfiguration) FConfiguration->ModifierDomaineVerrouillageSemaines(FSemaines);
  } catch (...) {  // NOLINT(bugprone-empty-catch): the transaction being unwound rolls it back
  }
}

}  // namespace calvane
