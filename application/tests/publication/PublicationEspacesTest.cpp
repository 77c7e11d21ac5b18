/*
 * Checks how the address and settings of a publication are kept, and how publishing starts and
 * stops the spaces, the ENT web service and the CAS client. Small in-memory doubles take the place
 * of the spaces' server, the ENT service and the school data, and the tests set their fields to
 * choose an outcome, then read them back. The fixture builds each management over one shared
 * persistence, so a second one reads what the first saved. The last two tests open real local
 * sockets: a client thread sends the request while the test's own thread runs the main loop that
 * answers it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "http/espaces/Type_GenreEspace.h"
#include "http/tests/PersistanceMemoire.h"
#include "http/tests/ReponsesCasEssai.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/tests/ServeurReponsesHttpEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "sessions/cas/ClientCasCalvane.h"
#include "sessions/cas/ServeurHttpClientCas.h"

namespace calvane {
namespace {

constexpr const char* KMachinePublication = "serveur.lycee.example";

// Records each public address it is told of, in order, so that a test can check both how many
// notifications came and what the last one said.
class TAbonneAdresseEssai : public TObjetInterfacable,
                            public virtual IAbonneParametresPublicationServeurHttp {
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneParametresPublicationServeurHttp)

 public:
  void SurChangementAdressePublique(const std::string& AAdresse) override {
    Adresses.push_back(AAdresse);
  }
  std::vector<std::string> Adresses;
};

// The persistence is passed in so that a caller can build a second object over the same document
// and see what was saved. The root and machine name given here are the defaults from which the
// public address is computed.
TRef<TParametresPublicationServeurHttpXCFG> ParametresPublicationEssai(
    TRef<TPersistanceMemoire> APersistance) {
  return Creer<TParametresPublicationServeurHttpXCFG>(APersistance, "/calvane",
                                                      KMachinePublication);
}

// One GET to the CAS client's own server, its loop run meanwhile.
TReponseClientHttp DemanderAuServeurClientCas(TBouclePrincipale& ABoucle, uint16_t APort,
                                              const std::string& ACible) {
  TReponseClientHttp reponse;
  // Written by the client thread and read by the loop below, hence atomic; the response itself
  // needs no lock because it is read only after the join.
  std::atomic<bool> fini = false;
  // The client blocks until its answer arrives, and the answer is produced by the loop on the
  // calling thread. Sending the request from that same thread would leave nobody to serve it.
  std::thread fil([&] {
    // An exception leaving a thread's function would end the whole test program. Here a failed
    // exchange just leaves the response as it was constructed, for the caller's expectations to
    // judge.
    try {
      TClientHttpSimple http("127.0.0.1", APort);
      http.EnvoyerBrut("GET " + ACible + " HTTP/1.1\r\nHost: h\r\n\r\n");
      reponse = http.LireReponse(false);
    } catch (const std::exception&) {
    }
    // The flag is set before the empty task is posted. The task gives the loop one more event to
    // handle, after which it reads the flag again; posted first, it could be consumed while the
    // flag was still false, leaving the loop waiting for another event.
    fini = true;
    ABoucle.Poster([] {});
  });
  // The limit is looked at between two events, so that an exchange that never completes ends the
  // loop instead of turning it for ever.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fini && std::chrono::steady_clock::now() < limite) ABoucle.TraiterUnEvenement(true);
  // The thread writes to this function's locals through references, so it has to end before they
  // go out of scope. The join also makes its write to the response visible here.
  fil.join();
  return reponse;
}

// The school base as the CAS sign-on sees it: the pupil 12 carries the CAS identifier "cas2".
class TDonneesClientCasEssai : public TObjetInterfacable, public virtual IDonneesClientCas {
  CALVANE_INTERFACES(TObjetInterfacable, IDonneesClientCas)

 public:
  bool BaseChargee() override { return true; }
  std::string CodeEtablissement() override { return {}; }
  // First step of the sign-on: the login "cas2" of the CAS kind gives the identifier record 8 of
  // the pupils. Another login or another kind finds nothing.
  std::vector<TypeAuthentifiantCas> Authentifiants(const TypeLoginChiffre& ALogin,
                                                   TypeGenreAuthentifiant AGenre) override {
    if (ALogin.EnClair() == "cas2" && AGenre == GAut_CAS) return {{8, GConnex_Eleves}};
    return {};
  }
  // Second step: record 8 belongs to person 12, but only in the pupils' table. Asking with another
  // table or number gives no one.
  std::vector<uint32_t> PersonnesDeAuthentifiant(TypeTablePersonnesCas ATable, uint32_t ANumero,
                                                 TypeGenreAuthentifiant) override {
    if (ATable == TypeTablePersonnesCas::Eleves && ANumero == 8) return {12};
    return {};
  }
  std::vector<TypeCandidatCas> CandidatsParIdentite(TypeTablePersonnesCas, const std::string&,
                                                    const std::string&, TDateTime) override {
    return {};
  }
  std::string LoginAuthentifiant(uint32_t) override { return {}; }
  std::string CodePostal(uint32_t) override { return {}; }
  void ModifierLoginCAS(TypeUtilisateurInternet, uint32_t, const std::string&) override {}
  // Counts its calls, so that a test can prove that this way of handing over the user was not
  // taken.
  void CreerJetonEspace(TypeUtilisateurInternet, uint32_t, TypeGenreEspace, bool,
                        const std::string&, std::string& AIdentifiant, std::string& ACle) override {
    ++JetonsEspace;
    AIdentifiant = "ID";
    ACle = "CLE";
  }
  // Puts the person's number into the token, so a page containing "12 JetonENT" shows that the
  // whole chain from "cas2" through record 8 to pupil 12 was followed.
  std::string CreerJetonENT(const std::string&, uint32_t APersonne,
                            TypeUtilisateurInternet) override {
    return std::to_string(APersonne) + " JetonENT";
  }
  std::string AccueilENT(TypeGenreEspace, uint32_t) override { return {}; }

  int JetonsEspace = 0;
};

// A port is left out of the address only when it is the default of the scheme in use: 80 for http,
// 443 for https. The last case shows that the scheme counts and not the number alone, since 80
// under https stays visible.
TEST(ParametresPublicationTest, ThePublicAddressShowsThePortOnlyWhenItIsNotTheSchemes) {
  struct Cas {
    bool Https;
    const char* Port;
    const char* Adresse;
  };
  for (const Cas& c : {Cas{false, "8080", "http://serveur.lycee.example:8080/calvane"},
                       Cas{true, "443", "https://serveur.lycee.example/calvane"},
                       Cas{false, "80", "http://serveur.lycee.example/calvane"},
                       Cas{true, "80", "https://serveur.lycee.example:80/calvane"}}) {
    // A new persistence for each case keeps the scheme and port saved by one case from being read
    // by the next.
    auto parametres = ParametresPublicationEssai(Creer<TPersistanceMemoire>());
    parametres->SetHttps(c.Https);
    parametres->SetPort(c.Port);
    EXPECT_EQ(parametres->GetAdressePublique(), c.Adresse);
  }
}

// Follows one object through a computed address, a typed one and back to the computed one, with a
// subscriber listening throughout.
TEST(ParametresPublicationTest, ATypedAddressIsKeptAndAnEmptyOneRestoresTheComputedOne) {
  auto persistance = Creer<TPersistanceMemoire>();
  auto parametres = ParametresPublicationEssai(persistance);
  auto abonne = Creer<TAbonneAdresseEssai>();
  parametres->Abonner(abonne);
  // The root was given as "/calvane"; the prefix is held without its leading slash.
  EXPECT_EQ(parametres->GetParametres().Prefixe, "calvane");
  parametres->SetPort("8080");
  // The comparison is with the whole list: subscribing sent nothing by itself, and the change of
  // port sent exactly one address.
  EXPECT_EQ(abonne->Adresses,
            std::vector<std::string>{"http://serveur.lycee.example:8080/calvane"});
  parametres->SetAdressePublique("https://ent.example/espaces");
  // The port changes while a typed address is in force. The address does not move, but the new
  // port is remembered and shows up as 8081 once the typed address is cleared.
  parametres->SetPort("8081");
  EXPECT_EQ(parametres->GetAdressePublique(), "https://ent.example/espaces");
  parametres->SetAdressePublique("");
  EXPECT_EQ(parametres->GetAdressePublique(), "http://serveur.lycee.example:8081/calvane");
  // Only the last notification is checked, so the test does not fix how many were sent while the
  // typed address was in force.
  EXPECT_EQ(abonne->Adresses.back(), "http://serveur.lycee.example:8081/calvane");
  // What was saved reads back the same.
  auto relus = Creer<TParametresPublicationServeurHttpXCFG>(persistance, "autre", "autre.example");
  // The second object was given another root and another machine name, so finding the old values
  // proves that the saved settings win over the constructor's defaults.
  EXPECT_EQ(relus->GetParametres().Port, "8081");
  EXPECT_EQ(relus->GetAdressePublique(), "http://serveur.lycee.example:8081/calvane");
}

// A version 1 section holds its fields directly under the section, while version 3 groups them
// under PUBLICATION. Reading the old form must both give its values and convert the document.
TEST(ParametresPublicationTest, AVersionOneSectionIsReadAndRewrittenAsVersionThree) {
  // The old tag is spelled INTEFACEECOUTE and the new one INTERFACEECOUTE. Both spellings matter:
  // the input must keep the first for the old form to be recognised, and the last check looks for
  // the second.
  auto persistance = Creer<TPersistanceMemoire>(
      "<ROOT><PARAMETRESSERVEURHTTPESPACES VERSION=\"1\"><PORT>8443</PORT>"
      "<INTEFACEECOUTE>10.0.0.2</INTEFACEECOUTE></PARAMETRESSERVEURHTTPESPACES></ROOT>");
  auto parametres = ParametresPublicationEssai(persistance);
  EXPECT_EQ(parametres->GetParametres().Port, "8443");
  EXPECT_EQ(parametres->GetParametres().Interface, "10.0.0.2");
  TNoeudXml section =
      persistance->Document.ElementDocument().SelectionnerNoeud("PARAMETRESSERVEURHTTPESPACES");
  EXPECT_EQ(section.Attribut("VERSION"), "3");
  // The old fields must be gone from the section itself, so that no value remains in two places.
  EXPECT_FALSE(TXmlUtilitaire::Existe(section, "PORT"));
  EXPECT_FALSE(TXmlUtilitaire::Existe(section, "INTEFACEECOUTE"));
  TNoeudXml publication;
  // An assertion rather than an expectation, because the next lookup starts from the node found
  // here.
  ASSERT_TRUE(TXmlUtilitaire::GetNoeud(publication, section, "PUBLICATION"));
  std::string texte;
  EXPECT_TRUE(TXmlUtilitaire::GetNoeudTexte(texte, publication, "INTERFACEECOUTE"));
  EXPECT_EQ(texte, "10.0.0.2");
}

// Spaces' server reduced to a published flag, a count of starts and a table of routed addresses;
// the remaining settings are ignored or answer a fixed value.
class TServeurEspacesEssai : public TObjetInterfacable, public virtual IServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IServeurHttpEspaces)

 public:
  void SetCompressionActive(bool) override {}
  bool GetCompressionActive() override { return false; }
  void SetModeConnexion(uint8_t) override {}
  uint8_t GetModeConnexion() override { return 0; }
  void SetAutoriserLogADistance(bool) override {}
  bool GetAutoriserLogADistance() override { return false; }
  void SetLogADistanceEtendu(bool) override {}
  bool GetLogADistanceEtendu() override { return false; }
  bool EstPublie() override { return Actif; }
  // The count goes up whether or not the start succeeds, so it tells "never started" apart from
  // "started, then stopped", which the flag alone cannot.
  void Demarrer() override {
    Actif = DemarrageReussi;
    ++Demarrages;
  }
  void Arreter() override { Actif = false; }
  // A kind of space absent from the table gives an empty address, which is how a space without a
  // route is represented.
  std::string GetUrlTraitement(uint32_t AGenre) override { return Urls[AGenre]; }
  bool SetUrlTraitement(uint32_t, const std::string&) override { return false; }

  bool Actif = false;
  bool DemarrageReussi = true;
  int Demarrages = 0;
  std::map<uint32_t, std::string> Urls;
};

// ENT web service whose answers are set by the test: the port it claims, and whether that port is
// free when it is started. Being started and being active are separate here: only SetActif changes
// the recorded state.
class TServiceWebENTEssai : public TObjetInterfacable, public virtual IServiceWebENTPublication {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceWebENTPublication)

 public:
  bool ActivationServiceWeb() override { return Activation; }
  std::string PortPrive() override { return Port; }
  bool Demarrer(const std::string&) override { return Libre; }
  void Arreter() override {}
  void SetActif(bool AActif) override { Actif = AActif; }
  bool Activation = true;
  std::string Port = "8080";
  bool Libre = true;
  bool Actif = false;
};

class GestionPublicationTest : public ::testing::Test {
 protected:
  // Each call makes new parameters and a new management over the fixture's single persistence, so
  // calling it twice in a test plays a restart of the program. The lambdas read and write the
  // fixture's fields at the time they run: changing FTransportActif later still has an effect, and
  // the events of successive managements go into the same list.
  TRef<TGestionPublicationServeurHttpEspacesMrv> Gestion() {
    auto parametres = ParametresPublicationEssai(FPersistance);
    // Port 80 is the publication port that the ENT service's port is compared with; the double's
    // default of 8080 keeps the two apart.
    parametres->SetPort("80");
    auto gestion = Creer<TGestionPublicationServeurHttpEspacesMrv>(
        FServeur, parametres, [this] { return FTransportActif; }, FServiceWeb, FPersistance, false);
    gestion->AbonnerChangementPublication([this](bool APublie) { FEvenements.push_back(APublie); });
    return gestion;
  }

  TRef<TPersistanceMemoire> FPersistance = Creer<TPersistanceMemoire>();
  TRef<TServeurEspacesEssai> FServeur = Creer<TServeurEspacesEssai>();
  TRef<TServiceWebENTEssai> FServiceWeb = Creer<TServiceWebENTEssai>();
  bool FTransportActif = true;
  std::vector<bool> FEvenements;
};

TEST_F(GestionPublicationTest, PublishingStartsTheSpacesAndTheEntWebService) {
  auto gestion = Gestion();
  gestion->Publier(true);
  EXPECT_TRUE(gestion->GetEstPublie());
  EXPECT_TRUE(FServeur->Actif);
  EXPECT_TRUE(FServiceWeb->Actif);
  // One publication gives one event, although two services were started for it.
  EXPECT_EQ(FEvenements, std::vector<bool>{true});
}

// The connection to the data server is checked before anything is started: the count of starts
// stays at 0, which a start followed by a stop would not give.
TEST_F(GestionPublicationTest, WithoutTheDataServerNothingStarts) {
  FTransportActif = false;
  auto gestion = Gestion();
  try {
    gestion->Publier(true);
    // Reached only if no exception came; it fails the test and leaves it at once.
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(std::string(erreur.what()), "Le Serveur HTTP n'est pas connecté au Serveur.");
  }
  EXPECT_EQ(FServeur->Demarrages, 0);
  EXPECT_FALSE(gestion->GetEstPublie());
}

// Both refusals come from the ENT service after the spaces have been started, so the publication
// has to undo that start before it reports the error.
TEST_F(GestionPublicationTest, AnEntPortEqualToThePublicationPortStopsTheSpacesAgain) {
  FServiceWeb->Port = "80";
  auto gestion = Gestion();
  try {
    gestion->Publier(true);
    FAIL();
  } catch (const ExceptionPublicationServeurHttp& erreur) {
    EXPECT_EQ(erreur.Titre(),
              "Le port HTTP définit pour l'intégration de Trelvix dans un ENT est le même que "
              "celui définit pour la publication de Trelvix.");
    EXPECT_EQ(std::string(erreur.what()),
              "Vous devez en modifier un des deux dans : \r\n  - \"Paramètres de publication\"\r\n"
              "  - Ou \"Intégration dans un ENT > Sans CAS\".");
  }
  // One start and yet not active: the spaces were really started and then stopped again, not
  // merely left alone.
  EXPECT_EQ(FServeur->Demarrages, 1);
  EXPECT_FALSE(FServeur->Actif);
  EXPECT_FALSE(gestion->GetEstPublie());

  // Second refusal, on the same management: the ports now differ, 8080 against 80, but the service
  // cannot take its own. The message names the ENT port and not the publication's.
  FServiceWeb->Port = "8080";
  FServiceWeb->Libre = false;
  try {
    gestion->Publier(true);
    FAIL();
  } catch (const ExceptionPublicationServeurHttp& erreur) {
    EXPECT_EQ(erreur.Titre(),
              "Le port HTTP \"8080\" , définit pour l'intégration de Trelvix dans un ENT, est déjà "
              "utilisé par une autre application");
  }
  EXPECT_FALSE(FServeur->Actif);
}

// A lost connection and an administrator's stop both end the publication, but only the second,
// marked by the argument true, is a decision to be remembered. Otherwise a passing disconnection
// would keep the spaces from being published again automatically.
TEST_F(GestionPublicationTest, OnlyTheAdministratorsStopTurnsAutomaticPublicationOff) {
  auto gestion = Gestion();
  EXPECT_FALSE(gestion->GetPublicationAutomatique());  // not chosen, not a Windows service
  gestion->SetPublicationAutomatique(true);
  gestion->Publier(true);
  gestion->SurDeconnexion();
  EXPECT_FALSE(gestion->GetEstPublie());
  EXPECT_TRUE(gestion->GetPublicationAutomatique());
  gestion->Publier(true);
  gestion->Arreter(true);
  EXPECT_FALSE(gestion->GetPublicationAutomatique());
  // In order: published, disconnected, published again, stopped by the administrator.
  EXPECT_EQ(FEvenements, (std::vector<bool>{true, false, true, false}));
  // The choice is kept in the parameter file.
  auto relue = Gestion();
  // PA_Non is a choice that was made, distinct from PA_NonChoisi, so the new management must have
  // read it from the persistence.
  EXPECT_EQ(relue->ChoixPublicationAutomatique(), TGestionPublicationServeurHttpEspacesMrv::PA_Non);
}

// The argument of Publier says whether someone asked for the publication. Both values publish, but
// only true records the choice of automatic publication.
TEST_F(GestionPublicationTest, OnlyAPublicationRequestTurnsAutomaticPublicationOn) {
  auto gestion = Gestion();
  // The state machine publishes without a request: the choice stays as it was.
  gestion->Publier(false);
  EXPECT_TRUE(gestion->GetEstPublie());
  EXPECT_EQ(gestion->ChoixPublicationAutomatique(),
            TGestionPublicationServeurHttpEspacesMrv::PA_NonChoisi);
  // Stopping with false leaves the choice alone, so the change seen next can come only from the
  // request that follows.
  gestion->Arreter(false);
  gestion->Publier(true);
  EXPECT_EQ(gestion->ChoixPublicationAutomatique(),
            TGestionPublicationServeurHttpEspacesMrv::PA_Oui);
}

TEST_F(GestionPublicationTest, TheSpacesPublishedAreThoseOfTheLoadedBase) {
  EnregistrerDonneesScolaires();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  auto& publication = TableDeBase<TXiPublicationSurInternet>(*base);
  // The pupils' space is published and the parents' is not, while the teachers' has no row at all.
  // Only the desktop kinds get rows.
  for (const auto& [genre, publie] :
       {std::pair{Espace_Eleve, true}, std::pair{Espace_Parent, false}}) {
    TypePublicationSurInternet ligne;
    ligne.Nom = "Espace";
    ligne.Indice = genre;
    ligne.Publie = publie;
    publication.Creer(ligne);
  }
  auto gestion = Gestion();
  EXPECT_FALSE(gestion->EspacePublie(Espace_Eleve));  // no base loaded
  // The management gets a plain pointer and the test keeps ownership, so the base has to stay
  // alive until it is taken away with nullptr below.
  gestion->SetBaseXi(base.get());
  struct Cas {
    uint32_t Genre;
    bool Publie;
  };
  // A mobile space has no row of its own here and follows the desktop space of the same users:
  // Mobile_Eleve is published because Espace_Eleve is. A space without a row counts as not
  // published.
  for (const Cas& c : {Cas{Espace_Eleve, true}, Cas{Mobile_Eleve, true}, Cas{Espace_Parent, false},
                       Cas{Mobile_Parent, false}, Cas{Espace_Professeur, false}})
    EXPECT_EQ(gestion->EspacePublie(c.Genre), c.Publie) << c.Genre;
  // The list names the desktop kind only, even though the mobile one also answers as published.
  EXPECT_EQ(gestion->EspacesPublies(), std::vector<uint32_t>{Espace_Eleve});
  gestion->SetBaseXi(nullptr);
  EXPECT_FALSE(gestion->EspacePublie(Espace_Eleve));
  EXPECT_TRUE(gestion->EspacesPublies().empty());
}

TEST_F(GestionPublicationTest, ASpacePageIsItsRoutedAddressWithoutTheLastSlash) {
  FServeur->Urls[Espace_Eleve] = "calvane/eleve.html/";
  auto gestion = Gestion();
  EXPECT_EQ(gestion->UrlPageEspace(Espace_Eleve), "calvane/eleve.html");
  // The parents' space has no route, so its address is empty; that is an error rather than an
  // empty page address.
  EXPECT_THROW(gestion->UrlPageEspace(Espace_Parent), Exception);
  // The interface of the product's publication answers for the same object.
  EXPECT_EQ(Interroger<IGestionPublicationServeurHttpEspacesMrv>(
                TRef<IGestionPublicationServeurHttpEspaces>(gestion.get()))
                .get(),
            static_cast<IGestionPublicationServeurHttpEspacesMrv*>(gestion.get()));
}

// The CAS client lives exactly as long as a publication. It is made from the settings in force at
// that moment, so changed settings count from the next publication on.
TEST_F(GestionPublicationTest, WithCasOnEachPublicationMakesTheCasClientAndAStopFreesIt) {
  auto gestion = Gestion();
  TypeParamAuthCas cas;
  // The settings are captured by reference: later changes to the local variable reach the
  // management without registering the function again.
  gestion->SetParametresCas([&cas] { return cas; });
  gestion->Publier(true);
  EXPECT_EQ(gestion->GetClientCas(), nullptr);  // CAS off
  gestion->Arreter(false);

  cas.ActiverAuth = true;
  cas.UrlServeurCas = "https://cas.example/cas";
  cas.UrlClientCas = "http://serveur.lycee.example/calvane";
  gestion->Publier(true);
  ASSERT_NE(gestion->GetClientCas(), nullptr);
  EXPECT_EQ(gestion->GetClientCas()->UrlClientCas(), cas.UrlClientCas);
  gestion->Arreter(false);
  EXPECT_EQ(gestion->GetClientCas(), nullptr);

  // Settings that the CAS client refuses fail the publication and leave the spaces stopped.
  cas.UrlServeurCas.clear();
  // The server's address is now empty while CAS is still on. The publication must fail as a whole,
  // leaving neither running spaces nor a half-made client.
  EXPECT_THROW(gestion->Publier(true), Exception);
  EXPECT_FALSE(gestion->GetEstPublie());
  EXPECT_FALSE(FServeur->Actif);
  EXPECT_EQ(gestion->GetClientCas(), nullptr);
}

// On the alternative server, each CAS client gets its own HTTP server for the CAS exchange, on
// the publication's port under the CAS base path; a stop frees it with its client.
TEST_F(GestionPublicationTest, OnTheAlternativeServerTheCasClientHasAServerOfItsOwn) {
  auto parametres = ParametresPublicationEssai(FPersistance);
  // Port 0 lets the system pick a free port, so the test does not depend on one being available on
  // the machine. The fixture's Gestion() sets port 80, so the management is built here instead.
  parametres->SetPort("0");
  auto gestion = Creer<TGestionPublicationServeurHttpEspacesMrv>(
      FServeur, parametres, [this] { return FTransportActif; }, FServiceWeb, FPersistance, false);
  TypeParamAuthCas cas;
  cas.ActiverAuth = true;
  cas.UrlServeurCas = "https://cas.example/cas";
  cas.UrlClientCas = "http://serveur.lycee.example/calvane";
  cas.ParamUrlBase = "/trelvix/cas";
  gestion->SetParametresCas([&cas] { return cas; });

  // Without the alternative server, the CAS client has none.
  gestion->Publier(true);
  ASSERT_NE(gestion->GetClientCas(), nullptr);
  EXPECT_EQ(gestion->ServeurClientCas(), nullptr);
  gestion->Arreter(false);

  TBouclePrincipale boucle;
  // The loop belongs to the test and has to outlive the server that uses it. It advances only
  // while the request helper turns it.
  gestion->SetServeurClientCasDedie(&boucle, "Calvane 1.0");
  gestion->Publier(true);
  ASSERT_NE(gestion->GetClientCas(), nullptr);
  TServeurHttpClientCas* serveur = gestion->ServeurClientCas();
  ASSERT_NE(serveur, nullptr);
  // The prefix is built from the configured port, still 0, and the CAS base path closed by a
  // slash. The port really obtained is given by PortEcoute, which is why the request below uses
  // that one.
  EXPECT_EQ(serveur->PrefixeUrl(), "http://+:0/trelvix/cas/");
  ASSERT_TRUE(serveur->GetActif());
  const TReponseClientHttp reponse =
      DemanderAuServeurClientCas(boucle, serveur->PortEcoute(), "/trelvix/cas/blank");
  EXPECT_EQ(reponse.Statut, 200);
  // The text given along with the loop comes back as the Server header of the answers.
  EXPECT_EQ(reponse.Entete("Server"), "Calvane 1.0");
  EXPECT_NE(reponse.Corps.find("<title>Echo</title>"), std::string::npos);

  gestion->Arreter(false);
  EXPECT_EQ(gestion->ServeurClientCas(), nullptr);
  EXPECT_EQ(gestion->GetClientCas(), nullptr);
}

// On the alternative server the frameset hosts the sign-on: the user found is handed over by
// an ENT token the frameset's script passes on, not by a token of the main server's pages.
TEST_F(GestionPublicationTest, OnTheAlternativeServerACasSignOnIsHandedOverByAnEntToken) {
  auto parametres = ParametresPublicationEssai(FPersistance);
  parametres->SetPort("0");
  auto gestion = Creer<TGestionPublicationServeurHttpEspacesMrv>(
      FServeur, parametres, [this] { return FTransportActif; }, FServiceWeb, FPersistance, false);
  // Plays the CAS server with a single prepared answer, which validates the ticket for the user
  // "cas2", the one login that the data double knows.
  TServeurReponsesHttpEssai serveurCas({ReponseValidationCas2("cas2")});
  TypeParamAuthCas cas;
  cas.ActiverAuth = true;
  cas.UrlServeurCas = serveurCas.Url() + "/cas";
  cas.UrlClientCas = "http://serveur.lycee.example/calvane";
  cas.ParamUrlBase = "/trelvix/cas";
  gestion->SetParametresCas([&cas] { return cas; });
  auto donnees = Creer<TDonneesClientCasEssai>();
  // The sign-on looks the validated user up in these data; the test keeps its own reference to
  // read the counter afterwards.
  gestion->SetDonneesClientCas(TRef<IDonneesClientCas>(donnees.get()));
  TBouclePrincipale boucle;
  gestion->SetServeurClientCasDedie(&boucle, "Calvane 1.0");
  gestion->Publier(true);
  TServeurHttpClientCas* serveur = gestion->ServeurClientCas();
  ASSERT_NE(serveur, nullptr);
  ASSERT_TRUE(serveur->GetActif());

  // The request imitates the browser's return from the CAS server, with a ticket to be checked.
  // Answering it makes the CAS client question the prepared server, then look up "cas2" and ask
  // for a token for pupil 12.
  const TReponseClientHttp reponse = DemanderAuServeurClientCas(
      boucle, serveur->PortEcoute(), "/trelvix/cas/eleve.html?ticket=ST-1&methode=serviceValidate");
  EXPECT_EQ(reponse.Statut, 200) << reponse.Corps;
  EXPECT_NE(reponse.Corps.find("parent.frames[0].name = \"12 JetonENT\";"), std::string::npos)
      << reponse.Corps;
  // The page could be right and a space token still have been created on the way; the counter
  // rules that out.
  EXPECT_EQ(donnees->JetonsEspace, 0);
  gestion->Arreter(false);
}

}  // namespace
}  // namespace calvane
