/*
 * Drives TAnalyseRequeteXML as its server would: a base is loaded with SetBaseXi, which makes the
 * request registry, then sessions are created and answers, mode changes and file requests are sent
 * to them. The fixture supplies the environment's callbacks, two bases and a clock that the tests
 * move by hand, so what the analyser does shows in recorded calls, journal lines or session
 * parameters. Most checks need a loaded base first, since the registry exists only between a
 * successful load and the next change of base. A last test fixes the layout of the notification
 * table through which the data server's answers arrive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "http/tests/EchangeEssai.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "sessions/analyse/AnalyseRequeteXML.h"
#include "sessions/polling/Polling.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "sessions/tests/ClientEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGenreAnalyseMrvEssai = TypeGenreEspace;

// Two loaded bases, the first with the pupils' space published.
class AnalyseRequeteXMLMrvTest : public ::testing::Test {
 protected:
  // The publication row goes into FBase alone. FAutreBase stays without it, so a test can tell
  // from EspacePublie which of the two bases a registry reads.
  void SetUp() override {
    TypePublicationSurInternet espace;
    espace.Nom = "Espace";
    espace.Indice = 3;
    espace.Publie = true;
    FBase->Table<TXiPublicationSurInternet>().Creer(espace);
    // This shared dialogue is given no event manager, so it has nowhere to publish. The expiry
    // test builds its own dialogue for that reason.
    FDialogue = std::make_unique<TDialogueRequetesEssai>(nullptr, nullptr, FHorloge);
    // Polling is off unless a test asks for it. Such a test must set the option before it calls
    // Analyse, where the options are passed on.
    FOptions.ActiverPolling = false;
  }
  // AReglages changes the environment further.
  TRef<TAnalyseRequeteXML> Analyse(
      TUtilitaireHttpDialogueServeur* ADialogue,
      const std::function<void(TEnvironnementRegistresScolaires&)>& AReglages = {}) {
    // The environment is rebuilt at each call, so one test's settings cannot reach another
    // analyser.
    TEnvironnementRegistresScolaires environnement;
    environnement.Dialogue = ADialogue;
    environnement.Version = {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"};
    // The base received is ignored: the same FBaseScolaire is returned whichever base is loaded,
    // which is why a test can compare the registry's pointer with it.
    environnement.BaseScolaire = [this](TBaseXi&) {
      return TRef<IBaseScolaireEspaces>(FBaseScolaire.get());
    };
    // The school code that the CAS data read when given; "-" for none.
    environnement.IdentConnexion = [] { return 7; };
    // Each notice becomes one entry. The code is read at the moment of the call, so a row has to
    // hold its final value before its base is loaded.
    environnement.SuivreDonneesClientCas = [this](TRef<IDonneesClientCas> ADonnees) {
      FDonneesCas.push_back(ADonnees ? ADonnees->CodeEtablissement() : "-");
    };
    // Applied after the defaults so that a test can replace any of them, and before the
    // environment is moved into the analyser, after which changes to this local would have no
    // effect.
    if (AReglages) AReglages(environnement);
    return Creer<TAnalyseRequeteXML>(nullptr, FOptions, nullptr, TEtapesSessions::Scolaires(),
                                     std::move(environnement), FHorloge);
  }

  // Declared before FDialogue, which receives it: members are destroyed in reverse order, so the
  // clock is still there while the dialogue is torn down.
  THorlogeEssai FHorloge;
  TOptionsDialogueHttp FOptions;
  // The bases belong to the fixture and the analysers receive bare pointers. An analyser local to
  // a test body is destroyed before them.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  std::unique_ptr<essai::TBaseTablesEssai> FAutreBase = essai::BaseAvecLignesSpeciales();
  TRef<TBaseRequetesEssai> FBaseScolaire = Creer<TBaseRequetesEssai>();
  std::unique_ptr<TDialogueRequetesEssai> FDialogue;
  // One exchange built from a default request serves for all the sessions that the tests create.
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai(TRequeteEssai{});
  std::vector<std::string> FDonneesCas;
};

// The registry comes from SetBaseXi and not from the constructor, hence the null check before the
// load. The test then follows the two ways a base can go: replaced by another, or set to null.
TEST_F(AnalyseRequeteXMLMrvTest, LoadedBaseGetsARegistryOverItsPublicationSettings) {
  auto analyse = Analyse(FDialogue.get());
  EXPECT_EQ(analyse->Registre(), nullptr);
  analyse->SetBaseXi(FBase.get());
  TGestionnaireRequetesHttp* registre = analyse->Registre();
  ASSERT_NE(registre, nullptr);
  EXPECT_TRUE(registre->EstRequeteSaisie("SaisieNotes"));
  EXPECT_TRUE(registre->EspacePublie(TGenreAnalyseMrvEssai::Espace_Eleve));
  EXPECT_FALSE(registre->EspacePublie(TGenreAnalyseMrvEssai::Espace_Parent));
  EXPECT_EQ(registre->BaseScolaire(), FBaseScolaire.get());

  // A session opened over the first base does not outlive it.
  ASSERT_NE(analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve), 0u);
  EXPECT_EQ(analyse->NombreSessions(), 1u);
  // Going straight from one base to another, with no null in between, must free the sessions as
  // well: the count falls from 1 to 0 while a new registry is made.
  analyse->SetBaseXi(FAutreBase.get());
  EXPECT_EQ(analyse->NombreSessions(), 0u);
  ASSERT_NE(analyse->Registre(), nullptr);
  // The first registry is gone, and its address may well be the new one's: the new registry
  // shows itself by the other base's publication settings.
  EXPECT_FALSE(analyse->Registre()->EspacePublie(TGenreAnalyseMrvEssai::Espace_Eleve));

  analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  // Unloading has to drop both the registry and the session opened just before, since that session
  // was tied to the registry.
  analyse->SetBaseXi(nullptr);
  EXPECT_EQ(analyse->Registre(), nullptr);
  EXPECT_EQ(analyse->NombreSessions(), 0u);
}

// Here neither the environment's Dialogue nor DialogueDeBase is set. A loaded base alone is not
// enough to obtain a registry, and the load must pass without an exception.
TEST_F(AnalyseRequeteXMLMrvTest, WithoutAWriteDialogueNoRegistryIsMade) {
  auto analyse = Analyse(nullptr);
  analyse->SetBaseXi(FBase.get());
  EXPECT_EQ(analyse->Registre(), nullptr);
  // The CAS sign-on is told it has no base.
  EXPECT_EQ(FDonneesCas, std::vector<std::string>{"-"});
}

// The CAS sign-on follows the loaded base: its data are let go before the base changes, then
// those of the new base's registry are given.
TEST_F(AnalyseRequeteXMLMrvTest, TheCasSignOnReadsTheBaseLoadedNow) {
  // Writes a school code where the CAS data will read it. The main row of TXiEtablissementBase
  // gives the number of a TXiEtablissement row, which is copied, changed and stored back through
  // Modifier.
  const auto uai = [](essai::TBaseTablesEssai& ABase, const std::string& ACode) {
    auto& bases = ABase.Table<TXiEtablissementBase>();
    auto& etablissements = ABase.Table<TXiEtablissement>();
    const uint32_t principal = bases.Donnees(bases.EtablissementPrincipal()).NumeroEtablissement;
    TypeEtablissement etablissement = etablissements.Donnees(principal);
    etablissement.NumeroRNE = ACode;
    etablissements.Modifier(principal, etablissement);
  };
  // The codes are written before any load, because the recorder reads them as soon as a registry's
  // data are given. Two different codes show which base was read.
  uai(*FBase, "0750001A");
  uai(*FAutreBase, "0130002B");
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  analyse->SetBaseXi(FAutreBase.get());
  analyse->SetBaseXi(nullptr);
  // Three calls give five entries: each of the two loads gives a release and then a code (2 + 2),
  // and the final null gives a release alone (1).
  EXPECT_EQ(FDonneesCas, (std::vector<std::string>{"-", "0750001A", "-", "0130002B", "-"}));
}

TEST_F(AnalyseRequeteXMLMrvTest, ActivationNeedsALoadedBaseAndReadsTheExclusiveMode) {
  auto analyse = Analyse(FDialogue.get());
  // The exception is caught by hand because the test checks its message as well as its type.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    analyse->Activer();
    ADD_FAILURE() << "activated without a base";
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "La base n'est pas chargée");
  }
  EXPECT_FALSE(analyse->EstActif());
  // Captured by reference by the callback below, so assigning this variable later changes what the
  // analyser reads at its next query.
  bool modeExclusif = true;
  analyse->SetConsultationModeExclusif([&modeExclusif] { return modeExclusif; });
  analyse->SetBaseXi(FBase.get());
  analyse->Activer();
  EXPECT_TRUE(analyse->EstActif());
  // No event was sent: this state comes from the callback, which Activer consulted and which
  // answered true. The dialogue is brought to the same mode.
  EXPECT_EQ(analyse->GetEtatModeExclusif(), TypeEtatModeExclusifHttp::emeh_ModeExclusif);
  EXPECT_TRUE(FDialogue->ModeExclusif());
  // The mode's changes reach the web-write dialogue as well.
  analyse->OnChangementModeExclusif(false, false);
  // The state follows the event's argument even though the callback would still answer true at
  // this point.
  EXPECT_EQ(analyse->GetEtatModeExclusif(), TypeEtatModeExclusifHttp::emeh_Normal);
  EXPECT_FALSE(FDialogue->ModeExclusif());
  // The callback now agrees with the state. A refresh that read a stale true would put the
  // dialogue back in exclusive mode.
  modeExclusif = false;
  analyse->ActualiserEtatModeExclusif();
  EXPECT_FALSE(FDialogue->ModeExclusif());
  // Freeing all the sessions also ends the activation, so Activer is needed again before the
  // analyser counts as active.
  analyse->LibererToutesLesSessions();
  EXPECT_FALSE(analyse->EstActif());
}

// An exclusive mode that validated changes frees the registry and is followed by a reload of
// the base: an active analyser keeps its sessions across it (those that may wait without a
// registry), any other reload frees them all.
TEST_F(AnalyseRequeteXMLMrvTest, OnlyAnActiveAnalyserKeepsItsSessionsAcrossTheReloadAfterChanges) {
  using M = TypeEtatModeExclusifHttp;
  // One scenario: whether the analyser is activated, whether the end of the exclusive mode reports
  // validated changes, and how many of the two sessions remain once the other base is loaded.
  struct TCas {
    bool Actif;
    bool ModificationsValidees;
    size_t SessionsApres;
  };
  // Both conditions are needed to keep a session. Active with changes goes 2, 1, 1; inactive with
  // changes goes 2, 1, 0; active without changes stays at 2 until the reload, then falls to 0.
  for (TCas cas : {TCas{true, true, 1}, TCas{false, true, 0}, TCas{true, false, 0}}) {
    auto analyse = Analyse(FDialogue.get());
    analyse->SetBaseXi(FBase.get());
    if (cas.Actif) analyse->Activer();
    // A session that belongs to no user row may wait for the reload; the other goes when the
    // registry does.
    const uint32_t sansUtilisateur =
        analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
    // This flag is what separates the two sessions: with the user check off, the session may stay
    // while no registry exists. The session created next keeps the default and is freed with the
    // registry.
    analyse->TrouverSession(sansUtilisateur)->Parametres().FControleUtilisateur = false;
    analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
    analyse->OnChangementModeExclusif(true, false);
    // Entering the exclusive mode frees nothing by itself. The sessions are only affected when the
    // mode ends or the base changes.
    EXPECT_EQ(analyse->NombreSessions(), 2u);
    analyse->OnChangementModeExclusif(false, cas.ModificationsValidees);
    if (cas.ModificationsValidees) {
      EXPECT_EQ(analyse->GetEtatModeExclusif(), M::emeh_BaseARechargerApresModeExclusif);
      EXPECT_EQ(analyse->Registre(), nullptr);
      EXPECT_EQ(analyse->NombreSessions(), 1u);
    }
    // A reload is played as an unload followed by a load. In the state left by validated changes,
    // an active analyser must not treat this null as an ordinary unload, or the waiting session
    // would be lost.
    analyse->SetBaseXi(nullptr);
    analyse->SetBaseXi(FAutreBase.get());
    EXPECT_EQ(analyse->GetEtatModeExclusif(), M::emeh_Normal);
    ASSERT_NE(analyse->Registre(), nullptr);
    EXPECT_EQ(analyse->NombreSessions(), cas.SessionsApres)
        << cas.Actif << cas.ModificationsValidees;
    // The lookup gives null in the two scenarios that keep no session, so these checks run for the
    // first one alone. The surviving session must point to the new registry, not to the one freed
    // earlier, and must have left the exclusive mode.
    if (TSessionXML* session = analyse->TrouverSession(sansUtilisateur)) {
      EXPECT_EQ(session->SessionUtilisateur().GestionnaireRequetes(), analyse->Registre());
      EXPECT_EQ(session->Parametres().FEtatModeExclusif, M::emeh_Normal);
    }
    // Activation lasts across the reload under the same condition as the sessions. In the other
    // two scenarios the analyser ends up inactive.
    EXPECT_EQ(analyse->EstActif(), cas.Actif && cas.ModificationsValidees);
  }
}

TEST_F(AnalyseRequeteXMLMrvTest, FollowsTheExclusiveModeEventsItSubscribedTo) {
  using M = TypeEtatModeExclusifHttp;
  // Declared before the analyser so that it outlives it: the analyser holds a subscription to this
  // manager.
  TGestionnaireInvocateursMultiples evenements;
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  analyse->AbonnerModeExclusif(&evenements);
  // Sends the event through the manager rather than calling the analyser, so the subscription
  // itself is tested. The state is read right after the call, which requires delivery to be
  // immediate.
  const auto publier = [&evenements](bool AModeExclusif, bool AModificationsValidees) {
    TEvenementChangementModeExclusif evenement{};
    evenement.AModeExclusif = AModeExclusif;
    evenement.AModificationsValidees = AModificationsValidees;
    evenements.InvocateurDeMethode<void(TEvenementChangementModeExclusif&)>()->GetInvocateur()(
        evenement);
  };
  publier(true, false);
  EXPECT_EQ(analyse->GetEtatModeExclusif(), M::emeh_ModeExclusif);
  EXPECT_TRUE(FDialogue->ModeExclusif());
  publier(false, true);
  EXPECT_EQ(analyse->GetEtatModeExclusif(), M::emeh_BaseARechargerApresModeExclusif);
  // Null ends the subscription. The next event would set emeh_ModeExclusif if it were still heard,
  // so an unchanged state proves that it was not.
  analyse->AbonnerModeExclusif(nullptr);
  publier(true, false);
  EXPECT_EQ(analyse->GetEtatModeExclusif(), M::emeh_BaseARechargerApresModeExclusif);
}

// The page address of a link names the page the session opens once authenticated, its rows
// named as the session's replies name them.
TEST_F(AnalyseRequeteXMLMrvTest, APageParameterBecomesTheSessionsInitialPage) {
  // Set before Analyse, since both options are needed to read the link: the key opens it, and the
  // resource setting governs the session's cipher, with which the row is named again.
  FOptions.ChiffrementNumeroRessource = true;
  FOptions.ClePage = "ClePageEssai0123";
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  const uint32_t numero = analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  // A page with a tab and a single row, number 77, whose path through both ciphers is followed
  // below.
  TypeHttpPage page;
  page.GenreOnglet = TypeGenreOngletInternet::Onglet_Releve;
  page.Membre.IdentArticle = 77;
  std::string lien;
  // The link is written with the registry's own XML data and the same key as the options, so the
  // analyser can read it back.
  TUtilitaireHttpPage(analyse->Registre()->XmlDonnee(), true, FOptions.ClePage)
      .PageVersChaine(page, lien);
  TParametresHttpSessionMrv& parametres = dynamic_cast<TSessionUtilisateurXmlMrv&>(
                                              analyse->TrouverSession(numero)->SessionUtilisateur())
                                              .ParametresMrv();
  // Plain JSON is not an acceptable link, even when well formed. It is refused and the initial
  // page stays empty, so a bad link leaves no partial value behind.
  EXPECT_FALSE(analyse->DecoderParametrePage(numero, R"({"Onglet":12})"));
  EXPECT_EQ(parametres.FPageInitiale, "");
  EXPECT_TRUE(analyse->DecoderParametrePage(numero, lien));
  const boost::json::object initiale = boost::json::parse(parametres.FPageInitiale).as_object();
  EXPECT_EQ(initiale.at("Onglet"), 12);
  // The number is not left as it stood in the link: it is enciphered again with the session's
  // cipher under the class name TXiEleve, and deciphering it that way gives 77 back.
  EXPECT_EQ(
      parametres.FCryptageXml->DechiffrerNumero(initiale.at("Membre").as_string(), "TXiEleve"),
      77u);
  // The session's cipher was lent for the decoding only.
  EXPECT_EQ(analyse->Registre()->XmlDonnee().Cryptage(), nullptr);
  // The link is valid here, but no session bears this number, so the answer is false rather than
  // an exception.
  EXPECT_FALSE(analyse->DecoderParametrePage(numero + 1, lien));
}

// The data server answers an entry of a session over the server's current connection (7).
TEST_F(AnalyseRequeteXMLMrvTest, TheDataServersAnswerToAnEntryReachesItsSessionsDialogue) {
  // Collects the trace lines written under "Saisie" and has to exist before the calls whose lines
  // are checked.
  TRef<TJournalRequetesEssai> journal = Creer<TJournalRequetesEssai>("Saisie");
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  const uint32_t numero = analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  TParametresHttpSessionMrv& parametres = dynamic_cast<TSessionUtilisateurXmlMrv&>(
                                              analyse->TrouverSession(numero)->SessionUtilisateur())
                                              .ParametresMrv();
  TAppelRequeteEssai appel(parametres, "SaisieNotes", RacineSigneeEssai(5, 3), FHorloge);
  uint32_t identifiant = 0;
  // Queues an entry for the session and fills identifiant, the number by which the answer below
  // finds it.
  ASSERT_TRUE(
      FDialogue->SaisieTrelvix(*appel.Parametres, true, 1000, "1", "c1", false, identifiant));
  // Drops whatever was traced while the entry was queued, so the later check for an empty journal
  // concerns the foreign connection alone.
  journal->Lignes.clear();

  // Another connection is not heard.
  analyse->Saisie(numero, identifiant, R"({"Reponse":{"ok":1}})", 8);
  analyse->TraceExceptionSaisie("panne", 8);
  bool fin = true;
  std::string envoye;
  std::optional<boost::json::object> reponse;
  // The answer sent over connection 8 must leave the entry waiting. Had it been accepted, the
  // client's request would already find a reply here.
  EXPECT_FALSE(FDialogue->DemandeClientReponseServeur(identifiant, numero, fin, envoye, reponse));
  EXPECT_TRUE(journal->Lignes.empty());

  analyse->Saisie(numero, identifiant, R"({"Reponse":{"ok":1}})", 7);
  // The same answer over connection 7, the one IdentConnexion gives, completes the entry, and the
  // client receives the JSON as the server sent it.
  EXPECT_TRUE(FDialogue->DemandeClientReponseServeur(identifiant, numero, fin, envoye, reponse));
  ASSERT_TRUE(reponse);
  EXPECT_EQ(boost::json::serialize(*reponse), R"({"Reponse":{"ok":1}})");

  journal->Lignes.clear();
  analyse->TraceExceptionSaisie("panne", 7);
  // The right connection but an unknown session: the answer is dropped with a trace line naming
  // the session and the entry, because a session may end before its answer arrives.
  analyse->Saisie(numero + 1, 4, "{}", 7);
  analyse->ReponseModifierIDNathan(numero + 1, 5, true, 7);
  EXPECT_EQ(journal->Lignes,
            (std::vector<std::string>{
                "Exception sur le serveur : panne",
                "  [TAnalyseRequeteXMLMrv.Saisie] Reponse serveur - Session " +
                    std::to_string(numero + 1) + " n'existe plus - IdSaisie : 4",
                "  [TAnalyseRequeteXMLMrv.ReponseModifierIDNathan] Reponse serveur - Session " +
                    std::to_string(numero + 1) + " n'existe plus - IdSaisie : 5"}));
}

// What the server gives as values: the dialogue of each loaded base (let go with the base),
// how its registry is made, and how a changed publisher identifier completes, for the sessions
// of the current connection only.
TEST_F(AnalyseRequeteXMLMrvTest, TheEnvironmentsValuesMakeTheRegistryAndFollowTheBase) {
  // These recorders are declared before the analyser because its callbacks hold references to them
  // and are still called when the base is unloaded.
  std::vector<TBaseXi*> dialogues;
  int registres = 0;
  std::vector<std::string> terminees;
  // The fixed dialogue is null, so the registry can only be obtained through DialogueDeBase. This
  // is the opposite case to the test without a write dialogue.
  auto analyse = Analyse(nullptr, [&](TEnvironnementRegistresScolaires& AEnvironnement) {
    // Called with the base at a load and with null at an unload. The null call must be answered
    // too, since it is the signal to let the dialogue go.
    AEnvironnement.DialogueDeBase = [&](TBaseXi* ABase) -> TUtilitaireHttpDialogueServeur* {
      dialogues.push_back(ABase);
      return ABase ? FDialogue.get() : nullptr;
    };
    // Takes over the making of the registry. The event manager is added to the dependencies before
    // the usual factory runs, because the registry takes its subscriptions from it.
    AEnvironnement.CreerRegistre = [&](TDependancesGestionnaireRequetesHttp ADependances,
                                       TAnalyseRequeteXML& AAnalyse) {
      ++registres;
      ADependances.GestionnaireEvenements = &AAnalyse.GestionnaireEvenements();
      return TGestionnaireRequetesHttp::CreerRegistre(std::move(ADependances));
    };
    // Records the session, the entry and the outcome as text, so that one comparison covers how
    // often it was called and with what.
    AEnvironnement.TerminerModificationIDNathan = [&](TParametresHttpSessionMrv& AParametres,
                                                      uint32_t AIdSaisie, bool AEchec) {
      terminees.push_back(std::to_string(AParametres.FNumeroSession) + " " +
                          std::to_string(AIdSaisie) + (AEchec ? " refusée" : " faite"));
    };
  });
  // The start value of -1 cannot be mistaken for a real count. Without a base the call returns
  // false; after the load it returns true and writes 0.
  int32_t enAttente = -1;
  EXPECT_FALSE(analyse->NombreSaisiesEnAttente(enAttente));

  analyse->SetBaseXi(FBase.get());
  ASSERT_NE(analyse->Registre(), nullptr);
  EXPECT_EQ(registres, 1);
  // Made with the analyser's events, the registry ties its sessions' lists to the base.
  EXPECT_NE(analyse->Registre()->GestionnaireAbonnement(), nullptr);
  EXPECT_TRUE(analyse->NombreSaisiesEnAttente(enAttente));
  EXPECT_EQ(enAttente, 0);
  const uint32_t numero = analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  // The two answers differ by connection, entry and outcome. The first, over 8, is ignored
  // although it concerns an existing session; the second, over 7, leaves the single line ending in
  // "6 faite".
  analyse->ReponseModifierIDNathan(numero, 5, true, 8);
  analyse->ReponseModifierIDNathan(numero, 6, false, 7);
  EXPECT_EQ(terminees, (std::vector<std::string>{std::to_string(numero) + " 6 faite"}));

  analyse->SetBaseXi(nullptr);
  EXPECT_EQ(analyse->Registre(), nullptr);
  EXPECT_FALSE(analyse->NombreSaisiesEnAttente(enAttente));
  // One call for the load and one for the unload: the dialogue is asked for once per change of
  // base, not again for each session or answer.
  EXPECT_EQ(dialogues, (std::vector<TBaseXi*>{FBase.get(), nullptr}));
}

TEST_F(AnalyseRequeteXMLMrvTest, AFailedEntryIsToldToTheSessionsPollingQueue) {
  FOptions.ActiverPolling = true;
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  const uint32_t numero = analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  analyse->SurErreurSaisie(numero, "500_1700000000000");
  // An error for an unknown session is ignored. It must neither throw nor end up in the queue of
  // the session checked below.
  analyse->SurErreurSaisie(numero + 1, "rien");
  TPolling* polling = analyse->TrouverSession(numero)->Parametres().FPolling.get();
  ASSERT_NE(polling, nullptr);
  TRef<TEchangeConnexionHttp> attente = EchangeEssai(TRequeteEssai{});
  std::optional<boost::json::object> reponse;
  // The error was queued before this polling request came, so the request is answered at once
  // instead of being left to wait.
  polling->Traiter(*attente, reponse);
  ASSERT_TRUE(reponse);
  // The text identifier comes back unchanged, and the failure is carried by the _erreurSaisie_
  // flag inside the data of an ordinary ReponseSaisie message.
  EXPECT_EQ(boost::json::serialize(*reponse),
            R"({"T":[{"T":"ReponseSaisie","C":{"id":"500_1700000000000","donnees":)"
            R"({"_erreurSaisie_":true}}}]})");
}

// The connections document names each space by its display text and counts the distinct users
// of its authenticated sessions; a session not yet authenticated counts in no space.
TEST_F(AnalyseRequeteXMLMrvTest, TheConnectionsDocumentNamesTheSpacesAndCountsTheirUsers) {
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  // Opens a session and gives it a user. User 0 leaves it unauthenticated, which is how the
  // teachers' session below stays out of the counts.
  const auto ouvrir = [&](TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    TSessionXML* session = analyse->TrouverSession(analyse->CreerSession(*FConnexion, AEspace));
    session->Parametres().FIdentUtilisateur = AUtilisateur;
    if (AUtilisateur != 0) session->Parametres().SetAuthentifie(true);
  };
  ouvrir(TypeGenreEspace::Espace_Eleve, 11);
  ouvrir(TypeGenreEspace::Espace_Eleve, 11);
  ouvrir(TypeGenreEspace::Espace_Eleve, 12);
  ouvrir(TypeGenreEspace::Espace_Parent, 21);
  ouvrir(TypeGenreEspace::Espace_Professeur, 0);
  std::map<TypeGenreEspace, size_t> espaces;
  analyse->ListerSessionsParEspace(espaces);
  // The pupils' sessions belong to users 11, 11 and 12, so three sessions count for 2. The
  // parents' space counts 1, and the teachers' space has no entry at all rather than a zero.
  EXPECT_EQ(espaces, (std::map<TypeGenreEspace, size_t>{{TypeGenreEspace::Espace_Parent, 1},
                                                        {TypeGenreEspace::Espace_Eleve, 2}}));
  const std::string texte = analyse->GetXMLConnexions();
  EXPECT_NE(texte.find("<Espace G=\"Espace Élèves\" N=\"2\" />"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<Espace G=\"Espace Parents\" N=\"1\" />"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Espace Professeurs"), std::string::npos) << texte;
}

// The connection line of a school session names its space by the display name its base
// publishes it under ("Espace" here) and carries its ENT connection; a session without a user
// row describes no user (not its bare identifier).
TEST_F(AnalyseRequeteXMLMrvTest, TheConnectionLineNamesTheSpaceAndTheENTConnection) {
  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  TSessionXML* session =
      analyse->TrouverSession(analyse->CreerSession(*FConnexion, TypeGenreEspace::Espace_Eleve));
  ASSERT_NE(session, nullptr);
  session->Parametres().FIdentUtilisateur = 11;
  // FIdConnexionENT is reached through the school type of the parameters, so the cast also checks
  // that the session was created with that type.
  auto* parametres = dynamic_cast<TParametresHttpSessionMrv*>(&session->Parametres());
  ASSERT_NE(parametres, nullptr);
  parametres->FIdConnexionENT = "ent-42";
  const std::string ligne = session->GetConnexionPourJournal();
  // User 11 has no row in this base, hence the empty N. The fragment stops at the opening quote of
  // S so that the value after it is not compared.
  EXPECT_NE(ligne.find(R"( E="Espace" N="" ENT="ent-42" S=")"), std::string::npos) << ligne;
}

// An element of a reply, enciphered for its session, names the row whose external file a
// download asks for.
TEST_F(AnalyseRequeteXMLMrvTest, AnElementOfAReplyGivesTheExternalFileOfItsRow) {
  // Seven tables can lead to an external file, each through its own kind number and its own field.
  // The test creates one row in each, every one with a different file, so a lookup in the wrong
  // table cannot give the right answer by chance.
  FOptions.ChiffrementNumeroRessource = true;
  auto& fichiers = FBase->Table<TXiFichierExterne>();
  uint32_t rang = 0;
  // Makes a new file at each call, named f1.pdf, f2.pdf and so on, and returns its row number.
  const auto fichier = [&] {
    return fichiers.Creer(TypeFichierExterne{0, 2, "f" + std::to_string(++rang) + ".pdf", 0, ""});
  };
  // What one lookup needs and what it must return. Table points into FBase and is not owned. Ligne
  // is a row number, not the identifier that replies carry.
  struct TCas {
    uint32_t Genre;
    TXiClientServeur_* Table;
    uint32_t Ligne;
    uint32_t Fichier;
  };
  std::vector<TCas> cas;
  // Creates the file first, lets AEcrire put its number in the right field of a new row, then
  // stores the row and records the case. The table class cannot be deduced from the arguments, so
  // callers name it through operator().
  const auto ajouter = [&]<class X>(uint32_t AGenre, auto AEcrire) {
    auto& table = FBase->Table<X>();
    auto article = table.NouvelArticle();
    const uint32_t numero = fichier();
    AEcrire(article, numero);
    cas.push_back({AGenre, &table, table.Creer(article), numero});
  };
  // A document link has to declare its nature as a file besides holding the number. The rows
  // filled by direct hold the number in a field of their own.
  const auto lien = [](auto& AArticle, uint32_t AFichier) {
    AArticle.LienExterne.NatureDocument = DJ_Fichier;
    AArticle.LienExterne.NumeroFichierExterne = AFichier;
  };
  const auto direct = [](auto& AArticle, uint32_t AFichier) {
    AArticle.NumeroFichierExterne = AFichier;
  };
  // What a pupil's row points to.
  FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  auto& regimes = FBase->Table<TXiRegimeSortie>();
  regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  auto& comptes = FBase->Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.GenreConnexion = GConnex_Eleves;
  compte.Login.Creer("eleve");
  const uint32_t numeroCompte = comptes.Creer(compte);
  // The pupil must be added first: its row is read later as cas[0], and the joint document that
  // follows as cas[1]. Inserting another case before them would shift both indexes.
  ajouter.operator()<TXiEleve>(4, [numeroCompte](TypeEleve& AEleve, uint32_t AFichier) {
    AEleve.Nom = "MARTIN";
    AEleve.NumeroAuthentifiant = numeroCompte;
    AEleve.NumeroAuthentifiantENT = numeroCompte;
    AEleve.NumeroFichierExternePhoto = AFichier;
  });
  // The same local account is changed and stored a second time for the teacher. The pupil's
  // account was already created and is known by numeroCompte.
  compte.GenreConnexion = GConnex_PersonnelProfs;
  compte.Login.Creer("professeur");
  auto& professeurs = FBase->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Nom = "LEROY";
  professeur.NumeroAuthentifiant = comptes.Creer(compte);
  professeur.NumeroAuthentifiantENT = professeur.NumeroAuthentifiant;
  professeur.NumeroAuthentifiantDalvarin = professeur.NumeroAuthentifiant;
  professeur.NumeroAutorisation = *FBase->Table<TXiAutorisationProfesseur>().begin();
  auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
  professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  const uint32_t enseignant = professeurs.Creer(professeur);
  ajouter.operator()<TXiDocumentJoint>(48, [&](TypeDocumentJoint& ADocument, uint32_t AFichier) {
    lien(ADocument, AFichier);
    ADocument.NumeroProfesseur = enseignant;
  });
  ajouter.operator()<TXiInternetCategorie>(49, direct);
  ajouter.operator()<TXiDocJointEtablissement>(50, lien);
  ajouter.operator()<TXiQCM>(55, direct);
  // This document needs a pupil. The writer runs during the call, when cas[0] already holds the
  // pupil's row.
  ajouter.operator()<TXiDocJointEleve>(59, [&](TypeDocJointEleve& ADocument, uint32_t AFichier) {
    lien(ADocument, AFichier);
    ADocument.NumeroEleve = cas[0].Ligne;
  });
  // An assessment belongs to a service of the teacher.
  TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
  matiere.Libelle = "Maths";
  TypeService service = FBase->Table<TXiService>().NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = FBase->Table<TXiMatiere>().Creer(matiere);
  service.NumeroProfesseur = enseignant;
  const uint32_t numeroService = FBase->Table<TXiService>().Creer(service);
  // The file tested for an assessment is the one in NumeroFichierExterneCorrige.
  ajouter.operator()<TXiDevoir>(60, [numeroService](TypeDevoir& ADevoir, uint32_t AFichier) {
    ADevoir.NumeroService = numeroService;
    ADevoir.NumeroFichierExterneCorrige = AFichier;
  });

  auto analyse = Analyse(FDialogue.get());
  analyse->SetBaseXi(FBase.get());
  const uint32_t numero = analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  TParametresHttpSessionMrv& parametres = dynamic_cast<TSessionUtilisateurXmlMrv&>(
                                              analyse->TrouverSession(numero)->SessionUtilisateur())
                                              .ParametresMrv();
  ASSERT_NE(parametres.FCryptageXml, nullptr);
  // Builds an element as a client would send it back. The row number is first turned into its
  // identifier, which is enciphered under the name of its class; the JSON object is then
  // enciphered with the session's own initialisation vector.
  const auto element = [&](uint32_t AGenre, TXiClientServeur_* ATable, uint32_t ALigne) {
    boost::json::object objet;
    objet["N"] = parametres.FCryptageXml->ChiffrerNumero(ATable->IdentDeNumero(ALigne),
                                                         std::string(ATable->Classe().Nom));
    objet["G"] = AGenre;
    return TClientEssai::Chiffrer(boost::json::serialize(objet), "",
                                  parametres.FVecteurInitialisationAES);
  };
  for (const TCas& c : cas) {
    EXPECT_NE(c.Fichier, 0u);
    // The number expected is that of the file, not of the row: the analyser has to decipher the
    // element, find the table from its kind and read the file field there.
    EXPECT_EQ(analyse->GetNumeroFichierExterne(element(c.Genre, c.Table, c.Ligne), numero),
              c.Fichier)
        << c.Table->Classe().Nom;
    // Another kind reads no row; another session cannot read the element.
    EXPECT_EQ(analyse->GetNumeroFichierExterne(element(47, c.Table, c.Ligne), numero), 0u);
    EXPECT_EQ(analyse->GetNumeroFichierExterne(element(c.Genre, c.Table, c.Ligne), numero + 1), 0u);
  }
  // An identifier of no row names nothing.
  boost::json::object absent;
  // Correctly enciphered and of a known kind, so the lookup fails at the row itself and not at the
  // deciphering.
  absent["N"] = parametres.FCryptageXml->ChiffrerNumero(999999, "TXiDocumentJoint");
  absent["G"] = 48;
  EXPECT_EQ(
      analyse->GetNumeroFichierExterne(TClientEssai::Chiffrer(boost::json::serialize(absent), "",
                                                              parametres.FVecteurInitialisationAES),
                                       numero),
      0u);
  // Text that is no enciphered element gives 0, the same answer as a row that is not found, and no
  // exception.
  EXPECT_EQ(analyse->GetNumeroFichierExterne("ZZ", numero), 0u);

  const TCas& document = cas[1];
  const uint32_t ident = FBase->Table<TXiDocumentJoint>().IdentDeNumero(document.Ligne);
  // This second entry point takes a kind and a plain identifier, with no session and no cipher.
  // The identifier is still not the row number, hence the conversion above.
  EXPECT_EQ(analyse->GetNumeroFichierExterneDocument(48, ident), document.Fichier);
  // The identifier of a joint document asked for under another kind must not fall back on the
  // first table.
  EXPECT_EQ(analyse->GetNumeroFichierExterneDocument(59, ident), 0u);
  EXPECT_EQ(analyse->GetNumeroFichierExterneDocument(48, ident + 1000), 0u);
  // With no base loaded, the call that succeeded above gives 0 instead of failing.
  analyse->SetBaseXi(nullptr);
  EXPECT_EQ(analyse->GetNumeroFichierExterneDocument(48, ident), 0u);
}

// The data server's answers arrive as notifications of the base the analyser serves; those of
// a base it no longer serves, or sent after it went, reach nothing.
TEST_F(AnalyseRequeteXMLMrvTest, TheAnswersToTheEntriesArriveAsNotificationsOfTheServedBase) {
  TRef<TJournalRequetesEssai> journal = Creer<TJournalRequetesEssai>("Saisie");
  // Fetches the notifier from the base's own invocators, so a call reaches whoever is subscribed
  // to that base at that moment and does not go through the analyser directly.
  const auto notifier = [](essai::TBaseTablesEssai& ABase) {
    return ABase.Invocateurs()
        .InvocateurDe<INotifieurCSSaisieTrelvix>()
        ->Invocateur<INotifieurCSSaisieTrelvix>();
  };
  // Kept outside the block below because the expected journal lines use it after the analyser has
  // been destroyed.
  uint32_t numero = 0;
  {
    auto analyse = Analyse(FDialogue.get());
    analyse->SetBaseXi(FBase.get());
    numero = analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
    TParametresHttpSessionMrv& parametres =
        dynamic_cast<TSessionUtilisateurXmlMrv&>(
            analyse->TrouverSession(numero)->SessionUtilisateur())
            .ParametresMrv();
    uint32_t identifiant = 0;
    {
      TAppelRequeteEssai appel(parametres, "SaisieNotes", RacineSigneeEssai(5, 3), FHorloge);
      ASSERT_TRUE(
          FDialogue->SaisieTrelvix(*appel.Parametres, true, 1000, "1", "c1", false, identifiant));
    }
    // The same path as a direct call to Saisie, except that the analyser is reached through the
    // subscription it took out when the base was loaded.
    notifier(*FBase)->Saisie(numero, identifiant, R"({"Reponse":{"ok":2}})", 7);
    bool fin = true;
    std::string envoye;
    std::optional<boost::json::object> reponse;
    EXPECT_TRUE(FDialogue->DemandeClientReponseServeur(identifiant, numero, fin, envoye, reponse));
    ASSERT_TRUE(reponse);
    EXPECT_EQ(boost::json::serialize(*reponse), R"({"Reponse":{"ok":2}})");

    journal->Lignes.clear();
    notifier(*FBase)->TraceExceptionSaisie("premiere", 7);
    notifier(*FBase)->ReponseModifierIDNathan(numero + 1, 9, false, 7);
    // Changing the base moves the subscription: the old base's notice that follows is lost, while
    // the new base's is traced.
    analyse->SetBaseXi(FAutreBase.get());
    notifier(*FBase)->TraceExceptionSaisie("ancienne base", 7);
    notifier(*FAutreBase)->TraceExceptionSaisie("seconde", 7);
    analyse->SetBaseXi(nullptr);
    notifier(*FAutreBase)->TraceExceptionSaisie("sans base", 7);
    // Loaded again so that the analyser is destroyed while still subscribed. Its destruction must
    // end the subscription, or the call after the block would reach an object that is gone.
    analyse->SetBaseXi(FAutreBase.get());
  }
  notifier(*FAutreBase)->TraceExceptionSaisie("analyse partie", 7);
  // Six notices are sent once the journal is cleared and three are traced. "ancienne base", "sans
  // base" and "analyse partie" are missing, one for each way a subscription ends: base replaced,
  // base unloaded, analyser destroyed.
  EXPECT_EQ(journal->Lignes,
            (std::vector<std::string>{
                "Exception sur le serveur : premiere",
                "  [TAnalyseRequeteXMLMrv.ReponseModifierIDNathan] Reponse serveur - Session " +
                    std::to_string(numero + 1) + " n'existe plus - IdSaisie : 9",
                "Exception sur le serveur : seconde"}));
}

// An entry that waited too long for the data server's answer is told failed to the polling
// queue of its session, through the analyser's event manager on which its dialogue publishes.
TEST_F(AnalyseRequeteXMLMrvTest, AnEntryThatExpiresIsToldFailedToItsSessionsPollingQueue) {
  FOptions.ActiverPolling = true;
  auto analyse = Analyse(FDialogue.get());
  // Built on the analyser's event manager, so it is declared after the analyser and destroyed
  // before it. The entry waits in this dialogue and not in FDialogue; the two sides meet only
  // through the events.
  TDialogueRequetesEssai dialogue(&analyse->GestionnaireEvenements(), nullptr, FHorloge);
  analyse->SetBaseXi(FBase.get());
  const uint32_t numero = analyse->CreerSession(*FConnexion, TGenreAnalyseMrvEssai::Espace_Eleve);
  TParametresHttpSessionMrv& parametres = dynamic_cast<TSessionUtilisateurXmlMrv&>(
                                              analyse->TrouverSession(numero)->SessionUtilisateur())
                                              .ParametresMrv();
  uint32_t identifiant = 0;
  {
    // The call's parameters end with this block while the entry keeps waiting, so the expiry has
    // to work from what the dialogue kept.
    TAppelRequeteEssai appel(parametres, "SaisieNotes", RacineSigneeEssai(5, 3), FHorloge);
    ASSERT_TRUE(
        dialogue.SaisieTrelvix(*appel.Parametres, true, 1000, "1", "c1", false, identifiant));
  }
  TRef<TEchangeConnexionHttp> attente = EchangeEssai(TRequeteEssai{});
  std::optional<boost::json::object> reponse;
  // Still young: nothing is told.
  FHorloge.Avancer(29);
  dialogue.NettoyerPileAttente();
  EXPECT_EQ(dialogue.GetNbrSaisiesEnAttente(), 1u);
  // The clock now stands 31 past the queuing, against 29 at the first cleaning, so the limit lies
  // between the two. Only the cleaning removes an entry; moving the clock does nothing by itself.
  FHorloge.Avancer(2);
  dialogue.NettoyerPileAttente();
  EXPECT_EQ(dialogue.GetNbrSaisiesEnAttente(), 0u);
  parametres.FPolling->Traiter(*attente, reponse);
  ASSERT_TRUE(reponse);
  // Here the identifier is the dialogue's number written as text, unlike the free text passed
  // directly to SurErreurSaisie in the earlier polling test.
  EXPECT_EQ(boost::json::serialize(*reponse), R"({"T":[{"T":"ReponseSaisie","C":{"id":")" +
                                                  std::to_string(identifiant) +
                                                  R"(","donnees":{"_erreurSaisie_":true}}}]})");
}

// Fixes the identity, the order and the parameter counts of the notification interface. Reordering
// its methods or changing their parameters has to fail here, because a caller on the other side
// relies on the same table.
TEST(NotifieurCSSaisieTrelvixTable, MethodesDansLOrdreDuFil) {
  const TTableServiceInvocable& table = INotifieurCSSaisieTrelvix::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{371B7180-9100-4032-8320-018224F6D3EE}"));
  const std::vector<std::pair<std::string, size_t>> methodes = {
      {"Saisie", 4}, {"TraceExceptionSaisie", 2}, {"ReponseModifierIDNathan", 4}};
  // The interface's own methods come after three other entries, so they stand at positions 3, 4
  // and 5 of a table of six. The assertion stops the test on a wrong size before the loop reads
  // beyond the end.
  ASSERT_EQ(table.Methodes.size(), methodes.size() + 3);
  for (size_t i = 0; i < methodes.size(); ++i) {
    EXPECT_EQ(table.Methodes[i + 3].Nom, methodes[i].first);
    EXPECT_EQ(table.Methodes[i + 3].Parametres.size(), methodes[i].second) << methodes[i].first;
  }
}

}  // namespace
}  // namespace calvane
