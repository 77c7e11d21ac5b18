#pragma once

#include <span>
#include <utility>

#include "ui/skin/Evenements.h"
#include "ui/skin/InterfacesComposant.h"

class QWidget;

namespace calvane {

// A container that decides itself whether its descendants follow its enabled state.
struct ITransmetteurActivable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FA3FC292-502A-49F1-B424-7FA518C6347D}");
  virtual TNotifyEvent GetSurActivationB() = 0;
  virtual void SetSurActivationB(TNotifyEvent ANotifyEvent) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;
};

// A control whose enabled setter does more than Qt's (a container passing its state on): the
// transmitter sets its state through it.
class TControleActivable {
 public:
  virtual void SetEnabled(bool AValeur) = 0;

 protected:
  ~TControleActivable() = default;
};

// Sets the enabled state of every descendant of its container, then tells SurActivation.
// Qt already refuses input to the children of a disabled widget; what is passed on here is
// each descendant's own state, which it keeps when the container is enabled again.
class TQSTransmetteurActivation {
 public:
  explicit TQSTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}

  const TNotifyEvent& GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEvent ANotifyEvent) { FSurActivation = std::move(ANotifyEvent); }
  // SurActivation is told on enabling only.
  void MAJActivationDesDescandants(bool AActivation);

  // Each child takes the state (through its own setter) and, unless it decides for its own
  // descendants, passes it on; a control of AControlsAIgnorer is neither changed nor entered.
  static void TransmettreActivation(QWidget* AControl, bool AActivation,
                                    std::span<QWidget* const> AControlsAIgnorer = {});
  // The control's own enabled setter.
  static void Activer(QWidget* AControl, bool AActivation);

 private:
  TNotifyEvent FSurActivation;
  QWidget* FParent;
};

}  // namespace calvane

// The three operations of ITransmetteurActivable handed to a TQSTransmetteurActivation member.
#define CALVANE_TRANSMETTEUR_ACTIVATION_PAR(Objet)                        \
 public:                                                                  \
  ::calvane::TNotifyEvent GetSurActivationB() override {                  \
    return Objet.GetSurActivationB();                                     \
  }                                                                       \
  void SetSurActivationB(::calvane::TNotifyEvent ANotifyEvent) override { \
    Objet.SetSurActivationB(std::move(ANotifyEvent));                     \
  }                                                                       \
  void MAJActivationDesDescandants(bool AActivation) override {           \
    Objet.MAJActivationDesDescandants(AActivation);                       \
  }
