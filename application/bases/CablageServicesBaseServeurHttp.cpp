#include "application/bases/CablageServicesBaseServeurHttp.h"

#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/stockage/RuzBase.h"

namespace calvane {

void CablerServicesBaseServeurHttp(TRuzBase& ARuzBase, IInterface* ABase,
                                   std::unique_ptr<TListeProxiesServicesInvocables> AListeCliente,
                                   int32_t ANumeroInterlocuteur) {
  IInterface* image = static_cast<IInterface*>(&ARuzBase);
  auto locale = std::make_unique<TProxiesServicesLocauxMrv>(ABase, image);
  LierServicesBaseMrv(*AListeCliente, *locale, ANumeroInterlocuteur, image, ABase);
  ARuzBase.SetServicesClient(std::move(AListeCliente));
  ARuzBase.SetServicesLocaux(std::move(locale));
}

}  // namespace calvane
