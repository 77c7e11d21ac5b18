#include "foundation/invocation/ProxyServiceInvocable.h"

#include <cstring>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"

namespace calvane {

TOctets TProxyServiceInvocable::InvoquerParInvocateur(int32_t AMethode, TOctets AParametres,
                                                      uint32_t AAutorisations) {
  if (!FInvocateur) throw Exception("Aucun invocateur pour le service " + FGuidService.Texte());
  return FInvocateur->InvoquerService(FGuidService, AMethode, std::move(AParametres),
                                      FAsynchronePossible, AAutorisations);
}

void TProxyServiceInvocable::Serialiser(IFormatter& AFormateur,
                                        const TCustomFormatSerialisation& AFormat) {
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireGUID(FGuidService);
  AFormateur.EcrireBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter& AFormateur,
                                          const TCustomFormatSerialisation& AFormat) {
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  AFormateur.LireGUID(FGuidService);
  AFormateur.LireBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter& AFormateur) {
  EcrireTraceTexte(AFormateur, "Classe", Classe().Nom);
  EcrireTraceGuid(AFormateur, "Service", FGuidService);
  EcrireTraceBooleen(AFormateur, "AsynchronePossible", FAsynchronePossible);
}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : FIdentifiantReseau(TGUID::Nouveau()) {}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() = default;

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AGuidService) const {
  return FProxies.contains(AGuidService);
}

IProxyServiceInvocable* TListeProxiesServicesInvocables::Trouver(const TGUID& AGuidService) const {
  if (FDernierProxy && MemeIdentifiant(FDernierService, AGuidService)) return FDernierProxy;
  auto it = FProxies.find(AGuidService);
  if (it == FProxies.end()) return nullptr;
  FDernierService = AGuidService;
  FDernierProxy = it->second.get();
  FDernierGenerique = TProxyGeneriqueServiceInvocable::DeProxy(FDernierProxy);
  FDernieresChaudes = ChaudesDe(FDernierGenerique);
  return FDernierProxy;
}

TExecutionsChaudes* TListeProxiesServicesInvocables::ChaudesDe(
    TProxyGeneriqueServiceInvocable* AGenerique) const {
  if (!AGenerique || FGestionDonneesAnnexes) return nullptr;
  return &AGenerique->FExecutionsChaudes;
}

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(
    const TGUID& AGuidService) const {
  IProxyServiceInvocable* proxy = Trouver(AGuidService);
  if (!proxy) RefuserServiceNonRecense(AGuidService);
  return TRef<IProxyServiceInvocable>(proxy);
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService,
                                               TRef<IProxyServiceInvocable> AProxy) {
  OublierDernier();
  if (AProxy)
    FProxies[AGuidService] = std::move(AProxy);
  else
    FProxies.erase(AGuidService);
  // The proxy let go may have called through this list meanwhile.
  OublierDernier();
  ++FVersion;
}

void TListeProxiesServicesInvocables::AjouterProxy(const TRef<IProxyServiceInvocable>& AProxy) {
  SetProxy(AProxy->GetGuidService(), AProxy);
}

void TListeProxiesServicesInvocables::Vider() {
  // Released outside the map: a proxy's implementation may reach this list while it goes.
  OublierDernier();
  std::map<TGUID, TRef<IProxyServiceInvocable>> anciens;
  anciens.swap(FProxies);
  ++FVersion;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t ATypeDeClient) const {
  TypeTableauProxies tableau;
  for (const auto& [guid, proxy] : FProxies)
    if (ATypeDeClient == -1 || (proxy->GetTypesDeClient() & ATypeDeClient) != 0)
      tableau.push_back(proxy);
  return tableau;
}

TOctets TListeProxiesServicesInvocables::InvoquerViaProxy(
    const TGUID& AGuidService, int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
    TOctets AParametres, const TOctets& ADonneesAnnexes) {
  InvoquerViaProxyEnPlace(AGuidService, AMethode, AContexte, AParametres, ADonneesAnnexes);
  return AParametres;
}

[[noreturn, gnu::noinline, gnu::cold]] void
TListeProxiesServicesInvocables::RefuserServiceNonRecense(const TGUID& AGuidService) {
  throw Exception("Service non recensé " + AGuidService.Texte());
}

[[gnu::noinline]] void TListeProxiesServicesInvocables::InvoquerViaAutreProxy(
    IProxyServiceInvocable& AProxy, int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
    TOctets& AOctets, const TOctets& ADonneesAnnexes) {
  // Held for the call: the call may remove it from the list.
  const TRef<IProxyServiceInvocable> proxy(&AProxy);
  if (!FGestionDonneesAnnexes) {
    AOctets = proxy->Executer(AMethode, AContexte, std::move(AOctets));
    return;
  }
  TRef<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
  TRef<IInterface> etat;
  if (gestion) etat = gestion->DebutAppel(ADonneesAnnexes);
  TOctets resultat;
  try {
    resultat = proxy->Executer(AMethode, AContexte, std::move(AOctets));
  } catch (...) {
    if (gestion) gestion->FinAppel(etat, false);
    throw;
  }
  if (gestion) gestion->FinAppel(etat, true);
  AOctets = std::move(resultat);
}

}  // namespace calvane
