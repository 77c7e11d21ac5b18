/*
 * Tests TQuestionnaire, which binds a quiz row, loads its XML file, draws questions for
 * respondents, edits the content and saves it. Helper functions build quiz XML as text; the
 * fixture writes it to a folder of its own, registers the file with its size and checksum, then
 * creates the quiz row that points to it. Saves go to a recording service, so a test can look at
 * the bytes and rows sent. Draws come from a replaceable function, which makes shuffles
 * predictable. Options applied to the base reach questionnaires already built on it, so a test
 * that switches enciphering off resets them before relying on the defaults again.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Flux.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The declared folder and the file rows must carry the same number, since it ties a row to the
// folder its file is read from.
constexpr uint32_t kGenreFichierQCMEssai = 15;

// Records what the quiz model sends; refuses the content when asked.
class TServiceQCMEnregistreurEssai : public TObjetInterfacable, public TServiceQCMNonApplicable {
  CALVANE_CLASSE(TServiceQCMEnregistreurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQCM)

 public:
  // Keeps its own copy of the bytes, so later changes to the document do not alter what a test
  // compares.
  void ModifierContenuSurLeServeur(uint32_t ANumeroQCM,
                                   const std::vector<uint8_t>& AContenu) override {
    FContenus.push_back({ANumeroQCM, AContenu});
    // Thrown after the content is recorded, so a refused sending still counts as one entry in
    // FContenus.
    if (FRefuserContenu) throw Exception("contenu refusé");
  }
  // Accepts the row even while contents are refused, which lets tests see that the summary is sent
  // after a refusal.
  void Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) override {
    FLignes.push_back({ANumeroQCM, AQCM});
  }

  // Read at each call, so a test can refuse one sending and accept the next on the same service.
  bool FRefuserContenu = false;
  // Quiz number and bytes of each content, in order of arrival; the bytes are enciphered unless
  // the options inhibit it.
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> FContenus;
  // Quiz number and a copy of the row at the time of the call; tests read the Solutions field from
  // it.
  std::vector<std::pair<uint32_t, TypeQCM>> FLignes;
};

// The level and subject labels match the rows the fixture creates, because the questionnaire finds
// those rows by label. The numbering is a parameter so that known and unknown values can be tried.
std::string InfosEssai(const std::string& ANumerotation = "ABC") {
  return "<infos><name>Volcans</name><answernumbering>" + ANumerotation +
         "</answernumbering><niveau>Seconde</niveau><matiere>Géographie</matiere></infos>";
}

// The infos are XML kept as text inside a CDATA section, so they are parsed separately from the
// outer document. The category element is also named question, yet it does not count as one: an
// empty AQuestions gives a quiz of 0 questions. AQuestions goes in as raw markup and must be well
// formed, except where a test wants otherwise.
std::string ContenuEssai(const std::string& AQuestions, const std::string& AInfos = InfosEssai()) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz><!--Titre du QCM-->"
         "<question type=\"category\"><category><text><![CDATA[" +
         AInfos + "]]></text></category></question>" + AQuestions + "</quiz>\n";
}

// ANom is both the question's name and its one right answer, so the same word is expected from
// FNameID and in the solutions summary. With AEditeur left at 0 the export keeps the question; the
// export test uses 7 for those to be left out.
std::string QuestionSaisieEssai(const std::string& ANom, int ANote, uint32_t AEditeur = 0) {
  return "<question type=\"shortanswer\"><name><text><![CDATA[" + ANom +
         "]]></text></name><questiontext format=\"plain_text\"><text><![CDATA[Nom ?]]></text>"
         "</questiontext><defaultgrade>" +
         std::to_string(ANote) + "</defaultgrade><editeur>" + std::to_string(AEditeur) +
         "</editeur><answer fraction=\"100\"><text><![CDATA[" + ANom +
         "]]></text></answer></question>";
}

// Names follow the index in the file: 3 questions are Q0, Q1 and Q2, so a name tells which
// position was read.
std::string QuestionsSaisieEssai(int ANombre, int ANote = 1) {
  std::string questions;
  for (int i = 0; i < ANombre; ++i)
    questions += QuestionSaisieEssai("Q" + std::to_string(i), ANote);
  return questions;
}

// Uses the project's own cipher under the default content key. AesOpenSSL further down does the
// same work independently, so an error shared by this helper and the questionnaire would still
// show.
std::vector<uint8_t> ChiffrerEssai(const std::string& ATexte) {
  return TChiffreurAES128(TGUID::Depuis("{6D3B19F4-C872-4E0D-95B1-3F7AE0C6D284}").Octets())
      .Chiffrer(std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
}

// Rows live in the inherited test base, files in FRacine. The usual chain is QCMContenu, or
// Fichier then QCM, then AssignerQCM with the number returned.
class QuestionnaireTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  QuestionnaireTest() {
    // Clears what an interrupted run may have left under the same test name, so that a file a test
    // expects to be absent really is.
    fs::remove_all(FRacine);
    fs::create_directories(FRacine / "QCM");
    // Must follow the creation of the folder and precede any Fichier call, as file rows of this
    // genre are looked up and created under this declaration.
    Table<TXiFichierExterne>().DeclarerGenre({kGenreFichierQCMEssai, FRacine.string(), "QCM"});
    // This label and the level's below must stay equal to those in InfosEssai, or quizzes without
    // a subject or level of their own would no longer find them.
    FGeographie = NouvelleMatiere("Géographie");
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "Seconde";
    FSeconde = Table<TXiNiveau>().Creer(niveau);
    // From here on, what the fixture's questionnaire saves lands in FService. Questionnaires that
    // a test builds itself have no service set, so they stay in cache mode when they add
    // questions.
    FQuestionnaire.SetServiceQCM(FService);
    // Draws that always take the first item left: the identity order.
    FQuestionnaire.SetTirage([](uint32_t) { return 0u; });
  }
  // Runs after a failed assertion too. The body executes before the members are destroyed, so the
  // files go while FQuestionnaire still exists; it must not need them again.
  ~QuestionnaireTest() override { fs::remove_all(FRacine); }

  // Writes the bytes, then creates the file's row or updates the one with the same name, and
  // returns its number. Calling it twice with one name changes the content behind the same number,
  // which the binding test relies on.
  uint32_t Fichier(const std::string& ANom, const std::vector<uint8_t>& AOctets) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the row is registered. Binary mode keeps enciphered bytes from being altered by line-end
    // conversion.
    std::ofstream(FRacine / "QCM" / ANom, std::ios::binary)
        .write(reinterpret_cast<const char*>(AOctets.data()),
               static_cast<std::streamsize>(AOctets.size()));
    auto& fichiers = Table<TXiFichierExterne>();
    const std::string_view octets(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
    const uint32_t existant = fichiers.ChercherParNom(kGenreFichierQCMEssai, ANom);
    // Size and checksum are computed from the very bytes written, so that row and file agree.
    TypeFichierExterne fichier{0, kGenreFichierQCMEssai, ANom, static_cast<int64_t>(AOctets.size()),
                               TXiFichierExterne::ChecksumOctets(octets)};
    if (existant != 0) {
      // The existing identifier is carried over; otherwise the update would replace it with the 0
      // set above.
      fichier.Ident = fichiers.Donnees(existant).Ident;
      fichiers.Modifier(existant, fichier);
      return existant;
    }
    return fichiers.Creer(fichier);
  }
  // Stores the text as it stands, so this overload gives a plain file; enciphered contents go
  // through the byte version.
  uint32_t Fichier(const std::string& ANom, const std::string& ATexte) {
    return Fichier(ANom, std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  }
  // ATotal is the count the row claims and is not checked against the file, which lets a test make
  // the two differ. ASoumises is the number of questions drawn for a respondent, with 0 meaning
  // the whole quiz.
  uint32_t QCM(uint32_t AFichier, int32_t ATotal, int32_t ASoumises = 0) {
    TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
    // The current number of rows goes into the label, so quizzes created one after another get
    // different labels.
    qcm.Libelle = "Quiz " + std::to_string(Table<TXiQCM>().NombreArticles());
    qcm.NumeroFichierExterne = AFichier;
    qcm.NumeroAuteur = qcm.NumeroProprietaire = Professeur();
    qcm.NombreQuestionsTotal = ATotal;
    qcm.NombreQuestionsSoumises = ASoumises;
    return Table<TXiQCM>().Creer(qcm);
  }
  // The teacher who writes and owns the quizzes.
  uint32_t Professeur() {
    // Created on first use and then shared by the quizzes of the test; 0 marks that it does not
    // exist yet.
    if (FProfesseur != 0) return FProfesseur;
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = Table<TXiProfesseur>().NouvelIdent();
    professeur.Nom = "DUPONT";
    // The qualified name calls TCustomXi's version directly, with the address of the row. The
    // assignment also stores the number for the next call.
    return FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Shortcut for the enciphered case: encipher, write, register, then create the quiz row.
  uint32_t QCMContenu(const std::string& ANom, const std::string& AContenu, int32_t ATotal,
                      int32_t ASoumises = 0) {
    return QCM(Fichier(ANom, ChiffrerEssai(AContenu)), ATotal, ASoumises);
  }
  // Reduces questions to their names, so a whole order is compared in one line and a failure
  // prints it readably.
  std::vector<std::string> Noms(const std::vector<TQuestion>& AQuestions) {
    std::vector<std::string> noms;
    for (const TQuestion& question : AQuestions) noms.push_back(question.FNameID);
    return noms;
  }

  // One folder per case: the cases of this suite run in several test processes at once.
  const fs::path FRacine =
      fs::path(testing::TempDir()) /
      ("questionnaire_essai_" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  uint32_t FGeographie = 0;
  uint32_t FSeconde = 0;
  uint32_t FProfesseur = 0;
  // Declared before FQuestionnaire, hence destroyed after it: the service outlives the
  // questionnaire that sends to it.
  TRef<TServiceQCMEnregistreurEssai> FService = Creer<TServiceQCMEnregistreurEssai>();
  // Can be built from FBase here because the base class is constructed before the members.
  TQuestionnaire FQuestionnaire{*FBase};
};

TEST_F(QuestionnaireTest, TheContentKeyIsTheGuidsSixteenBytes) {
  // "ab" enciphered with AES-128-CBC, a zero vector and PKCS#7 under the default key.
  std::vector<uint8_t> octets{0xce, 0x1d, 0x62, 0xa4, 0x03, 0x46, 0x98, 0x61,
                              0xa2, 0xa4, 0xe2, 0x1e, 0x57, 0xed, 0x57, 0x1d};
  // Deciphering works in place. The two letters take one 16-byte block with 14 bytes of padding,
  // so the vector shrinks from 16 bytes to 2.
  ASSERT_TRUE(FQuestionnaire.DechiffrerContenu(octets));
  EXPECT_EQ(octets, (std::vector<uint8_t>{'a', 'b'}));
  std::vector<uint8_t> clair{'<', 'q', '/', '>'};
  // Four bytes are not a multiple of the 16-byte block, so this cannot be an enciphered content.
  // The call answers false and must leave the bytes untouched, since the loader then reads them as
  // plain text.
  EXPECT_FALSE(FQuestionnaire.DechiffrerContenu(clair));
  EXPECT_EQ(clair, (std::vector<uint8_t>{'<', 'q', '/', '>'}));
}

// AES-128-CBC with a zero vector and PKCS#7 through OpenSSL itself, under the default content
// key: the record bytes of {6D3B19F4-C872-4E0D-95B1-3F7AE0C6D284}, written out by hand.
std::vector<uint8_t> AesOpenSSL(const std::vector<uint8_t>& AOctets, bool AChiffrer) {
  // The first three groups of the GUID are stored low byte first, the last two in the order they
  // are written. Spelling the bytes out keeps this check independent of TGUID::Octets.
  static constexpr unsigned char cle[16] = {0xF4, 0x19, 0x3B, 0x6D, 0x72, 0xC8, 0x0D, 0x4E,
                                            0x95, 0xB1, 0x3F, 0x7A, 0xE0, 0xC6, 0xD2, 0x84};
  static constexpr unsigned char vecteur[16] = {};
  EVP_CIPHER_CTX* contexte = EVP_CIPHER_CTX_new();
  // Padding adds at most one block of 16 bytes, so 32 spare bytes cover both directions.
  std::vector<uint8_t> sortie(AOctets.size() + 32);
  int debut = 0, fin = 0;
  // The order matters: Final writes the last block just after the debut bytes given by Update. The
  // && chain stops at the first failure, for instance a bad padding found by Final when
  // deciphering.
  const bool reussi =
      EVP_CipherInit_ex(contexte, EVP_aes_128_cbc(), nullptr, cle, vecteur, AChiffrer ? 1 : 0) ==
          1 &&
      EVP_CipherUpdate(contexte, sortie.data(), &debut, AOctets.data(),
                       static_cast<int>(AOctets.size())) == 1 &&
      EVP_CipherFinal_ex(contexte, sortie.data() + debut, &fin) == 1;
  // Placed before the test of the result, so the context is released on failure as well.
  EVP_CIPHER_CTX_free(contexte);
  if (!reussi) return {};
  // Cuts the buffer to what was really written. Enciphering 20 bytes gives 16 from Update and 16
  // from Final, so the 52-byte buffer becomes 32.
  sortie.resize(static_cast<size_t>(debut + fin));
  return sortie;
}

// A content that OpenSSL enciphered loads; a content we encipher, OpenSSL deciphers to the very
// bytes we write in clear.
TEST_F(QuestionnaireTest, OpenSSLAndWeReadEachOthersEncipheredContents) {
  const std::string contenu = ContenuEssai(QuestionsSaisieEssai(2));
  // The file is enciphered without the project's cipher, so loading it proves the format and not
  // just that our two directions agree.
  const uint32_t qcm =
      QCM(Fichier("openssl.xml", AesOpenSSL({contenu.begin(), contenu.end()}, true)), 2);
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(qcm));
  EXPECT_EQ(FQuestionnaire.LireNombreQuestionsFichier(), 2);
  TQuestion question;
  // Indexes start at 0, so 1 is the second question, named Q1.
  ASSERT_TRUE(FQuestionnaire.GetObjetQuestionParIndice(1, question));
  EXPECT_EQ(question.FNameID, "Q1");

  const std::vector<uint8_t> chiffre = FQuestionnaire.SerialiserContenu();
  TypeOptionsRequetesMrv options;
  // The option is looked up when the content is serialised, so the same document comes out in
  // clear on the next call without being reloaded.
  options.InhiberChiffrementQCM = true;
  FBase->AppliquerOptionsRequetes(options);
  const std::vector<uint8_t> clair = FQuestionnaire.SerialiserContenu();
  FBase->AppliquerOptionsRequetes({});
  // Checks that the option took effect; otherwise the last comparison would not be against clear
  // text.
  ASSERT_TRUE(std::string(clair.begin(), clair.end()).starts_with("<?xml"));
  EXPECT_NE(chiffre, clair);
  EXPECT_EQ(AesOpenSSL(chiffre, false), clair);
}

TEST_F(QuestionnaireTest, EncipheredAndPlainContentsLoadWithTheirInfos) {
  const std::string contenu = ContenuEssai(QuestionsSaisieEssai(2));
  const uint32_t chiffre = QCMContenu("chiffre.xml", contenu, 2);
  const uint32_t clair = QCM(Fichier("clair.xml", contenu), 2);
  // Nothing in the row says whether the file is enciphered; the loader has to tell from the bytes.
  // A new questionnaire per quiz ensures that no value comes from the previous binding.
  for (uint32_t qcm : {chiffre, clair}) {
    TQuestionnaire questionnaire(*FBase);
    ASSERT_TRUE(questionnaire.AssignerQCM(qcm)) << qcm;
    EXPECT_EQ(questionnaire.Numerotation(), nABC);
    // The row has neither subject nor level: the infos' labels give them.
    EXPECT_EQ(questionnaire.NumeroMatiere(), FGeographie);
    EXPECT_EQ(questionnaire.NumeroNiveau(), FSeconde);
    EXPECT_EQ(questionnaire.LireNombreQuestionsFichier(), 2);
    TQuestion question;
    ASSERT_TRUE(questionnaire.GetObjetQuestionParIndice(1, question));
    EXPECT_EQ(question.FNameID, "Q1");
    // Valid indexes run from 0 to the count minus 1; with 2 questions both 2 and -1 answer false
    // instead of failing.
    EXPECT_FALSE(questionnaire.GetObjetQuestionParIndice(2, question));
    EXPECT_FALSE(questionnaire.GetObjetQuestionParIndice(-1, question));
  }
  // The row's own subject wins; an unknown numbering is "123".
  TypeQCM ligne = Table<TXiQCM>().Donnees(clair);
  const uint32_t histoire = NouvelleMatiere("Histoire");
  ligne.NumeroMatiere = histoire;
  // The file's infos still name Géographie while the row now points to Histoire, so the two
  // sources disagree and the test shows which one prevails.
  ligne.NumeroFichierExterne =
      Fichier("romain.xml", ContenuEssai(QuestionsSaisieEssai(1), InfosEssai("ROMAN")));
  Table<TXiQCM>().Modifier(clair, ligne);
  // A new questionnaire is needed, because one already bound to this quiz would keep its document
  // and not see the new file.
  TQuestionnaire questionnaire(*FBase);
  ASSERT_TRUE(questionnaire.AssignerQCM(clair));
  EXPECT_EQ(questionnaire.NumeroMatiere(), histoire);
  EXPECT_EQ(questionnaire.Numerotation(), NRoman);
  // The match on the numbering is case-sensitive: "ABC" was recognised above, whereas "abc" falls
  // back to n123. The quiz has no question, which does not stop it from loading.
  const uint32_t autre = QCM(Fichier("autre.xml", ContenuEssai("", InfosEssai("abc"))), 0);
  ASSERT_TRUE(questionnaire.AssignerQCM(autre));
  EXPECT_EQ(questionnaire.Numerotation(), n123);
}

TEST_F(QuestionnaireTest, AContentWrittenEitherWayReadsBackWhateverTheOption) {
  for (bool inhiber : {false, true}) {
    TypeOptionsRequetesMrv options;
    options.InhiberChiffrementQCM = inhiber;
    FBase->AppliquerOptionsRequetes(options);
    TQuestionnaire ecrivain(*FBase);
    ecrivain.NouveauDocument("Séismes", FSeconde, FGeographie);
    TQuestion question;
    question.FType = GEQ_ShortAnswer;
    question.FNameID = "Richter";
    question.AjouterTagElement({});
    // In cache mode the addition changes just the document in memory. This writer has no quiz
    // bound and no service, so nothing should be sent.
    ecrivain.SetModeCache(true);
    ASSERT_TRUE(ecrivain.AjouterQuestion(question, -1));
    const std::vector<uint8_t> contenu = ecrivain.SerialiserContenu();
    const std::string texte(contenu.begin(), contenu.end());
    EXPECT_EQ(texte.starts_with("<?xml"), inhiber);

    // Defaults are restored before reading, so the file written in clear is read while enciphering
    // is on: the option governs writing, not reading.
    FBase->AppliquerOptionsRequetes({});
    // Different names are needed, as Fichier would otherwise rewrite the file and row of the first
    // pass.
    const uint32_t qcm = QCM(Fichier(inhiber ? "plain.xml" : "enc.xml", contenu), 1);
    TQuestionnaire lecteur(*FBase);
    ASSERT_TRUE(lecteur.AssignerQCM(qcm)) << inhiber;
    TQuestion relue;
    ASSERT_TRUE(lecteur.GetObjetQuestionParIndice(0, relue));
    EXPECT_EQ(relue.FNameID, "Richter");
    EXPECT_EQ(lecteur.NumeroNiveau(), FSeconde);
  }
}

TEST_F(QuestionnaireTest, APlainContentThatHappensToDecipherIsStillRead) {
  // Plain texts whose size is a multiple of 16 decipher now and then with a valid padding.
  std::string contenu;
  std::vector<uint8_t> octets;
  // A wrong decipherment ends in a valid PKCS#7 padding about once in 256 tries, so 20000 variants
  // all but surely give one. The number in the trailing comment changes the size or the last
  // blocks without touching the question.
  for (int essai = 0; essai < 20000; ++essai) {
    contenu = ContenuEssai(QuestionsSaisieEssai(1) + "<!--" + std::to_string(essai) + "-->");
    // Fills up to a multiple of 16: a size of 250 gets 6 spaces, and the outer modulo turns 16
    // into 0 when the size already fits. Spaces after the root element are allowed in XML.
    contenu.append((16 - contenu.size() % 16) % 16, ' ');
    octets.assign(contenu.begin(), contenu.end());
    // Works on a copy because a success overwrites the bytes, and the plain ones are what must go
    // into the file.
    std::vector<uint8_t> copie = octets;
    if (FQuestionnaire.DechiffrerContenu(copie)) break;
    // Emptied after each failed try, so an empty vector after the loop means that no variant was
    // found.
    octets.clear();
  }
  ASSERT_FALSE(octets.empty());
  // Deciphering succeeds here but yields no XML, so the loader must go back to the original bytes
  // and not give up.
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(QCM(Fichier("hasard.xml", octets), 1)));
  EXPECT_EQ(FQuestionnaire.LireNombreQuestionsFichier(), 1);
}

TEST_F(QuestionnaireTest, BindingKeepsItsDocumentAndABadContentUnbinds) {
  const uint32_t fichier = Fichier("un.xml", ContenuEssai(QuestionsSaisieEssai(2)));
  const uint32_t premier = QCM(fichier, 2);
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(premier));
  // The same quiz is not read again.
  Fichier("un.xml", ContenuEssai(QuestionsSaisieEssai(3)));
  // The file and its row now hold 3 questions under the same number, yet the count stays at 2:
  // binding the same quiz again answers true from the loaded document.
  EXPECT_TRUE(FQuestionnaire.AssignerQCM(premier));
  EXPECT_EQ(FQuestionnaire.LireNombreQuestionsFichier(), 2);
  // Another quiz discards it.
  const uint32_t second = QCM(Fichier("deux.xml", ContenuEssai(QuestionsSaisieEssai(1))), 1);
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(second));
  EXPECT_EQ(FQuestionnaire.LireNombreQuestionsFichier(), 1);

  struct TCas {
    const char* Nom;
    std::string Contenu;
  };
  // The first case is well-formed XML whose root is not quiz, the second is cut off in the middle
  // of a tag. Both must unbind the quiz that was bound before.
  for (const TCas& cas : {TCas{"racine.xml", "<?xml version=\"1.0\"?><test><question/></test>"},
                          TCas{"casse.xml", "<quiz><question"}}) {
    EXPECT_FALSE(FQuestionnaire.AssignerQCM(QCM(Fichier(cas.Nom, cas.Contenu), 0))) << cas.Nom;
    EXPECT_EQ(FQuestionnaire.NumeroQCM(), 0u) << cas.Nom;
    EXPECT_FALSE(FQuestionnaire.DocumentCharge());
  }
  // A file not here yet: the quiz stays bound.
  const uint32_t absent = QCM(Table<TXiFichierExterne>().Creer(TypeFichierExterne{
                                  0, kGenreFichierQCMEssai, "absent.xml", 3, ""}),
                              1);
  // The row announces 3 bytes but no file was written. A false answer therefore does not tell
  // whether a quiz is bound: a bad content resets the number to 0, a missing file keeps it.
  EXPECT_FALSE(FQuestionnaire.AssignerQCM(absent));
  EXPECT_EQ(FQuestionnaire.NumeroQCM(), absent);
  // Binding quiz 0 is how a caller unbinds; it answers false, as there is nothing to load.
  EXPECT_FALSE(FQuestionnaire.AssignerQCM(0));
  EXPECT_EQ(FQuestionnaire.NumeroQCM(), 0u);
}

TEST_F(QuestionnaireTest, ARunBindsItsQuiz) {
  const uint32_t qcm = QCM(Fichier("run.xml", ContenuEssai(QuestionsSaisieEssai(3))), 3);
  TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
  execution.NumeroQCM = qcm;
  const uint32_t run = Table<TXiExecutionQCM>().Creer(execution);
  // Goes from the run to its quiz and loads that, so both numbers are set after one call.
  ASSERT_TRUE(FQuestionnaire.AssignerInstanciationQCM(run));
  EXPECT_EQ(FQuestionnaire.NumeroQCM(), qcm);
  EXPECT_EQ(FQuestionnaire.NumeroExecution(), run);
  EXPECT_EQ(FQuestionnaire.LireNombreQuestionsFichier(), 3);
  // Binding the same run again succeeds as well.
  EXPECT_TRUE(FQuestionnaire.AssignerInstanciationQCM(run));
  // A missing run leaves nothing bound nor loaded.
  EXPECT_FALSE(FQuestionnaire.AssignerInstanciationQCM(run + 10));
  EXPECT_EQ(FQuestionnaire.NumeroQCM(), 0u);
  EXPECT_FALSE(FQuestionnaire.DocumentCharge());
  EXPECT_TRUE(FQuestionnaire.GetQuestions().empty());
}

TEST_F(QuestionnaireTest, ADrawGivesTheAskedCountOfDistinctQuestions) {
  const uint32_t qcm = QCMContenu("dix.xml", ContenuEssai(QuestionsSaisieEssai(10)), 10, 4);
  // Each value is a position among the questions still left, not a question number. Four questions
  // use the first four values; the zeros behind them make further draws take the first item.
  std::vector<uint32_t> tirages{3, 0, 7, 2, 0, 0, 0, 0, 0, 0};
  size_t suivant = 0;
  FQuestionnaire.SetTirage([&](uint32_t) { return tirages[suivant++ % tirages.size()]; });
  std::vector<TQuestion> originales, questions;
  FQuestionnaire.GenererUnBrassageDuQCM(qcm, originales, questions);
  // Out of 0..9: 3, then 0, then the 8th of 1 2 4 5 6 7 8 9 (9), then the 3rd of 1 2 4...
  EXPECT_EQ(Noms(questions), (std::vector<std::string>{"Q3", "Q0", "Q9", "Q4"}));
  // The originals come in the drawn order, not in file order, so both lists can be walked with the
  // same index.
  EXPECT_EQ(Noms(originales), Noms(questions));

  // More questions asked than there are: nothing.
  TypeQCM ligne = Table<TXiQCM>().Donnees(qcm);
  ligne.NombreQuestionsSoumises = 11;
  Table<TXiQCM>().Modifier(qcm, ligne);
  // Quiz 0 here means the one already bound. Its row is read afresh, so the new count of 11 is
  // seen against 10 questions. The output vectors still hold the previous draw and must come back
  // empty.
  FQuestionnaire.GenererUnBrassageDuQCM(0, originales, questions);
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(originales.empty());
  // All of them, in order, without shuffle.
  ligne.NombreQuestionsSoumises = 0;
  // A count of 0 submitted questions means the whole quiz and skips the draw, so Q9 is still at
  // position 9.
  Table<TXiQCM>().Modifier(qcm, ligne);
  FQuestionnaire.GenererUnBrassageDuQCM(0, originales, questions);
  EXPECT_EQ(questions.size(), 10u);
  EXPECT_EQ(questions[9].FNameID, "Q9");
}

TEST_F(QuestionnaireTest, EachKindIsPreparedForARespondent) {
  // Four questions: a free-answer cloze with no "=" before its answer, one with it, a cloze whose
  // gaps offer lists, and a multiple choice with two answers.
  const std::string contenu = ContenuEssai(
      "<question type=\"cloze\"><name><text>sans</text></name><questiontext><text>"
      "<![CDATA[Le {1:SHORTANSWER:chat} dort]]></text></questiontext></question>"
      "<question type=\"cloze\"><name><text>libre</text></name><questiontext><text>"
      "<![CDATA[Le {1:SHORTANSWER:=chat} dort]]></text></questiontext></question>"
      "<question type=\"cloze\" desc=\"fixed\"><name><text>liste</text></name><questiontext><text>"
      "<![CDATA[{:MULTICHOICE:%100%a#~%0%b#} {:MULTICHOICE:%0%c#~%100%d#}]]></text>"
      "</questiontext></question>"
      "<question type=\"multichoice\"><name><text>choix</text></name>"
      "<answer fraction=\"100\"><text>x</text></answer><answer fraction=\"0\"><text>y</text>"
      "</answer></question>");
  const uint32_t qcm = QCMContenu("genres.xml", contenu, 4);
  TypeQCM ligne = Table<TXiQCM>().Donnees(qcm);
  // Asks for the answers to be shuffled; the questions themselves stay in file order because the
  // row submits the whole quiz.
  ligne.MelangerLesReponses = true;
  Table<TXiQCM>().Modifier(qcm, ligne);
  // Always the last item left: reversed orders.
  FQuestionnaire.SetTirage([](uint32_t ABorne) { return ABorne - 1; });
  std::vector<TQuestion> originales, questions;
  FQuestionnaire.GenererUnBrassageDuQCM(qcm, originales, questions);
  ASSERT_EQ(questions.size(), 4u);
  // A free-answer cloze without a right answer is handed out as it is.
  EXPECT_EQ(questions[0].GetEnonceHTML(), "Le {1:SHORTANSWER:chat} dort");
  // The gap's definition, which contains the right answer, is replaced by {#} in the respondent's
  // copy, while the original keeps it for marking.
  EXPECT_EQ(questions[1].GetEnonceHTML(), "Le {#} dort");
  EXPECT_EQ(originales[1].GetEnonceHTML(), "Le {1:SHORTANSWER:=chat} dort");
  EXPECT_EQ(questions[2].GetEnonceHTML(), "{#} {#}");
  ASSERT_EQ(questions[2].FElements.size(), 2u);
  // A gap's choices lose their percentages and the "#" marks. They keep the written order a, b
  // even though the draw function would reverse them.
  EXPECT_EQ(questions[2].FElements[0].FClozeList, (std::vector<std::string>{"a", "b"}));
  // With the last item drawn first, the answers x, y become y, x in the respondent's copy; the
  // original stays x, y.
  EXPECT_EQ(questions[3].FElements[0].FAnswer, "y");
  EXPECT_EQ(originales[3].FElements[0].FAnswer, "x");
}

TEST_F(QuestionnaireTest, ARespondentGetsHisQuestionInTheOrderRecordedForHim) {
  const uint32_t qcm =
      QCMContenu("repondant.xml",
                 ContenuEssai(QuestionsSaisieEssai(1) +
                              "<question type=\"multichoice\"><name><text>choix</text></name>"
                              "<answer fraction=\"100\"><text>x</text></answer>"
                              "<answer fraction=\"0\"><text>y</text></answer>"
                              "<answer fraction=\"0\"><text>z</text></answer></question>"),
                 2);
  TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
  execution.NumeroQCM = qcm;
  const uint32_t numeroExecution = Table<TXiExecutionQCM>().Creer(execution);
  // Creates a respondent's row for the run, with his answers stored as compressed XML, the form in
  // which the questionnaire reads them back.
  auto relation = [&](uint32_t AEleve, const std::string& AReponses) {
    TypeRelationExecutionQCMRepondant repondant =
        Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
    repondant.NumeroExecutionQCM = numeroExecution;
    repondant.NumeroRepondant = NouvelEleve("ELEVE " + std::to_string(AEleve));
    EcrireDocumentXMLCompresse(repondant.Reponses, TDocumentXml::Charger(AReponses));
    return Table<TXiRelationExecutionQCMRepondant>().Creer(repondant);
  };
  // idpresente is the position shown to the respondent and idfichier the position in the file,
  // both from 0, whereas items count answers from 1. Items 3, 1, 2 over x, y, z therefore give z,
  // x, y.
  const uint32_t juste = relation(1,
                                  "<reponses><question idpresente=\"0\" idfichier=\"1\" etat=\"0\">"
                                  "<item>3</item><item>1</item><item>2</item></question>"
                                  "</reponses>");
  // Item 9 does not exist among three answers, so the recorded order cannot be applied.
  const uint32_t faux = relation(2,
                                 "<reponses><question idpresente=\"0\" idfichier=\"1\" etat=\"0\">"
                                 "<item>3</item><item>9</item><item>2</item></question>"
                                 "</reponses>");
  ASSERT_TRUE(FQuestionnaire.AssignerInstanciationQCM(numeroExecution));
  TQuestion originale, question;
  ASSERT_TRUE(FQuestionnaire.GetQuestionRepondantParIndice(juste, 0, originale, question));
  ASSERT_EQ(question.FElements.size(), 3u);
  EXPECT_EQ(question.FElements[0].FAnswer, "z");
  EXPECT_EQ(question.FElements[1].FAnswer, "x");
  // The original keeps the file's order, whatever order was recorded for the respondent.
  EXPECT_EQ(originale.FElements[0].FAnswer, "x");
  // The file has two questions, but this respondent's record holds just position 0; the lookup
  // follows the record.
  EXPECT_FALSE(FQuestionnaire.GetQuestionRepondantParIndice(juste, 1, originale, question));
  // An order naming an answer the question does not have.
  EXPECT_FALSE(FQuestionnaire.GetQuestionRepondantParIndice(faux, 0, originale, question));
}

TEST_F(QuestionnaireTest, AQuestionThatWouldPassOneHundredPointsIsRefused) {
  // The total is 4 x 20 + 16 = 96 points. Adding 5 gives 101 and is refused; adding 4 gives
  // exactly 100 and is accepted.
  const uint32_t qcm = QCM(
      Fichier("cent.xml", ContenuEssai(QuestionsSaisieEssai(4, 20) + QuestionSaisieEssai("x", 16))),
      5);
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(qcm));
  TQuestion question;
  question.FType = GEQ_ShortAnswer;
  question.FNameID = "nouvelle";
  question.AjouterTagElement({});
  question.SetNote(5);
  EXPECT_FALSE(FQuestionnaire.AjouterQuestion(question, -1));
  EXPECT_EQ(FQuestionnaire.LireNombreQuestionsFichier(), 5);
  // The limit is checked before saving, so a refused question sends nothing and the document keeps
  // its 5 questions.
  EXPECT_TRUE(FService->FContenus.empty());

  question.SetNote(4);
  ASSERT_TRUE(FQuestionnaire.AjouterQuestion(question, 1));
  // The call writes the rank obtained back into the caller's question.
  EXPECT_EQ(question.FRangFichier, 1);
  TQuestion relue;
  ASSERT_TRUE(FQuestionnaire.GetObjetQuestionParIndice(1, relue));
  EXPECT_EQ(relue.FNameID, "nouvelle");
  // Saved: the content (enciphered) then the row with its summary.
  ASSERT_EQ(FService->FContenus.size(), 1u);
  // A copy, since deciphering replaces the bytes in place.
  std::vector<uint8_t> contenu = FService->FContenus[0].second;
  ASSERT_TRUE(FQuestionnaire.DechiffrerContenu(contenu));
  EXPECT_NE(std::string(contenu.begin(), contenu.end()).find("nouvelle"), std::string::npos);
  ASSERT_EQ(FService->FLignes.size(), 1u);
  EXPECT_EQ(FService->FLignes[0].first, qcm);
  const std::optional<TDocumentXml> solutions =
      LireDocumentXMLCompresse(FService->FLignes[0].second.Solutions);
  ASSERT_TRUE(solutions);
  // Every question of the content sent, the new one too: the service counts them in the row.
  EXPECT_EQ(solutions->ElementDocument().SelectionnerNoeuds("question").size(), 6u);
}

// The row here still holds the former count of questions when the summary goes: the data server
// recounts the content it stores and answers the row afterwards. The summary follows the content
// the service took, or the stored one when the service refused the new one.
TEST_F(QuestionnaireTest, TheSummaryCoversTheQuestionsOfTheContentTheServiceStores) {
  const uint32_t qcm = QCM(Fichier("compte.xml", ContenuEssai(QuestionSaisieEssai("Etna", 2))), 1);
  TQuestion question;
  question.FType = GEQ_ShortAnswer;
  question.FNameID = "Vesuve";
  question.AjouterTagElement({});
  // Reads the summary of the last row sent, so at least one must exist; the size assertions before
  // each use ensure that. Entries without a grade are filler for questions the content does not
  // have, and are not counted. A summary that cannot be read counts as 0.
  auto questionsDuResume = [&] {
    const std::optional<TDocumentXml> solutions =
        LireDocumentXMLCompresse(FService->FLignes.back().second.Solutions);
    return solutions ? solutions->ElementDocument().SelectionnerNoeuds("question[@grade]").size()
                     : size_t{0};
  };
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(qcm));
  FService->FRefuserContenu = true;
  EXPECT_FALSE(FQuestionnaire.AjouterQuestion(question, -1));
  ASSERT_EQ(FService->FLignes.size(), 1u);
  // The new content was refused, so the summary covers the stored one, which holds Etna alone.
  EXPECT_EQ(questionsDuResume(), 1u);

  FService->FRefuserContenu = false;
  // Cache mode holds back the sending, so the two additions and the save below produce a single
  // row.
  FQuestionnaire.SetModeCache(true);
  ASSERT_TRUE(FQuestionnaire.AjouterQuestion(question, -1));
  ASSERT_TRUE(FQuestionnaire.AjouterQuestion(question, -1));
  FQuestionnaire.EnregistrerContenu();
  EXPECT_EQ(Table<TXiQCM>().Donnees(qcm).NombreQuestionsTotal, 1);
  ASSERT_EQ(FService->FLignes.size(), 2u);
  // Four questions: Etna, the Vesuve whose sending was refused but which stayed in the document,
  // and the two added in cache mode. The row's count of 1 plays no part.
  EXPECT_EQ(questionsDuResume(), 4u);
}

TEST_F(QuestionnaireTest, TheSolutionsSummaryListsEachQuestionsValues) {
  const uint32_t qcm =
      QCM(Fichier("solutions.xml",
                  ContenuEssai("<question type=\"multichoice\"><defaultgrade>2</defaultgrade>"
                               "<answer fraction=\"50\"><text>a</text></answer>"
                               "<answer fraction=\"0\"><text>b</text></answer></question>" +
                               QuestionSaisieEssai("Etna", 3) +
                               "<question type=\"matching\"><subquestion><text>Chien</text><answer>"
                               "<text>Aboie</text></answer></subquestion></question>"
                               "<question type=\"cloze\" desc=\"variable\"><questiontext><text>"
                               "<![CDATA[{1:SHORTANSWER:=un} {:MULTICHOICE:~%100%deux}]]></text>"
                               "</questiontext></question>"
                               "<question type=\"description\"><answer><text>x</text></answer>"
                               "</question>")),
          6);
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(qcm));
  // The argument is the number of entries wanted: with 6 asked and 5 in the file, the last has an
  // id and no grade. A multiple choice lists its fractions, the other kinds the text of their
  // right answers, and a description lists nothing even though it holds an answer. Questions
  // without a defaultgrade count 1 point.
  EXPECT_EQ(FQuestionnaire.Solutions(6).EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<solutions>"
            "<question id=\"0\" grade=\"2\" format=\"multichoice\"><reponse value=\"50\"/>"
            "<reponse value=\"0\"/></question>"
            "<question id=\"1\" grade=\"3\" format=\"shortanswer\"><reponse value=\"Etna\"/>"
            "</question>"
            "<question id=\"2\" grade=\"1\" format=\"matching\"><reponse value=\"Aboie\"/>"
            "</question>"
            "<question id=\"3\" grade=\"1\" format=\"cloze\"><reponse value=\"un\"/>"
            "<reponse value=\"deux\"/></question>"
            "<question id=\"4\" grade=\"1\" format=\"description\"/>"
            "<question id=\"5\"/></solutions>\n");
}

TEST_F(QuestionnaireTest, ARefusedContentStillSendsTheSummaryAndReachesTheCaller) {
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(QCM(Fichier("refus.xml", ContenuEssai("")), 0)));
  FService->FRefuserContenu = true;
  // The refusal reaches the caller, but after the row with the summary has been sent, as the two
  // counts below show.
  EXPECT_THROW(FQuestionnaire.EnregistrerContenu(), Exception);
  EXPECT_EQ(FService->FContenus.size(), 1u);
  EXPECT_EQ(FService->FLignes.size(), 1u);
  // Adding a question answers false instead.
  TQuestion question;
  question.FType = GEQ_Essay;
  // The same refusal during an addition is turned into a false result, so callers must test it and
  // not expect an exception.
  EXPECT_FALSE(FQuestionnaire.AjouterQuestion(question, -1));
}

TEST_F(QuestionnaireTest, TheCategoryKeepsATitleOfAtMost255Characters) {
  // Builds a new document for each title and cuts out the text between the name tags; 6 is the
  // length of the opening tag. The text is as written, still escaped.
  auto nomEcrit = [&](const std::string& ATitre) {
    FQuestionnaire.NouveauDocument(ATitre, FSeconde, FGeographie);
    const std::string texte = FQuestionnaire.Document()->EnTexte();
    const size_t debut = texte.find("<name>") + 6;
    return texte.substr(debut, texte.find("</name>") - debut);
  };
  // A title that is too long is cut to 254 characters, while one of exactly 255 is kept whole.
  EXPECT_EQ(nomEcrit(std::string(300, 'a')), std::string(254, 'a'));
  EXPECT_EQ(nomEcrit(std::string(255, 'b')), std::string(255, 'b'));
  EXPECT_EQ(nomEcrit("\"Lave\" & <cendres>"), "&quot;Lave&quot; &amp; &lt;cendres&gt;");
  // The infos are escaped once, as a document of their own; the CDATA section around them needs no
  // second escaping. A new document starts with the numbering 123.
  EXPECT_EQ(FQuestionnaire.Document()->EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz><!--Titre du QCM-->"
            "<question type=\"category\"><category><text><![CDATA[<infos><name>&quot;Lave&quot; "
            "&amp; &lt;cendres&gt;</name><answernumbering>123</answernumbering><niveau>Seconde"
            "</niveau><matiere>Géographie</matiere></infos>]]></text></category></question>"
            "</quiz>\n");
  // Written again in place, with another numbering.
  FQuestionnaire.EcrireCategorie("Volcans", 0, NRoman, 0);
  // Level and subject numbers of 0 leave their elements empty but present. There is still a single
  // category element, so the call replaces the former one.
  EXPECT_EQ(FQuestionnaire.Document()->EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz><!--Titre du QCM-->"
            "<question type=\"category\"><category><text><![CDATA[<infos><name>Volcans</name>"
            "<answernumbering>ROMAN</answernumbering><niveau></niveau><matiere></matiere>"
            "</infos>]]></text></category></question></quiz>\n");
  EXPECT_EQ(FQuestionnaire.Numerotation(), NRoman);
}

TEST_F(QuestionnaireTest, TheExportLeavesOutThePublishersQuestions) {
  std::string questions;
  // The condition i % 3 == 1 holds for 1, 4 and 7, so 3 of the 10 questions carry a publisher and
  // 7 remain.
  for (int i = 0; i < 10; ++i)
    questions += QuestionSaisieEssai("Q" + std::to_string(i), 1, i % 3 == 1 ? 7 : 0);
  const uint32_t fichier = Fichier("export.xml", ChiffrerEssai(ContenuEssai(questions)));
  const uint32_t qcm = QCM(fichier, 10);
  // Kept to show that the export does not touch the stored file's row.
  const TypeFichierExterne avant = Table<TXiFichierExterne>().Donnees(fichier);
  TMemoryStream flux;
  int32_t filtrees = 0;
  ASSERT_TRUE(FQuestionnaire.Exporter(qcm, &flux, filtrees));
  EXPECT_EQ(filtrees, 3);
  const TDocumentXml exporte = TDocumentXml::Charger(flux.Octets());
  // The category is excluded from the count, as it is a question element too.
  EXPECT_EQ(exporte.ElementDocument().SelectionnerNoeuds("question[@type!='category']").size(), 7u);
  EXPECT_EQ(exporte.ElementDocument().SelectionnerNoeuds("question[editeur='7']").size(), 0u);
  // Filtering must not save the shortened content: nothing reaches the service, and cache mode is
  // off again afterwards.
  EXPECT_TRUE(FService->FContenus.empty());
  EXPECT_EQ(Table<TXiFichierExterne>().Donnees(fichier).Checksum, avant.Checksum);
  EXPECT_FALSE(FQuestionnaire.ModeCache());
  // Without a stream to write to, the export answers false.
  EXPECT_FALSE(FQuestionnaire.Exporter(qcm, nullptr, filtrees));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(QuestionnaireTest, LevelAndSubjectLabelsAreEscapedInTheInfosAndReadBack) {
  // The label holds a closing tag, the end mark of a CDATA section and an ampersand: written raw,
  // it would break the infos or the document around them.
  const uint32_t matiere = NouvelleMatiere("Arts </matiere> ]]> & co");
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "3e <niveau>";
  const uint32_t numeroNiveau = Table<TXiNiveau>().Creer(niveau);
  TypeOptionsRequetesMrv options;
  // Written in clear so that the text can be searched directly.
  options.InhiberChiffrementQCM = true;
  FBase->AppliquerOptionsRequetes(options);
  FQuestionnaire.NouveauDocument("Titre", numeroNiveau, matiere);
  const std::vector<uint8_t> contenu = FQuestionnaire.SerialiserContenu();
  const std::string texte(contenu.begin(), contenu.end());
  // Escaping ">" also breaks up the "]]>" sequence, which would otherwise close the CDATA section
  // too early.
  EXPECT_NE(texte.find("<niveau>3e &lt;niveau&gt;</niveau><matiere>Arts &lt;/matiere&gt; "
                       "]]&gt; &amp; co</matiere>"),
            std::string::npos)
      << texte;

  const uint32_t qcm = QCM(Fichier("infos.xml", contenu), 0);
  TQuestionnaire lecteur(*FBase);
  ASSERT_TRUE(lecteur.AssignerQCM(qcm));
  // Both rows are found again, so the labels are unescaped before they are compared with the
  // tables.
  EXPECT_EQ(lecteur.NumeroMatiere(), matiere);
  EXPECT_EQ(lecteur.NumeroNiveau(), numeroNiveau);
}

TEST_F(QuestionnaireTest, AnElementWithoutTypeIsNoQuestionAndABadOneReadsFalse) {
  const std::string contenu = ContenuEssai(
      QuestionSaisieEssai("Q0", 1) + "<question><name><text>sans type</text></name></question>" +
      "<question type=\"essay\"><image_base64><text>pas du base64 !</text></image_base64>"
      "</question>" +
      QuestionSaisieEssai("Q2", 1));
  // The file has four question elements besides the category, but the one without a type is
  // skipped both in the count and in the numbering.
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(QCM(Fichier("sans_type.xml", ChiffrerEssai(contenu)), 3)));
  EXPECT_EQ(FQuestionnaire.LireNombreQuestionsFichier(), 3);
  const std::string avant = FQuestionnaire.Document()->EnTexte();
  TQuestion question;
  question.FNameID = "garde";
  // Index 1 is the essay, whose image is not valid base64. The failure comes back as false, and
  // the comparison below checks that the attempt left the document unchanged.
  EXPECT_FALSE(FQuestionnaire.GetObjetQuestionParIndice(1, question));
  EXPECT_EQ(FQuestionnaire.Document()->EnTexte(), avant);
  // Index 2 is the fourth element of the file, because the untyped one takes no index. A bad
  // question does not block those after it.
  ASSERT_TRUE(FQuestionnaire.GetObjetQuestionParIndice(2, question));
  EXPECT_EQ(question.FNameID, "Q2");
  EXPECT_FALSE(FQuestionnaire.GetObjetQuestionParIndice(3, question));
}

TEST_F(QuestionnaireTest, AnOlderFileWithARawAmpersandInItsLabelsStillFindsThem) {
  const uint32_t matiere = NouvelleMatiere("Physique & chimie");
  // The outer document accepts the raw ampersand since it sits in a CDATA section, but the infos
  // taken alone are not well-formed XML. Their labels must be found all the same, and the
  // numbering with them.
  const uint32_t qcm =
      QCM(Fichier("ancien.xml",
                  std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><quiz><question "
                              "type=\"category\"><category><text><![CDATA[<infos><name>x</name>"
                              "<answernumbering>ABC</answernumbering><niveau></niveau><matiere>"
                              "Physique & chimie</matiere></infos>]]></text></category></question>"
                              "</quiz>")),
          0);
  ASSERT_TRUE(FQuestionnaire.AssignerQCM(qcm));
  EXPECT_EQ(FQuestionnaire.NumeroMatiere(), matiere);
  EXPECT_EQ(FQuestionnaire.Numerotation(), nABC);
}

}  // namespace
}  // namespace calvane
