#pragma once

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/espaces/ImplServeurHttpEspaces.h"

namespace calvane {

// Told when the public address of the spaces changes.
struct IAbonneParametresPublicationServeurHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5E2A9C71-0B84-4D3F-A6E2-18C7F90B4D35}");
  virtual void SurChangementAdressePublique(const std::string& AAdresse) = 0;

 protected:
  ~IAbonneParametresPublicationServeurHttp() = default;
};

// Port, HTTPS, listening interface, prefix and public address of the spaces, in the section
// "PARAMETRESSERVEURHTTPESPACES" of the server's parameter file. The public address follows
// port, HTTPS and prefix while it is the computed one; an address the administrator typed is
// kept. Main thread only.
class TParametresPublicationServeurHttpXCFG : public TObjetInterfacable,
                                              public virtual IParametresPublicationServeurHttp {
  CALVANE_CLASSE(TParametresPublicationServeurHttpXCFG, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IParametresPublicationServeurHttp)

 public:
  static constexpr int32_t KVersionSection = 3;

  // AMachine: the machine's full name; empty asks the system (host name, then "." and the
  // domain when there is one).
  TParametresPublicationServeurHttpXCFG(TRef<IPersistanceParametresApplicatif> APersistance,
                                        std::string APrefixe, std::string AMachine = {});

  // The machine's fully qualified name as the resolver knows it.
  static std::string NomCompletMachine();
  // "http(s)://" + machine + (":" + port when it is not the scheme's) + "/" + prefix.
  static std::string AdresseCalculee(bool AHttps, const std::string& AMachine,
                                     const std::string& APort, const std::string& APrefixe);

  void SetPort(const std::string& APort);
  void SetHttps(bool AHttps);
  void SetInterfaceEcoute(const std::string& AInterface);
  // Stored without its leading "/".
  void SetPrefixe(const std::string& APrefixe);
  // An empty text puts the computed address back; subscribers are told in every case.
  void SetAdressePublique(const std::string& AAdresse);
  const std::string& GetAdressePublique() const { return FAdressePublique; }
  const std::string& GetMachine() const { return FMachine; }
  void Abonner(TRef<IAbonneParametresPublicationServeurHttp> AAbonne);

  TypeParametresPublicationHttp GetParametres() override;

 private:
  void Charger();
  void Sauver();
  std::string Calculee() const { return AdresseCalculee(FHttps, FMachine, FPort, FPrefixe); }
  // Runs a change of port, HTTPS or prefix, the address following when it was computed.
  template <class F>
  void ChangerEtSuivre(F AChangement);

  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::string FPort = "80";
  bool FHttps = false;
  std::string FInterfaceEcoute;
  std::string FPrefixe;
  std::string FAdressePublique;
  std::string FMachine;
  std::vector<TRef<IAbonneParametresPublicationServeurHttp>> FAbonnes;
};

}  // namespace calvane
