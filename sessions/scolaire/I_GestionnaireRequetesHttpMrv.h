#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/dialogue/I_GestionnaireRequetesHttp.h"

namespace calvane {

class TGestionnaireInvocateursMultiples;
class TParametresHttpSessionMrv;

// The tables of the school base in which a web user has a row.
enum class TypeTableUtilisateursEspace : uint8_t {
  Professeurs,
  Responsables,
  Eleves,
  MaitresDeStage,
  InspecteursPedagogiques,
  Personnels,
};

// What the web sessions read of the school base: the users' rows, their descriptions and
// the names of the spaces.
struct IBaseScolaireEspaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8E3B1C74-2A6F-4D95-B0C8-5F1E7A93D602}");
  // Whether the row of that number exists in the table and is valid.
  virtual bool ArticleValide(TypeTableUtilisateursEspace ATable, uint32_t ANumero) = 0;
  // The description of the row in the numbered form of the table's visualisation requests.
  virtual std::string DescriptionArticle(TypeTableUtilisateursEspace ATable, uint32_t ANumero,
                                         int32_t AForme) = 0;
  // The display name of a space, from the publication settings of the base.
  virtual std::string NomEspace(TypeGenreEspace AGenreEspace) = 0;

 protected:
  ~IBaseScolaireEspaces() = default;
};

// What a named request of the school base is given to run: the roots of the call's data and
// of its reply, where the dialogue keeps its own pairs.
struct TParametresConsultationHttp {
  TParametresHttpSessionMrv& Session;
  IConnexionHttp& Connexion;
  boost::json::object& Reponse;
  boost::json::object& ReponseNonChiffree;
  const boost::json::value& Fichiers;
  const boost::json::object& Donnees;
  std::string NomRequete;

  // The request's own parameters ("donnees" of the data).
  const boost::json::object& ParametresAppel() const { return JSONParametresAppel(Donnees); }
  // Where the request writes its answer ("donnees" of the reply).
  boost::json::object& ReponseAppel() { return JSONReponseAppel(Reponse); }
};

// The request registry of the school base: the named consultation and entry requests of the
// spaces, identification and authentication, and the base they serve.
struct IGestionnaireRequetesHttpMrv : virtual IGestionnaireRequetesHttp {
  static constexpr TGUID IID = TGUID::Depuis("{2C9F4E61-7B03-4A8D-95E2-C61D08B7A3F4}");
  // The application's event manager; none in some tests.
  virtual TGestionnaireInvocateursMultiples* GestionnaireEvenements() = 0;
  // The school base; none while no base is loaded.
  virtual IBaseScolaireEspaces* BaseScolaire() = 0;
  virtual bool EstRequeteConsultation(const std::string& ANom) = 0;
  virtual bool EstRequeteSaisie(const std::string& ANom) = 0;
  virtual void ExecuterConsultation(TParametresConsultationHttp& AParametres) = 0;
  // Queues the entry for the data server under the entry identifier.
  virtual void LancerSaisie(TParametresConsultationHttp& AParametres,
                            const std::string& AIdSaisie) = 0;
  // Whether the login is known; fills the session's user number.
  virtual bool Identification(TParametresConsultationHttp& AParametres,
                              const std::string& AIdentifiantCAS) = 0;
  // Whether the challenge was answered.
  virtual bool Authentification(TParametresConsultationHttp& AParametres) = 0;
  // Tells the data-server dialogue that this user has authenticated.
  virtual void Authentification_PourServeur(uint32_t ANumeroUtilisateur,
                                            TypeGenreEspace AGenreEspace) = 0;

 protected:
  ~IGestionnaireRequetesHttpMrv() = default;
};

}  // namespace calvane
