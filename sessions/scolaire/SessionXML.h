#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/navigateur/UtilitaireUserAgent.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/scolaire/SessionUtilisateurXml.h"

namespace calvane {

// The server side of one page of a web space: its order counter, keys and time-out. Each
// call must carry the counter + 1 enciphered with the stage's key (empty before
// authentication, the session key after); the reply carries the counter + 2. Main thread.
class TSessionXML : public TObjetInterfacable, public virtual ISessionHttpEspace {
  CALVANE_CLASSE(TSessionXML, TObjetInterfacable)

 protected:
  // Also what the session's parameters offer of the publisher's sign-on (ISessionNathan).
  bool TrouverInterface(const TGUID& AIid, void** AObj) override;

 public:
  static constexpr int32_t KTempsExpirationInitial = 300;

  TSessionXML(IConnexionHttp& AClient, uint32_t ANumeroSession, std::string ACleAES,
              std::unique_ptr<TSessionUtilisateurXml> ASessionUtilisateur,
              TRef<IBlackListServeurHttp> ABlackListServeurHttp,
              const TOptionsDialogueHttp& AOptions, const THorlogeSessions& AHorloge);
  ~TSessionXML() override;

  bool EstLiberable() const { return EstLiberable(FHorloge.Maintenant()); }
  bool EstLiberable(TDateTime ADate) const;
  // Does not move the counter. A number that does not decipher answers false; a
  // non-hexadecimal character raises EConvertError.
  bool VerifierNumeroOrdre(IConnexionHttp* AClient, const std::string& ANumeroOrdre);
  // The reply text; the outcome is in AParametresAppelFonction.
  std::string Execute(IConnexionHttp& AClient, TParametresAppelFonction& AParametresAppelFonction);
  std::string UploadFichier(IConnexionHttp& AClient, const std::string& ANumeroOrdreCommunication,
                            const std::string& AIdSaisie, const std::string& ANomFichier,
                            const std::string& AIdFichier,
                            std::unique_ptr<TFluxSerialisable> AFichier,
                            TypeHttpErreurRequete& ACodeErreur, bool& ASessionExpiree);
  void Polling(IConnexionHttp& AConnexionHttp, TParametresRequetePolling& AParametres,
               bool& ASessionExpiree);
  void NettoyerSession() { FSessionUtilisateur->Parametres().NettoyerSession(); }
  std::string GetConnexionPourJournal() const;

  // ISessionHttpEspace
  std::string ChiffrerNumeroOrdre(IConnexionHttp& AConnexion, const std::string& ANumeroOrdreClient,
                                  bool& AExpiree, TypeHttpErreurRequete& AErreur) override;
  std::string GetIdentifiantContenuUnique() override;
  TypeContenuUnique RetirerContenuUnique() override;

  uint32_t NumeroSession() const { return FNumeroSession; }
  uint32_t NumeroOrdre() const { return FNumeroOrdreDansCommunication; }
  uint32_t NumeroOrdrePolling() const { return FNumeroOrdrePolling; }
  int32_t TempsExpirationSessionEnSecondes() const { return FTempsExpirationSessionEnSecondes; }
  TSessionUtilisateurXml& SessionUtilisateur() const { return *FSessionUtilisateur; }
  TParametresHttpSession& Parametres() const { return FSessionUtilisateur->Parametres(); }
  bool Authentifie() const { return Parametres().FAuthentifie; }

 private:
  // The key of the session's stage: empty until it is authenticated.
  std::string CleEtape() const;
  std::string ChiffrerCompteur(const std::string& ACle) const;
  // The deciphered text of an order number: a call checks its number both before it is queued
  // and when it runs, each a decipherment otherwise.
  const std::string& TexteNumeroOrdre(const std::string& ANumeroOrdre);
  bool BlackListEtAcceptation(IConnexionHttp& AClient, TypeHttpErreurRequete& ACode);
  // The data object of the call, deciphered in AES mode; false when there is none.
  bool Dechiffrer(IConnexionHttp& AClient, TParametresAppelFonction& AParametres,
                  const std::string& ACle, const std::string& AVecteur);
  std::string ConstruireReponse(IConnexionHttp& AClient, TParametresAppelFonction& AParametres,
                                boost::json::object& ADonnees, boost::json::object& ANonSec,
                                const std::string& ACle);
  // The reply whose order number and payload are enciphered when it is read (by the listener
  // as it writes it): the same bytes as the whole object serialised. ATete holds its name and
  // session. With ANomMesure, the payload's encipherment is timed and its line goes to the
  // "Performance" journal on the main thread.
  std::shared_ptr<TCorpsAFaire> ReponseAChiffrer(boost::json::object ATete, std::string ATexte,
                                                 const boost::json::object& ANonSec,
                                                 const std::string& ACle, bool ACompression,
                                                 std::optional<std::string> ANomMesure);
  void ExecuterUtilisateur(IConnexionHttp& AClient, TParametresAppelFonction& AParametres,
                           std::string& AReponse, const std::string& ACle);

  int32_t FTempsExpirationSessionEnSecondes = KTempsExpirationInitial;
  uint32_t FNombreRequeteParvenu = 0;
  uint32_t FNumeroOrdreDansCommunication = 0;
  uint32_t FNumeroOrdrePolling = 0;
  TDateTime FDateDePremiereRequete;
  TDateTime FDateDeDerniereRequete;
  std::string FCleAES;
  // The last order number deciphered, under which key and vector, and its text.
  struct TNumeroOrdreDechiffre {
    std::string Chiffre;
    std::string Cle;
    std::string Vecteur;
    std::string Texte;
  } FDernierNumeroOrdre;
  // The session's cipher, prepared once for its key and vector.
  mutable TChiffreurSessionInternet FChiffreur;
  uint32_t FNumeroSession;
  TypeUserAgent FUserAgent;
  std::unique_ptr<TSessionUtilisateurXml> FSessionUtilisateur;
  TRef<IBlackListServeurHttp> FBlackListServeurHttp;
  const TOptionsDialogueHttp& FOptions;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
