#pragma once

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// The factory of a service over the whole base, which declares its own proxies.
template <class Service>
TRef<IInterface> CreerServiceDeBaseMrv(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image) return nullptr;
  return TServiceInvocable::CreerService<Service>(AContexte.Liste, *image, *image->GetBaseXi());
}

// The factory of a service over one table of the base, which declares its own proxies; it makes
// none when the base does not hold the table.
template <class Service, class Table>
TRef<IInterface> CreerServiceSurTableMrv(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !TableDeBaseSiPresente<Table>(*image->GetBaseXi())) return nullptr;
  return CreerServiceDeBaseMrv<Service>(AContexte);
}

// Interface I of a service class, bound through a generic proxy over its description.
template <class I>
TInterfaceServiceLocalMrv InterfaceServiceLocalMrv(const char* ANom) {
  return {ANom, I::IID, &ProxyGeneriqueDe<I>};
}

}  // namespace calvane
