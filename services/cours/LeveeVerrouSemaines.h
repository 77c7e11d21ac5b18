#pragma once

// The configuration's locked weeks lifted for the life of a scope. The user puts them back with
// `Restaurer` at the end of its scope, inside its transaction, so that a refused restore fails
// the whole change; the destructor puts them back, silently, only when the scope is left by an
// exception. Without a configuration service there is nothing to lift. Main thread only.

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TBaseXi;
struct IServiceParametresConfiguration;

class TLeveeVerrouSemaines {
 public:
  explicit TLeveeVerrouSemaines(TBaseXi& ABase);
  ~TLeveeVerrouSemaines();
  TLeveeVerrouSemaines(const TLeveeVerrouSemaines&) = delete;
  TLeveeVerrouSemaines& operator=(const TLeveeVerrouSemaines&) = delete;

  // Puts the weeks back; what the configuration raises goes to the caller. Once only.
  void Restaurer();

 private:
  TRef<IServiceParametresConfiguration> FConfiguration;
  TypeDomaine FSemaines;
  int FExceptionsEnCours;
  bool FRestaure = false;
};

}  // namespace calvane
