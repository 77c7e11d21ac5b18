/*
 * Checks printed school report cards from end to end: the tests fill a base with a pupil, grades,
 * appraisals and a card template, print the card, and read back what came out. Two routes are
 * used. One generates a real PDF through the report and its PDF target and questions it with
 * command-line tools; the other lays the card out on a recording canvas whose journal keeps the
 * drawing calls as text, so that positions and strokes can be compared. Base rows must be written
 * before the card is generated or made current on the canvas. Derived fixtures narrow the template
 * to particular footer zones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/Ressources.h"
#include "platform/images/ImageBitmap.h"
#include "platform/processus/ProgrammeLance.h"
#include "printing/moteur/ImpressionDocument.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/FiguresClasseRetenues.h"
#include "web/impression/ImprimableBulletin.h"
#include "web/impression/RapportMrv.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Runs a command line, the program's path first, and hands back what it wrote. The exit code goes
// to ACode when the caller gives one; callers that leave it out judge the run by its output alone.
std::string Executer(const std::vector<std::string>& AArguments, int* ACode = nullptr) {
  TProgrammeLance programme(AArguments, {});
  // The wait is bounded so that a hung tool cannot block the whole test run. A wait that yields no
  // value becomes -1, which the callers' comparisons with 0 then report as a failure.
  const int code = programme.AttendreFin(std::chrono::minutes(2)).value_or(-1);
  if (ACode) *ACode = code;
  return programme.Sortie();
}

// Counts matches that do not overlap, since the search resumes after the whole match: "aa" is
// found twice in "aaaa", not three times. AMotif must not be empty, because the search advances by
// its length.
size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + AMotif.size()))
    ++nombre;
  return nombre;
}

// Martin's first-term card of 3A on a portrait template: maths, where he has 14.50 and an
// appraisal, and optional French, where he has 8.50 and an appraisal; printed through the server's
// PDF target.
class ImprimableBulletinTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // GoogleTest calls this once per test suite before its first test, the suites of the derived
  // fixtures included, so both calls can run several times in one process.
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }

  // Builds a complete first-term setting in dependency order: services and their settings, the
  // class's link to its template, the template itself, then the report, its target and the
  // printable. No grade is entered here; tests that want some call Noter, and a card without any
  // is itself a tested case.
  ImprimableBulletinTest()
      : FDossier(fs::temp_directory_path() / ("bulletin_" + TQSFactoryGUID::CreateGUIDHexa())),
        FCible(FRapport) {
    fs::create_directories(FDossier);
    EnregistrerRequetesVisuCalculMoyenne();
    // Sets the grading context to the first term before any row is made for it. Periode makes the
    // same call when a test moves to another term.
    Contexte(NotationParDefaut, T(0));
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    // Donnees is read into a local record, changed there and written back with Modifier; the same
    // read, change, store sequence is used for templates and settings throughout the tests.
    TypeService francais = Table<TXiService>().Donnees(FFrancais3A);
    // Optional French is what several expectations rest on: its grade prints in brackets, and
    // below half the scale it adds nothing to the averages.
    francais.Facultatif = true;
    Table<TXiService>().Modifier(FFrancais3A, francais);
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    // The settings row that links class and term also carries the template's number. Without that
    // number the class would have no card template for the term, which is the condition Periode
    // tests for before making the row.
    const uint32_t relation = ReglagesClasse(F3A, T(0), N(1));
    TypeRelationPeriodeNotationClasse ligne = relations.Donnees(relation);
    ligne.NumeroBulletin = FBulletinStandard;
    relations.Modifier(relation, ligne);
    // Maths, its two sub-services and French all need settings for the term; a service made later
    // by a test, such as sport in ServicesHauts, gets its own call.
    for (uint32_t service : {FServiceT, FServiceA, FServiceB, FFrancais3A})
      Reglages(service, T(0), true);
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    modele.OrientationPortrait = true;
    // One appraisal column, titled by the next line. It matches the rank 1 that Appreciation gives
    // to the texts it stores, and its title is one of the words the first test looks for on the
    // page.
    modele.NombreAppreciations = 1;
    modele.Appreciations[0] = {"Appréciations", true};
    modele.AfficherMoyenneEleve = true;
    modele.AfficherMoyenneClasse = true;
    modele.AfficherMoyenneGenerale = true;
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
    auto& impression = ParametresDeBase<TParametresImpression>(*FBase);
    // Option set 0 is left empty while set 1 gets the full options. The class-card test on the
    // distribution bands fills set 0 as well before it prints.
    impression.SetOptionsImpressionServiceBulletin(0, {});
    impression.SetOptionsImpressionServiceBulletin(1, kToutesOptionsBulletin);
    impression.SetImprimerMoyenneGenerale(true);
    // Names what is printed: a pupil, his class and a term. Tests that want another term or a
    // class's card call Init again, and must do so before Pdf or CarteSurJournal reads FInfos.
    FInfos.Init(*FBase, FEleve3A, F3A, NotationParDefaut, T(0), 0, 0);

    TOptionsRapport& options = FRapport.Options();
    // The report's own additions stay off so that the extracted text comes from the card. The page
    // numbers checked by the three-page test are asked for in the template, not through FAvecPage.
    options.FAvecDate = false;
    options.FAvecPage = false;
    options.FAvecBase = false;
    options.FAvecPied = false;
    options.FIgnorerQSMessages = true;
    options.FOrientation = TPrinterOrientation::poPortrait;
    // A4 is what makes the page sizes read back from pdfinfo predictable: 210 x 297 mm is 595 x
    // 842 points once rounded.
    FCible.OptionsPDF().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
    // The target is initialised before it is given to the report; the destructor's LibererPDF is
    // the counterpart. CartesEnPdf follows the same order with a target of its own.
    FCible.InitPDF(false);
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
    // The printable is tied to FRapport by this constructor alone: no other call here hands it to
    // the report, yet GenererPages prints through it and obeys the options set on FImprimable.
    FImprimable = new TImprimableBulletinTRV(
        FRapport, *FBase, false, TypeHttpRessource::HttpRessource_Eleve, FEleve3A, GL_Eleve);
  }
  // Releases the PDF and the pages while report and target still exist; the members themselves are
  // destroyed afterwards, in the reverse of their declaration order.
  ~ImprimableBulletinTest() override {
    FCible.LibererPDF();
    FRapport.LibererPages();
    std::error_code erreur;
    // The overload taking an error code is used because destructors are noexcept by default: an
    // exception from a failed removal would end the whole test program.
    fs::remove_all(FDossier, erreur);
  }

  // Enters the grades and appraisals most tests start from. It is a separate step because some
  // tests need a bare card, or must enter a different appraisal for the same service and rank.
  void Noter() {
    // Devoir returns the new assessment's number, which Note then grades for the pupil. N(14, 50)
    // is the grade 14.50, printed with a decimal comma as "14,50".
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A,
         N(14, 50));
    Note(Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)}), FEleve3A,
         N(8, 50));
    Appreciation(FServiceT, "Bon trimestre");
    Appreciation(FFrancais3A, "Des efforts");
  }
  // Stores the pupil's appraisal for one service of the first term. The term is fixed to T(0), so
  // fixtures working on the second term write their rows themselves.
  void Appreciation(uint32_t AService, std::string ATexte) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = T(0);
    appreciation.Rang = 1;
    appreciation.Intitule = std::move(ATexte);
    Table<TXiAppreciation>().Creer(appreciation);
  }

  // The first document as a checked PDF file.
  fs::path Pdf() {
    // The source takes FInfos as it stands now. Each call adds one more source to the same report,
    // so a test calls Pdf at most once; CartesEnPdf builds a fresh report when several generations
    // are compared.
    auto source = std::make_unique<TSourceImprimableEleveClasse>();
    source->FListeInfosEleveClasse.Append(FInfos);
    FRapport.AjouterSourceImprimable(std::move(source));
    FRapport.GenererPages();
    const TDocument* document = FCible.ListeDocuments().GetValeur(0);
    // Exceptions stand in for ASSERT here because GoogleTest's ASSERT macros return without a
    // value and cannot be used in a function returning a path. A thrown exception still fails the
    // test that called.
    if (document == nullptr) throw Exception("document absent");
    std::vector<uint8_t> octets;
    if (!FCible.GenererUnDocumentPDF(*document, &octets)) throw Exception("PDF non généré");
    const fs::path chemin = FDossier / "bulletin.pdf";
    // The stream is closed, and so flushed, when the function returns, before any caller gives the
    // path to an external tool. Binary mode keeps the PDF's bytes as they are.
    std::ofstream fichier(chemin, std::ios::binary);
    fichier.write(reinterpret_cast<const char*>(octets.data()),
                  static_cast<std::streamsize>(octets.size()));
    return chemin;
  }
  // The -layout option keeps words of one printed row on one text line, in their left-to-right
  // order. Tests that cut out a line and split it into words depend on it. The final "-" sends the
  // text to standard output, where Executer picks it up.
  std::string Texte(const fs::path& AChemin, int APage = 0) {
    std::vector<std::string> arguments{"/usr/bin/pdftotext", "-layout"};
    // Page 0, the default, means the whole document. A positive page sets first and last page to
    // the same number, placed before the file name as options must be.
    if (APage > 0)
      arguments.insert(arguments.end(), {"-f", std::to_string(APage), "-l", std::to_string(APage)});
    arguments.insert(arguments.end(), {AChemin.string(), "-"});
    return Executer(arguments);
  }
  // Sport after maths, and rows of a fixed 150 mm: French fills most of the first page and
  // maths cannot come whole after it.
  void ServicesHauts() {
    // The new service needs a subject, settings for the term, a grade and an appraisal to appear
    // like the others. It gives the card a third block, after French and maths.
    const uint32_t sport = Service(GS_Matiere, NouvelleMatiere("Sport"), FAutre, F3A, 0, 0);
    Reglages(sport, T(0), true);
    Note(Devoir(sport, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), FEleve3A, N(12));
    Appreciation(sport, "Sportif");
    TOptionsBulletin& options = FImprimable->GetOptionsBulletin();
    // Equal minimum and maximum fix the row height. Two such rows take 300 mm, more than the 297
    // mm of a portrait A4 page, so a second service has to be moved or cut. The options belong to
    // FImprimable and stay changed for the rest of the test.
    options.FHauteurCelluleMin = 150;
    options.FHauteurCelluleMax = 150;
  }

  // The pupil's card made current on a recording canvas, its columns laid out.
  TListeBulletin& CarteSurJournal(essai::TCanvasEssai& ACanvas, TBlocImpression& ABloc,
                                  TypeBulletinImp ACarte = impBulletinEleve) {
    // The drawing area is 4000 wide and 6000 high with its origin at 0, 0. Expected positions
    // elsewhere, such as a middle at 2000, come from these figures.
    ABloc.Reset(ACanvas, {0, 0, 4000, 6000});
    TSourcesListes& listes = FImprimable->SourcesListes();
    // Emptying the sources drops the list made by an earlier call, so a reference returned before
    // must not be used after calling this again.
    listes.Vider();
    listes.AjouterListe(
        std::make_unique<TListeBulletin>(*FBase, FInfos, ACarte, false,
                                         FImprimable->GetOptionsBulletin(), false, false),
        false);
    // The order matters: the traversal is started before the current list is asked for, and the
    // list's display is built before its columns are given to the block and laid out.
    listes.InitialiserParcours();
    TListeBulletin& liste = *FImprimable->GetListeBulletin();
    liste.ConstruireAffichage();
    ABloc.SetColonnes(&liste.Colonnes());
    FImprimable->InitialiserColonnes(ABloc);
    // The template is read again from the base at each call. A later change of the base row needs
    // another call to be seen, while tests may alter FImprimable->FBulletin directly after the
    // call without touching the base.
    FImprimable->FBulletin = Table<TXiBulletin>().Donnees(FBulletinStandard);
    return liste;
  }

  // Shows general appraisal AGenre alone with AAppreciation as Martin's text.
  void AppreciationGeneraleSeule(TypeAppreciationGenerale AGenre, const std::string& ATitre,
                                 const std::string& AAppreciation) {
    // Starts from the stored template and replaces it, so other appraisals a test wants beside
    // this one must be added after the call, not before.
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    // Clears the eight kinds numbered 0 to 7, so that the one set next is the only general
    // appraisal left visible.
    for (uint32_t i = 0; i < 8; ++i)
      modele.AppreciationsGenerales[static_cast<TypeAppreciationGenerale>(i)] = {};
    modele.AppreciationsGenerales[AGenre] = {ATitre, true};
    // Absences, lateness and missed hours are switched off too; otherwise the school-life zone
    // would add its own text and strokes to the footer.
    modele.AfficherAbsences_Pied = modele.AfficherAbsencesInjustifiees_Pied = false;
    modele.AfficherRetards_Pied = modele.AfficherHCoursManquees_Pied = false;
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
    // With no text, the title is shown but no row is stored. The test on ruled empty appraisals
    // needs exactly this state.
    if (AAppreciation.empty()) return;
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroPeriodeNotation = T(0);
    // General appraisals are told apart by rank, one above the kind's number, and carry no service
    // number of their own; kind 0 is therefore stored at rank 1.
    appreciation.Rang = static_cast<uint32_t>(AGenre) + 1;
    appreciation.Intitule = AAppreciation;
    Table<TXiAppreciation>().Creer(appreciation);
  }

  // Cards of another term of 3A, on the same template.
  void Periode(uint32_t APeriode) {
    // Moves the context to the term first, then completes the class's settings for it, and last
    // points FInfos at it, so that the next card printed is that term's.
    Contexte(NotationParDefaut, APeriode);
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    // A term already linked to a template is left as it is. Tests switch back and forth between
    // terms, and the settings rows must not be made a second time.
    if (relations.GetBulletin(F3A, APeriode) == 0) {
      const uint32_t relation = ReglagesClasse(F3A, APeriode, N(1));
      TypeRelationPeriodeNotationClasse ligne = relations.Donnees(relation);
      ligne.NumeroBulletin = FBulletinStandard;
      relations.Modifier(relation, ligne);
      for (uint32_t service : {FServiceT, FServiceA, FServiceB, FFrancais3A})
        Reglages(service, APeriode, true);
    }
    FInfos.Init(*FBase, FEleve3A, F3A, NotationParDefaut, APeriode, 0, 0);
  }

  // Optional French service of 3A, made by the constructor; the base fixture already provides the
  // maths service and its two sub-services.
  uint32_t FFrancais3A = 0;
  // The record printed by Pdf and by CarteSurJournal. Changing it redirects both to another pupil,
  // class or term.
  TypeInfosImpression FInfos;
  fs::path FDossier;
  // Declared before FCible on purpose: members are initialised in declaration order, and the
  // target is constructed from the report.
  TRapportMrv FRapport{*FBase};
  TCibleRapportGenerationPDF FCible;
  TImprimableBulletinTRV* FImprimable = nullptr;
};

// The broadest check: the PDF must satisfy qpdf, whose exit code is 0 when it finds neither error
// nor warning, carry the expected words, and have the portrait A4 size. French's grade is expected
// in brackets, the maths one without.
TEST_F(ImprimableBulletinTest, APupilsPortraitCardComesOutAsACheckedPdfWithItsGradesAndTexts) {
  Noter();
  const fs::path pdf = Pdf();
  int code = -1;
  const std::string controle = Executer({"/usr/bin/qpdf", "--check", pdf.string()}, &code);
  EXPECT_EQ(code, 0) << controle;
  const std::string texte = Texte(pdf);
  for (const char* attendu : {"MARTIN", "Maths", "Francais", "14,50", "(8,50)", "Bon trimestre",
                              "Des efforts", "Matières", "Appréciations", "Moyenne"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  EXPECT_EQ(texte.find("Le bulletin n'a pas de service"), std::string::npos) << texte;
  const std::string infos = Executer({"/usr/bin/pdfinfo", pdf.string()});
  EXPECT_NE(infos.find("595 x 842 pts"), std::string::npos) << infos;
}

TEST_F(ImprimableBulletinTest, EachRecordOfTheSourceIsADocumentNamedAfterItsPupilAndRecipient) {
  Noter();
  TypeInfosImpression pourEtablissement = FInfos;
  // Only the copy gets a recipient kind, so FInfos and the copy differ by the recipient and must
  // give two document names.
  pourEtablissement.FDestinataire.Genre = ED_Etablissement;
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  source->FListeInfosEleveClasse.Append(FInfos);
  // The same record goes in twice on purpose, to see whether it is merged or printed again.
  source->FListeInfosEleveClasse.Append(pourEtablissement);
  source->FListeInfosEleveClasse.Append(pourEtablissement);
  FRapport.AjouterSourceImprimable(std::move(source));
  FRapport.GenererPages();
  const TListeDocuments& documents = FCible.ListeDocuments();
  ASSERT_EQ(documents.Count(), 2) << "equal records make one document";
  EXPECT_EQ(documents.GetValeur(0)->FNom, "3A_MARTIN_") << "the blank recipient trimmed";
  EXPECT_EQ(documents.GetValeur(1)->FNom, "3A_MARTIN_Établissement");
  EXPECT_EQ(documents.GetValeur(0)->FPages.Count(), 1);
  // Merging concerns the document, not the pages: the repeated record is printed a second time
  // into the same document, hence one page for the first and two for the second.
  EXPECT_EQ(documents.GetValeur(1)->FPages.Count(), 2);
}

TEST_F(ImprimableBulletinTest, ACardWithoutServiceSaysSoAndHasNoColumnTitles) {
  // Noter is not called, so no service has a grade or an appraisal. The message then takes the
  // place of the table, column titles included.
  const std::string texte = Texte(Pdf());
  EXPECT_NE(texte.find("Le bulletin n'a pas de service"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Matières"), std::string::npos) << texte;
}

TEST_F(ImprimableBulletinTest, TheNoDuplicateNoticeStandsAboveTheColumnTitles) {
  Noter();
  FImprimable->GetOptionsBulletin().FMentionAucunDuplicata = true;
  const std::string texte = Texte(Pdf());
  const size_t mention = texte.find("Aucun duplicata ne sera délivré");
  ASSERT_NE(mention, std::string::npos) << texte;
  // A missing title would give npos, the greatest size_t, and pass this comparison; the equal
  // counts on the following check catch that case, since the notice was found at least once.
  EXPECT_LT(mention, texte.find("Matières"));
  EXPECT_EQ(Occurrences(texte, "Aucun duplicata"), Occurrences(texte, "Matières"))
      << "once per page";
}

// The report's debug tracing writes the base row height in millimetres beside its pixels (pages
// are drawn at 600 dots per inch).
TEST_F(ImprimableBulletinTest, DebugTracingWritesTheRowHeightInMillimetres) {
  Noter();
  FRapport.Options().FDebugTrace = true;
  const std::string texte = Texte(Pdf());
  const size_t trace = texte.find("mm (hauteur cellule) - ");
  ASSERT_NE(trace, std::string::npos) << texte;
  // The number stands just before "mm", so the last space before it marks its start. With no space
  // at all, npos + 1 wraps to 0 and the number is read from the beginning of the text.
  const size_t debut = texte.find_last_of(' ', trace) + 1;
  const double mm = std::stod(texte.substr(debut, trace - debut));
  const int pixels = std::stoi(texte.substr(trace + std::string("mm (hauteur cellule) - ").size()));
  ASSERT_GT(pixels, 0);
  // One pixel at 600 dots per inch is 25.4 / 600, about 0.042 mm, so 236 pixels give 9.991 mm. The
  // tolerance of 0.001 mm is far below a pixel and would show a height rounded differently from
  // the pixels.
  EXPECT_NEAR(mm, pixels * 25.4 / 600, 0.001) << texte.substr(debut, 60);
}

TEST_F(ImprimableBulletinTest, TheWebEditionTakesTheReportsOrientationWhateverTheTemplate) {
  Noter();
  // The fixture's template says portrait; asking the report for landscape makes the two disagree,
  // which shows which one the edition follows.
  FRapport.Options().FOrientation = TPrinterOrientation::poLandscape;
  EXPECT_EQ(FImprimable->GetOrientationCourante(), TPrinterOrientation::poLandscape);
  // The plain edition is built on the same report for contrast. It needs its source and
  // InitialiserImpression before it can answer, because its orientation comes from the template of
  // the card to print.
  auto plain = std::make_unique<TImprimableBulletin>(FRapport, *FBase, false, GL_Eleve);
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  source->FListeInfosEleveClasse.Append(FInfos);
  plain->SetSourceImprimable(source.get());
  plain->InitialiserImpression();
  EXPECT_EQ(plain->GetOrientationCourante(), TPrinterOrientation::poPortrait)
      << "the template's portrait flag";
  // The plain printable goes before the report generates pages, and before the source it only
  // borrowed is destroyed at the end of the test.
  plain.reset();
  const std::string infos = Executer({"/usr/bin/pdfinfo", Pdf().string()});
  EXPECT_NE(infos.find("842 x 595 pts"), std::string::npos) << infos;
}

TEST_F(ImprimableBulletinTest, AServiceThatMayNotBeCutMovesWholeToTheNextPage) {
  Noter();
  // Maths is one block of a subject and two sub-subjects. Not allowed to be cut, it leaves the
  // rest of the first page blank after French, and both sub-subjects land on the second page.
  ServicesHauts();
  const fs::path pdf = Pdf();
  const std::string premiere = Texte(pdf, 1);
  const std::string seconde = Texte(pdf, 2);
  EXPECT_NE(premiere.find("Francais"), std::string::npos) << premiere;
  EXPECT_EQ(premiere.find("Maths"), std::string::npos) << premiere;
  EXPECT_NE(seconde.find("Algebre"), std::string::npos) << seconde;
  EXPECT_NE(seconde.find("Geometrie"), std::string::npos) << seconde;
}

// With the template's page numbers, each page of a three-page card (French, maths, sport)
// reads its number out of three, and the title stays whole beside it.
TEST_F(ImprimableBulletinTest, AThreePageCardNumbersItsPagesBesideItsTitle) {
  Noter();
  ServicesHauts();
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  modele.Titre = "Bulletin trimestriel";
  modele.AjoutMentionNoDePage = true;
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  const fs::path pdf = Pdf();
  // Reads the pages one at a time, so that "2/3" found on the wrong page cannot pass for the right
  // one.
  for (int page = 1; page <= 3; ++page) {
    const std::string texte = Texte(pdf, page);
    EXPECT_NE(texte.find(std::to_string(page) + "/3"), std::string::npos) << texte;
  }
  EXPECT_NE(Texte(pdf, 1).find("Bulletin trimestriel"), std::string::npos);
  const std::string infos = Executer({"/usr/bin/pdfinfo", pdf.string()});
  const size_t pages = infos.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << infos;
  // "Pages:" has six characters; the conversion starts right after them and skips the blanks
  // before the number.
  EXPECT_EQ(std::stoi(infos.substr(pages + 6)), 3) << infos;
}

TEST_F(ImprimableBulletinTest, AServiceThatMayBeCutEndsOnTheNextPageUnderItsSubjectRepeated) {
  Noter();
  ServicesHauts();
  // The only difference from the test where maths moves whole: the block may now be split between
  // its sub-subjects, so maths starts on the first page and ends on the second.
  FImprimable->GetOptionsBulletin().FSsServiceSecable = true;
  const fs::path pdf = Pdf();
  const std::string premiere = Texte(pdf, 1);
  const std::string seconde = Texte(pdf, 2);
  EXPECT_NE(premiere.find("Maths"), std::string::npos) << premiere;
  EXPECT_EQ(premiere.find("Geometrie"), std::string::npos) << premiere;
  EXPECT_NE(seconde.find("Geometrie"), std::string::npos) << seconde;
  EXPECT_NE(seconde.find("Maths"), std::string::npos) << "the subject repeated\n" << seconde;
  // Counted over both pages together: the cut must neither lose the first sub-subject nor print it
  // again with the repeated subject name.
  EXPECT_EQ(Occurrences(premiere + seconde, "Algebre"), 1U);
  EXPECT_NE(seconde.find("Sportif"), std::string::npos) << seconde;
}

// Sub-subjects of other teachers, shown with their teacher on the same row: the teacher at the
// left, the sub-subject at the right of one line.
TEST_F(ImprimableBulletinTest, ASubServicesTeacherMayShareItsRowWithItsSubSubject) {
  Noter();
  // The four switches together ask for sub-subject lines that carry the teacher's name on the same
  // row; the split into words below proves that both share one text line.
  TypeService maths = Table<TXiService>().Donnees(FServiceT);
  maths.AfficherSousMatiere = true;
  maths.AfficherMatiereSousService = true;
  maths.AfficherProfSousMatiere = true;
  maths.AfficherMatiereProfSurMemeLigne = true;
  Table<TXiService>().Modifier(FServiceT, maths);
  const auto mots = [](const std::string& ATexte, const std::string& AMot) {
    // Cuts out the whole line around the first match. On the first line rfind finds no line break
    // and npos + 1 wraps to 0, the start of the text.
    const size_t debut = ATexte.rfind('\n', ATexte.find(AMot)) + 1;
    std::istringstream ligne(ATexte.substr(debut, ATexte.find('\n', debut) - debut));
    std::vector<std::string> resultat;
    for (std::string mot; ligne >> mot;) resultat.push_back(mot);
    return resultat;
  };
  const std::string texte = Texte(Pdf());
  // Checked before the line is cut out, because the helper has no result of its own for a word
  // that is absent.
  ASSERT_NE(texte.find("Algebre"), std::string::npos) << texte;
  EXPECT_EQ(mots(texte, "Algebre"), (std::vector<std::string>{"CoA", "Algebre"})) << texte;
  EXPECT_EQ(mots(texte, "Geometrie"), (std::vector<std::string>{"CoB", "Geometrie"})) << texte;
}

// The row under a subject names every teacher of the block, the responsible one alone, or no one,
// as the service asks, its sub-subjects shown or not; the sub-lines show their sub-subjects only.
struct CasProfesseursSousMatiere {
  // The three switches feed the service's sub-subject, all-teachers and responsible-teacher
  // settings; the list that follows is what the page must then show.
  bool SousMatiere;
  bool ToutProf;
  bool ProfResponsable;
  std::vector<std::string> Ligne;  // the words of the row that names the responsible teacher
};

class ProfesseursSousMatiere : public ImprimableBulletinTest,
                               public testing::WithParamInterface<CasProfesseursSousMatiere> {};

TEST_P(ProfesseursSousMatiere, TheRowUnderASubjectNamesItsTeachersAsTheServiceAsks) {
  Noter();
  TypeService maths = Table<TXiService>().Donnees(FServiceT);
  maths.AfficherSousMatiere = GetParam().SousMatiere;
  maths.AfficherMatiereSousService = true;
  maths.AfficherProfSousMatiere = false;
  maths.AfficherMatiereProfSurMemeLigne = false;
  maths.AfficherToutProfSurLigneResponsable = GetParam().ToutProf;
  maths.AfficherProfResponsable = GetParam().ProfResponsable;
  Table<TXiService>().Modifier(FServiceT, maths);
  const std::string texte = Texte(Pdf());
  ASSERT_NE(texte.find("Maths"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Algebre") != std::string::npos, GetParam().SousMatiere) << texte;
  std::vector<std::string> mots;
  // When the responsible teacher is not named, the word list stays empty and equals the empty list
  // expected for that case, so absence and presence are checked by one comparison.
  if (const size_t position = texte.find("Titulaire"); position != std::string::npos) {
    const size_t debut = texte.rfind('\n', position) + 1;
    std::istringstream ligne(texte.substr(debut, texte.find('\n', debut) - debut));
    for (std::string mot; ligne >> mot;) mots.push_back(mot);
  }
  EXPECT_EQ(mots, GetParam().Ligne) << texte;
  // Naming every teacher must show the co-teacher once, on the subject's row. A second match would
  // mean that the sub-subject lines name their teachers as well.
  EXPECT_EQ(Occurrences(texte, "CoA"), GetParam().ToutProf ? 1u : 0u) << texte;
}

// Asking for all teachers wins over the responsible one: the first two cases differ by that switch
// and expect the same row. With neither asked, the list is empty whether sub-subjects are shown or
// not.
INSTANTIATE_TEST_SUITE_P(
    Cas, ProfesseursSousMatiere,
    testing::Values(CasProfesseursSousMatiere{true, true, true, {"CoA", "CoB", "Titulaire"}},
                    CasProfesseursSousMatiere{true, true, false, {"CoA", "CoB", "Titulaire"}},
                    CasProfesseursSousMatiere{true, false, true, {"Titulaire"}},
                    CasProfesseursSousMatiere{true, false, false, {}},
                    CasProfesseursSousMatiere{false, false, true, {"Titulaire"}},
                    CasProfesseursSousMatiere{false, false, false, {}}));

// Maths and French in one grouping: a band left of both subjects holds the grouping's label,
// turned.
TEST_F(ImprimableBulletinTest, AGroupingsServicesShareABandWithItsLabel) {
  Noter();
  const uint32_t sciences = Table<TXiSurMatiere>().Creer(TypeSurMatiere{0, "SCIENCES"});
  for (uint32_t numero : {FServiceT, FFrancais3A}) {
    TypeService service = Table<TXiService>().Donnees(numero);
    // An equal grouping order puts both services in one grouping; the order within it places maths
    // first, the reverse of the order in which the card otherwise prints the two.
    service.OrdreRegroupement = 1;
    service.OrdreDansRegroupement = numero == FServiceT ? 1 : 2;
    service.NumeroSurMatiere = sciences;
    Table<TXiService>().Modifier(numero, service);
  }
  const std::string bande = Texte(Pdf());
  // The label is drawn against each of the two services, and its turned letters still come out of
  // the PDF as one word.
  EXPECT_EQ(Occurrences(bande, "SCIENCES"), 2U) << "once per service of the band\n" << bande;
  EXPECT_NE(bande.find("Francais"), std::string::npos) << bande;
}

// With the grouping's average asked, a title line across the card names it and carries its values.
TEST_F(ImprimableBulletinTest, AGroupingWithItsAverageOpensWithATitleLine) {
  Noter();
  const uint32_t sciences = Table<TXiSurMatiere>().Creer(TypeSurMatiere{0, "SCIENCES"});
  for (uint32_t numero : {FServiceT, FFrancais3A}) {
    TypeService service = Table<TXiService>().Donnees(numero);
    service.OrdreRegroupement = 1;
    service.OrdreDansRegroupement = numero == FServiceT ? 1 : 2;
    service.NumeroSurMatiere = sciences;
    // The single setting that separates this case from the plain band: it adds a title line with
    // the grouping's averages above the services.
    service.AfficherMoyenneRegroupement = true;
    Table<TXiService>().Modifier(numero, service);
  }
  const std::string texte = Texte(Pdf());
  // The band's label on each service and the title line's, above the first subject.
  EXPECT_EQ(Occurrences(texte, "SCIENCES"), 3U) << texte;
  // The first match is taken as the title line; being above the first subject is what tells it
  // from the labels in the band.
  const size_t titre = texte.find("SCIENCES");
  EXPECT_LT(titre, texte.find("Maths")) << texte;
  // The grouping's own averages on its title line: the optional French below half counts not.
  std::istringstream ligne(texte.substr(titre, texte.find('\n', titre) - titre));
  std::vector<std::string> mots;
  for (std::string mot; ligne >> mot;) mots.push_back(mot);
  // The two values are the pupil's and the class's, equal because he alone has grades. Counting
  // French with the same weight would give (14.50 + 8.50) / 2 = 11.50 instead.
  EXPECT_EQ(mots, (std::vector<std::string>{"SCIENCES", "14,50", "14,50"})) << texte;
}

// An appraisal far longer than a 10 mm row: with rows fitted to their appraisals it is printed
// whole, its last word included; with the rows' own height it is cut.
class LignesAppreciations : public ImprimableBulletinTest,
                            public testing::WithParamInterface<bool> {};

TEST_P(LignesAppreciations, RowsFittedToTheirAppraisalsPrintALongAppraisalWhole) {
  // Noter is avoided because it would already store a maths appraisal at rank 1, where the long
  // text has to go.
  Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A,
       N(14, 50));
  std::string longue;
  // About 2400 characters, far more than a 10 mm row can hold. The closing word is unlike the
  // rest, so finding it proves that the text was printed to its end.
  for (int i = 0; i < 300; ++i) longue += "travail ";
  longue += "FINALE";
  Appreciation(FServiceT, longue);
  TOptionsBulletin& options = FImprimable->GetOptionsBulletin();
  options.FHauteurCelluleMin = 10;
  options.FHauteurCelluleMax = 10;
  // The tested parameter. True lets the row grow beyond the fixed 10 mm set above; false keeps the
  // fixed height and cuts the text.
  options.FHauteurLigneAppreciations = GetParam();
  const std::string texte = Texte(Pdf());
  ASSERT_NE(texte.find("Maths"), std::string::npos) << texte;
  // One comparison serves both cases: the last word must be there exactly when rows are fitted.
  EXPECT_EQ(texte.find("FINALE") != std::string::npos, GetParam()) << texte;
}

INSTANTIATE_TEST_SUITE_P(Cas, LignesAppreciations, testing::Bool());

// Maths' sub-subjects with an appraisal each: a long one on algebra grows algebra's own row, and
// each row of appraisals is ruled off along the value and appraisal columns.
TEST_F(ImprimableBulletinTest, AppraisalsBySubSubjectGrowTheirOwnRowsAndAreRuledOff) {
  Noter();
  // Each sub-service gets a grade and an appraisal of its own, so that the per-sub-subject display
  // has something to show on both lines.
  Note(Devoir(FServiceA, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), FEleve3A, N(12));
  Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 9), .Principale = T(0)}), FEleve3A, N(13));
  std::string longue;
  for (int i = 0; i < 120; ++i) longue += "calcul ";
  longue += "FINALE";
  Appreciation(FServiceA, longue);
  Appreciation(FServiceB, "Figures soignées");
  FImprimable->GetOptionsBulletin().FHauteurLigneAppreciations = true;
  // The same data is printed with and without appraisals by sub-subject, so that the extra height
  // and the rules can be put down to that setting alone.
  for (const bool parSousService : {true, false}) {
    SCOPED_TRACE(parSousService);
    TypeService maths = Table<TXiService>().Donnees(FServiceT);
    maths.AfficherSousMatiere = true;
    maths.AfficherMatiereSousService = true;
    maths.AppreciationParSousService = parSousService;
    Table<TXiService>().Modifier(FServiceT, maths);
    // The journal outlives each print and is read afterwards; the canvas writes its calls there as
    // lines such as "Trait x1,y1 x2,y2" for a stroke and "Texte x,y words" for a text.
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    // The reference belongs to the printable's sources. The loop after it moves on to the service
    // of three vertical elements, which is maths with its two sub-subjects.
    TListeBulletin& liste = CarteSurJournal(canvas, bloc);
    // From maths on.
    while (!liste.EstEpuise() && liste.GetListeService()->FNombreElementsVertical != 3)
      liste.AvancerVertical();
    // The search may also stop because the list ran out; the measures below need a current
    // service.
    ASSERT_FALSE(liste.EstEpuise());
    const int32_t ligne = liste.GetHauteurLigne();
    // Element 0 is the subject's own row, 1 is algebra and 2 geometry; the checks below add the
    // three up.
    const int32_t algebre = liste.HauteurElement(bloc, 1, false);
    if (parSousService) {
      EXPECT_GT(algebre, 2 * ligne) << "the appraisal's rows, not the sub-subject's two";
      EXPECT_EQ(algebre, liste.GetHauteurMaxLignesAppreciations(bloc, 1));
    } else {
      // Without appraisals by sub-subject, the long text has no effect on algebra's row, which
      // keeps its number of lines times the base line height.
      EXPECT_EQ(algebre, liste.GetListeService()->NombreLignesSousService() * ligne);
    }
    // Measured with the block's full height available, so no page limit shortens the service. The
    // sum of its three elements is a lower bound.
    const int32_t service = liste.HauteurServiceCourant(bloc, 6000);
    EXPECT_GE(service, liste.HauteurElement(bloc, 0, false) + algebre +
                           liste.HauteurElement(bloc, 2, false));
    // Clears what the layout and the measures may have recorded, leaving only the strokes of the
    // print that follows.
    journal->clear();
    FImprimable->ImprimerListe(bloc, false);
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    // The rules start at column 1, so the subject column before it is left out; they end at the
    // right edge of the last column.
    const int32_t gauche = bloc.FRect.Left + colonnes.GetOffsetColonne(1);
    const int32_t derniere = colonnes.GetNbColonnes() - 1;
    const int32_t droite = bloc.FRect.Left + colonnes.GetOffsetColonne(derniere) +
                           colonnes.GetLargeurColonne(derniere);
    std::vector<int32_t> traits;
    // Only single horizontal strokes over that exact span are kept. The extra %c in the format
    // makes a path with more points give 5 instead of 4, which excludes frames.
    for (const std::string& appel : *journal) {
      int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      char fin = 0;
      if (std::sscanf(appel.c_str(), "Trait %d,%d %d,%d%c", &x1, &y1, &x2, &y2, &fin) == 4 &&
          x1 == gauche && x2 == droite && y1 == y2)
        traits.push_back(y1);
    }
    if (!parSousService) {
      EXPECT_TRUE(traits.empty()) << traits.size();
      continue;
    }
    ASSERT_EQ(traits.size(), 3U) << "one rule above each of maths, algebra and geometry";
    // The second rule is above algebra and the third above geometry, so their distance is the
    // height really drawn for algebra, to be the same as the measured one.
    EXPECT_EQ(traits[2] - traits[1], algebre);
  }
}

// A grouping with its average on a greyed pupil column: the grouping's average on its title line
// is underlined, apart from its services' below; on a plain column it is not.
TEST_F(ImprimableBulletinTest, AGroupingsAverageOnAGreyedColumnIsUnderlined) {
  Noter();
  const uint32_t sciences = Table<TXiSurMatiere>().Creer(TypeSurMatiere{0, "SCIENCES"});
  for (uint32_t numero : {FServiceT, FFrancais3A}) {
    TypeService service = Table<TXiService>().Donnees(numero);
    service.OrdreRegroupement = 1;
    service.OrdreDansRegroupement = numero == FServiceT ? 1 : 2;
    service.NumeroSurMatiere = sciences;
    service.AfficherMoyenneRegroupement = true;
    Table<TXiService>().Modifier(numero, service);
  }
  for (const bool griser : {true, false}) {
    SCOPED_TRACE(griser);
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    TListeBulletin& liste = CarteSurJournal(canvas, bloc);
    ASSERT_TRUE(liste.GetListeService()->AvecTitreRegroupement());
    // Set on the printable's copy after CarteSurJournal, which would otherwise overwrite it with
    // the stored template.
    FImprimable->FBulletin.GriserLaColonne = griser;
    // The print moves the block's reference line, so the title line's position has to be kept
    // beforehand.
    const int32_t haut = bloc.FPosLigneRef;
    journal->clear();
    FImprimable->ImprimerListe(bloc, false);
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    // Stays at -1 when the column is not on the card, which the assertion after the loop reports
    // before the index is used.
    int32_t eleve = -1;
    for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n)
      if (colonnes.GetColonneParNum(n).FIdentifiant == 11) eleve = n;
    ASSERT_GE(eleve, 0);
    const int32_t gauche = bloc.FRect.Left + colonnes.GetOffsetColonne(eleve);
    const int32_t droite = gauche + colonnes.GetLargeurColonne(eleve);
    // Bottom of the first row printed, the grouping's title line: its top plus one line height.
    const int32_t bas = bloc.FRect.Top + haut + liste.GetHauteurLigne();
    // The exact journal line expected, with the right end first, as the stroke is drawn from right
    // to left. Comparing the whole text keeps an underline elsewhere in the column from being
    // counted.
    const std::string souligne = "Trait " + std::to_string(droite) + "," + std::to_string(bas) +
                                 " " + std::to_string(gauche) + "," + std::to_string(bas);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), souligne), griser ? 1 : 0) << souligne;
  }
}

TEST_F(ImprimableBulletinTest, ColumnTitlesFollowTheSchemeAndTheKindOfCard) {
  Noter();
  // Each case gives the grading scheme and kind of card, a title that must appear, one that must
  // not, and the title expected over column 11.
  const struct {
    TypeGenreNotation Genre;
    TypeBulletinImp Carte;
    const char* Rappel;
    const char* Absent;
    const char* Moyenne;
  } cas[] = {
      {Trimestrielle, impBulletinEleve, "T1", "S1", "Élève"},
      {Semestrielle, impBulletinEleve, "S1", "T1", "Élève"},
      // A blank class card, which lists every service.
      {Trimestrielle, impBulletinClasse, "T1", "Élève", "Classe"},
  };
  // Tells whether a text was drawn, wherever it stands: the coordinates between the call's name
  // and the words are ignored.
  const auto ecrit = [](const essai::TypeJournal& AJournal, const std::string& ATexte) {
    return std::any_of(AJournal.begin(), AJournal.end(), [&](const std::string& ALigne) {
      return ALigne.starts_with("Texte ") && ALigne.ends_with(" " + ATexte);
    });
  };
  for (const auto& c : cas) {
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    // Written out rather than through CarteSurJournal, because a class card needs the flag that
    // lists every service, and the display has to be changed before the columns are laid out.
    bloc.Reset(canvas, {0, 0, 4000, 6000});
    TSourcesListes& listes = FImprimable->SourcesListes();
    listes.Vider();
    listes.AjouterListe(
        std::make_unique<TListeBulletin>(*FBase, FInfos, c.Carte, c.Carte == impBulletinClasse,
                                         FImprimable->GetOptionsBulletin(), false, false),
        false);
    listes.InitialiserParcours();
    TListeBulletin& liste = *FImprimable->GetListeBulletin();
    liste.ConstruireAffichage();
    // Overrides the display built from the base, so that the schemes can be compared without
    // grading the class in semesters. It comes before InitialiserColonnes, which lays out the
    // columns switched on here.
    liste.Affichage().GenreNotation = c.Genre;
    liste.Affichage().ColonnesAffichees.set(7).set(8).set(11);
    bloc.SetColonnes(&liste.Colonnes());
    FImprimable->InitialiserColonnes(bloc);
    FImprimable->ImprimerTitreListe(bloc, true);
    EXPECT_TRUE(ecrit(*journal, c.Rappel)) << c.Rappel;
    EXPECT_TRUE(ecrit(*journal, "T2")) << "column 8 whatever the scheme";
    EXPECT_TRUE(ecrit(*journal, c.Moyenne)) << "column 11";
    EXPECT_FALSE(ecrit(*journal, c.Absent)) << c.Absent;
  }
}

// Makes the school-life zone appear in the footer with a frame and the given background. Callers
// choose white for a zone that looks plain and a dark colour to test fill and text colour.
void AfficherRetardsAuPied(essai::TBaseMoyennesEssai& ABase, uint32_t ABulletin, TColor AFond) {
  auto& bulletins = ABase.Table<TXiBulletin>();
  TypeBulletin modele = bulletins.Donnees(ABulletin);
  modele.AfficherRetards_Pied = true;
  modele.EsthetiqueBulletin[BPB_VieScolaire] = {true, AFond};
  bulletins.Modifier(ABulletin, modele);
}

TEST_F(ImprimableBulletinTest, TheSchoolLifeZoneFollowsTheGeneralAverages) {
  Noter();
  AfficherRetardsAuPied(*this, FBulletinStandard, 0xFFFFFF);
  const std::string texte = Texte(Pdf());
  const size_t vieScolaire = texte.find("Retards : Aucun");
  ASSERT_NE(vieScolaire, std::string::npos) << texte;
  // If the word sought were missing, find would give npos and the comparison would fail, so no
  // separate check of its presence is needed here.
  EXPECT_LT(texte.find("Moyenne"), vieScolaire) << texte;
  EXPECT_LT(texte.find("Des efforts"), vieScolaire) << texte;
}

// A teacher whose profile masks the others' appraisals and opens no absence: his card shows his
// own service's appraisal, not the others', and no school life; a pupil's shows everything.
TEST_F(ImprimableBulletinTest, AMaskedTeachersCardShowsOnlyHisOwnAppraisalsAndNoSchoolLife) {
  Noter();
  AfficherRetardsAuPied(*this, FBulletinStandard, 0xFFFFFF);
  auto& profils = Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Masqué";
  // Masking is set in both places where the profile holds it, for internet access and for the
  // teacher mode, so the result does not depend on which one the web card reads.
  profil.AutInternet.MasquerAppreciation = profil.AutModeEnseignant.MasquerAppreciation = true;
  TypeProfesseur autre = Table<TXiProfesseur>().Donnees(FAutre);
  // Creer returns the new profile's number, which is attached to the teacher of French. Maths
  // belongs to another teacher, so its appraisal is the one to disappear.
  autre.NumeroAutorisation = profils.Creer(profil);
  Table<TXiProfesseur>().Modifier(FAutre, autre);
  // Replaces the pupil's rights given by the fixture's constructor. It comes after the profile is
  // stored, as the rights are built from the base.
  FImprimable->FUtilisateur = TDroitsUtilisateurBulletin(
      *FBase, TypeHttpRessource::HttpRessource_Enseignant, FAutre, false);

  const std::string texte = Texte(Pdf());
  EXPECT_NE(texte.find("Des efforts"), std::string::npos) << texte;
  // Masking stops at the appraisals: the maths grade of the other teacher stays on the card.
  EXPECT_NE(texte.find("14,50"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Bon trimestre"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Retards"), std::string::npos) << texte;
}

// On a school grading on 10, the class card's three bands are bounded at 4 and 6: an average of
// 5 counts in the middle one, whatever the titles say.
TEST_F(ImprimableBulletinTest, TheDistributionBandsFollowTheSchoolsScale) {
  // Bands of 8 and 12 on a scale of 20 become 4 and 6 on 10. The grade itself is also set out of
  // 10, so it prints as 5.00.
  ParametresDeBase<TParametresNotation>(*FBase).SetBaremeServiceNotation(ComposerNote(10, 0));
  Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0), .Bareme = N(10)}),
       FEleve3A, N(5));
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  modele.AfficherRepartitionMoyenne_Classe = true;
  modele.AfficherMoyenneEleve = modele.AfficherMoyenneClasse = false;
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  auto& impression = ParametresDeBase<TParametresImpression>(*FBase);
  impression.SetOptionsImpressionServiceBulletin(0, kToutesOptionsBulletin);
  // Pupil number 0 makes it the class's card instead of a pupil's.
  FInfos.Init(*FBase, 0, F3A, NotationParDefaut, T(0), 0, 0);
  const std::string texte = Texte(Pdf());
  const size_t titres = texte.find("8-12");
  ASSERT_NE(titres, std::string::npos) << texte;
  const size_t maths = texte.find("Maths");
  ASSERT_NE(maths, std::string::npos) << texte;
  std::istringstream ligne(texte.substr(maths, texte.find('\n', maths) - maths));
  std::vector<std::string> mots;
  for (std::string mot; ligne >> mot;) mots.push_back(mot);
  // After the average come the counts of the three bands, with one pupil in the middle one.
  // Compared with 8 and 12 unscaled, 5 would fall in the lowest band and read 1, 0, 0.
  EXPECT_EQ(mots, (std::vector<std::string>{"Maths", "5,00", "0", "1", "0"})) << texte;
}

// The counterpart of the masked teacher's card: the same grades and zone, printed with the pupil's
// rights that the fixture sets up.
TEST_F(ImprimableBulletinTest, APupilsOwnCardShowsEveryAppraisalAndTheSchoolLife) {
  Noter();
  AfficherRetardsAuPied(*this, FBulletinStandard, 0xFFFFFF);
  const std::string texte = Texte(Pdf());
  for (const char* attendu : {"Des efforts", "Bon trimestre", "Retards : Aucun"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

TEST_F(ImprimableBulletinTest, TheClosingPartIsMeasuredByTheCodeThatPrintsItsFramedZone) {
  Noter();
  AfficherRetardsAuPied(*this, FBulletinStandard, 0x800000);
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  TListeBulletin& liste = CarteSurJournal(canvas, bloc);
  // School life is the card's last zone.
  for (auto& generale : liste.Affichage().InfoAppreciationsGenerales) generale.Affiche = false;
  // Together with the appraisals switched off just above, this leaves no zone after school life,
  // so the end of that zone can be compared with the end of the closing part.
  for (auto& orientation : liste.Affichage().InfoOrientations) orientation.Affiche = false;
  ASSERT_TRUE(FImprimable->ZonesPiedAffichees().Contient(BPB_VieScolaire));
  EXPECT_TRUE(FImprimable->ZonePiedEncadree(BPB_VieScolaire));
  EXPECT_FALSE(FImprimable->ZonePiedEncadree(BPB_Stages)) << "never framed";

  // A known starting line makes the measured height and the final position directly comparable.
  bloc.FPosLigneRef = 1000;
  journal->clear();
  // With true, the footer runs through its code only to return the height it would take; neither
  // the line position nor the journal may change.
  const int32_t mesure = FImprimable->ImprimerPiedBulletin(bloc, true);
  EXPECT_EQ(bloc.FPosLigneRef, 1000) << "measuring leaves the line";
  EXPECT_TRUE(journal->empty()) << "measuring draws nothing";
  // The zone's height is obtained by difference: the footer is measured once more with absences
  // and lateness hidden, then both are restored for the real print.
  const bool absences = liste.Affichage().AffichageAbsencesVS;
  liste.Affichage().AffichageAbsencesVS = false;
  liste.Affichage().AffichageRetardsVS = false;
  const int32_t zoneSeule = mesure - FImprimable->ImprimerPiedBulletin(bloc, true);
  liste.Affichage().AffichageAbsencesVS = absences;
  liste.Affichage().AffichageRetardsVS = true;
  EXPECT_GT(zoneSeule, 0);

  // With false, the same method draws and advances the line. Equal heights matter because the
  // measure is what tells whether the closing part fits.
  const int32_t imprime = FImprimable->ImprimerPiedBulletin(bloc, false);
  EXPECT_EQ(imprime, mesure);
  EXPECT_EQ(bloc.FPosLigneRef, 1000 + mesure);
  const auto texte = std::find_if(journal->begin(), journal->end(), [](const std::string& ALigne) {
    return ALigne.starts_with("Texte ") && ALigne.ends_with(" Retards : Aucun");
  });
  ASSERT_NE(texte, journal->end());
  // The zone is painted, then framed, over the same rectangle, before its text.
  const auto fond = std::find_if(journal->begin(), texte, [](const std::string& ALigne) {
    return ALigne.starts_with("Remplir ");
  });
  // The search range ended at the text, so reaching that end would mean that nothing was painted
  // before the words.
  ASSERT_NE(fond, texte);
  int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
  ASSERT_EQ(std::sscanf(fond->c_str(), "Remplir %d,%d,%d,%d", &gauche, &haut, &droite, &bas), 4)
      << *fond;
  // The frame is a closed path of five points: from the top left corner round by the right and the
  // bottom, and back to the start. It is rebuilt from the painted rectangle, so any shift between
  // fill and frame fails.
  const std::string cadre = "Trait " + std::to_string(gauche) + "," + std::to_string(haut) + " " +
                            std::to_string(droite) + "," + std::to_string(haut) + " " +
                            std::to_string(droite) + "," + std::to_string(bas) + " " +
                            std::to_string(gauche) + "," + std::to_string(bas) + " " +
                            std::to_string(gauche) + "," + std::to_string(haut);
  // Searching between the fill and the text checks the order as well: painting after the frame or
  // the words would cover them.
  EXPECT_NE(std::find(fond, texte, cadre), texte) << cadre;
  int32_t x = 0, y = 0;
  ASSERT_EQ(std::sscanf(texte->c_str(), "Texte %d,%d", &x, &y), 2) << *texte;
  EXPECT_GT(y, haut);
  EXPECT_LT(y, bas);
  // The font size divided by 10 is the row height in pixels; half of it is the margin. A size of
  // 500, for instance, gives a row of 50 and a gap of 25.
  EXPECT_EQ(
      bas,
      1000 + mesure -
          FImprimable->GetOptionsBulletin().FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10 / 2)
      << "the zone ends half an appraisal row above the closing part's end";
}

TEST_F(ImprimableBulletinTest, SignatoriesNamesArePlacedByTheAlignmentAndLeaveRoomToSign) {
  Noter();
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  modele.AfficherResponsable = true;
  modele.NomSignataire = "Le principal";
  modele.AfficherNomCoSignataire = true;
  modele.NomCoSignataire = "L'adjoint";
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  // Gives the left position of a text that was drawn, or -1 when it was not, which the callers
  // rule out before comparing positions.
  const auto abscisse = [](const essai::TypeJournal& AJournal, const std::string& ATexte) {
    for (const std::string& ligne : AJournal) {
      int32_t x = 0, y = 0;
      if (ligne.ends_with(" " + ATexte) && std::sscanf(ligne.c_str(), "Texte %d,%d", &x, &y) == 2)
        return x;
    }
    return -1;
  };
  // Both blocks are as wide as the widest name, "Le principal"; the block is 4000 wide.
  for (const int32_t alignement : {0, 1, 2}) {
    SCOPED_TRACE(alignement);
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    CarteSurJournal(canvas, bloc);
    ASSERT_TRUE(FImprimable->ZonesPiedAffichees().Contient(BPB_Signataire));
    // The options are read when the footer is printed, so the alignment can be changed after the
    // card has been laid out.
    FImprimable->GetOptionsBulletin().FAlignementSignature = alignement;
    FImprimable->ImprimerPiedBulletin(bloc, false);
    const int32_t signataire = abscisse(*journal, "Le principal");
    const int32_t coSignataire = abscisse(*journal, "L'adjoint");
    ASSERT_GE(signataire, 0);
    ASSERT_GE(coSignataire, 0);
    const int32_t largeur = canvas.TextExtent("Le principal").cx;
    // The distance covers the signatory's whole name plus a gap of at least 100, so the two blocks
    // cannot touch, whatever the alignment.
    EXPECT_GE(coSignataire - signataire, largeur + 100)
        << "the co-signatory stands right of the signatory's block";
    if (alignement == 0) EXPECT_LT(signataire, 1000) << "on the left";
    // For the centred case the first block must end before the middle at 2000, so its start is
    // compared with 2000 less its width.
    if (alignement == 1) EXPECT_LT(signataire, 2000 - largeur) << "left of the middle";
    if (alignement == 1) EXPECT_GT(coSignataire, 2000) << "right of the middle";
    if (alignement == 2) EXPECT_GT(coSignataire, 3000) << "on the right";
  }

  // Without pictures the signature height stays blank under the names; an asked picture without
  // data is skipped, and then no blank room is left.
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  // Measured first with names alone, so that the blank height for a handwritten signature is
  // included.
  const int32_t nomsSeuls = FImprimable->ImprimerPiedBulletin(bloc, true);
  // The picture is asked for on the printable's copy of the template, while the base holds no
  // signature row to draw.
  FImprimable->FBulletin.AfficherSignature = true;
  const int32_t imageSansDonnees = FImprimable->ImprimerPiedBulletin(bloc, true);
  // The difference between the two measures must be exactly the signature height. The option is in
  // millimetres and the converter takes centimetres: 25 becomes 2.5 cm.
  EXPECT_EQ(nomsSeuls - imageSansDonnees,
            ConvertisseurUnites().CentimetresEnPixelsY(
                FImprimable->GetOptionsBulletin().FHauteurSignature / 10.0));
}

// The base's first two signature rows are the signatory's and the co-signatory's pictures: both
// drawn at the signature height when the template asks for them, none when it does not.
TEST_F(ImprimableBulletinTest, TheSignaturePicturesAreThoseOfTheBasesFirstTwoSignatureRows) {
  Noter();
  // Makes a plain one-colour picture, 10 pixels high and as wide as asked, encoded as JPEG so that
  // the canvas records it as such.
  const auto jpeg = [](int ALargeur) {
    return TImageBitmap::DePixelsARGB(ALargeur, 10,
                                      std::vector<uint32_t>(size_t(ALargeur) * 10, 0xFF204080u),
                                      TypeFormatImage::Jpeg)
        ->Enregistrer();
  };
  auto& signatures = Table<TXiSignature>();
  // The order of creation is what is tested: the first row becomes the signatory's picture and the
  // second the co-signatory's. The different widths tell them apart afterwards.
  for (const auto& [libelle, largeur] : {std::pair{"Principal", 30}, std::pair{"Adjoint", 20}}) {
    TypeSignatureCP signature = signatures.NouvelArticle();
    signature.Libelle = libelle;
    signature.Logo = jpeg(largeur);
    signatures.Creer(signature);
  }
  const int32_t hauteur = ConvertisseurUnites().CentimetresEnPixelsY(
      FImprimable->GetOptionsBulletin().FHauteurSignature / 10.0);
  for (const bool affichees : {true, false}) {
    SCOPED_TRACE(affichees);
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    CarteSurJournal(canvas, bloc);
    // Both switches are set after CarteSurJournal, which has just reloaded the template into
    // FBulletin.
    FImprimable->FBulletin.AfficherSignature = FImprimable->FBulletin.AfficherCoSignature =
        affichees;
    FImprimable->FBulletin.AfficherNomCoSignataire = true;
    FImprimable->FBulletin.NomCoSignataire = "L'adjoint";
    journal->clear();
    FImprimable->ImprimerPiedBulletin(bloc, false);
    std::vector<std::pair<int32_t, int32_t>> images;
    for (const std::string& appel : *journal) {
      int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
      // Keeps width and height of each picture drawn. Other journal lines do not match the format
      // and are skipped.
      if (std::sscanf(appel.c_str(), "Jpeg %d,%d,%d,%d", &gauche, &haut, &droite, &bas) == 4)
        images.emplace_back(droite - gauche, bas - haut);
    }
    if (!affichees) {
      EXPECT_TRUE(images.empty());
      continue;
    }
    // Each picture keeps its proportions at the signature height: 3 to 1, then 2 to 1.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].second, hauteur);
    EXPECT_EQ(images[1].second, hauteur);
    // Widths follow from the 30 x 10 and 20 x 10 pictures enlarged to the common height; two
    // pixels are allowed for rounding.
    EXPECT_NEAR(images[0].first, 3 * hauteur, 2);
    EXPECT_NEAR(images[1].first, 2 * hauteur, 2);
  }
}

TEST_F(ImprimableBulletinTest, TheSignatoriesNamesArePrintedLast) {
  Noter();
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  modele.AfficherResponsable = true;
  modele.NomSignataire = "Le principal";
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  const std::string texte = Texte(Pdf());
  const size_t nom = texte.find("Le principal");
  ASSERT_NE(nom, std::string::npos) << texte;
  // School life comes last of the zones checked here, so a signatory's name after it shows that
  // signatures close the card.
  EXPECT_LT(texte.find("Retards"), nom) << "after the school-life zone\n" << texte;
}

TEST_F(ImprimableBulletinTest, TheGeneralTrendIsDrawnAsItsPicture) {
  for (const char* nom : {"EvolutionEnHausse", "EvolutionStable", "EvolutionEnBaisse"}) {
    // The size is asserted before the first four bytes are read, which are then compared with the
    // start of the PNG signature.
    const std::vector<uint8_t> image = TImprimableBulletin::ImageEvolution(nom);
    ASSERT_GT(image.size(), 8U) << nom;
    EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "\x89PNG") << nom;
  }
  Noter();
  // Up, steady and down each have a picture; the empty trend must leave its cell blank.
  const struct {
    TypeEvolution Evolution;
    bool Dessinee;
  } cas[] = {{Hausse, true}, {sTable, true}, {Baisse, true}, {Vide, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Evolution));
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    TListeBulletin& liste = CarteSurJournal(canvas, bloc);
    // Column 5 is not on the fixture's card. It is switched on in the display, and the columns are
    // laid out again so that it gets a position and a width.
    liste.Affichage().ColonnesAffichees.set(5);
    liste.Affichage().EvolutionGenerale = c.Evolution;
    FImprimable->InitialiserColonnes(bloc);
    journal->clear();
    // Start of the footer, where the first row printed is the one holding the trend; kept because
    // the print moves the line on.
    const int32_t depart = bloc.FPosLigneRef;
    FImprimable->ImprimerPiedBulletin(bloc, false);
    const auto png = std::find_if(journal->begin(), journal->end(), [](const std::string& ALigne) {
      return ALigne.starts_with("Png ");
    });
    EXPECT_EQ(png != journal->end(), c.Dessinee);
    // For the empty trend there is nothing to measure; the comparison above has already judged the
    // case.
    if (png == journal->end()) continue;
    int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
    ASSERT_EQ(std::sscanf(png->c_str(), "Png %d,%d,%d,%d", &gauche, &haut, &droite, &bas), 4);
    EXPECT_EQ(droite - gauche, bas - haut) << "square: " << *png;
    EXPECT_GT(bas - haut, 0) << *png;
    // Seven eighths of the cell's smaller side, centred in it.
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    // The search needs no bound because column 5 was switched on above and is therefore among the
    // columns.
    int32_t numero = 0;
    while (colonnes.GetColonneParNum(numero).FIdentifiant != 5) ++numero;
    const int32_t x = bloc.FRect.Left + colonnes.GetOffsetColonne(numero);
    const TRect cellule{x, bloc.FRect.Top + depart, x + colonnes.GetLargeurColonne(numero),
                        bloc.FRect.Top + depart + liste.GetHauteurLigne()};
    // In a cell of 300 x 80 the picture is a square of 70, with 115 left free on either side and 5
    // above and below.
    const int32_t cote = ArrondiImp(std::min(cellule.Width(), cellule.Height()) * 0.875);
    EXPECT_EQ(bas - haut, cote) << *png;
    EXPECT_EQ(gauche - cellule.Left, (cellule.Width() - cote) / 2) << *png;
    EXPECT_EQ(haut - cellule.Top, (cellule.Height() - cote) / 2) << *png;
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(ImprimableBulletinTest, GeneralAppraisalsPrintInTheCouncilAndCommentZones) {
  Noter();
  // Comes first because it clears the other general appraisals; the comment's title is added to
  // the template afterwards.
  AppreciationGeneraleSeule(AG_Globale, "Appréciation globale", "Trimestre solide");
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  modele.AppreciationsGenerales[AG_Commentaire1] = {"Commentaire", true};
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  TypeAppreciation commentaire = Table<TXiAppreciation>().NouvelArticle();
  commentaire.NumeroEleve = FEleve3A;
  commentaire.NumeroClasse = F3A;
  commentaire.NumeroPeriodeNotation = T(0);
  // The comment uses the same rank rule as AppreciationGeneraleSeule, one above its kind, which is
  // how the card finds the text for its title.
  commentaire.Rang = AG_Commentaire1 + 1;
  commentaire.Intitule = "Participe volontiers";
  Table<TXiAppreciation>().Creer(commentaire);

  const std::string texte = Texte(Pdf());
  const size_t globale = texte.find("Appréciation globale : Trimestre solide");
  ASSERT_NE(globale, std::string::npos) << texte;
  const size_t remarque = texte.find("Commentaire : Participe volontiers");
  ASSERT_NE(remarque, std::string::npos) << texte;
  EXPECT_LT(texte.find("Moyenne"), globale) << "after the general averages";
  EXPECT_LT(globale, remarque) << "the council's zone comes before the comments";
}

TEST_F(ImprimableBulletinTest, AnEmptyAppraisalIsRuledOnTwoRowsInPortraitOneInLandscape) {
  Noter();
  AppreciationGeneraleSeule(AG_Globale, "Appréciation globale", "");
  // Asks for lines to write on where an appraisal has no text. The helper above was given an empty
  // one, so only the title is printed.
  FImprimable->GetOptionsBulletin().FTracerLignes = true;
  const struct {
    TPrinterOrientation Orientation;
    size_t Traits;
  } cas[] = {{TPrinterOrientation::poPortrait, 2}, {TPrinterOrientation::poLandscape, 1}};
  for (const auto& c : cas) {
    // The web edition takes its orientation from the report, so changing it here is enough for the
    // next card.
    FRapport.Options().FOrientation = c.Orientation;
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    CarteSurJournal(canvas, bloc);
    // The frame is turned off on the printable's copy, so that the strokes after the title are the
    // ruled rows.
    FImprimable->FBulletin.EsthetiqueBulletin[BPB_AppreciationCDC].AvecCadre = false;
    ASSERT_TRUE(FImprimable->ZonesPiedAffichees().Contient(BPB_AppreciationCDC));
    bloc.FPosLigneRef = 1000;
    journal->clear();
    FImprimable->ImprimerPiedBulletin(bloc, false);
    const auto titre = std::find_if(journal->begin(), journal->end(), [](const std::string& A) {
      return A.starts_with("Texte ") && A.ends_with(" Appréciation globale : ");
    });
    ASSERT_NE(titre, journal->end());
    // Ruled rows are single strokes; frames are closed paths.
    const size_t traits = std::count_if(titre, journal->end(), [](const std::string& A) {
      // A single stroke is written with two spaces, "Trait x1,y1 x2,y2"; a closed frame has more
      // points and so more spaces.
      return A.starts_with("Trait ") && std::count(A.begin(), A.end(), ' ') == 2;
    });
    EXPECT_EQ(traits, c.Traits);
  }
}

TEST_F(ImprimableBulletinTest, WithoutRaisingTheFooterTheLastZoneEndsAtTheBottomOfThePage) {
  Noter();
  AppreciationGeneraleSeule(AG_Globale, "Appréciation globale", "Trimestre solide");
  for (const bool remonter : {true, false}) {
    // Raising lets the footer follow straight on from the current line; without it, the last zone
    // is pushed down to the bottom of the page.
    FImprimable->GetOptionsBulletin().FRemonterPied = remonter;
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    CarteSurJournal(canvas, bloc);
    // A reserve at the bottom of the block, which the footer must leave free: on a block 6000
    // high, the last zone then ends at 5800.
    bloc.FReserve = 200;
    bloc.FPosLigneRef = 1000;
    // The measure has to be taken before printing, since the print advances the reference line
    // from 1000.
    const int32_t mesure = FImprimable->ImprimerPiedBulletin(bloc, true);
    FImprimable->ImprimerPiedBulletin(bloc, false);
    if (remonter)
      EXPECT_EQ(bloc.FPosLigneRef, 1000 + mesure);
    else
      EXPECT_EQ(bloc.FPosLigneRef, bloc.FTaille.cy - bloc.FReserve);
  }
}

TEST_F(ImprimableBulletinTest, AClassCardSumsUpItsPupilsMentionsInTheCouncilZone) {
  AppreciationGeneraleSeule(AG_Mention, "Mention", "");
  const uint32_t eleve3 = NouvelEleve("PETIT");
  Membre(eleve3, TypeGenreRessource::Classe, F3A);
  const uint32_t eleve4 = NouvelEleve("LEROY");
  Membre(eleve4, TypeGenreRessource::Classe, F3A);
  const auto mention = [&](const std::string& ALibelle) {
    TypeMention ligne = Table<TXiMention>().NouvelArticle();
    ligne.Libelle = ALibelle;
    return Table<TXiMention>().Creer(ligne);
  };
  const uint32_t felicitations = mention("Félicitations");
  const uint32_t encouragements = mention("Encouragements");
  // Two congratulations and one encouragement fall in 3A. The fourth row, for a pupil of 3B, would
  // raise the first count to 3 if the class were not checked.
  for (const auto& [eleve, numero] :
       {std::pair{FEleve3A, felicitations}, std::pair{eleve3, encouragements},
        std::pair{eleve4, felicitations}, std::pair{FEleve3B, felicitations}}) {
    TypeRelationPeriodeNotationEleve relation =
        Table<TXiRelationPeriodeNotationEleve>().NouvelArticle();
    relation.NumeroEleve = eleve;
    relation.NumeroPeriodeNotation = T(0);
    relation.NumeroMention = numero;
    Table<TXiRelationPeriodeNotationEleve>().Creer(relation);
  }
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  // The list is built as a class card, so the mention becomes a summary. Mentions come out as
  // encouragements before congratulations, although they were created the other way round.
  CarteSurJournal(canvas, bloc, impBulletinClasse);
  // DURAND is in 3B: his mention is not the class's.
  EXPECT_EQ(FImprimable->TexteAppreciationGenerale(7), "1 Encouragements - 2 Félicitations");
  EXPECT_TRUE(FImprimable->ZonesPiedAffichees().Contient(BPB_AppreciationCDC));

  CarteSurJournal(canvas, bloc);
  EXPECT_EQ(FImprimable->TexteAppreciationGenerale(7), "Félicitations")
      << "a pupil's card shows his own";
}

TEST_F(ImprimableBulletinTest, OrientationTextsNameTheOrientationItsSpecialityAndItsOption) {
  TypeOrientation seconde;
  seconde.Libelle = "Seconde générale";
  const uint32_t orientation = Table<TXiOrientation>().Creer(seconde);
  TypeSpecialite sciences = Table<TXiSpecialite>().NouvelArticle();
  sciences.Libelle = "Sciences";
  sciences.NumeroOrientation = orientation;
  const uint32_t specialite = Table<TXiSpecialite>().Creer(sciences);
  TypeOption latin;
  latin.Option1 = "Latin";
  const uint32_t option = Table<TXiOption>().Creer(latin);
  // Three kinds of row share the same orientation, speciality and option, so differences between
  // the texts come from the kind and the template alone.
  for (const auto genre : {CO_AvisConseil, CO_DecisionConseil, CO_OrientationEffective}) {
    TypeOrientationEleve ligne = Table<TXiOrientationEleve>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.GenreOrientation = genre;
    ligne.Ordre = 1;
    ligne.NumeroOrientation = orientation;
    ligne.NumeroSpecialite = specialite;
    ligne.NumeroOption = option;
    // Only the council's opinion has a comment, expected in parentheses at the end of its text.
    if (genre == CO_AvisConseil) ligne.Commentaire = "sous réserve";
    Table<TXiOrientationEleve>().Creer(ligne);
  }
  const struct {
    TypeGenreOrientation Genre;
    bool Complete;
    const char* Attendu;
  } cas[] = {
      {CO_AvisConseil, false, "Seconde générale - Sciences - Opt. Latin (sous réserve)"},
      // The head's decision names its orientation alone unless the template asks for it whole.
      {CO_DecisionConseil, false, "Seconde générale"},
      {CO_DecisionConseil, true, "Seconde générale - Sciences - Opt. Latin"},
      {CO_OrientationEffective, false, "Seconde générale - Sciences - Opt. Latin"},
      // Shown but without a row for the pupil.
      {CO_DecisionDefinitive, false, ""},
  };
  for (const auto& c : cas) {
    // The council's proposal is given in the second term, the decisions in the third.
    Periode(c.Genre == CO_AvisConseil ? T(1) : T(2));
    // Visibility accumulates from case to case in the stored template. The council's proposal
    // therefore stays switched on for the checks after the loop.
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    modele.OrientationVisible[c.Genre] = true;
    modele.AfficherOrientationComplete = c.Complete;
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    CarteSurJournal(canvas, bloc);
    EXPECT_EQ(FImprimable->TexteOrientation(c.Genre, 1), c.Attendu) << c.Genre << c.Complete;
    EXPECT_TRUE(FImprimable->ZonesPiedAffichees().Contient(BPB_Orientation) ||
                c.Genre > CO_DecisionConseil)
        << "entries 1 to 4 show the zone";
    // No row of rank 2 was stored, and asking for one must give an empty text rather than repeat
    // the first.
    EXPECT_EQ(FImprimable->TexteOrientation(c.Genre, 2), "") << "one rank only";
  }
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  // The template still shows the proposal and its row still exists, so an empty text here is due
  // to the term alone.
  Periode(T(2));
  CarteSurJournal(canvas, bloc);
  EXPECT_EQ(FImprimable->TexteOrientation(CO_AvisConseil, 1), "")
      << "the proposal is not shown in the third term";
  Periode(T(1));
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  // Back in the term where the proposal is given, the entry is now hidden: this time the template
  // alone makes the text empty.
  modele.OrientationVisible[CO_AvisConseil] = false;
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  CarteSurJournal(canvas, bloc);
  EXPECT_EQ(FImprimable->TexteOrientation(CO_AvisConseil, 1), "") << "an entry not shown";
}

TEST_F(ImprimableBulletinTest, TheCouncilsProposalPrintsInTheOrientationZone) {
  TypeOrientation seconde;
  seconde.Libelle = "Seconde générale";
  TypeOrientationEleve ligne = Table<TXiOrientationEleve>().NouvelArticle();
  ligne.NumeroEleve = FEleve3A;
  ligne.GenreOrientation = CO_AvisConseil;
  ligne.Ordre = 1;
  ligne.NumeroOrientation = Table<TXiOrientation>().Creer(seconde);
  Table<TXiOrientationEleve>().Creer(ligne);
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  modele.OrientationVisible[CO_AvisConseil] = true;
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  // Moves to the second term before the card is made current; in the first one the proposal would
  // not be expected.
  Periode(T(1));
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  ASSERT_TRUE(FImprimable->ImprimerZonesPied(bloc, false));
  const auto titre = std::find_if(journal->begin(), journal->end(), [](const std::string& A) {
    return A.starts_with("Texte ") && A.ends_with(" Proposition du conseil de classe : ");
  });
  ASSERT_NE(titre, journal->end());
  // The search starts at the title, so the orientation's name must be drawn after it.
  EXPECT_NE(std::find_if(titre, journal->end(),
                         [](const std::string& A) {
                           return A.starts_with("Texte ") && A.ends_with(" Seconde générale");
                         }),
            journal->end());
}

TEST_F(ImprimableBulletinTest, AClassOfThirtyGivesThirtyDocumentsInSourceOrder) {
  Noter();
  std::vector<uint32_t> eleves{FEleve3A};
  // The names run from ELEVE29 down to ELEVE01, the reverse of alphabetical order, so documents
  // sorted by name would not match the expected list.
  for (int i = 1; i < 30; ++i) {
    char nom[16];
    std::snprintf(nom, sizeof nom, "ELEVE%02d", 30 - i);
    eleves.push_back(NouvelEleve(nom));
    Membre(eleves.back(), TypeGenreRessource::Classe, F3A);
  }
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  std::vector<std::string> attendus;
  for (const uint32_t eleve : eleves) {
    TypeInfosImpression infos;
    infos.Init(*FBase, eleve, F3A, NotationParDefaut, T(0), 0, 0);
    // A recipient kind is set so that the document names end with the establishment instead of a
    // blank.
    infos.FDestinataire.Genre = ED_Etablissement;
    source->FListeInfosEleveClasse.Append(infos);
    attendus.push_back("3A_" + Table<TXiEleve>().Donnees(eleve).Nom + "_Établissement");
  }
  FRapport.AjouterSourceImprimable(std::move(source));
  FRapport.GenererPages();
  const TListeDocuments& documents = FCible.ListeDocuments();
  ASSERT_EQ(documents.Count(), 30);
  for (int32_t i = 0; i < 30; ++i)
    EXPECT_EQ(documents.GetValeur(i)->FNom, attendus[static_cast<size_t>(i)]) << i;

  std::vector<uint8_t> octets;
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(*documents.GetValeur(0), &octets));
  const fs::path pdf = FDossier / "classe.pdf";
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // tools open it.
  std::ofstream(pdf, std::ios::binary)
      .write(reinterpret_cast<const char*>(octets.data()),
             static_cast<std::streamsize>(octets.size()));
  EXPECT_NE(Texte(pdf).find("3A (30 élèves)"), std::string::npos) << Texte(pdf);
  const fs::path image = fs::path(CALVANE_ARTEFACTS_WEB) / "bulletins_classe_3A";
  // Removes the picture left by an earlier run; otherwise its presence below would prove nothing
  // about this one. The picture goes outside FDossier and so remains after the test.
  fs::remove(image.string() + "-1.png");
  int code = -1;
  Executer(
      {"/usr/bin/pdftoppm", "-png", "-r", "50", "-f", "1", "-l", "1", pdf.string(), image.string()},
      &code);
  ASSERT_EQ(code, 0);
  // pdftoppm adds the page number and the extension to the name it was given, hence "-1.png".
  const fs::path page = image.string() + "-1.png";
  ASSERT_TRUE(fs::exists(page)) << page;
  EXPECT_GT(fs::file_size(page), 1000u);
}

// Each card moves the grading context to its period; the generation gives it back as it found
// it, so that what runs after it (another generation among them) computes on the same dates.
TEST_F(ImprimableBulletinTest, TheGenerationGivesTheGradingContextBackAsItFoundIt) {
  Noter();
  const TContexteNotationSauve avant = TContexteNotation::Instance().Etat();
  // Guards the comparisons below: with an end date of zero, a context wiped by the generation
  // could look the same as one that was restored.
  ASSERT_NE(avant.PeriodeNotationCalcul.DateFinNotation, 0);
  // Run for its effect on the context only; the text is not needed.
  Texte(Pdf());
  const TContexteNotationSauve apres = TContexteNotation::Instance().Etat();
  EXPECT_EQ(apres.NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante);
  EXPECT_EQ(apres.ChoixNotationCourant, avant.ChoixNotationCourant);
  EXPECT_EQ(apres.GenreNotationCourant, avant.GenreNotationCourant);
  EXPECT_EQ(apres.PeriodeNotationCalcul.NumeroPeriodeNotation,
            avant.PeriodeNotationCalcul.NumeroPeriodeNotation);
  EXPECT_EQ(apres.PeriodeNotationCalcul.DateDebutNotation,
            avant.PeriodeNotationCalcul.DateDebutNotation);
  EXPECT_EQ(apres.PeriodeNotationCalcul.DateFinNotation,
            avant.PeriodeNotationCalcul.DateFinNotation);
}

// Each document as a PDF file in ADossier, by name, from a report of its own printing one card
// per record with the web edition, as the server does.
std::map<std::string, fs::path> CartesEnPdf(TBaseXiMrv& ABase, const fs::path& ADossier,
                                            const std::vector<TypeInfosImpression>& AInfos,
                                            bool& ACacheLibere) {
  // Report, target and printable are local, so separate calls share nothing but the base. Options
  // set on the fixture's FImprimable have no effect on these cards.
  TRapportMrv rapport(ABase);
  TOptionsRapport& options = rapport.Options();
  options.FAvecDate = options.FAvecPage = options.FAvecBase = options.FAvecPied = false;
  options.FIgnorerQSMessages = true;
  options.FOrientation = TPrinterOrientation::poPortrait;
  TCibleRapportGenerationPDF cible(rapport);
  cible.OptionsPDF().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
  cible.InitPDF(false);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  // The card is printed with a parent's rights, and pupil 0 here: the pupils come from the records
  // of the source. The pointer is kept to look at the caches after the generation.
  auto* imprimable = new TImprimableBulletinTRV(
      rapport, ABase, false, TypeHttpRessource::HttpRessource_Responsable, 0, GL_Eleve);
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  for (const TypeInfosImpression& infos : AInfos) source->FListeInfosEleveClasse.Append(infos);
  rapport.AjouterSourceImprimable(std::move(source));
  rapport.GenererPages();
  // Read after the pages are generated and before they are released. Both pointers must be null
  // again, so that nothing computed for one generation is left for the next.
  ACacheLibere = imprimable->FCacheMoyennes == nullptr && imprimable->FCacheServices == nullptr;
  std::map<std::string, fs::path> chemins;
  for (int32_t i = 0; i < cible.ListeDocuments().Count(); ++i) {
    const TDocument& document = *cible.ListeDocuments().GetValeur(i);
    std::vector<uint8_t> octets;
    if (!cible.GenererUnDocumentPDF(document, &octets)) throw Exception("PDF non généré");
    // File names use the document's index, so a second call with the same folder overwrites the
    // first call's files. Callers read them at once or give another folder.
    const fs::path chemin = ADossier / ("carte" + std::to_string(i) + ".pdf");
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
    // Keyed by the document's name; two documents of one name would leave a single entry, the
    // later one.
    chemins[document.FNom] = chemin;
  }
  cible.LibererPDF();
  rapport.LibererPages();
  return chemins;
}

// Each document's text, by name, printed as CartesEnPdf does.
std::map<std::string, std::string> TextesDesCartes(TBaseXiMrv& ABase, const fs::path& ADossier,
                                                   const std::vector<TypeInfosImpression>& AInfos,
                                                   bool& ACacheLibere) {
  std::map<std::string, std::string> textes;
  // The files are turned into text before the function returns, so the next call may overwrite
  // them.
  for (const auto& [nom, chemin] : CartesEnPdf(ABase, ADossier, AInfos, ACacheLibere))
    textes[nom] = Executer({"/usr/bin/pdftotext", "-layout", chemin.string(), "-"});
  return textes;
}

// The class's passes over its pupils are shared by the cards of one generation: a card printed
// among its classmates' reads as the same card printed alone, ranks and class averages included.
TEST_F(ImprimableBulletinTest, ACardPrintedAmongItsClassmatesReadsAsTheSameCardPrintedAlone) {
  Noter();
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  modele.AfficherClassementEleve = true;
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  // Separate assessments are made for the classmates; the tested pupil keeps the two grades
  // entered by Noter.
  const uint32_t maths = Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 9), .Principale = T(0)});
  const uint32_t francais =
      Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 10), .Principale = T(0)});
  std::vector<uint32_t> eleves;
  const struct {
    const char* Nom;
    TypeNote Maths, Francais;
  } camarades[] = {{"BRUN", N(17), N(6)}, {"COLIN", N(9), N(15)}, {"DUPONT", N(12), N(11)}};
  for (const auto& c : camarades) {
    eleves.push_back(NouvelEleve(c.Nom));
    Membre(eleves.back(), TypeGenreRessource::Classe, F3A);
    Note(maths, eleves.back(), c.Maths);
    Note(francais, eleves.back(), c.Francais);
  }
  // Puts the tested pupil third of four, so his card is printed after others have already filled
  // what the generation shares.
  eleves.insert(eleves.begin() + 2, FEleve3A);
  std::vector<TypeInfosImpression> classe;
  for (const uint32_t eleve : eleves) {
    TypeInfosImpression infos;
    infos.Init(*FBase, eleve, F3A, NotationParDefaut, T(0), 0, 0);
    classe.push_back(infos);
  }
  bool libere = false;
  const std::map<std::string, std::string> ensemble =
      TextesDesCartes(*FBase, FDossier, classe, libere);
  ASSERT_EQ(ensemble.size(), 4U);
  EXPECT_TRUE(libere) << "the generation drops its cache";
  // Compares the third, fourth and first cards of the group, so cards printed early and late in
  // the generation are both covered.
  for (const size_t i : {size_t{2}, size_t{3}, size_t{0}}) {
    const std::map<std::string, std::string> seule =
        TextesDesCartes(*FBase, FDossier, {classe[i]}, libere);
    ASSERT_EQ(seule.size(), 1U);
    const auto trouve = ensemble.find(seule.begin()->first);
    ASSERT_NE(trouve, ensemble.end()) << seule.begin()->first;
    // The whole extracted text is compared, so any rank, average or layout that depended on the
    // neighbours would show.
    EXPECT_EQ(trouve->second, seule.begin()->second) << seule.begin()->first;
  }
  // Martin's card shows the class's maths average and his general rank among four, with the
  // class's general average (French is optional, below half: it adds nothing).
  const std::string& martin = ensemble.at("3A_MARTIN_");
  // The class's maths average is (17 + 9 + 14.50 + 12) / 4 = 13.125, printed 13,13. Optional
  // French adds its points above 10: general averages are 17, 9 + 5 = 14, 14.50 and 12 + 1 = 13,
  // whose mean is 14.625, printed 14,63, with the pupil second.
  for (const char* attendu : {"14,50 13,13", "2ème", "14,63"})
    EXPECT_NE(martin.find(attendu), std::string::npos) << attendu << "\n" << martin;
}

// What the cards share lives for one generation: a sub-subject renamed between two generations
// takes its new place among its subject's lines on the second one's card.
TEST_F(ImprimableBulletinTest, ASubSubjectRenamedBetweenTwoGenerationsTakesItsNewPlace) {
  Noter();
  // Reports a missing word itself, since npos could otherwise satisfy one side of a comparison of
  // positions.
  const auto position = [](const std::string& ATexte, const char* AMot) {
    const size_t trouve = ATexte.find(AMot);
    EXPECT_NE(trouve, std::string::npos) << AMot << "\n" << ATexte;
    return trouve;
  };
  bool libere = false;
  const std::string avant = TextesDesCartes(*FBase, FDossier, {FInfos}, libere).at("3A_MARTIN_");
  EXPECT_TRUE(libere);
  EXPECT_LT(position(avant, "Algebre"), position(avant, "Geometrie"));
  TypeSousMatiere algebre = Table<TXiSousMatiere>().Donnees(FAlgebre);
  // The new name sorts after geometry where the old one sorted before it, so the two lines must
  // change places.
  algebre.Libelle = "Trigonometrie";
  Table<TXiSousMatiere>().Modifier(FAlgebre, algebre);
  const std::string apres = TextesDesCartes(*FBase, FDossier, {FInfos}, libere).at("3A_MARTIN_");
  EXPECT_LT(position(apres, "Geometrie"), position(apres, "Trigonometrie"));
}

// The base keeps a class's figures from one generation of its cards to the next, as the server
// makes a class's cards one request a pupil: a card of another term adds its own passes beside
// them, the class's next card finds them without computing them again, and a change of the base
// drops them all.
TEST_F(ImprimableBulletinTest, TheClassesFiguresAreKeptForItsNextCardsUntilTheBaseChanges) {
  Noter();
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  // Settings for the second term are made by hand because Periode would also move the grading
  // context and FInfos, which have to stay on the first term here.
  const uint32_t relation = ReglagesClasse(F3A, T(1), N(1));
  TypeRelationPeriodeNotationClasse ligne = relations.Donnees(relation);
  ligne.NumeroBulletin = FBulletinStandard;
  relations.Modifier(relation, ligne);
  for (uint32_t service : {FServiceT, FServiceA, FServiceB, FFrancais3A})
    Reglages(service, T(1), true);
  TypeInfosImpression deuxiemeTrimestre;
  deuxiemeTrimestre.Init(*FBase, FEleve3A, F3A, NotationParDefaut, T(1), 0, 0);
  // The figures are reached through the base, not through a report, which is why they can outlast
  // one generation.
  TFiguresClasseRetenues& figures = TFiguresClasseRetenues::DeBase(*FBase);
  // Prints one card in a generation of its own, checks that its caches were dropped, and returns
  // how many passes the base now keeps.
  const auto passes = [&](const TypeInfosImpression& AInfos) {
    bool libere = false;
    EXPECT_EQ(TextesDesCartes(*FBase, FDossier, {AInfos}, libere).size(), 1U);
    EXPECT_TRUE(libere);
    return figures.Moyennes().NombrePasses();
  };
  const size_t premier = passes(FInfos);
  ASSERT_GT(premier, 0U);
  EXPECT_EQ(passes(FInfos), premier) << "the class's next card computes nothing again";
  const size_t deux = passes(deuxiemeTrimestre);
  EXPECT_GT(deux, premier);
  // Going back to the first term adds nothing and removes nothing: the passes of both terms stand
  // side by side.
  EXPECT_EQ(passes(FInfos), deux);
  const TypeService maths = Table<TXiService>().Donnees(FServiceT);
  // The row is written back unchanged; the mere call counts as a change of the base and empties
  // the kept figures.
  Table<TXiService>().Modifier(FServiceT, maths);
  // Printing the first term's card again then computes just that term's passes, so the count
  // returns to its first value rather than to the total of both terms.
  EXPECT_EQ(passes(FInfos), premier) << "a change drops the other term's passes too";
}

// What changes between two cards' requests shows on the second card, though the class's
// figures are kept from the first: a grade, an assessment's coefficient, a setting of the
// computations.
struct TCasChangementEntreDeuxCartes {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* Nom;
  // Before the first card.
  std::function<void(ImprimableBulletinTest&)> Preparer;
  // The step between the two cards. It takes the general fixture because this structure is
  // declared before the derived one; the cases cast it back to reach the helpers there.
  std::function<void(ImprimableBulletinTest&)> Changer;
  // Martin's maths average and his class's, on the first card then on the second.
  const char* Avant;
  const char* Apres;
};

// Adds the helpers the cases call from their lambdas. They are public because the lambdas are not
// members of the fixture and could not reach protected ones.
class ChangementEntreDeuxCartesTest
    : public ImprimableBulletinTest,
      public ::testing::WithParamInterface<TCasChangementEntreDeuxCartes> {
 public:
  // Martin's grade in maths, then a second assessment in maths.
  uint32_t NoteDeMaths() {
    // Going through the table gives row numbers; the first grade of the pupil on a maths
    // assessment is returned, or 0 when there is none. Noter must have run before.
    for (uint32_t note : Table<TXiNoteDEleve>()) {
      const TypeNoteDEleve& ligne = Table<TXiNoteDEleve>().Donnees(note);
      if (ligne.NumeroEleve == FEleve3A &&
          Table<TXiDevoir>().Donnees(ligne.NumeroDevoir).NumeroService == FServiceT)
        return note;
    }
    return 0;
  }
  // Keeps the new assessment's number in FDeuxiemeDevoir, which Coefficient needs; a case that
  // changes the coefficient must prepare with this first.
  void DeuxiemeDevoir() {
    FDeuxiemeDevoir = Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)});
    Note(FDeuxiemeDevoir, FEleve3A, N(10));
  }
  void Coefficient(TypeNote ACoefficient) {
    TypeDevoir devoir = Table<TXiDevoir>().Donnees(FDeuxiemeDevoir);
    devoir.Coefficient = ACoefficient;
    Table<TXiDevoir>().Modifier(FDeuxiemeDevoir, devoir);
  }
  void NoteDeMaths(TypeNote ANote) {
    const uint32_t note = NoteDeMaths();
    TypeNoteDEleve ligne = Table<TXiNoteDEleve>().Donnees(note);
    ligne.Note = ANote;
    Table<TXiNoteDEleve>().Modifier(note, ligne);
  }
  // The scale is a school setting rather than a grade, so this case checks that a change outside
  // the notation tables is noticed too.
  void Bareme(TypeNote ABareme) {
    ParametresDeBase<TParametresNotation>(*FBase).SetBaremeServiceNotation(ABareme);
  }

  uint32_t FDeuxiemeDevoir = 0;
};

TEST_P(ChangementEntreDeuxCartesTest, ShowsOnTheSecondCard) {
  const TCasChangementEntreDeuxCartes& cas = GetParam();
  Noter();
  // The preparation is optional: a null pointer in the case makes an empty function, which must
  // not be called.
  if (cas.Preparer) cas.Preparer(*this);
  // Martin's card, its columns' runs of spaces as one.
  const auto carte = [&] {
    // Each call is a generation of its own, like a separate request, so only what the base keeps
    // is common to the two cards.
    bool libere = false;
    const std::map<std::string, std::string> cartes =
        TextesDesCartes(*FBase, FDossier, {FInfos}, libere);
    std::string texte;
    // Runs of spaces are reduced to one so that two averages side by side can be sought as "14,50
    // 14,50", however wide the columns are.
    for (const char c : cartes.at("3A_MARTIN_"))
      if (c != ' ' || texte.empty() || texte.back() != ' ') texte += c;
    return texte;
  };
  const std::string premiere = carte();
  EXPECT_NE(premiere.find(cas.Avant), std::string::npos) << cas.Avant << "\n" << premiere;
  cas.Changer(*this);
  const std::string seconde = carte();
  EXPECT_NE(seconde.find(cas.Apres), std::string::npos) << cas.Apres << "\n" << seconde;
  // The old pair must also be gone: finding it would mean that one of the two values still came
  // from the kept figures.
  EXPECT_EQ(seconde.find(cas.Avant), std::string::npos) << cas.Avant << "\n" << seconde;
}

INSTANTIATE_TEST_SUITE_P(
    ImprimableBulletin, ChangementEntreDeuxCartesTest,
    ::testing::Values(
        TCasChangementEntreDeuxCartes{
            "Note", nullptr,
            [](ImprimableBulletinTest& AEssai) {
              // The downcast holds because the test passes itself, an object of the derived
              // fixture.
              static_cast<ChangementEntreDeuxCartesTest&>(AEssai).NoteDeMaths(N(16));
            },
            "14,50 14,50", "16,00 16,00"},
        TCasChangementEntreDeuxCartes{
            "Coefficient",
            [](ImprimableBulletinTest& AEssai) {
              static_cast<ChangementEntreDeuxCartesTest&>(AEssai).DeuxiemeDevoir();
            },
            [](ImprimableBulletinTest& AEssai) {
              static_cast<ChangementEntreDeuxCartesTest&>(AEssai).Coefficient(N(3));
            },
            "12,25 12,25", "11,13 11,13"},
        TCasChangementEntreDeuxCartes{"Reglage", nullptr,
                                      [](ImprimableBulletinTest& AEssai) {
                                        static_cast<ChangementEntreDeuxCartesTest&>(AEssai).Bareme(
                                            N(10));
                                      },
                                      "14,50 14,50", "7,25 7,25"}),
    [](const ::testing::TestParamInfo<TCasChangementEntreDeuxCartes>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Martin's second-term card, graded in maths, showing only the family's request; its wishes are
// made by each test.
class DemandesFamilleTest : public ImprimableBulletinTest {
 protected:
  // Runs after the base fixture's constructor, which has prepared the first term; here the
  // template is reduced to the family's request and the card is moved to the second term.
  DemandesFamilleTest() {
    TypeOrientation seconde;
    seconde.Libelle = "Seconde générale";
    FGenerale = Table<TXiOrientation>().Creer(seconde);
    TypeOrientation pro;
    pro.Libelle = "Seconde professionnelle";
    FPro = Table<TXiOrientation>().Creer(pro);
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    for (uint32_t i = 0; i < 8; ++i)
      modele.AppreciationsGenerales[static_cast<TypeAppreciationGenerale>(i)] = {};
    modele.AfficherAbsences_Pied = modele.AfficherAbsencesInjustifiees_Pied = false;
    modele.AfficherRetards_Pied = modele.AfficherHCoursManquees_Pied = false;
    // Goes through the orientation kinds from the family's request to the effective orientation
    // and leaves only the first of them visible.
    for (uint32_t genre = CO_DemandeFamilleT2; genre <= CO_OrientationEffective; ++genre)
      modele.OrientationVisible[static_cast<TypeGenreOrientation>(genre)] =
          genre == CO_DemandeFamilleT2;
    // No frame and a white background, so the strokes the tests count are the ruled rows.
    modele.EsthetiqueBulletin[BPB_Orientation] = {false, clWhite};
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
    Note(Devoir(FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)}), FEleve3A,
         N(14));
    Periode(T(1));
    // Written out because Appreciation stores its rows for the first term, and this card is the
    // second term's.
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = FServiceT;
    appreciation.NumeroPeriodeNotation = T(1);
    appreciation.Rang = 1;
    appreciation.Intitule = "Régulier";
    Table<TXiAppreciation>().Creer(appreciation);
  }
  // Makes one wish of the request and returns its row number. The council's opinion and its
  // details form the answer; both may be left out, and an orientation of 0 makes a wish that names
  // none.
  uint32_t Voeu(uint32_t AOrdre, uint32_t AOrientation, std::string AComplement,
                TypeAvisOrientation AAvis = AVO_Aucun, std::string AAvisDetaille = {}) {
    TypeOrientationEleve ligne = Table<TXiOrientationEleve>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.GenreOrientation = CO_DemandeFamilleT2;
    ligne.Ordre = AOrdre;
    ligne.NumeroOrientation = AOrientation;
    ligne.Commentaire = std::move(AComplement);
    ligne.AvisConseil = AAvis;
    ligne.AvisDetaille = std::move(AAvisDetaille);
    return Table<TXiOrientationEleve>().Creer(ligne);
  }
  // The journal's text lines ending with ATexte.
  static std::vector<std::pair<int32_t, int32_t>> Positions(const essai::TypeJournal& AJournal,
                                                            const std::string& ATexte) {
    // A match only needs to end with the words after a space, so "Seconde générale" also finds
    // "(1): Seconde générale". Tests that care about the rank look for the longer text as well.
    std::vector<std::pair<int32_t, int32_t>> positions;
    for (const std::string& ligne : AJournal) {
      int32_t x = 0, y = 0;
      if (ligne.starts_with("Texte ") && ligne.ends_with(" " + ATexte) &&
          std::sscanf(ligne.c_str(), "Texte %d,%d", &x, &y) == 2)
        positions.emplace_back(x, y);
    }
    return positions;
  }

  uint32_t FGenerale = 0;
  uint32_t FPro = 0;
};

TEST_F(DemandesFamilleTest, WishAndAnswerTextsOfAFamilysRequest) {
  Voeu(1, FGenerale, "en internat", AVO_Favorable, "dossier solide");
  Voeu(2, FPro, "", AVO_Aucun, "à revoir");
  Voeu(3, FPro, "", AVO_Reserve);
  // Has a complement, an opinion and details, but no orientation: everything attached to it must
  // stay off the card.
  Voeu(4, 0, "sans orientation", AVO_Favorable, "ignoré");
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  const struct {
    uint32_t Ordre;
    const char* Voeu;
    const char* Reponse;
  } cas[] = {
      {1, "Seconde générale - en internat", "Favorable - dossier solide"},
      // No opinion: the detailed one alone.
      {2, "Seconde professionnelle", "à revoir"},
      {3, "Seconde professionnelle", "Réservé"},
      // A wish naming no orientation has neither complement nor answer.
      {4, "", ""},
  };
  for (const auto& c : cas) {
    // Without the third argument the method gives the wish, with true the answer, so the two
    // halves of a line are checked separately.
    EXPECT_EQ(FImprimable->TexteOrientation(CO_DemandeFamilleT2, c.Ordre), c.Voeu) << c.Ordre;
    EXPECT_EQ(FImprimable->TexteOrientation(CO_DemandeFamilleT2, c.Ordre, true), c.Reponse)
        << c.Ordre;
  }
  EXPECT_TRUE(FImprimable->ZonesPiedAffichees().Contient(BPB_Orientation));
  EXPECT_EQ(FImprimable->TexteOrientation(CO_AvisConseil, 1, true), "")
      << "only the family's requests have an answer";
}

TEST_F(DemandesFamilleTest, EachWishPrintsBesideItsAnswerUnderTheTwoTitles) {
  Voeu(1, FGenerale, "en internat", AVO_Favorable, "dossier solide");
  Voeu(2, FPro, "");
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  // Measured first and compared with the real print, since wish and answer are laid out side by
  // side and the taller one decides the height.
  const int32_t mesure = FImprimable->ImprimerPiedBulletin(bloc, true);
  journal->clear();
  const int32_t imprime = FImprimable->ImprimerPiedBulletin(bloc, false);
  EXPECT_EQ(imprime, mesure);

  const auto titre = Positions(*journal, "Demande de la famille");
  const auto titreReponse = Positions(*journal, "Réponse du chef d'établissement");
  const auto premier = Positions(*journal, "(1): Seconde générale - en internat");
  const auto reponse = Positions(*journal, "Favorable - dossier solide");
  const auto second = Positions(*journal, "(2): Seconde professionnelle");
  ASSERT_EQ(titre.size(), 1u);
  ASSERT_EQ(titreReponse.size(), 1u) << "the answers' title once, on the first rank";
  ASSERT_EQ(premier.size(), 1u);
  ASSERT_EQ(reponse.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(titre[0].second, titreReponse[0].second) << "both titles on one row";
  EXPECT_GT(premier[0].second, titre[0].second) << "the wishes under their title";
  EXPECT_EQ(premier[0].second, reponse[0].second) << "a wish beside its answer";
  EXPECT_EQ(premier[0].first, titre[0].first);
  EXPECT_EQ(reponse[0].first, titreReponse[0].first);
  // The 200 allow for margins around the middle of the block; the title on the left is compared
  // with the middle itself.
  EXPECT_GT(reponse[0].first, (bloc.FRect.Left + bloc.FRect.Right) / 2 - 200)
      << "the answers in the right half";
  EXPECT_LT(titre[0].first, (bloc.FRect.Left + bloc.FRect.Right) / 2);
  EXPECT_GT(second[0].second, premier[0].second);
  EXPECT_EQ(second[0].first, premier[0].first);
}

TEST_F(DemandesFamilleTest, ASingleWishHasNoRankAndNoAnswerTitleWithoutAnswer) {
  Voeu(1, FGenerale, "");
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  FImprimable->ImprimerPiedBulletin(bloc, false);
  // One match ending with the name and none with the rank before it, taken together, show that a
  // single wish is printed bare.
  EXPECT_EQ(Positions(*journal, "Seconde générale").size(), 1u);
  EXPECT_TRUE(Positions(*journal, "(1): Seconde générale").empty());
  EXPECT_TRUE(Positions(*journal, "Réponse du chef d'établissement").empty());
}

TEST_F(DemandesFamilleTest, ALongWishRunsOnWithinItsHalfOfTheLine) {
  // Starts with a short wish and a short answer, giving a height to compare with once the wish has
  // grown.
  const uint32_t voeu = Voeu(1, FGenerale, "", AVO_Favorable, "oui");
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  const int32_t court = FImprimable->ImprimerPiedBulletin(bloc, true);
  TypeOrientationEleve ligne = Table<TXiOrientationEleve>().Donnees(voeu);
  // Forty repetitions make a text much wider than half the block, so it has to continue on further
  // rows.
  for (int i = 0; i < 40; ++i) ligne.Commentaire += "internat ";
  Table<TXiOrientationEleve>().Modifier(voeu, ligne);
  // The card is made current again after the row was changed, and the line is put back to 1000 for
  // a comparable measure.
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  const int32_t mesure = FImprimable->ImprimerPiedBulletin(bloc, true);
  EXPECT_GT(mesure, court) << "the rest of the wish takes rows";
  journal->clear();
  EXPECT_EQ(FImprimable->ImprimerPiedBulletin(bloc, false), mesure);
  const int32_t milieu = (bloc.FRect.Left + bloc.FRect.Right) / 2;
  size_t lignesVoeu = 0;
  for (const std::string& entree : *journal) {
    int32_t x = 0, y = 0;
    if (!entree.starts_with("Texte ") || entree.find("internat") == std::string::npos) continue;
    ASSERT_EQ(std::sscanf(entree.c_str(), "Texte %d,%d", &x, &y), 2);
    ++lignesVoeu;
    // "Texte " is six characters, so the first space from there ends the coordinates and the rest
    // is the words. Their right end must stay left of the middle, where the answers begin.
    EXPECT_LT(x + canvas.TextWidth(entree.substr(entree.find(' ', 6) + 1)), milieu) << entree;
  }
  EXPECT_GT(lignesVoeu, 2u);
}

TEST_F(DemandesFamilleTest, ACardWithoutTextsIsRuledUnderTheWishesOnly) {
  // The base has no wish at this point, so the card leaves lines for the family to write on.
  FImprimable->GetOptionsBulletin().FTracerLignes = true;
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  FImprimable->ImprimerPiedBulletin(bloc, false);
  const int32_t milieu = (bloc.FRect.Left + bloc.FRect.Right) / 2;
  size_t traits = 0;
  for (const std::string& ligne : *journal) {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(ligne.c_str(), "Trait %d,%d %d,%d", &x1, &y1, &x2, &y2) != 4 ||
        std::count(ligne.begin(), ligne.end(), ' ') != 2)
      continue;
    ++traits;
    // The ruled rows must stop before the middle: the half kept for the answers is not ruled.
    EXPECT_LT(x2, milieu) << ligne;
    EXPECT_EQ(y1, y2) << ligne;
  }
  EXPECT_EQ(traits, 2u) << "two rows in portrait, under the first wish";

  // One stored wish is enough to remove the ruled rows. The same block is used again, so its line
  // is reset and the journal emptied.
  Voeu(1, FGenerale, "");
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  journal->clear();
  FImprimable->ImprimerPiedBulletin(bloc, false);
  EXPECT_EQ(std::count_if(journal->begin(), journal->end(),
                          [](const std::string& A) {
                            return A.starts_with("Trait ") &&
                                   std::count(A.begin(), A.end(), ' ') == 2;
                          }),
            0)
      << "a card with a wish is not ruled";
}

// The same wish and answer through the whole PDF route, where the recording canvas cannot hide a
// fault of fonts or layout.
TEST_F(DemandesFamilleTest, TheDownloadedCardShowsTheWishAndItsAnswer) {
  Voeu(1, FGenerale, "en internat", AVO_Favorable, "dossier solide");
  const std::string texte = Texte(Pdf());
  const size_t titre = texte.find("Demande de la famille");
  ASSERT_NE(titre, std::string::npos) << texte;
  const size_t voeu = texte.find("Seconde générale - en internat");
  ASSERT_NE(voeu, std::string::npos) << texte;
  EXPECT_LT(titre, voeu);
  EXPECT_NE(texte.find("Réponse du chef d'établissement"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Favorable - dossier solide"), std::string::npos) << texte;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Martin's first-term card showing no general appraisal, no school life and no orientation.
class ZonesEleveTest : public ImprimableBulletinTest {
 protected:
  // Already enters the grades, so tests built on this fixture must not call Noter again. The
  // footer is emptied, and each test then switches on the one zone it looks at.
  ZonesEleveTest() {
    Noter();
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    for (uint32_t i = 0; i < 8; ++i)
      modele.AppreciationsGenerales[static_cast<TypeAppreciationGenerale>(i)] = {};
    modele.AfficherAbsences_Pied = modele.AfficherAbsencesInjustifiees_Pied = false;
    modele.AfficherRetards_Pied = modele.AfficherHCoursManquees_Pied = false;
    // Removes frame and background from the zones numbered from school life to signatories, so
    // that later checks see their texts alone.
    for (uint32_t zone = BPB_VieScolaire; zone <= BPB_Signataire; ++zone)
      modele.EsthetiqueBulletin[static_cast<TypeBlocsPiedDeBulletin>(zone)] = {false, clWhite};
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  }
  // Reads the template, lets the caller change it and stores it. A card already made current does
  // not follow; CarteSurJournal or TextesPied has to be called after it.
  void Modele(const std::function<void(TypeBulletin&)>& AModifier) {
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    AModifier(modele);
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  }
  // The texts the footer zones draw, in order.
  std::vector<std::string> TextesPied() {
    // Prints on a fresh journal, so a test may call this several times with different templates
    // and get independent lists. The print is also compared with its own measure.
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    CarteSurJournal(canvas, bloc);
    bloc.FPosLigneRef = 1000;
    const int32_t avant = FImprimable->ImprimerPiedBulletin(bloc, true);
    journal->clear();
    EXPECT_EQ(FImprimable->ImprimerPiedBulletin(bloc, false), avant)
        << "measured by the code that prints";
    std::vector<std::string> textes;
    for (const std::string& ligne : *journal) {
      if (!ligne.starts_with("Texte ")) continue;
      const std::string texte = ligne.substr(ligne.find(' ', 6) + 1);
      // Drops the general averages row: its title, and texts made of digits and commas only, such
      // as "14,50". A date like "12/05/26" is kept because of its slashes.
      if (texte != "Moyennes générales" &&
          texte.find_first_not_of("0123456789,") != std::string::npos)
        textes.push_back(texte);
    }
    return textes;
  }
};

TEST_F(ZonesEleveTest, CertificatesPrintEachStageOfComputerLiteracyThenRoadSafetyThenFirstAid) {
  auto& piliers = Table<TXiPilierDeCompetence>();
  // A number of 0 means that the base has no such pillar, and one is made; otherwise the existing
  // row is used, so that there are not two with the same code.
  uint32_t pilier = piliers.PilierINFCOM();
  if (pilier == 0) {
    TypePilierDeCompetence informatique = piliers.NouvelArticle();
    informatique.Code = "INFCOM";
    informatique.Libelle = "Maîtrise des techniques usuelles";
    pilier = piliers.Creer(informatique);
  }
  auto& paliers = Table<TXiPalier>();
  // The base may hold the stages already.
  const auto palierDeCode = [&](const char* ACode, const char* ALibelle, int32_t AOrdre) {
    if (const uint32_t numero = paliers.ChercherParCode(ACode)) return numero;
    TypePalier palier = paliers.NouvelArticle();
    palier.Libelle = ALibelle;
    palier.Code = ACode;
    palier.Ordre = AOrdre;
    return paliers.Creer(palier);
  };
  palierDeCode("P1", "Palier 1", 1);
  const uint32_t palier2 = palierDeCode("P2", "Palier 2", 2);
  TypeNiveauDAcquisition acquis = Table<TXiNiveauDAcquisition>().NouvelArticle();
  acquis.Libelle = "Acquis";
  const uint32_t niveau = Table<TXiNiveauDAcquisition>().Creer(acquis);
  TypeRelationElevePilierDeCompetence validation =
      Table<TXiRelationElevePilierDeCompetence>().NouvelArticle();
  validation.NumeroEleve = FEleve3A;
  validation.NumeroPilierDeCompetence = pilier;
  // Only the second stage is validated; the first exists without validation and must give no line.
  validation.NumeroPalier = palier2;
  validation.NumeroNiveauDAcquisition = niveau;
  Table<TXiRelationElevePilierDeCompetence>().Creer(validation);
  TypeEleve martin = Table<TXiEleve>().Donnees(FEleve3A);
  // Road safety and first aid are read from the pupil's own record, unlike computer literacy,
  // which comes from a validation row.
  martin.ASSR1 = TE_Oui;
  martin.PSC1 = TE_Oui;
  Table<TXiEleve>().Modifier(FEleve3A, martin);
  Modele([](TypeBulletin& AModele) {
    AModele.B2I.Affiche = AModele.ASSR.Affiche = AModele.AFPS.Affiche = true;
    AModele.ASSR.IntituleBulletin = "ASSR";
    AModele.AFPS.IntituleBulletin = "PSC1";
  });
  // Label and value are drawn as separate texts, so three certificates give six entries, in the
  // order of the zone.
  EXPECT_EQ(TextesPied(),
            (std::vector<std::string>{
                "Brevet Informatique et Internet " + paliers.GetLibelle(palier2) + " : ", "Acquis",
                "ASSR : ", "de l'ASSR 1", "PSC1 : ", "Délivrée"}))
      << "no line for the first stage, where nothing was validated";

  Modele([](TypeBulletin& AModele) { AModele.B2I.Affiche = AModele.AFPS.Affiche = false; });
  EXPECT_EQ(TextesPied(), (std::vector<std::string>{"ASSR : ", "de l'ASSR 1"}));
  // With the last certificate hidden, the zone itself must leave the footer, although the pupil
  // still holds them.
  Modele([](TypeBulletin& AModele) { AModele.ASSR.Affiche = false; });
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  EXPECT_FALSE(FImprimable->ZonesPiedAffichees().Contient(BPB_Certificat));
}

TEST_F(ZonesEleveTest, ACertificatesValueStartsAfterItsLabelAndTheTextMargins) {
  // The pupil has no certificate in this test, so the value is the word for none, and the long
  // label makes its own width count.
  Modele([](TypeBulletin& AModele) {
    AModele.ASSR.Affiche = true;
    AModele.ASSR.IntituleBulletin = "Attestation de sécurité routière";
  });
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  ASSERT_TRUE(FImprimable->ImprimerZonesPied(bloc, false));
  int32_t xLibelle = -1, yLibelle = -1, xValeur = -1, yValeur = -1;
  for (const std::string& ligne : *journal) {
    if (ligne.ends_with(" Attestation de sécurité routière : "))
      std::sscanf(ligne.c_str(), "Texte %d,%d", &xLibelle, &yLibelle);
    if (ligne.ends_with(" Aucune")) std::sscanf(ligne.c_str(), "Texte %d,%d", &xValeur, &yValeur);
  }
  ASSERT_GE(xLibelle, 0);
  ASSERT_GE(xValeur, 0) << "a pupil without certificate reads Aucune";
  EXPECT_EQ(yLibelle, yValeur);
  // The width of the label depends on its font, so the bold style and the size of the zone are set
  // again on the canvas before measuring.
  canvas.Font.Style = fsBold;
  canvas.Font.Hauteur =
      -FImprimable->GetOptionsBulletin().FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10;
  const TMarges& marges = FImprimable->GetOptionsBulletin().FMargesTexte;
  // Both margins lie between the two texts: the right one of the label and the left one of the
  // value.
  EXPECT_EQ(xValeur, xLibelle + canvas.TextWidth("Attestation de sécurité routière : ") +
                         marges.GaucheEnPixels() + marges.DroiteEnPixels());
}

// An internship of the first term in a garage, followed by a referent teacher and a tutor, and
// one of the second term.
class StagesTest : public ZonesEleveTest {
 protected:
  // Creates the rows in the order in which they refer to each other: company and subject, the
  // internship, its term, then the people who follow it with their appraisals.
  StagesTest() {
    TypeEntreprise entreprise = Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Garage Martin";
    const uint32_t garage = Table<TXiEntreprise>().Creer(entreprise);
    TypeSujetDeStage sujet = Table<TXiSujetDeStage>().NouvelArticle();
    sujet.Libelle = "Mécanique";
    const uint32_t mecanique = Table<TXiSujetDeStage>().Creer(sujet);
    TypeStage stage = Table<TXiStage>().NouvelArticle();
    stage.NumeroEleve = FEleve3A;
    stage.NumeroEntreprise = garage;
    stage.NumeroSujetDeStage = mecanique;
    FStage = Table<TXiStage>().Creer(stage);
    // A second row from the same record: the two internships differ only by the term attached to
    // them, so nothing else can explain that one is left out.
    const uint32_t plusTard = Table<TXiStage>().Creer(stage);
    Table<TXiRelationStagePeriodeNotation>().Creer(
        TypeRelationStagePeriodeNotation{0, FStage, T(0)});
    Table<TXiRelationStagePeriodeNotation>().Creer(
        TypeRelationStagePeriodeNotation{0, plusTard, T(1)});
    TypeMaitreDeStage maitre = Table<TXiMaitreDeStage>().NouvelArticle();
    maitre.Nom = "LEGRAND";
    maitre.Prenoms = "Paul";
    maitre.NumeroEntreprise = garage;
    maitre.Ident = 77;
    // The qualified call goes straight to the base class's Creer, which takes a pointer to the
    // record, instead of the table's own way of creating one.
    const uint32_t tuteur = Table<TXiMaitreDeStage>().TCustomXi::Creer(&maitre);
    TypeRelationStageMaitreDeStage suivi;
    suivi.NumeroStage = FStage;
    suivi.NumeroMaitreDeStage = tuteur;
    suivi.Appreciation = "Sérieux";
    Table<TXiRelationStageMaitreDeStage>().Creer(suivi);
    TypeRelationStageProfesseur referent;
    referent.NumeroStage = FStage;
    referent.NumeroProfesseur = FTitulaire;
    referent.Appreciation = "Bon stage";
    Table<TXiRelationStageProfesseur>().Creer(referent);
  }
  // The four switches choose the internship's subject, the company, and the appraisals of the
  // referent teachers and of the tutors.
  void Afficher(bool ASujet, bool AEntreprise, bool AProfesseur, bool ATuteur) {
    Modele([&](TypeBulletin& AModele) {
      AModele.AfficherInfosGeneralesStages = ASujet;
      AModele.AfficherEntrepriseStage = AEntreprise;
      AModele.AfficherAppreciationsProfReferents = AProfesseur;
      AModele.AfficherAppreciationsMDS = ATuteur;
    });
  }
  uint32_t FStage = 0;
};

TEST_F(StagesTest, TheTermsInternshipNamesItsSubjectAndCompanyThenItsFollowersAppraisals) {
  Afficher(true, true, true, true);
  // One title, then a name and an appraisal for each of the two followers: five texts. The second
  // internship would add more.
  const std::vector<std::string> textes = TextesPied();
  // The second term's internship is not the card's.
  ASSERT_EQ(textes.size(), 5u) << ::testing::PrintToString(textes);
  EXPECT_EQ(textes[0], "Stage Mécanique chez Garage Martin") << "a title alone, without colon";
  // Only the end of the text is compared, as what stands before the teacher's surname is put
  // together elsewhere.
  EXPECT_TRUE(textes[1].ends_with("Titulaire (Professeur référent) : ")) << textes[1];
  EXPECT_EQ(textes[2], "Bon stage");
  EXPECT_TRUE(textes[3].ends_with("(Maître de stage) : ")) << textes[3];
  EXPECT_NE(textes[3].find("LEGRAND"), std::string::npos) << textes[3];
  EXPECT_EQ(textes[4], "Sérieux");
}

TEST_F(StagesTest, TheTemplatesSwitchesChooseWhatTheInternshipShows) {
  const struct {
    bool Sujet, Entreprise, Professeur, Tuteur;
    std::vector<std::string> Attendu;
  } cas[] = {
      {true, false, false, false, {"Stage Mécanique"}},
      {false, true, false, false, {"Stage Garage Martin"}},
      // Without subject nor company the appraisals still come under the word alone.
      {false, false, false, true, {"Stage", "", "Sérieux"}},
  };
  for (const auto& c : cas) {
    Afficher(c.Sujet, c.Entreprise, c.Professeur, c.Tuteur);
    std::vector<std::string> textes = TextesPied();
    // The tutor's name is the formatter's.
    if (textes.size() == 3 && textes[1].ends_with(" (Maître de stage) : ")) textes[1].clear();
    EXPECT_EQ(textes, c.Attendu) << c.Sujet << c.Entreprise << c.Professeur << c.Tuteur;
  }
  // With nothing to show, the zone must disappear even though the internship exists for the term.
  Afficher(false, false, false, false);
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  EXPECT_FALSE(FImprimable->ZonesPiedAffichees().Contient(BPB_Stages));
}

TEST_F(StagesTest, TheDownloadedCardShowsTheInternship) {
  Afficher(true, true, true, true);
  const std::string texte = Texte(Pdf());
  EXPECT_NE(texte.find("Stage Mécanique chez Garage Martin"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Bon stage"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Sérieux"), std::string::npos) << texte;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Martin's validations at the second stage: French, acquired on 12 May 2026; maths, not acquired
// yet; English, the language his exam takes, acquired; Spanish, not taken.
class CompetencesTest : public ZonesEleveTest {
 protected:
  // Sets up three pillars, two levels and four validations at one stage. Two of them are
  // languages, to check that the one chosen for the exam is kept and the other left out.
  CompetencesTest() {
    auto& paliers = Table<TXiPalier>();
    FPalier = paliers.ChercherParCode("P2");
    if (FPalier == 0) {
      TypePalier palier = paliers.NouvelArticle();
      palier.Libelle = "Palier 2";
      palier.Code = "P2";
      palier.Ordre = 2;
      FPalier = paliers.Creer(palier);
    }
    const uint32_t francais = Pilier("LANGFRANC", "Maîtrise de la langue française", 0);
    // Created second but given the last order, so the expected order on the card differs from the
    // order of creation.
    const uint32_t langue = Pilier("LVE-A2", "Pratique d'une langue vivante étrangère", 2);
    const uint32_t maths = Pilier("MATH", "Mathématiques et culture scientifique", 1);
    // The base may hold the official levels already.
    auto& niveaux = Table<TXiNiveauDAcquisition>();
    // Looks a level up by its origin before making it. The origin, not the label, is what
    // identifies a level as acquired or in progress.
    const auto niveau = [&](TypeOrigineCreationNiveauDAcquisition AOrigine, const char* ALibelle) {
      if (const uint32_t numero = niveaux.NiveauDOrigineCreation(AOrigine)) return numero;
      TypeNiveauDAcquisition ligne = niveaux.NouvelArticle();
      ligne.Libelle = ALibelle;
      ligne.OrigineCreation = AOrigine;
      ligne.Ordre = 100 + AOrigine;
      return niveaux.Creer(ligne);
    };
    const uint32_t acquis = niveau(OCNDA_Acquis, "Acquis");
    const uint32_t enCours = niveau(OCNDA_EnCoursAcquisition, "En cours");
    const uint32_t anglais = Service(GS_Matiere, NouvelleMatiere("Anglais"), FAutre, F3A, 0, 0);
    const uint32_t espagnol = Service(GS_Matiere, NouvelleMatiere("Espagnol"), FAutre, F3A, 0, 0);
    const TDateTime mai = EncoderDate(2026, 5, 12);
    Validation(francais, 0, acquis, mai);
    // The number of this validation is kept: the exam record below points to it, and that link
    // makes English the language shown.
    const uint32_t examen = Validation(langue, anglais, acquis, mai);
    // Acquired on the same day as English, so only the missing link to the exam can keep it off
    // the table.
    Validation(langue, espagnol, acquis, mai);
    Validation(maths, 0, enCours, mai);
    TypeInfosBrevetEleve brevet = Table<TXiInfosBrevetEleve>().NouvelArticle();
    brevet.NumeroEleve = FEleve3A;
    brevet.NumeroPalier = FPalier;
    brevet.NumeroRelationElevePilier = examen;
    Table<TXiInfosBrevetEleve>().Creer(brevet);
    Modele([](TypeBulletin& AModele) {
      // Clears the pillars first, so that exactly the three set next are shown.
      AModele.AffichageCompetence.AfficherPilier = {};
      AModele.AffichageCompetence.AfficherPilier[PC_Languefrancaise] = true;
      AModele.AffichageCompetence.AfficherPilier[PC_Languevivanteetrangere] = true;
      AModele.AffichageCompetence.AfficherPilier[PC_Mathematiqueetculturescientique] = true;
    });
  }
  // Finds a pillar by its code or makes one. In both cases the label really in the base is kept in
  // FLibelles, and the tests compare with that instead of the one passed here.
  uint32_t Pilier(const char* ACode, const char* ALibelle, int32_t AOrdre) {
    auto& piliers = Table<TXiPilierDeCompetence>();
    if (const uint32_t numero = piliers.PilierDeCode(ACode, true)) {
      FLibelles[ACode] = piliers.Donnees(numero).Libelle;
      return numero;
    }
    TypePilierDeCompetence pilier = piliers.NouvelArticle();
    pilier.Ident = piliers.NouvelIdent();
    pilier.Code = ACode;
    pilier.Libelle = ALibelle;
    pilier.Ordre = AOrdre;
    FLibelles[ACode] = ALibelle;
    return piliers.Creer(pilier);
  }
  // Records a level for the pupil at the fixture's stage. Service 0 is for pillars that are not
  // tied to a subject; the languages give theirs.
  uint32_t Validation(uint32_t APilier, uint32_t AService, uint32_t ANiveau, TDateTime ADate) {
    TypeRelationElevePilierDeCompetence validation =
        Table<TXiRelationElevePilierDeCompetence>().NouvelArticle();
    validation.NumeroEleve = FEleve3A;
    validation.NumeroPilierDeCompetence = APilier;
    validation.NumeroPalier = FPalier;
    validation.NumeroService = AService;
    validation.NumeroNiveauDAcquisition = ANiveau;
    validation.Date = ADate;
    return Table<TXiRelationElevePilierDeCompetence>().Creer(validation);
  }
  // Makes the card current on a throwaway canvas, then asks for its tables; the journal is not
  // read. The printable stays on that card, so its zones can be questioned afterwards.
  std::vector<TImprimableBulletin::TypePalierCompetences> Paliers() {
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    CarteSurJournal(canvas, bloc);
    return FImprimable->PaliersCompetences();
  }

  uint32_t FPalier = 0;
  std::map<std::string, std::string> FLibelles;
};

TEST_F(CompetencesTest, EachStageListsTheShownPillarsWithTheDateOfWhatIsAcquired) {
  const auto paliers = Paliers();
  ASSERT_EQ(paliers.size(), 1u) << "no table for a stage without validation";
  EXPECT_EQ(paliers[0].Libelle, Table<TXiPalier>().GetLibelle(FPalier));
  const auto& lignes = paliers[0].Lignes;
  ASSERT_EQ(lignes.size(), 3u) << "Spanish is not the exam's language";
  EXPECT_FALSE(lignes[0].EstPilierLVE);
  EXPECT_EQ(lignes[0].LibellePilier, FLibelles["LANGFRANC"]);
  // Day, month and two-digit year of 12 May 2026. The maths row was validated on the same date,
  // but at a level still in progress.
  EXPECT_EQ(lignes[0].LibResultat, "12/05/26");
  // Pillars in the table's order.
  EXPECT_EQ(lignes[1].LibellePilier, FLibelles["MATH"]);
  EXPECT_EQ(lignes[1].LibResultat, "") << "a level not acquired has no date";
  EXPECT_TRUE(lignes[2].EstPilierLVE);
  EXPECT_EQ(lignes[2].LibMatiereLVE, "Anglais");
  EXPECT_EQ(lignes[2].LibResultat, "12/05/26");

  Modele([](TypeBulletin& AModele) {
    AModele.AffichageCompetence.AfficherPilier[PC_Languefrancaise] = false;
    AModele.AffichageCompetence.AfficherPilier[PC_Mathematiqueetculturescientique] = false;
  });
  const auto langues = Paliers();
  ASSERT_EQ(langues.size(), 1u);
  ASSERT_EQ(langues[0].Lignes.size(), 1u);
  EXPECT_EQ(langues[0].Lignes[0].LibMatiereLVE, "Anglais");
  EXPECT_TRUE(FImprimable->ZonesPiedAffichees().Contient(BPB_Competence));

  Modele([](TypeBulletin& AModele) { AModele.AffichageCompetence.AfficherPilier = {}; });
  EXPECT_TRUE(Paliers().empty());
  // Answers for the card that the call just before made current, the one without any pillar.
  EXPECT_FALSE(FImprimable->ZonesPiedAffichees().Contient(BPB_Competence));
}

TEST_F(CompetencesTest, TheTableHasATitleRowAndOneRowPerPillarThenAnEmptyRow) {
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  CarteSurJournal(canvas, bloc);
  bloc.FPosLigneRef = 1000;
  // Measures the footer without the table and keeps the result, so that the table's own height can
  // be found by subtraction. The pillars are switched on again right after.
  const int32_t sans = [&] {
    Modele([](TypeBulletin& AModele) { AModele.AffichageCompetence.AfficherPilier = {}; });
    CarteSurJournal(canvas, bloc);
    return FImprimable->ImprimerPiedBulletin(bloc, true);
  }();
  Modele([](TypeBulletin& AModele) {
    AModele.AffichageCompetence.AfficherPilier[PC_Languefrancaise] = true;
    AModele.AffichageCompetence.AfficherPilier[PC_Languevivanteetrangere] = true;
    AModele.AffichageCompetence.AfficherPilier[PC_Mathematiqueetculturescientique] = true;
  });
  // Needed because the template has changed since the last call: the card must be rebuilt with its
  // pillars before it is measured.
  CarteSurJournal(canvas, bloc);
  const int32_t mesure = FImprimable->ImprimerPiedBulletin(bloc, true);
  const int32_t ligne =
      FImprimable->GetOptionsBulletin().FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10;
  journal->clear();
  EXPECT_EQ(FImprimable->ImprimerPiedBulletin(bloc, false), mesure);
  std::vector<std::pair<int32_t, std::string>> textes;
  for (const std::string& entree : *journal) {
    int32_t x = 0, y = 0;
    if (entree.starts_with("Texte ") && std::sscanf(entree.c_str(), "Texte %d,%d", &x, &y) == 2)
      textes.emplace_back(y, entree.substr(entree.find(' ', 6) + 1));
  }
  // Gives the row of the first text containing the words, or -1 when there is none. Positions are
  // compared this way without regard to the columns.
  const auto ligneDe = [&](const std::string& ATexte) {
    for (const auto& [y, texte] : textes)
      if (texte.find(ATexte) != std::string::npos) return y;
    return -1;
  };
  const int32_t titre = ligneDe("Compétence validée le");
  ASSERT_GE(titre, 0);
  EXPECT_EQ(ligneDe(Table<TXiPalier>().GetLibelle(FPalier)), titre);
  // Rows of one height, each at least a line of the zone's font.
  const int32_t rangee = ligneDe(FLibelles["LANGFRANC"]) - titre;
  EXPECT_GE(rangee, ligne);
  EXPECT_EQ(ligneDe(FLibelles["MATH"]), titre + 2 * rangee);
  EXPECT_EQ(ligneDe(FLibelles["LVE-A2"] + " ( Anglais )"), titre + 3 * rangee)
      << "a language names its pillar and its subject";
  EXPECT_EQ(ligneDe("12/05/26"), titre + rangee);
  // A title row, three pillars, the empty row, and the zone's own margins.
  EXPECT_GE(mesure - sans, 4 * rangee + ligne);
}

// On the printed page each row of the table holds its whole line of text, accents and
// descenders included: no row's words reach into the next row's.
TEST_F(CompetencesTest, OnThePrintedPageNoRowOfTheTableRunsIntoTheNext) {
  // The -bbox option gives each word with its rectangle in points, which shows the height of the
  // letters as placed on the page rather than the height planned for the row.
  const std::string mots = Executer({"/usr/bin/pdftotext", "-bbox", Pdf().string(), "-"});
  struct TypeMot {
    double Haut, Bas;
    std::string Texte;
  };
  std::vector<TypeMot> boites;
  std::istringstream lignes(mots);
  for (std::string ligne; std::getline(lignes, ligne);) {
    double gauche = 0, haut = 0, droite = 0, bas = 0;
    char texte[256] = {};
    // A word is kept only when its four limits and its text were all read. The limit of 255
    // characters leaves room for the closing zero in the buffer.
    if (std::sscanf(ligne.c_str(),
                    " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]", &gauche,
                    &haut, &droite, &bas, texte) == 5)
      boites.push_back({haut, bas, texte});
  }
  const auto titre = std::find_if(boites.begin(), boites.end(),
                                  [](const TypeMot& AMot) { return AMot.Texte == "Compétence"; });
  ASSERT_NE(titre, boites.end()) << mots;
  // The words from the title row down, by their middles; a row is the words whose middles are
  // within a point of its first one's.
  const auto milieu = [](const TypeMot& AMot) { return (AMot.Haut + AMot.Bas) / 2; };
  std::vector<TypeMot> dessous;
  // Half a point of tolerance keeps the other words of the title row, whose middles may be
  // slightly higher than the one found.
  for (const TypeMot& mot : boites)
    if (milieu(mot) >= milieu(*titre) - 0.5) dessous.push_back(mot);
  std::sort(dessous.begin(), dessous.end(), [&](const TypeMot& AUn, const TypeMot& AAutre) {
    return milieu(AUn) < milieu(AAutre);
  });
  std::vector<TypeMot> rangees;
  // Words come sorted from top to bottom, so a gap of more than a point starts a new row;
  // otherwise the row's limits are widened to take the word in.
  for (const TypeMot& mot : dessous) {
    if (rangees.empty() || milieu(mot) - milieu(rangees.back()) > 1) {
      rangees.push_back(mot);
      continue;
    }
    rangees.back().Haut = std::min(rangees.back().Haut, mot.Haut);
    rangees.back().Bas = std::max(rangees.back().Bas, mot.Bas);
  }
  // Needed before the loop below, which compares row i with row i + 1 up to the fourth.
  ASSERT_GE(rangees.size(), 4u) << mots;
  // The title row and the three pillars' rows.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_LE(rangees[i].Bas, rangees[i + 1].Haut + 0.01) << "row " << i << "\n" << mots;
}

TEST_F(CompetencesTest, TheDownloadedCardShowsTheCompetenceTable) {
  const std::string texte = Texte(Pdf());
  EXPECT_NE(texte.find("Compétence validée le"), std::string::npos) << texte;
  EXPECT_NE(texte.find("( Anglais )"), std::string::npos) << texte;
  EXPECT_NE(texte.find("12/05/26"), std::string::npos) << texte;
}

// A recording canvas that also notes the colour of each text.
class TCanvasCouleursEssai : public essai::TCanvasEssai {
 public:
  using essai::TCanvasEssai::TCanvasEssai;
  // Notes the colour set at the moment of drawing, then passes the call on, so the journal is
  // filled as with the ordinary recording canvas.
  void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) override {
    FCouleurs[std::string(ATexte)] = Font.Couleur;
    essai::TCanvasEssai::TextOut(AX, AY, ATexte);
  }
  // Last colour used for each text; a text drawn twice keeps the later one. It has to be emptied
  // between two prints that are compared.
  std::map<std::string, TColor> FCouleurs;
};

// An ordinary PDF target except that it reports itself as black and white, which is what the zones
// ask before choosing their colours.
class TCibleNoirEtBlancEssai : public TCibleRapportGenerationPDF {
 public:
  using TCibleRapportGenerationPDF::TCibleRapportGenerationPDF;
  bool EstNoirEtBlanc() const override { return true; }
};

TEST_F(ImprimableBulletinTest, ADarkZoneWritesWhiteAndInBlackAndWhiteKeepsItsFrameWithoutFill) {
  Noter();
  AfficherRetardsAuPied(*this, FBulletinStandard, 0x800000);
  auto journal = std::make_shared<essai::TypeJournal>();
  TCanvasCouleursEssai canvas(journal);
  TBlocImpression bloc;
  TListeBulletin& liste = CarteSurJournal(canvas, bloc);
  for (auto& generale : liste.Affichage().InfoAppreciationsGenerales) generale.Affiche = false;
  for (auto& orientation : liste.Affichage().InfoOrientations) orientation.Affiche = false;
  const auto imprimer = [&] {
    // Journal, colours and line position are all reset, so the colour print and the black and
    // white one start alike.
    journal->clear();
    canvas.FCouleurs.clear();
    bloc.FPosLigneRef = 1000;
    FImprimable->ImprimerPiedBulletin(bloc, false);
  };
  const auto compter = [&](std::string_view ADebut) {
    return std::count_if(journal->begin(), journal->end(),
                         [&](const std::string& ALigne) { return ALigne.starts_with(ADebut); });
  };
  // Looks the text up by its ending, as a title may stand before it. A missing text is reported as
  // a failure here and gives a colour that matches neither expectation.
  const auto couleur = [&] {
    for (const auto& [texte, valeur] : canvas.FCouleurs)
      if (texte.ends_with("Retards : Aucun")) return valeur;
    ADD_FAILURE() << "no school-life text";
    return clNone;
  };
  imprimer();
  EXPECT_EQ(couleur(), clWhite) << "on dark red";
  EXPECT_GT(compter("Remplir "), 0);
  // Kept from the colour print, to be compared with the strokes in black and white: only the fill
  // may disappear.
  const auto traits = compter("Trait ");
  EXPECT_GT(traits, 0);

  TCibleNoirEtBlancEssai noirEtBlanc(FRapport);
  FRapport.SetCibleRapport(&noirEtBlanc, TypeCibleRapport::impCiblePDF);
  imprimer();
  // The report gets its usual target back before the local one is destroyed at the end of the
  // test, and before the fixture's destructor runs.
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
  EXPECT_EQ(couleur(), clBlack);
  EXPECT_EQ(compter("Remplir "), 0) << "no fill in black and white";
  EXPECT_EQ(compter("Trait "), traits) << "the frame stays";
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The trend pictures a PDF holds, in the order pdfimages lists them, each named after the
// picture it is: the pixels a picture draws opaque tell the three apart, whatever the PDF
// writer did to their transparency.
std::vector<std::string> ImagesEvolution(const fs::path& APdf, const fs::path& ADossier) {
  // Extracted files go to a folder of their own, since everything found in it is taken for a
  // picture of the PDF. Each call therefore needs a different ADossier.
  const fs::path dossier = ADossier / "images";
  fs::create_directories(dossier);
  Executer({"/usr/bin/pdfimages", "-png", APdf.string(), (dossier / "image").string()});
  std::vector<fs::path> fichiers;
  for (const auto& entree : fs::directory_iterator(dossier)) fichiers.push_back(entree.path());
  // A directory is listed in no particular order. pdfimages numbers its files with leading zeros,
  // so sorting by name restores the order of extraction.
  std::sort(fichiers.begin(), fichiers.end());
  // Decodes a picture to one 32-bit value per pixel, transparency in the top eight bits and colour
  // in the rest.
  const auto pixels = [](const std::vector<uint8_t>& AOctets) {
    return TImageBitmap::Charger(AOctets, 1 << 20)->PixelsARGB();
  };
  std::vector<std::string> noms;
  for (const fs::path& fichier : fichiers) {
    std::ifstream flux(fichier, std::ios::binary);
    const std::vector<uint8_t> octets((std::istreambuf_iterator<char>(flux)),
                                      std::istreambuf_iterator<char>());
    const std::vector<uint32_t> lus = pixels(octets);
    for (const char* nom : {"EvolutionEnHausse", "EvolutionStable", "EvolutionEnBaisse"}) {
      const std::vector<uint32_t> modele = pixels(TImprimableBulletin::ImageEvolution(nom));
      // Pictures of different sizes cannot be the same, and the equal count is also what lets one
      // index run through both.
      if (modele.size() != lus.size()) continue;
      bool pareils = true;
      // Compares colour alone, and only where the model is fully opaque. A file that matches none
      // of the three models, such as a separate transparency mask, adds no name.
      for (size_t i = 0; i < modele.size() && pareils; ++i)
        if ((modele[i] >> 24) == 0xFF) pareils = (modele[i] & 0xFFFFFF) == (lus[i] & 0xFFFFFF);
      if (pareils) noms.push_back(nom);
    }
  }
  return noms;
}

// Martin, alone in 3A, goes from 10 in maths in the first term to 14 in the second, where his
// maths trend appraisal says down and his general one steady, while his first maths appraisal
// says up. His second-term card prints the maths trend, then the general one, as the template's
// way asks: entered by hand, against his own first term, or against the class's (alone, he
// keeps his gap to it).
TEST_F(ImprimableBulletinTest, TheTrendsPrintedFollowTheTemplatesWayOfTellingThem) {
  // Noter is not used: French stays without grades, so the general average follows maths, from 10
  // to 14.
  Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A, N(10));
  Note(Devoir(FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)}), FEleve3A, N(14));
  Periode(T(1));
  const auto appreciation = [&](uint32_t AService, uint32_t ARang, TypeEvolution AEvolution) {
    TypeAppreciation ligne = Table<TXiAppreciation>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroClasse = F3A;
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = T(1);
    ligne.Rang = ARang;
    ligne.Intitule = "Régulier";
    ligne.Evolution = AEvolution;
    Table<TXiAppreciation>().Creer(ligne);
  };
  // An ordinary appraisal at rank 1 that also carries a trend. It is there to be ignored: no case
  // expects it in the manual mode.
  appreciation(FServiceT, 1, Hausse);
  appreciation(FServiceT, 8, Baisse);
  // Service 0 makes it the general trend, where the one before it belongs to maths; both use rank
  // 8.
  appreciation(0, 8, sTable);
  // By hand, the stored trends come out: down, then steady. Against himself, 14 after 10 is a rise
  // in both. Against the class, he is its only graded pupil, so his gap is 0 in both terms and the
  // trend is steady.
  const struct {
    TypeModeCalculEvolution Mode;
    std::vector<std::string> Images;
  } cas[] = {
      {ASaisir, {"EvolutionEnBaisse", "EvolutionStable"}},
      {ComparaisonEleve, {"EvolutionEnHausse", "EvolutionEnHausse"}},
      {ComparaisonClasse, {"EvolutionStable", "EvolutionStable"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Mode));
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    modele.EvolutionEleve = {true, c.Mode, 0};
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
    // One folder per mode, because CartesEnPdf reuses its file names and ImagesEvolution reads
    // everything in the folder it is given.
    const fs::path dossier = FDossier / std::to_string(static_cast<int>(c.Mode));
    fs::create_directories(dossier);
    bool libere = false;
    const fs::path pdf = CartesEnPdf(*FBase, dossier, {FInfos}, libere).at("3A_MARTIN_");
    EXPECT_NE(Texte(pdf).find("MARTIN"), std::string::npos);
    EXPECT_EQ(ImagesEvolution(pdf, dossier), c.Images);
  }
}

}  // namespace
}  // namespace calvane
