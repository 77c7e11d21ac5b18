/*
 * Declares the store of the last data server and its interface. Construction reads the section,
 * and from then on the getters answer from memory. Memoriser replaces the address and the port
 * together and saves them. Callers check GetInfosMemorisees first, because an empty address alone
 * does not tell whether anything was remembered.
 */
#pragma once

// The data server the server last used, kept in a parameter file so that the
// update client finds the same server.

#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"

namespace calvane {

struct IStockageConnexionServeurPourMaj : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9B3D9D9C-0A1D-4EA4-A6C0-9D50A67BCED6}");
  virtual bool GetInfosMemorisees() = 0;
  virtual std::string GetAdresseServeur() = 0;
  virtual std::string GetPortTcpServeur() = 0;
  virtual void Memoriser(const std::string& AAdresse, const std::string& APort) = 0;
};

class TStockageConnexionServeurPourMaj : public TObjetInterfacable,
                                         public virtual IStockageConnexionServeurPourMaj {
  CALVANE_CLASSE(TStockageConnexionServeurPourMaj, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IStockageConnexionServeurPourMaj)

 public:
  // The name is the key of the section for both reading and writing; changing it would leave the
  // values already saved unread.
  static constexpr const char* kSection = "PARAMETRESCONNEXIONCLIENTPOURMAJ";
  // Reads the section at once.
  explicit TStockageConnexionServeurPourMaj(TRef<IPersistanceParametresApplicatif> APersistance);

  bool GetInfosMemorisees() override { return FInfosMemorisees; }
  std::string GetAdresseServeur() override { return FAdresse; }
  std::string GetPortTcpServeur() override { return FPort; }
  void Memoriser(const std::string& AAdresse, const std::string& APort) override;

 private:
  // Shared ownership keeps the persistence alive as long as this store. It is used without a null
  // test, so it must be given.
  TRef<IPersistanceParametresApplicatif> FPersistance;
  // True after a section with the flag set was read, or after Memoriser; it never goes back to
  // false during the object's life.
  bool FInfosMemorisees = false;
  std::string FAdresse;
  std::string FPort;
};

}  // namespace calvane
