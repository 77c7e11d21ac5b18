#pragma once

// One service of the kept demonstration base, made once as the data server runs it on its copy,
// on the base's list of services (a list of its own when the base has none).

#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane {

template <class TService>
TService* ServiceDemoGarde(TBaseXiMrv& ABase) {
  static TListeProxiesServicesInvocables liste;
  static TRef<TService> service;
  if (service) return service.get();
  TRuzBase* image = ImageBaseDemoGardee();
  if (!image) return nullptr;
  service =
      TServiceInvocable::CreerService<TService>(ListeServicesDemo(ABase, liste), *image, ABase);
  return service.get();
}

}  // namespace calvane
