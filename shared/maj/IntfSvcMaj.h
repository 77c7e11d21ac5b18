#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/Version.h"
#include "shared/administration/TypeVersionDecrit.h"
#include "shared/administration/Type_ParamClientSvcMaj.h"

namespace calvane {

// The local channel of the update service, shared by every program of the maker.
inline constexpr const char* KNomTubeServiceMaj =
    "\\\\.\\pipe\\QuelmSorbalint\\ServiceMiseAJour\\v1.0";
// Client type of the update client on that channel, and the mask under which the client shows
// its own services to the update service.
inline constexpr uint32_t KTypeClientSvcMaj = 32;
inline constexpr int32_t KMasqueServicesClientSvcMaj = 64;
// Every call of the update channel runs under the fixed key: no session key is agreed there.
inline constexpr uint32_t KAutorisationsSvcMaj = 256;

// How a client program describes itself to the update service.
struct TypeInfoMajSvcMaj {
  uint32_t IdProcessus = 0;
  std::string NomProduit;
  std::string NomComposant;
  std::string PaysDistrib;
  std::string NomCommercial;
  std::string NomExecutable;
  std::string LigneDeCommande;
  std::string CheminDemarrage;
  std::string NomServiceNT;
  TypeVersion Version;
  TypeOptionsSvcMaj OptionsMaj;
  int32_t HeureMaj = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfoMajSvcMaj, (),
                      (IdProcessus, NomProduit, NomComposant, PaysDistrib, NomCommercial,
                       NomExecutable, LigneDeCommande, CheminDemarrage, NomServiceNT, Version,
                       OptionsMaj, HeureMaj))

// The kind of component of the update service's tables, by the low 7 bits of the component
// number: "monoposte" ... "serviceweb", else empty.
std::string NomComposantSvcMaj(uint32_t AComposant);
// The maker's product code by the low 7 bits of the product number ("CVN" for 3), else empty.
std::string NomProduitSvcMaj(uint32_t AProduit);

// Implemented by the update service, called by its clients.
#define CALVANE_METHODES_IServiceServeurSvcMaj(M)                                             \
  M(void, ChangerOptionsMaj, (uint32_t, AIdProcessus), (TypeOptionsSvcMaj, AOptionsMaj),      \
    (int32_t, AHeureMaj))                                                                     \
  M(int32_t, ChercherDerniereVersion, (uint32_t, AIdProcessus), (bool, AForcerInterrogation), \
    (TSortie<TypeVersion>, AVersion))                                                         \
  M(bool, VersionDisponible, (uint32_t, AIdProcessus), (const TypeVersion&, AVersion))        \
  M(void, TelechargerVersion, (uint32_t, AIdProcessus), (const TypeVersion&, AVersion))       \
  M(int32_t, NombreAutresClientsDeMemeExecutable, (uint32_t, AIdProcessus))                   \
  M(void, InstallerVersion, (uint32_t, AIdProcessus), (const TypeVersion&, AVersion))         \
  M(void, ValiderParametresWinhttp)                                                           \
  M(bool, ServiceTelechargementAccessible)                                                    \
  M(bool, DroitDEcrireDans, (const std::string&, ACheminUnc))                                 \
  M(std::string, GetJournal, (const std::string&, ACategories), (int32_t, AIndiceJournal))    \
  M(bool, InstallerVersionAEchoue, (uint32_t, AIdProcessus), (const TypeVersion&, AVersion),  \
    (int32_t, AIntervalle))                                                                   \
  M(void, ChercherDerniereVersionEx, (uint32_t, AIdProcessus), (bool, AForcerInterrogation),  \
    (TSortie<TypeVersion>, AVersion))
CALVANE_INTERFACE_INVOCABLE(IServiceServeurSvcMaj, ::calvane::IInterface,
                            "{44F0177D-9EA7-4DDC-902B-84F9A4D52C33}",
                            CALVANE_METHODES_IServiceServeurSvcMaj);

// Implemented by a client, called by the update service.
#define CALVANE_METHODES_IServiceClientSvcMaj(M)                      \
  M(TypeInfoMajSvcMaj, GetInfoMaj)                                    \
  M(bool, ArretPossiblePourMaj, (TSortie<std::string>, ARaisonRefus)) \
  M(void, ArretPourMaj, (TSortie<bool>, ARelancer))
CALVANE_INTERFACE_INVOCABLE(IServiceClientSvcMaj, ::calvane::IInterface,
                            "{3EC83DB8-3C0A-48DB-9B3C-A7CC4DCE44B1}",
                            CALVANE_METHODES_IServiceClientSvcMaj);

// Notifications of the update service to a client.
#define CALVANE_METHODES_INotifClientSvcMaj(M)                       \
  M(void, PretAServir)                                               \
  M(void, NouvelleVersionDisponible, (const TypeVersion&, AVersion)) \
  M(void, ProgressionTelechargement, (int32_t, ATelecharge), (int32_t, ATailleTotale))
CALVANE_INTERFACE_INVOCABLE(INotifClientSvcMaj, ::calvane::IInterface,
                            "{92180DCB-98DC-4A13-8AEB-40A137DC2289}",
                            CALVANE_METHODES_INotifClientSvcMaj);

// Declares the description tables of the update channel. Called once at start-up.
void EnregistrerIntfSvcMaj();

}  // namespace calvane
