#pragma once

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/invocation/ServiceInvocable.h"

namespace calvane {

// The service through which two peers hand each other their proxies when a link
// opens: the proxies visible to a client type, the annex-data manager, and the
// event proxies visible to that type.
#define CALVANE_METHODES_IServiceGestionProxies(M)     \
  M(void, RecupererProxies, (uint32_t, ATypeDeClient), \
    (TSortie<TypeTableauProxies>, ATableauProxies),    \
    (TSortie<TRef<IGestionDonneesAnnexes>>, AGestion), \
    (TSortie<TypeTableauProxies>, ATableauProxiesNotif))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionProxies, ::calvane::IInterface,
                            "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}",
                            CALVANE_METHODES_IServiceGestionProxies);

// The client-type mask of the proxy of IServiceGestionProxies: bit 31 only, so it
// is never among the proxies handed out.
inline constexpr int32_t kMasqueServiceGestionProxies = INT32_MIN;
// RecupererProxies may run before a session key exists.
inline constexpr uint32_t kAutorisationAvantCleDeSession = 256;

class TServiceGestionProxies : public TServiceInvocable, public virtual IServiceGestionProxies {
  CALVANE_CLASSE(TServiceGestionProxies, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceGestionProxies)

 public:
  // The multicast manager may be null: then no event proxy is handed out.
  TServiceGestionProxies(TListeProxiesServicesInvocables& AListe,
                         TGestionnaireInvocateursMultiplesCS* AGestionnaire)
      : TServiceInvocable(AListe), FGestionnaire(AGestionnaire) {}

  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        TRef<IGestionDonneesAnnexes>& AGestion,
                        TypeTableauProxies& ATableauProxiesNotif) override;

 protected:
  void DeclarerProxies() override;

 private:
  TGestionnaireInvocateursMultiplesCS* FGestionnaire;
};

// Fetches the peer's proxies through the invoker (aimed at the peer's own list):
// each service proxy gets the invoker and goes into the list, each event proxy
// goes to the multicast manager (when given) as a trigger of the local invoker,
// and the invoker gets the peer's annex-data manager.
void RecupererProxiesDistants(TListeProxiesServicesInvocables& AListe,
                              const TRef<IInvocateurService>& AInvocateur,
                              TGestionnaireInvocateursMultiplesCS* AGestionnaire);

// Declares the classes of the invocation layer that a peer may make us create
// (serialisers and proxies) and registers the interface tables of this unit.
// Called once at start-up.
void EnregistrerServicesInvocables();

}  // namespace calvane
