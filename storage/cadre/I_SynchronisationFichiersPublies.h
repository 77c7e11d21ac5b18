#pragma once

#include "foundation/objet/Interface.h"

namespace calvane {

class TRuzBase;
class TXiFichierExterne;

// The server's published-files manager as the server's base sees it: from the
// end of a load until the base is closed it keeps its published URLs in step
// with the base's external-file table. The server registers it in the
// interface registry; a base finding none publishes no external file.
struct ISynchronisationFichiersPublies : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{960924C0-B025-435C-9585-4719F18C573E}");
  // ATable belongs to ABase and lives until StopperSynchronisation.
  virtual void DemarrerSynchronisation(TRuzBase& ABase, TXiFichierExterne& ATable) = 0;
  virtual void StopperSynchronisation() = 0;
  // The kinds' folders of ATable were declared anew (the base took another identifier): what it
  // publishes is listed again under them. Nothing for a table it does not follow.
  virtual void RacinesRedeclarees(TXiFichierExterne& ATable) = 0;

 protected:
  ~ISynchronisationFichiersPublies() = default;
};

}  // namespace calvane
