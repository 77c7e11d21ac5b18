#pragma once

// The name, address and port that the rich clients are given to reach this server, kept in the
// section "PARAMETRESCONNEXIONCLIENTRICHE" of the server's parameter file.

#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/console/I_ComposantsServeurConsole.h"

namespace calvane {

// Every setter writes the section at once.
class TParametresConnexionClientRiche : public TObjetInterfacable,
                                        public virtual IParametresConnexionClientRiche {
  CALVANE_CLASSE(TParametresConnexionClientRiche, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IParametresConnexionClientRiche)

 public:
  static constexpr const char* kSection = "PARAMETRESCONNEXIONCLIENTRICHE";

  explicit TParametresConnexionClientRiche(TRef<IPersistanceParametresApplicatif> APersistance);

  std::string GetDesignation() override { return FDesignation; }
  void SetDesignation(const std::string& AValeur) override;
  std::string GetAdresseExterne() override { return FAdresseExterne; }
  void SetAdresseExterne(const std::string& AValeur) override;
  std::string GetPortExterne() override { return FPortExterne; }
  void SetPortExterne(const std::string& AValeur) override;

 private:
  void Ecrire();

  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::string FDesignation;
  std::string FAdresseExterne;
  std::string FPortExterne;
};

}  // namespace calvane
