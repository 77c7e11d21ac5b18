#pragma once

#include <boost/json/object.hpp>
#include <memory>
#include <string>

#include "http/blacklist/Type_EvenementAccesSurSite.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "sessions/dialogue/CleRsaEspaces.h"
#include "sessions/dialogue/I_GestionnaireRequetesHttp.h"
#include "sessions/dialogue/ParametresHttpSession.h"

namespace calvane {

// The user side of a web session: the first call must be "FonctionParametres", later calls
// go to the named requests of the base.
class TSessionUtilisateurXml {
 public:
  TSessionUtilisateurXml(TRef<IGestionnaireRequetesHttp> AGestionnaireRequetesHttp,
                         TRef<TParametresHttpSession> AParametresHttpSession,
                         TypeGenreEspace AGenreEspace, const TCleRsaEspaces* ACleRsa,
                         const THorlogeSessions& AHorloge);
  virtual ~TSessionUtilisateurXml() = default;

  void SetGestionnaireRequetes(TRef<IGestionnaireRequetesHttp> AGestionnaire) {
    FGestionnaireRequetesHttp = std::move(AGestionnaire);
  }
  IGestionnaireRequetesHttp* GestionnaireRequetes() const {
    return FGestionnaireRequetesHttp.get();
  }
  TParametresHttpSession& Parametres() const { return *FParametresHttpSession; }
  TRef<ICryptageXml> CryptageXml() const { return FParametresHttpSession->FCryptageXml; }
  const std::string& GetVecteurInitialisationAES() const {
    return FParametresHttpSession->FVecteurInitialisationAES;
  }
  TypeGenreEspace GenreEspace() const { return FGenreEspace; }
  bool PremiereRequete() const { return FPremiereRequete; }

  // A file may be sent: a transfer was announced and the user is authenticated.
  virtual bool UploadAutorise() const;
  // Finds the session's user row; false when there is none.
  virtual bool ChercherUtilisateur() { return false; }
  // Blacklist aside: a registry is present (or the base is being reloaded after an exclusive
  // mode) and the space is published.
  virtual bool AccepterRequeteAvantTraitement(IConnexionHttp& AConnexionHttp,
                                              TypeHttpErreurRequete& AErreurRequete);
  void Execute(IConnexionHttp& AConnexionHttp, TParametresAppelFonction& AParametresAppelFonction,
               boost::json::object& AJSONChiffre, boost::json::object& AJSONNonChiffre);
  std::string UploadFichier(const std::string& AIdSaisie, const std::string& ANomFichier,
                            const std::string& AIdFichier,
                            std::unique_ptr<TFluxSerialisable> AFichier,
                            TypeHttpErreurRequete& ACodeErreur, bool& ASessionExpiree);
  // False asks the session table to drop the session.
  bool ChangementEtat(TRef<IGestionnaireRequetesHttp> AGestionnaire,
                      TypeEtatModeExclusifHttp AEtatModeExclusifHttp);
  virtual int GetNombreChangementOnglet() const { return 0; }
  // What the connection line says of the user, the space and the ENT connection: here the
  // user's identifier and the space's number; the school part names them.
  virtual std::string InfoUtilisateur() const {
    return std::to_string(FParametresHttpSession->FIdentUtilisateur);
  }
  virtual std::string RenvoyerNomEspace() const {
    return std::to_string(static_cast<int>(FGenreEspace));
  }
  virtual std::string GetIdConnexionENT() const { return {}; }
  // The space as the journals name it; its number here.
  virtual std::string GetNomEspaceTrace() const {
    return std::to_string(static_cast<int>(FGenreEspace));
  }

 protected:
  // "FonctionParametres": the parameters request, then the browser's vector; false ends the
  // session.
  virtual bool TraiterPremiereRequete(IConnexionHttp& AConnexionHttp,
                                      TParametresAppelFonction& AParametres,
                                      const boost::json::object& ADonnees,
                                      boost::json::object& AReponse, boost::json::object& ANonSec);
  // Any later call by name; false for a name that no request answers.
  virtual bool TraiterRequete(IConnexionHttp& AConnexionHttp, TParametresAppelFonction& AParametres,
                              const boost::json::object& ADonnees, boost::json::object& AReponse,
                              boost::json::object& ANonSec);
  // The browser's vector from the "Uuid" parameter of the first call ("donnees" of ADonnees),
  // enciphered with the public key.
  void DechiffrerVecteur(const boost::json::object& ADonnees);

 private:
  void EtapeRequete(IConnexionHttp& AConnexionHttp, TParametresAppelFonction& AParametres,
                    const boost::json::object& ADonnees, boost::json::object& AReponse,
                    boost::json::object& ANonSec);

  TRef<IGestionnaireRequetesHttp> FGestionnaireRequetesHttp;
  TRef<TParametresHttpSession> FParametresHttpSession;
  TypeGenreEspace FGenreEspace;
  const TCleRsaEspaces* FCleRsa;
  const THorlogeSessions& FHorloge;
  bool FPremiereRequete = true;
  TDateTime FDateDePremiereOperation;
};

}  // namespace calvane
