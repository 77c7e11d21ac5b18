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
  // `AService` is the proxy's service's identifier.
  TEmetteurDirect(TProxyGeneriqueServiceInvocable& AProxy, const TGUID& AService)
      : FProxy(AProxy), FService(AService) {}
  TEmetteurDirect(const TEmetteurDirect&) = delete;
  TEmetteurDirect& operator=(const TEmetteurDirect&) = delete;

  // True when a call of that slot may be sent by the entries: ready, and the
  // kept bytes free (a nested call takes the concentrator's path).
  bool Pret(int32_t AIndice) const {
    // The entries' slot is a constant: the first slots are read as one word's bits.
    if (static_cast<size_t>(AIndice) < kPretsParMot)
      return ((FPrets >> AIndice) & 1) != 0 && !FOccupe;
    return static_cast<size_t>(AIndice) < FEnvois.size() &&
           FEnvois[static_cast<size_t>(AIndice)].Pret && !FOccupe;
  }
  // The kept bytes, which the entries fill with the parameters of a ready slot.
  std::vector<uint8_t>& OctetsBrut() { return FOctets; }
  // Sends the kept bytes as the call of a ready slot whose method's compiled
  // layout gives a result of `NResultat` bytes, copied to `AResultat`. False
  // when an asynchronous call of a function came back without a result
  // (nothing copied then).
  template <size_t NResultat>
  [[gnu::always_inline, gnu::flatten]] bool EnvoyerBrut(int32_t AIndice, void* AResultat) {
    // The proxy kept for the call, which may let it go, until its result is
    // copied out.
    const TEnCours enCours(*this);
    FInvocateur->InvoquerServiceEnPlace(FService, AIndice, FOctets, FAsynchrone,
                                        FEnvois[static_cast<size_t>(AIndice)].Autorisations);
    if (FOctets.size() < NResultat) [[unlikely]] {
      if (FAsynchrone && FOctets.empty()) return false;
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
  // The slots' sending, set by the proxy (each slot not ready at first).
  void ViderEnvois(size_t ANombre) {
    FEnvois.assign(ANombre, {});
    FPrets = 0;
  }
  void AgrandirEnvois(size_t ANombre) {
    if (FEnvois.size() < ANombre) FEnvois.resize(ANombre);
  }
  void NoterEnvoi(size_t AIndice, bool APret, uint32_t AAutorisations) {
    FEnvois[AIndice] = {APret, AAutorisations};
    if (AIndice >= kPretsParMot) return;
    const uint64_t bit = uint64_t{1} << AIndice;
    FPrets = APret ? FPrets | bit : FPrets & ~bit;
  }

  // A call that holds the proxy's kept bytes, and so the proxy: a last
  // release made while they are in use waits for the end of the call, which
  // completes it (the proxy's _Release), so that the call need not count.
  struct TEnCours {
    TEmetteurDirect& Emetteur;
    [[gnu::always_inline]] explicit TEnCours(TEmetteurDirect& AEmetteur) : Emetteur(AEmetteur) {
      Emetteur.FOccupe = true;
    }
    [[gnu::always_inline]] ~TEnCours() {
      Emetteur.FOccupe = false;
      if (Emetteur.FSuiteDifferee) [[unlikely]]
        Emetteur.TerminerAppels();
    }
    TEnCours(const TEnCours&) = delete;
    TEnCours& operator=(const TEnCours&) = delete;
  };

  // A result shorter than the method's layout, read by the serialisers, which raise.
  [[gnu::noinline, gnu::cold]] void LireResultatCourt(int32_t AIndice, void* AResultat);
  // What waited for the end of the proxy's calls, once none runs (may free the proxy).
  [[gnu::noinline, gnu::cold]] void TerminerAppels();

  TProxyGeneriqueServiceInvocable& FProxy;
  const TGUID& FService;
  // The proxy's invoker and its asynchronous mark, as the slots were set.
  IInvocateurService* FInvocateur = nullptr;
  bool FAsynchrone = false;
  std::vector<TEnvoi> FEnvois;
  // The marks of the first slots' TEnvoi::Pret, bit by bit.
  static constexpr size_t kPretsParMot = 64;
  uint64_t FPrets = 0;
  // The bytes of the proxy's outgoing calls of plain values, kept between
  // calls so that a warm one allocates nothing; in use while a call of the
  // proxy runs (its stream's or these), when a nested call takes its own.
  std::vector<uint8_t> FOctets;
  bool FOccupe = false;
  // Something waits for the end of the calls running on the proxy (sent by
  // the entries, or run on its implementation): its last release, or the
  // implementations it replaced meanwhile. Read here, where every such call
  // ends, so that a call that changed nothing reads one byte.
  bool FSuiteDifferee = false;
};

}  // namespace calvane
