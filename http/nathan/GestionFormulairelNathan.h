#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/texte/ChaineRessource.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/nathan/I_AnalyseRequeteNathan.h"
#include "http/nathan/ws_accountManagement.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttp.h"
#include "http/sortant/ServiceQuelmRequeteHttpThreadSecondaire.h"
#include "platform/threads/Mutex.h"

namespace calvane {

class TTransportSoapWinHTTP;
class TRequeteHttp;

inline constexpr TChaineRessource kSErreurCommunicationNathan{
    "Nathan_SErreurCommunication", 64520, "Erreur de communication avec le serveur de Nathan"};
inline constexpr TChaineRessource kSRedirigeNathan{
    "Nathan_SRedirige", 64521, "Vous avez été redirigé vers le formulaire d'inscription de Nathan"};

// The settings of the publisher's account service, read on the main thread when a relay
// starts (product settings "NathanUrlService", "NathanUrlServiceTest", "NathanLogin",
// "NathanMotDePasse", "NathanEspaceNoms", "NathanUrlFeuillesDeStyle" and the option
// "NathanTest").
struct TypeParametresNathan {
  std::string UrlService;
  std::string Login;
  std::string MotDePasse;
  std::string EspaceNoms;
  std::string UrlFeuillesDeStyle;
  static TypeParametresNathan Lire();
};

// The paths that begin with "/IManuel/", letter case kept.
class TFiltreRequeteNathan : public TFiltreTraitementRequeteHttp {
 public:
  explicit TFiltreRequeteNathan(TypeGenreRequeteHttp AGenre)
      : TFiltreTraitementRequeteHttp(AGenre) {}
  bool EstConcernePar(const std::string& AChemin) override {
    return AChemin.starts_with("/IManuel/");
  }
};

// Attached to a deferred exchange of "/IManuel/": the answer once it has come. Shared by the
// exchange and the service, so that either may go first.
struct TAttenteConnexionNathan {
  explicit TAttenteConnexionNathan(HTTP_VERB AVerb) : FVerb(AVerb) {}
  bool FReponseNotFound = false;
  std::string FReponse;
  bool FReponseRecu = false;
  HTTP_VERB FVerb;
  // The deferred reply's wake-up, called once the answer is received.
  std::function<void()> FReveil;

  void Recue() {
    FReponseRecu = true;
    if (FReveil) FReveil();
  }
};

// The call of createAccount; for a GET also the links of the publisher's style sheets (none
// when their list cannot be fetched). The port is made on the main thread, where interfaced
// objects are counted; the thread only calls it.
class TThreadFormulaireNathan : public TThreadCommunicationReseau {
 public:
  TThreadFormulaireNathan(std::string ASession, std::string AOrigine, ArrayOfItem AItems,
                          std::string AUrlProxy, TypeParametresNathan AParametres,
                          bool AAvecFeuillesDeStyle);
  ~TThreadFormulaireNathan() override;
  void Interrompre() override;

  const std::string Fsession;
  const std::string FUrlProxy;
  const std::string FOrigine;
  const ArrayOfItem FItems;
  std::string FPage;
  std::string FIdNathan;
  std::string FLiensFeuillesDeStyle;

 protected:
  void Travailler() override;

 private:
  std::string LiensFeuillesDeStyle();
  TypeParametresNathan FParametres;
  bool FAvecFeuillesDeStyle;
  TRef<WSAccountManagementPortType> FPort;
  // Why the port could not be made: raised by the thread's work.
  std::exception_ptr FErreurPort;
  TMutex FVerrou;
  bool FInterrompu CALVANE_GARDE_PAR(FVerrou) = false;
  TTransportSoapWinHTTP* FTransport CALVANE_GARDE_PAR(FVerrou) = nullptr;
  TRequeteHttp* FRequete CALVANE_GARDE_PAR(FVerrou) = nullptr;
};

// Waits for the thread on the main loop, then prepares the answer of the deferred exchange and
// records the teacher's publisher identifier.
class TServiceFormulaireNathan : public TServiceRequeteHttpThreadSecondaireBaseXiMrv {
  CALVANE_CLASSE(TServiceFormulaireNathan, TServiceRequeteHttpThreadSecondaireBaseXiMrv)

 public:
  TServiceFormulaireNathan(TRef<IAnalyseRequeteNathan> AAnalyse,
                           TGestionnaireInvocateursMultiples* AInvocateurs, TBaseXi* ABaseXi);

  void Lancer(TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t ANumeroProfesseur,
              uint32_t ANumeroSession, std::shared_ptr<TAttenteConnexionNathan> AAttente,
              std::string AOrigine, ArrayOfItem AItems, std::string AUrlProxy,
              std::string ASessionNathan, TypeParametresNathan AParametres);
  void SetActif(bool AValeur) override;
  void Sortir() override;

  // The page sent for a GET: the publisher's form under a short message.
  static std::string ComposerPage(const std::string& ALiensFeuillesDeStyle,
                                  const std::string& AFormulaire);

 protected:
  void GererReponse() override;
  void GererFinRequeteHttp(const std::string&, const std::string&, std::exception_ptr) override {}

 private:
  void Journal(const std::string& ATexte);

  TRef<IAnalyseRequeteNathan> FAnalyse;
  TRef<ICompteRenduTraitementDecale> FCompteRendu;
  uint32_t FNumeroProfesseur = 0;
  std::shared_ptr<TAttenteConnexionNathan> FAttente;
  uint32_t FNumeroSession = 0;
  // Held while the thread runs: the main-loop registry does not count its services.
  TRef<IInterface> FSoiMeme;
};

// "/IManuel/": relays the publisher's account form between the teacher's browser and the
// publisher's service, on a secondary thread, the exchange deferred until the answer comes.
class TTraitementRequeteNathan : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteNathan(TRef<IAnalyseRequeteXML> AAnalyse)
      : FAnalyse(std::move(AAnalyse)) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override;

  // The form text cut at each "&": key before the first "=", value the rest; empty pieces
  // left out.
  static ArrayOfItem Items(const std::string& AFormulaire);
  // A decimal number from 1 to 999999, from the cryptographic generator.
  static std::string NouvelleSessionNathan();
  static void DeclarerChaines();

 private:
  TRef<IAnalyseRequeteXML> FAnalyse;
};

}  // namespace calvane
