#pragma once

// The data-client module as the rest of the server sees it: the client of the
// data server, the end of a refusal by the data server, and a flag kept for
// the module's owner.

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/InfoType.h"
#include "transport/client/QsClient.h"

namespace calvane {

struct IGestionClientDonnees : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A0B7F2E-4C1D-4E88-9B35-2D7C1F0E9A43}");
  virtual TQsClientDonnees& GetClient() = 0;
  virtual TDateTime GetDateFinBlacklistage() = 0;
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
  virtual bool GetDrapeauClient() = 0;
  virtual void SetDrapeauClient(bool AValeur) = 0;
};

}  // namespace calvane
