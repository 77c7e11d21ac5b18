#pragma once

#include <functional>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/ServiceInvocable.h"

namespace calvane {

// The service of the channel tests. Bonjour may run before a session key
// exists; Bloquer answers only when its process ends; Relayer lets the test call
// back the peer while the call runs.
#define CALVANE_METHODES_IServiceCanalEssai(M)        \
  M(int32_t, Additionner, (int32_t, A), (int32_t, B)) \
  M(void, Echouer, (const std::string&, AMessage))    \
  M(std::string, Bonjour)                             \
  M(void, Bloquer)                                    \
  M(int32_t, Relayer, (int32_t, A))
CALVANE_INTERFACE_INVOCABLE(IServiceCanalEssai, ::calvane::IInterface,
                            "{4C1D2E3F-5A6B-4C7D-8E9F-0A1B2C3D4E5F}",
                            CALVANE_METHODES_IServiceCanalEssai);

// Slots of the methods (after the three of IInterface).
inline constexpr int32_t kSlotAdditionner = 3;
inline constexpr int32_t kSlotBonjour = 5;

class TServiceCanalEssai : public TServiceInvocable, public virtual IServiceCanalEssai {
  CALVANE_CLASSE(TServiceCanalEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceCanalEssai)

 public:
  using TServiceInvocable::TServiceInvocable;

  int32_t Additionner(int32_t ANombre1, int32_t ANombre2) override { return ANombre1 + ANombre2; }
  // Raises a plain (not serialisable) exception.
  void Echouer(const std::string& AMessage) override;
  std::string Bonjour() override { return "bonjour"; }
  void Bloquer() override;
  // Answers Rappel(A), or A when no relay is set.
  int32_t Relayer(int32_t AValeur) override { return Rappel ? Rappel(AValeur) : AValeur; }

  std::function<int32_t(int32_t)> Rappel;

 protected:
  void DeclarerProxies() override { RecenserInterface<IServiceCanalEssai>(false, -1); }
};

// The start-up registrations the channel tests need.
void EnregistrerEssaisCommunication();

}  // namespace calvane
