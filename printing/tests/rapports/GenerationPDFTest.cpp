/*
 * Lays out small reports, writes them as protected PDF documents and has qpdf and the poppler
 * tools read the files back. GenerationPDFEssai owns the report, the PDF target and a temporary
 * folder; its tests run InitPDF, attach the target, add a printable and call GenererPages before
 * asking for documents. Blocks are grouped into documents by their document name. Encryption keys
 * may be derived on other threads while pages are laid out, so several tests replace the
 * derivation function to hold, count or record what is asked. The derived targets add hooks where
 * a test must observe or swallow something.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/Ressources.h"
#include "platform/dessin/MisesEnPageTextes.h"
#include "platform/dessin/PageEnregistree.h"
#include "platform/images/ImageBitmap.h"
#include "platform/pdf/ClesPdfR6.h"
#include "platform/pdf/DerivationsPdfR6.h"
#include "platform/pdf/DocumentPdf.h"
#include "platform/processus/ProgrammeLance.h"
#include "platform/threads/CoeursDisponibles.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/moteur/ImpressionProgression.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"
#include "printing/tests/grille/CoordsGrilleEssai.h"
#include "printing/tests/rapports/ImprimableListeEssai.h"

namespace calvane {

namespace {

namespace fs = std::filesystem;
using essai::TImprimableEssai;
using essai::TypeBlocEssai;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

struct TypeResultat {
  // Stays at -1 when no exit code was obtained, so a check against 0 fails.
  int Code = -1;
  std::string Sortie;
};

// Runs a PDF reader of poppler or qpdf on a file.
TypeResultat Executer(const std::vector<std::string>& AArguments) {
  TProgrammeLance programme(AArguments, {});
  TypeResultat resultat;
  // A reader that has not finished within two minutes counts as a failure with code -1 instead of
  // blocking the tests.
  resultat.Code = programme.AttendreFin(std::chrono::minutes(2)).value_or(-1);
  resultat.Sortie = programme.Sortie();
  return resultat;
}

// Cancels at the first step it is asked about, as a user pressing the button would.
class TProgressionAnnulee : public TProgressionMuette {
 public:
  bool GetInterrompu() override { return FAnnulee; }
  // Off at first: tests lay out their pages, then switch it on, so that the interruption falls in
  // the writing of the PDF.
  bool FAnnulee = false;
};

class TCibleAvaleuse : public TCibleRapportGenerationPDF {
 public:
  using TCibleRapportGenerationPDF::TCibleRapportGenerationPDF;

 protected:
  // True means that the error has been dealt with: GenererUnDocumentPDF then returns false instead
  // of letting the exception through.
  bool TraiterErreurGeneration(const std::exception&) override { return true; }
};

// Tells when each document begins to be laid out as a PDF.
class TCibleSuivie : public TCibleRapportGenerationPDF {
 public:
  using TCibleRapportGenerationPDF::TCibleRapportGenerationPDF;
  std::function<void()> FAvantDocument;

 protected:
  void AvantGenerationDocument() override {
    // The hook is optional, as some tests of this fixture do not set it.
    if (FAvantDocument) FAvantDocument();
  }
};

// Holds the first page that ends a document until the keys of a document have been asked of
// the key thread (or a deadline passes), and tells whether they were.
class TCibleAttendantLesCles : public TCibleRapportGenerationPDF {
 public:
  using TCibleRapportGenerationPDF::TCibleRapportGenerationPDF;
  void AjouterPageAuDocument(int32_t ANumeroPage) override {
    // Held once, on the first page: the optional is empty before it, then holds true if keys were
    // asked in time and false if the 30 seconds ran out.
    if (!FDemandeesPendantLaPage) {
      std::unique_lock<std::mutex> garde(FVerrou);
      FDemandeesPendantLaPage =
          FChangement.wait_for(garde, std::chrono::seconds(30), [&] { return FDemandees > 0; });
    }
    TCibleRapportGenerationPDF::AjouterPageAuDocument(ANumeroPage);
  }
  std::vector<TypeClesPdfR6> Deriver(const std::vector<TypeProtectionPdf>& AProtections) {
    {
      // The lock covers the shared counters only; the derivation itself runs outside it, so a page
      // waiting on the same lock is not held up by the computation.
      std::lock_guard<std::mutex> garde(FVerrou);
      FDemandees += AProtections.size();
      for (const TypeProtectionPdf& protection : AProtections)
        FProprietaires.push_back(protection.MotDePasseProprietaire);
    }
    FChangement.notify_all();
    return DeriverClesPdfR6(AProtections);
  }

  std::mutex FVerrou;
  std::condition_variable FChangement;
  size_t FDemandees = 0;
  std::vector<std::string> FProprietaires;
  std::optional<bool> FDemandeesPendantLaPage;
};

// The server's PDF road: a report without date, footer, base name or page number in its
// header, an A4 target that allows printing and not modifying, two pupils' documents.
const char* const KTroisEleves[] = {"Zere Dupont", "Lea Petit", "Noe Martin"};

template <class Cible>
class GenerationPDFEssai : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Done once per test suite. The second setting lets reports be laid out on a machine that has
    // no printer.
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }

  GenerationPDFEssai()
      : FDossier(fs::temp_directory_path() / ("impression_" + TQSFactoryGUID::CreateGUIDHexa())),
        FCible(FRapport) {
    fs::create_directories(FDossier);
    TOptionsRapport& options = FRapport.Options();
    // Date, page number, base name and footer are turned off, so the extracted text comes from the
    // blocks of the test.
    options.FAvecDate = false;
    options.FAvecPage = false;
    options.FAvecBase = false;
    options.FAvecPied = false;
    options.FIgnorerQSMessages = true;
    options.FOrientation = TPrinterOrientation::poPortrait;
    FCible.OptionsPDF().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
  }
  ~GenerationPDFEssai() override {
    // The target lets go of its PDF before the report frees its pages. The error_code overload
    // keeps a failed removal from throwing out of the destructor.
    FCible.LibererPDF();
    FRapport.LibererPages();
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  void Generer(std::vector<TypeBlocEssai> ABlocs, TImprimableEssai** AImprimable = nullptr) {
    // The target has to be attached before GenererPages, which lays the pages out for it. The
    // printable belongs to the report; AImprimable merely lends the caller its address.
    FCible.InitPDF(false);
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
    auto* imprimable = new TImprimableEssai(FRapport, {{"", std::move(ABlocs)}});
    if (AImprimable != nullptr) *AImprimable = imprimable;
    FRapport.GenererPages();
  }

  std::string Ecrire(const std::vector<uint8_t>& AOctets, const std::string& ANom) {
    const fs::path chemin = FDossier / ANom;
    std::ofstream fichier(chemin, std::ios::binary);
    fichier.write(reinterpret_cast<const char*>(AOctets.data()),
                  static_cast<std::streamsize>(AOctets.size()));
    return chemin.string();
  }

  // The cards of KTroisEleves, one document each, laid out for this target as it stands.
  void MettreEnPageTroisBulletins() {
    // InitPDF is left to the caller, because the tests that use this set up the key derivation
    // after InitPDF and before the layout.
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
    std::vector<TypeBlocEssai> blocs;
    for (const char* eleve : KTroisEleves)
      blocs.push_back({std::string("Bulletin de ") + eleve, 6000, eleve});
    new TImprimableEssai(FRapport, {{"", std::move(blocs)}});
    FRapport.GenererPages();
  }

  // The positions of the documents in the order GenererDocumentsPDF hands them; each one's bytes
  // written as APrefixe<position>.pdf, the files in AChemins.
  std::vector<int32_t> GenererDocuments(const std::string& APrefixe,
                                        std::vector<std::string>& AChemins) {
    std::vector<int32_t> positions;
    // The bytes are written to disk inside the callback, so nothing depends on what becomes of the
    // buffer after it returns.
    FCible.GenererDocumentsPDF([&](int32_t APosition, std::vector<uint8_t>& AOctets) {
      positions.push_back(APosition);
      AChemins.push_back(Ecrire(AOctets, APrefixe + std::to_string(APosition) + ".pdf"));
    });
    return positions;
  }

  // The report's first page as one document of APdf, written as ANom (its path in AChemin); the
  // document's owner password.
  std::string EcrirePremierePage(TPDFQuelm& APdf, const std::string& ANom, std::string& AChemin) {
    std::vector<uint8_t> octets;
    // The writer keeps the address of a local buffer, which must therefore live until
    // TerminerDocument has filled it.
    APdf.SetFluxSortie(&octets);
    APdf.DebuterDocument();
    // The password has to be read while the document is open: it is empty again after
    // TerminerDocument.
    const std::string proprietaire = APdf.MotDePasseProprietaireCourant();
    APdf.DessinerPage(*FRapport.PageApercu(1), 595, 842, 600, 600);
    APdf.TerminerDocument();
    AChemin = Ecrire(octets, ANom);
    return proprietaire;
  }

  const TDocument& Document(int32_t APosition) {
    const TDocument* document = FCible.ListeDocuments().GetValeur(APosition);
    // A wrong position fails the test with an exception instead of dereferencing a null pointer.
    if (document == nullptr) throw Exception("document absent");
    return *document;
  }

  fs::path FDossier;
  TRapport FRapport;
  Cible FCible;
};

using GenerationPDFTest = GenerationPDFEssai<TCibleRapportGenerationPDF>;
using GenerationPDFAvaleuseTest = GenerationPDFEssai<TCibleAvaleuse>;
using GenerationPDFSuivieTest = GenerationPDFEssai<TCibleSuivie>;
using GenerationPDFAttenteClesTest = GenerationPDFEssai<TCibleAttendantLesCles>;

std::vector<TypeBlocEssai> DeuxBulletins() {
  // Two blocks under the first name and one under the second give two documents, the first of two
  // pages.
  return {{"Bulletin de Zere Dupont", 6000, "Zere Dupont"},
          {"Moyenne generale 14,5", 6000, "Zere Dupont"},
          {"Bulletin de Lea Petit", 6000, "Lea Petit"}};
}

TEST_F(GenerationPDFTest, DeuxDocumentsProtegesAvecLesReglagesDuServeur) {
  Generer(DeuxBulletins());
  ASSERT_EQ(FCible.ListeDocuments().Count(), 2);
  std::vector<uint8_t> premier;
  std::vector<uint8_t> second;
  // Each document is asked for separately, in its own buffer; the later checks show that the text
  // of one does not reach the other.
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(0), &premier));
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(1), &second));
  const std::string chemin1 = Ecrire(premier, "premier.pdf");
  const std::string chemin2 = Ecrire(second, "second.pdf");

  // qpdf is given no password: the document must open for reading while its permissions stay
  // restricted, since the target sets no user password by default.
  const TypeResultat controle = Executer({"/usr/bin/qpdf", "--check", chemin1});
  EXPECT_EQ(controle.Code, 0) << controle.Sortie;
  EXPECT_THAT(controle.Sortie, HasSubstr("No syntax or stream encoding errors found"));
  const TypeResultat chiffrement = Executer({"/usr/bin/qpdf", "--show-encryption", chemin1});
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("R = 6"));
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("print high resolution: allowed"));
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("extract for any purpose: not allowed"));
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("modify anything: not allowed"));

  const TypeResultat infos = Executer({"/usr/bin/pdfinfo", chemin1});
  EXPECT_EQ(infos.Code, 0) << infos.Sortie;
  EXPECT_THAT(infos.Sortie, ContainsRegex("Producer: +Quelm-Sorbalint"));
  EXPECT_THAT(infos.Sortie, ContainsRegex("Author: +Quelm-Sorbalint"));
  EXPECT_THAT(infos.Sortie, ContainsRegex("Pages: +2\n"));
  // 595 x 842 points is the A4 format chosen in the fixture, in portrait.
  EXPECT_THAT(infos.Sortie, ContainsRegex("Page size: +595 x 842 pts"));

  const TypeResultat texte1 = Executer({"/usr/bin/pdftotext", chemin1, "-"});
  EXPECT_EQ(texte1.Code, 0) << texte1.Sortie;
  EXPECT_THAT(texte1.Sortie, HasSubstr("Bulletin de Zere Dupont"));
  EXPECT_THAT(texte1.Sortie, HasSubstr("Moyenne generale 14,5"));
  EXPECT_THAT(texte1.Sortie, Not(HasSubstr("Lea Petit")));
  const TypeResultat texte2 = Executer({"/usr/bin/pdftotext", chemin2, "-"});
  EXPECT_THAT(texte2.Sortie, HasSubstr("Bulletin de Lea Petit"));
}

TEST_F(GenerationPDFTest, LesListesDUnMemeDocumentDonnentUnPDFEtLesAutresUnAutre) {
  FCible.InitPDF(false);
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
  // The report frees its printables.
  new essai::TImprimableListeEssai(
      FRapport, {{"Zere Dupont", 3}, {"Zere Dupont", 2}, {"Lea Petit", 1}}, 1000);
  FRapport.GenererPages();
  ASSERT_EQ(FCible.ListeDocuments().Count(), 2);
  std::vector<uint8_t> premier;
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(0), &premier));
  const std::string chemin = Ecrire(premier, "listes.pdf");
  const TypeResultat controle = Executer({"/usr/bin/qpdf", "--check", chemin});
  EXPECT_EQ(controle.Code, 0) << controle.Sortie;
  const TypeResultat infos = Executer({"/usr/bin/pdfinfo", chemin});
  EXPECT_THAT(infos.Sortie, ContainsRegex("Pages: +2\n"));
  const TypeResultat texte = Executer({"/usr/bin/pdftotext", chemin, "-"});
  EXPECT_THAT(texte.Sortie, HasSubstr("Zere Dupont 2"));
  EXPECT_THAT(texte.Sortie, Not(HasSubstr("Lea Petit")));
}

// A course with nothing to show, beside one that shows its name, in a grid that files
// footnotes under it: the written PDF holds the name and neither a footnote number nor dots.
TEST_F(GenerationPDFTest, UnCoursSansContenuLaisseSaCaseVideDansLaGrille) {
  FCible.InitPDF(false);
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
  essai::TypeGrilleEssai grille{{essai::CoursEssai(1, 0, 1, 1), essai::CoursEssai(2, 1, 1, 1)}};
  // Emptied after the grid was built, so the course keeps its place in the grid and loses only its
  // text.
  grille.Contenus[1] = {};
  // The report frees its printables.
  auto* imprimable = new essai::TImprimableGrilleEssai(
      FRapport, std::make_unique<essai::TSourcesEssai>(std::vector{grille}, 0,
                                                       std::vector<int32_t>{0, 1, 2}));
  // The grid's bounds and its footnote handling are read during the layout, so they are set before
  // GenererPages.
  TRenduGrille& rendu = *imprimable->OptionsGrille().FRenduGrille;
  rendu.FHeureDebut = 0;
  rendu.FHeureFin = 7;
  rendu.FJoursUtiles = {0};
  // Footnotes have to be on for the checks to prove anything: "(1)" and "..." are the marks that a
  // course whose text does not fit would leave, and a course without text must not be taken for
  // one.
  imprimable->OptionsGrille().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
  FRapport.GenererPages();
  ASSERT_EQ(FCible.ListeDocuments().Count(), 1);
  std::vector<uint8_t> octets;
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(0), &octets));
  const std::string chemin = Ecrire(octets, "grille.pdf");
  const TypeResultat controle = Executer({"/usr/bin/qpdf", "--check", chemin});
  EXPECT_EQ(controle.Code, 0) << controle.Sortie;
  const TypeResultat texte = Executer({"/usr/bin/pdftotext", chemin, "-"});
  EXPECT_THAT(texte.Sortie, HasSubstr("C2"));
  EXPECT_THAT(texte.Sortie, Not(HasSubstr("(1)")));
  EXPECT_THAT(texte.Sortie, Not(HasSubstr("...")));
}

TEST_F(GenerationPDFTest, LesOrientationsMeleesTournentPageParPage) {
  TImprimableEssai* imprimable = nullptr;
  FCible.InitPDF(false);
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
  imprimable = new TImprimableEssai(FRapport, {{"", {{"Portrait", 6000, "doc"}}}});
  auto* paysage = new TImprimableEssai(FRapport, {{"", {{"Paysage", 4000, "doc"}}}});
  // The report is in portrait; this printable overrides it for its own page. Both blocks carry the
  // name "doc", so they end up in one document whose pages differ in size: 595 x 842, then 842 x
  // 595.
  paysage->FOrientation = TPrinterOrientation::poLandscape;
  (void)imprimable;
  FRapport.GenererPages();
  ASSERT_EQ(FCible.ListeDocuments().Count(), 1);
  std::vector<uint8_t> octets;
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(0), &octets));
  const std::string chemin = Ecrire(octets, "orientations.pdf");
  const TypeResultat infos = Executer({"/usr/bin/pdfinfo", "-f", "1", "-l", "2", chemin});
  EXPECT_THAT(infos.Sortie, ContainsRegex("Page +1 size: +595 x 842 pts"));
  EXPECT_THAT(infos.Sortie, ContainsRegex("Page +2 size: +842 x 595 pts"));
  const TypeResultat texte = Executer({"/usr/bin/pdftotext", chemin, "-"});
  EXPECT_THAT(texte.Sortie, HasSubstr("Paysage"));
}

TEST_F(GenerationPDFTest, UnDocumentVideNeDonneRien) {
  Generer(DeuxBulletins());
  std::vector<uint8_t> octets;
  // A document without pages is refused with false, and the caller's buffer is left empty.
  EXPECT_FALSE(FCible.GenererUnDocumentPDF(TDocument(), &octets));
  EXPECT_TRUE(octets.empty());
}

TEST_F(GenerationPDFTest, LeMotDePasseProprietaireEstNouveauAChaqueDocument) {
  std::set<std::string> tires;
  for (int32_t tirage = 0; tirage < 200; ++tirage) {
    const std::string motDePasse = TPDFQuelm::TirerMotDePasseProprietaire();
    ASSERT_EQ(motDePasse.size(), 10u);
    // Ten characters out of 31: the digits 0 and 1 and the letters I, L and O are left out. That
    // makes about 8 x 10^14 passwords, so a repeat among 200 draws would point to a broken
    // generator rather than to chance.
    EXPECT_EQ(motDePasse.find_first_not_of("23456789ABCDEFGHJKMNPQRSTUVWXYZ"), std::string::npos)
        << motDePasse;
    tires.insert(motDePasse);
  }
  EXPECT_EQ(tires.size(), 200u);

  Generer(DeuxBulletins());
  TPDFQuelm& pdf = *FCible.PDFPrinter();
  std::string chemin;
  const std::string premier = EcrirePremierePage(pdf, "proprietaire.pdf", chemin);
  // The password is forgotten once the document is finished; whoever needs it must take it
  // earlier, as EcrirePremierePage does.
  EXPECT_TRUE(pdf.MotDePasseProprietaireCourant().empty());
  const TypeResultat proprietaire =
      Executer({"/usr/bin/qpdf", "--password=" + premier, "--show-encryption", chemin});
  EXPECT_THAT(proprietaire.Sortie, HasSubstr("Supplied password is owner password"));
  // Opening another document is enough to draw a new password. It is then abandoned, so no output
  // is needed for it.
  pdf.DebuterDocument();
  EXPECT_NE(pdf.MotDePasseProprietaireCourant(), premier);
  pdf.AbandonnerDocument();
}

TEST_F(GenerationPDFTest, LesDocumentsAnnoncesPrennentLeursClesDansLOrdreEtSansLesPartager) {
  Generer(DeuxBulletins());
  TPDFQuelm& pdf = *FCible.PDFPrinter();
  // Two key threads, and two documents announced: the first two DebuterDocument calls take these
  // keys in the order of the announcements, and the third has to obtain its own.
  pdf.PreparerDerivations(2);
  pdf.AnnoncerDocument();
  pdf.AnnoncerDocument();
  // The second announced document is written for a user password set after its announce:
  // its keys are made again for it. The third was never announced.
  const struct {
    const char* Nom;
    std::string Utilisateur;
  } documents[] = {{"annonce1.pdf", ""}, {"annonce2.pdf", "changé"}, {"libre.pdf", ""}};
  std::set<std::string> proprietaires;
  for (const auto& document : documents) {
    // Set before DebuterDocument, which settles the protection of the document it opens. The loop
    // also puts the password back to empty for the third document.
    pdf.UserPassword = document.Utilisateur;
    std::vector<uint8_t> octets;
    pdf.SetFluxSortie(&octets);
    pdf.DebuterDocument();
    const std::string proprietaire = pdf.MotDePasseProprietaireCourant();
    proprietaires.insert(proprietaire);
    pdf.DessinerPage(*FRapport.PageApercu(1), 595, 842, 600, 600);
    pdf.TerminerDocument();
    const std::string chemin = Ecrire(octets, document.Nom);
    const TypeResultat parProprietaire =
        Executer({"/usr/bin/qpdf", "--password=" + proprietaire, "--show-encryption", chemin});
    EXPECT_THAT(parProprietaire.Sortie, HasSubstr("Supplied password is owner password"))
        << document.Nom;
    const TypeResultat parUtilisateur =
        Executer({"/usr/bin/qpdf", "--password=" + document.Utilisateur, "--check", chemin});
    // Each file is opened twice, by its owner password and by its user password, which shows that
    // both were made for the same document. An empty user password is a valid one here.
    EXPECT_EQ(parUtilisateur.Code, 0) << document.Nom << parUtilisateur.Sortie;
    EXPECT_THAT(parUtilisateur.Sortie, HasSubstr("No syntax or stream encoding errors found"));
  }
  // Three different owner passwords: the announced ones were not used twice, and the changed
  // document did not take that of its neighbour.
  EXPECT_EQ(proprietaires.size(), 3u);
}

class GenerationPDFFilsTest : public GenerationPDFTest,
                              public ::testing::WithParamInterface<uint32_t> {};

TEST_P(GenerationPDFFilsTest, LesClesDeriveesPendantLaMiseEnPageOuALaFinFontLeMemeDocument) {
  // Set before Generer, because the keys may be asked for as soon as the pages are laid out.
  FCible.SetFilsProtection(GetParam());
  Generer(DeuxBulletins());
  // Asked out of order: each document still opens as a protected file of its own pages.
  for (int32_t position : {1, 0}) {
    std::vector<uint8_t> octets;
    ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(position), &octets));
    const std::string chemin = Ecrire(octets, "document" + std::to_string(position) + ".pdf");
    const TypeResultat controle = Executer({"/usr/bin/qpdf", "--check", chemin});
    EXPECT_EQ(controle.Code, 0) << controle.Sortie;
    EXPECT_THAT(controle.Sortie, HasSubstr("R = 6"));
    const TypeResultat texte = Executer({"/usr/bin/pdftotext", chemin, "-"});
    EXPECT_THAT(texte.Sortie,
                HasSubstr(position == 0 ? "Bulletin de Zere Dupont" : "Bulletin de Lea Petit"));
  }
}

// No thread, one thread, and more threads than the two documents: the written documents must meet
// the same checks.
INSTANTIATE_TEST_SUITE_P(Fils, GenerationPDFFilsTest, ::testing::Values(0u, 1u, 3u));

// Each document (AChemins[i], the card of KTroisEleves[i]) opens as its owner's under exactly
// one of AProprietaires, and no two documents share one.
void VerifierUnProprietaireParDocument(const std::vector<std::string>& AChemins,
                                       const std::vector<std::string>& AProprietaires) {
  // Collects the passwords that open something. As each file must be opened by exactly one, a set
  // as large as the list of files proves that no password is shared. The files must come in the
  // order of KTroisEleves and number at most three, which callers get from the positions 0, 1, 2.
  std::set<std::string> ouvrants;
  for (size_t i = 0; i < AChemins.size(); ++i) {
    const TypeResultat texte = Executer({"/usr/bin/pdftotext", AChemins[i], "-"});
    EXPECT_THAT(texte.Sortie, HasSubstr(std::string("Bulletin de ") + KTroisEleves[i]));
    int32_t ouvrent = 0;
    for (const std::string& proprietaire : AProprietaires) {
      const TypeResultat chiffrement = Executer(
          {"/usr/bin/qpdf", "--password=" + proprietaire, "--show-encryption", AChemins[i]});
      // A password that does not fit this file is expected for the other documents and is simply
      // passed over.
      if (chiffrement.Sortie.find("Supplied password is owner password") == std::string::npos)
        continue;
      ++ouvrent;
      ouvrants.insert(proprietaire);
    }
    EXPECT_EQ(ouvrent, 1) << AChemins[i];
  }
  EXPECT_EQ(ouvrants.size(), AChemins.size());
}

TEST_F(GenerationPDFSuivieTest, DesClesEnRetardNeRetiennentPasLesDocumentsSuivants) {
  // The first keys asked are held until the last document begins: a writer that waited for
  // them before laying out the next documents would hold them forever.
  std::mutex verrou;
  std::condition_variable changement;
  int32_t commences = 0;
  bool premierLot = true, suiteCommenceeSansLesCles = false;
  std::vector<std::string> proprietaires;
  FCible.FAvantDocument = [&] {
    // Runs where a document begins, while the derivation may be waiting on another thread, so the
    // counter is changed under the lock and the waiter is woken.
    std::lock_guard<std::mutex> garde(verrou);
    ++commences;
    changement.notify_all();
  };
  FCible.InitPDF(false);
  FCible.PDFPrinter()->PreparerDerivations(
      1, [&](const std::vector<TypeProtectionPdf>& AProtections) {
        // Called on the key thread. The lock protects the list of passwords and the counter that
        // both sides use.
        std::unique_lock<std::mutex> garde(verrou);
        for (const TypeProtectionPdf& protection : AProtections)
          proprietaires.push_back(protection.MotDePasseProprietaire);
        // Only the first batch waits. The wait releases the lock so that documents can begin, and
        // its 30-second limit turns a writer that waits for its keys into a failed expectation
        // instead of a hang.
        if (std::exchange(premierLot, false))
          suiteCommenceeSansLesCles =
              changement.wait_for(garde, std::chrono::seconds(30), [&] { return commences == 3; });
        // Released before the long computation, as the start of a document needs the same lock.
        garde.unlock();
        return DeriverClesPdfR6(AProtections);
      });
  // With a single core no key thread is made, so there would be nobody to hold the keys back.
  if (CoeursDisponibles() < 2) GTEST_SKIP() << "un seul coeur : aucun fil";
  MettreEnPageTroisBulletins();
  ASSERT_EQ(FCible.ListeDocuments().Count(), 3);

  std::vector<std::string> chemins;
  const std::vector<int32_t> positions = GenererDocuments("suite", chemins);
  EXPECT_TRUE(suiteCommenceeSansLesCles);
  ASSERT_EQ(positions, (std::vector<int32_t>{0, 1, 2}));
  // The key thread filled this list, so it is read under the same lock.
  std::unique_lock<std::mutex> garde(verrou);
  ASSERT_EQ(proprietaires.size(), 3u);
  VerifierUnProprietaireParDocument(chemins, proprietaires);
}

// With no thread, the caller derives the announced documents' keys up to four documents at a
// time as it hands them over (here the three together), and each document still has keys and an
// owner password of its own.
TEST_F(GenerationPDFSuivieTest, SansFilLesClesSontDeriveesPlusieursDocumentsALaFois) {
  std::vector<size_t> lots;
  std::vector<std::string> proprietaires;
  FCible.InitPDF(false);
  FCible.PDFPrinter()->PreparerDerivations(
      0, [&](const std::vector<TypeProtectionPdf>& AProtections) {
        // Without threads the function runs on the caller's own thread, which is why these lists
        // need no lock.
        lots.push_back(AProtections.size());
        for (const TypeProtectionPdf& protection : AProtections)
          proprietaires.push_back(protection.MotDePasseProprietaire);
        return DeriverClesPdfR6(AProtections);
      });
  MettreEnPageTroisBulletins();
  std::vector<std::string> chemins;
  EXPECT_EQ(GenererDocuments("sansfil", chemins), (std::vector<int32_t>{0, 1, 2}));
  // Three documents are fewer than the limit of four, so a single batch of three is expected, not
  // three batches of one.
  EXPECT_EQ(lots, (std::vector<size_t>{3}));
  ASSERT_EQ(proprietaires.size(), 3u);
  VerifierUnProprietaireParDocument(chemins, proprietaires);
}

// Past the bound of the documents kept while their keys are derived, each document waits for the
// keys of those before it: none is kept when the next begins, and all come out in order.
TEST_F(GenerationPDFSuivieTest, AuDelaDeLaBorneUnDocumentAttendLesClesDesPrecedents) {
  std::vector<size_t> gardesAuDebut;
  // Samples, at the start of each document, how many finished ones still wait for their keys.
  FCible.FAvantDocument = [&] { gardesAuDebut.push_back(FCible.PDFPrinter()->DocumentsGardes()); };
  FCible.InitPDF(false);
  FCible.PDFPrinter()->PreparerDerivations(1,
                                           [](const std::vector<TypeProtectionPdf>& AProtections) {
                                             return DeriverClesPdfR6(AProtections);
                                           });
  // One byte: any document kept is over the bound, so the writer has to wait for its keys before
  // it goes on.
  FCible.PDFPrinter()->TailleMaxGardes = 1;
  MettreEnPageTroisBulletins();
  std::vector<std::string> chemins;
  EXPECT_EQ(GenererDocuments("borne", chemins), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(gardesAuDebut, (std::vector<size_t>{0, 0, 0}));
  // Nothing may remain counted at the end, otherwise the bound would be reached too early in later
  // documents.
  EXPECT_EQ(FCible.PDFPrinter()->OctetsGardes(), 0u);
}

// A run of one card (the server's request) asks its keys as its first page begins, so that they
// are derived while the card is laid out, not only once its page is done; the card is asked
// once, and opens under its own owner password.
TEST_F(GenerationPDFAttenteClesTest, LesClesDuPremierDocumentSontDemandeesDesSaPremierePage) {
  FCible.InitPDF(false);
  FCible.PDFPrinter()->PreparerDerivations(1,
                                           [&](const std::vector<TypeProtectionPdf>& AProtections) {
                                             // The derivation goes through the target itself,
                                             // whose first page waits for this call. If keys were
                                             // asked for only after the page, the wait would run
                                             // out and the flag below would be false.
                                             return FCible.Deriver(AProtections);
                                           });
  if (CoeursDisponibles() < 2) GTEST_SKIP() << "un seul coeur : aucun fil";
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCiblePDF);
  new TImprimableEssai(FRapport, {{"", {{"Bulletin de Zere Dupont", 6000, "Zere Dupont"}}}});
  FRapport.GenererPages();
  ASSERT_EQ(FCible.ListeDocuments().Count(), 1);
  EXPECT_EQ(FCible.FDemandeesPendantLaPage, std::optional<bool>(true));

  std::vector<std::string> chemins;
  EXPECT_EQ(GenererDocuments("premier", chemins), (std::vector<int32_t>{0}));
  // Deriver runs on another thread, so its counters are read under its lock.
  std::lock_guard<std::mutex> garde(FCible.FVerrou);
  // A second request would mean that the keys asked for early were thrown away and derived again
  // at the end.
  EXPECT_EQ(FCible.FDemandees, 1u);
  VerifierUnProprietaireParDocument(chemins, FCible.FProprietaires);
}

// Runs given the same texts and key threads (a request's handler keeps them from one request to
// the next) shape each text once: a run that draws only texts drawn before adds no layout, one
// with a new text adds its own; each run's card still holds its own text, is protected, and
// leaves no derivation behind.
TEST_F(GenerationPDFTest, DesExecutionsQuiPartagentLeursTextesLesMettentEnPageUneFois) {
  // Both objects outlive the loop, while each turn builds a new report and a new target, as
  // separate runs would.
  auto textes = std::make_shared<TMisesEnPageTextes>();
  auto derivations = std::make_shared<TDerivationsPdfR6>(1);
  struct TCas {
    const char* Eleve;
    bool Nouveau;
  };
  const TCas cas[] = {{"Zere Dupont", true}, {"Zere Dupont", false}, {"Lea Petit", true}};
  size_t avant = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Eleve);
    TRapport rapport;
    TOptionsRapport& options = rapport.Options();
    options.FAvecDate = options.FAvecPage = options.FAvecBase = options.FAvecPied = false;
    options.FIgnorerQSMessages = true;
    options.FOrientation = TPrinterOrientation::poPortrait;
    TCibleRapportGenerationPDF cible(rapport);
    cible.OptionsPDF().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
    // The shared texts and threads are handed over before InitPDF and the layout, so that the
    // whole run uses them.
    cible.SetTextes(textes);
    cible.SetDerivations(derivations);
    cible.InitPDF(false);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    const std::string titre = std::string("Bulletin de ") + c.Eleve;
    new TImprimableEssai(rapport, {{"", {{titre, 6000, c.Eleve}}}});
    rapport.GenererPages();
    EXPECT_EQ(textes->Nombre() > avant, c.Nouveau);
    // Counted before the document is written: a layout added by the writing itself would show as
    // growth in the next case and fail the second one, which expects none.
    avant = textes->Nombre();
    std::vector<uint8_t> octets;
    ASSERT_TRUE(cible.GenererUnDocumentPDF(*cible.ListeDocuments().GetValeur(0), &octets));
    // The target releases its PDF before the report frees its pages, as in the fixture; the count
    // below must then have returned to zero.
    cible.LibererPDF();
    rapport.LibererPages();
    EXPECT_EQ(derivations->NombreEnCours(), 0u);
    const std::string chemin = Ecrire(octets, std::string(c.Eleve) + ".pdf");
    const TypeResultat controle = Executer({"/usr/bin/qpdf", "--check", chemin});
    EXPECT_EQ(controle.Code, 0) << controle.Sortie;
    EXPECT_THAT(controle.Sortie, HasSubstr("R = 6"));
    EXPECT_THAT(Executer({"/usr/bin/pdftotext", chemin, "-"}).Sortie, HasSubstr(titre));
  }
}

// A writer that shares its key threads abandons, when it goes, what it asked of them and did not
// take; the next writer's documents still open under their own owner passwords.
TEST_F(GenerationPDFTest, UnPDFQuiPartageSesDerivationsAbandonneCeQuIlNAPasPris) {
  // Needed for its first page alone, which the last writer below draws.
  Generer(DeuxBulletins());
  auto derivations = std::make_shared<TDerivationsPdfR6>(1);
  {
    TPDFQuelm abandonne;
    abandonne.PartagerDerivations(derivations);
    abandonne.AnnoncerDocument();
    abandonne.AnnoncerDocument();
    // Two announcements count as two, even if the thread has already finished one: a result that
    // has not been taken still counts as under way.
    EXPECT_EQ(derivations->NombreEnCours(), 2u);
  }
  // The destructor at the end of the block gave up both; otherwise the next writer could be handed
  // keys made for someone else.
  EXPECT_EQ(derivations->NombreEnCours(), 0u);

  TPDFQuelm pdf;
  pdf.PartagerDerivations(derivations);
  pdf.AnnoncerDocument();
  std::string chemin;
  const std::string proprietaire = EcrirePremierePage(pdf, "partage.pdf", chemin);
  // The single announced derivation was taken by the document just written, so none is left.
  EXPECT_EQ(derivations->NombreEnCours(), 0u);
  const TypeResultat parProprietaire =
      Executer({"/usr/bin/qpdf", "--password=" + proprietaire, "--show-encryption", chemin});
  EXPECT_THAT(parProprietaire.Sortie, HasSubstr("Supplied password is owner password"));
}

TEST(BorneDocumentsGardes, SixtyFourMegabytesUnlessTheSettingSaysOtherwise) {
  struct TCas {
    const char* Valeur;
    size_t Octets;
  };
  // A plain number within the range is read as megabytes: "8" gives 8 x 2^20 = 8388608 bytes. An
  // absent or empty setting, 0, 4097 and trailing letters fall back to 64 megabytes instead of
  // being clamped or partly read.
  const TCas cas[] = {{nullptr, 64u << 20}, {"", 64u << 20},     {"8", 8u << 20},
                      {"0", 64u << 20},     {"4097", 64u << 20}, {"12x", 64u << 20}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Valeur ? c.Valeur : "(absent)");
    if (c.Valeur)
      ::setenv("CALVANE_PDF_EN_ATTENTE_MO", c.Valeur, 1);
    else
      ::unsetenv("CALVANE_PDF_EN_ATTENTE_MO");
    // The setting must be read at each call: the values change within one process, and a result
    // kept from the first call would fail the third case. It is removed at the end so that later
    // tests see the default.
    EXPECT_EQ(TPDFQuelm::TailleMaxGardesParDefaut(), c.Octets);
  }
  ::unsetenv("CALVANE_PDF_EN_ATTENTE_MO");
}

TEST_F(GenerationPDFTest, ModifiableSansAutorisationResteProtegeEtSansImpression) {
  // Asking for a modifiable PDF is not enough by itself: the file stays encrypted and modification
  // stays refused. Both options are set before Generer, which prepares the PDF.
  FCible.OptionsPDF().FPDFModifiable = true;
  FCible.OptionsPDF().FAutorisePDFImprimable = false;
  Generer(DeuxBulletins());
  std::vector<uint8_t> octets;
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(0), &octets));
  const std::string chemin = Ecrire(octets, "restreint.pdf");
  const TypeResultat chiffrement = Executer({"/usr/bin/qpdf", "--show-encryption", chemin});
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("R = 6"));
  // Even low resolution is refused, so printing is forbidden altogether and not merely degraded.
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("print low resolution: not allowed"));
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("modify anything: not allowed"));
}

TEST_F(GenerationPDFTest, UnMotDePasseUtilisateurEntierEstDemandeALOuverture) {
  // Outside any 8-bit code page: it must reach the protection whole.
  const std::string motDePasse = "Mot dé passe € 2026";
  // The flag and the password go together: one asks for the protection and the other supplies its
  // text.
  FCible.OptionsPDF().FPDFProtegeParMdp = true;
  FCible.OptionsPDF().FPDFMdp = motDePasse;
  Generer(DeuxBulletins());
  std::vector<uint8_t> octets;
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(0), &octets));
  const std::string chemin = Ecrire(octets, "utilisateur.pdf");
  const TypeResultat sans = Executer({"/usr/bin/pdftotext", chemin, "-"});
  // Without the password the reader must fail with an error code, and none of the text may come
  // out.
  EXPECT_NE(sans.Code, 0);
  EXPECT_THAT(sans.Sortie, Not(HasSubstr("Bulletin de Zere Dupont")));
  const TypeResultat avec = Executer({"/usr/bin/pdftotext", "-upw", motDePasse, chemin, "-"});
  EXPECT_EQ(avec.Code, 0) << avec.Sortie;
  EXPECT_THAT(avec.Sortie, HasSubstr("Bulletin de Zere Dupont"));
}

TEST_F(GenerationPDFTest, EnModeFichierLeNomEstNettoyeDansSonDossier) {
  Generer(DeuxBulletins());
  TPDFQuelm& pdf = *FCible.PDFPrinter();
  pdf.SetSortieFichier(true);
  // The name has spaces and no extension. Only the file name is cleaned: spaces become underscores
  // and ".pdf" is added, while the folder is kept.
  pdf.Filename = (FDossier / "Bulletin de Zere Dupont").string();
  // In file mode the bytes go to the file, so no buffer is passed.
  ASSERT_TRUE(FCible.GenererUnDocumentPDF(Document(0), nullptr));
  const fs::path attendu = FDossier / "Bulletin_de_Zere_Dupont.pdf";
  ASSERT_TRUE(fs::exists(attendu));
  EXPECT_EQ(Executer({"/usr/bin/qpdf", "--check", attendu.string()}).Code, 0);
}

TEST_F(GenerationPDFTest, UnEchecDansLesPagesPasseAuDemandeur) {
  Generer(DeuxBulletins());
  const TRef<TProgressionAnnulee> progression = Creer<TProgressionAnnulee>();
  // Switched on after the layout, so that it is the writing of the pages that is interrupted.
  progression->FAnnulee = true;
  FRapport.SetProgression(progression);
  std::vector<uint8_t> octets;
  EXPECT_THROW(FCible.GenererUnDocumentPDF(Document(0), &octets), EExceptionImpressionInterruption);
  // The buffer must not hold part of a document once the exception has passed.
  EXPECT_TRUE(octets.empty());
}

TEST_F(GenerationPDFAvaleuseTest, UnEchecAvaleRepondFauxEtNeLaissePasDeFichier) {
  Generer(DeuxBulletins());
  const TRef<TProgressionAnnulee> progression = Creer<TProgressionAnnulee>();
  FRapport.SetProgression(progression);
  TPDFQuelm& pdf = *FCible.PDFPrinter();
  pdf.SetSortieFichier(true);
  pdf.Filename = (FDossier / "Bulletin de Zere Dupont").string();
  // A file of that name is there from an earlier run: a failed one must not stand for it.
  std::ofstream((FDossier / "Bulletin_de_Zere_Dupont.pdf").string()) << "ancien";
  progression->FAnnulee = true;
  EXPECT_FALSE(FCible.GenererUnDocumentPDF(Document(0), nullptr));
  // The old file is gone too: a caller who finds a file there can take it for the result of the
  // last run.
  EXPECT_FALSE(fs::exists(FDossier / "Bulletin_de_Zere_Dupont.pdf"));
  std::vector<uint8_t> octets;
  // The same failure in memory mode: false again, and no bytes.
  pdf.SetSortieFichier(false);
  EXPECT_FALSE(FCible.GenererUnDocumentPDF(Document(0), &octets));
  EXPECT_TRUE(octets.empty());
  progression->FAnnulee = false;
  // After two failures the same target writes the next document, so a swallowed error must leave
  // no document half open.
  EXPECT_TRUE(FCible.GenererUnDocumentPDF(Document(1), &octets));
  EXPECT_FALSE(octets.empty());
}

TEST_F(GenerationPDFTest, UnJpegResteEnDCTDansLePDFEtDesOctetsHostilesNeDessinentRien) {
  // A small JPEG made from a page image.
  TPageEnregistree source({16, 16}, {68, 68});
  source.CreerCanvas()->FillRect({0, 0, 16, 16});
  // The page image goes through PNG to become a JPEG whose exact bytes are known, to be looked for
  // in the PDF afterwards.
  const std::vector<uint8_t> jpeg =
      TImageBitmap::Charger(source.EnPng(16, 16), 1024)->EnregistrerJPEG(90);
  TPageEnregistree page({600, 600}, {2540, 2540});
  {
    // The canvas lives in its own block, so that it is released before the page is written as a
    // PDF.
    auto canvas = page.CreerCanvas();
    canvas->DessinerJpeg(jpeg, {100, 100, 300, 300});
    const std::vector<std::vector<uint8_t>> hostiles = {
        {},
        {0xFF, 0xD8},
        {0xFF, 0xD8, 0xFF, 0xC0, 0x00},
        {0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0, 0, 0, 0},
        {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x00, 0x00, 0x00, 0x03},
        std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 8),
        // 20000 x 20000 pixels: refused before anything is allocated for it.
        {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x4E, 0x20, 0x4E, 0x20, 0x03}};
    for (const std::vector<uint8_t>& octets : hostiles)
      canvas->DessinerJpeg(octets, {0, 0, 50, 50});
  }
  const std::vector<uint8_t> pdf = FinaliserPdf(
      EcrirePdf({{&page, 72, 72, 600, 600}}), {"Quelm-Sorbalint", "Quelm-Sorbalint", {}}, nullptr);
  // Built from iterators, so zero bytes inside the PDF do not cut the string short.
  const std::string texte(pdf.begin(), pdf.end());
  size_t images = 0;
  for (size_t position = texte.find("/DCTDecode"); position != std::string::npos;
       position = texte.find("/DCTDecode", position + 1))
    ++images;
  // One image for the valid JPEG and none for the damaged ones.
  EXPECT_EQ(images, 1u);
  // Finding 38 bytes of the JPEG unchanged shows that it was copied into the PDF as it is, not
  // decoded and compressed again. This works because the PDF is written without protection, which
  // would have scrambled the stream.
  EXPECT_NE(texte.find(std::string(jpeg.begin() + 2, jpeg.begin() + 40)), std::string::npos);
}

}  // namespace
}  // namespace calvane
