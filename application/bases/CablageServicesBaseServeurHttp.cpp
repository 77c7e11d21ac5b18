#include "application/bases/CablageServicesBaseServeurHttp.h"

#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"

namespace calvane {

void CablerServicesBaseServeurHttp(TRuzBase& ARuzBase, IInterface* ABase,
                                   std::unique_ptr<TListeProxiesServicesInvocables> AListeCliente,
                                   int32_t ANumeroInterlocuteur) {
  IInterface* image = static_cast<IInterface*>(&ARuzBase);
  auto locale = std::make_unique<TProxiesServicesLocauxMrv>(ABase, image);
  LierServicesBaseMrv(*AListeCliente, *locale, ANumeroInterlocuteur, image, ABase);
  // The image has its stored tables only once a base is read into it: the services are made
  // again then, so that their rows travel by Ident. A later wiring of the same image replaces
  // these lists, which leaves this subscription inert.
  ARuzBase.AbonnerEvenements([cliente = AListeCliente.get(), locale = locale.get(),
                              vivante = locale->Vivante(), ANumeroInterlocuteur, image,
                              ABase](TRuzBase&, TypeEvenementRuzBase AEvenement) {
    if (AEvenement != TypeEvenementRuzBase::evt_FinLectureDonnees || vivante.expired()) return;
    locale->Recreer();
    LierServicesBaseMrv(*cliente, *locale, ANumeroInterlocuteur, image, ABase);
  });
  ARuzBase.SetServicesClient(std::move(AListeCliente));
  ARuzBase.SetServicesLocaux(std::move(locale));
}

}  // namespace calvane
