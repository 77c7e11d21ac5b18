/*
 * Tests the event journal from its XML to the screen: the reader LireJournalEvenements, the frame
 * that gathers journals into pages, and the modal window that holds such a frame. TSourceEssai
 * plays the server's part, producing a journal for an index and noting what was asked. A frame or
 * a window reads when it is given its source, when the page changes and on a refresh. Several
 * tests use the source's hook to delete a page in the middle of a read, and then check by the
 * noted indexes that loading went no further.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "admin/pages/FicheModaleJournalEvenements.h"
#include "admin/pages/FrameJournalEvenementsAS.h"
#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeurAdministre.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {
namespace {

// Journals of so many events each, event k of journal j with the message "j.k"; every one but
// the last says another follows. Records the indexes asked for.
class TSourceEssai : public ISourceTexteJournalEvenements {
 public:
  explicit TSourceEssai(std::vector<int> ATailles) : FTailles(std::move(ATailles)) {}

  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndice) override {
    // Noted before anything else, so a request counts even when the read then throws or its page
    // is deleted.
    FDemandes.push_back(AIndice);
    FCategories = ACategories;
    // The exchange empties FPendant before the call, so the hook runs once even if it led to
    // another read, and an empty FPendant afterwards proves that it ran.
    if (static_cast<size_t>(AIndice) == FIndicePendant && FPendant) std::exchange(FPendant, {})();
    // Comes after the hook, which allows a page to be deleted and the read to fail in the same
    // call.
    if (FEchec) throw std::runtime_error("tube rompu");
    // Past the last journal the answer is an empty text, which the reader refuses.
    if (AIndice < 0 || static_cast<size_t>(AIndice) >= FTailles.size()) return {};
    std::string texte = "<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT>";
    // Left out altogether when FAvecSuivant is false, which is not the same document as one that
    // says "false".
    if (FAvecSuivant)
      texte += std::string("<JOURNALSUIVANT>") +
               (static_cast<size_t>(AIndice) + 1 < FTailles.size() ? "true" : "false") +
               "</JOURNALSUIVANT>";
    texte += "<EVENTS>";
    // Events are written oldest first. The status goes round 0, 1, 2 with k, so event 0 is
    // "Information" and event 1 "Avertissement" once displayed.
    for (int k = 0; k < FTailles[static_cast<size_t>(AIndice)]; ++k)
      texte += "<EVENT><DATE>" + FDate + "</DATE><STATUT>" + std::to_string(k % 3) +
               "</STATUT><CATEGORIE>HIST</CATEGORIE><MESSAGE>" + std::to_string(AIndice) + "." +
               std::to_string(k) + "</MESSAGE></EVENT>";
    return texte + "</EVENTS></ROOT>";
  }

  std::vector<int> FTailles;
  std::vector<int32_t> FDemandes;
  std::vector<std::string> FCategories;
  bool FAvecSuivant = true;
  bool FEchec = false;
  std::string FDate = "2026-12-31T08:15:02.120+01:00";
  // Run once by the read of that journal, before it answers: what the main loop may do while
  // a source asks the server.
  std::function<void()> FPendant;
  // Index of the journal whose read runs FPendant; 0 is the first one of a load, 1 the first that
  // follows.
  size_t FIndicePendant = 0;
};

class JournalEvenements : public testing::Test {
 protected:
  // The comma expression makes sure the application exists while the fixture is being built. Qt
  // needs it before the first widget, and the test bodies create theirs straight away.
  const bool FApplication = (essai::AssurerApplicationAdmin(), true);
};

// A list of journal sizes and the pages expected from it. Lignes and Debuts go together, one entry
// per page.
struct TCasPages {
  const char* Nom;
  std::vector<int> Tailles;
  // Rows of each page going forward, and the journal each page starts at.
  std::vector<size_t> Lignes;
  std::vector<int32_t> Debuts;
};

class PagesJournal : public JournalEvenements, public testing::WithParamInterface<TCasPages> {};

// Journals are added whole while the total stays within 500. With 100, 100, 350 and 10, the first
// two make 200 and the third would make 550, so page 2 starts at journal 2 with 350 + 10 = 360. A
// journal is never split: one of 600 makes a page by itself.
TEST_P(PagesJournal, APageMergesTheFollowingJournalsUpTo500Events) {
  TSourceEssai source(GetParam().Tailles);
  TFrameJournalDesEvenements frame(nullptr);
  frame.DefinirSource(&source, {"HIST"});
  const size_t pages = GetParam().Lignes.size();
  for (size_t page = 0; page < pages; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(frame.Lignes().size(), GetParam().Lignes[page]);
    // The frame remembers where each page starts; a start depends on the sizes of the journals
    // before it and cannot be computed from the page number.
    EXPECT_EQ(frame.DebutsPages()[page], GetParam().Debuts[page]);
    EXPECT_EQ(frame.LabelIndex().text(), QString::number(page + 1));
    EXPECT_EQ(frame.BtnPrecedent().isEnabled(), page > 0);
    EXPECT_EQ(frame.BtnSuivant().isEnabled(), page + 1 < pages);
    frame.BtnSuivantClick();
  }
  // Back to the first page: the same rows again.
  while (frame.Page() > 0) frame.BtnPrecedentClick();
  EXPECT_EQ(frame.Lignes().size(), GetParam().Lignes[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PagesJournal,
    testing::Values(TCasPages{"TroisCentsPuisDeuxCentCinquante", {300, 250}, {300, 250}, {0, 1}},
                    TCasPages{"SixCents", {600}, {600}, {0}},
                    TCasPages{"TroisFoisDeuxCents", {200, 200, 200}, {400, 200}, {0, 2}},
                    TCasPages{"QuatreJournaux", {100, 100, 350, 10}, {200, 360}, {0, 2}}),
    [](const testing::TestParamInfo<TCasPages>& AInfo) { return AInfo.param.Nom; });

// Journal 0 is the newest. Its events are turned round, so 0.1 comes before 0.0, and journal 1
// follows in the same way from 1.2 down to 1.0.
TEST_F(JournalEvenements, RowsGoNewestFirstTheOlderJournalsAfter) {
  TSourceEssai source({2, 3});
  TFrameJournalDesEvenements frame(nullptr);
  frame.DefinirSource(&source, {});
  std::vector<QString> messages;
  for (size_t ligne = 0; ligne < frame.Lignes().size(); ++ligne)
    messages.push_back(frame.TexteCellule(3, static_cast<int32_t>(ligne)));
  EXPECT_EQ(messages, (std::vector<QString>{"0.1", "0.0", "1.2", "1.1", "1.0"}));
  // The time 08:15:02.120+01:00 shows as 08:15:02: the fraction and the offset are dropped,
  // without conversion to the local zone.
  EXPECT_EQ(frame.TexteCellule(0, 0), "31/12/2026 08:15:02");
  EXPECT_EQ(frame.TexteCellule(1, 0), "Avertissement");
  EXPECT_EQ(frame.TexteCellule(1, 1), "Information");
}

TEST_F(JournalEvenements, WithoutFollowingJournalThereIsOnePage) {
  TSourceEssai source({3, 4});
  source.FAvecSuivant = false;
  TFrameJournalDesEvenements frame(nullptr);
  frame.DefinirSource(&source, {"HIST"});
  EXPECT_EQ(frame.Lignes().size(), 3u);
  EXPECT_FALSE(frame.BtnSuivant().isEnabled());
  // Journal 1 exists in the source, but nothing announced it, so it must not even be asked for.
  EXPECT_EQ(source.FDemandes, std::vector<int32_t>{0});
}

TEST_F(JournalEvenements, TheCategoryColumnShowsFromTwoCategories) {
  TSourceEssai source({1});
  TFrameJournalDesEvenements frame(nullptr);
  // The same frame goes through the three cases, so the column has to follow each new list of
  // categories and not just the first one.
  const struct {
    std::vector<std::string> Categories;
    bool Visible;
  } cas[] = {{{}, false}, {{"HIST"}, false}, {{"HIST", "TRACE"}, true}};
  for (const auto& c : cas) {
    frame.DefinirSource(&source, c.Categories);
    const TZavStringList& liste = *frame.ListeEvenements().ListeInterne();
    EXPECT_EQ(liste.GetColVisibleParNom("Categorie"), c.Visible) << c.Categories.size();
    // The other columns stay whatever the categories.
    for (const char* colonne : {"Date", "Niveau", "Message"})
      EXPECT_TRUE(liste.GetColVisibleParNom(colonne)) << colonne << " " << c.Categories.size();
    EXPECT_EQ(source.FCategories, c.Categories);
  }
}

TEST_F(JournalEvenements, AnUnreadableDateShowsQuestionMarks) {
  // Nothing, no date at all, a thirteenth month, and a space where the T belongs.
  for (const char* date : {"", "hier", "2026-13-01T00:00:00", "2026-12-31 08:15:02"})
    EXPECT_EQ(DateJournalAffichee(date), "???") << date;
  EXPECT_EQ(DateJournalAffichee("2026-01-05T23:59:58Z"), "05/01/2026 23:59:58");
}

TEST_F(JournalEvenements, ASourceErrorEmptiesThePageUntilTheNextLoad) {
  TSourceEssai source({300, 250});
  TFrameJournalDesEvenements frame(nullptr);
  frame.DefinirSource(&source, {});
  // Set after a successful load, so there are rows, an index and an active button to clear.
  source.FEchec = true;
  frame.ChargerPage();
  EXPECT_TRUE(frame.Lignes().empty());
  // An emptied page has no number and leads nowhere, hence no index and both buttons off. The
  // source is kept, though: the next ChargerPage reads it again without a new DefinirSource.
  EXPECT_EQ(frame.LabelIndex().text(), "");
  EXPECT_FALSE(frame.BtnPrecedent().isEnabled());
  EXPECT_FALSE(frame.BtnSuivant().isEnabled());
  source.FEchec = false;
  frame.ChargerPage();
  EXPECT_EQ(frame.Lignes().size(), 300u);
}

// The window may delete its page while the page waits for the server's journal (a change of
// page run by the loop meanwhile): the load stops there, touching nothing of the page, whether
// the read answers, fails, or is a following journal's.
TEST_F(JournalEvenements, APageDeletedWhileItReadsAJournalStopsLoadingThere) {
  struct TCas {
    const char* Nom;
    std::vector<int> Tailles;
    size_t IndicePendant;
    bool Echec;
    std::vector<int32_t> Demandes;
  };
  // In the second case 3 and 4 events are far below 500, so the load goes on to journal 1, whose
  // read deletes the page. Journal 2 would also fit, but must no longer be asked for.
  const TCas cas[] = {
      {"the first journal's read", {3, 4}, 0, false, {0}},
      {"a following journal's read", {3, 4, 5}, 1, false, {0, 1}},
      {"a read that fails", {3, 4}, 0, true, {0}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TSourceEssai source(c.Tailles);
    // Made with a bare new because the hook below deletes it; an owner here would delete it a
    // second time.
    auto* frame = new TFrameJournalDesEvenements(nullptr);
    frame->DefinirSource(&source, {"HIST"});
    // Forgets the reads of the first load, so that those of Recharger are the ones compared. The
    // hook is likewise set after that load, or it would run too early.
    source.FDemandes.clear();
    source.FEchec = c.Echec;
    source.FIndicePendant = c.IndicePendant;
    source.FPendant = [frame] { delete frame; };
    frame->Recharger();
    EXPECT_FALSE(source.FPendant);
    EXPECT_EQ(source.FDemandes, c.Demandes);
  }
}

TEST_F(JournalEvenements, CtrlAndAltAloneAskForEveryCategory) {
  // An empty list asks for every category. The keys must match exactly: with Shift added to Ctrl
  // and Alt the answer is the history again.
  EXPECT_TRUE(TInstanciateurJournalDesEvenements::Categories(Qt::ControlModifier | Qt::AltModifier)
                  .empty());
  for (const Qt::KeyboardModifiers touches :
       {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier),
        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier})
    EXPECT_EQ(TInstanciateurJournalDesEvenements::Categories(touches),
              std::vector<std::string>{"HIST"});
}

struct TCasHostile {
  const char* Nom;
  std::string Texte;
};

// Each document breaks one rule of the reader: content, root, completeness, depth, number of
// events or size. A refusal must leave no part of the document behind.
TEST(LectureJournal, HostileDocumentsAreRefusedWhole) {
  std::string profond = "<ROOT><EVENTS>";
  for (int i = 0; i < 40; ++i) profond += "<a>";
  for (int i = 0; i < 40; ++i) profond += "</a>";
  profond += "</EVENTS></ROOT>";
  std::string nombreux = "<ROOT><EVENTS>";
  // The loop includes its bound, which writes one event more than the maximum; the oversized text
  // likewise exceeds its limit by one character.
  for (size_t i = 0; i <= KEvenementsJournalMax; ++i) nombreux += "<EVENT/>";
  nombreux += "</EVENTS></ROOT>";
  const TCasHostile cas[] = {{"Vide", ""},
                             {"PasXml", "journal"},
                             {"AutreRacine", "<JOURNAL><EVENTS/></JOURNAL>"},
                             {"Tronque", "<ROOT><EVENTS><EVENT><DATE>"},
                             {"Profond", profond},
                             {"TropDEvenements", nombreux},
                             {"TropGrand", std::string(KTailleJournalMax + 1, ' ')}};
  for (const TCasHostile& c : cas) {
    TypeJournalLu journal;
    // Set beforehand so that a refusal has to reset it; a reader that simply returned would leave
    // it true.
    journal.JournalSuivant = true;
    EXPECT_FALSE(LireJournalEvenements(c.Texte, journal)) << c.Nom;
    EXPECT_TRUE(journal.Evenements.empty()) << c.Nom;
    EXPECT_FALSE(journal.JournalSuivant) << c.Nom;
  }
  TypeJournalLu journal;
  ASSERT_TRUE(LireJournalEvenements(
      "<ROOT><EVENTS><EVENT><STATUT>7</STATUT><MESSAGE>m</MESSAGE></EVENT></EVENTS></ROOT>",
      journal));
  ASSERT_EQ(journal.Evenements.size(), 1u);
  // An unknown status, 7, becomes -1 and does not cost the event, whose message is kept.
  EXPECT_EQ(journal.Evenements[0].Statut, -1);
  EXPECT_EQ(journal.Evenements[0].Message, "m");
}

struct TCasObjet {
  const char* Nom;
  const char* Evenement;
  const char* Message;
};

// The update service writes its events as objects: their text is rebuilt from the object, a
// class that is not a registered journal event falls back on MESSAGE.
TEST(LectureJournal, AnEventWrittenAsAnObjectShowsItsOwnText) {
  // The classes must be known before the reading, or the first case would fall back on its MESSAGE
  // like an unknown class.
  EnregistrerCanalAdministration();
  // In the first case the hour 69 gives "1:09" and the MESSAGE "ancien" is passed over. An hour of
  // "x" makes the object unreadable, and the whole text then comes from MESSAGE instead of from a
  // half-filled object.
  const TCasObjet cas[] = {
      {"Objet",
       "<EVENT metainfo=\"TEVENEMENTCHANGOPT\" produit=\"EDT\" majAuto=\"True\" "
       "heureFixe=\"True\" horaire=\"69\"><DATE>2027-01-01T08:00:00</DATE>"
       "<MESSAGE>ancien</MESSAGE></EVENT>",
       "EDT – Activation de la mise à jour silencieuse à 1:09."},
      {"ClasseInconnue", "<EVENT metainfo=\"TCLASSEINCONNUE\"><MESSAGE>texte</MESSAGE></EVENT>",
       "texte"},
      {"PasUnEvenement",
       "<EVENT metainfo=\"TSVCMAJERREURVERSIONENCOURS\"><MESSAGE>texte</MESSAGE></EVENT>", "texte"},
      {"ChampIllisible",
       "<EVENT metainfo=\"TEVENEMENTCHANGOPT\" horaire=\"x\"><MESSAGE>texte</MESSAGE></EVENT>",
       "texte"},
      {"Simple", "<EVENT><MESSAGE>texte</MESSAGE></EVENT>", "texte"}};
  for (const TCasObjet& c : cas) {
    TypeJournalLu journal;
    ASSERT_TRUE(LireJournalEvenements(
        std::string("<ROOT><EVENTS>") + c.Evenement + "</EVENTS></ROOT>", journal))
        << c.Nom;
    ASSERT_EQ(journal.Evenements.size(), 1u) << c.Nom;
    EXPECT_EQ(journal.Evenements[0].Message, c.Message) << c.Nom;
  }
}

TEST_F(JournalEvenements, AFailedReportSettingSaysTheConnectionIsBroken) {
  const TRef<TMessagesEnregistres> messages = Creer<TMessagesEnregistres>();
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
  // The recorder is stacked and the stack registered before the frame exists, so its messages are
  // noted instead of shown.
  pile->Empiler(TRef<IGestionMessageSimple>(messages.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  {
    // A server never reached.
    TGestionServeurAdministre gestion("CalvaneInjoignable",
                                      "{00000000-0000-0000-0000-000000000001}", nullptr);
    // Declared after the server it refers to, so it is destroyed before it; both go before the
    // extension is withdrawn.
    TFrameJournalDesEvenementsAS frame(nullptr, {"HIST"}, gestion);
    EXPECT_TRUE(frame.Lignes().empty());
    frame.CheckBoxRapport().SetChecked(true);
    // One message for the ticked box and none for the journal: the load made when the frame was
    // built found no server and stayed silent.
    EXPECT_EQ(messages->FMessages, std::vector<std::string>{"Connexion interrompue"});
    essai::GarderCaptureAdmin(&frame, "PageJournalSansConnexion");
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(JournalEvenements, TheModalWindowReadsItsSourceAndItsRefreshBackToTheFirstPage) {
  TSourceEssai source({300, 250});
  TFicheModaleJournalEvenements fiche;
  // The last argument decides whether the refresh button shows; the second window below is given
  // false.
  fiche.Preparer(&source, {"HIST", "TRACE"}, true);
  EXPECT_EQ(fiche.Journal().Lignes().size(), 300u);
  EXPECT_EQ(source.FCategories, (std::vector<std::string>{"HIST", "TRACE"}));
  fiche.show();
  EXPECT_TRUE(fiche.BtnRafraichir().isVisible());
  // The page buttons sit in the window's button row.
  EXPECT_TRUE(fiche.Journal().BtnSuivant().isVisible());
  fiche.Journal().BtnSuivantClick();
  EXPECT_EQ(fiche.Journal().Page(), 1);
  // Cleared so that the first index noted is the refresh's own. Page 1 started at journal 1, so a
  // 0 there proves that the refresh went back to the beginning.
  source.FDemandes.clear();
  fiche.BtnRafraichir().OnClick(&fiche.BtnRafraichir());
  EXPECT_EQ(fiche.Journal().Page(), 0);
  EXPECT_EQ(source.FDemandes.front(), 0);
  essai::GarderCaptureAdmin(&fiche, "FicheModaleJournalEvenements");
  TFicheModaleJournalEvenements sansRafraichir;
  sansRafraichir.Preparer(&source, {"HIST"}, false);
  sansRafraichir.show();
  EXPECT_FALSE(sansRafraichir.BtnRafraichir().isVisible());
}

// A page that gives the modal window its journal: a window's object, which may be deleted while
// the window shows. It reads from the records' source.
class TPageSourceEssai : public QObject, public ISourceTexteJournalEvenements {
 public:
  explicit TPageSourceEssai(TSourceEssai& ASource) : FSource(ASource) {}
  // Touches nothing of its own once the inner read has returned, so the object may be deleted
  // during that read.
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndice) override {
    return FSource.GetJournal(ACategories, AIndice);
  }

 private:
  // The records live outside the page, and the test can still read them after it is gone.
  TSourceEssai& FSource;
};

// The page that gives the modal window its journal may go while the window shows (its server
// disconnected, the main window locked): the window reads from it no more, whether it went
// between two loads or during a following journal's read.
TEST_F(JournalEvenements, TheModalWindowReadsNoMoreFromAPageThatIsGone) {
  struct TCas {
    const char* Nom;
    bool PendantLecture;
    std::vector<int32_t> Demandes;
  };
  // Gone between two loads, the page is not asked anything, hence an empty list. In the other case
  // journal 0 is read, the page goes during journal 1, and journal 2 is never requested.
  const TCas cas[] = {
      {"between two loads", false, {}},
      {"during a following journal's read", true, {0, 1}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TSourceEssai source({3, 4, 5});
    // Deleted by one of the two branches below, directly or from the hook during the refresh, so
    // no owner holds it.
    auto* page = new TPageSourceEssai(source);
    TFicheModaleJournalEvenements fiche;
    fiche.Preparer(page, {"HIST"}, true);
    source.FDemandes.clear();
    if (c.PendantLecture) {
      source.FIndicePendant = 1;
      source.FPendant = [page] { delete page; };
    } else {
      delete page;
    }
    fiche.BtnRafraichir().OnClick(&fiche.BtnRafraichir());
    // Shows that the deletion during the read did take place; in the first case no hook was set.
    EXPECT_FALSE(source.FPendant);
    EXPECT_EQ(source.FDemandes, c.Demandes);
  }
}

}  // namespace
}  // namespace calvane
