/*
 * Checks what the constraint queries report for a teacher, class, class part, group or room, and
 * which resource's availability stands for that of another. The queries are bound to the same
 * tables that the tests fill, so a test inserts rows, keeps the numbers returned and asks about
 * those numbers. Rows go in from the referenced one to the referring one, because each link is
 * stored as a number. Where whole summaries are compared, a stray value in a field the test does
 * not mention also counts as a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/Requetes_Disponibilite.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// A new fixture object is built for every test, so rows inserted by one test are not there for the
// next.
class ContraintesRessource : public ::testing::Test {
 protected:
  // The article is taken by value, so filling in its identifier and names leaves the caller's copy
  // as it was.
  template <class X, class T>
  uint32_t Ligne(X& ATable, T AArticle) {
    // The increment comes first: the counter starts at 1000, so the first row gets 1001 and the
    // next 1002.
    AArticle.Ident = ++FDernierIdent;
    // Names are unique in their tables.
    if constexpr (requires { AArticle.Nom = std::string(); })
      if (AArticle.Nom.empty()) AArticle.Nom = "L" + std::to_string(FDernierIdent);
    // The requires test is settled at compile time and assigns nothing, and a row type without the
    // field skips the branch. Unlike Nom, which is kept when the caller has set it, these two
    // names are overwritten on each insert.
    if constexpr (requires { AArticle.NomCALVANE = std::string(); })
      AArticle.NomZAV = AArticle.NomCALVANE = "G" + std::to_string(FDernierIdent);
    // Only the numbers matter here: the references are not checked.
    const uint32_t numero = ATable.TCustomXi::Creer(&AArticle);
    // An ASSERT macro would not compile here, because it returns void from a function that must
    // return a number.
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // The preset 77 shows whether the query resets its output: for a missing resource the result is
  // compared with a default structure, and a leftover 77 would break that equality.
  TypeContraintesRessource Contraintes(TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeContraintesRessource contraintes;
    contraintes.NumeroRessource = 77;  // must be cleared
    FRequetes.ContraintesDeRessource(AGenre, ANumero, contraintes);
    return contraintes;
  }

  // Must stay ahead of the references and of FRequetes: members are initialised in declaration
  // order, the references are taken from this base, and the queries are built from the references.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiProfesseur& FProfesseurs = FBase->Table<TXiProfesseur>();
  TXiSalle& FSalles = FBase->Table<TXiSalle>();
  TXiGroupe& FGroupes = FBase->Table<TXiGroupe>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
  TXiContraintesClasse& FContraintesClasse = FBase->Table<TXiContraintesClasse>();
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiContraintesProfesseur& FContraintesProfesseur = FBase->Table<TXiContraintesProfesseur>();
  TRequetesContraintes FRequetes{
      FProfesseurs,          FSalles, FGroupes, FParties, FContraintesClasse, FClasses,
      FContraintesProfesseur};
  uint32_t FDernierIdent = 1000;
};

TEST_F(ContraintesRessource, ProfesseurAvecSesContraintes) {
  TypeContraintesProfesseur contraintes = FContraintesProfesseur.NouvelArticle();
  contraintes.TravailEnDemiJournee = true;
  contraintes.MaxHeuresParJour = 6;
  contraintes.JoursLibresGarantis = 2;
  contraintes.DemiJoursLibresGarantis = 3;
  contraintes.NombreHeuresEcourteesAuPlusTard = 4;
  contraintes.JoursConcernesDemiPension = 0x15;
  TypeProfesseur professeur = FProfesseurs.NouvelArticle();
  professeur.NombreDOccurences = 2;
  // The constraints row is inserted first because the teacher row holds its number.
  professeur.NumeroContraintes = Ligne(FContraintesProfesseur, contraintes);
  const uint32_t numero = Ligne(FProfesseurs, professeur);

  const TypeContraintesRessource resume = Contraintes(Professeur, numero);
  EXPECT_EQ(resume.GenreRessource, Professeur);
  EXPECT_EQ(resume.NumeroRessource, numero);
  EXPECT_EQ(resume.NombreDOccurences, 2u);
  EXPECT_TRUE(resume.TravailEnDemiJournee);
  EXPECT_EQ(resume.MaxHeuresParJour, 6u);
  EXPECT_EQ(resume.JoursLibresGarantis, 2u);
  EXPECT_EQ(resume.DemiJoursLibresGarantis, 3u);
  // This value is read twice, through the summary and through its own query, and both must give 3.
  EXPECT_EQ(FRequetes.DemiJoursLibresGarantis(Professeur, numero), 3u);
  EXPECT_EQ(FRequetes.NombreHeuresEcourteesAuPlusTard(Professeur, numero), 4u);
  EXPECT_EQ(FRequetes.JoursConcernesDemiPension(Professeur, numero), 0x15);
}

TEST_F(ContraintesRessource, ProfesseurSansLigneDeContraintesPrendLesDefauts) {
  TypeProfesseur professeur = FProfesseurs.NouvelArticle();
  professeur.NombreDOccurences = 1;
  // The test inserts no constraints row, so 999 refers to nothing and the summary has to fall back
  // on a new article's values.
  professeur.NumeroContraintes = 999;
  const uint32_t numero = Ligne(FProfesseurs, professeur);
  const TypeContraintesProfesseur defauts = FContraintesProfesseur.NouvelArticle();
  // Pins a default that is not zero. If it were 0, the comparison below would also pass on a
  // summary that had merely been cleared.
  ASSERT_EQ(defauts.MaxMatinsTravailles, 8u);
  const TypeContraintesRessource resume = Contraintes(Professeur, numero);
  EXPECT_EQ(resume.MaxMatinsTravailles, defauts.MaxMatinsTravailles);
  EXPECT_EQ(resume.MaxApresMidisTravailles, defauts.MaxApresMidisTravailles);
  EXPECT_EQ(resume.JoursConcernesDemiPension, defauts.JoursConcernesDemiPension);
}

// A class part carries its class's constraints under the kind TypeGenreRessource::Classe with
// its own number; the class row leaves the free days at 0.
TEST_F(ContraintesRessource, PartieDeClassePorteLesContraintesDeSaClasse) {
  TypeContraintesClasse contraintes = FContraintesClasse.NouvelArticle();
  contraintes.MaxHeuresMatin = 4;
  contraintes.JoursEcourtesAuPlusTotGarantis = 1;
  TypeClasse classe = FClasses.NouvelArticle();
  classe.NumeroContraintes = Ligne(FContraintesClasse, contraintes);
  const uint32_t numeroClasse = Ligne(FClasses, classe);
  TypePartieDeClasse partie = FParties.NouvelArticle();
  partie.NumeroClasse = numeroClasse;
  const uint32_t numeroPartie = Ligne(FParties, partie);

  // The expected summary is read from the class itself; only the number is then replaced by the
  // part's before the comparison.
  TypeContraintesRessource attendu = Contraintes(TypeGenreRessource::Classe, numeroClasse);
  EXPECT_EQ(attendu.MaxHeuresMatin, 4u);
  EXPECT_EQ(attendu.JoursEcourtesAuPlusTotGarantis, 1u);
  EXPECT_EQ(attendu.NombreDOccurences, 1u);
  EXPECT_EQ(attendu.JoursLibresGarantis, 0u);
  attendu.NumeroRessource = numeroPartie;
  EXPECT_EQ(Contraintes(PartieDivision, numeroPartie), attendu);
  // Both sides of the equality above come from the same query, so the kind is also checked against
  // a fixed value.
  EXPECT_EQ(Contraintes(PartieDivision, numeroPartie).GenreRessource, TypeGenreRessource::Classe);
}

TEST_F(ContraintesRessource, GroupesSallesEtRessourcesAbsentes) {
  const uint32_t groupe = Ligne(FGroupes, FGroupes.NouvelArticle());
  TypeSalle salle = FSalles.NouvelArticle();
  salle.NombreDOccurences = 3;
  const uint32_t numeroSalle = Ligne(FSalles, salle);

  // Fields not set here keep their defaults, so a group or room must report nothing beyond its
  // kind, its number and its occurrence count.
  TypeContraintesRessource attendu;
  attendu.GenreRessource = Groupe;
  attendu.NumeroRessource = groupe;
  attendu.NombreDOccurences = 1;
  EXPECT_EQ(Contraintes(Groupe, groupe), attendu);
  attendu.GenreRessource = Salle;
  attendu.NumeroRessource = numeroSalle;
  attendu.NombreDOccurences = 3;
  EXPECT_EQ(Contraintes(Salle, numeroSalle), attendu);
  // No row has the number 5000, and each of the five kinds must then give a default summary,
  // without even the kind or number asked for.
  for (TypeGenreRessource genre :
       {Professeur, Groupe, TypeGenreRessource::Classe, PartieDivision, Salle})
    EXPECT_EQ(Contraintes(genre, 5000), TypeContraintesRessource{}) << int(genre);
}

TEST_F(ContraintesRessource, RessourceDesDisponibilites) {
  // Built before the relation rows exist, so the expected roots are found only if the tables are
  // read at the time of the question.
  TRequetesDisponibilite requetes{FParties, FBase->Table<TXiRelationSalles>()};
  TXiRelationSalles& relations = FBase->Table<TXiRelationSalles>();
  const uint32_t classe = Ligne(FClasses, FClasses.NouvelArticle());
  TypePartieDeClasse partie = FParties.NouvelArticle();
  partie.NumeroClasse = classe;
  const uint32_t numeroPartie = Ligne(FParties, partie);
  const uint32_t racine = Ligne(FSalles, FSalles.NouvelArticle());
  const uint32_t groupe = Ligne(FSalles, FSalles.NouvelArticle());
  const uint32_t salle = Ligne(FSalles, FSalles.NouvelArticle());
  // Makes two levels: racine contains groupe, which contains salle, all three being rows of the
  // room table. From salle the search must climb twice, since stopping after one step would give
  // groupe.
  for (auto [membre, conteneur] : {std::pair{groupe, racine}, std::pair{salle, groupe}}) {
    TypeRelationSalles relation;
    relation.NumeroGroupe = conteneur;
    relation.NumeroSalle = membre;
    Ligne(relations, relation);
  }
  // A part answers with its class and a room with its topmost container; a resource with nothing
  // above it answers with itself. Teacher 9 has no row in this test and still comes back
  // unchanged.
  const struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeGenreRessourceEtNumero Attendu;
  } cas[] = {
      {PartieDivision, numeroPartie, {TypeGenreRessource::Classe, classe}},
      {Salle, salle, {Salle, racine}},
      {Salle, groupe, {Salle, racine}},
      {Salle, racine, {Salle, racine}},
      {TypeGenreRessource::Classe, classe, {TypeGenreRessource::Classe, classe}},
      {Professeur, 9, {Professeur, 9}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(requetes.RessourceDesDisponibilites(un.Genre, un.Numero), un.Attendu)
        << int(un.Genre) << " " << un.Numero;
}

}  // namespace
}  // namespace calvane
