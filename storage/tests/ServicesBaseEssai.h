#pragma once

// A list of the school base's services holding test implementations, set on
// the base for the life of the object: the tables then ask these services
// instead of changing their rows themselves.

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane::essai {

class TServicesBaseEssai {
 public:
  explicit TServicesBaseEssai(TBaseXi& ABase) : FBase(ABase) {
    TSetupBaseXi::SetServices(FBase, &FServices);
  }
  ~TServicesBaseEssai() { TSetupBaseXi::SetServices(FBase, nullptr); }
  TServicesBaseEssai(const TServicesBaseEssai&) = delete;
  TServicesBaseEssai& operator=(const TServicesBaseEssai&) = delete;

  // Lists AImplementation as the base's service of interface I.
  template <class I, class T>
  void Ajouter(const TRef<T>& AImplementation) {
    const TRef<TProxyEssai> proxy = Creer<TProxyEssai>(I::IID);
    proxy->SetImplementation(AImplementation);
    FServices.SetProxy(I::IID, proxy);
  }

 private:
  // A proxy that only hands out its implementation.
  class TProxyEssai : public TProxyServiceInvocable {
   public:
    explicit TProxyEssai(const TGUID& AGuid) : TProxyServiceInvocable(AGuid, false, -1) {}
    int32_t NombreMethodes() override { return 1; }
    TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
      return AParametres;
    }
  };

  TBaseXi& FBase;
  TListeProxiesServicesInvocables FServices;
};

}  // namespace calvane::essai
