#include "foundation/invocation/InvocateurLocal.h"

#include <exception>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {

void TInvocateurLocal::RelancerCommeSurUnLien(const std::exception& AException) {
  TMemoryStream flux;
  {
    TBinaryFormatter ecriture(flux);
    EcrireException(ecriture, AException);
  }
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  const std::unique_ptr<EExceptionSerialisable> relue = LireException(lecture);
  relue->Lever();
  std::terminate();  // Lever raises: never reached
}

TOctets TInvocateurLocal::InvoquerService(const TGUID& AService, int32_t AMethode,
                                          TOctets AParametres, bool, uint32_t) {
  try {
    const TOctets annexes = FGestion ? FGestion->GetDonneesAnnexes() : TOctets{};
    return FCible.InvoquerViaProxy(AService, AMethode, FContexte, std::move(AParametres), annexes);
  } catch (const std::exception& e) {
    RelancerCommeSurUnLien(e);
  }
}

void TInvocateurLocal::InvoquerEnPlace(const TGUID& AService, int32_t AMethode, TOctets& AOctets) {
  if (AvecDonneesAnnexes()) {
    AOctets = InvoquerService(AService, AMethode, std::move(AOctets), false, 0);
    return;
  }
  try {
    // Kept for the call, which may let this invoker go (nothing else of it is
    // used once the call is made); the list holds its proxy for the call.
    const TRef<IContexteSerialisation> contexte = FContexte;
    FCible.InvoquerViaProxyEnPlace(AService, AMethode, contexte, AOctets, TOctets{});
  } catch (const std::exception& e) {
    RelancerCommeSurUnLien(e);
  }
}

}  // namespace calvane
