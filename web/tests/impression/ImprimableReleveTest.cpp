/*
 * Checks a pupil's transcript of grades by two routes over one test database. Construire builds
 * the display data in memory, so that a test can read rows, cells and their texts directly.
 * TextePdf prints a real PDF, which external readers turn into text, word boxes and pixels. Both
 * routes read the rows that the fixture constructor and the tests write to the tables, so data and
 * template changes come before either call. The last print stays behind in FBoites and releve.pdf,
 * which the measuring helpers read, and a test that prints again first releases the target and the
 * pages. Derived fixtures add a whole-year setup, a transcript foot, single template switches and
 * signature pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/Ressources.h"
#include "platform/images/ImageBitmap.h"
#include "platform/processus/ProgrammeLance.h"
#include "printing/moteur/ImpressionDocument.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/RessourcesImpression.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "services/notation/CouleurNouvellePeriode.h"
#include "web/impression/CvlAffReleve.h"
#include "web/impression/ImprimableReleve.h"
#include "web/impression/RapportMrv.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Runs a command-line reader to its end and hands back what it printed. ACode may be null, for
// callers who only want the output.
std::string ExecuterLecteur(const std::vector<std::string>& AArguments, int* ACode = nullptr) {
  TProgrammeLance programme(AArguments, {});
  // Without an exit code within two minutes the result is -1, which a check against 0 then reports
  // as a failure.
  const int code = programme.AttendreFin(std::chrono::minutes(2)).value_or(-1);
  if (ACode) *ACode = code;
  return programme.Sortie();
}

TEST(TextesReleveTest, ACoefficientOtherThanOneIsWrittenWithoutTrailingZeros) {
  // The second argument of ComposerNote counts hundredths: (1, 50) is 1.5 and (1, 5) is 1.05, so
  // the zero before the 5 has to survive while trailing zeros go. The last three rows each have
  // one reason to stay empty: a coefficient of one, display switched off, or a cell that is not an
  // assessment.
  const struct {
    TypeNote Coefficient;
    bool EstDevoir;
    bool Affiche;
    const char* Texte;
  } cas[] = {
      {ComposerNote(1, 50), true, true, "Coef. 1,5"}, {ComposerNote(2, 0), true, true, "Coef. 2"},
      {ComposerNote(1, 5), true, true, "Coef. 1,05"}, {ComposerNote(1, 0), true, true, ""},
      {ComposerNote(2, 0), true, false, ""},          {ComposerNote(2, 0), false, true, ""}};
  for (const auto& un : cas) {
    TypeAffichageReleveNote cellule;
    cellule.EstDevoir = un.EstDevoir;
    cellule.Coefficient = un.Coefficient;
    // The streamed coefficient tells which row of the table failed.
    EXPECT_EQ(TexteCoefficientNote(cellule, un.Affiche), un.Texte) << un.Coefficient;
  }
}

// Martin of 3A, whose French transcript lists his grades of the first term.
class ImprimableReleveTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // GoogleTest calls this once per test suite before its first test, and derived fixtures inherit
  // it, so it can run several times in one process.
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }

  // The fixture builds a complete printable case: a visible French service for class 3A, a
  // template with most columns switched on, and a PDF target ready to write. It enters no grade,
  // so a test starts from an empty transcript.
  ImprimableReleveTest()
      : FDossier(fs::temp_directory_path() / ("releve_" + TQSFactoryGUID::CreateGUIDHexa())),
        FCible(FRapport) {
    // The random part of the name gives each fixture its own directory, so the fixed file name
    // releve.pdf cannot clash between tests run side by side.
    fs::create_directories(FDossier);
    EnregistrerRequetesVisuCalculMoyenne();
    Contexte(ParPeriode, T(0));
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    // Records are changed by reading a local copy, editing it and handing it to Modifier. Until
    // that last call the table still holds the old values.
    TypeService francais = Table<TXiService>().Donnees(FFrancais3A);
    francais.VisibleDansReleve = true;
    Table<TXiService>().Modifier(FFrancais3A, francais);
    // The last argument is the weight of the term in the class's year; ReleveParPeriodesTest gives
    // the second term 2 to get a weighted year.
    ReglagesClasse(F3A, T(0), N(1));
    Reglages(FFrancais3A, T(0), true);
    // These switches are the common starting point. Tests that need another setting find this
    // template again through the class, change one field and store it back.
    TypeMaquetteReleve maquette;
    maquette.Libelle = "Relevé 3A";
    maquette.TitreReleve = "Relevé de notes";
    maquette.TitreDevoirBareme = "Notes sur <<Barème>>";
    maquette.OrientationPortrait = true;
    maquette.AfficherMoyenneDevoirs = true;
    maquette.AfficherMoyenneClasse = true;
    maquette.AfficherDateDevoir = true;
    maquette.AfficherCoefficients = true;
    maquette.AfficherAppreciations = true;
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    // The class refers to its template by number, so creating the template row alone would not be
    // enough: the class row has to be stored with that number too.
    classe.NumeroMaquetteReleve = Table<TXiMaquetteReleve>().Creer(maquette);
    Table<TXiClasse>().Modifier(F3A, classe);
    // Names what is printed: this pupil, in this class, for the single term T(0).
    // ReleveParPeriodesTest calls Init again to replace it with the whole year.
    FInfos.Init(*FBase, FEleve3A, F3A, ParPeriode, T(0), 0, 0);

    TOptionsRapport& options = FRapport.Options();
    // The report's own date, page, base and foot options are off, which leaves the page to the
    // transcript when a test searches its text.
    options.FAvecDate = options.FAvecPage = options.FAvecBase = options.FAvecPied = false;
    options.FIgnorerQSMessages = true;
    // Portrait is the default here; DonneesDeuxPages switches to landscape to leave room for fewer
    // rows.
    options.FOrientation = TPrinterOrientation::poPortrait;
    FCible.OptionsPDF().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
    // The target is initialised before the report receives it. Tests that print again repeat
    // InitPDF after releasing, but do not attach the target a second time.
    FCible.InitPDF(false);
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
  }
  // Releases the PDF and then the pages while both objects are still alive, since members are
  // destroyed only after this body has run.
  ~ImprimableReleveTest() override {
    FCible.LibererPDF();
    FRapport.LibererPages();
    // The error_code overload reports a failed removal instead of throwing, which matters in a
    // destructor: a leftover file must not end the test program.
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  // Enters one French assessment of the first term together with the pupil's grade, by default
  // with coefficient 1, on a scale of 20 and compulsory. Returns the assessment's number, so that
  // a test can then mask the grade or add a comment.
  uint32_t Noter(TDateTime ADate, TypeNote ANote, TypeNote ACoefficient = N(1),
                 TypeNote ABareme = N(20), bool AFacultatif = false) {
    const uint32_t devoir = Devoir(FFrancais3A, {.Date = ADate,
                                                 .Principale = T(0),
                                                 .Coefficient = ACoefficient,
                                                 .Bareme = ABareme,
                                                 .Facultatif = AFacultatif});
    // The assessment and the grade are separate rows, so the number just created is needed to
    // attach the grade to it.
    Note(devoir, FEleve3A, ANote);
    return devoir;
  }

  // The display of Martin's transcript made current until the guard goes.
  std::vector<TypeAffichageReleveService> Construire(TDateTime ADateMax = 0) {
    // The building functions below are not passed FAffichage: they reach it through this shared
    // pointer, so it has to be set first. The tests that call Construire put it back to null when
    // they have finished reading, because FAffichage lives no longer than the fixture.
    InfosAffichageReleveCourantes() = &FAffichage;
    // The cut-off goes both to the list and to ConstruireReleve. The default of 0 sets no limit,
    // as the tests without a date get all their grades.
    TListeReleve liste(*FBase, FInfos, FOptions, impReleveDevoirs, ADateMax);
    // The order counts here: the period globals are set, then the rows are built, then sorted, and
    // only then read. The tests index rows and cells by position and rely on the sorted result.
    liste.SetGlobalesPeriodes(*FBase);
    ConstruireReleve(*FBase, F3A, FEleve3A, false, ADateMax);
    OrdonnerReleve(*FBase, true);
    return LignesReleve();
  }

  // The first document, written with a printable for that web user on that day.
  std::string TextePdf(TypeHttpRessource AUtilisateur, TDateTime AAujourdhui,
                       const std::function<void(TOptionsReleve&)>& AReglage = {}) {
    // The user kind and the day are passed in rather than read from a session or the clock, so a
    // test decides who is looking and what counts as the future.
    auto* imprimable =
        new TImprimableReleveTRV(FRapport, *FBase, AUtilisateur, 7, GL_Eleve, AAujourdhui);
    // An empty std::function converts to false, so a call without AReglage keeps the printable's
    // own options. The adjustment has to come before GenererPages, which lays the pages out.
    if (AReglage) AReglage(imprimable->GetOptionsReleve());
    auto source = std::make_unique<TSourceImprimableEleveClasse>();
    source->FListeInfosEleveClasse.Append(FInfos);
    // Ownership of the source moves to the report here, so the pupil has to be appended before
    // this line.
    FRapport.AjouterSourceImprimable(std::move(source));
    FRapport.GenererPages();
    // Reads document 0 of the target. After an earlier print that would be the older document,
    // which is why tests that print twice release and initialise the target in between.
    const TDocument* document = FCible.ListeDocuments().GetValeur(0);
    // An exception ends the test at once, and GoogleTest reports it as a failure; going on would
    // dereference a null document.
    if (document == nullptr) throw Exception("document absent");
    std::vector<uint8_t> octets;
    if (!FCible.GenererUnDocumentPDF(*document, &octets)) throw Exception("PDF non généré");
    // The name is fixed, so a second print replaces the first file. TextePage, PixelsPremierePage
    // and Images read this path and therefore see the latest print.
    const fs::path chemin = FDossier / "releve.pdf";
    // The stream is a temporary, destroyed at the end of the statement. The file is thus flushed
    // and closed before the readers below open it.
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
    int code = -1;
    const std::string controle =
        ExecuterLecteur({"/usr/bin/qpdf", "--check", chemin.string()}, &code);
    // A check that stops the function is not possible here, because the ASSERT macros need a
    // function returning void. A malformed PDF is recorded as a failure with qpdf's own message,
    // and the text is still extracted.
    EXPECT_EQ(code, 0) << controle;
    // The same PDF is read twice: as word boxes kept in FBoites for positions and whole-word
    // searches, and as laid-out text for the caller. A phrase such as "Coef. 2" can be found only
    // in the text, because the boxes hold one word each.
    FBoites = ExecuterLecteur({"/usr/bin/pdftotext", "-bbox", chemin.string(), "-"});
    return ExecuterLecteur({"/usr/bin/pdftotext", "-layout", chemin.string(), "-"});
  }
  // Martin's grades in French, in a group of two sub-subjects and in Latin, printed in landscape
  // with rows of 40 mm: the cut falls inside the group, so two pages.
  void DonneesDeuxPages() {
    Noter(EncoderDate(2025, 10, 6), N(12, 50));
    // Each maths service needs its own settings for the term; the constructor made them for French
    // alone.
    for (uint32_t service : {FServiceT, FServiceA, FServiceB}) Reglages(service, T(0), true);
    Note(Devoir(FServiceA, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)}), FEleve3A,
         N(14));
    Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), FEleve3A, N(9));
    // Latin adds one more subject after the maths group. Being a new service, it needs settings,
    // visibility and a grade before it has a row to print.
    const uint32_t latin = Service(GS_Matiere, NouvelleMatiere("Latin"), FAutre, F3A, 0, 0);
    Reglages(latin, T(0), true);
    TypeService donnees = Table<TXiService>().Donnees(latin);
    donnees.VisibleDansReleve = true;
    Table<TXiService>().Modifier(latin, donnees);
    Note(Devoir(latin, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A, N(11));
    // Has to be called before TexteDeuxPages, as the orientation takes effect when the pages are
    // generated.
    FRapport.Options().FOrientation = TPrinterOrientation::poLandscape;
  }
  std::string TexteDeuxPages() {
    return TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1),
                    [](TOptionsReleve& AOptions) {
                      // Allows the page break to fall between two sub-services of one subject.
                      // Without it the cut inside the maths group, which the tests depend on,
                      // would not be asked for.
                      AOptions.FSsServiceSecable = true;
                      // An equal minimum and maximum leave no choice of row height, so the break
                      // falls at the same place in each run.
                      AOptions.FHauteurCelluleMin = AOptions.FHauteurCelluleMax = 40;
                    });
  }
  // The text of one page of the last PDF.
  std::string TextePage(int APage) const {
    // First and last page are the same number, counted from 1, so that one page alone is
    // extracted. TextePdf has to have run before.
    return ExecuterLecteur({"/usr/bin/pdftotext", "-layout", "-f", std::to_string(APage), "-l",
                            std::to_string(APage), (FDossier / "releve.pdf").string(), "-"});
  }
  // Changes the stored template only, so it acts on the next print and not on a PDF already
  // written.
  void NumerosDePage(bool AAvec) {
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(classe.NumeroMaquetteReleve);
    maquette.AjoutMentionNoDePage = AAvec;
    Table<TXiMaquetteReleve>().Modifier(classe.NumeroMaquetteReleve, maquette);
  }

  // The top of the first word AMot of the last PDF, in points from the page top; -1 when absent.
  double HautDuMot(const std::string& AMot) const {
    // The box output writes a word as attributes followed by its text, as in yMin="80.5"
    // ...>Maths</word>. The search finds the text first and then goes back to the nearest yMin
    // before it. Since the angle brackets are part of the search, AMot has to be a whole word:
    // "Titulaire" does not match "Titulaire/CoA/CoB".
    const size_t fin = FBoites.find(">" + AMot + "</word>");
    if (fin == std::string::npos) return -1;
    const size_t debut = FBoites.rfind("yMin=\"", fin);
    // Six characters skip yMin=", and stod stops at the closing quote, so yMin="80.5" gives 80.5.
    // A larger value means lower on the page.
    return debut == std::string::npos ? -1 : std::stod(FBoites.substr(debut + 6));
  }

  // The RGB bytes of page 1 of the last PDF, rendered at 40 dots per inch.
  std::vector<unsigned char> PixelsPremierePage() const {
    // Given without an extension: pdftoppm adds .ppm itself, and -singlefile keeps it from adding
    // a page number.
    const fs::path image = FDossier / "releve";
    ExecuterLecteur({"/usr/bin/pdftoppm", "-r", "40", "-f", "1", "-l", "1", "-singlefile",
                     (FDossier / "releve.pdf").string(), image.string()});
    // A binary PPM: "P6", width, height, 255, then the RGB bytes.
    std::ifstream fichier(image.string() + ".ppm", std::ios::binary);
    // Formatted reads are enough for the header, as its fields are separated by white space.
    std::string magique;
    int largeur = 0, hauteur = 0, maximum = 0;
    fichier >> magique >> largeur >> hauteur >> maximum;
    // Exactly one white-space byte separates the header from the pixels. Leaving it unread would
    // shift each colour by one byte, and the counts would be wrong.
    fichier.get();
    EXPECT_EQ(magique, "P6");
    // If the header could not be read, the sizes stay 0 and the buffer is empty, so the failure
    // shows in the check above. The lower bound of 0 keeps a negative size from becoming a huge
    // unsigned one.
    std::vector<unsigned char> pixels(static_cast<size_t>(std::max(0, largeur)) *
                                      static_cast<size_t>(std::max(0, hauteur)) * 3);
    fichier.read(reinterpret_cast<char*>(pixels.data()),
                 static_cast<std::streamsize>(pixels.size()));
    return pixels;
  }
  // Counts the pixels that match a colour exactly. A TColor keeps red in its lowest byte, then
  // green, then blue: 0x0000FF matches the bytes 255, 0, 0. Blended pixels at the edge of a shape
  // usually do not match, so tests compare with a margin.
  static int NombrePixels(const std::vector<unsigned char>& APixels, TColor ACouleur) {
    int resultat = 0;
    // Testing i + 2 against the size leaves out an incomplete last triple and also copes with an
    // empty buffer.
    for (size_t i = 0; i + 2 < APixels.size(); i += 3)
      if (APixels[i] == (ACouleur & 0xFF) && APixels[i + 1] == ((ACouleur >> 8) & 0xFF) &&
          APixels[i + 2] == ((ACouleur >> 16) & 0xFF))
        ++resultat;
    return resultat;
  }
  // The value is 0xE1E1E1, so the three bytes are equal, 225 each, and the order of red and blue
  // makes no difference.
  static constexpr TColor KGrisDate = 14803425;
  // Also a neutral grey, 240 in each byte, and distinct from the date grey under exact matching.
  static constexpr TColor KGrisRegroupement = 0xF0F0F0;
  // The height of the first word AMot's box in the last PDF, in points; -1 when absent.
  double HauteurDuMot(const std::string& AMot) const {
    // Both this search and the one in HautDuMot take the first occurrence of the word, so the two
    // edges belong to the same box. A box of yMin 80.5 and yMax 92.5 gives a height of 12.
    const size_t fin = FBoites.find(">" + AMot + "</word>");
    if (fin == std::string::npos) return -1;
    const size_t bas = FBoites.rfind("yMax=\"", fin);
    return std::stod(FBoites.substr(bas + 6)) - HautDuMot(AMot);
  }
  // The left of the first word AMot of the last PDF, in points; -1 when absent.
  double GaucheDuMot(const std::string& AMot) const {
    // Works like HautDuMot but goes back to xMin, so values grow towards the right.
    const size_t fin = FBoites.find(">" + AMot + "</word>");
    if (fin == std::string::npos) return -1;
    const size_t debut = FBoites.rfind("xMin=\"", fin);
    return debut == std::string::npos ? -1 : std::stod(FBoites.substr(debut + 6));
  }

  // The French service of 3A, which Noter writes to and which derived fixtures give settings for
  // further terms.
  uint32_t FFrancais3A = 0;
  // Empty until TextePdf has run, then the word boxes of the whole last document, all pages
  // included.
  std::string FBoites;
  TypeInfosImpression FInfos;
  // Used by Construire alone. TextePdf changes the options of the printable it creates, so a
  // change here does not reach the PDF.
  TOptionsReleve FOptions{0};
  // Filled by Construire through the shared pointer; tests also read the column and width
  // information from it afterwards.
  TypeInfosAffichageReleve FAffichage;
  fs::path FDossier;
  // Declared after the directory and before the target, because members are built in this order
  // and FCible takes the report in its constructor. Destruction runs the other way, so the target
  // goes first.
  TRapportMrv FRapport{*FBase};
  TCibleRapportGenerationPDF FCible;
};

TEST_F(ImprimableReleveTest, CellsOfOneDateAreThePupilsBeforeTheClasssThenByPeriod) {
  Noter(EncoderDate(2025, 10, 6), N(12));
  Noter(EncoderDate(2025, 10, 8), N(14));
  const std::vector<TypeAffichageReleveService> lignes = Construire();
  ASSERT_EQ(lignes.size(), 1u);
  const std::vector<TypeAffichageReleveNote> cellules = CellulesLigneReleve(lignes[0]);
  // The averages, undated, first: the pupil's before the class's; then the grades by date.
  ASSERT_EQ(cellules.size(), 4u);
  // NombreNotes counts the averages as well: two averages and two grades make 4.
  EXPECT_EQ(lignes[0].NombreNotes, 4u);
  EXPECT_FALSE(cellules[0].EstDevoir || cellules[0].EstUneMoyenneClasse);
  // The pupil's average of 12 and 14 with equal coefficients is 13.
  EXPECT_EQ(cellules[0].Note, N(13));
  EXPECT_TRUE(cellules[1].EstUneMoyenneClasse);
  EXPECT_TRUE(cellules[2].EstDevoir);
  EXPECT_EQ(cellules[2].Note, N(12));
  EXPECT_EQ(cellules[3].Note, N(14));
  // Cell numbers start at 1. With four cells, 4 is the last valid number, while 0 and 5 give an
  // empty optional instead of a neighbour's cell.
  EXPECT_TRUE(AccederCelluleNote(lignes[0], 4).has_value());
  EXPECT_FALSE(AccederCelluleNote(lignes[0], 5).has_value());
  EXPECT_FALSE(AccederCelluleNote(lignes[0], 0).has_value());
  InfosAffichageReleveCourantes() = nullptr;
}

// The cut-off of 10 October lies between the two grades, so one is kept and the other is left out.
TEST_F(ImprimableReleveTest, AnAssessmentAfterTheCutOffNeitherShowsNorCounts) {
  Noter(EncoderDate(2025, 10, 6), N(12));
  Noter(EncoderDate(2025, 10, 20), N(18));
  const std::vector<TypeAffichageReleveService> lignes = Construire(EncoderDate(2025, 10, 10));
  ASSERT_EQ(lignes.size(), 1u);
  // Two averages and the one grade before the cut-off.
  EXPECT_EQ(lignes[0].NombreNotes, 3u);
  EXPECT_EQ(FAffichage.InfosReleve.NombreMaxDevoirs, 2) << "the width counts every assessment";
  const std::vector<TypeAffichageReleveNote> cellules = CellulesLigneReleve(lignes[0]);
  ASSERT_EQ(cellules.size(), 3u);
  // Counting the later grade would give (12 + 18) / 2 = 15, so 12 shows that it is left out of the
  // average and not merely hidden.
  EXPECT_EQ(cellules[0].Note, N(12)) << "the average leaves the later grade out";
  InfosAffichageReleveCourantes() = nullptr;
}

TEST_F(ImprimableReleveTest, AMaskedGradeShowsItsMaskStarredAndAnUnmaskedOneAsItIs) {
  Noter(EncoderDate(2025, 10, 6), N(12));
  // The number of the second assessment is kept to find the pupil's grade in it, since a mask is
  // attached to the grade and not to the assessment.
  const uint32_t masque = Noter(EncoderDate(2025, 10, 8), N(14));
  Table<TXiMasqueNote>().Creer(
      TypeMasqueNote{0, Table<TXiNoteDEleve>().ChercherNote(masque, FEleve3A), N(0)});
  const std::vector<TypeAffichageReleveService> lignes = Construire();
  ASSERT_EQ(lignes.size(), 1u);
  const std::vector<TypeAffichageReleveNote> cellules = CellulesLigneReleve(lignes[0]);
  ASSERT_EQ(cellules.size(), 4u);
  // Cells 0 and 1 are the averages, so the grades by date are cell 2 for 6 October and cell 3 for
  // 8 October. The second is the masked one: its 14 is replaced by the mask's 0, and its text gets
  // a star.
  EXPECT_FALSE(cellules[2].CompteZeroDansMoyenne);
  EXPECT_EQ(TexteNote(*FBase, lignes[0], cellules[2]), "12,00");
  EXPECT_TRUE(cellules[3].CompteZeroDansMoyenne);
  EXPECT_EQ(cellules[3].Note, N(0));
  EXPECT_EQ(TexteNote(*FBase, lignes[0], cellules[3]), "0,00*");
  InfosAffichageReleveCourantes() = nullptr;
}

// Martin joins the "Latin" part of 3A, which follows French in group G, on 7 October, Leroy
// has been in it from the start: the part's grade of the day before is not Martin's.
TEST_F(ImprimableReleveTest, OnlyTheGradesOfDaysThePupilFollowsTheServiceShow) {
  const uint32_t latin = NouvellePartie(F3A, "Latin");
  Composante(FGroupe, PartieDivision, latin);
  const uint32_t leroy = NouvelEleve("LEROY");
  Membre(leroy, TypeGenreRessource::Classe, F3A);
  Membre(leroy, PartieDivision, latin);
  // The membership is bounded by dates, unlike the one above. Its first day, 7 October, falls
  // between the two assessments entered below.
  MembreEntre(FEleve3A, PartieDivision, latin, EncoderDate(2025, 10, 7), EncoderDate(2026, 7, 3));
  TypeService part = Table<TXiService>().Donnees(FPart3A);
  part.VisibleDansReleve = true;
  Table<TXiService>().Modifier(FPart3A, part);
  // The group service and its part each need settings for the term, besides the part being
  // visible.
  Reglages(FServiceGroupe, T(0), true);
  Reglages(FPart3A, T(0), true);
  // One grade the day before the pupil joins and one the day after, so a filter on the service
  // alone would let both through.
  for (const auto& [jour, note] : {std::pair{6, N(9)}, std::pair{8, N(15)}})
    Note(Devoir(FPart3A, {.Date = EncoderDate(2025, 10, jour), .Principale = T(0)}), FEleve3A,
         note);
  const std::vector<TypeAffichageReleveService> lignes = Construire();
  // Averages are left out by EstDevoir, and only rows of the part count, so the result does not
  // depend on where that row stands.
  std::vector<TypeNote> notes;
  for (const TypeAffichageReleveService& ligne : lignes)
    if (ligne.NumeroService == FPart3A)
      for (const TypeAffichageReleveNote& cellule : CellulesLigneReleve(ligne))
        if (cellule.EstDevoir) notes.push_back(cellule.Note);
  // The 15 of 8 October remains; the 9 of 6 October is dropped although it is stored for this very
  // pupil.
  EXPECT_EQ(notes, std::vector<TypeNote>{N(15)});
  InfosAffichageReleveCourantes() = nullptr;
}

TEST_F(ImprimableReleveTest, AnOptionalGradeAtMostHalfItsScaleIsBetweenParentheses) {
  // On a scale of 10 the limit is 5: optional grades of 4 and 5 are bracketed, 6 is not, and a
  // compulsory 4 stays plain. The case of 5 fixes the limit as inclusive.
  const struct {
    TypeNote Note;
    bool Facultatif;
    const char* Texte;
  } cas[] = {
      {N(4), true, "(4,00)"}, {N(6), true, "6,00"}, {N(5), true, "(5,00)"}, {N(4), false, "4,00"}};
  for (const auto& un : cas) {
    // The row and the cell are filled by hand, so this checks the text alone, without grades in
    // the tables or a call to Construire.
    TypeAffichageReleveService ligne;
    TypeAffichageReleveNote cellule;
    cellule.EstDevoir = true;
    cellule.EstFacultatif = un.Facultatif;
    cellule.BaremeDevoir = N(10);
    cellule.Note = un.Note;
    EXPECT_EQ(TexteNote(*FBase, ligne, cellule), un.Texte) << un.Note;
  }
}

// Maths taught by Titulaire, its sub-services Algebre by CoA and Geometrie by CoB, each graded:
// each sub-service's row names its sub-subject and its own teacher; the subject's cell names the
// responsible teacher, not the first row's, and only while the service shows him.
TEST_F(ImprimableReleveTest, SubServiceRowsNameTheirSubSubjectAndTeacherTheSubjectItsOwn) {
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  // The responsible service gets settings too, although only the two sub-services are graded.
  for (uint32_t service : {FServiceT, FServiceA, FServiceB}) Reglages(service, T(0), true);
  Note(Devoir(FServiceA, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)}), FEleve3A, N(14));
  Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), FEleve3A, N(9));
  const std::vector<TypeAffichageReleveService> lignes = Construire();
  // French and one row per sub-service. The maths service itself has no grade of its own and adds
  // no row.
  ASSERT_EQ(lignes.size(), 3u);
  std::vector<std::string> sousMatieres, professeurs;
  for (const TypeAffichageReleveService& ligne : lignes) {
    sousMatieres.push_back(TexteSousMatiereReleve(*FBase, ligne));
    professeurs.push_back(TexteProfesseurReleve(*FBase, ligne));
  }
  // French has no sub-subject, hence the empty first text. Rows and texts are compared as whole
  // lists, so their order is checked as well.
  EXPECT_EQ(sousMatieres, (std::vector<std::string>{"", "Algebre", "Geometrie"}));
  // The empty first entry does not mean that French has no teacher: this function names the
  // teacher of a sub-service, and the printed page below still has to show "Autre" in the subject
  // cell.
  EXPECT_EQ(professeurs, (std::vector<std::string>{"", "CoA", "CoB"}));
  // Asked with the row of Algebre, whose own teacher is CoA, so the answer has to come from the
  // subject's service and not from the row.
  EXPECT_EQ(TexteProfesseurInfoReleve(*FBase, lignes[1]), "Titulaire");
  InfosAffichageReleveCourantes() = nullptr;

  // The two rounds differ in one field of the maths service, so a change in the printed page can
  // be put down to that field.
  for (const bool responsable : {true, false}) {
    SCOPED_TRACE(responsable);
    TypeService maths = Table<TXiService>().Donnees(FServiceT);
    maths.AfficherProfResponsable = responsable;
    Table<TXiService>().Modifier(FServiceT, maths);
    // Releases what the previous round printed and opens the target again. Without this, TextePdf
    // would take document 0 of the earlier round.
    FCible.LibererPDF();
    FRapport.LibererPages();
    FCible.InitPDF(false);
    const std::string texte =
        TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1));
    for (const char* mot : {"Algebre", "Geometrie", "CoA", "CoB"})
      EXPECT_NE(FBoites.find(std::string(">") + mot + "</word>"), std::string::npos) << mot << "\n"
                                                                                     << texte;
    EXPECT_GT(HautDuMot("CoA"), HautDuMot("Algebre")) << "the teacher under the sub-subject";
    // Teachers are written a point smaller than their subject and sub-subject.
    for (const auto& [matiere, professeur] :
         {std::pair{"Algebre", "CoA"}, std::pair{"Francais", "Autre"}})
      EXPECT_GT(HauteurDuMot(matiere) - HauteurDuMot(professeur), 0.6) << matiere;
    // One check covers both rounds: the name has to be present when the switch is on and absent
    // when it is off.
    EXPECT_EQ(FBoites.find(">Titulaire</word>") != std::string::npos, responsable) << texte;
    EXPECT_NE(FBoites.find(">Autre</word>"), std::string::npos) << "French's own teacher";
  }
}

// Rows of 4 cm on a landscape page cut the maths group: where it is cut, its subject cell is
// closed at the page's bottom like the cells beside it, not left open as if it went on.
TEST_F(ImprimableReleveTest, ASubjectCutAtThePageBottomIsClosedThere) {
  DonneesDeuxPages();
  // The returned text is not needed; the call is made for the boxes in FBoites and for the file,
  // both used below.
  TexteDeuxPages();
  // The cut falls inside the group: its first sub-subject on page 1, its last on page 2.
  const size_t page2 = FBoites.find("<page", FBoites.find("<page") + 1);
  // The box output lists pages in order, so the offset of the second page tag splits FBoites in
  // two: a word found before it is on page 1, one found after it is on page 2.
  ASSERT_NE(page2, std::string::npos) << FBoites;
  // These two conditions are asserted because the measurement below makes sense only if the break
  // really falls inside the maths group.
  ASSERT_LT(FBoites.find(">Algebre</word>"), page2) << FBoites;
  ASSERT_GT(FBoites.find(">Geometrie</word>"), page2) << FBoites;

  // Page 1 at 100 dots per inch: the lowest dark pixel of each pixel column.
  const fs::path image = FDossier / "coupe";
  // With -gray the reader writes one byte per pixel in a .pgm file, whose header starts with P5
  // instead of P6.
  ExecuterLecteur({"/usr/bin/pdftoppm", "-r", "100", "-gray", "-f", "1", "-l", "1", "-singlefile",
                   (FDossier / "releve.pdf").string(), image.string()});
  std::ifstream fichier(image.string() + ".pgm", std::ios::binary);
  std::string magique;
  int largeur = 0, hauteur = 0, maximum = 0;
  fichier >> magique >> largeur >> hauteur >> maximum;
  // Skips the single byte between the header and the pixels, as in PixelsPremierePage.
  fichier.get();
  ASSERT_EQ(magique, "P5");
  std::vector<unsigned char> gris(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur));
  fichier.read(reinterpret_cast<char*>(gris.data()), static_cast<std::streamsize>(gris.size()));
  // Scans one pixel column upwards from the bottom and returns the first row darker than 160, or
  // -1 if the column has none. The buffer holds the rows one after the other, so row y starts at y
  // * largeur.
  const auto plusBasSombre = [&](int AX) {
    for (int y = hauteur - 1; y >= 0; --y)
      if (gris[static_cast<size_t>(y) * static_cast<size_t>(largeur) + static_cast<size_t>(AX)] <
          160)
        return y;
    return -1;
  };
  // The lowest dark pixel of the whole page is taken as the table's bottom edge. This holds as
  // long as nothing dark is printed below the table on page 1. The column measured next is
  // converted from points to pixels: 72 + 6 points become 78 * 100 / 72, pixel 108.
  int basTableau = -1;
  for (int x = 0; x < largeur; ++x) basTableau = std::max(basTableau, plusBasSombre(x));
  // Inside the subject column, right of its title's first letter.
  const int x = static_cast<int>((GaucheDuMot("Matières") + 6) * 100 / 72);
  ASSERT_GT(basTableau, 0);
  // Two pixels at 100 dots per inch are about half a millimetre, enough for the thickness of a
  // line. A cell left open would end far higher, at its last text.
  EXPECT_GE(plusBasSombre(x), basTableau - 2) << "table bottom " << basTableau;
}

// With the template's page numbers, each page of a two-page transcript reads its number out of
// two beside a whole title; without the switch, no number.
TEST_F(ImprimableReleveTest, ATwoPageTranscriptNumbersItsPagesBesideItsTitle) {
  DonneesDeuxPages();
  // The switch is set before printing, as the template is read for the print that follows.
  NumerosDePage(true);
  TexteDeuxPages();
  const std::string page1 = TextePage(1);
  const std::string page2 = TextePage(2);
  // Each page is extracted separately, so a number printed on the wrong page would not pass.
  EXPECT_NE(page1.find("1/2"), std::string::npos) << page1;
  EXPECT_NE(page2.find("2/2"), std::string::npos) << page2;
  EXPECT_NE(page1.find("Relevé de notes"), std::string::npos) << page1;
  EXPECT_NE(page2.find("Relevé de notes"), std::string::npos) << page2;

  // The same data is printed again without the switch. The old document has to go first, because
  // TextePdf reads document 0.
  FCible.LibererPDF();
  FRapport.LibererPages();
  FCible.InitPDF(false);
  NumerosDePage(false);
  const std::string sans = TexteDeuxPages();
  // The text covers both pages. The title is checked as well, so that an empty page could not pass
  // for one without a number.
  EXPECT_EQ(sans.find("1/2"), std::string::npos) << sans;
  EXPECT_NE(sans.find("Relevé de notes"), std::string::npos) << sans;
}

TEST_F(ImprimableReleveTest, AOnePageTranscriptHasNoPageNumberButKeepsItsTitle) {
  // The switch is on, so the missing "1/1" comes from there being a single page and not from the
  // template.
  NumerosDePage(true);
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1));
  EXPECT_EQ(texte.find("1/1"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Relevé de notes"), std::string::npos) << texte;
}

// The report's debug tracing writes the row height the transcript chose, and only then.
TEST_F(ImprimableReleveTest, DebugTracingWritesTheChosenRowHeight) {
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  for (const bool trace : {false, true}) {
    SCOPED_TRACE(trace);
    // The release runs in the first round too, when nothing has been printed yet, which keeps both
    // rounds the same.
    FCible.LibererPDF();
    FRapport.LibererPages();
    FCible.InitPDF(false);
    // Has to be set before TextePdf. Both rounds fix the row height at 20 mm, so only the tracing
    // differs between them.
    FRapport.Options().FDebugTrace = trace;
    const std::string texte = TextePdf(TypeHttpRessource::HttpRessource_Enseignant,
                                       EncoderDate(2025, 11, 1), [](TOptionsReleve& AOptions) {
                                         AOptions.FHauteurCelluleMin = AOptions.FHauteurCelluleMax =
                                             20;
                                       });
    // 20 mm at 600 dots per inch is 472 whole pixels, 19.98 mm.
    EXPECT_EQ(texte.find("19.981333mm (hauteur cellule) - 472 pixels") != std::string::npos, trace)
        << texte;
  }
}

TEST_F(ImprimableReleveTest, ACoTaughtSubjectNamesItsTeachersJoinedUnderItsResponsible) {
  // French gets no grade in this test, so the maths rows are the ones to look at.
  for (uint32_t service : {FServiceT, FServiceA, FServiceB}) Reglages(service, T(0), true);
  Note(Devoir(FServiceA, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)}), FEleve3A, N(14));
  Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), FEleve3A, N(9));
  TypeService maths = Table<TXiService>().Donnees(FServiceT);
  maths.AfficherProfResponsable = true;
  Table<TXiService>().Modifier(FServiceT, maths);
  for (const bool coEnseigne : {true, false}) {
    SCOPED_TRACE(coEnseigne);
    // Read again in each round, so that the change to the co-teaching field starts from what the
    // table holds, including the responsible teacher switched on above.
    maths = Table<TXiService>().Donnees(FServiceT);
    maths.EstEnCoEnseignement = coEnseigne;
    Table<TXiService>().Modifier(FServiceT, maths);
    FCible.LibererPDF();
    FRapport.LibererPages();
    FCible.InitPDF(false);
    const std::string texte =
        TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1));
    // The responsible teacher stands under the subject in both rounds. Since a missing word gives
    // -1, this also fails if the name is not printed.
    ASSERT_GT(HautDuMot("Titulaire"), HautDuMot("Maths")) << texte;
    if (coEnseigne) {
      // The joined names contain no space, so the reader returns them as one word. The first
      // search still finds the single name, because it matches whole words.
      EXPECT_GT(HautDuMot("Titulaire/CoA/CoB"), HautDuMot("Titulaire")) << texte;
    } else {
      // Searches for "CoA/" and not "CoA", because the sub-service's own row names that teacher in
      // both rounds.
      EXPECT_EQ(texte.find("CoA/"), std::string::npos) << texte;
    }
  }
}

TEST_F(ImprimableReleveTest, ATermTranscriptGreysTheDatesOfItsGradesOnly) {
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1));
  // Counted now, because the second print overwrites the file that PixelsPremierePage reads.
  const int grisAvecDate = NombrePixels(PixelsPremierePage(), KGrisDate);
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(classe.NumeroMaquetteReleve);
  // Only the dates are taken away; grade, teacher and day stay the same, so the loss of grey
  // pixels belongs to the date cells.
  maquette.AfficherDateDevoir = false;
  Table<TXiMaquetteReleve>().Modifier(classe.NumeroMaquetteReleve, maquette);
  FCible.LibererPDF();
  FRapport.LibererPages();
  FCible.InitPDF(false);
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1));
  // Anti-aliased edges leave a few pixels of that grey anywhere.
  EXPECT_GT(grisAvecDate, NombrePixels(PixelsPremierePage(), KGrisDate) + 20);
}

// In the report card's order, maths with its sub-subjects hidden has one row carrying the grades
// of both sub-services; shown, each sub-service has its own row with its grade and maths none.
TEST_F(ImprimableReleveTest, InTheReportCardsOrderHiddenSubSubjectsPutTheirGradesOnTheSubjectsRow) {
  // The French grade adds a row that is not maths and that the loop below has to skip.
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  for (uint32_t service : {FServiceT, FServiceA, FServiceB}) Reglages(service, T(0), true);
  Note(Devoir(FServiceA, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)}), FEleve3A, N(14));
  Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), FEleve3A, N(9));
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(classe.NumeroMaquetteReleve);
  // The rule about hidden sub-subjects is tested in this order, so the template is changed before
  // the first Construire.
  maquette.AppliquerOrdreMatiereBulletin = true;
  Table<TXiMaquetteReleve>().Modifier(classe.NumeroMaquetteReleve, maquette);
  // Each case gives the complete list of maths rows expected. Hidden, there is one row without
  // sub-subject holding 14,00 and 9,00; shown, there are two rows with one grade each and none for
  // maths itself.
  const struct {
    bool SousMatieres;
    // Per maths row: its sub-subject and its assignments' grades.
    std::vector<std::pair<std::string, std::vector<std::string>>> Lignes;
  } cas[] = {{false, {{"", {"14,00", "9,00"}}}},
             {true, {{"Algebre", {"14,00"}}, {"Geometrie", {"9,00"}}}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.SousMatieres);
    TypeService maths = Table<TXiService>().Donnees(FServiceT);
    maths.AfficherSousMatiere = c.SousMatieres;
    Table<TXiService>().Modifier(FServiceT, maths);
    std::vector<std::pair<std::string, std::vector<std::string>>> lignesMaths;
    // The rows are rebuilt in each round after the service has been changed. The returned vector
    // lives until the loop ends, so its rows can be read by reference.
    for (const TypeAffichageReleveService& ligne : Construire()) {
      // Selects by the subject's text, which the two sub-service rows share, and so drops the
      // French row.
      if (TexteMatiereReleve(*FBase, ligne, false) != "Maths") continue;
      std::vector<std::string> notes;
      for (const TypeAffichageReleveNote& cellule : CellulesLigneReleve(ligne))
        if (cellule.EstDevoir) notes.push_back(TexteNote(*FBase, ligne, cellule));
      lignesMaths.emplace_back(TexteSousMatiereReleve(*FBase, ligne), notes);
    }
    // Cleared after each round, as the next Construire sets it again.
    InfosAffichageReleveCourantes() = nullptr;
    EXPECT_EQ(lignesMaths, c.Lignes);
  }
}

TEST_F(ImprimableReleveTest, ASuperSubjectInTheReportCardsOrderRunsAsAStripLeftOfTheSubject) {
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(classe.NumeroMaquetteReleve);
  maquette.AppliquerOrdreMatiereBulletin = true;
  Table<TXiMaquetteReleve>().Modifier(classe.NumeroMaquetteReleve, maquette);
  TypeSurMatiere lettres;
  lettres.Libelle = "Lettres";
  TypeService francais = Table<TXiService>().Donnees(FFrancais3A);
  // The super-subject is a row of its own, and the service refers to it by the number that Creer
  // returns.
  francais.NumeroSurMatiere = Table<TXiSurMatiere>().Creer(lettres);
  Table<TXiService>().Modifier(FFrancais3A, francais);

  const std::vector<TypeAffichageReleveService> lignes = Construire();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(TexteSurMatiereReleve(*FBase, lignes[0]), "Lettres");
  // The pointer is cleared before printing: the in-memory check ends here, and TextePdf works
  // without FAffichage.
  InfosAffichageReleveCourantes() = nullptr;
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1),
           [](TOptionsReleve& AOptions) { AOptions.FGriserRegroupement = true; });
  ASSERT_NE(FBoites.find(">Lettres</word>"), std::string::npos) << FBoites;
  EXPECT_GT(GaucheDuMot("Francais"), GaucheDuMot("Lettres")) << "the subject after the strip";
  // The strip is an area, so it fills far more than 20 pixels even at 40 dots per inch, while
  // stray edge pixels stay below that margin.
  EXPECT_GT(NombrePixels(PixelsPremierePage(), KGrisRegroupement), 20);
}

TEST_F(ImprimableReleveTest, TwoSubjectsOfOneSuperSubjectShareOneStripAndAThirdOneHasNone) {
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(classe.NumeroMaquetteReleve);
  maquette.AppliquerOrdreMatiereBulletin = true;
  Table<TXiMaquetteReleve>().Modifier(classe.NumeroMaquetteReleve, maquette);
  TypeSurMatiere lettres;
  lettres.Libelle = "Lettres";
  const uint32_t surMatiere = Table<TXiSurMatiere>().Creer(lettres);
  const uint32_t latin = Service(GS_Matiere, NouvelleMatiere("Latin"), FAutre, F3A, 0, 0);
  const uint32_t sport = Service(GS_Matiere, NouvelleMatiere("Sport"), FAutre, F3A, 0, 0);
  // Sets the order French, Latin, Sport: French is 1 in group 1, Latin 2 in group 1, and Sport 1
  // in group 2. French and Latin share the super-subject; Sport refers to none.
  for (const uint32_t service : {FFrancais3A, latin, sport}) {
    // French already has its settings for this term from the fixture constructor.
    if (service != FFrancais3A) Reglages(service, T(0), true);
    TypeService donnees = Table<TXiService>().Donnees(service);
    donnees.VisibleDansReleve = true;
    if (service != sport) donnees.NumeroSurMatiere = surMatiere;
    donnees.OrdreRegroupement = service == sport ? 2 : 1;
    donnees.OrdreDansRegroupement = service == latin ? 2 : 1;
    Table<TXiService>().Modifier(service, donnees);
    // Every service gets a grade, so that each of the three has a row whose position can be
    // measured.
    Note(Devoir(service, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A, N(11));
  }
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1));
  // The strip grows with each line of its grouping, its label written again in its middle.
  std::vector<size_t> labels;
  // Resuming one character after the last match collects each occurrence, where the measuring
  // helpers stop at the first.
  for (size_t position = FBoites.find(">Lettres</word>"); position != std::string::npos;
       position = FBoites.find(">Lettres</word>", position + 1))
    labels.push_back(position);
  ASSERT_EQ(labels.size(), 2u) << FBoites;
  // Does what HautDuMot does, but for a given occurrence and attribute. The length of the name
  // plus two skips the equals sign and the quote: for yMin that is 4 + 2 = 6 characters.
  const auto valeur = [&](const char* ANom, size_t AFin) {
    const size_t debut = FBoites.rfind(std::string(ANom) + "=\"", AFin);
    return std::stod(FBoites.substr(debut + std::string(ANom).size() + 2));
  };
  // The middle of a box is the mean of its two edges: 100 and 110 give 105. Middles are compared
  // because the label is centred in the height of the strip.
  std::vector<double> milieux;
  for (size_t label : labels)
    milieux.push_back((valeur("yMin", label) + valeur("yMax", label)) / 2);
  // The order in which the words are written need not be their order on the page, so the middles
  // are sorted from top to bottom.
  std::sort(milieux.begin(), milieux.end());
  // The first in the French line's middle, the second at the line between French and Latin.
  EXPECT_GT(milieux[0], HautDuMot("Francais"));
  // The first label stays above Latin and the second above Sport, so neither leaves the two lines
  // of the group.
  EXPECT_LT(milieux[0], HautDuMot("Latin"));
  // The gap of 15 points makes sure that these are two separate positions and not the same label
  // written twice on the spot.
  EXPECT_GT(milieux[1], milieux[0] + 15);
  EXPECT_LT(milieux[1], HautDuMot("Sport"));
  for (const char* matiere : {"Francais", "Latin"})
    EXPECT_GT(GaucheDuMot(matiere), GaucheDuMot("Lettres")) << matiere;
  // Outside the grouping the subject starts at the column's own left, left of the strip's end.
  EXPECT_LT(GaucheDuMot("Sport"), GaucheDuMot("Francais"));
}

// Grey for groupings is switched on here as well, so the missing strip comes from the order
// setting and not from the colour option. The super-subject is stored on the service just as in
// the test with the strip.
TEST_F(ImprimableReleveTest, WithoutTheReportCardsOrderASuperSubjectDrawsNoStrip) {
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  TypeSurMatiere lettres;
  lettres.Libelle = "Lettres";
  TypeService francais = Table<TXiService>().Donnees(FFrancais3A);
  francais.NumeroSurMatiere = Table<TXiSurMatiere>().Creer(lettres);
  Table<TXiService>().Modifier(FFrancais3A, francais);
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 11, 1),
           [](TOptionsReleve& AOptions) { AOptions.FGriserRegroupement = true; });
  EXPECT_EQ(FBoites.find(">Lettres</word>"), std::string::npos) << FBoites;
  // A few pixels of this grey may come from smoothed edges, so the limit is a small number and not
  // zero.
  EXPECT_LT(NombrePixels(PixelsPremierePage(), KGrisRegroupement), 10);
}

// Martin's French over the whole year: 12 in the first term, 16 in the second, which counts
// twice.
class ReleveParPeriodesTest : public ImprimableReleveTest {
 protected:
  // The base constructor has already created the class, its template and the French service with
  // its first term. This one adds the second term and turns the view to the year.
  ReleveParPeriodesTest() {
    // The weight 2 makes the year's average differ from the plain mean, 14,67 instead of 14, so
    // tests can tell whether the weights are used.
    ReglagesClasse(F3A, T(1), N(2));
    Reglages(FFrancais3A, T(1), true);
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    // The kind of grading decides which term columns appear; ASemesterClassHasTwoSemesterColumns
    // changes this field again.
    classe.GenreNotation = Trimestrielle;
    Table<TXiClasse>().Modifier(F3A, classe);
    TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(classe.NumeroMaquetteReleve);
    maquette.AfficheMoyennesAnneeEtPeriode = true;
    Table<TXiMaquetteReleve>().Modifier(classe.NumeroMaquetteReleve, maquette);
    Noter(EncoderDate(2025, 10, 6), N(12));
    Note(Devoir(FFrancais3A, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)}), FEleve3A,
         N(16));
    // The grades are entered first under their own terms; the context and FInfos then move to the
    // whole year. The second Init replaces the single term set by the base constructor, so
    // Construire and TextePdf both work on the year.
    Contexte(AnneeComplete, T(5));
    FInfos.Init(*FBase, FEleve3A, F3A, AnneeComplete, T(5), 0, 0);
  }
};

TEST_F(ReleveParPeriodesTest, EachLineHasTheYearsAverageThenEachTermsAndEachGradeItsTerm) {
  const std::vector<TypeAffichageReleveService> lignes = Construire();
  ASSERT_EQ(lignes.size(), 1u);
  const TypeInfosReleve& releve = FAffichage.InfosReleve;
  // One column for the year and one for each of the three terms.
  EXPECT_EQ(releve.NbColonnesMoyennesAffichees, 4);
  // The template still asks for the class average, but this layout does not show that column.
  EXPECT_FALSE(releve.ColonneAffichee(CMR_MoyenneClasse));
  // The terms weigh 1 and 2, so their coefficients are worth showing.
  EXPECT_TRUE(FAffichage.AfficherCoefficientsPeriode);
  const std::vector<TypeAffichageReleveNote> cellules = CellulesLigneReleve(lignes[0]);
  // Four averages and two grades.
  ASSERT_EQ(cellules.size(), 6u);
  // The year, then the terms, then the grades.
  const struct {
    bool EstDevoir;
    uint32_t Periode;
    TypeNote Note;
  } attendues[] = {{false, 0, N(14, 67)},       {false, 1, N(12)}, {false, 2, N(16)},
                   {false, 3, KNoteSansValeur}, {true, 1, N(12)},  {true, 2, N(16)}};
  // The year's average is (12 * 1 + 16 * 2) / 3 = 44 / 3, rounded to 14,67, and stands under
  // period 0. The third term has no grade: its cell exists, so the columns stay aligned, but its
  // value is not a number. The grades then carry the number of their own term.
  for (size_t i = 0; i < cellules.size(); ++i) {
    EXPECT_EQ(cellules[i].EstDevoir, attendues[i].EstDevoir) << i;
    EXPECT_EQ(cellules[i].NumeroPeriodeNotation, attendues[i].Periode) << i;
    if (attendues[i].Note != KNoteSansValeur)
      EXPECT_EQ(cellules[i].Note, attendues[i].Note) << i;
    else
      EXPECT_FALSE(EstNoteNumerique(cellules[i].Note)) << i;
  }
  InfosAffichageReleveCourantes() = nullptr;
}

TEST_F(ReleveParPeriodesTest, TheTermColumnsFollowTheYearsUnderTheirAbbreviation) {
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2026, 2, 1));
  for (const char* attendu : {"T1", "T2", "T3", "Moy.", "élève", "14,67"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // Checks on the printed page that the class average column is left out, as in the data test
  // above.
  EXPECT_EQ(texte.find("Moy. classe"), std::string::npos) << texte;
  // Along the line: the year's average, then the first and second terms', then the grades.
  const size_t ligne = texte.find("14,67");
  ASSERT_NE(ligne, std::string::npos);
  // Keeps the French line from the year's average to its end, so that figures from the header or
  // other lines cannot answer the searches.
  const std::string suite = texte.substr(ligne, texte.find('\n', ligne) - ligne);
  const size_t douze = suite.find("12,00"), seize = suite.find("16,00");
  ASSERT_NE(douze, std::string::npos) << suite;
  ASSERT_NE(seize, std::string::npos) << suite;
  EXPECT_LT(douze, seize) << suite;
  // The first 12,00 is the average of the first term. Finding another one after 16,00 shows that
  // the grades follow the averages.
  EXPECT_NE(suite.find("12,00", seize), std::string::npos) << "then the grades: " << suite;
}

TEST_F(ReleveParPeriodesTest, UnequalTermCoefficientsStandUnderTheirTermsTitles) {
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2026, 2, 1));
  // Terms 1 and 3 weigh 1, term 2 weighs 2: each title over its coefficient.
  const double titre = HautDuMot("T2"), coefficient = HautDuMot("(2)");
  // A missing title would give -1 and make the comparison below pass too easily, so its presence
  // is asserted first.
  ASSERT_GT(titre, 0) << FBoites;
  EXPECT_GT(coefficient, titre) << FBoites;
  // Bounded on both sides: below the title and above the first subject, so the coefficient is in
  // the header and not in a row.
  EXPECT_LT(coefficient, HautDuMot("Francais")) << FBoites;
  // The left edges may differ by up to 6 points, since the two texts have different widths in the
  // same column.
  EXPECT_NEAR(GaucheDuMot("(2)"), GaucheDuMot("T2"), 6) << FBoites;
  EXPECT_GT(HautDuMot("(1)"), HautDuMot("T1")) << FBoites;
}

TEST_F(ReleveParPeriodesTest, EqualTermCoefficientsAreNotShown) {
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  // The weight belongs to the relation between a class and a term, so that row is changed, not the
  // class or the term.
  const uint32_t relation = relations.ChercherParClasseEtPeriode(F3A, T(1));
  TypeRelationPeriodeNotationClasse ligne = relations.Donnees(relation);
  // The second term goes from 2 to 1 and now equals the first, which leaves nothing to tell the
  // terms apart.
  ligne.Coefficient = N(1);
  relations.Modifier(relation, ligne);
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2026, 2, 1));
  // Makes sure that the term columns are still printed, and that only the coefficients have gone.
  EXPECT_NE(texte.find("T2"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("(1)"), std::string::npos) << texte;
}

TEST_F(ReleveParPeriodesTest, EachTermsAverageIsPaintedInItsColour) {
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2026, 2, 1));
  const std::vector<unsigned char> pixels = PixelsPremierePage();
  // The page is rendered once and counted several times, as each rendering starts an external
  // program.
  const auto nombre = [&](TColor ACouleur) { return NombrePixels(pixels, ACouleur); };
  // The third term is included although it has no grade: its column is painted all the same.
  for (int32_t periode = 1; periode <= 3; ++periode)
    EXPECT_GT(nombre(CouleurPeriodeReleve(periode)), 20) << periode;
  EXPECT_LT(nombre(KGrisDate), 10) << "every grade is within a shown term";
  // Exactly zero is required here, because the colour of a fourth term should not be used at all.
  EXPECT_EQ(nombre(CouleurPeriodeReleve(4)), 0) << "a trimester class has three terms";
}

TEST_F(ReleveParPeriodesTest, ASemesterClassHasTwoSemesterColumns) {
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  classe.GenreNotation = Semestrielle;
  Table<TXiClasse>().Modifier(F3A, classe);
  // The semesters are the periods T(3) and T(4). Each needs its class weight and French settings,
  // as the constructors prepared only T(0) and T(1).
  for (int32_t semestre : {3, 4}) {
    ReglagesClasse(F3A, T(semestre), N(1));
    Reglages(FFrancais3A, T(semestre), true);
  }
  // Only the first semester has a grade; the column of the second has to appear even so.
  Note(Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 9), .Principale = T(3)}), FEleve3A, N(8));
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2026, 2, 1));
  for (const char* attendu : {"S1", "S2", "8,00"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // "S3" makes sure that semesters are numbered from 1 by their place and do not take over the
  // number of the period.
  for (const char* absent : {"T1", "T3", "S3"})
    EXPECT_EQ(texte.find(absent), std::string::npos) << absent << "\n" << texte;
}

TEST(CouleurPeriodeReleveTest, ATermTakesItsPlaceInThePeriodPaletteAnyOtherNumberWhite) {
  // Terms count from 1 and the palette from 0, so term 1 takes entry 0 and term 3 takes entry 2.
  // The numbers 0 and 17 lie outside the palette and give white instead of reading beyond it.
  EXPECT_EQ(CouleurPeriodeReleve(1), CouleursPeriodesCalendrier[0]);
  EXPECT_EQ(CouleurPeriodeReleve(3), CouleursPeriodesCalendrier[2]);
  EXPECT_EQ(CouleurPeriodeReleve(0), clWhite);
  EXPECT_EQ(CouleurPeriodeReleve(17), clWhite);
}

// The heights the grade cells of Martin's printed transcript were fitted to, with rows of
// AHauteur millimetres.
std::pair<int32_t, int32_t> HauteursNotes(TRapportMrv& ARapport, TBaseXiMrv& ABase,
                                          const TypeInfosImpression& AInfos, Extended AHauteur) {
  // Repeats the printing steps of TextePdf but keeps the pointer to the printable, because the
  // fitted sizes are read from its list after the pages have been generated. No PDF is written.
  auto* imprimable =
      new TImprimableReleveTRV(ARapport, ABase, TypeHttpRessource::HttpRessource_Enseignant, 7,
                               GL_Eleve, EncoderDate(2026, 2, 1));
  // With minimum and maximum equal, the rows get exactly the asked height, and the font has to
  // adapt to it.
  imprimable->GetOptionsReleve().FHauteurCelluleMin = AHauteur;
  imprimable->GetOptionsReleve().FHauteurCelluleMax = AHauteur;
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  source->FListeInfosEleveClasse.Append(AInfos);
  ARapport.AjouterSourceImprimable(std::move(source));
  ARapport.GenererPages();
  // The walk is started again from the beginning after printing, so that the current list is the
  // first one.
  imprimable->SourcesListes().InitialiserParcours();
  // The cast gives null for another kind of list as well as for none, and both end in the
  // exception below.
  auto* liste = dynamic_cast<TListeReleve*>(imprimable->SourcesListes().GetListeCourante());
  if (!liste) throw Exception("liste absente");
  return {liste->FTailleNotesEnPixels, liste->FTailleCommentairesNotesEnPixels};
}

TEST_F(ImprimableReleveTest, GradeFontsShrinkToFitTheirSlicesNeverBelowTheMinimum) {
  // The coefficient of 2 gives this cell a text besides its value, and the second assessment gets
  // a long comment, so the rows have several texts to fit.
  Noter(EncoderDate(2025, 10, 6), N(12), N(2));
  const uint32_t devoir = Noter(EncoderDate(2025, 10, 7), N(15, 50));
  TypeDevoir commente = Table<TXiDevoir>().Donnees(devoir);
  commente.Commentaire = "Commentaire bien trop long pour sa case";
  Table<TXiDevoir>().Modifier(devoir, commente);
  TypeMaquetteReleve maquette =
      Table<TXiMaquetteReleve>().Donnees(Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve);
  maquette.AfficherCommentaire = true;
  Table<TXiMaquetteReleve>().Modifier(Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve,
                                      maquette);
  // Default options, built only to read the font's wanted and minimum sizes. Both are divided by
  // ten before they are compared with the sizes found in the list.
  const TOptionsReleve options(0);
  const int32_t liste = options.FPolice.TailleSouhaiteeEnPixels() / 10;
  const int32_t minimum = options.FPolice.TailleMinEnPixels() / 10;

  // Tall rows: the values keep the list font, the long comment alone shrinks the small texts.
  const auto [valeurHaute, petitHaut] = HauteursNotes(FRapport, *FBase, FInfos, 40);
  // A row of 40 mm leaves the values enough room, so they keep the full size. The comment is
  // limited by the width of its cell, which taller rows do not change, and so only the small texts
  // shrink.
  EXPECT_EQ(valeurHaute, liste);
  EXPECT_LT(petitHaut, options.FPolice.TailleSouhaiteeEnPixels(-10) / 10 - 1);
  EXPECT_GE(petitHaut, minimum);

  // Rows of 6 mm cut in four slices: the values shrink too, down to the minimum at most.
  FRapport.LibererPages();
  const auto [valeurBasse, petitBas] = HauteursNotes(FRapport, *FBase, FInfos, 6);
  // The fitted size is checked from both sides: smaller than the list font, but not below the
  // minimum even if the text would still not fit.
  EXPECT_LT(valeurBasse, liste);
  EXPECT_GE(valeurBasse, minimum);
  EXPECT_GE(petitBas, minimum);
}

// No grade is entered, so the sentence takes the place of the table. The pupil's name shows that
// the header is still there, and the missing "Matières" that the table's title row is not.
TEST_F(ImprimableReleveTest, ATranscriptWithoutGradeSaysSoUnderItsHeader) {
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  EXPECT_NE(texte.find("Le relevé de notes n'a aucun devoirs dans la période"), std::string::npos)
      << texte;
  EXPECT_NE(texte.find("MARTIN"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Matières"), std::string::npos) << texte;
}

// The template asks for lateness and the signatory's name: a transcript without grade prints its
// sentence and none of the footer's blocks.
TEST_F(ImprimableReleveTest, ATranscriptWithoutGradePrintsNoFooterBlockWhateverTheTemplate) {
  const uint32_t numero = Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve;
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(numero);
  // Retards and the signatory are switched on here so that their absence is due to the missing
  // grades. PiedReleveTest enters a grade for the opposite reason.
  maquette.AfficherRetard = true;
  maquette.AfficherNomSignataire = true;
  maquette.NomSignataire = "Le principal";
  Table<TXiMaquetteReleve>().Modifier(numero, maquette);
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  EXPECT_NE(texte.find("Le relevé de notes n'a aucun devoirs dans la période"), std::string::npos)
      << texte;
  EXPECT_EQ(texte.find("Le principal"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Retards"), std::string::npos) << texte;
}

TEST_F(ImprimableReleveTest, AParentNeverSeesTomorrowsAssessmentATeacherDoes) {
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  Noter(EncoderDate(2025, 10, 8), N(17, 25));
  // The day lies between the two assessments, so 12,50 is past and 17,25 is still to come for a
  // parent.
  const TDateTime aujourdhui = EncoderDate(2025, 10, 7);
  const std::string parent = TextePdf(TypeHttpRessource::HttpRessource_Responsable, aujourdhui);
  EXPECT_NE(parent.find("12,50"), std::string::npos) << parent;
  EXPECT_NE(parent.find("06/10/25"), std::string::npos) << parent;
  EXPECT_EQ(parent.find("17,25"), std::string::npos) << parent;
  // The titles and the subject are checked too, because a page without a table would also lack the
  // hidden grade.
  for (const char* attendu : {"Matières", "Francais", "élève", "Devoirs", "Appréciations"})
    EXPECT_NE(parent.find(attendu), std::string::npos) << attendu << "\n" << parent;
}

TEST_F(ImprimableReleveTest, ATeacherSeesEveryAssessmentAndTheLegendNamesTheScale) {
  Noter(EncoderDate(2025, 10, 6), N(12, 50));
  // A grade of 30 on a scale of 40 with coefficient 2, dated the day after the given one, so a
  // parent would not see it yet.
  Noter(EncoderDate(2025, 10, 8), N(30), N(2), N(40));
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 10, 7));
  // The value and its scale are two words on the page, so each is looked up in the boxes by
  // itself.
  EXPECT_NE(FBoites.find(">30,00</word>"), std::string::npos) << FBoites;
  EXPECT_NE(FBoites.find(">/40</word>"), std::string::npos) << FBoites;
  EXPECT_NE(texte.find("Coef. 2"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Seuls les barèmes différents de 20 et les coefficients du devoir "
                       "différents de 1 sont mentionnés."),
            std::string::npos)
      << texte;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The template shows the lateness and the general appraisal at the foot.
class PiedReleveTest : public ImprimableReleveTest {
 protected:
  // The grade is needed as much as the switches: a transcript without any grade prints none of the
  // foot's blocks.
  PiedReleveTest() {
    const uint32_t numero = Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve;
    TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(numero);
    maquette.AfficherRetard = true;
    maquette.AfficherAppreciationPiedDeReleve = true;
    Table<TXiMaquetteReleve>().Modifier(numero, maquette);
    Noter(EncoderDate(2025, 10, 6), N(12));
  }
  // Stores a general appraisal for the pupil, the class and the first term, the same three that
  // FInfos prints. Whether it appears still depends on the template.
  void AppreciationGenerale(std::string ATexte) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroPeriodeNotation = T(0);
    appreciation.Rang = 0;
    appreciation.Intitule = std::move(ATexte);
    Table<TXiAppreciation>().Creer(appreciation);
  }
};

TEST_F(PiedReleveTest, TheGeneralAppraisalFollowsTheSchoolLifeAfterItsLabel) {
  AppreciationGenerale("Trimestre encourageant");
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  const size_t vieScolaire = texte.find("Retards : Aucun");
  const size_t appreciation = texte.find("Appréciation générale : Trimestre encourageant");
  ASSERT_NE(vieScolaire, std::string::npos) << texte;
  ASSERT_NE(appreciation, std::string::npos) << texte;
  EXPECT_LT(vieScolaire, appreciation);
  // An A4 page is 842 points high, so the foot has to start in the upper half, above 421 points.
  // Boxes are measured from the top, hence the smaller value.
  EXPECT_LT(HautDuMot("Retards"), 842 / 2) << "the foot stays right under a short list";
}

TEST_F(PiedReleveTest, WithoutRaisingTheFootItsBlocksGoDownToThePageBottom) {
  AppreciationGenerale("Trimestre encourageant");
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1),
               [](TOptionsReleve& AOptions) { AOptions.FRemonterPied = false; });
  ASSERT_NE(texte.find("Retards : Aucun"), std::string::npos) << texte;
  // The product is taken first, in whole numbers: 842 * 3 / 4 is 631, so the block starts in the
  // last quarter of the page.
  EXPECT_GT(HautDuMot("Retards"), 842 * 3 / 4) << FBoites;
}

TEST_F(PiedReleveTest, TheSignatoriesNamesCloseTheFootSideBySide) {
  AppreciationGenerale("Trimestre encourageant");
  const uint32_t numero = Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve;
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(numero);
  // The two names have separate switches and separate texts; both are needed for the row with two
  // columns.
  maquette.AfficherNomSignataire = maquette.AfficherNomCoSignataire = true;
  maquette.NomSignataire = "Le principal";
  maquette.NomCoSignataire = "La CPE";
  Table<TXiMaquetteReleve>().Modifier(numero, maquette);
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  const size_t appreciation = texte.find("Trimestre encourageant");
  const size_t principal = texte.find("Le principal");
  ASSERT_NE(appreciation, std::string::npos) << texte;
  ASSERT_NE(principal, std::string::npos) << texte;
  EXPECT_LT(appreciation, principal) << "the signatures come last";
  EXPECT_NE(texte.find("La CPE"), std::string::npos) << texte;
  // Each name has several words and the boxes hold one each, so one word stands for the whole
  // name. Equal tops mean the same row.
  EXPECT_EQ(HautDuMot("principal"), HautDuMot("CPE")) << "on one row";
}

TEST_F(PiedReleveTest, WithoutAppraisalTheLabelStandsAlone) {
  // The appraisal exists but holds only spaces. The label is still expected, so it depends on the
  // template's switch and not on the text.
  AppreciationGenerale("   ");
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  EXPECT_NE(texte.find("Appréciation générale :"), std::string::npos) << texte;
}

TEST_F(PiedReleveTest, WithoutTheSwitchNoAppraisalPrints) {
  // The appraisal is stored with a real text, so only the switch can keep it off the page. The
  // lateness line shows that the foot itself is still printed.
  AppreciationGenerale("Trimestre encourageant");
  const uint32_t numero = Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve;
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(numero);
  maquette.AfficherAppreciationPiedDeReleve = false;
  Table<TXiMaquetteReleve>().Modifier(numero, maquette);
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  EXPECT_EQ(texte.find("Appréciation générale"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Retards : Aucun"), std::string::npos) << texte;
}

// What the template shows of the pupil at the transcript, each setting alone: its text is
// printed and no other setting's is.
struct TypeReglageReleve {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* Cas;
  // A pointer to one of the template's switches, so that one loop can set or compare any of them
  // without naming the field.
  bool TypeMaquetteReleve::*Option;
  // The text expected on the page when this switch is on. It has to be missing when another one is
  // on, so no entry may be part of what another setting prints.
  const char* Texte;
};
// One table serves three places: the constructor sets the switches from it, the test takes the
// expected texts, and the suite takes the case names. A new setting needs a line here and its
// member in the list of values below.
const TypeReglageReleve KReglagesReleve[] = {
    {"absences", &TypeMaquetteReleve::AfficherAbsence, "Absences : Aucune"},
    {"retards", &TypeMaquetteReleve::AfficherRetard, "Retards : Aucun"},
    {"punitions", &TypeMaquetteReleve::AfficherPunition, "Aucune punition"},
    {"sanctions", &TypeMaquetteReleve::AfficherSanction, "Aucune sanction"},
    {"appreciation", &TypeMaquetteReleve::AfficherAppreciationPiedDeReleve,
     "Appréciation générale : Trimestre encourageant"},
    {"signataire", &TypeMaquetteReleve::AfficherNomSignataire, "Le principal"},
    {"cosignataire", &TypeMaquetteReleve::AfficherNomCoSignataire, "La CPE"},
    {"naissance", &TypeMaquetteReleve::AfficherNaissance, "Né(e) le 14/03/2011"},
    {"regime", &TypeMaquetteReleve::AfficherRegime, "Externe libre"},
    {"numero", &TypeMaquetteReleve::AfficherNoNational, "N° national : 071234567AB"},
};

// The parameter is the switch to turn on, or null for none.
class ReglagesPiedReleveTest : public PiedReleveTest,
                               public ::testing::WithParamInterface<bool TypeMaquetteReleve::*> {
 protected:
  // Stores data for every setting in every case, such as the birth date, the boarding status, the
  // national number and both names. A missing text can then be put down to its switch and not to
  // missing data.
  ReglagesPiedReleveTest() {
    AppreciationGenerale("Trimestre encourageant");
    auto& regimes = Table<TXiRegimeEleve>();
    TypeRegimeEleve regime = regimes.NouvelArticle();
    regime.LibelleLong = "Externe libre";
    TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
    eleve.InfoNaissance.Date = EncoderDate(2011, 3, 14);
    eleve.NumeroNational = "071234567AB";
    // The status is created first, as the pupil's record refers to it by its number.
    eleve.ScolariteActive.NumeroRegimeEleve = regimes.Creer(regime);
    Table<TXiEleve>().Modifier(FEleve3A, eleve);
    const uint32_t numero = Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve;
    TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(numero);
    // Writes every listed switch, not only the chosen one. This also turns off lateness and
    // appraisal, which the PiedReleveTest constructor had turned on. With a null parameter no
    // entry matches, and all of them are off.
    for (const TypeReglageReleve& reglage : KReglagesReleve)
      maquette.*reglage.Option = reglage.Option == GetParam();
    maquette.NomSignataire = "Le principal";
    maquette.NomCoSignataire = "La CPE";
    Table<TXiMaquetteReleve>().Modifier(numero, maquette);
  }
};

TEST_P(ReglagesPiedReleveTest, EachSettingPrintsItsOwnTextAlone) {
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  // Makes sure that the transcript itself was printed; otherwise the missing texts would prove
  // nothing.
  EXPECT_NE(texte.find("Francais"), std::string::npos) << texte;
  // Goes through the whole table in each case: the chosen text has to be there and the other nine
  // not. In the null case all ten have to be missing.
  for (const TypeReglageReleve& reglage : KReglagesReleve)
    EXPECT_EQ(texte.find(reglage.Texte) != std::string::npos, reglage.Option == GetParam())
        << reglage.Cas << "\n"
        << texte;
}

// Eleven cases: null and the ten switches of the table.
INSTANTIATE_TEST_SUITE_P(
    Releve, ReglagesPiedReleveTest,
    ::testing::Values(nullptr, &TypeMaquetteReleve::AfficherAbsence,
                      &TypeMaquetteReleve::AfficherRetard, &TypeMaquetteReleve::AfficherPunition,
                      &TypeMaquetteReleve::AfficherSanction,
                      &TypeMaquetteReleve::AfficherAppreciationPiedDeReleve,
                      &TypeMaquetteReleve::AfficherNomSignataire,
                      &TypeMaquetteReleve::AfficherNomCoSignataire,
                      &TypeMaquetteReleve::AfficherNaissance, &TypeMaquetteReleve::AfficherRegime,
                      &TypeMaquetteReleve::AfficherNoNational),
    [](const ::testing::TestParamInfo<bool TypeMaquetteReleve::*>& AInfo) -> std::string {
      // A member pointer cannot be printed as a readable name, so the name is found by comparing
      // it with the table.
      for (const TypeReglageReleve& reglage : KReglagesReleve)
        if (reglage.Option == AInfo.param) return reglage.Cas;
      // Null matches no entry, as each of them points to a real member.
      return "aucun";
    });

// The base's first and second signature rows give the signatory's and co-signatory's pictures,
// each printed only where the template asks for it and only from a row that has one.
class SignaturesReleveTest : public PiedReleveTest {
 protected:
  // A picture of AHauteur * 3 by AHauteur dark pixels, as JPEG.
  static std::vector<uint8_t> Image(int AHauteur) {
    // A height of 40 gives 3 * 40 * 40 = 4800 pixels, 120 by 40. The colour is opaque, with FF in
    // the alpha byte.
    const std::vector<uint32_t> pixels(static_cast<size_t>(3 * AHauteur * AHauteur), 0xFF1A2A6C);
    return TImageBitmap::DePixelsARGB(3 * AHauteur, AHauteur, pixels, TypeFormatImage::Jpeg)
        ->EnregistrerJPEG(90);
  }
  // Creates the two signature rows in this order, because the first belongs to the signatory and
  // the second to the co-signatory. An empty vector makes a row without a picture.
  void Signatures(std::vector<uint8_t> APremiere, std::vector<uint8_t> ASeconde) {
    auto& signatures = Table<TXiSignature>();
    // Loops over the addresses of the parameters, so that the address tells which row gets which
    // label and the bytes can be moved out without a copy.
    for (std::vector<uint8_t>* logo : {&APremiere, &ASeconde}) {
      TypeSignatureCP signature = signatures.NouvelArticle();
      signature.Libelle = logo == &APremiere ? "Principal" : "Adjoint";
      signature.Logo = std::move(*logo);
      signatures.Creer(signature);
    }
  }
  // The signatory's name is shown in every case, so a test can see that his block is printed even
  // when no picture is.
  void Maquette(bool ASignature, bool ACoSignature) {
    const uint32_t numero = Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve;
    TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().Donnees(numero);
    maquette.AfficherNomSignataire = true;
    maquette.NomSignataire = "Le principal";
    maquette.AfficherSignature = ASignature;
    maquette.AfficherCoSignature = ACoSignature;
    Table<TXiMaquetteReleve>().Modifier(numero, maquette);
  }
  // The pixel sizes of the pictures of the last PDF, in their order.
  std::vector<std::pair<int, int>> Images() const {
    // The reader lists the pictures stored in the PDF with their own pixel sizes, not the size at
    // which they are drawn, so they can be compared with what Image made.
    const std::string liste =
        ExecuterLecteur({"/usr/bin/pdfimages", "-list", (FDossier / "releve.pdf").string()});
    std::vector<std::pair<int, int>> tailles;
    std::istringstream lignes(liste);
    std::string ligne;
    // Two lines of titles, then one line per picture: page, number, kind, width, height...
    for (int titre = 0; titre < 2 && std::getline(lignes, ligne); ++titre) {
    }
    while (std::getline(lignes, ligne)) {
      std::istringstream champs(ligne);
      int page = 0, numero = 0, largeur = 0, hauteur = 0;
      std::string genre;
      // A line whose first five fields do not read as expected is skipped and adds no entry of
      // zeros.
      if (champs >> page >> numero >> genre >> largeur >> hauteur)
        tailles.emplace_back(largeur, hauteur);
    }
    return tailles;
  }
};

TEST_F(SignaturesReleveTest, TheSignatoriesPictureStandsUnderHisName) {
  // The different heights identify the pictures: 40 gives 120 by 40 for the first row, 30 gives 90
  // by 30 for the second.
  Signatures(Image(40), Image(30));
  Maquette(true, false);
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  EXPECT_NE(texte.find("Le principal"), std::string::npos) << texte;
  // Comparing the whole list also shows that the second picture, stored but not asked for, is
  // absent.
  EXPECT_EQ(Images(), (std::vector<std::pair<int, int>>{{120, 40}}));
}

TEST_F(SignaturesReleveTest, TheCoSignatoriesPictureComesFromTheSecondRow) {
  Signatures(Image(40), Image(30));
  Maquette(true, true);
  TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  std::vector<std::pair<int, int>> images = Images();
  // The order of the pictures in the file is not part of the rule, so they are sorted by width
  // before the comparison.
  std::sort(images.begin(), images.end());
  EXPECT_EQ(images, (std::vector<std::pair<int, int>>{{90, 30}, {120, 40}}));
}

TEST_F(SignaturesReleveTest, WithoutPictureAskedOrStoredNonePrints) {
  // The first row has no picture while the second has one, so an empty result also shows that the
  // signatory's place is not filled from the other row.
  Signatures({}, Image(30));
  Maquette(true, false);
  const std::string texte =
      TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  EXPECT_NE(texte.find("Le principal"), std::string::npos) << texte;
  EXPECT_TRUE(Images().empty()) << "the first row has no picture";
}

TEST_F(SignaturesReleveTest, AStoredPictureNotAskedForIsNotPrinted) {
  Signatures(Image(40), Image(30));
  // Both pictures exist and both switches are off: the template decides, not what is stored.
  Maquette(false, false);
  TextePdf(TypeHttpRessource::HttpRessource_Responsable, EncoderDate(2025, 11, 1));
  EXPECT_TRUE(Images().empty());
}

// A grade on a scale of 40 reads its value centred, and at the cell's right, smaller, its scale.
TEST_F(ImprimableReleveTest, AGradeOnAnotherScaleStandsBesideItsSmallerScale) {
  Noter(EncoderDate(2025, 10, 8), N(30), N(1), N(40));
  TextePdf(TypeHttpRessource::HttpRessource_Enseignant, EncoderDate(2025, 10, 9));
  // Returns the left, top, right and bottom of a word's box together, in that order.
  const auto boite = [&](const std::string& AMot) {
    const size_t fin = FBoites.find(">" + AMot + "</word>");
    // A check that goes on, because the ASSERT macros cannot be used in a function that returns a
    // value. The early return below then hands back -1 four times.
    EXPECT_NE(fin, std::string::npos) << AMot << "\n" << FBoites;
    std::array<double, 4> valeurs{-1, -1, -1, -1};
    if (fin == std::string::npos) return valeurs;
    const char* noms[] = {"xMin", "yMin", "xMax", "yMax"};
    for (size_t k = 0; k < 4; ++k) {
      const size_t debut = FBoites.rfind(std::string(noms[k]) + "=\"", fin);
      // The four names have four letters each, so with the equals sign and the quote the number
      // starts six characters further on.
      valeurs[k] = std::stod(FBoites.substr(debut + 6));
    }
    return valeurs;
  };
  const std::array<double, 4> valeur = boite("30,00"), bareme = boite("/40");
  // Index 2 is the right edge of the value and index 0 the left edge of the scale: the two may
  // touch but not overlap.
  EXPECT_LE(valeur[2], bareme[0]) << "the value ends before the scale";
  EXPECT_LT(bareme[3] - bareme[1], valeur[3] - valeur[1]) << "the scale is smaller";
  // The bottoms are compared with a tolerance of 1.5 points, because boxes of different font sizes
  // reach down by different amounts below the same line of text.
  EXPECT_NEAR(valeur[3], bareme[3], 1.5) << "both stand on the slice's bottom";
}

}  // namespace
}  // namespace calvane
