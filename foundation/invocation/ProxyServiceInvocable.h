#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "foundation/invocation/ExecutionsChaudes.h"
#include "foundation/serialisation/SerialisationGenerique.h"

namespace calvane {

class TProxyGeneriqueServiceInvocable;

using TOctets = std::vector<uint8_t>;

// The manager of the annex data that travel with each call (implemented by the
// owner of a proxy list, outside this layer).
struct IGestionDonneesAnnexes : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}");
  // The annex bytes of an outgoing call.
  virtual TOctets GetDonneesAnnexes() = 0;
  // Opens the work context of an incoming call; answers its state.
  virtual TRef<IInterface> DebutAppel(const TOctets& ADonneesAnnexes) = 0;
  virtual void FinAppel(const TRef<IInterface>& AEtat, bool ASucces) = 0;
};

// The sending side of a proxy: sends a call to the peer.
struct IInvocateurService : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
  // The result bytes of the call; empty for an asynchronous call.
  virtual TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres,
                                  bool AAsynchrone, uint32_t ADrapeaux) = 0;
  // The same call on bytes that stay the caller's: the parameters in, the
  // result out. An invoker that can answer in those bytes says so here; by
  // default they go through InvoquerService and back.
  virtual void InvoquerServiceEnPlace(const TGUID& AService, int32_t AMethode, TOctets& AOctets,
                                      bool AAsynchrone, uint32_t ADrapeaux) {
    AOctets = InvoquerService(AService, AMethode, std::move(AOctets), AAsynchrone, ADrapeaux);
  }
  // The client type of the link.
  virtual uint32_t TypeDeClient() = 0;
  // Flags added to those of every call.
  virtual uint32_t GetAutorisationsSupplementaires() = 0;
  virtual void SetAutorisationsSupplementaires(uint32_t AAutorisations) = 0;
  // The context given to the formatters that encode and decode the calls.
  virtual TRef<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
  virtual void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) = 0;
};

// Names a service's interface by GUID, sends calls to the peer through its
// invoker, or runs incoming calls on the local implementation.
struct IProxyServiceInvocable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual TGUID GetGuidService() = 0;
  virtual TRef<IInterface> GetImplementation() = 0;
  virtual void SetImplementation(TRef<IInterface> AImplementation) = 0;
  // The client types to which the proxy is handed out (-1: every type).
  virtual int32_t GetTypesDeClient() = 0;
  virtual bool GetAsynchronePossible() = 0;
  virtual TRef<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(TRef<IInvocateurService> AInvocateur) = 0;
  // Runs one incoming call on the implementation: the result bytes. The
  // parameter bytes are the proxy's to read in place and to reuse for the result.
  virtual TOctets Executer(int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
                           TOctets AParametres) = 0;
};

using TypeTableauProxies = std::vector<TRef<IProxyServiceInvocable>>;

// Base of the proxies. Written as its service GUID then AsynchronePossible; the
// implementation, the mask and the invoker stay on their side (a proxy read from
// a peer has the mask -1 and no invoker).
class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSPourTrace {
  CALVANE_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IProxyServiceInvocable, IFSPourTrace)

 public:
  static constexpr bool kToujoursCompte = true;

  TProxyServiceInvocable() = default;
  TProxyServiceInvocable(const TGUID& AGuidService, bool AAsynchronePossible,
                         int32_t ATypesDeClient)
      : FGuidService(AGuidService),
        FTypesDeClient(ATypesDeClient),
        FAsynchronePossible(AAsynchronePossible) {}

  TGUID GetGuidService() override { return FGuidService; }
  TRef<IInterface> GetImplementation() override { return FImplementation; }
  void SetImplementation(TRef<IInterface> AImplementation) override {
    FImplementation = std::move(AImplementation);
  }
  int32_t GetTypesDeClient() override { return FTypesDeClient; }
  bool GetAsynchronePossible() override { return FAsynchronePossible; }
  TRef<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(TRef<IInvocateurService> AInvocateur) override {
    FInvocateur = std::move(AInvocateur);
  }

  // Has the invoker send a call with the special authorisations as flags.
  TOctets InvoquerParInvocateur(int32_t AMethode, TOctets AParametres, uint32_t AAutorisations);
  virtual int32_t NombreMethodes() = 0;

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // "Classe", "Service", "AsynchronePossible".
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 protected:
  TGUID FGuidService;
  TRef<IInterface> FImplementation;
  int32_t FTypesDeClient = -1;
  bool FAsynchronePossible = false;
  TRef<IInvocateurService> FInvocateur;
};

// The proxies of a base or of a peer, by service GUID.
class TListeProxiesServicesInvocables {
 public:
  TListeProxiesServicesInvocables();
  virtual ~TListeProxiesServicesInvocables();
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

  bool ProxyRecense(const TGUID& AGuidService) const;
  // "Service non recensé {...}" for an unknown GUID.
  TRef<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
  // Adds or replaces; null removes the entry.
  void SetProxy(const TGUID& AGuidService, TRef<IProxyServiceInvocable> AProxy);
  void AjouterProxy(const TRef<IProxyServiceInvocable>& AProxy);
  void Vider();

  // The proxy of the interface, through its implementation when it has one;
  // null when that does not answer I.
  template <class I>
  TRef<I> GetProxyParInterface() const {
    TRef<IProxyServiceInvocable> proxy = GetProxy(I::IID);
    TRef<IInterface> implementation = proxy->GetImplementation();
    return implementation ? Interroger<I>(implementation) : Interroger<I>(proxy);
  }

  // The proxies whose mask has a bit in common with the client type; -1 gives all.
  TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const;

  // Runs an incoming call: the proxy of the service executes it, inside the
  // work context of the annex-data manager when one is set.
  TOctets InvoquerViaProxy(const TGUID& AGuidService, int32_t AMethode,
                           const TRef<IContexteSerialisation>& AContexte, TOctets AParametres,
                           const TOctets& ADonneesAnnexes);
  // The same on bytes that stay the caller's: the parameters in, the result out.
  // Inline: a warm call of plain values to the last service found, a generic
  // proxy, reads the list's last service and the proxy's warm execution, and
  // ends with a jump to its compiled code; every other call goes out of line
  // with its arguments as they came.
  void InvoquerViaProxyEnPlace(const TGUID& AGuidService, int32_t AMethode,
                               const TRef<IContexteSerialisation>& AContexte, TOctets& AOctets,
                               const TOctets& ADonneesAnnexes) {
    TExecutionsChaudes* chaudes = FDernieresChaudes;
    if (chaudes && MemeIdentifiant(FDernierService, AGuidService) &&
        chaudes->Executer(AMethode, AOctets)) [[likely]]
      return;
    InvoquerSelonProxy(AGuidService, AMethode, AContexte, AOctets, ADonneesAnnexes);
  }

  // The proxy of a service, or null, not counted: for a caller that holds it
  // before anything else runs. The last one found is answered without a call.
  IProxyServiceInvocable* ProxyTrouve(const TGUID& AGuidService) const {
    if (FDernierProxy && MemeIdentifiant(FDernierService, AGuidService)) return FDernierProxy;
    return Trouver(AGuidService);
  }

  // Changes with every change of the proxies held: what was found in a list
  // of the same version is still what the list holds.
  uint64_t Version() const { return FVersion; }

  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
  bool AvecGestionDonneesAnnexes() const { return static_cast<bool>(FGestionDonneesAnnexes); }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) {
    FGestionDonneesAnnexes = std::move(AGestion);
    // The calls run inside its work context from now on, or no longer.
    FDernieresChaudes = ChaudesDe(FDernierGenerique);
  }

 private:
  // The proxy of a service, or null; the last one found is kept, so that the
  // calls of one service in a row skip the map.
  IProxyServiceInvocable* Trouver(const TGUID& AGuidService) const;
  void OublierDernier() {
    FDernierProxy = nullptr;
    FDernierGenerique = nullptr;
    FDernieresChaudes = nullptr;
  }
  // The warm executions of a generic proxy that the list's warm path may run:
  // none while an annex manager is set.
  TExecutionsChaudes* ChaudesDe(TProxyGeneriqueServiceInvocable* AGenerique) const;
  // "Service non recensé {...}".
  [[noreturn]] static void RefuserServiceNonRecense(const TGUID& AGuidService);
  // An incoming call that is not a warm one of plain values to the last
  // service found, a generic proxy, outside the annex manager's work context.
  void InvoquerSelonProxy(const TGUID& AGuidService, int32_t AMethode,
                          const TRef<IContexteSerialisation>& AContexte, TOctets& AOctets,
                          const TOctets& ADonneesAnnexes);
  // An incoming call to a proxy other than a generic one, or inside the annex
  // manager's work context.
  void InvoquerViaAutreProxy(IProxyServiceInvocable& AProxy, int32_t AMethode,
                             const TRef<IContexteSerialisation>& AContexte, TOctets& AOctets,
                             const TOctets& ADonneesAnnexes);
  // Two identifiers compared as two words each, as the hot paths compare them.
  static bool MemeIdentifiant(const TGUID& AGauche, const TGUID& ADroite) {
    static_assert(sizeof(TGUID) == 16);
    uint64_t g[2], d[2];
    std::memcpy(g, &AGauche, 16);
    std::memcpy(d, &ADroite, 16);
    return ((g[0] ^ d[0]) | (g[1] ^ d[1])) == 0;
  }

  std::map<TGUID, TRef<IProxyServiceInvocable>> FProxies;
  mutable TGUID FDernierService;
  mutable IProxyServiceInvocable* FDernierProxy = nullptr;
  // The same as a generic proxy when it is one, else null: found with it, so
  // that the calls of one service in a row do not ask its class again; null
  // whenever the last proxy is.
  mutable TProxyGeneriqueServiceInvocable* FDernierGenerique = nullptr;
  // Its warm executions, the same way, while no annex manager is set (whose
  // work context every call opens): the warm path tests this pointer alone.
  mutable TExecutionsChaudes* FDernieresChaudes = nullptr;
  uint64_t FVersion = 0;
  TRef<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiantReseau;
};

}  // namespace calvane
