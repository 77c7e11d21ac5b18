#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "shared/administration/GenreRessourceENT.h"
#include "shared/administration/InfoExportCasIdProduit.h"
#include "shared/administration/Type_ParamAuthCas.h"

namespace calvane {

inline constexpr int32_t KNombreGenresRessourceENT = 3;

enum TypeIntegrationENT : uint8_t { IENT_AvecCAS = 0, IENT_SansCAS = 1 };
BOOST_DESCRIBE_ENUM(TypeIntegrationENT, IENT_AvecCAS, IENT_SansCAS)

struct TypeInfosEtatServeur {
  bool Publie = false;
  bool AutoriserLogADistance = false;
};
BOOST_DESCRIBE_STRUCT(TypeInfosEtatServeur, (), (Publie, AutoriserLogADistance))

// The publication settings as the administration program edits them (the users base has a
// record of its own under the name TypeParametresPublication).
struct TypeParametresPublicationAS {
  std::vector<std::string> ListeAdressesEcoutes;
  bool Securise = false;
  std::string PortEcoute;
  std::string AdresseEcoute;
  std::string Racine;
  std::string AdressePublique;
  std::string NomMachine;
};
BOOST_DESCRIBE_STRUCT(TypeParametresPublicationAS, (),
                      (ListeAdressesEcoutes, Securise, PortEcoute, AdresseEcoute, Racine,
                       AdressePublique, NomMachine))

struct TypeParametresIntegrationENT {
  bool PermettreUsurpationUrlClientCas = false;
  bool ActiverServeurBrisquel = false;
  TypeParamAuthCas ParamAuthCas;
  TypeInfoExportCasIdProduit InfoExportCasIdProduit;
  std::string CodeEtablissement;
  bool ActivationENT = false;
  std::string PortPriveWS;
  std::string IPPubliqueWS;
  std::string PortPubliqueWS;
  std::string IPEntranteENT;
  bool LogTotalWS = false;
  // Never sent filled: the administration program only learns whether one is set.
  TypeMotDePasseChiffre MotDePasseENT;
  std::string LoginENT;
  std::array<bool, KNombreGenresRessourceENT> PublicationRessourceENT{};
  std::array<uint32_t, KNombreGenresRessourceENT> TypeIdentifiantRessourceENT{};
  int32_t NombreGenreRessourcesENT = KNombreGenresRessourceENT;
  bool LUtilisateurENTAUnMotDePasseNonVide = false;
  bool UtilisateurENTExiste = false;
};
BOOST_DESCRIBE_STRUCT(TypeParametresIntegrationENT, (),
                      (PermettreUsurpationUrlClientCas, ActiverServeurBrisquel, ParamAuthCas,
                       InfoExportCasIdProduit, CodeEtablissement, ActivationENT, PortPriveWS,
                       IPPubliqueWS, PortPubliqueWS, IPEntranteENT, LogTotalWS, MotDePasseENT,
                       LoginENT, PublicationRessourceENT, TypeIdentifiantRessourceENT,
                       NombreGenreRessourcesENT, LUtilisateurENTAUnMotDePasseNonVide,
                       UtilisateurENTExiste))

// The publication of the web spaces and their ENT integration over the administration pipe;
// only GetInfos may be called before the session key.
#define CALVANE_METHODES_IServiceASPublicationServeurHttp(M)                        \
  M(void, GetInfos, (TSortie<TypeInfosEtatServeur>, AInfosEtatServeur),             \
    (TSortie<TypeParametresPublicationAS>, AParametresPublication),                 \
    (TSortie<TypeParametresIntegrationENT>, AParametresIntegrationENT))             \
  M(void, SetSecurise, (bool, ASecurise))                                           \
  M(void, SetPortEcoute, (const std::string&, APortEcoute))                         \
  M(void, SetAdresseEcoute, (const std::string&, AAdresseEcoute))                   \
  M(void, SetRacine, (const std::string&, ARacine))                                 \
  M(void, SetAdressePublique, (const std::string&, AAdressePublique))               \
  M(void, SetNomMachine, (const std::string&, ANomMachine))                         \
  M(void, SetAutoriserLogADistance, (bool, AAutoriser))                             \
  M(void, Publier)                                                                  \
  M(void, ArreterPublication)                                                       \
  M(void, ActiverIntegrationENT, (TypeIntegrationENT, AType))                       \
  M(void, SetParamAuthCas, (const TypeParamAuthCas&, AParam))                       \
  M(void, SetActivationENT, (bool, AActivation))                                    \
  M(void, SetPortPriveWS, (const std::string&, APort))                              \
  M(void, SetIPPubliqueWS, (const std::string&, AIP))                               \
  M(void, SetPortPubliqueWS, (const std::string&, APort))                           \
  M(void, SetIPEntranteENT, (const std::string&, AIP))                              \
  M(void, SetLogTotalWS, (bool, ALog))                                              \
  M(void, SetMotDePasseENT, (const TypeMotDePasseChiffre&, AMdP))                   \
  M(void, SetLoginENT, (const std::string&, ALogin))                                \
  M(void, SetPublicationRessourceENT, (TypeGenreRessourceENT, AGenreRessource),     \
    (bool, APublication))                                                           \
  M(void, SetTypeIdentifiantRessourceENT, (TypeGenreRessourceENT, AGenreRessource), \
    (uint32_t, ATypeIdentifiant))                                                   \
  M(void, ModifierInfosCASBase, (const std::string&, ACodeEtablissement),           \
    (const TypeInfoExportCasIdProduit&, AInfoExportCasIdProduit))
CALVANE_INTERFACE_INVOCABLE(IServiceASPublicationServeurHttp, ::calvane::IInterface,
                            "{4C49B33C-2928-420F-9ACB-1A6D5BDAC317}",
                            CALVANE_METHODES_IServiceASPublicationServeurHttp);

void EnregistrerServiceASPublicationServeurHttp();

}  // namespace calvane
