#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

class TProxyGeneriqueServiceInvocable;

// The sending of a generic proxy's warm calls of plain values by the entries of
// its interface themselves: the entries write the parameters as the bytes that
// the method's compiled layout gives (the proxy's kept bytes), and EnvoyerBrut
// sends them through the proxy's invoker and copies the result's bytes out
// (the call may let the proxy go). A slot is ready once its first call,
// through the concentrator, checked the method against its local declaration
// on the proxy's description, and as long as the proxy's invoker takes its
// bytes as they are (not a local invoker, whose calls go by their own path).
// Inline in the entries: what a warm call reads of the proxy (its invoker, its
// service, whether its calls may come back empty) is kept here, set with the
// slots, so that the entries need not know the proxy's class.
class TEmetteurDirect {
 public:
  // `ACompte` is the proxy's count, `AService` its service's identifier.
  TEmetteurDirect(TProxyGeneriqueServiceInvocable& AProxy, TObjetInterfacable& ACompte,
                  const TGUID& AService)
      : FProxy(AProxy), FCompte(ACompte), FService(AService) {}
  TEmetteurDirect(const TEmetteurDirect&) = delete;
  TEmetteurDirect& operator=(const TEmetteurDirect&) = delete;

  // True when a call of that slot may be sent by the entries: ready, and the
  // kept bytes free (a nested call takes the concentrator's path).
  bool Pret(int32_t AIndice) const {
    return static_cast<size_t>(AIndice) < FEnvois.size() &&
           FEnvois[static_cast<size_t>(AIndice)].Pret && !FOccupe;
  }
  // The kept bytes, which the entries fill with the parameters of a ready slot.
  std::vector<uint8_t>& OctetsBrut() { return FOctets; }
  // Sends the kept bytes as the call of a ready slot whose method's compiled
  // layout gives a result of `NResultat` bytes, copied to `AResultat`. False
  // when an asynchronous call came back without a result (nothing copied then).
  template <size_t NResultat>
  [[gnu::always_inline, gnu::flatten]] bool EnvoyerBrut(int32_t AIndice, void* AResultat) {
    // The proxy held for the call, which may let it go, until its result is
    // copied out.
    const TEnCours enCours(*this);
    FInvocateur->InvoquerServiceEnPlace(FService, AIndice, FOctets, FAsynchrone,
                                        FEnvois[static_cast<size_t>(AIndice)].Autorisations);
    if (FAsynchrone && FOctets.empty()) return false;
    if (FOctets.size() < NResultat) [[unlikely]] {
      LireResultatCourt(AIndice, AResultat);
      return true;
    }
    if constexpr (NResultat > 0) std::memcpy(AResultat, FOctets.data(), NResultat);
    return true;
  }

 private:
  friend class TProxyGeneriqueServiceInvocable;

  // What a ready slot's call needs, read beside its mark.
  struct TEnvoi {
    bool Pret = false;
    // The method's special authorisations, sent as flags with its calls.
    uint32_t Autorisations = 0;
  };
  // A call that holds the proxy (counted as its own class counts, without a
  // virtual call) and its kept bytes.
  struct TEnCours {
    TEmetteurDirect& Emetteur;
    [[gnu::always_inline]] explicit TEnCours(TEmetteurDirect& AEmetteur) : Emetteur(AEmetteur) {
      Emetteur.FCompte.TObjetInterfacable::_AddRef();
      Emetteur.FOccupe = true;
    }
    [[gnu::always_inline]] ~TEnCours() {
      Emetteur.FOccupe = false;
      Emetteur.FCompte.TObjetInterfacable::_Release();
    }
    TEnCours(const TEnCours&) = delete;
    TEnCours& operator=(const TEnCours&) = delete;
  };

  // A result shorter than the method's layout, read by the serialisers, which raise.
  [[gnu::noinline, gnu::cold]] void LireResultatCourt(int32_t AIndice, void* AResultat);

  TProxyGeneriqueServiceInvocable& FProxy;
  TObjetInterfacable& FCompte;
  const TGUID& FService;
  // The proxy's invoker and its asynchronous mark, as the slots were set.
  IInvocateurService* FInvocateur = nullptr;
  bool FAsynchrone = false;
  std::vector<TEnvoi> FEnvois;
  // The bytes of the proxy's outgoing calls of plain values, kept between
  // calls so that a warm one allocates nothing; in use while a call of the
  // proxy runs (its stream's or these), when a nested call takes its own.
  std::vector<uint8_t> FOctets;
  bool FOccupe = false;
};

}  // namespace calvane
