#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/texte/ChaineRessource.h"
#include "http/sortant/ServiceQuelmRequeteHttpThreadSecondaire.h"
#include "sessions/liveedu/GestionSSOLiveEdu.h"

namespace calvane {

inline constexpr TChaineRessource kSNathanPasEncoreReconnu{
    "Nathan_SPasEncoreReconnu", 91500,
    "Vous n'êtes pas encore reconnu par Nathan.\r\nVeuillez saisir une clé d'activation depuis "
    "l'onglet \"i-Manuels Nathan\"."};
inline constexpr TChaineRessource kSNathanEchecConnexionDistante{
    "Nathan_SEchecConnexionDistante", 91501, "Echec de la connexion distante"};
inline constexpr TChaineRessource kSNathanErreurLectureReponseSSO{
    "Nathan_SErreurLectureReponseSSO", 91502, "Erreur Lecture Réponse SSO IManuel"};

// A line of the publisher's journal; null for the XML event journal "Nathan".
using TypeJournalNathan = std::function<void(const std::string&)>;
// Tells the session of that number (when it is still open) the address to open or the error.
using TypeNotificationSSONathan =
    std::function<void(uint32_t ANumeroSession, const std::string& AValeur, bool AErreur)>;

// "Class (message)" of an exception, for the journal lines of the publisher's exchanges.
void DecrireExceptionNathan(std::exception_ptr AException, std::string& AClasse,
                            std::string& AMessage);
// The journal line with its two "%s" filled.
std::string FormaterJournalNathan(std::string AFormat, const std::string& A1,
                                  const std::string& A2);
// Writes to AJournal, or to the journal "Nathan" when null.
void JournaliserNathan(const TypeJournalNathan& AJournal, const std::string& ALigne);

// Opens a digital textbook of the publisher without a second login: the user's publisher
// identifier (and the textbook's EAN) is posted to the publisher's login endpoint on a thread
// of its own, and the address it answers reaches the browser through the session's polling
// channel. Lives from Demander until its answer is handled. Main thread.
class TServiceDemandeSSOIManuelNathan : public TServiceRequeteHttpThreadSecondaireBaseXiMrv {
  CALVANE_CLASSE(TServiceDemandeSSOIManuelNathan, TServiceRequeteHttpThreadSecondaireBaseXiMrv)

 public:
  static constexpr std::string_view KCheminLoginNathan = "/_layouts/imanuel/ws/calvane/login.ashx";

  TServiceDemandeSSOIManuelNathan(TRef<IRegistreServicesEnAttente> ARegistre,
                                  TGestionnaireInvocateursMultiples* AInvocateurs, TBaseXi* ABaseXi,
                                  TypeNotificationSSONathan ANotification);

  // AParentsEleves false: AUtilisateur is a teacher, who names a textbook by AEAN; true: a
  // pupil. Raises the "not yet recognised" message, with no exchange, for a user without
  // publisher identifier.
  void Demander(std::shared_ptr<TInfosDemandeUrlConnexion> AInfos, uint32_t ANumeroSession,
                TypeJournalNathan AJournal, const std::string& AEAN, uint32_t AUtilisateur,
                bool AParentsEleves);

  // The login of the user's account of the publisher, in clear; empty when none.
  static std::string IdentifiantIManuel(TBaseXi& ABaseXi, uint32_t AUtilisateur,
                                        bool AParentsEleves);
  // "IDCalvane=<identifier>", then "&Manuel=<EAN>" when there is one; each value
  // percent-encoded.
  static std::string FormulaireSSONathan(const std::string& AIdentifiant, const std::string& AEAN);
  // The publisher's login endpoint: the settings "NathanUrlLogin", or "NathanUrlLoginDEV" under
  // the option "urlNathanDEV".
  static std::string UrlLoginNathan();
  // Reads the publisher's answer: the address to open (the root's own text), else the error
  // (the text of its "Error" child); both empty when it gives neither. Raises the reading
  // message for a document that cannot be loaded.
  static void LireReponseSSONathan(const std::string& AReponse, std::string& AUrl,
                                   std::string& AErreur);
  // Switched off: the exchange is dropped without its answer.
  void SetActif(bool AValeur) override;
  void Sortir() override;

 protected:
  void GererFinRequeteHttp(const std::string& AReponse, const std::string& ATypeMime,
                           std::exception_ptr AException) override;

 private:
  void Notifier(const std::string& AValeur, bool AErreur);

  TypeNotificationSSONathan FNotification;
  TypeJournalNathan FJournal;
  std::shared_ptr<TInfosDemandeUrlConnexion> FInfos;
  uint32_t FNumeroSession = 0;
  // Held while the thread runs: the main-loop registry does not count its services.
  TRef<IInterface> FSoiMeme;
};

}  // namespace calvane
