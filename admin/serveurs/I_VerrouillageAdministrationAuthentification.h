#pragma once

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The administration lock: the lock state of the current server, engaged by hand, after
// inactivity or before a command that changes a server; released only by a successful
// super-user authentication. Main thread.
struct IVerrouillageAdministrationAuthentification : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6B0F3E27-94C1-4A8D-B5E2-1D7C9A40F36E}");
  virtual bool GetVerrouille() = 0;
  virtual void SetVerrouille(bool AVerrou) = 0;
  // Locks every server at once.
  virtual void Verrouiller() = 0;
  // The inactivity delay in seconds; setting it stores it and arms the controller again.
  virtual uint32_t GetDelai() = 0;
  virtual void SetDelai(uint32_t ASecondes) = 0;
  virtual void ActiverControle(bool AActif) = 0;
  // The tick count at which the lock falls.
  virtual uint32_t GetHeureVerrouillage() = 0;
};

}  // namespace calvane
