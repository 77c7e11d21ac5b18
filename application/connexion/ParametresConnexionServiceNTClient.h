#pragma once

// What the server needs to reach its data server without searching and to log in as the
// super-user: the data server's address and TCP port, and the super-user's enciphered password,
// kept in the section "PARAMETRESSERVICENT" of the server's parameter file.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "transport/client/QsClientServeur.h"

namespace calvane {

// Every setter writes the section at once.
class TParametresConnexionServiceNTClient : public TObjetInterfacable,
                                            public virtual IParametresConnexionServiceNTClient {
  CALVANE_CLASSE(TParametresConnexionServiceNTClient, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IParametresConnexionServiceNTClient)

 public:
  static constexpr const char* kSection = "PARAMETRESSERVICENT";
  // The login is fixed by the program, so it is not stored.
  static constexpr uint32_t kLoginFixe = 1;
  // The data server's address and port are kept.
  static constexpr uint32_t kAdresseGeree = 2;

  // The super-user's password of the users base is followed through the users-base changes
  // raised on each of AInvocateurs (they must outlive this object) while the program is
  // installed as a service, as AEstServiceInstalle tells (by default, the service table).
  TParametresConnexionServiceNTClient(
      TRef<IPersistanceParametresApplicatif> APersistance, uint32_t AOptions,
      std::vector<TGestionnaireInvocateursMultiples*> AInvocateurs = {},
      std::function<bool()> AEstServiceInstalle = nullptr);
  ~TParametresConnexionServiceNTClient() override;

  // "On gère l'adresse du serveur ou pas !!" without kAdresseGeree.
  std::string GetAdresse() override;
  void SetAdresse(const std::string& AAdresse) override;
  std::string GetPort() override;
  void SetPort(const std::string& APort) override;
  // "Il est fixe ou pas fixe ?" with kLoginFixe.
  TypeLoginChiffre GetLogin() override;
  void SetLogin(const TypeLoginChiffre& ALogin) override;
  TypeMotDePasseChiffre GetMotDePasse() override { return FMotDePasse; }
  void SetMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) override;

  // A data server is named: an address, and a port that reads as a non-zero number.
  bool AdresseServeurConfiguree();

  void SurChangementBaseUtilisateurs(TEvenementChangementBaseUtilisateurs& AEvenement);
  // Stops following the users base; its owner calls it before the multicast managers go, since
  // a holder of this object may keep it longer.
  void CesserSuivi();

 private:
  void Lire();
  void Ecrire();
  bool AdresseGeree() const { return (FOptions & kAdresseGeree) != 0; }
  bool LoginFixe() const { return (FOptions & kLoginFixe) != 0; }

  TRef<IPersistanceParametresApplicatif> FPersistance;
  uint32_t FOptions;
  std::string FAdresse;
  std::string FPort;
  TypeLoginChiffre FLogin;
  TypeMotDePasseChiffre FMotDePasse;
  std::vector<TGestionnaireInvocateursMultiples*> FInvocateurs;
  std::function<bool()> FEstServiceInstalle;
};

}  // namespace calvane
