#include "services/cours/LeveeVerrouSemaines.h"

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TLeveeVerrouSemaines::TLeveeVerrouSemaines(TBaseXi& ABase)
    : FConfiguration(ServiceDeBase<IServiceParametresConfiguration>(&ABase)) {
  if (!FConfiguration) return;
  if (const auto* parametres = ParametresDeBaseSiPresent<TParametresConfiguration>(ABase))
    FSemaines = parametres->GetDomaineVerrouSemaines();
  FConfiguration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
}

TLeveeVerrouSemaines::~TLeveeVerrouSemaines() {
  try {
    if (FConfiguration) FConfiguration->ModifierDomaineVerrouillageSemaines(FSemaines);
  } catch (...) {  // NOLINT(bugprone-empty-catch): a release never raises out of a scope
  }
}

}  // namespace calvane
