/*
 * Drives the HTTP server's administration services against in-memory doubles and compares what
 * comes out with what was put in. A test sets the public fields of a double, calls the service,
 * then reads those fields, the returned structures or an FTrace vector that holds the recorded
 * calls in order. The publication, connection and security tests create a service in the process
 * and call it directly. ServicesASTube instead places a server end and a client end on a pipe,
 * where a key exchange must succeed before a password can be stored. The closing parameterised
 * suite makes no service call: it reads the method tables to check which operations are marked as
 * usable before the session key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "application/administration/GestionAdministrationADistanceServeurHttp.h"
#include "application/administration/ServiceASConnexionServeurSecondaire.h"
#include "application/administration/ServiceASPublicationServeurHttp.h"
#include "application/administration/ServiceASSecuriteHttp.h"
#include "application/bases/BaseCouranteCAS.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/xi/CustomXi.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/administration/ChiffreursAuthentificationAS.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

// Only the CAS settings, the publication flag, the login and the password are kept. The other
// setters drop their argument and the matching getters return constants, so a test cannot observe
// a write to them through this double.
class TParametresENTEssai : public TObjetInterfacable, public virtual IGestionParametresENT {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresENT)

 public:
  TypeParamAuthCas GetParamAuthCas() override { return FCas; }
  void SetParamAuthCas(const TypeParamAuthCas& AParametres) override { FCas = AParametres; }
  bool GetPublicationENT() override { return FPublication; }
  void SetPublicationENT(bool AValeur) override { FPublication = AValeur; }
  std::string GetPortPriveWSENT() override { return "8080"; }
  void SetPortPriveWSENT(const std::string&) override {}
  std::string GetAdressePubliqueWSENT() override { return "ent.exemple"; }
  void SetAdressePubliqueWSENT(const std::string&) override {}
  std::string GetPortPublicWSENT() override { return "443"; }
  void SetPortPublicWSENT(const std::string&) override {}
  std::string GetIPEntranteENT() override { return "10.0.0.7"; }
  void SetIPEntranteENT(const std::string&) override {}
  bool GetLogTotalENT() override { return true; }
  void SetLogTotalENT(bool) override {}
  std::string GetNomIdentifiantENT() override { return FLogin; }
  void SetNomIdentifiantENT(const std::string& ANom) override { FLogin = ANom; }
  TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() override { return FMotDePasse; }
  void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre& AMotDePasse) override {
    FMotDePasse = AMotDePasse;
  }
  // The answers differ from one kind to the next: kinds 0, 1 and 2 give false, true, false here
  // and 10, 11, 12 for the identifier type. A service that shifts or swaps an index therefore
  // fills its arrays with visibly wrong values.
  bool GetRessourceENTPubliee(int32_t AGenre) override { return AGenre == 1; }
  void SetRessourceENTPubliee(int32_t, bool) override {}
  uint32_t GetTypeIdentifiantRessourceENT(int32_t AGenre) override { return 10 + AGenre; }
  void SetTypeIdentifiantRessourceENT(int32_t, uint32_t) override {}

  TypeParamAuthCas FCas;
  bool FPublication = false;
  std::string FLogin;
  TypeMotDePasseChiffre FMotDePasse;
};

class TPublicationEssai : public TObjetInterfacable, public virtual IPublicationAdministrationAS {
  CALVANE_INTERFACES(TObjetInterfacable, IPublicationAdministrationAS)

 public:
  // The list of listening addresses is not filled here, so the two addresses expected from
  // GetInfos have to come from the AdressesIP callback given by the fixture.
  TypeParametresPublicationAS GetParametres() override {
    TypeParametresPublicationAS parametres;
    parametres.Securise = true;
    parametres.PortEcoute = "443";
    parametres.Racine = "calvane";
    return parametres;
  }
  void SetSecurise(bool) override {}
  void SetPortEcoute(const std::string&) override {}
  void SetAdresseEcoute(const std::string&) override {}
  void SetRacine(const std::string&) override {}
  void SetAdressePublique(const std::string&) override {}
  void SetNomMachine(const std::string&) override {}
  bool EstPublie() override { return FPublie; }
  void Publier() override { FPublie = true; }
  void ArreterPublication() override { FPublie = false; }
  bool FPublie = false;
};

class TServeurEspacesEssai : public TObjetInterfacable, public virtual IServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IServeurHttpEspaces)

 public:
  void SetCompressionActive(bool) override {}
  bool GetCompressionActive() override { return false; }
  void SetModeConnexion(uint8_t) override {}
  uint8_t GetModeConnexion() override { return 0; }
  void SetAutoriserLogADistance(bool AValeur) override { FLog = AValeur; }
  bool GetAutoriserLogADistance() override { return FLog; }
  void SetLogADistanceEtendu(bool) override {}
  bool GetLogADistanceEtendu() override { return false; }
  // Stays false even when TPublicationEssai says true, so a true etat.Publie in the tests is the
  // publication manager's answer and not this one.
  bool EstPublie() override { return false; }
  void Demarrer() override {}
  void Arreter() override {}
  std::string GetUrlTraitement(uint32_t) override { return {}; }
  bool SetUrlTraitement(uint32_t, const std::string&) override { return false; }
  bool FLog = false;
};

// Plays a loaded base. The establishment number starts non-empty, which lets a test tell a base
// that was read from one that was skipped.
class TBaseCASEssai : public TObjetInterfacable, public virtual IBaseCouranteCAS {
  CALVANE_INTERFACES(TObjetInterfacable, IBaseCouranteCAS)

 public:
  std::string GetUrlPubliqueEspaces() override { return {}; }
  bool BaseChargee() override { return true; }
  TypeInfoExportCasIdProduit GetInfoExportCasIdProduit() override { return FInfo; }
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfos) override {
    FInfo = AInfos;
  }
  std::string GetNumeroRNE() override { return FRNE; }
  void ModifierNumeroRNE(const std::string& ANumero) override { FRNE = ANumero; }
  TypeInfoExportCasIdProduit FInfo;
  std::string FRNE = "0750001A";
};

// Records the commands it receives in FTrace, in call order, and keeps the transport flags so that
// the next query reflects the last command. SetReconnexionAutomatique is the one setter that
// leaves no trace; its effect is read in FReconnexion.
class TClientDonneesEssai : public TObjetInterfacable,
                            public virtual IClientDonneesAdministrationAS {
  CALVANE_INTERFACES(TObjetInterfacable, IClientDonneesAdministrationAS)

 public:
  TypeParametresConnexion GetParametresConnexion() override {
    return {"192.168.1.4", "49300", "49301", "49301"};
  }
  bool GetActifUDP() override { return FUDP; }
  bool GetActifTCP() override { return FTCP; }
  void SetActifUDP(bool AActif) override {
    FUDP = AActif;
    FTrace.push_back(AActif ? "UDP+" : "UDP-");
  }
  void SetActifTCP(bool AActif) override {
    FTCP = AActif;
    FTrace.push_back(AActif ? "TCP+" : "TCP-");
  }
  // Being connected is the same thing as having TCP on: no handshake is simulated, so the double
  // counts as connected as soon as SetActifTCP(true) returns.
  bool GetConnecte() override { return FTCP; }
  bool GetServeursPresents(std::vector<TypeServeurPresent>& AServeurs) override {
    TypeServeurPresent serveur;
    serveur.Adresse = 0x0401A8C0;
    serveur.Hote = "serveur";
    // Has to be non-zero: the service is expected to answer 0, and that proves something only if
    // the source held another value.
    serveur.ClientsConsult = 7;
    serveur.VersionBase = TypeVersion{14, 0};
    AServeurs = {serveur};
    return true;
  }
  void SetAdresseIpServeur(const std::string& AAdresse) override {
    FTrace.push_back("Adresse " + AAdresse);
  }
  void SetPortTcpServeur(const std::string& APort) override { FTrace.push_back("Tcp " + APort); }
  void SetPortUdpServeur(const std::string& APort) override { FTrace.push_back("Udp " + APort); }
  void SauverConnexion() override { FTrace.push_back("Sauver"); }
  bool GetReconnexionAutomatique() override { return FReconnexion; }
  void SetReconnexionAutomatique(bool AValeur) override { FReconnexion = AValeur; }
  std::string GetNomBaseOuverte() override { return "Lycee.cvl"; }
  bool GetBaseChargee() override { return true; }
  std::string GetIdentifiantBaseChargee() override { return "ID"; }

  // Reconnection starts on so that the connection test can see the service turn it off. Both
  // transports start off, which means neither searching nor connected.
  bool FUDP = false, FTCP = false, FReconnexion = true;
  std::vector<std::string> FTrace;
};

// The setters of the address, port and password leave a trace, while the getters return empty
// values whatever was set. Address and port share the prefix Stock, so they are told apart by
// value and position.
class TParametresConnexionEssai : public TObjetInterfacable,
                                  public virtual IParametresConnexionServiceNTClient {
  CALVANE_INTERFACES(TObjetInterfacable, IParametresConnexionServiceNTClient)

 public:
  std::string GetAdresse() override { return {}; }
  void SetAdresse(const std::string& AAdresse) override { FTrace.push_back("Stock " + AAdresse); }
  std::string GetPort() override { return {}; }
  void SetPort(const std::string& APort) override { FTrace.push_back("Stock " + APort); }
  TypeLoginChiffre GetLogin() override { return {}; }
  void SetLogin(const TypeLoginChiffre&) override {}
  TypeMotDePasseChiffre GetMotDePasse() override { return {}; }
  void SetMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) override {
    // Traces the clear text, so the expected string does not depend on the ciphered form of the
    // password.
    FTrace.push_back("MotDePasse " + AMotDePasse.EnClair());
  }
  std::vector<std::string> FTrace;
};

// Gives fixed answers that the pipe test can recognise on the client side. The commands do
// nothing, so this double holds no state between calls.
class TClientMajEssai : public TObjetInterfacable, public virtual IServiceASConfigMaj {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceASConfigMaj)

 public:
  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                       TypeVersion& AMeilleureVersion) override {
    AParam.HeureMaj = 120;
    AParam.OptionsMaj = TypeOptionsSvcMaj{osmMajHeureFixe};
    AConnecte = true;
    AMeilleureVersion = TypeVersion{14, 0, 3};
  }
  void SetParam(const TypeParamClientSvcMaj&) override {}
  void SetMeilleureVersion(const TypeVersion&) override {}
  void ChercherDerniereVersionEx(bool, TypeVersion&) override {}
  // Compares the text form, so all three parts of the version, 14, 0 and 3, must arrive intact for
  // the answer to be true.
  bool VersionDisponible(const TypeVersion& AVersion) override {
    return AVersion.EnChaine() == "14.0.3";
  }
  void TelechargerVersion(const TypeVersion&) override {}
  int32_t NombreAutresClientsDeMemeExecutable() override { return 0; }
  void InstallerVersion(const TypeVersion&) override {}
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const std::string&) override { return false; }
  std::string GetJournal(const std::string&, int32_t) override { return {}; }
  void Demarrer() override {}
  void AttendreConnexionServiceMaj() override {}
};

class TUtilisateursSprEssai : public TObjetInterfacable,
                              public virtual IUtilisateursAuthentificationAS {
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursAuthentificationAS)

 public:
  bool TableExiste() override { return true; }
  uint32_t NumeroSuperUtilisateur() override { return 2; }
  uint32_t NumeroInvite() override { return 1; }
  std::vector<uint32_t> Numeros() override { return {1, 2}; }
  void LireIdentifiants(uint32_t ANumero, TypeLoginChiffre& ALogin,
                        TypeMotDePasseChiffre& AMotDePasse) override {
    // An unknown number raises instead of leaving the two outputs empty, because an empty password
    // is a legitimate answer here: it is the guest's.
    if (ANumero != 1 && ANumero != 2) throw EExceptionArticleInexistant(nullptr, ANumero);
    // User 2 yields SPR and Secret. The key exchange test builds its texts from that pair, with
    // the login in lower case and the password as it stands: $spr$ for the login alone,
    // $spr-Secret$ for both.
    ALogin.Creer(ANumero == 1 ? "INV" : "SPR");
    AMotDePasse.Creer(ANumero == 1 ? "" : "Secret");
  }
};

// Builds the publication service over doubles that the test keeps hold of, so a field changed by
// the test is what the service reads at its next call.
class ServicesASPublication : public ::testing::Test {
 protected:
  // The default member initialisers run before this body, so the doubles already exist when they
  // are configured and handed over.
  ServicesASPublication() {
    FENT->FLogin = "ent";
    FENT->FMotDePasse.Creer("motdepasse-ent");
    // Start value that EachIntegrationKindSwitchesOnlyItsOwnSide relies on: activating the kind
    // without CAS must find this flag off and leave it off.
    FENT->FCas.ActiverAuth = false;
    TComposantsPublicationAS composants;
    composants.Publication = FPublication;
    composants.ParametresENT = FENT;
    composants.ServeurEspaces = FServeur;
    // Reads the member at the time of the call instead of copying it now. A test can therefore
    // load, replace or remove the base after the service has been created.
    composants.BaseCourante = [this] { return FBase; };
    composants.AdressesIP = [] { return std::vector<std::string>{"10.0.0.1", "10.0.0.2"}; };
    composants.PermettreUsurpationUrlClientCas = true;
    FService = TServiceInvocable::CreerService<TServiceASPublicationServeurHttp>(
        FListe, std::move(composants));
  }
  TListeProxiesServicesInvocables FListe;
  TRef<TParametresENTEssai> FENT = Creer<TParametresENTEssai>();
  TRef<TPublicationEssai> FPublication = Creer<TPublicationEssai>();
  TRef<TServeurEspacesEssai> FServeur = Creer<TServeurEspacesEssai>();
  // Null until a test assigns it, which is the state without a base. It is declared before
  // FService, so the fixture's reference to the service is released first and the callback's
  // target is still there at that point.
  TRef<IBaseCouranteCAS> FBase;
  TRef<TServiceASPublicationServeurHttp> FService;
};

TEST_F(ServicesASPublication, GetInfosNeverSendsTheENTPasswordOnlyWhetherOneIsSet) {
  TypeInfosEtatServeur etat;
  TypeParametresPublicationAS publication;
  TypeParametresIntegrationENT ent;
  // The caller's structure arrives with a password already in it. GetInfos has to wipe it, since
  // the ciphered value is expected to be empty afterwards; merely not writing the field would let
  // this one through.
  ent.MotDePasseENT.Creer("reste");
  FServeur->FLog = true;
  FPublication->FPublie = true;
  FService->GetInfos(etat, publication, ent);
  EXPECT_TRUE(etat.Publie);
  EXPECT_TRUE(etat.AutoriserLogADistance);
  EXPECT_EQ(publication.ListeAdressesEcoutes, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
  EXPECT_EQ(publication.PortEcoute, "443");
  EXPECT_TRUE(ent.PermettreUsurpationUrlClientCas);
  EXPECT_EQ(ent.LoginENT, "ent");
  EXPECT_TRUE(ent.UtilisateurENTExiste);
  EXPECT_TRUE(ent.LUtilisateurENTAUnMotDePasseNonVide);
  EXPECT_TRUE(ent.MotDePasseENT.FValeurChiffree.empty());
  EXPECT_EQ(ent.PublicationRessourceENT, (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(ent.TypeIdentifiantRessourceENT, (std::array<uint32_t, 3>{10, 11, 12}));
  EXPECT_EQ(ent.NombreGenreRessourcesENT, 3);
  // No base loaded: no establishment code nor export settings.
  EXPECT_EQ(ent.CodeEtablissement, "");
  EXPECT_EQ(ent.InfoExportCasIdProduit.UrlExport, "");

  // An envelope created from an empty text is a different case from the default-constructed one in
  // the next test. The same ent is reused for the second call, so both user flags have to go from
  // true back to false.
  FENT->FMotDePasse.Creer("");
  FENT->FLogin.clear();
  const TRef<TBaseCASEssai> base = Creer<TBaseCASEssai>();
  base->FInfo.UrlExport = "https://cas/export";
  FBase = TRef<IBaseCouranteCAS>(base.get());
  FService->GetInfos(etat, publication, ent);
  EXPECT_FALSE(ent.LUtilisateurENTAUnMotDePasseNonVide);
  EXPECT_FALSE(ent.UtilisateurENTExiste);
  EXPECT_EQ(ent.CodeEtablissement, "0750001A");
  EXPECT_EQ(ent.InfoExportCasIdProduit.UrlExport, "https://cas/export");
}

// A server whose ENT password was never set holds an empty envelope, which does not decipher:
// the state is still given, with no password.
TEST_F(ServicesASPublication, GetInfosOfAServerWhosePasswordWasNeverSetSaysItHasNone) {
  TypeInfosEtatServeur etat;
  TypeParametresPublicationAS publication;
  TypeParametresIntegrationENT ent;
  // Only the password is reset. The login set by the fixture stays and is still expected in the
  // answer, which separates a missing password from a missing user.
  FENT->FMotDePasse = {};
  FPublication->FPublie = true;
  FService->GetInfos(etat, publication, ent);
  EXPECT_TRUE(etat.Publie);
  EXPECT_FALSE(ent.LUtilisateurENTAUnMotDePasseNonVide);
  EXPECT_EQ(ent.LoginENT, "ent");
}

// The server's base, as the running server reaches it: it raises while no base is loaded (the
// server just started, its data server not answered yet), or while the part read is missing.
class TBaseCASQuiLeve : public TBaseCASEssai {
 public:
  // Raises before anything is read when its flag is set, otherwise defers to the parent. The two
  // flags are independent, so one half of the base can fail while the other still answers.
  TypeInfoExportCasIdProduit GetInfoExportCasIdProduit() override {
    if (FLeverExport) throw Exception("Paramètres des tâches automatiques absents");
    return TBaseCASEssai::GetInfoExportCasIdProduit();
  }
  std::string GetNumeroRNE() override {
    if (FLeverRNE) throw Exception("Aucune base affichée");
    return TBaseCASEssai::GetNumeroRNE();
  }
  bool FLeverExport = false;
  bool FLeverRNE = false;
};

// Base is a function and not an object, so each turn of the loop builds its own base and no state
// passes from one case to the next.
struct TCasBaseAbsente {
  const char* Nom;
  std::function<TRef<IBaseCouranteCAS>()> Base;
};

TEST_F(ServicesASPublication, GetInfosWhileTheBaseRaisesAnswersTheENTSettingsAndNoBasePart) {
  // Returns a factory, not a base. The two flags are captured by value because the inner lambda is
  // called from the loop, long after the parameters of this one are gone.
  const auto levant = [](bool AExport, bool ARNE) {
    return [AExport, ARNE] {
      const TRef<TBaseCASQuiLeve> base = Creer<TBaseCASQuiLeve>();
      base->FInfo.UrlExport = "https://cas/export";
      base->FLeverExport = AExport;
      base->FLeverRNE = ARNE;
      return TRef<IBaseCouranteCAS>(base.get());
    };
  };
  const TCasBaseAbsente cas[] = {
      {"the server's own, no base shown",
       [] {
         // The production class itself, with an accessor that finds no base: the object exists but
         // has nothing to read. The new reference is taken from the temporary's pointer within a
         // single expression, while the temporary still holds the object.
         return TRef<IBaseCouranteCAS>(
             Creer<TBaseCouranteCAS>([]() -> TBaseXiMrv* { return nullptr; },
                                     [] { return std::string("https://espaces"); })
                 .get());
       }},
      {"its export settings missing", levant(true, false)},
      // The export settings read, the establishment not: neither half is answered.
      {"its establishment missing", levant(false, true)},
  };
  // Non-default ENT and CAS settings, so the checks in the loop show that these parts are really
  // answered and not just left at their initial values.
  FENT->FPublication = true;
  FENT->FCas.ActiverAuth = true;
  FENT->FCas.UrlServeurCas = "https://cas.exemple.fr/cas";
  FPublication->FPublie = true;
  for (const TCasBaseAbsente& ligne : cas) {
    // Adds the case name to a failure message, as the expectations below are the same lines for
    // the three cases.
    SCOPED_TRACE(ligne.Nom);
    FBase = ligne.Base();
    TypeInfosEtatServeur etat;
    TypeParametresPublicationAS publication;
    TypeParametresIntegrationENT ent;
    // Filled beforehand so that the empty code expected below proves a reset and not an untouched
    // field.
    ent.CodeEtablissement = "avant";
    // The exception raised by the base must stop inside the service. If it came out, the caller
    // would lose the publication and ENT settings that do not depend on the base.
    EXPECT_NO_THROW(FService->GetInfos(etat, publication, ent));
    EXPECT_TRUE(etat.Publie);
    EXPECT_EQ(publication.PortEcoute, "443");
    EXPECT_TRUE(ent.ActivationENT);
    EXPECT_EQ(ent.PortPriveWS, "8080");
    EXPECT_TRUE(ent.ParamAuthCas.ActiverAuth);
    EXPECT_EQ(ent.ParamAuthCas.UrlServeurCas, "https://cas.exemple.fr/cas");
    EXPECT_EQ(ent.LoginENT, "ent");
    EXPECT_EQ(ent.CodeEtablissement, "");
    EXPECT_EQ(ent.InfoExportCasIdProduit.UrlExport, "");
  }
}

// Goes through three states in order: no base object, an object without a base, then a loaded
// base. The same arguments are used throughout, so the state of the base is what decides the
// outcome.
TEST_F(ServicesASPublication, ModifierInfosCASBaseWithoutBaseDoesNothing) {
  TypeInfoExportCasIdProduit info;
  info.UrlExport = "https://cas/export";
  EXPECT_NO_THROW(FService->ModifierInfosCASBase("0750002B", info));
  // The server's own object stands while no base is shown; its calls on the base would raise.
  FBase =
      TRef<IBaseCouranteCAS>(Creer<TBaseCouranteCAS>([]() -> TBaseXiMrv* { return nullptr; },
                                                     [] { return std::string("https://espaces"); })
                                 .get());
  EXPECT_NO_THROW(FService->ModifierInfosCASBase("0750002B", info));
  const TRef<TBaseCASEssai> base = Creer<TBaseCASEssai>();
  FBase = TRef<IBaseCouranteCAS>(base.get());
  // This last call gives the first two their meaning: the method does write both values once there
  // is a base to receive them. base and FBase reach one object, so what the service writes is read
  // on base.
  FService->ModifierInfosCASBase("0750002B", info);
  EXPECT_EQ(base->FRNE, "0750002B");
  EXPECT_EQ(base->FInfo.UrlExport, "https://cas/export");
}

// Switches on one kind at a time and checks the two flags after each call. The flag just set is
// put back to false by hand before the next step, otherwise a leftover true would hide a switch
// made on the wrong side.
TEST_F(ServicesASPublication, EachIntegrationKindSwitchesOnlyItsOwnSide) {
  FService->ActiverIntegrationENT(IENT_SansCAS);
  EXPECT_TRUE(FENT->FPublication);
  EXPECT_FALSE(FENT->FCas.ActiverAuth);
  FENT->FPublication = false;
  FService->ActiverIntegrationENT(IENT_AvecCAS);
  EXPECT_TRUE(FENT->FCas.ActiverAuth);
  EXPECT_FALSE(FENT->FPublication);
  FENT->FCas.ActiverAuth = false;
  // A value other than the two kinds above has to be ignored: no flag moves, and an exception
  // leaving the call would fail the test.
  FService->ActiverIntegrationENT(static_cast<TypeIntegrationENT>(7));
  EXPECT_FALSE(FENT->FCas.ActiverAuth);
  EXPECT_FALSE(FENT->FPublication);
}

TEST_F(ServicesASPublication, PublishAndStopGoToThePublicationManager) {
  FService->Publier();
  EXPECT_TRUE(FPublication->FPublie);
  FService->ArreterPublication();
  EXPECT_FALSE(FPublication->FPublie);
}

// The client and the stored parameters each have their own trace. Order is therefore checked
// within one object, but not between a call on the client and a call on the parameters.
class ServicesASConnexion : public ::testing::Test {
 protected:
  ServicesASConnexion() {
    FService = TServiceInvocable::CreerService<TServiceASConnexionServeurSecondaire>(
        FListe, TRef<IClientDonneesAdministrationAS>(FClient.get()),
        TRef<IParametresConnexionServiceNTClient>(FParametres.get()));
  }
  TListeProxiesServicesInvocables FListe;
  TRef<TClientDonneesEssai> FClient = Creer<TClientDonneesEssai>();
  TRef<TParametresConnexionEssai> FParametres = Creer<TParametresConnexionEssai>();
  TRef<TServiceASConnexionServeurSecondaire> FService;
};

TEST_F(ServicesASConnexion, TheSearchIsRefusedWhileTheTcpTransportIsActive) {
  FClient->FTCP = true;
  // The message itself is compared, which EXPECT_THROW does not do. When nothing is raised, FAIL
  // ends the test at once, so the second half does not run on a service that accepted the search.
  try {
    FService->LancerRechercheServeurs();
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Connexion Tcp au Serveur en cours");
  }
  FClient->FTCP = false;
  FService->LancerRechercheServeurs();
  FService->LancerRechercheServeurs();
  // One entry for three calls: the refused launch left UDP alone, and the repeated one found it
  // already on.
  EXPECT_EQ(FClient->FTrace, std::vector<std::string>{"UDP+"});
}

TEST_F(ServicesASConnexion, ConnectingStopsTheSearchStoresThePasswordThenOpensTcp) {
  // Starts from a search in progress, so connecting has something to stop. Without this the trace
  // could not show that UDP closes before TCP opens.
  FClient->FUDP = true;
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("Secret");
  FService->SeConnecterAuServeur(motDePasse);
  // The double starts with this at true, so false here is the work of SeConnecterAuServeur.
  EXPECT_FALSE(FClient->FReconnexion);
  EXPECT_EQ(FClient->FTrace, (std::vector<std::string>{"UDP-", "TCP+"}));
  EXPECT_EQ(FParametres->FTrace, std::vector<std::string>{"MotDePasse Secret"});
  // Already connected: nothing more.
  FService->SeConnecterAuServeur(motDePasse);
  EXPECT_EQ(FClient->FTrace.size(), 2u);
  FService->SeDeconnecterDuServeur();
  EXPECT_EQ(FClient->FTrace.back(), "TCP-");
}

TEST_F(ServicesASConnexion, SettersGoToTheClientThenToTheStoredParameters) {
  FService->SetAdresseIpServeur("10.1.1.1");
  FService->SetPortTcpServeur("49300");
  FService->SetPortUdpServeur("49301");
  FService->InitialiserParametres();
  // Sauver comes last, once the client has received the three values; saving earlier would miss
  // those set afterwards.
  EXPECT_EQ(FClient->FTrace,
            (std::vector<std::string>{"Adresse 10.1.1.1", "Tcp 49300", "Udp 49301", "Sauver"}));
  EXPECT_EQ(FParametres->FTrace, (std::vector<std::string>{"Stock 10.1.1.1", "Stock 49300"}));
}

TEST_F(ServicesASConnexion, ServersPresentAreListedOnlyWhileSearchingAndWithoutClientCounts) {
  // The double has one server to offer on each query, so an empty list while UDP is off is a
  // choice made by the service.
  EXPECT_TRUE(FService->GetInfosEtatConnexionServeur().ServeursPresents.empty());
  FClient->FUDP = true;
  const TypeInfosEtatConnexionServeur infos = FService->GetInfosEtatConnexionServeur();
  // Fatal on purpose: the next line indexes the first element and must not run on an empty list.
  ASSERT_EQ(infos.ServeursPresents.size(), 1u);
  EXPECT_EQ(infos.ServeursPresents[0].ClientsConsult, 0u);
  EXPECT_EQ(infos.NomBaseOuverte, "Lycee.cvl");
  EXPECT_TRUE(infos.ReconnexionAutomatique);
}

TEST(ServicesASSecurite, TheSessionDurationReadIsNeverBelow15) {
  const TRef<TPersistanceMemoire> persistance = Creer<TPersistanceMemoire>();
  // The real list over a persistence kept in memory, so the values read below have passed through
  // the production code behind the service.
  const TRef<TBlackListServeurHttp> blackList = Creer<TBlackListServeurHttp>(persistance);
  TListeProxiesServicesInvocables liste;
  const auto service = TServiceInvocable::CreerService<TServiceASSecuriteHttp>(
      liste, TRef<IBlackListServeurHttp>(blackList.get()));
  service->SetDureeExpirationSession(5);
  service->AjouterIPAdressePrivilegiees("10.0.0.9");
  const TypeParametresSecuriteHttp parametres = service->GetParametres();
  // 5 reads back as 15, while 40 further down reads back unchanged. Together they show a floor,
  // not a constant answer; the exact value 15 is not tried as input.
  EXPECT_EQ(parametres.DureeExpirationSession, 15);
  EXPECT_EQ(parametres.ListeIPAdressesPrivilegiees, std::vector<std::string>{"10.0.0.9"});
  service->SetDureeExpirationSession(40);
  EXPECT_EQ(service->GetParametres().DureeExpirationSession, 40);
}

// The administration program over the pipe: the key exchange, then the calls under the key.
class ServicesASTube : public ::testing::Test {
 protected:
  ServicesASTube() {
    // Registration comes before either end of the pipe is created. Both ends live in this process,
    // so a single pass serves the two.
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    EnregistrerServicesAdministrationApplicatif();
    EnregistrerGestionAdministrationADistanceServeurHttp();
    TParametresAdministrationADistance parametres;
    parametres.TexteFamille = "Calvane";
    parametres.TexteComposant = "ServeurHttp";
    parametres.TroisiemeTexte = "FR";
    // The process number makes the service name differ between two runs of the tests going on at
    // the same time.
    parametres.ServiceNT =
        Creer<TParametresServiceNTStd>("CalvaneEssaiAS" + std::to_string(IdentifiantProcessus()),
                                       "Titre", "Base", "", "", "", std::vector<std::string>{});
    TComposantsAdministrationServeurHttp composants;
    composants.Utilisateurs = Creer<TUtilisateursSprEssai>();
    composants.ClientMaj = Creer<TClientMajEssai>();
    composants.ClientDonnees = TRef<IClientDonneesAdministrationAS>(FClient.get());
    composants.ParametresConnexion = TRef<IParametresConnexionServiceNTClient>(FParametres.get());
    FGestion = Creer<TGestionAdministrationADistanceServeurHttp>(std::move(parametres), nullptr,
                                                                 std::move(composants));
    // The server end is declared with its channel active before the client end is created, since
    // the client attaches to the name that FGestion gives for its pipe.
    FGestion->DeclarerServeur(KDeclarerActiverCanal);
    FProgramme = CreerInterlocuteurLocalServiceCommunication(
        0, CreerPointDAttacheClientTube(FGestion->NomTube()), KMasqueClientsAdministration);
    FProgramme->SetActif(true);
  }
  // Takes the two ends down in the reverse order of their creation: the client stops and drops its
  // proxies, then the server is released. Releasing the server first would leave proxies whose
  // other end is gone.
  ~ServicesASTube() override {
    FProgramme->SetActif(false);
    FProgramme->ListeProxies()->Vider();
    FGestion = nullptr;
  }
  // Pumps until the client end has its first interlocutor, because the connection is not yet
  // established when the fixture's constructor returns. Gives null if the pumping ends without
  // one, so a test must assert the proxy before using it.
  template <class I>
  TRef<I> Proxy() {
    if (!FEnv.Pomper([&] { return !FProgramme->TableauInterlocuteurs().empty(); })) return nullptr;
    return FProgramme->TableauInterlocuteurs().at(0)->ListeProxies()->GetProxyParInterface<I>();
  }

  // Declared first, hence destroyed last: the pumping environment outlives both ends of the pipe.
  TEnvironnementCanal FEnv;
  TRef<TClientDonneesEssai> FClient = Creer<TClientDonneesEssai>();
  TRef<TParametresConnexionEssai> FParametres = Creer<TParametresConnexionEssai>();
  TRef<TGestionAdministrationADistanceServeurHttp> FGestion;
  TRef<IInterlocuteurLocalServiceCommunication> FProgramme;
};

TEST_F(ServicesASTube, TheSuperUserObtainsTheKeyAndOnlyThenStoresAPassword) {
  const TRef<IServiceASAuthentification> authentification = Proxy<IServiceASAuthentification>();
  const TRef<IServiceASConnexionServeurSecondaire> connexion =
      Proxy<IServiceASConnexionServeurSecondaire>();
  ASSERT_TRUE(authentification);
  ASSERT_TRUE(connexion);
  EXPECT_TRUE(authentification->AuthentificationSprNecessaire(false).empty());
  // Works without a key because GetInfosEtatConnexionServeur is among the operations marked for
  // it, as the last suite of this file checks in the table.
  EXPECT_EQ(connexion->GetInfosEtatConnexionServeur().NomBaseOuverte, "Lycee.cvl");
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("Secret");
  // The same call, with the same password, succeeds further down once the key is set. The empty
  // trace after it shows that the refusal came before the password reached the stored parameters.
  EXPECT_THROW(connexion->SeConnecterAuServeur(motDePasse), Exception);
  EXPECT_TRUE(FParametres->FTrace.empty());

  // One challenge serves both steps. Enciphered under the login text it yields the user number;
  // enciphered under login and password together it earns the session key.
  const std::vector<uint8_t> defi = authentification->GetValeurAChiffrer();
  uint32_t modeLogin = 0, modeMotDePasse = 0;
  const uint32_t numero = authentification->GetNumeroUtilisateur(
      defi, ChiffreurDeTexteAS("$spr$").Chiffrer(defi), modeLogin, modeMotDePasse);
  // 2 is the number that the double gives for the super user. The assertion is fatal because the
  // rest of the exchange is pointless with another number.
  ASSERT_EQ(numero, 2u);
  const TChiffreurAES128 chiffreur = ChiffreurDeTexteAS("$spr-Secret$");
  const std::vector<uint8_t> enveloppee =
      authentification->GetCleChiffrement(numero, defi, chiffreur.Chiffrer(defi));
  // A 16-byte key occupies one AES block, and its enveloped form takes 32 bytes, one block more.
  // Deciphering with the login and password text brings it back to 16.
  ASSERT_EQ(enveloppee.size(), 32u);
  const std::vector<uint8_t> cle = chiffreur.Dechiffrer(enveloppee);
  // Guards the copy below, which writes into a fixed-size key and does not check the length
  // itself.
  ASSERT_EQ(cle.size(), 16u);
  TChiffreurAES128::TypeCle cleSession{};
  std::copy(cle.begin(), cle.end(), cleSession.begin());
  EXPECT_EQ(cleSession, FGestion->GetInterlocuteur()->GetCleChiffrement());
  // Both ends must hold the same key before a protected call is made. The server already has it,
  // as just checked, so the client takes it here.
  FProgramme->SetCleChiffrement(cleSession);
  connexion->SeConnecterAuServeur(motDePasse);
  EXPECT_EQ(FParametres->FTrace, std::vector<std::string>{"MotDePasse Secret"});
  EXPECT_TRUE(FClient->FTCP);

  const TRef<IServiceASConfigMaj> maj = Proxy<IServiceASConfigMaj>();
  ASSERT_TRUE(maj);
  TypeParamClientSvcMaj parametres;
  bool connecte = false;
  TypeVersion version;
  // The three outputs start from other values on this side, connecte being false, so the
  // expectations below show that they came back through the pipe.
  maj->GetInformations(parametres, connecte, version);
  EXPECT_EQ(parametres.HeureMaj, 120);
  EXPECT_TRUE(parametres.OptionsMaj.Contient(osmMajHeureFixe));
  EXPECT_TRUE(connecte);
  EXPECT_EQ(version.EnChaine(), "14.0.3");
  EXPECT_TRUE(maj->VersionDisponible(TypeVersion{14, 0, 3}));
}

// Table is a pointer to the function, so the table is fetched when the test runs and not when the
// cases are built. NombreMethodes counts the interface's own operations, without the three entries
// that precede them.
struct CasMarques {
  const char* Nom;
  const TTableServiceInvocable& (*Table)();
  std::vector<std::string> AvantCle;
  size_t NombreMethodes;
};

class ServicesASMarques : public ::testing::TestWithParam<CasMarques> {};

TEST_P(ServicesASMarques, OnlyTheListedOperationsWorkBeforeTheSessionKey) {
  const TTableServiceInvocable& table = GetParam().Table();
  // For Connexion, 10 operations plus 3 leading entries make 13, and the loop covers indexes 3 to
  // 12. Adding an operation breaks this count, which forces a decision on whether it may be called
  // before the key.
  ASSERT_EQ(table.Methodes.size(), GetParam().NombreMethodes + 3);
  for (size_t i = 3; i < table.Methodes.size(); ++i) {
    const bool avantCle = std::find(GetParam().AvantCle.begin(), GetParam().AvantCle.end(),
                                    table.Methodes[i].Nom) != GetParam().AvantCle.end();
    // Exact equality both ways: a listed operation carries 256 and nothing else, and an unlisted
    // one carries no mark at all. The method name is printed because the loop index would say
    // little.
    EXPECT_EQ(table.Methodes[i].AutorisationsSpeciales, avantCle ? 256u : 0u)
        << table.Methodes[i].Nom;
  }
}

// ConfigMaj lists no name, so its 13 operations must all be unmarked. The lambda turns Nom into
// the test name, which GoogleTest requires to be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cas, ServicesASMarques,
    ::testing::Values(
        CasMarques{"Connexion",
                   &IServiceASConnexionServeurSecondaire::Table,
                   {"GetParametresConnexion", "GetInfosEtatConnexionServeur"},
                   10},
        CasMarques{"Securite", &IServiceASSecuriteHttp::Table, {"GetParametres"}, 9},
        CasMarques{"ConfigMaj", &IServiceASConfigMaj::Table, {}, 13},
        CasMarques{"Publication", &IServiceASPublicationServeurHttp::Table, {"GetInfos"}, 23}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
