/*
 * Runs complete page generations on a test target and reads back what landed on each page.
 * Printables are given scripted blocks grouped by source name; the report asks them for blocks,
 * breaks pages, adds header, footer and page numbers, and groups pages into documents. A test adds
 * its printables and sources, sets options, then calls GenererPages; it calls LibererPages before
 * generating again with the same report. Journals give the texts, written as the block's text and
 * its height. The last test stands apart and checks how print exceptions are sorted into shown,
 * silent and unhandled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printing/moteur/ImpressionExceptions.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/tests/RapportEssai.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {
namespace {

using essai::TCibleEssai;
using essai::TextesPage;
using essai::TImprimableEssai;
using essai::TSourceEssai;
using essai::TypeBlocEssai;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A report on the fixed-metrics target, without page header or footer lines, so that the
// pages hold only what the printables write.
class RapportEssaiTest : public ::testing::Test {
 protected:
  RapportEssaiTest() : FCible(FRapport) {
    // The target must be in place before pages are generated. It is a member of the fixture and
    // the report only gets its address.
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = false;
    options.FAvecPage = false;
    options.FAvecEtablissement = false;
    options.FOrientation = TPrinterOrientation::poPortrait;
  }

  // The key of the map is the name of the source the blocks belong to; the empty name serves
  // reports that have no source. The reference returned lets a test adjust the printable before
  // generation.
  TImprimableEssai& Imprimable(std::map<std::string, std::vector<TypeBlocEssai>> ABlocs) {
    // The report frees its printables.
    return *new TImprimableEssai(FRapport, std::move(ABlocs));
  }

  // Sources are printed in the order they are added, and the report takes ownership. By default
  // each one asks for a new page.
  void Source(const std::string& ANom, bool ASautPage = true) {
    auto source = std::make_unique<TSourceEssai>(ANom);
    source->FSautPageForcer = ASautPage;
    FRapport.AjouterSourceImprimable(std::move(source));
  }

  // The top of the first text of a page.
  int32_t HautPremierTexte(int32_t APage) {
    // An entry reads "Texte x,y text": the number is read from just after the comma and the
    // conversion stops at the following blank. A page without text gives -1.
    for (const std::string& appel : essai::JournalPage(FRapport, APage))
      if (appel.starts_with("Texte ")) return std::stoi(appel.substr(appel.find(',') + 1));
    return -1;
  }

  // Must stay declared before FCible, whose constructor receives it: members are built in
  // declaration order and destroyed in reverse.
  TRapport FRapport;
  TCibleEssai FCible;
};

TEST_F(RapportEssaiTest, SansSourceChaqueImprimableUneFoisSurUnePageAPartirDuSecond) {
  // No source is added here, so the blocks are looked up under the empty name.
  Imprimable({{"", {{"A1"}, {"A2"}}}});
  Imprimable({{"", {{"B1"}}}});
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("A1 h=200", "A2 h=200"));
  EXPECT_THAT(TextesPage(FRapport, 2), ElementsAre("B1 h=200"));
  // The second page starts at the top margin, not where the first one ended.
  EXPECT_EQ(HautPremierTexte(2), HautPremierTexte(1));
  // The 1 cm top margin at 600 dots per inch; with the header switched off, blocks start right
  // there.
  EXPECT_EQ(HautPremierTexte(1), 236);
}

TEST_F(RapportEssaiTest, UneSourceQuiNImprimeRienNeLaissePasDePage) {
  // The last value, false, makes the block print nothing. The page opened for the first source is
  // still blank when the second one asks for its own, so it is reused.
  Imprimable({{"vide", {{"rien", 200, "", false}}}, {"pleine", {{"X"}}}});
  Source("vide");
  Source("pleine");
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("X h=200"));
}

TEST_F(RapportEssaiTest, UneAutreOrientationNOuvreUnePageQueSurUnePageNonVierge) {
  Imprimable({{"s", {{"A1"}}}});
  // Set through the returned reference, once the printable is already attached to the report.
  Imprimable({{"s", {{"B1"}}}}).FOrientation = TPrinterOrientation::poLandscape;
  Source("s");
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_EQ(FRapport.PageApercu(1)->Taille(), (TSize{4963, 7019}));
  // Width and height swap for the landscape page, while page 1 keeps the portrait size.
  EXPECT_EQ(FRapport.PageApercu(2)->Taille(), (TSize{7019, 4963}));
  EXPECT_THAT(TextesPage(FRapport, 2), ElementsAre("B1 h=200"));
}

TEST_F(RapportEssaiTest, UneAutreOrientationSurUnePageViergeResteSurLaPage) {
  // The first printable has no block for this source, so the page is still blank when the
  // landscape one arrives and no new page is needed.
  Imprimable({{"s", {}}});
  Imprimable({{"s", {{"B1"}}}}).FOrientation = TPrinterOrientation::poLandscape;
  Source("s");
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("B1 h=200"));
}

TEST_F(RapportEssaiTest, UnBlocPlusHautQueLaPageALaSienneCoupeALaPage) {
  // The tall block cannot share page 1 with the first one, so it moves to a fresh page, where its
  // height is cut down to the page's. That fills page 2 and sends the last block to page 3.
  Imprimable({{"", {{"petit"}, {"grand", 100000}, {"apres"}}}});
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 3);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("petit h=200"));
  EXPECT_THAT(TextesPage(FRapport, 2),
              ElementsAre("grand h=" + std::to_string(FRapport.TaillePage().cy)));
  EXPECT_THAT(TextesPage(FRapport, 3), ElementsAre("apres h=200"));
}

TEST_F(RapportEssaiTest, RienDImprimeLeveAucuneDonneeEtLibereLesPages) {
  Imprimable({{"", {{"rien", 200, "", false}}}});
  // Caught by hand and not with EXPECT_THROW so that the message can be compared too.
  try {
    FRapport.GenererPages();
    FAIL() << "aucune exception";
  } catch (const EExceptionImpressionAucuneDonnee& erreur) {
    EXPECT_EQ(erreur.Message(), "Aucune donnée à imprimer !");
  }
  // The blank page opened during the attempt is gone, and so is the shared unit converter.
  EXPECT_EQ(FRapport.NumeroDernierePage(), 0);
  EXPECT_FALSE(ConvertisseurUnitesExiste());
}

TEST_F(RapportEssaiTest, UnBlocPreteDemandeDeNouveauEstRefuse) {
  TypeBlocEssai bloc{"B"};
  // While it is being printed, the block asks for the block again. The report has already lent it
  // out and refuses, which ends the whole generation and leaves no page.
  bloc.DemandeBloc = true;
  Imprimable({{"", {bloc}}});
  try {
    FRapport.GenererPages();
    FAIL() << "aucune exception";
  } catch (const EExceptionImpression& erreur) {
    EXPECT_EQ(erreur.Message(), "Bloc verrouillé demandé pour impression");
  }
  EXPECT_EQ(FRapport.NumeroDernierePage(), 0);
}

TEST_F(RapportEssaiTest, UneErreurDImpressionNePerdQueSonBloc) {
  TypeBlocEssai erreur{"E"};
  // The block raises a print error as it is printed. The report drops it and goes on, so A3
  // follows A1 on the same page.
  erreur.Erreur = true;
  Imprimable({{"", {{"A1"}, erreur, {"A3"}}}});
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("A1 h=200", "A3 h=200"));
}

TEST_F(RapportEssaiTest, UnAbandonDeSourceNePerdQueSaSource) {
  TypeBlocEssai abandon{"Z"};
  // Giving up a source skips what remains of it, here X3, but the next source still prints on a
  // page of its own.
  abandon.AbandonSource = true;
  Imprimable({{"s1", {{"X1"}, abandon, {"X3"}}}, {"s2", {{"Y1"}}}});
  Source("s1");
  Source("s2");
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("X1 h=200"));
  EXPECT_THAT(TextesPage(FRapport, 2), ElementsAre("Y1 h=200"));
}

TEST_F(RapportEssaiTest, LesRenvoisCumulesVontSurLaPageQuiSuitLaFinDesDonnees) {
  TypeBlocEssai avecRenvoi{"A1"};
  // Leaves one footnote pending after A1 is printed.
  avecRenvoi.Renvoi = true;
  TImprimableEssai& imprimable = Imprimable({{"", {avecRenvoi, {"A2"}}}});
  imprimable.Options().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisCumulesALaFin;
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("A1 h=200", "A2 h=200"));
  // With the data exhausted, the pending footnote keeps the loop going for one more page; the test
  // printable writes how many it cleared.
  EXPECT_THAT(TextesPage(FRapport, 2), ElementsAre("1 renvois purges"));
}

TEST_F(RapportEssaiTest, DesRenvoisDeleguesNeRetiennentPasLaBoucle) {
  TypeBlocEssai avecRenvoi{"A1"};
  avecRenvoi.Renvoi = true;
  TImprimableEssai& imprimable = Imprimable({{"", {avecRenvoi}}});
  imprimable.Options().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisCumulesALaFin;
  // The one difference from the previous test. Someone else is to print the footnotes, so this
  // printable must not wait for them: the loop ends with the footnote still pending and no second
  // page.
  imprimable.Options().FRenvoisSontDelegues = true;
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("A1 h=200"));
  EXPECT_TRUE(imprimable.AvecRenvoisEnAttente());
  EXPECT_FALSE(imprimable.DoitImprimerRenvois());
}

TEST_F(RapportEssaiTest, LEnTeteDonneDatePageEtBase) {
  TOptionsRapport& options = FRapport.Options();
  // The date is compared as text, so the report's clock is replaced by a fixed one below. It
  // returns a day number plus the time as a fraction of a day: 485 minutes out of 1440 for 08:05.
  options.FAvecDate = true;
  options.FAvecPage = true;
  options.FAvecBase = true;
  options.FNomBase = "base";
  // 29 December 2026, 08:05.
  FRapport.SetHorloge([] { return TDateTime(46385.0 + (8 * 60 + 5) / 1440.0); });
  // A height of 7000 cannot fit under A1, which forces a second page and so a second header with
  // its own number.
  Imprimable({{"", {{"A1"}, {"A2", 7000}}}});
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_THAT(TextesPage(FRapport, 1), ::testing::Contains("29/12/2026 08:05 - Page 1 - base"));
  EXPECT_THAT(TextesPage(FRapport, 2), ::testing::Contains("29/12/2026 08:05 - Page 2 - base"));
}

TEST_F(RapportEssaiTest, SansEnTeteLesBlocsPartentDeLaMargeHaute) {
  Imprimable({{"", {{"A1"}}}});
  FRapport.GenererPages();
  // The converter gives the expected value itself, the same 236 that the last check writes out.
  EXPECT_EQ(HautPremierTexte(1), ConvertisseurUnites().CentimetresEnPixelsY(1.0));
  // The pages of the first run have to go before the same report generates again with another
  // option. The printable is kept and gives its blocks a second time.
  FRapport.LibererPages();
  FRapport.Options().FAvecDate = true;
  FRapport.GenererPages();
  // The header takes the header font's height (8 points).
  EXPECT_EQ(HautPremierTexte(1), 236 + 67);
}

TEST_F(RapportEssaiTest, LePiedGardeLaPlaceDesLignesDuCopyrightEtDeSaMarge) {
  // 8-point footer font: 67 pixels; its 5-point minimum: 42; the footer margin 0.3 cm: 71;
  // 1 cm margins: 236.
  const struct {
    bool AvecPied;
    bool AvecCopyright;
    std::vector<std::string> Pied;
    // In the first row the line is there but the footer is off, so only the margin counts. The
    // last row adds 2 x 67 + 42 + 71 = 247, which leaves 7019 - 472 - 247 = 6300 for the blocks.
    int32_t HauteurPied;
  } cas[] = {{false, false, {"ligne"}, 71},
             {true, false, {}, 71},
             {false, true, {}, 42 + 71},
             {true, true, {"ligne 1", "ligne 2"}, 2 * 67 + 42 + 71}};
  Imprimable({{"", {{"A1"}}}});
  for (const auto& un : cas) {
    TOptionsRapport& options = FRapport.Options();
    options.FAvecPied = un.AvecPied;
    options.FAvecCopyright = un.AvecCopyright;
    options.FPied = un.Pied;
    FRapport.GenererPages();
    // TaillePage is the room left for blocks, not the sheet: both 1 cm margins and the footer are
    // already taken off.
    EXPECT_EQ(FRapport.TaillePage().cy, 7019 - 2 * 236 - un.HauteurPied) << un.HauteurPied;
    FRapport.LibererPages();
  }
}

TEST_F(RapportEssaiTest, LesTraceesDeDebogageEncadrentLEnTete) {
  FRapport.Options().FAvecDate = true;
  Imprimable({{"", {{"A1"}}}});
  FRapport.GenererPages();
  // The first run proves that the marks are absent by default; otherwise finding them after the
  // switch would prove nothing.
  EXPECT_THAT(TextesPage(FRapport, 1), ::testing::Not(::testing::Contains("debug entete")));
  FRapport.LibererPages();
  FRapport.Options().FDebugTrace = true;
  FRapport.GenererPages();
  EXPECT_THAT(TextesPage(FRapport, 1), ::testing::Contains("debug entete"));
  // The frame runs between the side margins, 236 to 4963 - 236 = 4727, and from the top margin
  // down by the header's 67 pixels to 303.
  EXPECT_THAT(essai::JournalPage(FRapport, 1), ::testing::Contains("Cadre 236,236,4727,303"));
}

TEST_F(RapportEssaiTest, QuatreCopiesEnPortraitRejouentUnTamponEnDeuxSurDeux) {
  // In portrait, four copies make a grid of two by two. The cells start at half the sheet, 4963 /
  // 2 = 2481 and 7019 / 2 = 3509 in whole pixels, and these are the offsets expected at the end.
  FRapport.Options().FNbRepetitionsPourMassicotage = 4;
  Imprimable({{"", {{"A1"}}}});
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  // Page 1 then its buffer.
  ASSERT_EQ(FCible.FJournaux.size(), 2u);
  const auto& tampon = *FCible.FJournaux[1];
  // The first entry occurs once, so the content was drawn into the buffer a single time. The
  // copies come from replaying it, not from printing the blocks four times.
  EXPECT_EQ(std::count(tampon.begin(), tampon.end(), tampon.front()), 1);
  EXPECT_THAT(tampon, ::testing::Contains(HasSubstr("A1 h=200")));
  EXPECT_THAT(
      essai::JournalPage(FRapport, 1),
      ElementsAre("Rejoue #2 0,0", "Rejoue #2 2481,0", "Rejoue #2 0,3509", "Rejoue #2 2481,3509"));
}

// One numbering case. LibellePage puts the word before the number, and PageUnique asks for a
// number even when the document has a single page.
struct TypeCasNumeros {
  int32_t Pages;
  bool LibellePage;
  bool PageUnique;
  std::vector<std::string> Attendus;
};

class NumerosPagesTest : public RapportEssaiTest,
                         public ::testing::WithParamInterface<TypeCasNumeros> {};

TEST_P(NumerosPagesTest, LesNumerosSeComptentDansLeDocument) {
  const TypeCasNumeros& cas = GetParam();
  TReservationRectsNumeroPage& reservation = FRapport.ReservationRectsNumeroPage();
  // Both settings have to be made before generation, which is when the numbers are written.
  reservation.FLibellePage = cas.LibellePage;
  reservation.FAvecPageDeDocumentUnique = cas.PageUnique;
  std::vector<TypeBlocEssai> blocs;
  for (int32_t page = 0; page < cas.Pages; ++page) {
    // Two blocks of 6000 do not fit on one page, so there is one block per page; the shared name
    // puts the pages in one document.
    TypeBlocEssai bloc{"P" + std::to_string(page + 1), 6000, "doc"};
    // The block reserves a place for the number and does not write it, because the total after the
    // slash depends on pages still to come.
    bloc.ReserverNumero = true;
    blocs.push_back(bloc);
  }
  Imprimable({{"", blocs}});
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), cas.Pages);
  std::vector<std::string> numeros;
  for (int32_t page = 1; page <= cas.Pages; ++page)
    for (const std::string& texte : TextesPage(FRapport, page))
      if (!texte.starts_with("P") || texte.starts_with("Page")) numeros.push_back(texte);
  EXPECT_EQ(numeros, cas.Attendus);
}

// A one-page document gets no number unless this is asked for, in which case it reads 1/1.
INSTANTIATE_TEST_SUITE_P(
    Cas, NumerosPagesTest,
    ::testing::Values(
        TypeCasNumeros{
            5, true, false, {"Page 1/5", "Page 2/5", "Page 3/5", "Page 4/5", "Page 5/5"}},
        TypeCasNumeros{5, false, false, {"1/5", "2/5", "3/5", "4/5", "5/5"}},
        TypeCasNumeros{1, true, false, {}}, TypeCasNumeros{1, true, true, {"Page 1/1"}}));

TEST_F(RapportEssaiTest, ChaqueDocumentCompteSesPagesEtUnDocumentDUnePageNEnAPas) {
  // Without the label, the texts compared below are the bare numbers.
  FRapport.ReservationRectsNumeroPage().FLibellePage = false;
  std::vector<TypeBlocEssai> blocs;
  for (const auto& [texte, document] :
       std::vector<std::pair<std::string, std::string>>{{"A1", "Martin"},
                                                        {"A2", "Martin"},
                                                        {"S1", "Seule"},
                                                        {"Z1", "Zoé"},
                                                        {"Z2", "Zoé"},
                                                        {"Z3", "Zoé"}}) {
    // The third value names the document, and the height again gives each block its own page.
    TypeBlocEssai bloc{texte, 6000, document};
    bloc.ReserverNumero = true;
    blocs.push_back(bloc);
  }
  Imprimable({{"", blocs}});
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 6);
  // Numbering restarts at each document and the total counts that document's pages, not the
  // report's six. The single page of the second one carries its block alone.
  const std::vector<std::vector<std::string>> attendus = {
      {"A1 h=6000", "1/2"}, {"A2 h=6000", "2/2"}, {"S1 h=6000"},
      {"Z1 h=6000", "1/3"}, {"Z2 h=6000", "2/3"}, {"Z3 h=6000", "3/3"}};
  for (int32_t page = 1; page <= 6; ++page)
    EXPECT_EQ(TextesPage(FRapport, page), attendus[page - 1]) << page;
}

TEST_F(RapportEssaiTest, DesNomsQuiDifferentParLaCasseFontDeuxDocuments) {
  // Two blocks of 6000 take two pages, each registered under its own name. Comparing without
  // regard to case would merge them into one document.
  Imprimable({{"", {{"A", 6000, "Bulletin"}, {"B", 6000, "bulletin"}}}});
  FRapport.GenererPages();
  const TListeDocuments& documents = FCible.ListeDocuments();
  ASSERT_EQ(documents.Count(), 2);
  EXPECT_EQ(documents.GetValeur(0)->FNom, "Bulletin");
  EXPECT_EQ(documents.GetValeur(1)->FNom, "bulletin");
}

TEST_F(RapportEssaiTest, UnePageQueLeSecondImprimableContinueResteAuDocumentDuPremier) {
  // Both printables answer for the same source with short blocks, so the second goes on writing on
  // the first one's page. That page already belongs to a document, and the second name creates
  // none.
  Imprimable({{"s", {{"A1", 200, "premier"}}}});
  Imprimable({{"s", {{"B1", 200, "second"}}}});
  Source("s");
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("A1 h=200", "B1 h=200"));
  const TListeDocuments& documents = FCible.ListeDocuments();
  ASSERT_EQ(documents.Count(), 1);
  EXPECT_EQ(documents.GetValeur(0)->FNom, "premier");
  EXPECT_EQ(documents.GetValeur(0)->FPages.Count(), 1);
  // The document that gathers the report's pages counts the page once as well, although two
  // printables wrote on it.
  EXPECT_EQ(documents.DocumentUnique().FPages.Count(), 1);
}

// Records the messages shown.
class TAffichageEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  // Keeps the message and answers at once as if OK had been pressed, so a test never waits for a
  // user.
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string&, int32_t, uint16_t,
                        int32_t, bool, bool) override {
    FMessages.push_back(AMessage);
    return KReponseOK;
  }
  // Does not record anything, so a message sent this way would be missing from FMessages.
  int32_t MessageTemporise(const std::string&, const std::string&, int32_t, int32_t, uint16_t,
                           bool) override {
    return 0;
  }
  std::vector<std::string> FMessages;
};

TEST(ExceptionImpressionTest, TraiterTaitLesInterruptionsEtLesErreursMontreLesAutresAnnoncees) {
  // Lever throws the exception under test, Traitee is the answer expected from Traiter, and
  // Montres lists the messages it should display.
  struct TypeCas {
    std::function<void()> Lever;
    bool Traitee;
    std::vector<std::string> Montres;
  };
  // Interruptions and block errors are handled in silence; the absence of data and announced
  // errors are handled and shown. A plain print exception, like one foreign to printing, is
  // reported as not handled and shows nothing, which leaves it to the caller.
  const std::vector<TypeCas> cas = {
      {[] { throw EExceptionImpressionInterruption(); }, true, {}},
      {[] { throw EExceptionImpressionErreur("bloc"); }, true, {}},
      {[] { throw EExceptionImpressionAucuneDonnee(); }, true, {"Aucune donnée à imprimer !"}},
      {[] { throw EExceptionImpressionAnnoncee("Zone trop petite"); }, true, {"Zone trop petite"}},
      {[] { throw EExceptionImpression("Bloc verrouillé demandé pour impression"); }, false, {}},
      {[] { throw Exception("autre"); }, false, {}},
  };
  for (size_t rang = 0; rang < cas.size(); ++rang) {
    // A new display for each case, so the messages of one do not count in the next.
    const TRef<TAffichageEssai> affichage = Creer<TAffichageEssai>();
    try {
      cas[rang].Lever();
    } catch (const std::exception& erreur) {
      // The exception arrives as a plain std::exception reference, so the sorting depends on its
      // actual type at run time.
      EXPECT_EQ(TExceptionImpression::Traiter(erreur, affichage.get()), cas[rang].Traitee) << rang;
    }
    EXPECT_EQ(affichage->FMessages, cas[rang].Montres) << rang;
  }
}

}  // namespace
}  // namespace calvane
