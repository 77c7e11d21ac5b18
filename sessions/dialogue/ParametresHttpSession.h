#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Flux.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/GenreEspace.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/polling/Polling.h"

namespace calvane {

// What a web session knows of its user and of its keys.
class TParametresHttpSession : public TObjetInterfacable {
  CALVANE_CLASSE(TParametresHttpSession, TObjetInterfacable)

 public:
  // A content offered once through a one-time link.
  struct TJetonUrlUniqueStream {
    int64_t TickDepart = 0;
    std::string GUID;
    std::unique_ptr<TStream> Stream;
    std::string ContentType;
    std::string Charset;
  };
  static constexpr int64_t KDureeUrlUniqueMs = 120000;

  TParametresHttpSession(uint32_t ANumeroSession, TypeEtatModeExclusifHttp AEtatModeExclusifHttp,
                         std::string AChallenge, std::string ACleAES,
                         TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling,
                         const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());

  virtual void SetAuthentifie(bool AValeur) { FAuthentifie = AValeur; }
  // The session may be told of data changes (set by the polling requests).
  virtual void SetAvecNotifications(bool AValeur) { FAvecNotifications = AValeur; }
  // Back to a session without user, as after a disconnection.
  virtual void Reinitialiser();
  // Queues the exclusive-mode notification on a change to or from emeh_Normal.
  void SetEtatModeExclusif(TypeEtatModeExclusifHttp AEtat);
  // Always true; AUrl: "UrlUnique/" + escaped file + "?S=" + session + "&ID=" + identifier.
  bool CreerUrlUnique(std::unique_ptr<TStream> AFlux, const std::string& ANomFichier,
                      const std::string& AContentType, const std::string& ACharset,
                      std::string& AUrl);
  bool ExtraireFluxUrlUnique(const std::string& AIdentifiant, std::unique_ptr<TStream>& AFlux,
                             std::string& AContentType, std::string& ACharset);
  // Drops a one-time content older than two minutes.
  void NettoyerSession();
  // Where the debug files of a request of the session go: empty when the libraries' debug
  // option is off, the session has no debug folder, or the request's data hold a password
  // (the identification, the authentication and every password change).
  std::string DossierDebugRequete(const std::string& ANomRequete) const;

  uint32_t FNumeroSession;
  TRef<ICryptageXml> FCryptageXml;
  std::unique_ptr<TPolling> FPolling;
  std::string FAdresseIP;
  std::string FChallenge;
  std::string FCleAES;
  std::string FVecteurInitialisationAES;
  bool FControleUtilisateur = true;
  bool FIdentifie = false;
  bool FAuthentifie = false;
  std::string FLoginCAS;
  uint32_t FNumeroUtilisateur = 0;
  uint32_t FIdentUtilisateur = 0;
  bool FTransfertAnnonce = false;
  bool FAvecNotifications = false;
  bool FFermerApresReponse = false;
  TypeEtatModeExclusifHttp FEtatModeExclusif;
  // The application's debug folder, as the session table was given it; empty for none.
  std::string FDossierDebug;
  std::unique_ptr<TJetonUrlUniqueStream> FJetonUrlUnique;

 private:
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
