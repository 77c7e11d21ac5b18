#pragma once

#include "foundation/objet/Interface.h"

namespace calvane {

// Tells, for debugging, that a web call is running while synchronous orders are sent.
struct IVerificateurEnvoiOrdresSynchrones : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5A2E8C71-3B94-4D0F-8C16-E47B9A0D2F53}");
  virtual void DebutAppel() = 0;
  virtual void FinAppel() = 0;

 protected:
  ~IVerificateurEnvoiOrdresSynchrones() = default;
};

}  // namespace calvane
