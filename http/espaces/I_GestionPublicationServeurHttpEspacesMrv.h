#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"

namespace calvane {

// The CAS sign-on client of the spaces, as the page handlers use it.
struct IClientCas : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9D4C2B17-6E08-4A3F-B1D5-7C2E90A4F618}");
  // Sends the exchange to the CAS server when the page needs a sign-on; true when it did.
  virtual bool RedirigerVersServeurCasSiNecessaire(IConnexionHttp& AConnexion,
                                                   const std::string& ATitre) = 0;
  // The CAS client's own test page.
  virtual bool EstUnePageDeTest(IConnexionHttp& AConnexion) = 0;
  // Validates the request's ticket; gives the user's identifier, a message, the space and a
  // service text.
  virtual bool TraiterRequeteTRV(IConnexionHttp& AConnexion, std::string& AIdentifiant,
                                 std::string& AMessage, uint32_t& AGenreEspace,
                                 std::string& AService) = 0;
  // This server's public address as the CAS server's client.
  virtual std::string UrlClientCas() = 0;
  // Answers the user's data that the CAS client of a portal asks ("/donneesUtilisateur").
  virtual void RepondreDonneesUtilisateur(IConnexionHttp& AConnexion) = 0;

 protected:
  ~IClientCas() = default;
};

// The product's publication of the spaces: published or not, its CAS client and the pages of
// the spaces. Registered under this identifier and the base one at once.
struct IGestionPublicationServeurHttpEspacesMrv : virtual IGestionPublicationServeurHttpEspaces {
  static constexpr TGUID IID = TGUID::Depuis("{6B1AC18F-BBCB-4086-970A-422234B940F8}");
  // None when the spaces have no CAS sign-on.
  virtual TRef<IClientCas> GetClientCas() = 0;
  // The page of a space below the publication ("eleve.html"...); raises for a space without.
  virtual std::string UrlPageEspace(uint32_t AGenreEspace) = 0;

 protected:
  ~IGestionPublicationServeurHttpEspacesMrv() = default;
};

// Nothing when none is registered or off the main thread; a registered object that does not
// serve the interface is an interface-cast error.
inline TRef<IGestionPublicationServeurHttpEspacesMrv> GetGestionPublicationServeurHttpEspacesMrv() {
  return TSingletonDictionnaireExtensions::Extension<IGestionPublicationServeurHttpEspacesMrv>();
}

}  // namespace calvane
