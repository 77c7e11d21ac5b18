/*
 * Asks the publisher's account service for a teacher's identifier on a secondary thread, then
 * records it. Demander starts the thread, Travailler makes the SOAP call, and GererReponse reads
 * the thread's result or exception and sets the deferred report. The service holds a reference to
 * itself from Demander until Sortir or SetActif finds no thread left. ModifierIDNathan is the step
 * that differs between the two services: one writes to the base or calls a callback, the other
 * hands the identifier to the request registry.
 */
#include "sessions/nathan/ServiceDemandeIdentificationIManuelNathan.h"

#include "http/soap/InvocationSoapDistante.h"
#include "http/sortant/TransportSoapWinHTTP.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"

namespace calvane {

TThreadDemandeIdentificationIManuelNathan::TThreadDemandeIdentificationIManuelNathan(
    std::string ALogin, std::string AMotDePasse, TypeParametresNathan AParametres)
    : FLogin(std::move(ALogin)),
      FMotDePasse(std::move(AMotDePasse)),
      FParametres(std::move(AParametres)) {
  // A port that cannot be built does not make the constructor fail: the exception is kept and
  // Travailler raises it again, so it takes the same way as a failed call.
  try {
    TFabriqueInvocateursSoapWinHttp::CreerInvocateur(FParametres.UrlService, FPort, nullptr, 0, {},
                                                     nullptr);
    // Only a remote SOAP invocation over WinHTTP gives a transport; with another kind of port
    // FTransport stays null and Interrompre does nothing.
    auto* invocation = dynamic_cast<TInvocationSoapDistante*>(FPort.get());
    FTransport =
        invocation ? dynamic_cast<TTransportSoapWinHTTP*>(invocation->Transport()) : nullptr;
  } catch (...) {
    FErreurPort = std::current_exception();
  }
}

TThreadDemandeIdentificationIManuelNathan::~TThreadDemandeIdentificationIManuelNathan() {
  // The wait belongs in this destructor: Travailler uses FPort and FParametres, which are
  // destroyed before the base class's destructor runs.
  Attendre();
}

void TThreadDemandeIdentificationIManuelNathan::Interrompre() {
  TVerrouMutex verrou(FVerrou);
  if (FTransport) FTransport->Interrompre();
}

void TThreadDemandeIdentificationIManuelNathan::Travailler() {
  if (FErreurPort) std::rethrow_exception(FErreurPort);
  authentificateAccountParameters parametres;
  // Two pairs of credentials travel together: login and password come from the settings, userLogin
  // and userPassword from the teacher. Only the settings' login has a fallback; their password is
  // sent as it is, even empty.
  parametres.login = FParametres.Login.empty() ? "Nathan" : FParametres.Login;
  parametres.password = FParametres.MotDePasse;
  parametres.marque = marqueParam::NATH;
  parametres.userLogin = FLogin;
  parametres.userPassword = FMotDePasse;
  const authentificateAccountResponse reponse = FPort->authentificateAccount(parametres);
  // An answer without a user leaves FIDNathan empty, which GererReponse reports as a wrong login
  // or password. A user with id 4217 gives "4217".
  if (reponse.user) FIDNathan = std::to_string(reponse.user->id);
}

TServiceDemandeIdentificationIManuelNathan::TServiceDemandeIdentificationIManuelNathan(
    TRef<IRegistreServicesEnAttente> ARegistre, TGestionnaireInvocateursMultiples* AInvocateurs,
    TBaseXi* ABaseXi, TypeModificationIDNathan AModification)
    : TServiceRequeteHttpThreadSecondaireBaseXiMrv(std::move(ARegistre), AInvocateurs, ABaseXi),
      FModification(std::move(AModification)) {}

void TServiceDemandeIdentificationIManuelNathan::Demander(
    TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t AProfesseur,
    TypeJournalNathan AJournal, const std::string& AMotDePasse, const std::string& ALogin,
    TypeParametresNathan AParametres) {
  FCompteRendu = std::move(ACompteRendu);
  FProfesseur = AProfesseur;
  FJournal = std::move(AJournal);
  // Demander takes the password before the login, the thread's constructor the login first. Both
  // are strings, so the compiler would not notice a swap.
  auto thread = std::make_unique<TThreadDemandeIdentificationIManuelNathan>(ALogin, AMotDePasse,
                                                                            std::move(AParametres));
  thread->Demarrer();
  FThread = std::move(thread);
  // From here the service keeps itself alive, whatever the caller does with its own reference.
  FSoiMeme = TRef<IInterface>(static_cast<IServiceQuelm*>(this));
  TServiceCommunicationReseauThreadSecondaire::Lancer();
}

void TServiceDemandeIdentificationIManuelNathan::SetActif(bool AValeur) {
  TServiceRequeteHttpThreadSecondaireBaseXiMrv::SetActif(AValeur);
  // The reference is moved into a local, so FSoiMeme is already empty when the release happens.
  // That release may destroy the service: no member may be touched after it.
  if (!AValeur && !FThread) TRef<IInterface> fin = std::move(FSoiMeme);
}

void TServiceDemandeIdentificationIManuelNathan::Sortir() {
  if (!FThread) TRef<IInterface> fin = std::move(FSoiMeme);
}

void TServiceDemandeIdentificationIManuelNathan::ModifierIDNathan(const std::string& AIdNathan) {
  if (FModification) {
    FModification(FProfesseur, AIdNathan);
  } else {
    // Without a callback the teachers' service of the base records the identifier; a base of
    // another type raises before the report is completed.
    auto* base = dynamic_cast<TBaseXiMrv*>(GetBaseXiMrv());
    if (!base) throw Exception("Pas de service des professeurs");
    base->ServiceParInterface<IServiceProfesseur>()->ModifierIDNathan(FProfesseur, AIdNathan);
  }
  if (FCompteRendu) FCompteRendu->SetEtat(1);
}

void TServiceDemandeIdentificationIManuelNathan::GererReponse() {
  // The unchecked cast relies on Demander having put this thread type in FThread.
  auto& thread = static_cast<TThreadDemandeIdentificationIManuelNathan&>(*FThread);
  std::exception_ptr exception = std::exchange(thread.FExceptionARedeclencher, nullptr);
  const auto echec = [&](const std::string& ACompteRendu) {
    if (!FCompteRendu) return;
    FCompteRendu->SetEtat(2);
    if (!ACompteRendu.empty()) FCompteRendu->SetCompteRendu(ACompteRendu);
  };
  // Tested before the exception, so a base closed meanwhile gives state 2 without text even when
  // the exchange failed too.
  if (!GetBaseXiMrv()) {
    echec({});
    JournaliserNathan(FJournal,
                      "[TServiceDemandeIdentificationIManuelNathan.GererReponse] Intégration "
                      "impossible car base fermée entre temps");
    return;
  }
  if (exception) {
    echec(ChaineRessource(kSErreurCommunicationNathan));
    std::string classe, message;
    DecrireExceptionNathan(exception, classe, message);
    JournaliserNathan(FJournal, FormaterJournalNathan("[TServiceDemandeIdentificationIManuelNathan."
                                                      "GererReponse] Echec transmission "
                                                      "Exception (%s) = %s",
                                                      classe, message));
    return;
  }
  if (thread.FIDNathan.empty()) return echec(ChaineRessource(kSNathanIdentifiantIncorrect));
  try {
    ModifierIDNathan(thread.FIDNathan);
  } catch (const std::exception&) {
    JournaliserNathan(FJournal,
                      "[TServiceDemandeIdentificationIManuelNathan.GererReponse] ModifierIDNathan "
                      "en échec !!");
  }
}

TServiceDemandeIdentificationIManuelNathanHttp::TServiceDemandeIdentificationIManuelNathanHttp(
    TRef<IRegistreServicesEnAttente> ARegistre, TGestionnaireInvocateursMultiples* AInvocateurs,
    TBaseXi* ABaseXi, TRef<IAnalyseRequeteNathan> AAnalyse, uint32_t ANumeroSession)
    : TServiceDemandeIdentificationIManuelNathan(std::move(ARegistre), AInvocateurs, ABaseXi),
      FAnalyse(std::move(AAnalyse)),
      FNumeroSession(ANumeroSession) {}

// The report is passed on with the identifier and its state is not set here, unlike in the
// inherited method.
void TServiceDemandeIdentificationIManuelNathanHttp::ModifierIDNathan(
    const std::string& AIdNathan) {
  if (!FAnalyse) {
    JournaliserNathan(FJournal,
                      "[TServiceDemandeIdentificationIManuelNathanHttp.GererReponse] Pas de "
                      "GestionnaireRequeteHttp !!");
    return;
  }
  bool buffer = false;
  if (!FAnalyse->ModifierIDNathan(FNumeroSession, AIdNathan, FCompteRendu, FProfesseur, buffer))
    JournaliserNathan(FJournal,
                      "[TServiceDemandeIdentificationIManuelNathanHttp.GererReponse] "
                      "ModifierIDNathan AjouterDialogue en échec !!");
}

}  // namespace calvane
