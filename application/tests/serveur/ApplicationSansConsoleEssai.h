#pragma once

#include "application/serveur/ApplicationServeurHttp.h"
#include "http/console/I_ComposantsServeurConsole.h"

namespace calvane::essai {

// The server's application without its console, which would listen on the machine's port 80.
class TApplicationSansConsole : public TApplicationServeurHttp {
  CALVANE_CLASSE(TApplicationSansConsole, TApplicationServeurHttp)

 public:
  using TApplicationServeurHttp::TApplicationServeurHttp;

 protected:
  TRef<IHoteConsoleAdministration> CreerHoteConsoleAdministration() override { return nullptr; }
};

}  // namespace calvane::essai
