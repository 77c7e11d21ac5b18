// The web spaces published by the server program, reached through its listener: the spaces'
// publication, its link to the data server and the portals' web service, the mobile spaces and the
// writes the data server answers.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The portals' web service of the ENT integration without CAS, on a port of its own.
class EspacesApplicationServeurHttpENT : public EspacesApplicationServeurHttp {
 protected:
  static constexpr const char* KRealm = "Web Services Calvane";
  static constexpr const char* KPortail = "portail";
  static constexpr const char* KMotDePassePortail = "s3cret";

  void AvantDemarrage() override {
    // A port free now, other than the spaces' own.
    TServeurTcp libre(FBoucle.Poste(), {});
    libre.Demarrer("127.0.0.1", 0);
    FPortENT = libre.Port();
    libre.Arreter();
    const TRef<IGestionParametresENT> ent =
        TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
    ASSERT_NE(ent, nullptr);
    ent->SetPublicationENT(true);
    ent->SetPortPriveWSENT(std::to_string(FPortENT));
    ent->SetIPEntranteENT("10.0.0.7;127.0.0.1");
    ent->SetNomIdentifiantENT(KPortail);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(KMotDePassePortail);
    ent->SetMotDePasseIdentifiantENT(motDePasse);
  }

  static std::string Md5(const std::string& ATexte) {
    THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
    hacheur.Ajouter(ATexte.data(), ATexte.size());
    std::string hexa;
    for (uint8_t octet : hacheur.Empreinte()) {
      static constexpr char KChiffres[] = "0123456789abcdef";
      hexa += KChiffres[octet >> 4];
      hexa += KChiffres[octet & 0x0F];
    }
    return hexa;
  }

  // A portal's SOAP call through the service's port, with the Authorization header given.
  TReponseClientHttp AppelPortail(const std::string& AAutorisation) {
    const std::string enveloppe =
        "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<NS1:GetPremierePageEleve xmlns:NS1=\"urn:CvSvcWDonnees-PortPage\">"
        "<AIdentifiant>lea.petit</AIdentifiant></NS1:GetPremierePageEleve></SOAP-ENV:Body>"
        "</SOAP-ENV:Envelope>";
    TClientHttpSimple client("127.0.0.1", FPortENT);
    std::string requete = "POST /ICvSvcWPage HTTP/1.1\r\nHost: ent.exemple\r\n";
    if (!AAutorisation.empty()) requete += "Authorization: " + AAutorisation + "\r\n";
    requete +=
        "SOAPAction: \"urn:CvSvcWDonnees-PortPage#GetPremierePageEleve\"\r\nContent-Type: "
        "text/xml\r\nContent-Length: " +
        std::to_string(enveloppe.size()) + "\r\n\r\n" + enveloppe;
    client.EnvoyerBrut(requete);
    return client.LireReponse();
  }

  // The answer to the challenge of a first call, as RFC 2617 computes it with qop "auth".
  static std::string AutorisationDigest(const std::string& AChallenge) {
    const std::string nonce = Capture(AChallenge, "nonce=\"([^\"]*)\"");
    const std::string opaque = Capture(AChallenge, "opaque=\"([^\"]*)\"");
    const std::string ha1 = Md5(std::string(KPortail) + ":" + KRealm + ":" + KMotDePassePortail);
    const std::string ha2 = Md5("POST:/ICvSvcWPage");
    const std::string reponse = Md5(ha1 + ":" + nonce + ":00000001:0a4f113b:auth:" + ha2);
    return std::string("Digest username=\"") + KPortail + "\", realm=\"" + KRealm + "\", nonce=\"" +
           nonce + "\", uri=\"/ICvSvcWPage\", algorithm=MD5, " +
           "cnonce=\"0a4f113b\", nc=00000001, qop=auth, response=\"" + reponse + "\", opaque=\"" +
           opaque + "\"";
  }

  uint16_t FPortENT = 0;
};

TEST_F(EspacesApplicationServeurHttpENT, ThePublicationRunsThePortalsWebServiceUntilTheSpacesStop) {
  AvecNavigateur([&] {
    const TReponseClientHttp challenge = AppelPortail("");
    ASSERT_EQ(challenge.Statut, 401) << challenge.Corps;
    const std::string demande = challenge.Entete("WWW-Authenticate");
    EXPECT_EQ(Capture(demande, "realm=\"([^\"]*)\""), KRealm) << demande;
    const TReponseClientHttp reponse = AppelPortail(AutorisationDigest(demande));
    EXPECT_EQ(reponse.Statut, 200) << reponse.Corps;
    EXPECT_NE(reponse.Corps.find("SOAP-ENV:Envelope"), std::string::npos) << reponse.Corps;
  });
  const std::string journaux =
      TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux");
  EXPECT_NE(journaux.find("Démarrage du ServiceWeb pour L'ENT sur le port \"" +
                          std::to_string(FPortENT) + "\""),
            std::string::npos)
      << journaux;
  FPublication->Arreter(false);
  AvecNavigateur([&] { EXPECT_THROW(AppelPortail(""), std::exception); });
}

TEST_F(EspacesApplicationServeurHttp, TheLoadedBasesSpacesArePublishedAndTheirRootRedirects) {
  AvecNavigateur([&] {
    const TReponseClientHttp racine = Requete("GET", "/calvane");
    EXPECT_EQ(racine.Statut, 301);
    EXPECT_TRUE(racine.Entete("Location").ends_with("/calvane/")) << racine.Entete("Location");
    const TReponseClientHttp page = Requete("GET", "/calvane/eleve.html");
    EXPECT_EQ(page.Statut, 200);
    EXPECT_NE(Capture(page.Corps, "h:([0-9]+)"), "") << page.Corps;
    EXPECT_EQ(Capture(page.Corps, "MR:'([0-9A-F]+)'").size(), 256u) << page.Corps;
    // The page's scripts come from the web client's declaration and are served.
    const std::string script = Capture(page.Corps, "src=\"(E_3_C_[0-9A-F]+/[^\"]+\\.js)\"");
    ASSERT_NE(script, "") << page.Corps;
    EXPECT_EQ(Requete("GET", "/calvane/" + script).Statut, 200) << script;
    // The page announces the cipher and compression that the sessions expect.
    EXPECT_EQ(page.Corps.find("sCrA"), std::string::npos);
    EXPECT_EQ(page.Corps.find("sCoA"), std::string::npos);
  });
  // The spaces of the parents and pupils are published in the base, the teachers' is not.
  EXPECT_TRUE(FPublication->EspacePublie(Espace_Eleve));
  EXPECT_FALSE(FPublication->EspacePublie(Espace_Professeur));
  EXPECT_EQ(FPublication->EspacesPublies(), (std::vector<uint32_t>{Espace_Parent, Espace_Eleve}));
}

TEST_F(EspacesApplicationServeurHttp, RepliesNameTheProductAndTheBaseNamesTheSpaces) {
  TAnalyseRequeteXML* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  EXPECT_EQ(analyse->NomEspace(Espace_Parent), "Espace Parents");
  EXPECT_EQ(analyse->NomEspace(Mobile_Eleve), "Mobile Élèves");
  const TRef<IInformationApplication> information = InformationApplication();
  ASSERT_TRUE(information);
  const std::string nom = information->MotProduit() + " " + information->Version().EnChaine();
  AvecNavigateur([&] {
    for (const char* chemin : {"/calvane/eleve.html", "/calvane", "/calvane/absente.html"})
      EXPECT_EQ(Requete("GET", chemin).Entete("Server"), nom) << chemin;
  });
}

TEST_F(EspacesApplicationServeurHttp, LosingTheDataServerStopsThePublicationButKeepsTheChoice) {
  TerminerProgramme(FDonnees.Processus);
  FDonneesLance = false;
  bool echu = false;
  const auto minuterie =
      FBoucle.DemarrerMinuterie(std::chrono::seconds(30), false, [&] { echu = true; });
  while (FPublication->GetEstPublie() && !echu) FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(minuterie);
  EXPECT_FALSE(FPublication->GetEstPublie());
  EXPECT_TRUE(FPublication->GetPublicationAutomatique());
}

// The loaded base works through the data server's services for the published base, fetched by
// the proxy exchange; a parent's entry for his child, once through the controls, reaches the
// data server as the web-entry call.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AWebEntryReachesTheDataServerThroughTheBase) {
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  TListeProxiesServicesInvocables* courante = machine->BaseAffichee()->GetServicesCourants();
  ASSERT_NE(dynamic_cast<TProxiesBaseCliente*>(courante), nullptr);
  EXPECT_TRUE(courante->ProxyRecense(IServiceTrelvix::IID));
  const uint32_t lea = EleveDuServeur("PETIT");
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    AppelerRacine(navigateur, "SaisieVieScolaire",
                  SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceTrelvix::IID.Texte() +
                                     " METHODE 3 SaisieTrelvix"));
}

// What the base's entry notifier delivers to its subscribers.
class TNotifieurSaisieEspacesEssai : public TObjetInterfacable,
                                     public virtual INotifieurCSSaisieTrelvix {
  CALVANE_CLASSE(TNotifieurSaisieEspacesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSSaisieTrelvix)

 public:
  void Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie, const std::string& AJSON,
              int32_t AIdentConnexion) override {
    Appels.push_back(std::to_string(ANumeroSession) + "," + std::to_string(AIdSaisie) + "," +
                     AJSON + "," + std::to_string(AIdentConnexion));
  }
  void TraceExceptionSaisie(const std::string&, int32_t) override {}
  void ReponseModifierIDNathan(uint32_t, uint32_t, bool, int32_t) override {}

  std::vector<std::string> Appels;
};

// A data server that answers every web entry.
class EspacesApplicationServeurHttpReponseSaisie
    : public EspacesApplicationServeurHttpNumerosEnClair {
 protected:
  EspacesApplicationServeurHttpReponseSaisie() {
    FOptionsDonnees = {"--reponse-saisie", R"({"Reponse":{"ok":2}})"};
  }
};

// The data server's answer to a parent's entry comes back as a notification of the base over
// the same connection; the browser, repeating the waiting call, gets it as the entry's report.
TEST_F(EspacesApplicationServeurHttpReponseSaisie, TheDataServersAnswerToAnEntryReachesTheBrowser) {
  const uint32_t lea = EleveDuServeur("PETIT");
  // The proxy exchange handed out the base's entry notifier as one of its events.
  EXPECT_TRUE(
      FBaseServeur->Invocateurs().ListeProxies().ProxyRecense(INotifieurCSSaisieTrelvix::IID));
  TRef<TNotifieurSaisieEspacesEssai> sonde = Creer<TNotifieurSaisieEspacesEssai>();
  FBaseServeur->Invocateurs().InvocateurDe<INotifieurCSSaisieTrelvix>()->Abonner(
      TRef<IInterface>(static_cast<INotifieurCSSaisieTrelvix*>(sonde.get())));
  boost::json::object premiere;
  std::vector<boost::json::object> repetitions;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    const boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences);
    premiere = AppelerRacine(navigateur, "SaisieVieScolaire", saisie);
    if (!premiere.contains("_SignatureAttente_")) return;
    boost::json::object repetition = saisie;
    repetition["_SignatureAttente_"] = premiere.at("_SignatureAttente_");
    // The answer may come after a few repeats, each while the server waits for it.
    for (int essai = 0; essai < 20; ++essai) {
      repetitions.push_back(AppelerRacine(navigateur, "SaisieVieScolaire", repetition));
      if (!repetitions.back().contains("_SignatureAttente_")) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  // The base's subscribers heard the answer once, for the entry's connection.
  ASSERT_EQ(sonde->Appels.size(), 1u);
  EXPECT_TRUE(sonde->Appels[0].ends_with(R"(,1,{"Reponse":{"ok":2}},5)")) << sonde->Appels[0];

  ASSERT_TRUE(premiere.contains("_SignatureAttente_")) << boost::json::serialize(premiere);
  EXPECT_FALSE(premiere.contains("RapportSaisie"));
  ASSERT_FALSE(repetitions.empty());
  const boost::json::object& derniere = repetitions.back();
  ASSERT_TRUE(derniere.contains("RapportSaisie")) << boost::json::serialize(derniere);
  EXPECT_EQ(boost::json::serialize(derniere.at("RapportSaisie")), R"({"ok":2})");
  EXPECT_FALSE(derniere.contains("_SignatureAttente_"));
  EXPECT_TRUE(JournalDonneesContient("REPONSE SAISIE"));
}

// The mobile pupils' space is published with the pupils' space: its page opens a session whose
// first call is answered with the space's parameters, not refused as unpublished.
TEST_F(EspacesApplicationServeurHttpBaseDemo, TheMobilePupilsSpaceAnswersItsFirstCall) {
  boost::json::object parametres;
  std::string erreur;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const TReponseClientHttp page = Requete("GET", "/calvane/mobile.eleve.html");
    if (page.Corps.find("MR:'") == std::string::npos) throw std::runtime_error(page.Corps);
    navigateur.Session = static_cast<uint32_t>(std::stoul(Capture(page.Corps, "h:([0-9]+)")));
    boost::json::object premier;
    premier["Uuid"] = UuidDePage(Capture(page.Corps, "MR:'([0-9A-F]+)'"),
                                 Capture(page.Corps, "ER:'([0-9A-F]+)'"), "VecteurNavigateu");
    const std::string corps = navigateur.Corps("FonctionParametres", premier, "");
    const TReponseClientHttp reponse = Requete("POST", "/calvane" + navigateur.Chemin(""), corps);
    const boost::json::object racine = boost::json::parse(reponse.Corps).as_object();
    if (const boost::json::value* refus = racine.if_contains("Erreur")) {
      erreur = boost::json::serialize(*refus);
      return;
    }
    parametres = TClientEssai::Reponse(
        boost::json::parse(
            TClientEssai::Dechiffrer(std::string(racine.at("donneesSec").as_string()), "",
                                     "VecteurNavigateu", navigateur.Compression))
            .as_object());
  });
  EXPECT_EQ(erreur, "");
  EXPECT_TRUE(parametres.contains("General")) << boost::json::serialize(parametres);
  EXPECT_TRUE(parametres.contains("Nom")) << boost::json::serialize(parametres);
}

// A loaded base that leaves the list while the data server is there (as the connection machine
// drops the shown base before loading the next) is signalled to it as unloaded.
TEST_F(EspacesApplicationServeurHttp, ABaseLeavingTheListSignalsItsUnloadingToTheDataServer) {
  EXPECT_FALSE(JournalDonneesContient("DECHARGEMENT BASE", std::chrono::seconds(0)));
  // The spaces stop before the base they serve goes.
  FPublication->Arreter(false);
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  const int32_t rang = liste->GetRangBaseAffichee();
  ASSERT_TRUE(liste->Existe(rang));
  liste->SupprimerBase(rang);
  EXPECT_TRUE(JournalDonneesContient("DECHARGEMENT BASE"));
}

TEST_F(EspacesApplicationServeurHttpBaseDemo, ThePupilsHomePageIsReadThroughTheListener) {
  const boost::json::object accueil = AccueilDeLea();
  ASSERT_TRUE(accueil.contains("donnees")) << boost::json::serialize(accueil);
  EXPECT_FALSE(accueil.contains("_Signature_") &&
               accueil.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(accueil);
  const boost::json::object& donnees = accueil.at("donnees").as_object();
  EXPECT_EQ(MatieresDesCours(donnees), std::vector<std::string>{"MATHEMATIQUES"})
      << boost::json::serialize(donnees);
  ASSERT_TRUE(donnees.contains("PageZAV")) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("PageZAV").at("Onglet"),
            static_cast<int>(TypeGenreOngletInternet::Onglet_EmploiDuTemps));
  // The school publishes its agenda to pupils, not the homework tab of the home page.
  EXPECT_TRUE(donnees.contains("Agenda"));
  EXPECT_FALSE(donnees.contains("travailAFaire"));
  EXPECT_TRUE(donnees.contains("listeExecutionsQCM"));
}

// The console's CAS service sets the national number of the base's principal establishment: the
// data server writes it through the base's establishment service and the console then reads it
// back from the rows it pushed.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       TheConsolesCasEntrySetsThePrincipalEstablishmentsNumber) {
  // The administrator made the server administrable on a port free now.
  const TRef<IGestionParametresServiceWebAdmin> administration =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresServiceWebAdmin>();
  ASSERT_NE(administration, nullptr);
  administration->SetAdministrable(true);
  std::string arret;
  // A port found free may be taken by another test process before the console binds it:
  // another console is tried on another free port then.
  TRef<THoteConsoleServeurHttp> console;
  uint16_t port = 0;
  for (int essai = 0; essai < 5 && (!console || console->PortEcoute() != port); ++essai) {
    TServeurTcp libre(FBoucle.Poste(), {});
    libre.Demarrer("127.0.0.1", 0);
    port = libre.Port();
    libre.Arreter();
    administration->SetPortTcp(std::to_string(port));
    console = nullptr;
    console = Creer<THoteConsoleServeurHttp>(
        &FBoucle, FApplication->DossierDonnees(), Creer<TPersistanceMemoire>(),
        [&arret](const std::string& ATexte) { arret = ATexte; });
    console->Demarrer(std::to_string(port));
  }
  ASSERT_EQ(console->PortEcoute(), port) << arret;
  const auto appeler = [&](const std::string& AOperation, const std::string& AParametres) {
    const std::string espace = "urn:CvSvcAdminServeurHttp-PortGestionCAS";
    const std::string enveloppe =
        "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<e:Body><ns:" +
        AOperation + " xmlns:ns=\"" + espace + "\">" + AParametres + "</ns:" + AOperation +
        "></e:Body></e:Envelope>";
    TReponseClientHttp reponse;
    AvecNavigateur([&] {
      TClientHttpSimple client("127.0.0.1", console->PortEcoute());
      client.EnvoyerBrut(
          "POST /calvane/administration/serveurhttp/ISWGestionCAS HTTP/1.1\r\n"
          "Host: localhost\r\nSOAPAction: \"" +
          espace + "#" + AOperation + "\"\r\nContent-Type: text/xml\r\nContent-Length: " +
          std::to_string(enveloppe.size()) + "\r\n\r\n" + enveloppe);
      reponse = client.LireReponse();
    });
    return reponse;
  };
  const std::string avant = appeler("GetNumeroEtablissement", "").Corps;
  ASSERT_EQ(avant.find("0750042Z"), std::string::npos) << avant;

  const TReponseClientHttp saisie =
      appeler("SaisieParametresIdentificationUtilisateurs",
              "<AInfosExport><Destinataire>DEC_Aucun</Destinataire></AInfosExport>"
              "<AModePremiereConnexion>MPC_ChercherParIdentite</AModePremiereConnexion>"
              "<ANumeroEtablissement>0750042Z</ANumeroEtablissement>");
  ASSERT_EQ(saisie.Statut, 200) << saisie.Corps;
  EXPECT_EQ(saisie.Corps.find("Fault"), std::string::npos) << saisie.Corps;
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceEtablissement::IID.Texte() +
                                     " METHODE 14 ModifierNumeroRNE"));
  EXPECT_TRUE(JournalDonneesContient("ETABLISSEMENT 1"));
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceParametresTachesAuto::IID.Texte() +
                                     " METHODE 5 ModifierInfoExportCasIdProduit"));
  // The changed row reaches the loaded base as the data server's notification.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  const auto* requetes =
      dynamic_cast<TBaseXiMrv*>(FBaseServeur)->Requetes<TRequetesEtablissementBase>();
  ASSERT_NE(requetes, nullptr);
  while (requetes->NumeroRNEPrincipal() != "0750042Z" && std::chrono::steady_clock::now() < limite)
    FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  EXPECT_EQ(requetes->NumeroRNEPrincipal(), "0750042Z");

  const TReponseClientHttp lu = appeler("GetNumeroEtablissement", "");
  EXPECT_NE(lu.Corps.find(">0750042Z<"), std::string::npos) << lu.Corps;
  console->Arreter();
}

// The data server runs the base-administration and forecast services: the loaded base's client
// list holds them, and a forecast class made through it is made on the data server, whose new
// row reaches the loaded base.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       TheForecastAndAdministrationServicesRunOnTheDataServer) {
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  TListeProxiesServicesInvocables* courante = machine->BaseAffichee()->GetServicesCourants();
  ASSERT_NE(dynamic_cast<TProxiesBaseCliente*>(courante), nullptr);
  for (const TGUID& service :
       {IServiceClassePrev::IID, IServiceServicePrevisionnel::IID, IServiceStructurePRV::IID,
        IServiceClasseHistorique::IID, IServiceInformationBase::IID, IServiceGestionDEP::IID})
    EXPECT_TRUE(courante->ProxyRecense(service)) << service.Texte();
  ASSERT_TRUE(courante->ProxyRecense(IServiceClassePrev::IID));
  uint32_t cree = 0;
  // The stand-in sends the new row as a notification beside its answer: when the answer is read
  // first, the created number, which travels as the row's Ident, names no row of the loaded base
  // yet. The row itself is what this case judges.
  try {
    courante->GetProxyParInterface<IServiceClassePrev>()->Creer("Atelier", true, cree);
  } catch (const EExceptionArticleInexistant&) {
  }
  EXPECT_TRUE(
      JournalDonneesContient("SERVICE " + IServiceClassePrev::IID.Texte() + " METHODE 4 Creer"));
  auto& classes = TableDeBase<TXiClassePrev>(*FBaseServeur);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  while (classes.ClassePrevDeNom("Atelier") == 0 && std::chrono::steady_clock::now() < limite)
    FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  EXPECT_NE(classes.ClassePrevDeNom("Atelier"), 0u);
}

// The three mobile spaces of the demonstration publish their tabs: the pupil's and her father's
// those their spaces publish, the teacher's those his profile opens; each tab's page then
// answers through the listener, without error and without ending the session.
TEST_F(EspacesApplicationServeurHttpBaseDemo, EachMobileSpacePublishesItsTabsAndEachTabAnswers) {
  using O = TypeGenreOngletInternet;
  struct Cas {
    const char* Page;
    const char* Login;
    const char* Cle;
    std::vector<int64_t> Onglets;
  };
  const std::vector<int64_t> famille = {7, 16, 89, 88, 12};
  const Cas cas[] = {
      {"mobile.eleve.html", "lea.petit", "lea.petitDemo1", famille},
      {"mobile.parent.html", "paul.petit", "paul.petitDemo2", famille},
      {"mobile.professeur.html", "jean.dupont", "jean.dupontDemo3", {16, 10, 29}},
  };
  for (const Cas& c : cas) {
    std::vector<int64_t> onglets;
    std::map<int64_t, boost::json::object> reponses;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      const boost::json::object parametres = SeConnecter(navigateur, c.Page, c.Login, c.Cle);
      for (const auto& onglet : parametres.at("Mobile").at("Onglet").as_array())
        onglets.push_back(onglet.at("G").as_int64());
      // The parent follows his child; the pupil's transcript is of her first grading period.
      const boost::json::value* enfant = nullptr;
      if (const auto* ressource =
              parametres.at("ressource").as_object().if_contains("listeRessources"))
        enfant = &ressource->as_array().at(0);
      const boost::json::value& decrit = parametres.at("Ressource").at("Ressource");
      const boost::json::object& eleve =
          (decrit.is_array() ? decrit.as_array().at(0) : decrit).as_object();
      std::string periode;
      if (const auto* liste = eleve.if_contains("Onglet"))
        for (const auto& onglet : liste->as_array())
          if (onglet.at("G").as_int64() == NumeroOnglet(O::Onglet_Releve) &&
              onglet.as_object().contains("Periode"))
            periode = onglet.at("Periode").at(0).at("N").as_string();
      for (const int64_t numero : onglets) {
        const auto onglet = static_cast<O>(numero);
        boost::json::object appel = SigneeMembre(onglet, enfant, {});
        std::string nom;
        switch (onglet) {
          case O::Onglet_Accueil:
            nom = "PageAccueil";
            break;
          case O::Onglet_EmploiDuTemps:
            nom = "PageEmploiDuTemps";
            break;
          case O::Onglet_CDT_Contenu:
          case O::Onglet_CDT_TAF:
            nom = "PageCahierDeTexte";
            appel["donnees"] =
                boost::json::object{{"Domaine", boost::json::object{{"_T", 8}, {"V", "[1..52]"}}}};
            break;
          case O::Onglet_Releve:
            nom = "PageReleve";
            appel["xml"] = "<PageReleve><Eleve N=\"" + std::string(eleve.at("N").as_string()) +
                           "\" G=\"4\"/><Periode N=\"" + periode + "\" G=\"2\"/></PageReleve>";
            break;
          case O::Onglet_Menus:
            nom = "PageMenus";
            appel["xml"] = "<PageMenus><NumeroSemaine>2</NumeroSemaine></PageMenus>";
            break;
          case O::Onglet_Saisie_Absences:
            nom = "PageMobileListeCours";
            break;
          default:
            throw std::runtime_error("onglet sans page : " + std::to_string(numero));
        }
        reponses[numero] = AppelerRacine(navigateur, nom, appel);
      }
    });
    EXPECT_EQ(onglets, c.Onglets) << c.Page;
    for (const auto& [onglet, reponse] : reponses)
      EXPECT_FALSE(AvecErreur(reponse))
          << c.Page << " " << onglet << " " << boost::json::serialize(reponse);
  }
}

}  // namespace
}  // namespace calvane::espaces_essai
