/*
 * Drives the journal consultation page as a browser would, through request targets, and checks the
 * HTML, the status and the saved configuration. SetUp registers three journals that differ in what
 * the page may do: Traces can be switched but has no configuration node, Console_TracesICS can be
 * switched and keeps its state in TRACES_ICS, and Evenements cannot be switched. Page() sends one
 * request to the handler and returns the body, so a test reads as a sequence of visits sharing the
 * same journals and in-memory document.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "http/journaux/JournalHttpCommun.h"
#include "http/journaux/TraitementRequeteConsultationJournalHttp.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/PersistanceMemoire.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ConsultationJournalHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder per test name keeps tests run at the same time from sharing files.
    FDossier = fs::temp_directory_path() /
               ("calvane-consultation-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, since the tests compare exact file lists.
    fs::remove_all(FDossier);
    FPersistance = Creer<TPersistanceMemoire>("<ROOT><TRACES_ICS ACTIF=\"1\"/></ROOT>");
    FTraces = Creer<TTraceHttpCommun>("Traces", "", true, 5, true,
                                      (FDossier / "Traces").string() + "/.txt");
    FIcs = Creer<TTraceHttpICS>("Console_TracesICS", "", true, 5, true,
                                (FDossier / "ICS").string() + "/.txt");
    FFixe = Creer<TTraceHttpCommun>("Evenements", "", false, 5, true,
                                    (FDossier / "Evenements").string() + "/.log");
    FListe = std::make_unique<TListeJournauxHttp>(FPersistance);
    // The second argument names the configuration node that keeps the journal's state; empty means
    // the state is not kept.
    FListe->AjouterJournal(FTraces, "");
    FListe->AjouterJournal(FIcs, "TRACES_ICS");
    FListe->AjouterJournal(FFixe, "");
    FPage = std::make_unique<TTraitementRequeteConsultationJournalHttp>(*FListe);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  // Expects AStatut as the final status and returns the response body, or an empty text when there
  // is no stream.
  std::string Page(const std::string& ACible, int AStatut = 200) {
    TRequeteEssai requete;
    requete.Cible = ACible;
    requete.AdresseDistante = "127.0.0.1";
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    // Starts from 200, so a test expecting 406 or 404 proves that the handler changed it.
    echange->SetCodeReponse(200, "OK");
    FPage->VerifierEtComposerReponse(*echange);
    EXPECT_EQ(echange->GetStatut(), AStatut) << ACible;
    TStream* flux = echange->GetFluxReponse();
    if (!flux) return {};
    std::string texte(static_cast<size_t>(flux->Size()), '\0');
    // Reading starts at the current position, which may be at the end once the page is written.
    flux->SetPosition(0);
    if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    return texte;
  }

  fs::path FDossier;
  TRef<TPersistanceMemoire> FPersistance;
  TRef<TTraceHttpCommun> FTraces;
  TRef<TTraceHttpICS> FIcs;
  TRef<TTraceHttpCommun> FFixe;
  // Declared before FPage, which is built on it, so that it is destroyed after the page.
  std::unique_ptr<TListeJournauxHttp> FListe;
  std::unique_ptr<TTraitementRequeteConsultationJournalHttp> FPage;
};

// No request is sent here: ACTIF="1" in the document is what turns FIcs on, while FTraces, without
// a node, stays off.
TEST_F(ConsultationJournalHttpTest, KeptStateIsReadWhenListed) {
  EXPECT_TRUE(FIcs->GetActif());
  EXPECT_FALSE(FTraces->GetActif());
}

// Journals come out in name order, not in the order SetUp added them, and Evenements gets no
// switching link.
TEST_F(ConsultationJournalHttpTest, ListOfJournalsWithTheirSwitches) {
  EXPECT_EQ(Page("/log.html"),
            "<B>Journaux disponibles : </B><BR>"
            "- <a href=/log.html?n=Console_TracesICS><B>Console_TracesICS</B></a> - Le journal est "
            "activé. Cliquez <a href=/log.html?n=Console_TracesICS&a=desactiver>ici</a> pour le "
            "désactiver.<BR>"
            "- <a href=/log.html?n=Evenements><B>Evenements</B></a> - Le journal est désactivé.<BR>"
            "- <a href=/log.html?n=Traces><B>Traces</B></a> - Le journal est désactivé. Cliquez "
            "<a href=/log.html?n=Traces&a=activer>ici</a> pour l'activer.<BR>");
}

TEST_F(ConsultationJournalHttpTest, SwitchingKeepsTheStateOfJournalsWithANode) {
  // Switching off removes the ACTIF attribute instead of writing a zero.
  const std::string KSansActif =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><TRACES_ICS/></ROOT>\n";
  const std::string KActif =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><TRACES_ICS ACTIF=\"1\"/></ROOT>\n";
  Page("/log.html?n=Console_TracesICS&a=desactiver");
  EXPECT_FALSE(FIcs->GetActif());
  EXPECT_EQ(FPersistance->Document.EnTexte(), KSansActif);
  EXPECT_EQ(FPersistance->Sauvegardes, 1);
  Page("/log.html?n=Console_TracesICS&a=activer");
  EXPECT_EQ(FPersistance->Document.EnTexte(), KActif);
  Page("/log.html?n=Traces&a=activer");
  EXPECT_TRUE(FTraces->GetActif());
  // Two saves for three switches: the one of Traces changes the journal but has no node to save.
  EXPECT_EQ(FPersistance->Sauvegardes, 2);
  // A journal that may not be administered does not change.
  Page("/log.html?n=Evenements&a=activer");
  EXPECT_FALSE(FFixe->GetActif());
  // An unknown action is answered 406.
  Page("/log.html?n=Traces&a=detruire", 406);
}

TEST_F(ConsultationJournalHttpTest, FilesAreListedAndDeleted) {
  FTraces->SetActif(true);
  FTraces->Tracer("ligne");
  // The day comes from the name of the file just written, so the expected links hold on whatever
  // date the test runs.
  std::string jour = fs::path(FTraces->GetNomFichierCourant()).stem().string();
  std::string page = Page("/log.html?n=Traces");
  EXPECT_EQ(page, "Journal : <B>Traces</B><BR>- <a href=/log.html?n=Traces&d=" + jour + ">log du " +
                      jour + "</a> (<a href=/log.html?n=Traces&a=effacer&d=" + jour +
                      ">effacer</a> ce log)<BR><BR><a href=/log.html>Revenir aux journaux</a>");
  // Deleting answers with the list of journals, not with the remaining files of this one.
  EXPECT_NE(Page("/log.html?n=Traces&a=effacer&d=" + jour).find("Journaux disponibles"),
            std::string::npos);
  EXPECT_TRUE(FTraces->GetListeFichiers().empty());
  EXPECT_EQ(Page("/log.html?n=Traces"),
            "Journal : <B>Traces</B><BR>Aucun fichier trouvé<BR><a href=/log.html>Revenir aux "
            "journaux</a>");
  Page("/log.html?n=Inconnu", 404);
  Page("/log.html?n=Inconnu&d=" + jour, 404);
  // %2F is an encoded slash, so the day asked for reads ../../x; it is answered 404, as an unknown
  // journal is.
  Page("/log.html?n=Traces&a=effacer&d=..%2F..%2Fx", 404);
}

}  // namespace
}  // namespace calvane
