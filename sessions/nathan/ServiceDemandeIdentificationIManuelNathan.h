#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "http/nathan/GestionFormulairelNathan.h"
#include "http/nathan/I_AnalyseRequeteNathan.h"
#include "http/sortant/I_CompteRenduTraitementDecale.h"
#include "platform/threads/Mutex.h"
#include "sessions/nathan/ServiceDemandeSSOIManuelNathan.h"

namespace calvane {

inline constexpr TChaineRessource kSNathanIdentifiantIncorrect{
    "Nathan_SIdentifiantIncorrect", 91503,
    "L'identifiant ou le mot de passe saisi ne sont pas corrects"};

// Checks a teacher's login and password with the publisher's account service and answers the
// account's identifier. The port is made on the main thread, where interfaced objects are
// counted; the thread only calls it.
class TThreadDemandeIdentificationIManuelNathan : public TThreadCommunicationReseau {
 public:
  TThreadDemandeIdentificationIManuelNathan(std::string ALogin, std::string AMotDePasse,
                                            TypeParametresNathan AParametres);
  ~TThreadDemandeIdentificationIManuelNathan() override;
  void Interrompre() override;

  const std::string FLogin;
  const std::string FMotDePasse;
  std::string FIDNathan;

 protected:
  void Travailler() override;

 private:
  TypeParametresNathan FParametres;
  TRef<WSAccountManagementPortType> FPort;
  std::exception_ptr FErreurPort;
  TMutex FVerrou;
  TTransportSoapWinHTTP* FTransport CALVANE_GARDE_PAR(FVerrou) = nullptr;
};

// Identifies a teacher at the publisher once, on a thread of its own, and records the
// identifier obtained as the teacher's publisher identifier; the deferred report tells the
// outcome. Lives from Demander until its answer is handled. Main thread.
class TServiceDemandeIdentificationIManuelNathan
    : public TServiceRequeteHttpThreadSecondaireBaseXiMrv {
  CALVANE_CLASSE(TServiceDemandeIdentificationIManuelNathan,
                 TServiceRequeteHttpThreadSecondaireBaseXiMrv)

 public:
  // Records the publisher identifier of a teacher; by default through the teachers' service of
  // the base's list (IServiceProfesseur.ModifierIDNathan).
  using TypeModificationIDNathan =
      std::function<void(uint32_t AProfesseur, const std::string& AIdNathan)>;

  TServiceDemandeIdentificationIManuelNathan(TRef<IRegistreServicesEnAttente> ARegistre,
                                             TGestionnaireInvocateursMultiples* AInvocateurs,
                                             TBaseXi* ABaseXi,
                                             TypeModificationIDNathan AModification = nullptr);

  // AParametres: the account service's address and credentials.
  void Demander(TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t AProfesseur,
                TypeJournalNathan AJournal, const std::string& AMotDePasse,
                const std::string& ALogin, TypeParametresNathan AParametres);
  void SetActif(bool AValeur) override;
  void Sortir() override;

 protected:
  void GererReponse() override;
  void GererFinRequeteHttp(const std::string&, const std::string&, std::exception_ptr) override {}
  // Records the identifier and completes the report; raises when it cannot.
  virtual void ModifierIDNathan(const std::string& AIdNathan);

  TRef<ICompteRenduTraitementDecale> FCompteRendu;
  uint32_t FProfesseur = 0;
  TypeJournalNathan FJournal;

 private:
  TypeModificationIDNathan FModification;
  TRef<IInterface> FSoiMeme;
};

// The identification of the web spaces: the identifier goes to the data server through the
// session's dialogue, which completes the report when the data server answers.
class TServiceDemandeIdentificationIManuelNathanHttp
    : public TServiceDemandeIdentificationIManuelNathan {
  CALVANE_CLASSE(TServiceDemandeIdentificationIManuelNathanHttp,
                 TServiceDemandeIdentificationIManuelNathan)

 public:
  // AAnalyse: the request registry that holds the dialogue; may be null.
  TServiceDemandeIdentificationIManuelNathanHttp(TRef<IRegistreServicesEnAttente> ARegistre,
                                                 TGestionnaireInvocateursMultiples* AInvocateurs,
                                                 TBaseXi* ABaseXi,
                                                 TRef<IAnalyseRequeteNathan> AAnalyse,
                                                 uint32_t ANumeroSession);

 protected:
  void ModifierIDNathan(const std::string& AIdNathan) override;

 private:
  TRef<IAnalyseRequeteNathan> FAnalyse;
  uint32_t FNumeroSession;
};

}  // namespace calvane
