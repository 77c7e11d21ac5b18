#pragma once

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The changes that a base allows: whether they are checked and whether its
// commands are written. The work session of a base holds its base through it.
struct IControleBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1CD102C6-5150-4AA3-910F-4811F606704D}");
  virtual bool GetControleModifications() = 0;
  virtual void SetControleModifications(bool AValeur) = 0;
  virtual bool GetEcritureCommandes() = 0;
  virtual void SetEcritureCommandes(bool AValeur) = 0;
};

// Whether a base is inside a working session.
struct ISessionDeTravail : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A3F1D3B0-6C52-4E0B-9E0B-6F8E2C1D7A41}");
  virtual void Terminer() = 0;
  virtual void Commencer() = 0;
  virtual bool EstActive() = 0;
};

// The event of a session that starts or ends.
using TSessionDeTravailChangeEvent = void(ISessionDeTravail&);

// A work session that tells the subscribers of TSessionDeTravailChangeEvent
// (in the base's invoker manager) when it starts and ends. This one never
// starts: variants answer PeutCommencer. Main thread only.
class TRuzSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
  CALVANE_CLASSE(TRuzSessionDeTravail, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISessionDeTravail)

 public:
  // AInvocateurs and the base behind AControleBase (an owned object, which a
  // count would keep in a cycle with its session) outlive the session.
  TRuzSessionDeTravail(TGestionnaireInvocateursMultiples& AInvocateurs,
                       IControleBase* AControleBase)
      : FInvocateurs(AInvocateurs), FControleBase(AControleBase) {}

  void Terminer() override;
  void Commencer() override;
  bool EstActive() override { return FActive; }

 protected:
  virtual bool PeutCommencer() { return false; }
  IControleBase* ControleBase() const { return FControleBase; }

 private:
  void Notifier();

  TGestionnaireInvocateursMultiples& FInvocateurs;
  bool FActive = false;
  IControleBase* FControleBase;
};

}  // namespace calvane
