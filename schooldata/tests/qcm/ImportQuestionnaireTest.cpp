/*
 * Imports small quiz files written to a temporary folder and checks the quizzes created, their
 * titles and the counters. The fixture connects the importer to a service double, which records
 * what it is asked to create and also writes rows to the test base, since the importer later
 * updates them through the same service. Two formats are covered, a "quiz" document and a
 * publisher's "bdExoInteract" base, along with files that must create nothing. Contents kept by
 * the double are enciphered, so they are deciphered before being inspected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/qcm/ImportQuestionnaire.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Keeps what the import creates, each quiz as a row of the base so that its
// solutions summary is written too.
class TServiceCreationQCMEssai : public TObjetInterfacable, public TServiceQCMNonApplicable {
  CALVANE_CLASSE(TServiceCreationQCMEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQCM)

 public:
  // Only a reference to the table is kept, so the base that owns it must outlive this service.
  explicit TServiceCreationQCMEssai(TXiQCM& AQCMs) : FQCMs(AQCMs) {}

  // The external-file kind under which the created quizzes' contents are noted.
  static constexpr int32_t kGenreFichier = 15;

  // What one creation received. The record is copied before the double alters the title for its
  // own row, so tests compare the title the importer chose.
  struct TCreation {
    TypeQCM FQCM;
    std::vector<uint8_t> FContenu;
    std::string FFichierInstall;
  };

  // The content is dropped and only the call counted: an import is expected to send none this way.
  void ModifierContenuSurLeServeur(uint32_t, const std::vector<uint8_t>&) override {
    ++FContenusModifies;
  }
  // Passes the update on to the table, which works only because the creation made a real row. The
  // count lets a test check for one update per quiz created.
  void Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) override {
    FQCMs.Modifier(ANumeroQCM, AQCM);
    ++FSolutionsEcrites;
  }
  // Forwards with an empty original name, so a quiz created this way is recorded with an empty
  // FFichierInstall.
  void Creer(const std::string& ALibelle, TypeGenreProprietaireQuestionnaire AGenreAuteur,
             uint32_t ANumeroAuteur, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
             uint32_t ANumeroProprietaire, const std::vector<uint8_t>& AStream,
             uint32_t ANumeroMatiere, uint32_t ANumeroNiveau, bool AStatutPrive,
             bool AAutoriserLaNavigation, TypeModeDiffusionCorrige AModeDiffusionCorrige,
             const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions, bool AMelangerLesReponses,
             bool ARessentiRepondant, int32_t ANombreQuestionsSoumises,
             int32_t ANombreQuestionsTotal, uint32_t& ANumeroCree) override {
    CreerDepuisInstallation(
        ALibelle, {}, AGenreAuteur, ANumeroAuteur, AGenreProprietaire, ANumeroProprietaire, AStream,
        ANumeroMatiere, ANumeroNiveau, AStatutPrive, AAutoriserLaNavigation, AModeDiffusionCorrige,
        ADureeMaxQCM, AMelangerLesQuestions, AMelangerLesReponses, ARessentiRepondant,
        ANombreQuestionsSoumises, ANombreQuestionsTotal, ANumeroCree);
  }
  // Records the request, then creates the external-file row, then the quiz row that refers to it.
  // The file row has to come first because its number is stored in the quiz.
  void CreerDepuisInstallation(const std::string& ALibelle, const std::string& ANomOriginal,
                               TypeGenreProprietaireQuestionnaire AGenreAuteur,
                               uint32_t ANumeroAuteur,
                               TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                               uint32_t ANumeroProprietaire, const std::vector<uint8_t>& AStream,
                               uint32_t ANumeroMatiere, uint32_t ANumeroNiveau, bool AStatutPrive,
                               bool AAutoriserLaNavigation,
                               TypeModeDiffusionCorrige AModeDiffusionCorrige,
                               const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions,
                               bool AMelangerLesReponses, bool ARessentiRepondant,
                               int32_t ANombreQuestionsSoumises, int32_t ANombreQuestionsTotal,
                               uint32_t& ANumeroCree) override {
    TypeQCM qcm = ArticleDeCreationQCM(
        ALibelle, AGenreAuteur, ANumeroAuteur, AGenreProprietaire, ANumeroProprietaire,
        ANumeroMatiere, ANumeroNiveau, AStatutPrive, AAutoriserLaNavigation, AModeDiffusionCorrige,
        ADureeMaxQCM, AMelangerLesQuestions, AMelangerLesReponses, ARessentiRepondant,
        ANombreQuestionsSoumises, ANombreQuestionsTotal);
    // Must stay ahead of the changes below: Libelles() would otherwise return "T #1" instead of
    // "T".
    FCreations.push_back({qcm, AStream, ANomOriginal});
    // A view on the caller's bytes, without a copy, used only for the checksum within this call.
    const std::string_view octets(reinterpret_cast<const char*>(AStream.data()), AStream.size());
    // The counter is raised here and read again for the title. It is not reset when a test clears
    // FCreations, so names stay distinct through a whole test: cree1.xml, cree2.xml and so on.
    const std::string nom = "cree" + std::to_string(++FNombreFichiers) + ".xml";
    // The cases import the same titles again: the rows keep their names apart.
    qcm.Libelle += " #" + std::to_string(FNombreFichiers);
    // The file row describes the enciphered stream as received, by its size and checksum.
    qcm.NumeroFichierExterne = FQCMs.Fichiers().Creer(
        TypeFichierExterne{0, kGenreFichier, nom, static_cast<int64_t>(AStream.size()),
                           TXiFichierExterne::ChecksumOctets(octets)});
    // The importer gets the real row number back, and Modifier needs that number to find the row.
    ANumeroCree = FQCMs.Creer(qcm);
  }

  std::vector<TCreation> FCreations;
  int FContenusModifies = 0;
  int FSolutionsEcrites = 0;

 private:
  TXiQCM& FQCMs;
  int FNombreFichiers = 0;
};

// The category is inserted as raw XML, so the caller supplies its own text element, with CDATA or
// escapes where needed. It comes before the questions, and a quiz without it imports nothing.
std::string QuizEssai(const std::string& ACategorie, const std::string& AQuestions) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz><question "
         "type=\"category\"><category>" +
         ACategorie + "</category></question>" + AQuestions + "</quiz>\n";
}

// A valid short-answer question: its one answer is worth 100 percent, and ANote is the grade that
// counts towards the points of the quiz.
std::string SaisieEssai(int ANote, const std::string& AReponse = "Paris") {
  return "<question type=\"shortanswer\"><name><text>Q</text></name><questiontext><text>Capitale "
         "?</text></questiontext><defaultgrade>" +
         std::to_string(ANote) + "</defaultgrade><answer fraction=\"100\"><text>" + AReponse +
         "</text></answer></question>";
}

// Repeats one identical question, so the total is ANombre times ANote points.
std::string SaisiesEssai(int ANombre, int ANote) {
  std::string questions;
  for (int i = 0; i < ANombre; ++i) questions += SaisieEssai(ANote);
  return questions;
}

// The statement goes into a CDATA section and must therefore not contain the sequence that ends
// one. Its fields are written in braces, such as {1:SHORTANSWER:=chat}.
std::string ClozeEssai(const std::string& AEnonce) {
  return "<question type=\"cloze\"><name><text>C</text></name><questiontext><text><![CDATA[" +
         AEnonce + "]]></text></questiontext><defaultgrade>2</defaultgrade></question>";
}

// Gives each test its own folder, base, service double and importer. The base class is built
// first, and the members below rely on it in their initialisers.
class ImportQuestionnaireTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  ImportQuestionnaireTest() {
    // Files left by an interrupted run would otherwise still be there, so the folder is emptied
    // before it is created.
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    // The importer creates quizzes through this service, so it is set before a test can import.
    FQuestionnaire.SetServiceQCM(FService);
    // The kind has to be declared before the double creates external-file rows of that kind.
    Table<TXiFichierExterne>().DeclarerGenre(
        {TServiceCreationQCMEssai::kGenreFichier, FDossier.string(), "QCM"});
    TypeQCMEditeur editeur = Table<TXiQCMEditeur>().NouvelArticle();
    editeur.NomEditeur = "Editions";
    // The qualified name selects the Creer of TXiMrv itself. The number returned serves as the
    // publisher in the imports.
    FEditeur = Table<TXiQCMEditeur>().TXiMrv<TypeQCMEditeur>::Creer(editeur);
  }
  ~ImportQuestionnaireTest() override { fs::remove_all(FDossier); }

  // Returns the full path, ready for Importer. The stream is a temporary, closed at the end of its
  // statement, so the file is complete when the path is returned.
  std::string Ecrire(const std::string& ANom, const std::vector<uint8_t>& AOctets) {
    const fs::path chemin = FDossier / ANom;
    // Binary mode keeps the bytes unchanged, which enciphered content needs.
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(AOctets.data()),
               static_cast<std::streamsize>(AOctets.size()));
    return chemin.string();
  }
  std::string Ecrire(const std::string& ANom, const std::string& ATexte) {
    return Ecrire(ANom, std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  }
  // Returns the number of quizzes created. An empty AInstall stands for an import by hand;
  // otherwise it is the file name the created quizzes remember.
  int32_t Importer(const std::string& AChemin, const std::string& AInstall = "quiz.xml") {
    // Cleared before the call, so a test that imports several files reads the counters of the last
    // one only.
    FCompteurs = {};
    return FQuestionnaire.Importer(AChemin, GPQ_Editeur, FEditeur, FEditeur, FCompteurs, AInstall);
  }
  // Titles in order of creation, which the tests compare as a whole list.
  std::vector<std::string> Libelles() const {
    std::vector<std::string> libelles;
    for (const auto& creation : FService->FCreations) libelles.push_back(creation.FQCM.Libelle);
    return libelles;
  }

  // Named after the running test, so tests run side by side do not delete each other's files.
  const fs::path FDossier =
      fs::path(testing::TempDir()) /
      ("import_qcm_essai_" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Needs the table of the base, which exists by now because the base class is constructed before
  // the members.
  TRef<TServiceCreationQCMEssai> FService = Creer<TServiceCreationQCMEssai>(Table<TXiQCM>());
  TQuestionnaire FQuestionnaire{*FBase};
  TypeCompteursImportQCM FCompteurs;
  uint32_t FEditeur = 0;
};

TEST_F(ImportQuestionnaireTest, QuizzesAreCutAtOneHundredPoints) {
  // Six questions of 20 points make 120. The first five reach 100 and fill one quiz; the sixth
  // opens a second one, whose title gets " - 2".
  const std::string six = Ecrire("six.xml", QuizEssai("<text>T</text>", SaisiesEssai(6, 20)));
  EXPECT_EQ(Importer(six), 2);
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"T", "T - 2"}));
  ASSERT_EQ(FService->FCreations.size(), 2u);
  EXPECT_EQ(FService->FCreations[0].FQCM.NombreQuestionsTotal, 5);
  EXPECT_EQ(FService->FCreations[1].FQCM.NombreQuestionsTotal, 1);
  EXPECT_EQ(FService->FCreations[0].FFichierInstall, "quiz.xml");
  EXPECT_EQ(FService->FCreations[0].FQCM.GenreProprietaire, GPQ_Editeur);
  EXPECT_TRUE(FService->FCreations[0].FQCM.StatutPrive);
  EXPECT_EQ(FService->FCreations[0].FQCM.ModeDiffusionCorrige, FBQ_CorrigeALaFin);
  EXPECT_EQ(FCompteurs.TotalQuestionsTrouvees, 6);
  EXPECT_EQ(FCompteurs.RepartitionParType[GEQ_ShortAnswer], 6);
  // Batch mode: each part is sent once, with its summary, and no content
  // is sent question by question.
  EXPECT_EQ(FService->FContenusModifies, 0);
  EXPECT_EQ(FService->FSolutionsEcrites, 2);
  // The content sent is the quiz's own, enciphered: it reads back as one.
  TQuestionnaire relu(*FBase);
  // A copy, because deciphering replaces the bytes in place.
  std::vector<uint8_t> contenu = FService->FCreations[1].FContenu;
  ASSERT_TRUE(relu.DechiffrerContenu(contenu));
  const auto document =
      ChargerDocumentImport({reinterpret_cast<const char*>(contenu.data()), contenu.size()});
  EXPECT_EQ(GenreFichierImport(document), kGenreFichierImportQuiz);

  // Forgets the first import, so the titles and indexes below concern the second one alone.
  FService->FCreations.clear();
  // Five questions of 20 make exactly 100, which still fits in one quiz: the limit is reached but
  // not passed, and the title gets no number.
  const std::string cent = Ecrire("cent.xml", QuizEssai("<text>T</text>", SaisiesEssai(5, 20)));
  EXPECT_EQ(Importer(cent, ""), 1);
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"T"}));
  EXPECT_EQ(FService->FCreations[0].FFichierInstall, "");
}

TEST_F(ImportQuestionnaireTest, TheCategoryGivesTheTitle) {
  struct TCas {
    std::string FCategorie;
    std::string FTitre;
  };
  // A title starting with "$" and containing slashes gives its last part. Without a slash, a plain
  // "$abc" is kept, while in CDATA it is not used and the file name without its extension,
  // "volcans", takes its place. The infos block is recognised only in lower case, so the INFOS
  // case falls back to the file name too.
  const TCas cas[] = {
      {"<text>$a/b/c</text>", "c"},
      {"<text>$abc</text>", "$abc"},
      {"<text><![CDATA[$a/b/c]]></text>", "c"},
      {"<text><![CDATA[$abc]]></text>", "volcans"},
      {"<text><![CDATA[<infos><name>Laves &amp; cendres</name></infos>]]></text>",
       "Laves & cendres"},
      {"<text><![CDATA[<INFOS><name>Laves</name></INFOS>]]></text>", "volcans"},
      // Only the first text of a plain category counts.
      {"<text>  Titre <b>gras</b>  </text>", "Titre"},
  };
  for (const TCas& un : cas) {
    FService->FCreations.clear();
    // The same path is overwritten for each case, since the file name is itself one of the
    // expected titles.
    const std::string chemin = Ecrire("volcans.xml", QuizEssai(un.FCategorie, SaisieEssai(1)));
    EXPECT_EQ(Importer(chemin), 1) << un.FCategorie;
    EXPECT_EQ(Libelles(), (std::vector<std::string>{un.FTitre})) << un.FCategorie;
  }
}

// The infos block is written escaped: its labels find the level and subject.
TEST_F(ImportQuestionnaireTest, TheInfosLabelsAreDecoded) {
  // The level and subject carry an ampersand in the base. In the file, CDATA keeps "&amp;" as
  // literal characters, so the XML parser does not decode it; without a further decoding by the
  // importer, "6e &amp; 5e" would not match "6e & 5e".
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "6e & 5e";
  const uint32_t numeroNiveau = Table<TXiNiveau>().Creer(niveau);
  const uint32_t matiere = NouvelleMatiere("Arts & lettres");
  const std::string chemin =
      Ecrire("infos.xml", QuizEssai("<text><![CDATA[<infos><name>I</name><niveau>6e &amp; "
                                    "5e</niveau><matiere>Arts &amp; lettres</matiere></infos>]]>"
                                    "</text>",
                                    SaisieEssai(1)));
  EXPECT_EQ(Importer(chemin), 1);
  ASSERT_EQ(FService->FCreations.size(), 1u);
  EXPECT_EQ(FService->FCreations[0].FQCM.NumeroNiveau, numeroNiveau);
  EXPECT_EQ(FService->FCreations[0].FQCM.NumeroMatiere, matiere);
}

TEST_F(ImportQuestionnaireTest, QuestionsAreCountedConvertedOrLeftOut) {
  // Four questions are found. The two cloze questions are kept, the first after conversion because
  // it mixes a choice field with a typed one. The unknown type and the short answer without an
  // answer are left out.
  const std::string chemin = Ecrire(
      "mixte.xml",
      QuizEssai("<text>T</text>",
                ClozeEssai("A {1:MULTICHOICE:=oui~non} B {1:SHORTANSWER:=chat}") +
                    ClozeEssai("C {1:SHORTANSWER:=chien}") +
                    "<question type=\"inconnu\"><name><text>X</text></name></question>" +
                    // A short answer without any answer fails validation.
                    "<question type=\"shortanswer\"><name><text>V</text></name><questiontext>"
                    "<text>Vide ?</text></questiontext></question>"));
  // The counters overlap: 4 found are 2 kept and 2 ignored, and the converted question is one of
  // the kept ones. An ignored question still counts under its type, as the 1 for GEQ_Inconnu
  // shows.
  EXPECT_EQ(Importer(chemin), 1);
  EXPECT_EQ(FCompteurs.TotalQuestionsTrouvees, 4);
  EXPECT_EQ(FCompteurs.NombreQuestionsConverties, 1);
  EXPECT_EQ(FCompteurs.NombreQuestionsIgnorees, 2);
  EXPECT_EQ(FCompteurs.RepartitionParType[GEQ_Inconnu], 1);
  EXPECT_EQ(FCompteurs.RepartitionParType[GEQ_ClozeField], 2);
  ASSERT_EQ(FService->FCreations.size(), 1u);
  EXPECT_EQ(FService->FCreations[0].FQCM.NombreQuestionsTotal, 2);
  TQuestionnaire relu(*FBase);
  std::vector<uint8_t> contenu = FService->FCreations[0].FContenu;
  ASSERT_TRUE(relu.DechiffrerContenu(contenu));
  const std::string texte(contenu.begin(), contenu.end());
  // The mixed statement kept only its choice field and became a variable list.
  EXPECT_EQ(texte.find("SHORTANSWER:=chat"), std::string::npos);
  EXPECT_NE(texte.find("desc=\"variable\""), std::string::npos);
}

TEST_F(ImportQuestionnaireTest, EncipheredAndPlainFilesImportAlike) {
  const std::string texte = QuizEssai("<text>T</text>", SaisiesEssai(2, 3));
  // The import is not told that this file is enciphered and has to find out from its content. It
  // only reads the file if it deciphers with the same GUID.
  const std::vector<uint8_t> chiffre =
      TChiffreurAES128(TGUID::Depuis("{6D3B19F4-C872-4E0D-95B1-3F7AE0C6D284}").Octets())
          .Chiffrer(std::vector<uint8_t>(texte.begin(), texte.end()));
  EXPECT_EQ(Importer(Ecrire("clair.xml", texte)), 1);
  EXPECT_EQ(Importer(Ecrire("chiffre.xml", chiffre)), 1);
  ASSERT_EQ(FService->FCreations.size(), 2u);
  // The enciphered file has to yield as many questions as the plain one, beyond merely creating a
  // quiz.
  EXPECT_EQ(FService->FCreations[0].FQCM.NombreQuestionsTotal,
            FService->FCreations[1].FQCM.NombreQuestionsTotal);
}

TEST_F(ImportQuestionnaireTest, FilesThatAreNoQuizCreateNothing) {
  // The files are written while the array is built, before the first import. The first path gets a
  // suffix after writing, so it names a file that does not exist.
  const std::string cas[] = {
      Ecrire("absent.xml", "") + ".manquant",
      Ecrire("pas_xml.xml", "ceci n'est pas du XML"),
      Ecrire("autre.xml", "<racine/>"),
      Ecrire("sans_categorie.xml", "<quiz>" + SaisieEssai(1) + "</quiz>"),
      // An external entity is never fetched.
      Ecrire("externe.xml",
             "<!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><quiz><question "
             "type=\"category\"><category><text>&x;</text></category></question></quiz>"),
      Ecrire("profond.xml", std::string(200, '<') + "quiz"),
  };
  // A return of 0 covers unreadable files as well as well-formed ones that hold no usable quiz.
  for (const std::string& chemin : cas) EXPECT_EQ(Importer(chemin), 0) << chemin;
  EXPECT_TRUE(FService->FCreations.empty());
}

// Two notions of one domain, the second holding an exercise of no known kind
// and one whose notion is missing.
std::string BaseEditeurEssai() {
  // One right answer and one wrong one, shared by the exercises so that they differ only in
  // element name, type and notion.
  const std::string choix =
      "<exo:consigne><p>Combien ?</p></exo:consigne><exo:listItemQCMU><exo:itemQCMU "
      "valCorrige=\"1\">2</exo:itemQCMU><exo:itemQCMU valCorrige=\"0\">3</exo:itemQCMU>"
      "</exo:listItemQCMU>";
  // The parts are linked by identifiers: an exercise names a notion, the notion a domain, the
  // domain a subject. Five exercises follow: two for n1, one for n2, a DESSIN of no known kind for
  // n2, and one for n9, which is not declared.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<bdExoInteract xmlns:exo=\"http://editeur.example/dtd/exo\" "
         "xmlns:voc=\"http://editeur.example/dtd/voc\">"
         "<voc:matieres><voc:matiere id=\"m\">MATHEMATIQUES</voc:matiere></voc:matieres>"
         "<voc:domaines><voc:domaine id=\"d\" matieres=\"m\">Nombres</voc:domaine></voc:domaines>"
         "<voc:notions><voc:notion id=\"n1\" domaines=\"d\"><voc:notionTitre>Fractions"
         "</voc:notionTitre></voc:notion><voc:notion id=\"n2\" domaines=\"d\"><voc:notionTitre>"
         "Décimaux</voc:notionTitre></voc:notion></voc:notions>"
         "<voc:niveauxScol><voc:niveauScol2>6e</voc:niveauScol2></voc:niveauxScol>"
         "<exo:QCMU notions=\"n1\" type=\"qcu\">" +
         choix + "</exo:QCMU><exo:QCMU notions=\"n1\" type=\"qcm\">" + choix +
         "</exo:QCMU><exo:QCMU notions=\"n2\" type=\"qcu\">" + choix +
         "</exo:QCMU><exo:DESSIN notions=\"n2\">" + choix +
         "</exo:DESSIN><exo:QCMU notions=\"n9\" type=\"qcu\">" + choix +
         "</exo:QCMU></bdExoInteract>";
}

TEST_F(ImportQuestionnaireTest, APublisherBaseGivesOneQuizPerNotion) {
  // A second publisher row beside the fixture's. The imported questions turn out to be marked with
  // this row's Ident, while the quizzes are imported for FEditeur.
  TypeQCMEditeur nathan = Table<TXiQCMEditeur>().NouvelArticle();
  nathan.NomEditeur = "Nathan";
  const uint32_t numeroNathan = Table<TXiQCMEditeur>().TXiMrv<TypeQCMEditeur>::Creer(nathan);
  const uint32_t ident = Table<TXiQCMEditeur>().Donnees(numeroNathan).Ident;
  // If the two Ident values were equal, the check on the questions' mark could not tell the
  // publishers apart.
  ASSERT_NE(ident, Table<TXiQCMEditeur>().Donnees(FEditeur).Ident);
  // Has the same label as the subject in the base, which is how the quizzes receive its number.
  const uint32_t matiere = NouvelleMatiere("MATHEMATIQUES");
  EXPECT_EQ(Importer(Ecrire("base.xml", BaseEditeurEssai())), 2);
  // The title joins the domain's name and the notion's, in the order of the notions.
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"Nombres - Fractions", "Nombres - Décimaux"}));
  ASSERT_EQ(FService->FCreations.size(), 2u);
  // Both n1 exercises count, whether of type qcu or qcm. Only one of the two n2 exercises does, as
  // the DESSIN is left out.
  EXPECT_EQ(FService->FCreations[0].FQCM.NombreQuestionsTotal, 2);
  EXPECT_EQ(FService->FCreations[1].FQCM.NombreQuestionsTotal, 1);
  // Every quiz of an installed base remembers the base's file, so that the
  // next load finds it installed.
  EXPECT_EQ(FService->FCreations[0].FFichierInstall, "quiz.xml");
  EXPECT_EQ(FService->FCreations[1].FFichierInstall, "quiz.xml");
  EXPECT_EQ(FService->FCreations[0].FQCM.GenreProprietaire, GPQ_Editeur);
  EXPECT_EQ(FService->FCreations[1].FQCM.NumeroMatiere, matiere);
  // The 5 exercises split into 3 converted and 2 ignored: the DESSIN and the one with the missing
  // notion. All three converted ones become multiple-choice questions.
  EXPECT_EQ(FCompteurs.TotalQuestionsTrouvees, 5);
  EXPECT_EQ(FCompteurs.NombreQuestionsIgnorees, 2);
  EXPECT_EQ(FCompteurs.NombreQuestionsConverties, 3);
  EXPECT_EQ(FCompteurs.RepartitionParType[GEQ_MultiChoice], 3);
  // The importer must not be left in cache mode once the import is over.
  EXPECT_FALSE(FQuestionnaire.ModeCache());
  EXPECT_EQ(FService->FContenusModifies, 0);

  // The content holds the publisher's questions, marked as his.
  TQuestionnaire relu(*FBase);
  std::vector<uint8_t> contenu = FService->FCreations[0].FContenu;
  ASSERT_TRUE(relu.DechiffrerContenu(contenu));
  const auto document =
      ChargerDocumentImport({reinterpret_cast<const char*>(contenu.data()), contenu.size()});
  // Stops the test here if the content does not parse, since the next line dereferences the
  // document.
  ASSERT_TRUE(document);
  // The path starts from the root element and finds one mark in each of the two questions of the
  // first quiz.
  const auto editeurs = document->ElementDocument().SelectionnerNoeuds("question/editeur");
  ASSERT_EQ(editeurs.size(), 2u);
  // The mark is the publisher's Ident, not its row number.
  EXPECT_EQ(editeurs[0].Texte(), std::to_string(ident));

  // A base imported by hand, not installed, remembers no file.
  FService->FCreations.clear();
  EXPECT_EQ(Importer(Ecrire("base2.xml", BaseEditeurEssai()), ""), 2);
  ASSERT_EQ(FService->FCreations.size(), 2u);
  EXPECT_EQ(FService->FCreations[0].FFichierInstall, "");
  EXPECT_EQ(FService->FCreations[1].FFichierInstall, "");
}

TEST_F(ImportQuestionnaireTest, HostilePublisherBasesCreateNothing) {
  // Namespace declarations shared by the cases, so that their voc and exo prefixes are bound.
  const std::string espaces =
      " xmlns:exo=\"http://editeur.example/dtd/exo\" xmlns:voc=\"http://editeur.example/dtd/voc\"";
  // Eighty nested elements, none of them closed: the document is both deep and unfinished.
  std::string profond = "<bdExoInteract" + espaces + ">";
  for (int i = 0; i < 80; ++i) profond += "<exo:p>";
  // The first case stops in the middle of an attribute. The following ones fail at later stages:
  // nesting, entities, then links between identifiers.
  const std::string cas[] = {
      "<bdExoInteract" + espaces + "><exo:QCMU notions=",
      profond,
      // The entity is neither fetched nor expanded: the statement stays empty.
      "<!DOCTYPE bdExoInteract [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><bdExoInteract" +
          espaces +
          "><voc:matieres><voc:matiere id=\"m\">M</voc:matiere></voc:matieres><voc:domaines>"
          "<voc:domaine id=\"d\" matieres=\"m\">D</voc:domaine></voc:domaines><voc:notions>"
          "<voc:notion id=\"n\" domaines=\"d\"><voc:notionTitre>N</voc:notionTitre></voc:notion>"
          "</voc:notions><exo:QCMU notions=\"n\" type=\"qcu\"><exo:consigne><p>&x;</p>"
          "</exo:consigne><exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">&x;a</exo:itemQCMU>"
          "</exo:listItemQCMU></exo:QCMU></bdExoInteract>",
      // A notion whose domain names itself, and groupings without names.
      "<bdExoInteract" + espaces +
          "><voc:domaines><voc:domaine id=\"d\" matieres=\"d\">D</voc:domaine></voc:domaines>"
          "<voc:notions><voc:notion id=\"\" domaines=\"d\"><voc:notionTitre/></voc:notion>"
          "</voc:notions></bdExoInteract>",
  };
  int rang = 0;
  // Each base gets a numbered file of its own, and a failure prints the base itself, as the number
  // alone would say little.
  for (const std::string& base : cas) {
    const std::string chemin = Ecrire("hostile" + std::to_string(++rang) + ".xml", base);
    EXPECT_EQ(Importer(chemin), 0) << base;
  }
  EXPECT_TRUE(FService->FCreations.empty());
}

TEST(ChargerDocumentImport, DeepOrExternalDocumentsAreRefused) {
  std::string profond;
  // The hundred elements are properly closed, so the document is well formed and only its depth
  // can cause the refusal.
  for (int i = 0; i < 100; ++i) profond += "<a>";
  for (int i = 0; i < 100; ++i) profond += "</a>";
  EXPECT_FALSE(ChargerDocumentImport(profond));
  const auto externe =
      ChargerDocumentImport("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><a>&x;</a>");
  // Both outcomes are accepted: the document may be refused, or loaded with the reference left
  // empty. What must not appear is the content of the named file.
  if (externe) EXPECT_EQ(externe->ElementDocument().Texte(), "");
  // The name of the root element is enough to recognise a publisher's base, even an empty one.
  EXPECT_EQ(GenreFichierImport(ChargerDocumentImport("<bdExoInteract/>")),
            kGenreFichierImportEditeur);
  // A document that failed to load can be passed on directly and counts as neither known kind.
  EXPECT_EQ(GenreFichierImport(std::nullopt), kGenreFichierImportAutre);
}

// The text is cleaned in place. The order matters: with references decoded first, a decoded "<"
// could be taken for the start of a tag.
TEST(NettoyerTexteImporte, TagsGoThenReferencesAreDecoded) {
  const TEntitesHtml entites;
  std::string texte = "<b>caf&eacute;</b> &#233;t&eacute;";
  NettoyerTexteImporte(texte, entites);
  EXPECT_EQ(texte, "café été");
  // A reference that is not known leaves the text undecoded, but the tags are removed all the
  // same.
  std::string inconnu = "<b>a &inconnu; b</b>";
  NettoyerTexteImporte(inconnu, entites);
  EXPECT_EQ(inconnu, "a &inconnu; b");
}

}  // namespace
}  // namespace calvane
