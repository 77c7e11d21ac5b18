#pragma once

#include <exception>
#include <typeinfo>

#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// The invoker of proxies whose services live in this same process, in another
// proxy list: a call's bytes go to that list as they would reach it from a
// link (the same bytes, read and answered by the same skeletons), without a
// link between them. A generic proxy calling through it hands its bytes over
// in place, and they come back holding the result; a call with annex data on
// either side goes through the list's general path, inside the annex manager's
// work context. An exception of the call comes back as over a link: as its
// serialisable class, or as a serialisable exception with its message. Calls
// run at once, asynchronous ones included, with the rights of the process: no
// flag is checked on the way.
class TInvocateurLocal final : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurLocal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  // The list must outlive the invoker.
  explicit TInvocateurLocal(TListeProxiesServicesInvocables& ACible, uint32_t ATypeDeClient = 1,
                            TRef<IContexteSerialisation> AContexte = nullptr)
      : FCible(ACible), FTypeDeClient(ATypeDeClient), FContexte(std::move(AContexte)) {}

  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres,
                          bool AAsynchrone, uint32_t ADrapeaux) override;
  // The same call with the bytes in place: the parameters in, the result out.
  void InvoquerEnPlace(const TGUID& AService, int32_t AMethode, TOctets& AOctets);
  void InvoquerServiceEnPlace(const TGUID& AService, int32_t AMethode, TOctets& AOctets, bool,
                              uint32_t) override {
    InvoquerEnPlace(AService, AMethode, AOctets);
  }

  uint32_t TypeDeClient() override { return FTypeDeClient; }
  uint32_t GetAutorisationsSupplementaires() override { return FAutorisations; }
  void SetAutorisationsSupplementaires(uint32_t AAutorisations) override {
    FAutorisations = AAutorisations;
  }
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return FGestion; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) override {
    FGestion = std::move(AGestion);
  }

  // The list that answers the calls.
  TListeProxiesServicesInvocables& Cible() const { return FCible; }
  // True when annex data travel with the calls, on either side.
  bool AvecDonneesAnnexes() const { return FGestion || FCible.AvecGestionDonneesAnnexes(); }
  // An exception of a call comes back as it would over a link: written, read
  // back as its class (or as a serialisable exception with its message), raised.
  [[noreturn]] static void RelancerCommeSurUnLien(const std::exception& AException);

  // The invoker as a local one, or null; cheap enough for every call.
  static TInvocateurLocal* De(IInvocateurService* AInvocateur) {
    if (!AInvocateur || typeid(*AInvocateur) != typeid(TInvocateurLocal)) return nullptr;
    // The complete object is exactly this class: its address is the object's.
    return static_cast<TInvocateurLocal*>(dynamic_cast<void*>(AInvocateur));
  }

 private:
  TListeProxiesServicesInvocables& FCible;
  uint32_t FTypeDeClient;
  uint32_t FAutorisations = 0;
  TRef<IContexteSerialisation> FContexte;
  TRef<IGestionDonneesAnnexes> FGestion;
};

}  // namespace calvane
