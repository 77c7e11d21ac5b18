/*
 * Checks the tables of quizzes, runs, respondents and publishers, then the compressed XML field
 * type. The fixture creates the owners and content files, and its helpers build on one another:
 * QCM makes a quiz from an owner and a file, Lien ties an element to a cahier de texte, and
 * Execution makes a run from a quiz and an optional link. Each helper returns a row number for the
 * next, with 0 standing for no row. The XMLCompresse tests at the end need no base and work on the
 * field alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/compression/ZlibFlux.h"
#include "platform/erreurs/Exception.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TypeXMLCompresse.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

// Shared by the genre declaration and both file rows, so that the files belong to the genre the
// fixture declares.
constexpr int32_t kGenreFichierTablesQCM = 15;

// A teacher (Ident 40), a staff member (Ident 41) and a publisher (Ident 7, given by the
// service that installed it) own the quizzes; two content files.
class TablesQCMTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  TablesQCMTest() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 40;
    professeur.Nom = "DUPONT";
    // People's own checks are not under test: written without them.
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = 41;
    personnel.Nom = "DURAND";
    FPersonnel = Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    TypeQCMEditeur editeur{7, "Éditions du Lac"};
    FEditeur = Table<TXiQCMEditeur>().TCustomXi::Creer(&editeur);
    auto& fichiers = Table<TXiFichierExterne>();
    fichiers.DeclarerGenre({kGenreFichierTablesQCM, testing::TempDir(), "QCM"});
    // This path includes the publisher's folder, while the second file has a bare name. The tests
    // on file names need the folder to show that it is left out of the result.
    FVolcans = fichiers.Creer(
        TypeFichierExterne{0, kGenreFichierTablesQCM, "EDITEURS\\7\\Volcans.xml", 0, ""});
    FSeismes = fichiers.Creer(TypeFichierExterne{0, kGenreFichierTablesQCM, "seismes.xml", 0, ""});
  }

  // Owner and author are set to the same person, so searches by either find the quiz. Exceptions
  // from Creer pass through, which the tests of refused quizzes rely on.
  uint32_t QCM(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
               const std::string& ALibelle, uint32_t AFichier, uint32_t AMatiere = 0) {
    TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
    qcm.Libelle = ALibelle;
    qcm.GenreProprietaire = qcm.GenreAuteur = AGenre;
    qcm.NumeroProprietaire = qcm.NumeroAuteur = AProprietaire;
    qcm.NumeroFichierExterne = AFichier;
    qcm.NumeroMatiere = AMatiere;
    qcm.NombreQuestionsTotal = 3;
    return Table<TXiQCM>().Creer(qcm);
  }
  // The element of that row number, made with the rows before it.
  template <class X>
  void ElementJusquA(uint32_t AElement) {
    while (!Table<X>().ArticleExiste(AElement)) Table<X>().Creer(Table<X>().NouvelArticle());
  }
  uint32_t Lien(TypeGenreElementCDT AGenre, uint32_t AElement) {
    // The element is made before the link that names it. ElementJusquA adds blank rows until the
    // wanted number exists, so with numbers rising from 1 in an empty table, asking for 5 creates
    // five rows. The number must be one the table can still reach, or the loop does not end.
    if (AGenre == tGECDT_TravailAFaire)
      ElementJusquA<TXiTravailAFaire>(AElement);
    else
      ElementJusquA<TXiContenuDeCours>(AElement);
    TypeRelationCahierDeTexteElement lien =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    // Each link gets a new cahier de texte of its own.
    lien.NumeroCahierDeTexte =
        Table<TXiCahierDeTexte>().Creer(Table<TXiCahierDeTexte>().NouvelArticle());
    lien.GenreElementCDT = AGenre;
    lien.NumeroElementCDT = AElement;
    return Table<TXiRelationCahierDeTexteElement>().Creer(lien);
  }
  // ALien may be 0 for a run without a link; AQCM must name a quiz.
  uint32_t Execution(uint32_t AQCM, uint32_t ALien) {
    TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
    execution.NumeroQCM = AQCM;
    execution.NumeroRelationCDTElement = ALien;
    return Table<TXiExecutionQCM>().Creer(execution);
  }

  uint32_t FProfesseur = 0;
  uint32_t FPersonnel = 0;
  uint32_t FEditeur = 0;
  uint32_t FVolcans = 0;
  uint32_t FSeismes = 0;
};

TEST_F(TablesQCMTest, AnOwnersFilesLieInTheFolderOfHisKindAndIdent) {
  auto& qcms = Table<TXiQCM>();
  // The folder is made from the owner's Ident, not from the row number passed in. An owner that
  // does not exist gives an empty string.
  EXPECT_EQ(qcms.RepertoireProprietaire(GPQ_Editeur, FEditeur), "EDITEURS\\7\\");
  EXPECT_EQ(qcms.RepertoireProprietaire(GPQ_Professeur, FProfesseur), "ENSEIGNANTS\\40\\");
  EXPECT_EQ(qcms.RepertoireProprietaire(GPQ_Personnel, FPersonnel), "PERSONNELS\\41\\");
  EXPECT_EQ(qcms.RepertoireProprietaire(GPQ_Personnel, 999), "");
  // Here the result is the folder name alone, without Ident or separator, and it is empty for a
  // kind that has no folder.
  EXPECT_EQ(RepertoirePhotos(GI_Professeur), "ENSEIGNANTS");
  EXPECT_EQ(RepertoirePhotos(GI_Eleve), "ELEVES");
  EXPECT_EQ(RepertoirePhotos(GI_Personnel), "PERSONNELS");
  EXPECT_EQ(RepertoirePhotos(GI_Responsable), "");
}

TEST_F(TablesQCMTest, AQuizIsFoundByItsOwnerAndNameWhichNoOtherMayTake) {
  const uint32_t maths = NouvelleMatiere("MATHS");
  const uint32_t volcans = QCM(GPQ_Editeur, FEditeur, "Les volcans", FVolcans, maths);
  const uint32_t seismes = QCM(GPQ_Professeur, FProfesseur, "Les volcans", FSeismes);
  auto& qcms = Table<TXiQCM>();
  EXPECT_EQ(qcms.QCMDeLibelle(GPQ_Editeur, FEditeur, "Les volcans"), volcans);
  EXPECT_EQ(qcms.QCMDeLibelle(GPQ_Professeur, FProfesseur, "Les volcans"), seismes);
  // The number is the teacher's but the kind is another, so nothing is found: an owner is
  // identified by kind and number together.
  EXPECT_EQ(qcms.QCMDeLibelle(GPQ_Personnel, FProfesseur, "Les volcans"), 0u);
  EXPECT_ANY_THROW(QCM(GPQ_Editeur, FEditeur, "Les volcans", FSeismes));
  EXPECT_EQ(qcms.QCMsDeProprietaire(GPQ_Editeur, FEditeur), std::vector<uint32_t>{volcans});
  EXPECT_EQ(qcms.QCMsDAuteur(GPQ_Professeur, FProfesseur), std::vector<uint32_t>{seismes});
  EXPECT_EQ(qcms.QCMsDeMatiere(maths), std::vector<uint32_t>{volcans});
  // Neither quiz was given a level, so level 0 lists both.
  EXPECT_EQ(qcms.QCMsDeNiveau(0), (std::vector<uint32_t>{volcans, seismes}));
  EXPECT_EQ(qcms.QCMsDeGenreProprietaire(GPQ_Professeur), std::vector<uint32_t>{seismes});
  EXPECT_EQ(qcms.NombreQuestions(volcans), 3);
  EXPECT_EQ(qcms.NombreQuestions(999), 0);
  EXPECT_EQ(qcms.NomFichierContenu(volcans), "Volcans.xml");
  // Case and folder are ignored: volcans.XML finds EDITEURS\7\Volcans.xml. The teacher's quiz uses
  // seismes.xml, so the same name under that owner gives 0.
  EXPECT_EQ(qcms.QCMDeFichier(GPQ_Editeur, FEditeur, "volcans.XML"), volcans);
  EXPECT_EQ(qcms.QCMDeFichier(GPQ_Professeur, FProfesseur, "Volcans.xml"), 0u);
}

TEST_F(TablesQCMTest, AQuizNeedsItsFileAndItsOwner) {
  // Each call has one thing wrong: no file, no owner, then an owner number without a row. The
  // count at the end shows that no refused quiz was stored.
  EXPECT_ANY_THROW(QCM(GPQ_Editeur, FEditeur, "sans fichier", 0));
  EXPECT_ANY_THROW(QCM(GPQ_Editeur, 0, "sans editeur", FVolcans));
  EXPECT_ANY_THROW(QCM(GPQ_Editeur, 999, "editeur absent", FVolcans));
  EXPECT_EQ(Table<TXiQCM>().NombreArticles(), 0);
}

TEST_F(TablesQCMTest, NewRowsHoldTheirDefaults) {
  // The creation date is filled in by NouvelArticle and has no fixed value to compare with, so it
  // is only checked to be above zero.
  const TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
  EXPECT_TRUE(qcm.StatutPrive);
  EXPECT_TRUE(qcm.AutoriserLaNavigation);
  EXPECT_EQ(qcm.ModeDiffusionCorrige, FBQ_CorrigeALaFin);
  EXPECT_GT(qcm.DateDeCreation, 0);
  EXPECT_FALSE(qcm.StatutPayant);
  const TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
  EXPECT_EQ(execution.ModeQuestionnaire, MQZ_NoteSans);
  EXPECT_EQ(execution.ModeDiffusionCorrige, FBQ_CorrigeALaFin);
  EXPECT_FALSE(execution.PublierCorrige);
  const TypeRelationExecutionQCMRepondant repondant =
      Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
  EXPECT_EQ(repondant.EtatExecutionQCM, EQR_EnCours);
  EXPECT_TRUE(repondant.Reponses.FBuffer.empty());
}

// A new quiz row is readied the same way whoever creates it: the caller's leftovers never stay.
TEST_F(TablesQCMTest, ANewQuizIsReadiedFromTheCallersRowAndGivesItsFilesPath) {
  // Takes the name for the publisher beforehand. The first case must therefore come back as "Les
  // volcans 1", while the teacher has no quiz of that name and keeps it as is.
  QCM(GPQ_Editeur, FEditeur, "Les volcans", FVolcans);
  struct Cas {
    TypeGenreProprietaireQuestionnaire genre;
    uint32_t proprietaire;
    std::string libelle, chemin, libelleAttendu;
    bool priveAttendu;
  };
  const std::vector<Cas> cas{
      {GPQ_Editeur, FEditeur, "Les volcans", "EDITEURS\\7\\Volcans.xml", "Les volcans 1", false},
      {GPQ_Professeur, FProfesseur, "Les volcans", "ENSEIGNANTS\\40\\Volcans.xml", "Les volcans",
       true},
  };
  for (const Cas& un : cas) {
    TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
    // This Ident, the paid status and the solutions are values that the call has to clear.
    qcm.Ident = 55;
    qcm.GenreProprietaire = qcm.GenreAuteur = un.genre;
    qcm.NumeroProprietaire = qcm.NumeroAuteur = un.proprietaire;
    qcm.Libelle = un.libelle;
    qcm.StatutPrive = true;
    qcm.StatutPayant = true;
    qcm.Solutions.FBuffer = {1, 2, 3};
    // The path joins the owner's folder and the given name, whose extension becomes .xml:
    // Volcans.txt for the teacher gives ENSEIGNANTS\40\Volcans.xml. The date loses its time of
    // day, so 45730.75 is stored as 45730.0.
    EXPECT_EQ(Table<TXiQCM>().PreparerNouveauQCM(qcm, "Volcans.txt", 45730.75), un.chemin);
    EXPECT_EQ(qcm.Ident, 0u);
    EXPECT_EQ(qcm.Libelle, un.libelleAttendu);
    // Both rows go in private; the publisher's comes out public and the teacher's stays private.
    EXPECT_EQ(qcm.StatutPrive, un.priveAttendu);
    EXPECT_FALSE(qcm.StatutPayant);
    EXPECT_EQ(qcm.DateDeCreation, 45730.0);
    EXPECT_TRUE(qcm.Solutions.FBuffer.empty());
  }
  // A refused name or a missing owner leaves the row as it was.
  for (const auto& [proprietaire, nom] : std::vector<std::pair<uint32_t, std::string>>{
           {FProfesseur, "../evade.xml"}, {999, "a.xml"}}) {
    TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
    qcm.GenreProprietaire = qcm.GenreAuteur = GPQ_Professeur;
    qcm.NumeroProprietaire = proprietaire;
    qcm.Ident = 55;
    qcm.StatutPayant = true;
    // The first name climbs out of the owner's folder and the second owner has no row. A
    // successful call would have set Ident to 0 and cleared the paid status, so finding 55 and
    // true shows that nothing was written before the exception.
    EXPECT_THROW(Table<TXiQCM>().PreparerNouveauQCM(qcm, nom, 45730.75), Exception) << nom;
    EXPECT_EQ(qcm.Ident, 55u);
    EXPECT_TRUE(qcm.StatutPayant);
  }
}

TEST_F(TablesQCMTest, ARunTellsItsKindFromItsLink) {
  const uint32_t qcm = QCM(GPQ_Professeur, FProfesseur, "Quiz", FSeismes);
  // The two links use different element numbers, 5 and 6, so that an answer taken from the wrong
  // run would show.
  const uint32_t devoirMaison = Execution(qcm, Lien(tGECDT_TravailAFaire, 5));
  const uint32_t revision = Execution(qcm, Lien(tGECDT_ContenuDeCours, 6));
  const uint32_t libre = Execution(qcm, 0);
  auto& executions = Table<TXiExecutionQCM>();
  EXPECT_FALSE(executions.ExecutionEstDeRevision(devoirMaison));
  EXPECT_TRUE(executions.ExecutionEstTravailAFaire(devoirMaison));
  EXPECT_TRUE(executions.ExecutionEstDeRevision(revision));
  EXPECT_FALSE(executions.ExecutionEstDeRevision(libre));
  EXPECT_FALSE(executions.ExecutionEstDeRevision(999));
  EXPECT_EQ(executions.TravailAFaireDExecution(devoirMaison), 5u);
  // The link does hold element 5, but of the other genre. The result is 0, so a caller cannot take
  // a TravailAFaire number for a ContenuDeCours number.
  EXPECT_EQ(executions.ContenuDeCoursDExecution(devoirMaison), 0u);
  EXPECT_EQ(executions.ContenuDeCoursDExecution(revision), 6u);
  EXPECT_EQ(executions.QCMDExecution(revision), qcm);
  EXPECT_EQ(executions.QCMDExecution(999), 0u);
  // Runs outside any assessment are outside its uniqueness.
  EXPECT_TRUE(executions.ExecutionsDeDevoir(0).empty());
  // Three runs without an assessment exist by now, yet 0 finds none of them.
  EXPECT_EQ(executions.ExecutionDeDevoir(0), 0u);
  EXPECT_FALSE(TXiExecutionQCM::EstLieeADevoir(executions.Donnees(libre)));
  // The link is optional, as the run libre shows, but the quiz is not.
  EXPECT_ANY_THROW(Execution(0, 0));
}

TEST_F(TablesQCMTest, ARespondentWhoNeverOpenedTheRunHasNoFeeling) {
  const uint32_t qcm = QCM(GPQ_Professeur, FProfesseur, "Quiz", FSeismes);
  const uint32_t execution = Execution(qcm, 0);
  const uint32_t eleve = NouvelEleve("MARTIN");
  auto& repondants = Table<TXiRelationExecutionQCMRepondant>();
  // No row links this pupil to the run yet, which is reported as -1.
  EXPECT_EQ(repondants.RessentiDeRepondant(execution, GRQ_Eleve, eleve), -1);
  TypeRelationExecutionQCMRepondant repondant = repondants.NouvelArticle();
  // GenreRepondant is not set here; the search under GRQ_Eleve finds the row, so NouvelArticle
  // starts it as a pupil.
  repondant.NumeroExecutionQCM = execution;
  repondant.NumeroRepondant = eleve;
  repondant.RessentiRepondant = 3;
  repondants.Creer(repondant);
  EXPECT_EQ(repondants.RessentiDeRepondant(execution, GRQ_Eleve, eleve), 3);
  // The same number under the guardian kind finds nothing, because the kind is part of the search.
  EXPECT_EQ(repondants.RessentiDeRepondant(execution, GRQ_Responsable, eleve), -1);
  // A respondent is a pupil or guardian who exists.
  repondant.NumeroRepondant = 999;
  EXPECT_ANY_THROW(repondants.Creer(repondant));
}

TEST_F(TablesQCMTest, APublisherIsFoundByItsNameWhichNoOtherMayTake) {
  auto& editeurs = Table<TXiQCMEditeur>();
  EXPECT_EQ(editeurs.EditeurDeNom("Éditions du Lac"), FEditeur);
  EXPECT_EQ(editeurs.EditeurDeNom("Autre"), 0u);
  // Ident is 0, so the publisher is not refused for reusing the Ident 7; the name is what clashes.
  EXPECT_ANY_THROW(editeurs.Creer(TypeQCMEditeur{0, "Éditions du Lac"}));
}

TEST(XMLCompresse, AnEmptyFieldReadsABareDeclarationAndARootlessDocumentEmptiesIt) {
  TypeXMLCompresse champ;
  // An empty buffer is a valid state and does not raise: it reads as a document without a root,
  // whose text is the declaration alone.
  const TDocumentXml vide = champ.LireDocument();
  EXPECT_FALSE(vide.ElementDocument());
  EXPECT_EQ(vide.EnTexte(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  champ.FBuffer = {1, 2, 3};
  // Writing a rootless document clears the old bytes instead of compressing a bare declaration, so
  // a field with no document is always an empty buffer after this call.
  champ.EcrireDocument(TDocumentXml());
  EXPECT_TRUE(champ.FBuffer.empty());
}

TEST(XMLCompresse, TheFieldIsAZlibStreamOfUtf16WithoutByteOrderMark) {
  TypeXMLCompresse champ;
  champ.EcrireDocument(
      TDocumentXml::Charger("<solutions><question id=\"0\">é</question></solutions>"));
  ASSERT_GE(champ.FBuffer.size(), 2u);
  // 0x78 0x9C is the usual zlib header for default compression. The ASSERT before it ends the test
  // on a shorter buffer, so these reads stay within bounds.
  EXPECT_EQ(champ.FBuffer[0], 0x78);
  EXPECT_EQ(champ.FBuffer[1], 0x9C);
  const std::vector<uint8_t> texte =
      DecompresserZlib(champ.FBuffer.data(), champ.FBuffer.size(), kTailleMaxXMLCompresse);
  ASSERT_GE(texte.size(), 4u);
  // In little-endian UTF-16 each of these characters is its ASCII code followed by 0. A byte order
  // mark would have put 0xFF 0xFE first.
  EXPECT_EQ(std::vector<uint8_t>(texte.begin(), texte.begin() + 4),
            (std::vector<uint8_t>{'<', 0, '?', 0}));
  // The accented letter takes two bytes in the UTF-8 source and a different pair in UTF-16, so it
  // checks the conversion in both directions.
  EXPECT_EQ(champ.LireDocument().ElementDocument().PremierFils().Texte(), "é");
  // A damaged stream raises; the readers of the rows count it as no document.
  champ.FBuffer.resize(champ.FBuffer.size() / 2);
  EXPECT_THROW(champ.LireDocument(), Exception);
  champ.Clear();
  EXPECT_TRUE(champ.FBuffer.empty());
}

TEST(XMLCompresse, TracesShowTheDocumentsText) {
  TypeXMLCompresse champ;
  champ.EcrireDocument(TDocumentXml::Charger("<reponses/>"));
  const TStringReprXMLCompresse repr;
  // The trace is UTF-8 text with the declaration added, although the field stores compressed
  // UTF-16.
  EXPECT_EQ(repr.ToStringRepr(&champ), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reponses/>\n");
  champ.FBuffer = {0x78, 0x9C, 0};
  // The bytes start with a zlib header but hold no complete stream. LireDocument raises on a
  // damaged stream, whereas the trace gives an empty string, so tracing a row does not fail on it.
  EXPECT_EQ(repr.ToStringRepr(&champ), "");
  // The type's own attributes must declare a text representation, so that code which knows only
  // the type can find one.
  EXPECT_NE(AttributsDe<TypeXMLCompresse>()->DeclStringRepr, nullptr);
}

}  // namespace
}  // namespace calvane
