#pragma once

// A school base made by the server's instantiator, with the list of its local services: what
// the factories registered at start-up give each base the server loads.

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"

namespace calvane::essai {

struct TBaseServeurEssai {
  TBaseServeurEssai() {
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    FLocale = std::make_unique<TProxiesServicesLocauxMrv>(nullptr,
                                                          static_cast<IInterface*>(FImage.get()));
  }

  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  std::unique_ptr<TProxiesServicesLocauxMrv> FLocale;
};

}  // namespace calvane::essai
