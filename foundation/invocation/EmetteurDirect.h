#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
class TEmetteurDirect {
 public:
  explicit TEmetteurDirect(TProxyGeneriqueServiceInvocable& AProxy) : FProxy(AProxy) {}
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
  // Sends the kept bytes as the call of a ready slot; the result's bytes (as
  // many as the method's compiled layout gives) are copied to `AResultat`.
  // False when an asynchronous call came back without a result (nothing
  // copied then).
  bool EnvoyerBrut(int32_t AIndice, void* AResultat);

 private:
  friend class TProxyGeneriqueServiceInvocable;

  // What a ready slot's call needs, read beside its mark.
  struct TEnvoi {
    bool Pret = false;
    uint8_t TailleResultat = 0;
    // The method's special authorisations, sent as flags with its calls.
    uint32_t Autorisations = 0;
  };

  TProxyGeneriqueServiceInvocable& FProxy;
  std::vector<TEnvoi> FEnvois;
  // The bytes of the proxy's outgoing calls of plain values, kept between
  // calls so that a warm one allocates nothing; in use while a call of the
  // proxy runs (its stream's or these), when a nested call takes its own.
  std::vector<uint8_t> FOctets;
  bool FOccupe = false;
};

}  // namespace calvane
