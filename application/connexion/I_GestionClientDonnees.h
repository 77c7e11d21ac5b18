#pragma once

// The data-client module as the rest of the server sees it: the client of the
// data server, the end of a refusal by the data server, and a flag kept for
// the module's owner.

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/InfoType.h"
#include "transport/client/QsClient.h"

namespace calvane {

struct IGestionClientDonnees : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FADA6CE6-9B49-4606-B3B4-D9D130BA20F2}");
  virtual TQsClientDonnees& GetClient() = 0;
  virtual TDateTime GetDateFinBlacklistage() = 0;
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
  virtual bool GetDrapeauClient() = 0;
  virtual void SetDrapeauClient(bool AValeur) = 0;
};

}  // namespace calvane
