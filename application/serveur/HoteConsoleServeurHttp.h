#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "application/serveur/ConsoleAdministration.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"

namespace calvane {

class TAdministrationHttpCalvaneServeurHttp;
class TBouclePrincipale;

// The server's administration console: the product's console host under
// "http://+:<port>/calvane/administration/serveurhttp/", its journals in the server's folder.
// Main thread.
class THoteConsoleServeurHttp : public TObjetInterfacable,
                                public virtual IHoteConsoleAdministration {
  CALVANE_CLASSE(THoteConsoleServeurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IHoteConsoleAdministration)

 public:
  // AJournaliser receives the console's stops; ANombreUtilisateursEspace counts the users of a
  // space for the console's publication assistant, which the host registers while it lives.
  THoteConsoleServeurHttp(TBouclePrincipale* ABoucle, const std::string& ADossierDonnees,
                          TRef<IPersistanceParametresApplicatif> AParametres,
                          std::function<void(const std::string&)> AJournaliser,
                          std::function<uint32_t(uint32_t)> ANombreUtilisateursEspace = {});
  ~THoteConsoleServeurHttp() override;

  void Demarrer(const std::string& APort) override;
  void Arreter() override;
  // The port that the console listens on; 0 while it does not.
  uint16_t PortEcoute() const;

 private:
  std::unique_ptr<TAdministrationHttpCalvaneServeurHttp> FHote;
};

}  // namespace calvane
