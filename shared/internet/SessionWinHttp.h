#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"

namespace calvane {

// The proxy of outgoing requests. GenreConfig: 0 the system's default
// configuration (the environment's proxy variables), 1 no proxy, 3 the named proxy.
struct TypeInfoProxyHttp {
  uint32_t GenreConfig = 0;
  std::string ServeurProxy;
  std::string PasDeProxyPour;
  friend bool operator==(const TypeInfoProxyHttp&, const TypeInfoProxyHttp&) = default;
};

inline constexpr uint32_t ACCES_PROXY_DEFAUT = 0;
inline constexpr uint32_t ACCES_SANS_PROXY = 1;
inline constexpr uint32_t ACCES_PROXY_NOMME = 3;

// A session of its own, apart from the process's: the user agent and the proxy of
// the requests made on it.
struct TypeSessionHttp {
  std::string AgentUtilisateur;
  TypeInfoProxyHttp InfoProxy;
};

// Told when the proxy of the sessions changes.
struct IAbonneReinitWinhttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C740EB52-E3F2-4582-A9ED-19E341617AA7}");
  virtual void SurReinitParamWinhttp() = 0;
};

// The text of a failure of an outgoing request: "Échec de la requête http" for
// code 0, else "Échec de la requête http (0x%0:.8x) : %1:s" with the code's text.
std::string MessageErreurWinhttp(uint32_t ACode);

// The process's outgoing-HTTP settings: the proxy that every request uses and the
// subscribers told when it changes. Main thread only.
class TExecuteurRequetesHttp;

class TSingletonSessionWinHttp {
 public:
  TSingletonSessionWinHttp() = delete;

  static TypeInfoProxyHttp InfoProxy();
  // Keeps the configuration (requests made from now on use it) and tells every
  // subscriber; an exception of a subscriber is swallowed.
  static void Reinitialiser(const TypeInfoProxyHttp& AInfoProxy);
  static void AbonnerPourReinit(TRef<IAbonneReinitWinhttp> AAbonne);
  static void DesabonnerPourReinit(const TRef<IAbonneReinitWinhttp>& AAbonne);
  // The user agent of requests: the program's file name without extension.
  static std::string AgentUtilisateur();
  // The worker that runs the exchanges waited for on the main thread, made at its first use.
  // Main thread only.
  static TExecuteurRequetesHttp& Executeur();
  // Back to the start-up state (no proxy configuration, no subscriber, no worker: exchanges
  // still running on it are interrupted).
  static void Finaliser();
};

}  // namespace calvane
