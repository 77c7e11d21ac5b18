#include "foundation/invocation/ImplServiceGestionProxies.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/SerialisateursParametres.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionProxies,
                                        CALVANE_METHODES_IServiceGestionProxies,
                                        (RecupererProxies, kAutorisationAvantCleDeSession))

void TServiceGestionProxies::DeclarerProxies() {
  RecenserInterface<IServiceGestionProxies>(false, kMasqueServiceGestionProxies);
}

void TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient,
                                              TypeTableauProxies& ATableauProxies,
                                              TRef<IGestionDonneesAnnexes>& AGestion,
                                              TypeTableauProxies& ATableauProxiesNotif) {
  const auto type = static_cast<int32_t>(ATypeDeClient);
  ATableauProxies = ListeProxies().TableauProxies(type);
  AGestion = ListeProxies().GetGestionDonneesAnnexes();
  ATableauProxiesNotif = FGestionnaire ? FGestionnaire->TableauProxies(type) : TypeTableauProxies{};
}

void RecupererProxiesDistants(TListeProxiesServicesInvocables& AListe,
                              const TRef<IInvocateurService>& AInvocateur,
                              TGestionnaireInvocateursMultiplesCS* AGestionnaire) {
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      TProxyGeneriqueServiceInvocable::De<IServiceGestionProxies>(false,
                                                                  kMasqueServiceGestionProxies);
  proxy->SetInvocateur(AInvocateur);
  TypeTableauProxies proxies, proxiesNotif;
  TRef<IGestionDonneesAnnexes> gestion;
  Convertir<IServiceGestionProxies>(proxy)->RecupererProxies(AInvocateur->TypeDeClient(), proxies,
                                                             gestion, proxiesNotif);
  for (const TRef<IProxyServiceInvocable>& p : proxies) {
    if (!p) continue;
    p->SetInvocateur(AInvocateur);
    AListe.AjouterProxy(p);
  }
  if (AGestionnaire)
    for (const TRef<IProxyServiceInvocable>& p : proxiesNotif)
      if (p) AGestionnaire->AjouterProxy(p, apiProxyDelencheInvocateur);
  AInvocateur->SetGestionDonneesAnnexes(gestion);
}

void EnregistrerServicesInvocables() {
  EnregistrerSerialisateursParametres();
  TObjetSerialisable::DeclarerMetaInfo<TProxyGeneriqueServiceInvocable>();
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionProxies::Table());
}

}  // namespace calvane
