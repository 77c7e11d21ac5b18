/*
 * Checks the stored tables of quizzes, digital textbooks, lesson detachments, assignments,
 * coefficient sets and progression elements. Many of these rows refer to an owner or a resource
 * through a kind and an ident, and the kind picks the table through associations that the tests
 * register in the base. Most tests convert one record directly with ConvertirDepuisRuz and compare
 * the numbers found and the messages; others go through whole byte blocks. The last two groups
 * depend on order: teachers' links read before or after the progression elements, and publishers'
 * files installed while the quizzes are being read.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgression.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgressionElement.h"
#include "storage/tables/cours/RuzTableMrv_RelationDetachementCDTRessource.h"
#include "storage/tables/notation/GestionnaireArticlesInitiauxQCM.h"
#include "storage/tables/notation/RuzTableMrv_QCM.h"
#include "storage/tables/notation/RuzTableMrv_RelationDevoirService.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveJeuCoefficient.h"
#include "storage/tables/notation/RuzTableMrv_RelationExecutionQCMRepondant.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationsIManuel.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using essai::Messages;
using essai::TBaseEtImage;

// One image serves most of the tests. Tables that are not listed, such as teachers or pupils,
// exist in memory but are not read from storage, so the tests fill them directly.
TBaseEtImage ImageQuestionnairesEtManuels(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("QCMEDITEUR"),
                       InstanciateurTableMrv("QCM"),
                       InstanciateurTableMrv("RELATIONEXECUTIONQCMREPONDANT"),
                       InstanciateurTableMrv("RELATIONDEVOIRSERVICE"),
                       InstanciateurTableMrv("RELATIONDETACHEMENTCDTRESSOURCE"),
                       InstanciateurTableMrv("RELATIONIMANUELPROPRIETAIRE"),
                       InstanciateurTableMrv("RELATIONIMANUELRESSOURCE"),
                       InstanciateurTableMrv("RELATIONDOSSIERPROGRESSION"),
                       InstanciateurTableMrv("RELATIONDOSSIERPROGRESSIONELEMENT")});
}

// A row of default values (its references not checked) given that Ident.
template <class X>
uint32_t LigneAvecIdent(X& ATable, uint32_t AIdent) {
  // Takes the row's defaults, replaces the ident and calls the base class's Creer. The result is
  // the row's number, 1 for the first row of a table, which the tests compare with converted
  // references.
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// A table with a product and version, and the class of the reader that they must select.
struct TCasLecteurQuestionnaires {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // empty: not read from that base
};

class LecteursQuestionnairesEtManuels : public testing::TestWithParam<TCasLecteurQuestionnaires> {};

TEST_P(LecteursQuestionnairesEtManuels, SelonProduitEtVersion) {
  const TCasLecteurQuestionnaires& cas = GetParam();
  TBaseEtImage image = ImageQuestionnairesEtManuels(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  // A table without a reader is compared as an empty text, so one expectation covers both
  // outcomes.
  EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), cas.Classe);
}

// The number of components in a version matters: 24.0.0 is enough for QCMEDITEUR, but
// RELATIONEXECUTIONQCMREPONDANT has no reader for it. The product matters too:
// RELATIONDEVOIRSERVICE is read from Calvane 5, while Morvex 19.9 has none. The progression
// elements change reader between 22 and 23.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursQuestionnairesEtManuels,
    testing::Values(
        // Three numbers: 24 is before 24.0.0, 24.0.0.0 is not.
        TCasLecteurQuestionnaires{"QCM24", "QCM", PQS_CALVANE, {24}, ""},
        TCasLecteurQuestionnaires{"QCM2400", "QCM", PQS_CALVANE, {24, 0, 0, 0}, "TRuzQCM"},
        TCasLecteurQuestionnaires{
            "Editeur240", "QCMEDITEUR", PQS_ZAV, {24, 0, 0}, "TRuzQCMEditeur"},
        TCasLecteurQuestionnaires{
            "Repondant240", "RELATIONEXECUTIONQCMREPONDANT", PQS_CALVANE, {24, 0, 0}, ""},
        TCasLecteurQuestionnaires{
            "DevoirMorvex19", "RELATIONDEVOIRSERVICE", PQS_MORVEX, {19, 9, 0, 0}, ""},
        TCasLecteurQuestionnaires{"DevoirZav20",
                                  "RELATIONDEVOIRSERVICE",
                                  PQS_ZAV,
                                  {20, 0, 0, 0},
                                  "TRuzRelationDevoirService"},
        TCasLecteurQuestionnaires{"DevoirCalvane5",
                                  "RELATIONDEVOIRSERVICE",
                                  PQS_CALVANE,
                                  {5},
                                  "TRuzRelationDevoirService"},
        TCasLecteurQuestionnaires{
            "ManuelCalvane22", "RELATIONIMANUELRESSOURCE", PQS_CALVANE, {22, 9, 0, 0}, ""},
        TCasLecteurQuestionnaires{"ElementCalvane22",
                                  "RELATIONDOSSIERPROGRESSIONELEMENT",
                                  PQS_CALVANE,
                                  {22, 0, 0, 0},
                                  "TRuzRelationDossierProgressionElementAvant23"},
        TCasLecteurQuestionnaires{"ElementMorvex23",
                                  "RELATIONDOSSIERPROGRESSIONELEMENT",
                                  PQS_MORVEX,
                                  {23, 0, 0, 0},
                                  "TRuzRelationDossierProgressionElement"}),
    [](const testing::TestParamInfo<TCasLecteurQuestionnaires>& AInfo) { return AInfo.param.Nom; });

// Quiz owners: teachers, staff and publishers; a kind above them gives no
// owner and its detail, the other references still mapped.
TEST(QuestionnairesStockes, ProprietaireSelonSonGenre) {
  TBaseEtImage image = ImageQuestionnairesEtManuels({24, 0, 5, 0}, PQS_CALVANE);
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  auto& editeurs = image.Base->Table<TXiQCMEditeur>();
  auto& fichiers = image.Base->Table<TXiFichierExterne>();
  // The association gives the table to search for a kind of owner. It must be registered before
  // the conversion, which starts from the kind found in the record.
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreProprietaireQuestionnaire>(),
                                       GPQ_Professeur, &professeurs);
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreProprietaireQuestionnaire>(), GPQ_Editeur,
                                       &editeurs);
  // The teacher has ident 11 and the publisher 21, and both are number 1 in their tables. Only the
  // ident shows which table was searched.
  ASSERT_EQ(LigneAvecIdent(professeurs, 11), 1u);
  ASSERT_EQ(LigneAvecIdent(editeurs, 21), 1u);
  // The next ident given is 31, the one that the records below use for their file.
  fichiers.SetDernierIdent(30);
  TypeFichierExterne fichier{0, 16, "EdA\\a.xml", 0, ""};
  ASSERT_EQ(fichiers.Creer(fichier), 1u);
  auto* table = dynamic_cast<TRuzQCM*>(image.Ruz->GetRuzDonneeParNom("QCM"));
  ASSERT_NE(table, nullptr);

  // Ident 11 with the publisher's kind must fail although a teacher has it, which proves that the
  // kind is respected. Kind 3 lies above the publishers and gives a different message, even with
  // an ident that exists.
  const struct {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    const char* Message;
  } cas[] = {{GPQ_Professeur, 11, 1, ""},
             {GPQ_Editeur, 21, 1, ""},
             {GPQ_Editeur, 11, 0, "Article inexistant TXiQCMEditeur - IDENT = 11"},
             {3, 21, 0,
              "Erreur conversion déserialisation QCM (TRuzQCM) | "
              "ProprietaireQuestionnaire inexistant"}};
  for (const auto& un : cas) {
    TypeRuzQCM ruz;
    ruz.Ident = 40;
    ruz.IdentFichierExterne = 31;
    // The author is a valid teacher in all the cases, so an error can come only from the owner.
    ruz.GenreAuteur = GPQ_Professeur;
    ruz.IdentAuteur = 11;
    // The cast lets the record carry a kind that the enumeration does not name, as a stored byte
    // could.
    ruz.GenreProprietaire = static_cast<TypeGenreProprietaireQuestionnaire>(un.Genre);
    ruz.IdentProprietaire = un.Ident;
    ruz.NombreQuestionsTotal = 12;
    // Two arbitrary bytes: the solutions must come through the conversion unchanged, without being
    // interpreted.
    ruz.Solutions.FBuffer = {0x78, 0x9C};
    TypeQCM qcm;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, qcm, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(qcm.NumeroProprietaire, un.Numero) << int(un.Genre);
    // These fields are checked after failures too: an unknown owner must not stop the rest of the
    // row from being converted.
    EXPECT_EQ(qcm.NumeroAuteur, 1u);
    EXPECT_EQ(qcm.NumeroFichierExterne, 1u);
    EXPECT_EQ(qcm.NombreQuestionsTotal, 12);
    EXPECT_EQ(qcm.Solutions.FBuffer, (std::vector<uint8_t>{0x78, 0x9C}));
    if (*un.Message == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
    }
  }
  // Number 0 designates no quiz and gives an empty file name.
  EXPECT_EQ(image.Base->Table<TXiQCM>().NomFichierContenu(0), "");
}

// A respondent of a kind with no table ends the row: no number, and the
// answers, state and times are not read.
TEST(QuestionnairesStockes, RepondantDeGenreInconnuArreteLaLigne) {
  TBaseEtImage image = ImageQuestionnairesEtManuels({24, 0, 0, 0}, PQS_CALVANE);
  auto& eleves = image.Base->Table<TXiEleve>();
  // Only pupils are associated with a table, which leaves kind 2 of the loop without one.
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRepondantQuestionnaire>(), GRQ_Eleve,
                                       &eleves);
  ASSERT_EQ(LigneAvecIdent(eleves, 7), 1u);
  auto* table = dynamic_cast<TRuzRelationExecutionQCMRepondant*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONEXECUTIONQCMREPONDANT"));
  ASSERT_NE(table, nullptr);
  // The same record is converted twice and only the kind changes. Ident 7 exists among the pupils,
  // so the failure of the second pass is due to the kind alone.
  for (const uint8_t genre : {uint8_t{GRQ_Eleve}, uint8_t{2}}) {
    TypeRuzRelationExecutionQCMRepondant ruz;
    ruz.GenreRepondant = static_cast<TypeGenreRepondantQuestionnaire>(genre);
    ruz.IdentRepondant = 7;
    // The state, stop time, answers and feeling all differ from their defaults, so a field that
    // was not converted can be told from one that was.
    ruz.EtatExecutionQCM = EQR_Termine;
    ruz.DTArret = 45000.5;
    ruz.Reponses.FBuffer = {1, 2, 3};
    ruz.RessentiRepondant = 4;
    TypeRelationExecutionQCMRepondant article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    const bool connu = genre == GRQ_Eleve;
    // For the unknown kind the expectations are the defaults of a new article: state in progress,
    // time 0, no answers and feeling 0. This differs from the quiz owners above, whose rows are
    // converted to the end.
    EXPECT_EQ(article.NumeroRepondant, connu ? 1u : 0u);
    EXPECT_EQ(article.EtatExecutionQCM, connu ? EQR_Termine : EQR_EnCours);
    EXPECT_EQ(article.DTArret, connu ? 45000.5 : 0.0);
    EXPECT_EQ(article.Reponses.FBuffer.size(), connu ? 3u : 0u);
    EXPECT_EQ(article.RessentiRepondant, connu ? 4 : 0);
    EXPECT_EQ(Messages(erreur).find("RepondantQuestionnaire inexistant") != std::string::npos,
              !connu)
        << Messages(erreur);
  }
}

// The answers are a byte array: a four-byte count, then the bytes.
TEST(QuestionnairesStockes, RepondantEcritEnOctets) {
  // Writing also needs the association of kinds, to find the table in which the respondent's
  // number 1 is turned into ident 7.
  TBaseEtImage image = ImageQuestionnairesEtManuels({24, 0, 0, 0}, PQS_CALVANE);
  auto& eleves = image.Base->Table<TXiEleve>();
  auto& executions = image.Base->Table<TXiExecutionQCM>();
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRepondantQuestionnaire>(), GRQ_Eleve,
                                       &eleves);
  ASSERT_EQ(LigneAvecIdent(eleves, 7), 1u);
  ASSERT_EQ(LigneAvecIdent(executions, 9), 1u);
  auto& repondants = image.Base->Table<TXiRelationExecutionQCMRepondant>();
  // The row created next gets ident 0x21, which appears both at its start and in the header as the
  // last ident.
  repondants.SetDernierIdent(0x20);
  TypeRelationExecutionQCMRepondant repondant = repondants.NouvelArticle();
  // The row is filled with numbers, while the bytes below contain idents: execution 1 is written
  // as 9 and respondent 1 as 7.
  repondant.NumeroExecutionQCM = 1;
  repondant.GenreRepondant = GRQ_Eleve;
  repondant.NumeroRepondant = 1;
  repondant.EtatExecutionQCM = EQR_DureeMaxDepassee;
  repondant.Reponses.FBuffer = {0xAB, 0xCD};
  repondant.RessentiRepondant = -1;
  ASSERT_EQ(repondants.Creer(repondant), 1u);
  const std::string bloc = image.EcrireBloc("RELATIONEXECUTIONQCMREPONDANT");
  // The sixteen zero bytes after the state are the times, which were not set. The count 2 precedes
  // the bytes AB CD, and the feeling -1 is written as four FF bytes.
  const Octets ligne = Entier(0x21) + Entier(9) + Octets{GRQ_Eleve} + Entier(7) +
                       Octets{EQR_DureeMaxDepassee} + Octets(16, 0) + Entier(2) +
                       Octets{0xAB, 0xCD} + Entier(-1);
  const Octets attendu = Entier(0x21) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);
}

TEST(ManuelsStockes, SeulsGroupesEtClassesRecoiventUnManuel) {
  TBaseEtImage image = ImageQuestionnairesEtManuels({23, 0, 0, 0}, PQS_CALVANE);
  auto& manuels = image.Base->Table<TXiIManuel>();
  auto& groupes = image.Base->Table<TXiGroupe>();
  auto& classes = image.Base->Table<TXiClasse>();
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  // Groups, classes and teachers are all associated with a table and all get a row of ident 5. A
  // teacher is therefore refused because of its kind and not because the row cannot be found.
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Groupe, &groupes);
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Classe, &classes);
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Professeur, &professeurs);
  ASSERT_EQ(LigneAvecIdent(manuels, 3), 1u);
  ASSERT_EQ(LigneAvecIdent(groupes, 5), 1u);
  ASSERT_EQ(LigneAvecIdent(classes, 5), 1u);
  ASSERT_EQ(LigneAvecIdent(professeurs, 5), 1u);
  auto* table = dynamic_cast<TRuzRelationIManuelRessource*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONIMANUELRESSOURCE"));
  ASSERT_NE(table, nullptr);
  // Expected number of the resource by kind. Rooms are not associated with any table here and must
  // be refused as teachers are.
  const struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
  } cas[] = {{Groupe, 1}, {Classe, 1}, {Professeur, 0}, {Salle, 0}};
  for (const auto& un : cas) {
    // In order: the link's ident, textbook 3, the kind of resource and its ident 5.
    TypeRuzRelationIManuelRessource ruz{0x10, 3, un.Genre, 5};
    TypeRelationIManuelRessource article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    // The textbook is found in all the cases, including those where the resource is refused.
    EXPECT_EQ(article.NumeroIManuel, 1u);
    EXPECT_EQ(article.NumeroRessource, un.Numero) << int(un.Genre);
    EXPECT_EQ(Messages(erreur).find("Ressource inexistante") != std::string::npos, un.Numero == 0)
        << Messages(erreur);

    // Converts the article back: number 1 must give ident 5 again, and a refused resource, number
    // 0, must give 0 and not the ident that was first read.
    TypeRuzRelationIManuelRessource ecrit;
    table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_EQ(ecrit.IdentRessource, un.Numero == 0 ? 0u : 5u);
  }
}

// The owner's kind is not bounded: a kind the base associates with no table
// reports the missing table.
TEST(ManuelsStockes, ProprietaireDeGenreSansTable) {
  TBaseEtImage image = ImageQuestionnairesEtManuels({23, 0, 0, 0}, PQS_CALVANE);
  auto& manuels = image.Base->Table<TXiIManuel>();
  auto& eleves = image.Base->Table<TXiEleve>();
  // Only pupils are associated, so kind 7 in the loop has no table.
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreProprietaireIManuel>(), PIM_Eleve,
                                       &eleves);
  ASSERT_EQ(LigneAvecIdent(manuels, 3), 1u);
  ASSERT_EQ(LigneAvecIdent(eleves, 8), 1u);
  auto* table = dynamic_cast<TRuzRelationIManuelProprietaire*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONIMANUELPROPRIETAIRE"));
  ASSERT_NE(table, nullptr);
  for (const uint8_t genre : {uint8_t{PIM_Eleve}, uint8_t{7}}) {
    TypeRuzRelationIManuelProprietaire ruz;
    ruz.IdentIManuel = 3;
    ruz.GenreProprietaire = static_cast<TypeGenreProprietaireIManuel>(genre);
    ruz.IdentProprietaire = 8;
    // Set to check that the key is converted even when the owner cannot be found.
    ruz.CleActivation = "CLE";
    TypeRelationIManuelProprietaire article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroProprietaire, genre == PIM_Eleve ? 1u : 0u);
    EXPECT_EQ(article.CleActivation, "CLE");
    // The message names the missing table, not a missing row: ident 8 does exist among the pupils,
    // but kind 7 leads to no table in which to look for it.
    EXPECT_EQ(Messages(erreur).find("Table inexistante") != std::string::npos, genre != PIM_Eleve)
        << Messages(erreur);
  }
}

TEST(DetachementsStockes, GenreAuDelaDesSallesRefuse) {
  TBaseEtImage image = ImageQuestionnairesEtManuels({24, 0, 0, 0}, PQS_CALVANE);
  auto& detachements = image.Base->Table<TXiDetachementCDT>();
  auto& matieres = *image.Base->Matieres;
  auto& salles = image.Base->Table<TXiSalle>();
  // Rooms are the highest kind accepted for a detachment; the loop tries them, then kind 5.
  image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Salle, &salles);
  ASSERT_EQ(LigneAvecIdent(detachements, 2), 1u);
  ASSERT_EQ(LigneAvecIdent(matieres, 4), 1u);
  ASSERT_EQ(LigneAvecIdent(salles, 6), 1u);
  auto* table = dynamic_cast<TRuzRelationDetachementCDTRessource*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONDETACHEMENTCDTRESSOURCE"));
  ASSERT_NE(table, nullptr);
  // Both passes use ident 6, which belongs to the room. Kind 5 must be refused as invalid and must
  // not find that row.
  for (const uint8_t genre : {uint8_t{Salle}, uint8_t{5}}) {
    TypeRuzRelationDetachementCDTRessource ruz;
    ruz.IdentDetachementCDT = 2;
    ruz.GenreRessource = static_cast<TypeGenreRessource>(genre);
    ruz.IdentRessource = 6;
    ruz.IdentMatiere = 4;
    TypeRelationDetachementCDTRessource article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroRessource, genre == Salle ? 1u : 0u);
    // The subject is converted in both passes, so the refused kind clears only the resource.
    EXPECT_EQ(article.NumeroMatiere, 1u);
    EXPECT_EQ(Messages(erreur).find("Relation DetachementCDT ressource : genre invalide") !=
                  std::string::npos,
              genre != Salle)
        << Messages(erreur);
  }
}

// The second period is optional, the main one is not.
TEST(DevoirsStockes, PeriodeSecondaireFacultative) {
  TBaseEtImage image = ImageQuestionnairesEtManuels({24, 0, 0, 0}, PQS_CALVANE);
  // The number of each row is 1 while the idents are 2, 3 and 4, so a reference matched against
  // the wrong table would find nothing.
  ASSERT_EQ(LigneAvecIdent(image.Base->Table<TXiDevoir>(), 2), 1u);
  ASSERT_EQ(LigneAvecIdent(image.Base->Table<TXiService>(), 3), 1u);
  ASSERT_EQ(LigneAvecIdent(image.Base->Table<TXiPeriodeNotation>(), 4), 1u);
  auto* table = dynamic_cast<TRuzRelationDevoirService*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONDEVOIRSERVICE"));
  ASSERT_NE(table, nullptr);
  // Main and second period with the expected error. The same period may be given for both, and a
  // second period does not make up for an absent main one.
  const struct {
    uint32_t Principale;
    uint32_t Secondaire;
    bool Erreur;
  } cas[] = {{4, 0, false}, {4, 4, false}, {0, 4, true}};
  for (const auto& un : cas) {
    // In order: the link's ident, assignment 2, service 3, then the main and second periods.
    TypeRuzRelationDevoirService ruz{1, 2, 3, un.Principale, un.Secondaire};
    TypeRelationDevoirService article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    // The second period is resolved even in the case where the main one is an error.
    EXPECT_EQ(article.NumeroPeriodeNotationSecondaire, un.Secondaire == 0 ? 0u : 1u);
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
  }
}

TEST(JeuxDeCoefficientsStockes, LectureSelonProduitEtReferences) {
  // Calvane reads the table even at version 1, while Zav reads it at 20 but not at 19.9, and
  // Morvex has no reader at 19.9.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Lue;
  } versions[] = {{PQS_MORVEX, {19, 9, 0, 0}, false},
                  {PQS_ZAV, {19, 9, 0, 0}, false},
                  {PQS_ZAV, {20, 0, 0, 0}, true},
                  {PQS_CALVANE, {1}, true}};
  for (const auto& un : versions) {
    // This table is not part of the common image, so the test builds its own with that single
    // table.
    TBaseEtImage image(un.Version, un.Produit,
                       {InstanciateurTableMrv("RELATIONELEVEJEUCOEFFICIENT")});
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONELEVEJEUCOEFFICIENT") != nullptr, un.Lue)
        << int(un.Produit);
  }

  TBaseEtImage image({24, 0, 0, 0}, PQS_CALVANE,
                     {InstanciateurTableMrv("RELATIONELEVEJEUCOEFFICIENT")});
  ASSERT_EQ(LigneAvecIdent(image.Base->Table<TXiEleve>(), 2), 1u);
  ASSERT_EQ(LigneAvecIdent(image.Base->Table<TXiJeuCoefficient>(), 3), 1u);
  ASSERT_EQ(LigneAvecIdent(image.Base->Table<TXiPeriodeNotation>(), 4), 1u);
  auto* table = dynamic_cast<TRuzRelationEleveJeuCoefficient*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONELEVEJEUCOEFFICIENT"));
  ASSERT_NE(table, nullptr);
  // Period 4 exists and period 9 does not; pupil 2 and coefficient set 3 are valid in both passes.
  for (const uint32_t periode : {4u, 9u}) {
    TypeRuzRelationEleveJeuCoefficient ruz{1, 2, 3, periode};
    TypeRelationEleveJeuCoefficient article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroEleve, 1u);
    EXPECT_EQ(article.NumeroJeuCoefficient, 1u);
    // The unknown period gives number 0 and a message that quotes its ident, while the pupil and
    // the coefficient set above keep their numbers.
    EXPECT_EQ(article.NumeroPeriodeNotation, periode == 4 ? 1u : 0u);
    EXPECT_EQ(Messages(erreur).find("Article inexistant TXiPeriodeNotation - IDENT = 9") !=
                  std::string::npos,
              periode == 9)
        << Messages(erreur);
  }
}

// A progression (number 5) owned by teachers 3 and 2 and shared with 1;
// another (6) owned by 1. The folder of Ident 0x50 belongs to the first, a
// lesson content of Ident 0x60 is filed in it.
class ElementsDeProgressionAvant23 : public testing::Test {
 protected:
  void SetUp() override {
    auto& professeurs = FImage.Base->Table<TXiProfesseur>();
    // The teachers get idents 31 to 33, far from their numbers 1 to 3, so the owner's number
    // expected by the tests cannot be mistaken for an ident.
    for (uint32_t ident : {31u, 32u, 33u}) {
      TypeProfesseur professeur = professeurs.NouvelArticle();
      professeur.Ident = ident;
      professeur.Nom = "P" + std::to_string(ident);
      ASSERT_NE(professeurs.TCustomXi::Creer(&professeur), 0u);
    }
    // Progressions 1 to 6: the folder and the teacher links point to 5 and 6.
    TypeMatiere matiere = FImage.Base->Table<TXiMatiere>().NouvelArticle();
    // The progressions go through their table's own Creer, so they are given a subject and a level
    // that exist.
    matiere.Libelle = "Mathematiques";
    const uint32_t numeroMatiere = FImage.Base->Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    TypeNiveau niveau = FImage.Base->Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "6e";
    const uint32_t numeroNiveau = FImage.Base->Table<TXiNiveau>().TCustomXi::Creer(&niveau);
    auto& progressions = FImage.Base->Table<TXiProgression>();
    for (int rang = 1; rang <= 6; ++rang) {
      TypeProgression progression = progressions.NouvelArticle();
      progression.Titre = "Progression " + std::to_string(rang);
      progression.NumeroMatiere = numeroMatiere;
      progression.NumeroNiveau = numeroNiveau;
      // The exact number is asserted because the folder and the teachers' links name progressions
      // 5 and 6 by number.
      ASSERT_EQ(progressions.Creer(progression), static_cast<uint32_t>(rang));
    }
    auto& dossiers = FImage.Base->Table<TXiDossierProgression>();
    // The next folder gets ident 0x50, the one that the stored element refers to.
    dossiers.SetDernierIdent(0x4F);
    TypeDossierProgression dossier = dossiers.NouvelArticle();
    dossier.NumeroProgression = 5;
    ASSERT_EQ(dossiers.Creer(dossier), 1u);
    auto& contenus = FImage.Base->Table<TXiContenuDeCours>();
    // An element names its content by kind and ident; this association sends the kind of lesson
    // contents to their table.
    FImage.Base->AssocParGenre().Associer(&InfoType<TypeGenreElementCDT>(), tGECDT_ContenuDeCours,
                                          &contenus);
    ASSERT_EQ(LigneAvecIdent(contenus, 0x60), 1u);
  }

  // Kept out of SetUp so that a test can add the links either before or after reading the element,
  // which is the difference under test.
  void LierProfesseurs() {
    auto& liens = FImage.Base->Table<TXiRelationProgressionProfesseur>();
    // For progression 5, teacher 1 is linked but is not an owner, and of the owners 3 and 2 the
    // lowest number, 2, is expected although it comes last. Teacher 1 owns only progression 6, so
    // the choice must take both the progression and the owner flag into account.
    const struct {
      uint32_t Progression;
      uint32_t Professeur;
      bool Proprietaire;
    } liensEssai[] = {{5, 1, false}, {5, 3, true}, {6, 1, true}, {5, 2, true}};
    for (const auto& un : liensEssai) {
      TypeRelationProgressionProfesseur lien = liens.NouvelArticle();
      lien.NumeroProgression = un.Progression;
      lien.NumeroProfesseur = un.Professeur;
      lien.Proprietaire = un.Proprietaire;
      ASSERT_NE(liens.Creer(lien), 0u);
    }
  }

  // Ident, folder 0x50, lesson content 0x60, order, public.
  TRef<IErreur> LireElement() {
    // The row of this format names no teacher: the owner has to be found from folder 0x50, its
    // progression 5 and that progression's teachers.
    const Octets ligne = Entier(0x70) + Entier(0x50) + Octets{tGECDT_ContenuDeCours} +
                         Entier(0x60) + Entier(2) + Octets{1};
    const Octets bloc = Entier(0x70) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
    return FImage.LireBloc("RELATIONDOSSIERPROGRESSIONELEMENT", std::string(Vue(bloc)));
  }

  // Row 1 exists only after LireElement. It is fetched again at each call, so a change made by the
  // converter is seen.
  const TypeRelationDossierProgressionElement& Element() {
    return FImage.Base->Table<TXiRelationDossierProgressionElement>().Donnees(1);
  }

  // Version 22 selects the reader for before 23. GoogleTest builds a new fixture for each test, so
  // the links added by one are not seen by the other.
  TBaseEtImage FImage = ImageQuestionnairesEtManuels({22, 0, 0, 0}, PQS_CALVANE);
};

TEST_F(ElementsDeProgressionAvant23, TeachersReadFirstGiveTheLowestOwner) {
  // The links exist before the element is read, so the reader can find the owner at once and
  // reports no error.
  LierProfesseurs();
  const TRef<IErreur> erreur = LireElement();
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(FImage.Base->Table<TXiRelationDossierProgressionElement>().NombreArticles(), 1u);
  // Teacher 2, the lowest owner of progression 5, and not teacher 1, who has a lower number but
  // only shares it.
  EXPECT_EQ(Element().NumeroProfesseur, 2u);
  EXPECT_EQ(Element().NumeroElementCDT, 1u);
  EXPECT_EQ(Element().Ordre, 2);
  EXPECT_TRUE(Element().EstPublic);
}

TEST_F(ElementsDeProgressionAvant23, TeachersReadAfterAreGivenByTheConverter) {
  // Without any link the owner cannot be found: the reader reports it but keeps the row, with
  // teacher 0, for the converter to complete.
  const TRef<IErreur> erreur = LireElement();
  EXPECT_NE(Messages(erreur).find("Professeur propriétaire d'élement de progression inexistant"),
            std::string::npos)
      << Messages(erreur);
  ASSERT_EQ(FImage.Base->Table<TXiRelationDossierProgressionElement>().NombreArticles(), 1u);
  EXPECT_EQ(Element().NumeroProfesseur, 0u);

  // Stands for a base in which the teachers' links come after the elements.
  LierProfesseurs();
  TDictionnaireConvertisseurs* convertisseurs = FImage.Ruz->Convertisseurs();
  ASSERT_NE(convertisseurs, nullptr);
  TRef<IErreur> conversion;
  // Only the teachers' table triggers it.
  convertisseurs->TraiterPostTable(&TXiRelationDossierProgressionElement::ClasseStatique(),
                                   conversion);
  EXPECT_EQ(Element().NumeroProfesseur, 0u);
  // Called for the class of the teachers' links, the converter gives the element the same owner,
  // 2, as the other reading order does.
  convertisseurs->TraiterPostTable(&TXiRelationProgressionProfesseur::ClasseStatique(), conversion);
  EXPECT_FALSE(conversion) << Messages(conversion);
  EXPECT_EQ(Element().NumeroProfesseur, 2u);
}

// Reading the stored quizzes of a base where creation is allowed runs the
// installer of the publishers' quizzes, which imports a publisher's quiz file
// and exercise base through the server's own quiz service.
TEST(QuestionnairesStockes, ReadingTheQuizzesInstallsThePublishersFiles) {
  // mkdtemp replaces the six X in place, so it needs a modifiable text, and the path may be used
  // only after the call.
  std::string modele = (fs::path(testing::TempDir()) / "qcm_lecture_XXXXXX").string();
  ASSERT_NE(mkdtemp(modele.data()), nullptr);
  const fs::path racine = modele;
  // The school base itself: its quiz model makes the imports.
  const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  auto ruz = CreerPossede<TRuzBaseMrv>(
      *base, 0, Creer<essai::TListeFormatsVide>(), TypeVersion{24, 0, 0, 0},
      std::vector<TInstanciateurTable>{InstanciateurTableMrv("QCMEDITEUR"),
                                       InstanciateurTableMrv("QCM")});
  // The product is set before the readers are instantiated, since their choice depends on product
  // and version.
  ruz->SetProduitLu(PQS_CALVANE);
  ruz->InstancierPourVersion({24, 0, 5, 0}, true);
  auto& fichiers = TableDeBase<TXiFichierExterne>(*base);
  // Both kinds of file are placed under the temporary folder: the publishers' files are looked for
  // in one subfolder and the quizzes are stored in the other. This has to be declared before the
  // reading that starts the installer.
  fichiers.DeclarerGenre({kGenreFichierQCMEditeurs, racine.string(), "Editeurs"});
  fichiers.DeclarerGenre({kGenreFichierQCM, racine.string(), "QCM"});
  // The name of this subfolder becomes the publisher's name, by which the test finds the publisher
  // below.
  const fs::path dossier = racine / "Editeurs" / "Nathan";
  fs::create_directories(dossier);
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before it is read. Its category gives the quiz the label Laves.
  std::ofstream(dossier / "laves.xml")
      << "<quiz><question type=\"category\"><category><text>Laves</text></category></question>"
         "<question type=\"shortanswer\"><name><text>Q</text></name><questiontext><text>Roche "
         "?</text></questiontext><answer fraction=\"100\"><text>basalte</text></answer>"
         "</question></quiz>";
  // The second form of file, an exercise base. Its exercise points to a notion, which belongs to a
  // domain, and their titles make the label Terre - Roches that is expected below.
  std::ofstream(dossier / "base.xml")
      << "<bdExoInteract xmlns:exo=\"http://editeur.example/dtd/exo\" "
         "xmlns:voc=\"http://editeur.example/dtd/voc\"><voc:matieres><voc:matiere id=\"m\">"
         "SVT</voc:matiere></voc:matieres><voc:domaines><voc:domaine id=\"d\" matieres=\"m\">"
         "Terre</voc:domaine></voc:domaines><voc:notions><voc:notion id=\"n\" domaines=\"d\">"
         "<voc:notionTitre>Roches</voc:notionTitre></voc:notion></voc:notions>"
         "<exo:QCMU notions=\"n\" type=\"qcm\"><exo:consigne><p>Des roches ?</p></exo:consigne>"
         "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">granite</exo:itemQCMU><exo:itemQCMU "
         "valCorrige=\"1\">basalte</exo:itemQCMU></exo:listItemQCMU></exo:QCMU></bdExoInteract>";
  // The quiz table is still empty when it is written to this stream. The quizzes found at the end
  // therefore come from the installer and not from the stored data.
  TMemoryStream bloc;
  {
    // The inner block ends the writer's life before the stream is read again.
    TBinaryFormatter ecrivain(bloc);
    ruz->GetRuzDonneeParNom("QCM")->Serialiser(ecrivain, TFSTout::Format());
  }
  // Writing left the position at the end; reading must start from the beginning.
  bloc.SetPosition(0);
  TBinaryFormatter lecteur(bloc);
  // The reading state surrounds the call, so the table is read as part of loading a base, and it
  // is switched off before the results are looked up.
  ruz->ActiverEtat(TRuzBase::kEtatLectureDonnees);
  ruz->GetRuzDonneeParNom("QCM")->Deserialiser(lecteur, TFSTout::Format());
  ruz->DesactiverEtat(TRuzBase::kEtatLectureDonnees);
  auto& qcms = TableDeBase<TXiQCM>(*base);
  const uint32_t editeur = TableDeBase<TXiQCMEditeur>(*base).EditeurDeNom("Nathan");
  ASSERT_NE(editeur, 0u);
  // An imported quiz file can be found by its publisher and file name. A result of 0 would mean
  // that the file was not imported.
  const uint32_t laves = qcms.QCMDeFichier(GPQ_Editeur, editeur, "laves.xml");
  ASSERT_NE(laves, 0u);
  EXPECT_EQ(qcms.Donnees(laves).Libelle, "Laves");
  // The quiz made from the exercise base is looked up by its label, built from the domain and the
  // notion.
  const uint32_t roches = qcms.QCMDeLibelle(GPQ_Editeur, editeur, "Terre - Roches");
  ASSERT_NE(roches, 0u);
  // A row is not enough: the quiz made from the exercise base must also have its file on disk.
  EXPECT_TRUE(fichiers.FichierPhysiqueExiste(qcms.Donnees(roches).NumeroFichierExterne));
  // The storage base is destroyed first, before the folder that the file kinds point to is removed
  // and before the base it refers to goes out of scope.
  ruz.reset();
  fs::remove_all(racine);
}

}  // namespace
}  // namespace calvane
