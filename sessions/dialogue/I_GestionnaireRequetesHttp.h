#pragma once

#include <boost/json/object.hpp>
#include <memory>
#include <string>

#include "foundation/objet/Interface.h"
#include "http/flux/FluxSerialisable.h"
#include "sessions/dialogue/GenreEspace.h"

namespace calvane {

struct IConnexionHttp;
class TSessionUtilisateurXml;

// What a session asks of the named requests of the loaded base. ADonnees and AReponse are the
// roots of the call's deciphered data and of its reply data: a request reads its parameters
// and writes its answer under "donnees" of each (DonneesAppelFonction.h).
struct IGestionnaireRequetesHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B7D25E10-4C8A-4F39-9E6B-1A3F08C7D254}");
  // The request "FonctionParametres"; false refuses the session.
  virtual bool TraiterPremiereRequete(TSessionUtilisateurXml& ASession, IConnexionHttp& AConnexion,
                                      const boost::json::object& ADonnees,
                                      boost::json::object& AReponse,
                                      boost::json::object& AReponseNonSec) = 0;
  // Any later request; false for an unknown name.
  virtual bool TraiterRequete(TSessionUtilisateurXml& ASession, IConnexionHttp& AConnexion,
                              const std::string& ANom, const boost::json::object& ADonnees,
                              const boost::json::object* ADonneesNonSec,
                              boost::json::object& AReponse,
                              boost::json::object& AReponseNonSec) = 0;
  // The session's user row still exists.
  virtual bool VerifierUtilisateur(TSessionUtilisateurXml& ASession) = 0;
  virtual bool EspacePublie(TypeGenreEspace AGenreEspace) = 0;
  // Takes a file sent to the web entry; false refuses it.
  virtual bool AjouterPieceJointe(TSessionUtilisateurXml& ASession, const std::string& AIdSaisie,
                                  const std::string& AIdFichier, const std::string& ANomFichier,
                                  std::unique_ptr<TFluxSerialisable> AFichier) = 0;

 protected:
  ~IGestionnaireRequetesHttp() = default;
};

}  // namespace calvane
