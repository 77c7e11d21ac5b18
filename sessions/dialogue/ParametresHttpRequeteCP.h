#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "platform/xml/DocumentXml.h"
#include "sessions/horloge/HorlogeSessions.h"

namespace calvane {

struct IConnexionHttp;
class TParametresHttpSession;

// One call of a named request: the deciphered request data ("_Signature_", "donnees",
// "_SignatureAttente_", "xml") and the reply being built ("donnees", "_Signature_", "xml").
// The reply is put together when the object goes. Main thread only.
class TParametresHttpRequeteCP {
 public:
  // The parameters XML text of a call is bounded before it is parsed.
  static constexpr size_t KTailleMaxXmlParametres = size_t{4} << 20;
  static constexpr int KProfondeurMaxXmlParametres = 64;

  // AJSONRacineParametres is copied (a write replaces its "InfosSaisie"); AJSONReponseChiffre
  // is the reply data root, filled in place.
  TParametresHttpRequeteCP(TParametresHttpSession& AParametresSession, std::string ANomRequete,
                           const boost::json::object& AJSONRacineParametres,
                           const boost::json::object* AJSONParametresData,
                           boost::json::object& AJSONReponseChiffre,
                           boost::json::object* AJSONReponseNonChiffre,
                           IConnexionHttp* AConnexionHttp,
                           const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  virtual ~TParametresHttpRequeteCP();
  TParametresHttpRequeteCP(const TParametresHttpRequeteCP&) = delete;
  TParametresHttpRequeteCP& operator=(const TParametresHttpRequeteCP&) = delete;

  // More than that many whole seconds since the start of the wait.
  bool TempsAttenteSuperieur(int64_t ADureeEnS) const;
  // The "fichiers" array of the non-secured reply, created when absent; null without one.
  boost::json::array* CreerTableauImagesBase64();
  // Appends the base64 text to "fichiers" and answers the file variable naming its place.
  boost::json::object CreerJSONFichierBase64(const std::string& ABase64);
  // Puts the reply together (done by the destructor; at most once); with the debug files on,
  // writes it as "<request>Reponse" ("_Attente" after for a repeat) under "Requetes".
  // The reply carries a secret (a password): no debug copy of it is written, whatever the
  // request's name.
  void ExclureReponseDuDebug() { FReponseSecrete = true; }
  void Terminer();
  // With the debug files on: the request root, and the parameters XML when it has content,
  // written under "Requetes/Saisies" after the request's name.
  void SauverParametresSaisie() const;

  const std::string FNomRequete;
  TParametresHttpSession& FParametresHttpSession;
  const boost::json::object* FJSONParametresData;
  boost::json::object FJSONRacineParametres;
  // "donnees" of the request root (an empty object when absent), and "_Signature_" (null
  // when absent).
  const boost::json::object* FJSONParametres = nullptr;
  const boost::json::object* FJSONParametresSignature = nullptr;
  TNoeudXml FNoeud;
  TNoeudXml FNoeudParametres;
  bool FEstUneAttente = false;
  TDateTime FDateDebutAttente = 0;
  int32_t FCompteurAttente = 0;
  const boost::json::object* FJSONSignatureAttente = nullptr;
  const boost::json::object* FJSONDonneesAttente = nullptr;
  boost::json::object* FJSONReponseNonChiffre;
  boost::json::object& FJSONRacineReponse;
  boost::json::object FJSONSignatureReponse;
  boost::json::object& FJSONReponse;
  IConnexionHttp* FConnexionHttp;
  TDocumentXml FXmlDonneeParametres;
  TDocumentXml FXmlDonneesReponse;

 protected:
  const THorlogeSessions& Horloge() const { return FHorloge; }

 private:
  void LireStructure();
  // The request root and its parameters XML under the folder, named after the request.
  void EcrireParametresDebug(const std::string& ADossier) const;
  // The request's name, and "_Attente" for a repeat.
  std::string NomFichierDebug() const;

  const THorlogeSessions& FHorloge;
  bool FTermine = false;
  bool FReponseSecrete = false;
  // Where the debug files of the call go, taken from the session when the call is made; empty
  // for none.
  const std::string FDossierDebug;
};

}  // namespace calvane
