#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/Flux.h"
#include "http/blacklist/Type_EvenementAccesSurSite.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "http/espaces/Type_HttpErreurRequete.h"
#include "http/flux/FluxSerialisable.h"

namespace calvane {

// The parameters of a polling exchange; attached to the exchange so that a retry finds them.
struct TParametresRequetePolling {
  uint32_t NumeroSession = 0;
  std::string Parametres;
  std::string NumeroOrdreChiffre;
};

// One call of the function-call protocol, read from the JSON body of "/appelfonction/".
struct TParametresAppelFonction {
  std::string Nom;
  uint32_t NumeroSession = 0;
  std::string NumeroOrdre;
  std::string IdSaisie;
  // The CAS identifier that a sign-on gave the page, for the identification request.
  std::string IdentifiantCAS;
  boost::json::value DonneesNonSec;
  boost::json::value DonneesSec;
  // The outcome, set by the session layer.
  TypeHttpErreurRequete CodeErreur = TypeHttpErreurRequete::HttpErreurRequete_Aucune;
  bool SessionExpiree = false;
  TypeEvenementAccesSurSite EvenementAcces = TypeEvenementAccesSurSite::E_A_Aucun;
};

// A content that a session offers once, through a one-time link.
struct TypeContenuUnique {
  std::string Identifiant;
  std::unique_ptr<TStream> Flux;
  std::string TypeContenu;
  std::string Charset;
};

// What the handlers of the spaces use of a web session (the session layer supplies it).
struct ISessionHttpEspace : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3F6A0C52-91D7-4E1B-A8C4-5B2E7D90F614}");
  // The next order number of the exchange, enciphered; tells whether the session has expired
  // and which error code that gives.
  virtual std::string ChiffrerNumeroOrdre(IConnexionHttp& AConnexion,
                                          const std::string& ANumeroOrdreClient, bool& AExpiree,
                                          TypeHttpErreurRequete& AErreur) = 0;
  // The identifier of the pending one-time content; empty when there is none.
  virtual std::string GetIdentifiantContenuUnique() = 0;
  // Takes the pending one-time content away; a second call finds nothing.
  virtual TypeContenuUnique RetirerContenuUnique() = 0;

 protected:
  ~ISessionHttpEspace() = default;
};

// The request analyser of the spaces: the sessions and the work that they do for a request.
struct IAnalyseRequeteXML : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8E2D41B7-0C6F-4A95-B3D1-72F4A9C05E28}");
  virtual TRef<ISessionHttpEspace> ObtenirSession(uint32_t ANumeroSession) = 0;
  virtual void SupprimerSession(uint32_t ANumeroSession) = 0;
  // Answers the exchange at once or defers it until a notification comes.
  virtual void Polling(IConnexionHttp& AConnexion, TParametresRequetePolling& AParametres) = 0;
  // Runs one function call in its session; the reply JSON text.
  virtual std::string AppelFonction(IConnexionHttp& AConnexion,
                                    TParametresAppelFonction& AParametres) = 0;
  // The check of a POST before its body is read.
  virtual bool VerifierPost(IConnexionHttp& AConnexion) = 0;
  // The reply text of an upload to a session.
  virtual std::string UploadFichier(IConnexionHttp& AConnexion, uint32_t ANumeroSession,
                                    std::unique_ptr<TFluxSerialisable> AFlux,
                                    const std::string& AIDFichier, const std::string& ANomFichier,
                                    const std::string& AIDSaisie,
                                    const std::string& ANumeroOrdre) = 0;

 protected:
  ~IAnalyseRequeteXML() = default;
};

}  // namespace calvane
