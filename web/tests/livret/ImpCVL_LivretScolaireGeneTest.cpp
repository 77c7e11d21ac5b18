// The inner pages of the stream booklets: the series' colours and titles, the walk lines of a
// discipline block, and the pages a web PDF run prints for a pupil of Terminale S (the group's
// figures, the competences, the language page with its own header and note, the signatures);
// the vocational pages' blocks and what they print for a CAP pupil.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/Ressources.h"
#include "platform/images/ImageBitmap.h"
#include "platform/processus/ProgrammeLance.h"
#include "printing/moteur/ImpressionDocument.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/RapportMrv.h"
#include "web/livret/CvlGestionGenerationPDF_LivretScolaire.h"
#include "web/livret/ImpCVL_LivretScolaire.h"
#include "web/livret/ImpCVL_LivretScolaireGene.h"
#include "web/livret/ImpCVL_LivretScolairePro.h"
#include "web/livret/ImpCVL_LivretScolaireProAvis.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {
namespace {

// Checks the booklets at two depths: small functions (colours, titles, block heights, shares,
// address lines) are called directly with tables of cases, and whole booklets are generated from a
// test base and read back. The second kind rests on LivretGenePdfTest, whose constructor writes a
// graded pupil with a stream and whose Texte() turns the booklet into a PDF and returns its text.
// Such a test first changes rows in the base or sets FReglages, then calls Texte(), since the text
// reflects the base and the options at the moment of the call. Where text alone is not enough,
// tests read a table, a page object or the journal of drawing calls instead.
TEST(CouleursFiliereGeneraleTest, EachSeriesHasItsColoursAndAnyOtherOriginIsGrey) {
  struct TCas {
    TypeOrigineCreationFiliere Origine;
    // When true, the palette of the series gives way to white and light greys, as the
    // OCF_Pre_Lycee_TerL row shows.
    bool SansCouleur;
    TColor Claire, Moyen, Legere, Legere2;
  };
  // The first two rows expect the same four colours for both years of S, so the palette goes by
  // series and not by year. The ST2DA, OCF_Utilisateur and CAP rows share one grey set, the
  // fallback for an origin without a palette of its own.
  const TCas cas[] = {
      {OCF_Pre_Lycee_1ereS, false, 0xDFA1DE, 0xBF60BE, 0xFFE6FF, 0xEFCDEF},
      {OCF_Pre_Lycee_TerS, false, 0xDFA1DE, 0xBF60BE, 0xFFE6FF, 0xEFCDEF},
      {OCF_Pre_Lycee_TerES, false, 0xA1C7FB, 0x4392FD, 0xE5F1FF, 0xC8DEFC},
      {OCF_Pre_Lycee_1ereST2S, false, 0xAAAAF2, 0x5555E7, 0xE6E6FF, 0xDADAF2},
      {OCF_Pre_Lycee_TermSTMG, false, 0x8DD9D6, 0x3EB3AF, 0xD9FFFE, 0xC2F2F1},
      {OCF_Pre_Lycee_TerST2DA, false, 0xC7C7C7, 0x999999, 0xF0F0F0, 0xE5E5E5},
      {OCF_Utilisateur, false, 0xC7C7C7, 0x999999, 0xF0F0F0, 0xE5E5E5},
      {OCF_Pre_Pro_CAP2Services, false, 0xC7C7C7, 0x999999, 0xF0F0F0, 0xE5E5E5},
      {OCF_Pre_Lycee_TerL, true, clWhite, 0xF0F0F0, 0xF0F0F0, 0xFFFFFF},
  };
  for (const TCas& un : cas) {
    const TypeCouleursFiliere couleurs = CouleursFiliereGenerale(un.Origine, un.SansCouleur);
    EXPECT_EQ(couleurs.Claire, un.Claire) << static_cast<int>(un.Origine);
    EXPECT_EQ(couleurs.Moyen, un.Moyen) << static_cast<int>(un.Origine);
    EXPECT_EQ(couleurs.Legere, un.Legere) << static_cast<int>(un.Origine);
    EXPECT_EQ(couleurs.Legere2, un.Legere2) << static_cast<int>(un.Origine);
    // Rien has no column in the table because it is the same grey whatever the series, with or
    // without colours.
    EXPECT_EQ(couleurs.Rien, 0xF0F0F0u) << static_cast<int>(un.Origine);
  }
}

// The year and the series both come from the origin alone. An origin that belongs to no series is
// treated as the first year of S, for the class title as well as for the headings; an empty
// heading means that the series has no section of that kind.
TEST(CouleursFiliereGeneraleTest, TheClassTitleAndTheKindsHeadingsFollowTheSeries) {
  EXPECT_EQ(TitreFiliereGenerale(OCF_Pre_Lycee_TerS), "Classe terminale série S");
  EXPECT_EQ(TitreFiliereGenerale(OCF_Pre_Lycee_1ereSTMG), "Classe de première série STMG");
  EXPECT_EQ(TitreFiliereGenerale(OCF_Pre_Lycee_TerST2DA), "Classe terminale série STD2A");
  EXPECT_EQ(TitreFiliereGenerale(OCF_Utilisateur), "Classe de première série S");
  using D = TGestionnaireDicoDestitres;
  // EnsCommun and EnsSpecifique are asked for the same origin: the common heading names both STI2D
  // and STL, while the specific one names STI2D alone.
  EXPECT_EQ(D::TitreDOrigineEtGenre(OCF_Pre_Lycee_TerSTI2D, EnsCommun),
            "ENSEIGNEMENTS COMMUNS AUX SÉRIES STI2D ET STL");
  EXPECT_EQ(D::TitreDOrigineEtGenre(OCF_Pre_Lycee_TerSTI2D, EnsSpecifique),
            "ENSEIGNEMENTS OBLIGATOIRES SPÉCIFIQUES À LA SÉRIE STI2D");
  // An origin of no series reads as the first year of S: no speciality heading there.
  EXPECT_EQ(D::TitreDOrigineEtGenre(OCF_Utilisateur, EnsSpecifiqueOptionnel),
            "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE S : UN ENSEIGNEMENT OBLIGATOIRE AU CHOIX DE "
            "L'ÉLÈVE");
  EXPECT_EQ(D::TitreDOrigineEtGenre(OCF_Utilisateur, EnsSpecialite), "");
  EXPECT_EQ(D::TitreDOrigineEtGenre(OCF_Pre_Lycee_TerST2S, EnsLVFacultative), "");
}

// The height is the larger of five lines per service, counted as at least one service, and one
// line per item. Four services with three items give max(20, 3) = 20, two services with twelve
// items give max(10, 12) = 12, and an empty block still takes 5.
TEST(BlocsLivretFiliereTest, AServiceTakesFiveLinesAndMoreItemsLengthenTheBlock) {
  struct TCas {
    size_t Services;
    size_t Items;
    int32_t Lignes;
  };
  for (const TCas& un :
       std::vector<TCas>{{0, 0, 5}, {1, 0, 5}, {1, 7, 7}, {4, 3, 20}, {2, 12, 12}}) {
    TypeLigneLivretFiliere bloc;
    // The height depends on the counts, so the same service number and the same item are repeated
    // as filler.
    bloc.Services.assign(un.Services, 9);
    bloc.Items.assign(un.Items, {"item", 1});
    EXPECT_EQ(NombreLignesBloc(bloc), un.Lignes) << un.Services << " " << un.Items;
  }
  TypeLigneLivretFiliere bloc;
  bloc.Services = {1, 2};
  bloc.Items.assign(12, {"item", 1});
  EXPECT_EQ(ServiceDeLigne(bloc, 0), 0);
  EXPECT_EQ(ServiceDeLigne(bloc, 4), 0);
  EXPECT_EQ(ServiceDeLigne(bloc, 5), 1);
  EXPECT_EQ(ServiceDeLigne(bloc, 9), 1);
  EXPECT_EQ(ServiceDeLigne(bloc, 10), -1);
  TypeLigneLivretFiliere titre;
  // A title block escapes the five-line minimum: it takes one line, and that line belongs to no
  // service.
  titre.EstTitre = true;
  EXPECT_EQ(NombreLignesBloc(titre), 1);
  EXPECT_EQ(ServiceDeLigne(titre, 0), -1);
}

// A discipline without grades and without service stays when one of its items is evaluated,
// and takes a line per item.
TEST(BlocsLivretFiliereTest, ADisciplineWithoutGradesStaysWhenAnItemIsEvaluated) {
  struct TCas {
    bool SansNotation;
    // 0 stands for an item that has not been evaluated.
    int32_t Evaluation;
    bool AvecDisciplineSansService;
    size_t Blocs;
  };
  // An evaluated item saves a discipline when SansNotation is set and not otherwise: the third
  // case has the same evaluation as the first and is dropped. The last case shows the other way
  // in, where the option keeps a graded discipline with nothing evaluated.
  const TCas cas[] = {
      {true, 2, false, 1}, {true, 0, false, 0}, {false, 2, false, 0}, {false, 0, true, 1}};
  for (const TCas& un : cas) {
    TypeLigneLivretFiliere ligne;
    ligne.Libelle = "ATELIER ARTISTIQUE";
    ligne.SansNotation = un.SansNotation;
    // The varying evaluation sits on the middle item, so one evaluated item anywhere in the list
    // has to be enough.
    ligne.Items = {{"Créer", 0}, {"Présenter", un.Evaluation}, {"Analyser", 0}};
    EXPECT_EQ(ConstruireBlocsLivretFiliere({ligne}, un.AvecDisciplineSansService).size(), un.Blocs)
        << un.SansNotation << " " << un.Evaluation;
  }
  TypeLigneLivretFiliere atelier;
  atelier.SansNotation = true;
  atelier.Items.assign(3, {"item", 1});
  // Without grades the five-line minimum does not apply: three items give 3 lines. With no item
  // left the height stays at 1, so a block never shrinks to nothing.
  EXPECT_EQ(NombreLignesBloc(atelier), 3);
  atelier.Items.clear();
  EXPECT_EQ(NombreLignesBloc(atelier), 1);
}

// A workshop whose data is its yearly appraisal keeps its block without any evaluated item.
TEST(BlocsLivretFiliereTest, AWorkshopWithAYearlyAppraisalStays) {
  TypeLigneLivretFiliere atelier;
  atelier.Libelle = "ATELIER ARTISTIQUE";
  atelier.SansNotation = true;
  atelier.Items = {{"Créer", 0}};
  EXPECT_TRUE(ConstruireBlocsLivretFiliere({atelier}, false).empty());
  // The item keeps its evaluation of 0, so this flag alone makes the difference between the two
  // calls.
  atelier.AvecDonnees = true;
  EXPECT_EQ(ConstruireBlocsLivretFiliere({atelier}, false).size(), 1u);
}

// The items stay on the first block of a discipline cut into blocks of four.
TEST(BlocsLivretFiliereTest, OnlyTheFirstBlockOfACutDisciplineCarriesItsItems) {
  TypeLigneLivretFiliere ligne;
  ligne.Libelle = "MATHEMATIQUES";
  // Five services at four per block give a block of four and a block of one.
  ligne.Services = {1, 2, 3, 4, 5};
  ligne.Items = {{"Raisonner", 2}};
  const std::vector<TypeLigneLivretFiliere> blocs = ConstruireBlocsLivretFiliere({ligne}, false);
  // Stops the test on a wrong count, because the next lines index both blocks.
  ASSERT_EQ(blocs.size(), 2u);
  EXPECT_EQ(blocs[0].Items.size(), 1u);
  EXPECT_TRUE(blocs[1].Items.empty());
}

// Runs a program to its end and returns what it wrote. The wait is bounded at two minutes; if no
// exit code comes back in that time, the code is -1, which a check against 0 reports as a failure.
// Callers that do not care about the code leave ACode null.
std::string Executer(const std::vector<std::string>& AArguments, int* ACode = nullptr) {
  TProgrammeLance programme(AArguments, {});
  const int code = programme.AttendreFin(std::chrono::minutes(2)).value_or(-1);
  if (ACode) *ACode = code;
  return programme.Sortie();
}

// Martin of 3A, in Terminale S, has 10 and 14 in maths in the first term (service of
// "Titulaire"); maths lists the item "Raisonner", which he masters (3).
class LivretGenePdfTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // gtest calls this once per suite, before its first test. The parameterised suite derived from
  // this fixture inherits it, so it can run twice in the same process and has to bear repetition.
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }

  // gtest builds a new fixture object for each test, so these rows are written again every time.
  // The two grades give a first-term average of (10 + 14) / 2 = 12, the figure that later tests
  // look for as "12" or "12.00".
  LivretGenePdfTest() {
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(14));
    // All three terms are set up although the grades fall in the first: the tests expect lines for
    // Trim1 to Trim3, graded or not.
    for (const int32_t terme : {0, 1, 2}) {
      ReglagesClasse(F3A, T(kIndiceTrimestre1 + terme), N(1));
      Reglages(FServiceT, T(kIndiceTrimestre1 + terme), true);
    }
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.OrigineCreation = OCF_Pre_Lycee_TerS;
    filiere.LibelleCourt = "Terminale S";
    FFiliere = Table<TXiFiliere>().Creer(filiere);
    // The record is read, changed and written back whole, so the fields not touched here keep
    // their values. The other changes to existing rows follow the same pattern.
    TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
    eleve.NumeroFiliere = FFiliere;
    Table<TXiEleve>().Modifier(FEleve3A, eleve);
    // Has to come after the stream is created, since Enseignement writes FFiliere into the row it
    // makes.
    FMathsLS = Enseignement("MATHEMATIQUES", EnsCommun, 1);
    const uint32_t maths = FMathsLS;
    TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
    item.NumeroEnseignementLivretScolaire = maths;
    // Rank 1 is taken here; a test that adds items to maths goes on from 2.
    item.RangAffichage = 1;
    item.Libelle = "Raisonner";
    const uint32_t raisonner = Table<TXiItemLivretScolaire>().Creer(item);
    Table<TXiEvaluationLivretScolaire>().Creer(
        TypeEvaluationLivretScolaire{0, FEleve3A, raisonner, 3});
  }

  // Creates the meta-subject, the correspondence that ties it to the pupil's service FServiceT,
  // and the line of the stream's booklet. The number returned is that of the booklet line, the one
  // competence items hang from. Because of the correspondence, the teaching prints with the grades
  // of FServiceT; a test that needs a discipline without service writes its rows by hand instead.
  uint32_t Enseignement(const char* ALibelle, TypeGenreEnseignement AGenre, int32_t ARang) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    const uint32_t numero = Table<TXiMetaMatiere>().Creer(meta);
    Table<TXiCorrespondanceLivretScolaire>().Creer(
        TypeCorrespondanceLivretScolaire{0, numero, AGenre, FServiceT, FEleve3A});
    return Table<TXiEnseignementLivretScolaire>().Creer(
        TypeEnseignementLivretScolaire{0, FFiliere, numero, AGenre, ARang});
  }

  // The text of the pupil's booklet as a web PDF run prints it, the document checked.
  std::string Texte(bool AAvecNomsProfesseurs = false, bool AAvecScolarite = false,
                    bool AAvecAvis = false, bool AAvecParcours = false) {
    namespace fs = std::filesystem;
    // The random name keeps tests that run at the same time from writing over each other's file.
    const fs::path chemin =
        fs::temp_directory_path() / ("livret_gene_" + TQSFactoryGUID::CreateGUIDHexa() + ".pdf");
    // The target holds on to the report, so the report is declared first and is destroyed last.
    TRapportMrv rapport(*FBase);
    TCibleRapportGenerationPDF cible(rapport);
    cible.InitPDF(false);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
    // The general preparation comes first, so that the flags below are applied on top of its
    // values and are not overwritten by it.
    TGestionGenerationPDF_LivretScolaire::PreparerOptions(imprimable->OptionsLivret(), true);
    imprimable->OptionsLivret().FAvecNomProfAvantSignature = AAvecNomsProfesseurs;
    imprimable->OptionsLivret().FAvecPageScolarite = AAvecScolarite;
    imprimable->OptionsLivret().FAvecPageAvis = AAvecAvis;
    imprimable->OptionsLivret().FAvecPageParcours = AAvecParcours;
    // Runs after the preparation and the four flags, so a test's own settings win over both; one
    // test even prepares the options again from here. It has to stay before Init and the
    // generation to have its effect on the pages.
    if (FReglages) FReglages(imprimable->OptionsLivret());
    imprimable->Init(F3A, {FEleve3A});
    rapport.GenererPages();
    std::string texte;
    // One pupil must give exactly one document. This is an expectation and not an assertion, so a
    // failure still reaches the release of the target and the pages below.
    EXPECT_EQ(cible.ListeDocuments().Count(), 1);
    // Null when nothing was generated; the text returned is then empty and the caller's searches
    // fail with a readable message instead of a crash.
    const TDocument* document =
        cible.ListeDocuments().Count() > 0 ? cible.ListeDocuments().GetValeur(0) : nullptr;
    std::vector<uint8_t> octets;
    if (document != nullptr && cible.GenererUnDocumentPDF(*document, &octets)) {
      // The stream is a temporary, closed at the end of this statement. The bytes are therefore on
      // disk before the programs below open the file.
      std::ofstream(chemin, std::ios::binary)
          .write(reinterpret_cast<const char*>(octets.data()),
                 static_cast<std::streamsize>(octets.size()));
      int code = -1;
      // qpdf checks the structure of the file; an exit code other than 0 fails the test, with the
      // program's own output as the message.
      const std::string controle = Executer({"/usr/bin/qpdf", "--check", chemin.string()}, &code);
      EXPECT_EQ(code, 0) << controle;
      // The dash sends the text to standard output. pdftotext ends a page with a form feed, which
      // is what the tests on page order look for.
      texte = Executer({"/usr/bin/pdftotext", chemin.string(), "-"});
      // Restricted to page 1, the cover in a stream booklet. The listing is stored because the
      // file is removed before the test can ask about its images.
      FImagesPage1 =
          Executer({"/usr/bin/pdfimages", "-list", "-f", "1", "-l", "1", chemin.string()});
    }
    // Released only after the last use of document, which comes from the target's own list.
    cible.LibererPDF();
    rapport.LibererPages();
    // With an error code, a failed removal does not throw and cannot hide the result of the test.
    std::error_code erreur;
    fs::remove(chemin, erreur);
    return texte;
  }

  // Changes the origin of the existing stream instead of creating another, so the pupil and the
  // teachings stay attached to it. The origin decides which booklet comes out: a CAP origin, for
  // example, turns the general pages into the vocational ones.
  void Origine(TypeOrigineCreationFiliere AOrigine) {
    TypeFiliere filiere = Table<TXiFiliere>().Donnees(FFiliere);
    filiere.OrigineCreation = AOrigine;
    Table<TXiFiliere>().Modifier(FFiliere, filiere);
  }

  // 3A's level, of that origin.
  void Niveau(TypeOrigineCreationNiveau AOrigine) {
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.OrigineCreation = AOrigine;
    // The label is built from the origin, so levels of different origins made in one test have
    // different names.
    niveau.Libelle = "NIVEAU" + std::to_string(static_cast<int>(AOrigine));
    const uint32_t numero = Table<TXiNiveau>().Creer(niveau);
    // The class is moved to the new level. A second call creates another level and moves the class
    // again, which lets one test compare two levels.
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    classe.NumeroNiveau = numero;
    Table<TXiClasse>().Modifier(F3A, classe);
  }
  // Asks the page object for its filled rows without generating any page, so a test can check row
  // numbers that the printed text does not show.
  std::vector<TLivretGenePageScolarite::TypeRangeeScolarite> Scolarite() {
    TRapportMrv rapport(*FBase);
    auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
    return TLivretGenePageScolarite(*imprimable, FEleve3A, F3A).RangeesRemplies();
  }

  // A header row of that label, its five lines and a 40 x 20 logo.
  uint32_t EnteteEssai(const std::string& ALibelle) {
    TypeEnteteCP entete = Table<TXiEntete>().NouvelArticle();
    entete.Libelle = ALibelle;
    const char* const lignes[] = {"  LYCÉE PASTEUR ", "12 rue des Écoles", "69001 Lyon",
                                  "Tél. 04 00 00 00 00", "Académie de Lyon"};
    // The loop is bounded by kNombreLignesLogo and not by the array, so the array above must hold
    // at least that many lines.
    for (size_t rang = 0; rang < kNombreLignesLogo; ++rang) entete.Texte[rang] = lignes[rang];
    // One value per pixel, 40 x 20 = 800, all of one colour; the leading FF is the alpha byte and
    // makes them opaque.
    std::vector<uint32_t> pixels(40 * 20, 0xFF2050A0u);
    entete.Logo =
        TImageBitmap::DePixelsARGB(40, 20, pixels, TypeFormatImage::Jpeg)->EnregistrerJPEG(90);
    return Table<TXiEntete>().Creer(entete);
  }
  // The images pdfimages lists on the first page.
  size_t ImagesPremierePage() const {
    // pdfimages prints two heading lines and then one line per image: three lines mean one image.
    // Two lines or fewer, including an empty listing, give 0, and the test before the subtraction
    // keeps the unsigned value from wrapping round.
    const size_t lignes =
        static_cast<size_t>(std::count(FImagesPage1.begin(), FImagesPage1.end(), '\n'));
    return lignes > 2 ? lignes - 2 : 0;
  }

  // The pupil's stream; Origine changes this row in place.
  uint32_t FFiliere = 0;
  // Optional last adjustment of the options, empty by default. It stays in force for all later
  // calls of Texte() in the same test until it is replaced.
  std::function<void(TOptionsLivretScolaire&)> FReglages;
  // Filled by Texte(), so ImagesPremierePage() speaks of the last booklet generated and gives 0
  // before the first.
  std::string FImagesPage1;
  // The maths line of the stream's booklet, kept so that a test can add items under it.
  uint32_t FMathsLS = 0;
};

// A discipline of more competence items than a page holds prints them all, over pages.
TEST_F(LivretGenePdfTest, ADisciplineTallerThanAPagePrintsAllItsItems) {
  // Starts at 2 because the fixture already made item 1, which brings the list to 70. The added
  // items have no evaluation and must print all the same, as the discipline is kept by its graded
  // service.
  for (int32_t rang = 2; rang <= 70; ++rang) {
    TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
    item.NumeroEnseignementLivretScolaire = FMathsLS;
    item.RangAffichage = rang;
    item.Libelle = "Competence numero " + std::to_string(rang) + " du programme";
    Table<TXiItemLivretScolaire>().Creer(item);
  }
  const std::string texte = Texte();
  // The blank after "numero 2" matters: without it the search would also be satisfied by items 20
  // to 29.
  for (const char* attendu : {"Raisonner", "Competence numero 2 ", "Competence numero 70", "Trim1"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The discipline goes on on a later page under its name.
  const size_t suite = texte.find("Competence numero 70");
  // Stops here if the item is missing: given npos as its starting point, the backward search below
  // would cover the whole text.
  ASSERT_NE(suite, std::string::npos);
  EXPECT_NE(texte.rfind('\f', suite), std::string::npos) << "a page break before the last item";
}

TEST_F(LivretGenePdfTest, TheInnerPageGivesTheGroupsFiguresTheCompetencesAndTheSignatures) {
  // With every argument left at false, the schooling, opinion and pathway pages and the teachers'
  // names are all switched off. The expected texts are pieces of printed lines, because a heading
  // wrapped over several lines comes back from the PDF cut at the same places.
  const std::string texte = Texte();
  for (const char* attendu : {"Classe terminale série S",
                              "année scolaire",
                              "Disciplines",
                              "Évaluation",
                              "chiffrée",
                              "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S",
                              "MATHEMATIQUES",
                              "Moyennes",
                              "Trim1",
                              "Trim3",
                              "Année",
                              "Effectif du groupe :",
                              "Répartition des moyennes",
                              "annuelles individuelles (%)",
                              "<8",
                              "≥ 12",
                              "100.0 %",
                              "Moyenne annuellle",
                              "aux programmes d'enseignement",
                              "Compétences attendues :",
                              "4 - bien maîtrisées",
                              "Raisonner",
                              "X",
                              "Appréciation générale",
                              "professeur(s)"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // Martin's 12 in the first term.
  EXPECT_NE(texte.find("12"), std::string::npos) << texte;
  // Without a language the page has neither the European scale nor its note; the web PDF
  // writes no teacher's name.
  for (const char* absent : {"LANGUES VIVANTES", "CECRL", "NB: pour le lycée", "Titulaire"})
    EXPECT_EQ(texte.find(absent), std::string::npos) << absent << "\n" << texte;
}

TEST_F(LivretGenePdfTest, TheLanguagesBeginTheirOwnPageWithTheEuropeanScaleAndItsNote) {
  // Rank 2 puts the language after maths. It goes through the same graded service, so it has
  // grades to print.
  Enseignement("ANGLAIS LV1", EnsLV, 2);
  const std::string texte = Texte();
  const size_t langues = texte.find("LANGUES VIVANTES");
  ASSERT_NE(langues, std::string::npos) << texte;
  // The maths page ends before the languages' page.
  EXPECT_LT(texte.find("Raisonner"), langues);
  EXPECT_NE(texte.find('\f'), std::string::npos);
  EXPECT_LT(texte.find('\f'), langues);
  // The search starts at the languages' heading, so a text found earlier in the booklet does not
  // count.
  for (const char* attendu :
       {"au cadre européen commun de référence", "pour les langues (CECRL)",
        "A1 - utilisateur élémentaire, niveau introductif",
        "C2 - utilisateur expérimenté, maîtrise", "ENSEIGNEMENTS OBLIGATOIRES DE LANGUES VIVANTES",
        "et sur l'appropriation du contenu",
        "NB: pour le lycée d'enseignement général et technologique"})
    EXPECT_NE(texte.find(attendu, langues), std::string::npos) << attendu << "\n" << texte;
}

// The artistic workshop, with no service of Martin's, prints once one of its items is evaluated.
TEST_F(LivretGenePdfTest, AWorkshopWithoutServicePrintsOnceAnItemIsEvaluated) {
  // The rows are written by hand because Enseignement would also create the correspondence with
  // FServiceT, and the workshop would then have a service.
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = "ATELIER ARTISTIQUE";
  const uint32_t atelier =
      Table<TXiEnseignementLivretScolaire>().Creer(TypeEnseignementLivretScolaire{
          0, FFiliere, Table<TXiMetaMatiere>().Creer(meta), EnsFacultatif, 3});
  TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
  item.NumeroEnseignementLivretScolaire = atelier;
  item.RangAffichage = 1;
  item.Libelle = "Présenter une oeuvre";
  const uint32_t presenter = Table<TXiItemLivretScolaire>().Creer(item);
  // The first booklet has the item but no evaluation. The evaluation is the one thing added before
  // the second, so it alone accounts for the block's appearance.
  EXPECT_EQ(Texte().find("ATELIER ARTISTIQUE"), std::string::npos);
  Table<TXiEvaluationLivretScolaire>().Creer(
      TypeEvaluationLivretScolaire{0, FEleve3A, presenter, 4});
  const std::string texte = Texte();
  for (const char* attendu :
       {"ATELIER ARTISTIQUE", "Présenter une oeuvre", "ENSEIGNEMENTS FACULTATIFS"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// A discipline printed without service writes the yearly appraisal given to the discipline at
// the class's level; one given at another level neither prints nor keeps the block.
struct TCasDisciplineSansService {
  // The label is the one thing that differs between a workshop's rows and those of a graded
  // discipline, both being created as EnsFacultatif. It therefore decides whether an appraisal
  // alone can keep the block.
  const char* Discipline;
  bool ItemEvalue;
  bool AuNiveauDeLaClasse;
  // Copied to the option of the same name; it lets in a discipline that has neither a service nor
  // an evaluated item.
  bool AvecDisciplineSansService;
  // Judged by whether the item's label prints, since the item belongs to the block whether it is
  // evaluated or not.
  bool BlocAttendu;
  bool AppreciationAttendue;
};

// gtest finds this operator by the type of its argument and uses it to describe the failing case
// in words. It has to stay in the namespace of the struct to be found.
std::ostream& operator<<(std::ostream& AFlux, const TCasDisciplineSansService& ACas) {
  return AFlux << ACas.Discipline << (ACas.ItemEvalue ? ", item évalué" : "")
               << (ACas.AuNiveauDeLaClasse ? ", au niveau de la classe" : ", à un autre niveau")
               << (ACas.AvecDisciplineSansService ? ", avec les disciplines sans service" : "");
}

// The fixture already derives from gtest's Test, so the parameter interface is all that has to be
// added. Each case gets the full base that the fixture's constructor writes.
class LivretDisciplineSansServiceTest
    : public LivretGenePdfTest,
      public ::testing::WithParamInterface<TCasDisciplineSansService> {};

TEST_P(LivretDisciplineSansServiceTest, PrintsTheDisciplinesOwnYearlyAppraisal) {
  const TCasDisciplineSansService& un = GetParam();
  // Gives the class a level before its number is read on the next line; the appraisal is stored
  // against that number.
  Niveau(OCN_Pre_TERMINALE);
  const uint32_t niveauClasse = Table<TXiClasse>().Donnees(F3A).NumeroNiveau;
  // A level that no class here belongs to, so an appraisal stored against it must be ignored.
  TypeNiveau autre = Table<TXiNiveau>().NouvelArticle();
  autre.Libelle = "AUTRE NIVEAU";
  const uint32_t autreNiveau = Table<TXiNiveau>().Creer(autre);
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = un.Discipline;
  const uint32_t numeroMeta = Table<TXiMetaMatiere>().Creer(meta);
  // No correspondence is created for this teaching, which is what leaves it without service.
  const uint32_t enseignement = Table<TXiEnseignementLivretScolaire>().Creer(
      TypeEnseignementLivretScolaire{0, FFiliere, numeroMeta, EnsFacultatif, 3});
  TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
  item.NumeroEnseignementLivretScolaire = enseignement;
  item.RangAffichage = 1;
  item.Libelle = "Interpreter une oeuvre";
  const uint32_t numeroItem = Table<TXiItemLivretScolaire>().Creer(item);
  if (un.ItemEvalue)
    Table<TXiEvaluationLivretScolaire>().Creer(
        TypeEvaluationLivretScolaire{0, FEleve3A, numeroItem, 2});
  // The appraisal is tied to the pupil, the meta-subject and a level, not to a service. That is
  // why it can print for a discipline that has none.
  Table<TXiAppreciationAnnuelle>().Creer(TypeAppreciationAnnuelle{
      0, FEleve3A, numeroMeta, un.AuNiveauDeLaClasse ? niveauClasse : autreNiveau, 0, false,
      "Une pratique assidue et inventive"});
  // The case is captured by reference, which holds because the parameter outlives the test body
  // where Texte() calls this function.
  FReglages = [&un](TOptionsLivretScolaire& AOptions) {
    AOptions.FAvecDisciplineSansService = un.AvecDisciplineSansService;
  };
  const std::string texte = Texte();
  EXPECT_EQ(texte.find("Interpreter une oeuvre") != std::string::npos, un.BlocAttendu) << texte;
  EXPECT_EQ(texte.find("Une pratique assidue") != std::string::npos, un.AppreciationAttendue)
      << texte;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LivretDisciplineSansServiceTest,
    ::testing::Values(
        // A workshop kept by its item, by its appraisal alone, or by its item only when the
        // appraisal is of another level; nothing of it without either at the class's level.
        TCasDisciplineSansService{"ATELIER ARTISTIQUE", true, true, false, true, true},
        TCasDisciplineSansService{"ATELIER ARTISTIQUE", false, true, false, true, true},
        TCasDisciplineSansService{"ATELIER ARTISTIQUE", true, false, false, true, false},
        TCasDisciplineSansService{"ATELIER ARTISTIQUE", false, false, false, false, false},
        // A graded discipline without service prints only on the option, with its appraisal.
        TCasDisciplineSansService{"PHILOSOPHIE", false, true, true, true, true},
        TCasDisciplineSansService{"PHILOSOPHIE", false, true, false, false, false}));

TEST_F(LivretGenePdfTest, WithTheTeachersNamesTheSignatureColumnNamesThem) {
  EXPECT_NE(Texte(true).find("Titulaire"), std::string::npos);
}

// Première starts at row 10 and Terminale at row 12; a repeated year moves one row down, to 11 or
// 13. A level with no row for the current year gives -1, and repeating does not change that: the
// OCN_Utilisateur case is a repeater.
TEST(LivretScolariteTest, TheCurrentYearsRowFollowsTheLevelAndARepeatedYear) {
  struct TCas {
    TypeOrigineCreationNiveau Niveau;
    bool Redoublant;
    int32_t Rangee;
  };
  const TCas cas[] = {{OCN_Pre_1ERE, false, 10},      {OCN_Pre_1ERE, true, 11},
                      {OCN_Pre_TERMINALE, false, 12}, {OCN_Pre_TERMINALE, true, 13},
                      {OCN_Pre_2ND, false, -1},       {OCN_Utilisateur, true, -1}};
  for (const TCas& un : cas)
    EXPECT_EQ(TLivretGenePageScolarite::RangeeAnneeCourante(un.Niveau, un.Redoublant), un.Rangee)
        << static_cast<int>(un.Niveau) << " " << un.Redoublant;
}

TEST_F(LivretGenePdfTest, ASecondePupilsSchoolingTableIsEmptyATerminalePupilsHoldsTheYear) {
  // For this level RangeeAnneeCourante gives -1, so the current year adds no row, and the pupil
  // has no earlier schooling to show either.
  Niveau(OCN_Pre_2ND);
  EXPECT_TRUE(Scolarite().empty());
  Niveau(OCN_Pre_TERMINALE);
  const auto rangees = Scolarite();
  // No previous establishment: the current year alone.
  ASSERT_EQ(rangees.size(), 1u);
  // The first of the two Terminale rows, as the pupil is not repeating the year.
  EXPECT_EQ(rangees[0].Rangee, 12);
  EXPECT_EQ(rangees[0].Annee, "2025 - 2026");
  const std::string texte = Texte(false, true);
  for (const char* attendu :
       {"nom de l'élève", "prénoms", "date de naissance", "Scolarité au collège et au lycée",
        "Classes (1)", "Année scolaire", "Établissement", "Commune (2)", "6e", "Terminale", "(3)",
        "(3) La seconde ligne de chaque classe est prévue pour un éventuel redoublement."})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The schooling page comes before the inner page.
  EXPECT_LT(texte.find("Scolarité au collège"), texte.find("Classe terminale série S"));
  // The page depends on its option: the same pupil and level print without it by default.
  EXPECT_EQ(Texte().find("Scolarité au collège"), std::string::npos);
}

// The whole part is padded with a zero to two digits and grows when it needs three: 5 gives
// "05.00", 100 / 3 is cut to "33.33" and 100 gives "100.00".
TEST(LivretAvisTest, ASharePrintsWithTwoWholeDigitsAndTwoDecimals) {
  EXPECT_EQ(PartAvisSerie(5), "05.00");
  EXPECT_EQ(PartAvisSerie(100.0 / 3), "33.33");
  EXPECT_EQ(PartAvisSerie(100), "100.00");
  EXPECT_EQ(PartAvisSerie(0), "00.00");
}

// Martin alone in Terminale S: without an opinion the boxes carry no share; with "Favorable"
// the series is all favourable and the head teacher's comment shows.
TEST_F(LivretGenePdfTest, TheOpinionPageGivesTheSeriesSharesOnceThePupilHasAnOpinion) {
  // No opinion has been recorded yet. The pupil already counts in the series, so a count above 0
  // does not mean that there are shares to print.
  const TypeAvisSerieLivret sans = AvisSerieLivret(*FBase, FEleve3A, F3A);
  EXPECT_EQ(sans.Effectif, 1);
  EXPECT_FALSE(sans.AvecAvis());
  std::string texte = Texte(false, false, true);
  for (const char* attendu : {"Avis en vue de l'examen du baccalauréat",
                              "Très favorable : __________", "Doit faire ses preuves : __________",
                              "Effectif de la série : 1", "Visa du président du jury"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The level has to be in place before the information row below, which is stored for the pupil
  // at the class's level.
  Niveau(OCN_Pre_TERMINALE);
  TypeAvisChefDEtablissement favorable = Table<TXiAvisChefDEtablissement>().NouvelArticle();
  favorable.Libelle = "Favorable";
  favorable.OrigineCreation = OCACDE_Favorable;
  favorable.Actif = true;
  TypeInfosLivretScolaireEleve infos = Table<TXiInfosLivretScolaireEleve>().NouvelArticle();
  infos.NumeroEleve = FEleve3A;
  infos.NumeroNiveau = Table<TXiClasse>().Donnees(F3A).NumeroNiveau;
  infos.NumeroAvisChefDetablissement = Table<TXiAvisChefDEtablissement>().Creer(favorable);
  infos.Commentaire = "Élève sérieux";
  Table<TXiInfosLivretScolaireEleve>().Creer(infos);
  const TypeAvisSerieLivret avec = AvisSerieLivret(*FBase, FEleve3A, F3A);
  EXPECT_TRUE(avec.AvecAvis());
  // Index 1 is the share of "Favorable". With one pupil in the series the share is 1 out of 1,
  // that is 100.
  EXPECT_EQ(avec.Parts[1], 100);
  texte = Texte(false, false, true);
  // The capital F keeps "Favorable : 100.00 %" from matching inside the "Très favorable" line,
  // which must read 00.00 % now that shares are printed.
  for (const char* attendu : {"Très favorable : 00.00 %", "Favorable : 100.00 %", "Élève sérieux"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// The pathway page's B2i boxes follow Martin's level of "INFCOM" at "P4", on no other palier.
TEST_F(LivretGenePdfTest, ThePathwayPagesB2iFollowsTheLevelOfItsPillarAndPalier) {
  // Three results are possible: -1 while there is no level for the right pillar and palier, 0 for
  // a level that is not acquired, 1 for an acquired one. The steps below go through them in that
  // order on a single relation row.
  EXPECT_EQ(AttestationB2iLivret(*FBase, FEleve3A), -1);
  // The base may hold the national presets already.
  uint32_t numeroPilier = Table<TXiPilierDeCompetence>().PilierDeCode("INFCOM", true);
  // 0 means that the code is not in the table. An existing pillar is used again, so the base never
  // holds two under this code.
  if (numeroPilier == 0) {
    TypePilierDeCompetence pilier = Table<TXiPilierDeCompetence>().NouvelArticle();
    pilier.Code = pilier.Libelle = "INFCOM";
    pilier.Ordre = 77;
    numeroPilier = Table<TXiPilierDeCompetence>().Creer(pilier);
  }
  // Returns the palier of that code, created when it is missing. The order is taken from the
  // second character, so "P3" gives 3; the code must have a digit there.
  const auto palier = [&](const char* ACode) {
    if (const uint32_t present = Table<TXiPalier>().ChercherParCode(ACode)) return present;
    TypePalier article = Table<TXiPalier>().NouvelArticle();
    article.Code = article.Libelle = ACode;
    article.Ordre = ACode[1] - '0';
    return Table<TXiPalier>().Creer(article);
  };
  const uint32_t p3 = palier("P3");
  const uint32_t p4 = palier("P4");
  // Levels are looked up by origin and not by label, since an existing one may be worded
  // differently.
  const auto niveau = [&](TypeOrigineCreationNiveauDAcquisition AOrigine, const char* ALibelle) {
    for (const uint32_t present : Table<TXiNiveauDAcquisition>())
      if (Table<TXiNiveauDAcquisition>().Donnees(present).OrigineCreation == AOrigine)
        return present;
    TypeNiveauDAcquisition article = Table<TXiNiveauDAcquisition>().NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Libelle = article.Abreviation = ALibelle;
    // Adding the origin gives two levels created here different orders.
    article.Ordre = 100 + static_cast<int32_t>(AOrigine);
    return Table<TXiNiveauDAcquisition>().Creer(article);
  };
  const uint32_t acquis = niveau(OCNDA_Acquis, "Acquis");
  const uint32_t nonAcquis = niveau(OCNDA_NonAcquis, "Non acquis");
  auto& relations = Table<TXiRelationElevePilierDeCompetence>();
  TypeRelationElevePilierDeCompetence relation = relations.NouvelArticle();
  relation.NumeroEleve = FEleve3A;
  relation.NumeroPilierDeCompetence = numeroPilier;
  relation.NumeroPalier = p3;
  relation.NumeroNiveauDAcquisition = acquis;
  const uint32_t numero = relations.Creer(relation);
  // The level is acquired, but at P3: the result must stay at -1, as if nothing were recorded.
  EXPECT_EQ(AttestationB2iLivret(*FBase, FEleve3A), -1);
  // The stored row is read again, so the updates below start from what the table holds.
  relation = relations.Donnees(numero);
  relation.NumeroPalier = p4;
  relation.NumeroNiveauDAcquisition = nonAcquis;
  relations.Modifier(numero, relation);
  EXPECT_EQ(AttestationB2iLivret(*FBase, FEleve3A), 0);
  relation.NumeroNiveauDAcquisition = acquis;
  relations.Modifier(numero, relation);
  EXPECT_EQ(AttestationB2iLivret(*FBase, FEleve3A), 1);
  const std::string texte = Texte(false, false, false, true);
  // "Oui" and "Non" are captions that both print, whichever box is ticked; the value itself is
  // checked by the calls above.
  for (const char* attendu :
       {"Informations relatives au parcours", "CYCLE TERMINAL", "Délégué de classe",
        "Membre du conseil d'administration (CA)", "Observations éventuelles", "CLASSE DE PREMIÈRE",
        "CLASSE TERMINALE", "Attestation B2i (niveau lycée)", "Oui", "Non"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  EXPECT_LT(texte.find("Classe terminale série S"), texte.find("CYCLE TERMINAL"));
}

// The first argument is the number of period lines, the second the lines the appraisal needs. Each
// period but the last takes 1 and the last takes what remains, at least 1: (3, 6) gives 1, 1 and 6
// - 2 = 4, while (3, 1) leaves nothing over and still gives 1. With no period, a single row takes
// the whole appraisal.
TEST(LivretProTest, APeriodLineTakesARowAndTheLastTheRestOfTheAppraisal) {
  using R = std::vector<int32_t>;
  EXPECT_EQ(TLivretProPageInterieure::RangeesDuBloc(3, 6), (R{1, 1, 4}));
  EXPECT_EQ(TLivretProPageInterieure::RangeesDuBloc(3, 1), (R{1, 1, 1}));
  EXPECT_EQ(TLivretProPageInterieure::RangeesDuBloc(3, 3), (R{1, 1, 1}));
  EXPECT_EQ(TLivretProPageInterieure::RangeesDuBloc(1, 10), (R{10}));
  EXPECT_EQ(TLivretProPageInterieure::RangeesDuBloc(0, 2), (R{2}));
}

TEST(LivretProTest, OnlyTheCAPOriginsGiveTheCAPBooklet) {
  for (const TypeOrigineCreationFiliere origine :
       {OCF_Pre_Pro_CAP1Production, OCF_Pre_Pro_CAP1Services, OCF_Pre_Pro_CAP2Production,
        OCF_Pre_Pro_CAP2Services})
    EXPECT_TRUE(EstOrigineCAP(origine)) << static_cast<int>(origine);
  // The first of these is vocational too, which shows that the test is for CAP and not for
  // vocational streams in general.
  for (const TypeOrigineCreationFiliere origine :
       {OCF_Pre_Pro_1ereProBacServices, OCF_Utilisateur, OCF_Pre_Lycee_TerS})
    EXPECT_FALSE(EstOrigineCAP(origine)) << static_cast<int>(origine);
}

// Empty address lines are skipped, wherever they stand, so the cover shows no gap. The postcode
// and the town share the last line; when one is missing the other stands there without a stray
// blank, and when both are missing there is no such line.
TEST(LivretProTest, TheCoversAddressKeepsTheFilledLinesThenThePostcodeAndTheTown) {
  using V = std::vector<std::string>;
  struct TCas {
    V Lignes;
    std::string CodePostal, Ville;
    V Attendu;
  };
  const TCas cas[] = {
      {{"", "", "", ""}, "", "", {}},
      {{"", "", "", ""}, "", "Lyon", {"Lyon"}},
      {{"", "", "", ""}, "69001", "", {"69001"}},
      {{"1 rue A", "", "Bât. B", ""}, "69001", "Lyon", {"1 rue A", "Bât. B", "69001 Lyon"}},
  };
  for (const TCas& un : cas)
    EXPECT_EQ(LignesAdresseCouverture(un.Lignes, un.CodePostal, un.Ville), un.Attendu) << un.Ville;
}

// The vocational baccalaureate's cover adds the intermediate diploma's boxes.
TEST_F(LivretGenePdfTest, TheBaccalaureateCoverOffersTheIntermediateDiplomas) {
  Origine(OCF_Pre_Pro_1ereProBacServices);
  const std::string texte = Texte();
  for (const char* attendu : {"LIVRET SCOLAIRE", "BACCALAURÉAT PROFESSIONNEL",
                              "et du diplôme intermédiaire associé", "BEP", "CAP", "Spécialité :",
                              "NOM DU CANDIDAT :", "MARTIN", "Adresse :", "Établissement :"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The full title is searched because "CAP" by itself is expected on this cover, as one of the
  // intermediate diplomas.
  EXPECT_EQ(texte.find("CERTIFICAT D'APTITUDE PROFESSIONNELLE"), std::string::npos);
}

// Martin's class graded by terms: three term lines, the year's figures in their own columns.
TEST_F(LivretGenePdfTest, TheVocationalBlockDropsTheYearsLineAndEndsOnTheLastTerm) {
  Origine(OCF_Pre_Pro_CAP2Services);
  TXiTypeInfosCache cache;
  TXiAffichageLivretSansFiliere table;
  table.Remplir(*FBase, cache, F3A, FEleve3A, false);
  const std::vector<TypeAffichageLivretSansFiliere> lignes = LignesLivretPro(table);
  // Stops on a wrong count, since the loop below indexes three lines.
  ASSERT_EQ(lignes.size(), 3u);
  for (size_t rang = 0; rang < 3; ++rang) {
    EXPECT_EQ(lignes[rang].IndicePeriode, static_cast<int32_t>(rang));
    // The count carried by the lines has to match the block once the year is taken out, and the
    // mark of the last line has to sit on the third term. Otherwise the block's height and its
    // closing would still allow for a line that is not printed.
    EXPECT_EQ(lignes[rang].NombreDeLignesArticle, 3);
    EXPECT_EQ(lignes[rang].EstLaDerniereLigne, rang == 2);
  }
  // For a CAP the year of the title follows the origin: the same class gives the second year, then
  // the first. For a baccalaureate it depends on the level of the class.
  EXPECT_EQ(TitreClasseProfessionnelle(*FBase, OCF_Pre_Pro_CAP2Services, F3A),
            "CLASSE DE DEUXIÈME ANNÉE DE CAP");
  EXPECT_EQ(TitreClasseProfessionnelle(*FBase, OCF_Pre_Pro_CAP1Services, F3A),
            "CLASSE DE PREMIÈRE ANNÉE DE CAP");
  // 3A has no upper-secondary level: no title for a baccalaureate pupil.
  EXPECT_EQ(TitreClasseProfessionnelle(*FBase, OCF_Pre_Pro_1ereProBacServices, F3A), "");
}

// A French service of 3A graded in the first term shows as its own block until it is attached to
// the maths service, under which it then stands.
TEST_F(LivretGenePdfTest, AServiceAttachedToAnotherOfTheListHasNoBlock) {
  const uint32_t francais = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
  Reglages(francais, T(kIndiceTrimestre1), true);
  // Both services stand in the list while they are independent, the maths service first.
  EXPECT_EQ(ServicesDuLivretSansFiliere(*FBase, FEleve3A, F3A, false),
            (std::vector<uint32_t>{FServiceT, francais}));
  TypeService attache = Table<TXiService>().Donnees(francais);
  // The link holds the Ident of the other service and not its number in the table, hence the
  // conversion.
  attache.IdentServiceRattachement = Table<TXiService>().IdentDeNumero(FServiceT);
  Table<TXiService>().Modifier(francais, attache);
  EXPECT_EQ(ServicesDuLivretSansFiliere(*FBase, FEleve3A, F3A, false),
            std::vector<uint32_t>{FServiceT});
}

// Martin's booklet, of the general stream then of a second-year CAP: its inner page carries its
// number in the booklet under the list, lowest of the page's texts; the cover carries none.
TEST_F(LivretGenePdfTest, TheInnerPagesAreNumberedAndTheCoverIsNot) {
  for (const TypeOrigineCreationFiliere origine : {OCF_Pre_Lycee_TerS, OCF_Pre_Pro_CAP2Services}) {
    SCOPED_TRACE(static_cast<int>(origine));
    Origine(origine);
    TRapportMrv rapport(*FBase);
    // A test target is used here instead of Texte(), because the journal of drawing calls gives
    // the position of a text, which the text extracted from a PDF does not.
    essai::TCibleEssai cible{rapport};
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
    TGestionGenerationPDF_LivretScolaire::PreparerOptions(imprimable->OptionsLivret(), true);
    imprimable->Init(F3A, {FEleve3A});
    rapport.GenererPages();
    // Each page's texts, with their heights on the page.
    const auto textes = [&](int32_t APage) {
      std::vector<std::pair<int32_t, std::string>> liste;
      for (const std::string& appel : essai::JournalPage(rapport, APage)) {
        int32_t x = 0, y = 0, lus = 0;
        // The two numbers are the position, and %n gives the count of characters read so far,
        // which is where the text starts. sscanf does not count %n in its result, so 2 is a full
        // match, and lus above 0 confirms that the scan got that far. Calls that draw something
        // else do not match and are skipped.
        if (std::sscanf(appel.c_str(), "Texte %d,%d %n", &x, &y, &lus) >= 2 && lus > 0)
          liste.emplace_back(y, appel.substr(static_cast<size_t>(lus)));
      }
      return liste;
    };
    // Page 1 is the cover and page 2 the first inner page; both are read below.
    ASSERT_GE(rapport.NumeroDernierePage(), 2);
    const auto couverture = textes(1);
    EXPECT_TRUE(std::none_of(couverture.begin(), couverture.end(),
                             [](const auto& ATexte) { return ATexte.second == "1"; }));
    const auto interieure = textes(2);
    ASSERT_FALSE(interieure.empty());
    // Pairs compare by their first member, the height, so the greatest is the text lowest on the
    // page. It reads "2" because the cover counts in the numbering even though it shows no number.
    EXPECT_EQ(std::max_element(interieure.begin(), interieure.end())->second, "2");
    rapport.LibererPages();
  }
}

// A second-year CAP booklet names its school with the administrative header its options name:
// the header's lines on the cover and in the inner page's heading; a name no header has brings
// none of them (the school's own name stands there instead).
TEST_F(LivretGenePdfTest, TheVocationalBookletNamesItsSchoolWithTheNamedHeader) {
  Origine(OCF_Pre_Pro_CAP2Services);
  EnteteEssai("Lycée professionnel");
  FReglages = [](TOptionsLivretScolaire& AOptions) {
    AOptions.FLibelleEnteteFilierePro = "Lycée professionnel";
  };
  const std::string texte = Texte();
  // Each line must appear exactly twice, once on the cover and once in the inner page's heading; a
  // simple search would be content with one of them.
  for (const char* ligne : {"LYCÉE PASTEUR", "12 rue des Écoles", "Académie de Lyon"}) {
    size_t nombre = 0;
    for (size_t position = texte.find(ligne); position != std::string::npos;
         position = texte.find(ligne, position + 1))
      ++nombre;
    EXPECT_EQ(nombre, 2u) << ligne << "\n" << texte;
  }
  // The header row is still in the base, so its absence from the next booklet is due to the name
  // alone.
  FReglages = [](TOptionsLivretScolaire& AOptions) {
    AOptions.FLibelleEnteteFilierePro = "Aucun en-tête";
  };
  EXPECT_EQ(Texte().find("12 rue des Écoles"), std::string::npos);
}

// The school's layout choice hides the yearly line of a block of several periods.
TEST_F(LivretGenePdfTest, TheStandardTableFollowsTheSchoolsYearlyLineChoice) {
  struct TCas {
    TypeOptionsMaquetteLivretScolaireStandard Options;
    std::vector<int32_t> Indices;
  };
  // Index 5 is the yearly line, after the terms 0 to 2. The two cases differ by
  // OMLST_AvecMoyenneAnnuelle alone.
  const TCas cas[] = {
      {{OMLST_AvecMoyenneAnnuelle, OMLST_AvecMoyenneGenerale}, {0, 1, 2, 5}},
      {{OMLST_AvecMoyenneGenerale}, {0, 1, 2}},
  };
  for (const TCas& un : cas) {
    // The choice is stored in the base, and has to be before Remplir builds the table from it.
    ParametresDeBase<TParametresConfiguration>(*FBase).SetOptionsMaquetteLivretScolaireStandard(
        un.Options);
    // The cache and the table are new for each case, so no line built under the previous choice is
    // carried over.
    TXiTypeInfosCache cache;
    TXiAffichageLivretSansFiliere table;
    table.Remplir(*FBase, cache, F3A, FEleve3A, false);
    std::vector<int32_t> indices;
    // Lines are numbered from 1, up to and including NombreDeLignes().
    for (int32_t ligne = 1; ligne <= table.NombreDeLignes(); ++ligne)
      indices.push_back(table.Ligne(ligne)->IndicePeriode);
    EXPECT_EQ(indices, un.Indices);
    ASSERT_GT(table.NombreDeLignes(), 0);
    // With the yearly line hidden, the mark of the last line has to move up to the third term, and
    // the count carried by the line goes from 4 to 3.
    EXPECT_TRUE(table.Ligne(table.NombreDeLignes())->EstLaDerniereLigne);
    EXPECT_EQ(table.Ligne(table.NombreDeLignes())->NombreDeLignesArticle,
              static_cast<int32_t>(un.Indices.size()));
    // The general row keeps the choice for its own lines.
    EXPECT_EQ(NombreDeLignesInfosCache(CalculerMoyennesGeneralesLivret(
                  *FBase, cache, F3A, FEleve3A, table.Options().AvecMoyenneAnnuelle)),
              static_cast<int32_t>(un.Indices.size()));
  }
}

// The cover's school band holds the administrative header the options name, its logo under it.
TEST_F(LivretGenePdfTest, TheGeneralCoverShowsTheNamedAdministrativeHeaderAndItsLogo) {
  EnteteEssai("Lycée d'essai");
  struct TCas {
    const char* Libelle;
    bool AvecEntete;
  };
  for (const TCas& un : {TCas{"Lycée d'essai", true}, TCas{"Aucun en-tête", false}}) {
    // Captures the case by reference; the function is called by Texte() within the same turn of
    // the loop, and is replaced on the next.
    FReglages = [&](TOptionsLivretScolaire& AOptions) {
      AOptions.FLibelleEnteteFiliereGene = un.Libelle;
    };
    const std::string texte = Texte();
    for (const char* ligne : {"LYCÉE PASTEUR", "12 rue des Écoles", "Académie de Lyon"})
      EXPECT_EQ(texte.find(ligne) != std::string::npos, un.AvecEntete) << un.Libelle << "\n"
                                                                       << texte;
    // Exactly 0 without the header shows that the logo is the one image the cover can hold here.
    // Texte() has to run first, since it fills the listing.
    EXPECT_EQ(ImagesPremierePage(), un.AvecEntete ? 1u : 0u) << un.Libelle << "\n" << FImagesPage1;
  }
}

// The standard booklet's page header: the pupil's birth date and town, and the logo of the
// header the options name.
TEST_F(LivretGenePdfTest, TheStandardBookletsHeaderGivesTheBirthPlaceAndTheNamedHeadersLogo) {
  EnteteEssai("Lycée d'essai");
  TypeVille ville;
  ville.Libelle = "VILLEURBANNE";
  TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
  // Without a stream the pupil gets the standard booklet instead of the general or vocational one.
  eleve.NumeroFiliere = 0;
  eleve.InfoNaissance.Date = EncoderDate(2009, 4, 3);
  eleve.InfoNaissance.NumeroVilleNaissance = Table<TXiVille>().Creer(ville);
  Table<TXiEleve>().Modifier(FEleve3A, eleve);
  FReglages = [](TOptionsLivretScolaire& AOptions) {
    // Texte() has just prepared the options for a stream booklet, so they are prepared again for
    // the standard one. The header's name is set afterwards, so that this preparation cannot
    // replace it.
    TGestionGenerationPDF_LivretScolaire::PreparerOptions(AOptions, false);
    AOptions.FLibelleEnteteSansFiliere = "Lycée d'essai";
  };
  const std::string texte = Texte();
  EXPECT_NE(texte.find("Né(e) le 03/04/2009 à VILLEURBANNE"), std::string::npos) << texte;
  EXPECT_GE(ImagesPremierePage(), 1u) << FImagesPage1;
}

// The vocational booklet's last page sums the internships up, the company and the teachers'
// appraisals in their framed row; without internship only its title.
TEST_F(LivretGenePdfTest, TheInternshipPageSumsUpThePeriodsInACompany) {
  Origine(OCF_Pre_Pro_CAP2Services);
  FReglages = [](TOptionsLivretScolaire& AOptions) { AOptions.FAvecRecapStagesPro = true; };
  // This booklet is generated before any internship exists: the title must already be there, and
  // the end of the test checks that the company is not.
  const std::string sans = Texte();
  EXPECT_NE(sans.find("Fiche récapitulative des périodes de formation en milieu professionnel"),
            std::string::npos)
      << sans;
  TypeEntreprise entreprise = Table<TXiEntreprise>().NouvelArticle();
  entreprise.Ident = 901;
  entreprise.RaisonSociale = "Garage Martin";
  TypeStage stage = Table<TXiStage>().NouvelArticle();
  stage.Ident = 902;
  stage.NumeroEleve = FEleve3A;
  // The call names the base class's Creer, which takes the record by address; the Ident values of
  // this test are set by hand and all differ.
  stage.NumeroEntreprise = Table<TXiEntreprise>().TCustomXi::Creer(&entreprise);
  const uint32_t numero = Table<TXiStage>().TCustomXi::Creer(&stage);
  // The dates and the teacher's appraisal are separate rows that refer to the internship by its
  // number, so the internship has to be created first.
  TypeDatesStage dates{903, numero, EncoderDate(2025, 11, 3), EncoderDate(2025, 11, 14)};
  Table<TXiDatesStage>().TCustomXi::Creer(&dates);
  TypeRelationStageProfesseur professeur{904, numero, FTitulaire, 1, "Sérieux et ponctuel"};
  Table<TXiRelationStageProfesseur>().TCustomXi::Creer(&professeur);
  const std::string texte = Texte();
  for (const char* attendu :
       {"Fiche récapitulative", "NOM ET ADRESSE", "DE L'ENTREPRISE", "CONTENU", "DATES",
        "APPRÉCIATION DES", "Garage Martin", "Titulaire", "Sérieux et ponctuel"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  EXPECT_EQ(sans.find("Garage Martin"), std::string::npos);
}

TEST(BlocAvisProTest, ABaccalaureateBookletFillsOnlyThePupilsYear) {
  struct TCas {
    TypeOrigineCreationFiliere Origine;
    bool Premiere;
    bool Terminale;
  };
  // A CAP of either year fills both blocks. A baccalaureate or BEP origin fills the one of its
  // year, the second year of BEP going with the Première block, and the last two origins fill
  // neither.
  const TCas cas[] = {
      {OCF_Pre_Pro_CAP1Services, true, true},        {OCF_Pre_Pro_CAP2Production, true, true},
      {OCF_Pre_Pro_1ereProBacServices, true, false}, {OCF_Pre_Pro_2ndProBEPProduction, true, false},
      {OCF_Pre_Pro_TerProBacServices, false, true},  {OCF_Pre_Pro_TerProBEPServices, false, true},
      {OCF_Pre_Pro_AutresPro, false, false},         {OCF_Pre_Pro_4emeTechno, false, false},
  };
  for (const TCas& un : cas) {
    EXPECT_EQ(BlocAvisProRempli(un.Origine, false), un.Premiere) << static_cast<int>(un.Origine);
    EXPECT_EQ(BlocAvisProRempli(un.Origine, true), un.Terminale) << static_cast<int>(un.Origine);
  }
}

// A first-year vocational baccalaureate pupil with a very favourable opinion: the first-year
// block holds her comment and the class's count, the final-year block only its labels.
TEST_F(LivretGenePdfTest, TheVocationalOpinionPageFillsThePupilsYearBlock) {
  Origine(OCF_Pre_Pro_1ereProBacServices);
  Niveau(OCN_Pre_1ERE);
  FReglages = [](TOptionsLivretScolaire& AOptions) { AOptions.FAvecAvisEquipePedaPro = true; };
  TRapportMrv rapport(*FBase);
  auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
  // Without an information row for the pupil the category is OCACDE_NonRempli. A new page object
  // is built for the second check, so that it reads the row added in between.
  EXPECT_EQ(TLivretProPageAvis(*imprimable, FEleve3A, F3A).CategorieEleve(), OCACDE_NonRempli);
  TypeAvisChefDEtablissement tresFavorable = Table<TXiAvisChefDEtablissement>().NouvelArticle();
  tresFavorable.Libelle = "Très favorable";
  tresFavorable.OrigineCreation = OCACDE_TresFavorable;
  tresFavorable.Actif = true;
  TypeInfosLivretScolaireEleve infos = Table<TXiInfosLivretScolaireEleve>().NouvelArticle();
  infos.NumeroEleve = FEleve3A;
  infos.NumeroNiveau = Table<TXiClasse>().Donnees(F3A).NumeroNiveau;
  infos.NumeroAvisChefDetablissement = Table<TXiAvisChefDEtablissement>().Creer(tresFavorable);
  infos.Commentaire = "Stages remarquables";
  Table<TXiInfosLivretScolaireEleve>().Creer(infos);
  EXPECT_EQ(TLivretProPageAvis(*imprimable, FEleve3A, F3A).CategorieEleve(), OCACDE_TresFavorable);
  const std::string texte = Texte();
  const auto occurrences = [&](const std::string& AMotif) {
    size_t nombre = 0;
    for (size_t position = texte.find(AMotif); position != std::string::npos;
         position = texte.find(AMotif, position + 1))
      ++nombre;
    return nombre;
  };
  for (const char* attendu :
       {"CLASSE DE PREMIÈRE PROFESSIONNELLE",
        "Diplôme intermédiaire associé :", "CLASSE DE TERMINALE PROFESSIONNELLE",
        "AVIS DE L'ÉQUIPE PÉDAGOGIQUE", "Effectif de la division", "du président du jury",
        "Épreuve orale de contrôle", "Cachet de l'établissement"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The captions are printed in both blocks, filled or not, hence two occurrences.
  EXPECT_EQ(occurrences("Avis Très Favorable"), 2u) << texte;
  EXPECT_EQ(occurrences("Doit faire ses preuves à l'examen"), 2u) << texte;
  // The comment in the first-year block only.
  EXPECT_EQ(occurrences("Stages remarquables"), 1u) << texte;
}

// Martin's maths under the grouping "SCIENCES": the grouping's line, then the three terms and
// the year; the cells as the printing reads them, the folding of the grouping, and the yearly
// appraisals its teacher may enter.
TEST_F(LivretGenePdfTest, TheStandardTableGivesItsCellsAndFoldsItsGroupings) {
  const uint32_t sciences = Table<TXiSurMatiere>().Creer(TypeSurMatiere{0, "SCIENCES"});
  TypeService maths = Table<TXiService>().Donnees(FServiceT);
  // Putting the service under a grouping is what adds the grouping's line above it in the table.
  maths.NumeroSurMatiere = sciences;
  maths.OrdreRegroupement = 1;
  Table<TXiService>().Modifier(FServiceT, maths);
  TXiTypeInfosCache cache;
  TXiAffichageLivretSansFiliere table(*FBase);
  // Everything below goes through the interface, so the test holds the table to what its users can
  // reach.
  IAffichageLivretScolaire& affichage = table;
  affichage.RemplirAvecCache(F3A, FEleve3A, FTitulaire, cache);
  // One line for the grouping, three for the terms and one for the year.
  ASSERT_EQ(affichage.NombreDeLignes(), 5);
  EXPECT_TRUE(affichage.AvecRegroupements());
  EXPECT_TRUE(affichage.EtatDeploiement());
  EXPECT_FALSE(affichage.EstLivretAvecFiliere());
  struct TCas {
    int32_t Colonne;
    int32_t Ligne;
    std::string Texte;
  };
  const TCas cas[] = {{0, 1, "SCIENCES"}, {1, 1, ""},      {1, 2, "Trim1"}, {2, 2, "1/1"},
                      {3, 2, "12.00"},    {4, 2, "12.00"}, {5, 2, ""},      {7, 2, "100.0 %"},
                      {1, 3, "Trim2"},    {1, 5, "Année"}, {3, 5, "12.00"}, {8, 2, ""},
                      {1, 6, ""}};
  for (const TCas& un : cas)
    EXPECT_EQ(affichage.TexteCellule(un.Colonne, un.Ligne), un.Texte)
        << un.Colonne << ", " << un.Ligne;
  // Searching backwards from position 0 succeeds only at the very start, so this tests that the
  // cell begins with the subject's name on a line of its own.
  EXPECT_EQ(affichage.TexteCellule(0, 2).rfind("Maths\r\n", 0), 0u) << affichage.TexteCellule(0, 2);
  // Rows are numbered by their first line.
  EXPECT_EQ(affichage.ArticleDeLigne(1), 1u);
  EXPECT_EQ(affichage.ArticleDeLigne(4), 2u);
  EXPECT_EQ(affichage.ArticleDeLigne(6), 0u);
  // Only the year's appraisals, for the service's teacher.
  EXPECT_TRUE(affichage.EstCelluleEditable(10, 5));
  EXPECT_TRUE(affichage.EstCelluleEditable(11, 5));
  EXPECT_FALSE(affichage.EstCelluleEditable(10, 2));
  EXPECT_FALSE(affichage.EstCelluleEditable(3, 5));
  // Folding: a service's row does not fold; the grouping hides its lines, then shows them.
  EXPECT_FALSE(affichage.BasculerDeploiement(2));
  // The result tells whether the line could be folded or unfolded, not the new state;
  // EtatDeploiement gives that.
  EXPECT_TRUE(affichage.BasculerDeploiement(1));
  // Once folded, the grouping's own line is all that remains.
  EXPECT_EQ(affichage.NombreDeLignes(), 1);
  EXPECT_FALSE(affichage.EtatDeploiement());
  EXPECT_TRUE(affichage.BasculerDeploiement(1));
  EXPECT_EQ(affichage.NombreDeLignes(), 5);
  affichage.AfficherTout(false);
  EXPECT_EQ(affichage.NombreDeLignes(), 1);
  affichage.AfficherTout(true);
  EXPECT_EQ(affichage.NombreDeLignes(), 5);
  // No teacher reading: nothing to enter.
  affichage.RemplirAvecCache(F3A, FEleve3A, 0, cache);
  // The same cell could be edited when the service's teacher was the reader; with reader 0 it
  // cannot.
  EXPECT_FALSE(affichage.EstCelluleEditable(10, 5));
}

// Both directions are checked: the vocational headings are there, and texts that belong to the
// general inner page are not. The average must still be printed, as 12.00, from the same grades.
TEST_F(LivretGenePdfTest, TheVocationalInnerPageHasItsOwnTableNotTheGeneralOne) {
  Origine(OCF_Pre_Pro_CAP2Services);
  const std::string texte = Texte();
  for (const char* attendu :
       {"CLASSE DE DEUXIÈME ANNÉE DE CAP", "Nom, prénom de l'élève", "MARTIN",
        "Effectif de la division", "Établissement", "DISCIPLINES", "ENSEIGNEMENTS",
        "ÉVALUATION CHIFFRÉE", "de l'élève", "de la", "classe", "APPRÉCIATION DES PROFESSEURS",
        "Nom et signature", "Trim1", "Trim3", "12.00"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  for (const char* absent : {"série S", "Compétences attendues", "Répartition des moyennes"})
    EXPECT_EQ(texte.find(absent), std::string::npos) << absent << "\n" << texte;
}

}  // namespace
}  // namespace calvane
