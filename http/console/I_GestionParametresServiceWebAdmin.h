#pragma once

#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

// The stored settings of the web administration console: whether it runs and on which port.
struct IGestionParametresServiceWebAdmin : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2C01F198-1ACB-4707-AA3C-CF213F7B1025}");
  virtual void GetPortTcp(std::string& APortTcp) = 0;
  // Each setter stores and saves.
  virtual void SetPortTcp(const std::string& APortTcp) = 0;
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AAdministrable) = 0;
};

// The registered instance; null when none (or off the main thread).
TRef<IGestionParametresServiceWebAdmin> GestionParametresServiceWebAdmin();

}  // namespace calvane
