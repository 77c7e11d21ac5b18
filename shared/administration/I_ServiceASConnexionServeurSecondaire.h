#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "shared/administration/TypeVersionDecrit.h"
#include "shared/administration/TypesConnexionApplicative.h"

namespace calvane {

struct TypeParametresConnexion {
  std::string AdresseIpServeur;
  std::string PortTcpServeur;
  std::string PortUdpServeur;
  std::string PortUdpServeurDefaut;
};
BOOST_DESCRIBE_STRUCT(TypeParametresConnexion, (),
                      (AdresseIpServeur, PortTcpServeur, PortUdpServeur, PortUdpServeurDefaut))

// A data server found by the discovery.
struct TypeServeurPresent {
  // IPv4 address in network byte order.
  uint32_t Adresse = 0;
  int32_t IdentConnexion = 0;
  uint16_t PortTCPEcoute = 0;
  std::string Hote;
  TypeProduitQuelmSorbalint GenreProduit = PQS_NONASSIGNE;
  std::string NomFichier;
  std::string IdentBase;
  uint32_t ClientsConsult = 0;
  uint32_t ClientsModifs = 0;
  TypeVersion VersionBase;
  std::string StrVersion;
  TypeCompatibiliteApplications VersionCompatible =
      TypeCompatibiliteApplications::CA_MiseAJourInutile;
  TypeModeDeconnexionApplicatif CauseIncompatibilite = TypeModeDeconnexionApplicatif::MDA_Aucun;
};
BOOST_DESCRIBE_STRUCT(TypeServeurPresent, (),
                      (Adresse, IdentConnexion, PortTCPEcoute, Hote, GenreProduit, NomFichier,
                       IdentBase, ClientsConsult, ClientsModifs, VersionBase, StrVersion,
                       VersionCompatible, CauseIncompatibilite))

struct TypeInfosEtatConnexionServeur {
  bool ActifUDP = false;
  bool ActifTCP = false;
  bool Connecte = false;
  bool ReconnexionAutomatique = false;
  std::string NomBaseOuverte;
  bool BaseChargee = false;
  std::string IdentifiantBaseChargee;
  std::vector<TypeServeurPresent> ServeursPresents;
};
BOOST_DESCRIBE_STRUCT(TypeInfosEtatConnexionServeur, (),
                      (ActifUDP, ActifTCP, Connecte, ReconnexionAutomatique, NomBaseOuverte,
                       BaseChargee, IdentifiantBaseChargee, ServeursPresents))

// The server's connection to the data server over the administration pipe. The two readings
// may be called before the session key; SeConnecterAuServeur stores a password and needs it.
#define CALVANE_METHODES_IServiceASConnexionServeurSecondaire(M)             \
  M(TypeParametresConnexion, GetParametresConnexion)                         \
  M(TypeInfosEtatConnexionServeur, GetInfosEtatConnexionServeur)             \
  M(void, InitialiserParametres)                                             \
  M(void, SetAdresseIpServeur, (const std::string&, AAdresseIp))             \
  M(void, SetPortTcpServeur, (const std::string&, APortTcp))                 \
  M(void, SetPortUdpServeur, (const std::string&, APortUdp))                 \
  M(void, LancerRechercheServeurs)                                           \
  M(void, StopperRechercheServeurs)                                          \
  M(void, SeConnecterAuServeur, (const TypeMotDePasseChiffre&, AMotDePasse)) \
  M(void, SeDeconnecterDuServeur)
CALVANE_INTERFACE_INVOCABLE(IServiceASConnexionServeurSecondaire, ::calvane::IInterface,
                            "{497BE0B5-AA1F-464C-B49F-CBF9EF9B8997}",
                            CALVANE_METHODES_IServiceASConnexionServeurSecondaire);

void EnregistrerServiceASConnexionServeurSecondaire();

}  // namespace calvane
