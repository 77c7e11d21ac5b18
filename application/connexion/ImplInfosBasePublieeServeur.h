/*
 * Declares the shared record of the published base, its change event, and the class that joins
 * them. A setter for the state or the name compares, stores, then sends an event that carries the
 * record and the kind of change. Subscribers read the new value from the record, since the event
 * does not hold it.
 */
#pragma once

// The state and the name of the published base that the server holds; each
// change is told to the subscribers of the application's event manager.

#include <cstdint>
#include <string>

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// Declared ahead because the event refers to the interface, which is defined after it.
struct IInfosBasePublieeServeur;

// Kind 1 for the state, 0 for the name.
struct TInfosBasePublieeServeurChangeEvent {
  // A reference to the sender, not a copy: a handler that needs the values later must copy them.
  IInfosBasePublieeServeur& AInfos;
  uint8_t AGenre;
};

struct IInfosBasePublieeServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2F6C0A83-91D4-4B57-8E3A-0C5D7B19E462}");
  virtual uint8_t GetEtat() = 0;
  virtual void SetEtat(uint8_t AEtat) = 0;
  virtual void GetNom(std::string& ANom) = 0;
  virtual void SetNom(const std::string& ANom) = 0;
  virtual void GetDescription(std::string& ADescription) = 0;
  virtual void SetDescription(const std::string& ADescription) = 0;
};

class TImplInfosBasePublieeServeur : public TObjetInterfacable,
                                     public virtual IInfosBasePublieeServeur {
  CALVANE_CLASSE(TImplInfosBasePublieeServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInfosBasePublieeServeur)

 public:
  explicit TImplInfosBasePublieeServeur(TGestionnaireInvocateursMultiples& AMulticast)
      : FMulticast(AMulticast) {}

  uint8_t GetEtat() override { return FEtat; }
  void SetEtat(uint8_t AEtat) override;
  void GetNom(std::string& ANom) override { ANom = FNom; }
  void SetNom(const std::string& ANom) override;
  void GetDescription(std::string& ADescription) override { ADescription = FDescription; }
  // The description raises no event, even when it changes; a reader has to ask for it.
  void SetDescription(const std::string& ADescription) override { FDescription = ADescription; }

 private:
  void Notifier(uint8_t AGenre);

  uint8_t FEtat = 0;
  std::string FNom;
  std::string FDescription;
  // Not owned: the event manager must outlive this object.
  TGestionnaireInvocateursMultiples& FMulticast;
};

}  // namespace calvane
