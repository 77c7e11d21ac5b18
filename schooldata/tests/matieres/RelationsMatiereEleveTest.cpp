/*
 * Checks the links between pupils and subjects, each held for a year and at a rank. The fixture
 * prepares three subjects in a test base, and its helper creates links whose refusal shows up as
 * an exception. One test reads the links back in several orders, the other tries those that must
 * not be created.
 */
#include <gtest/gtest.h>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/tests/eleves/RequetesEleveEssai.h"

namespace calvane {
namespace {

class RelationsMatiereEleve : public ::testing::Test {
 protected:
  // The body runs after the member initialisers, so the three subjects already exist when the
  // forbidden values are declared.
  RelationsMatiereEleve() { FEssai.FBase->DeclarerValeursInterdites(); }
  uint32_t Matiere(std::string ALibelle) {
    TypeMatiere matiere = FMatieres.NouvelArticle();
    // Copied here and moved on the next line; the other way round the label would be empty.
    matiere.Libelle = ALibelle;
    matiere.Code = std::move(ALibelle);
    return FMatieres.Creer(matiere);
  }
  uint32_t Lien(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre) {
    TypeRelationMatiereEleve lien = FLiens.NouvelArticle();
    lien.GenreAnnee = AAnnee;
    lien.NumeroEleve = AEleve;
    lien.NumeroMatiere = AMatiere;
    lien.Ordre = AOrdre;
    return FLiens.Creer(lien);
  }

  essai::TRequetesEleveEssai FEssai{{cCacheEnsemble}, 2};
  TXiMatiere& FMatieres = FEssai.FBase->Table<TXiMatiere>();
  TXiRelationMatiereEleve& FLiens = FEssai.FBase->Table<TXiRelationMatiereEleve>();
  // Calls Matiere, which uses FMatieres, so the subjects must stay declared below the tables.
  uint32_t FMaths = Matiere("Maths");
  uint32_t FFrancais = Matiere("Francais");
  uint32_t FArts = Matiere("Arts");
};

TEST_F(RelationsMatiereEleve, APupilsSubjectsByYearAndRank) {
  // Created in rank order 3, 1, 2, so the sorted lists below cannot come from creation order.
  const uint32_t arts = Lien(IA_EnCours, 1, FArts, 3);
  const uint32_t maths = Lien(IA_EnCours, 1, FMaths, 1);
  const uint32_t francais = Lien(IA_EnCours, 1, FFrancais, 2);
  const uint32_t avant = Lien(IA_Precedente, 1, FMaths, 1);
  const uint32_t autre = Lien(IA_EnCours, 2, FMaths, 1);
  EXPECT_EQ(FLiens.RelationDEleveEtMatiere(IA_EnCours, 1, FFrancais), francais);
  EXPECT_EQ(FLiens.RelationDEleveEtMatiere(IA_Precedente, 1, FFrancais), 0u);
  // The starting rank is included: from 2 the list holds ranks 2 and 3.
  EXPECT_EQ(FLiens.RelationsDEleveDepuisOrdre(1, IA_EnCours, 2),
            (std::vector<uint32_t>{francais, arts}));
  EXPECT_EQ(FLiens.MatieresDEleveDepuisOrdre(1, IA_EnCours, 0),
            (std::vector<uint32_t>{FMaths, FFrancais, FArts}));
  EXPECT_EQ(FLiens.MatieresDEleveDepuisOrdre(1, IA_Precedente, 0), std::vector<uint32_t>{FMaths});
  // Three links of the current year and one of the previous; the fifth link belongs to pupil 2.
  EXPECT_EQ(FLiens.RelationsDEleve(1).size(), 4u);
  // The year sorts before the pupil: pupil 2's current link comes ahead of pupil 1's previous one,
  // though created after it.
  const std::vector<uint32_t> deMaths = FLiens.RelationsDeMatiere(FMaths);
  EXPECT_EQ(deMaths, (std::vector<uint32_t>{maths, autre, avant}));
}

TEST_F(RelationsMatiereEleve, OneSubjectPerRankAndNeverTheEmptySubject) {
  Lien(IA_EnCours, 1, FMaths, 1);
  // The same rank in the same year, the same subject twice.
  EXPECT_ANY_THROW(Lien(IA_EnCours, 1, FFrancais, 1));
  EXPECT_ANY_THROW(Lien(IA_EnCours, 1, FMaths, 2));
  // Rank 1 is taken in the current year only, so the previous year may use it.
  EXPECT_NE(Lien(IA_Precedente, 1, FFrancais, 1), 0u);
  // Rank 5 is free, which leaves the subject as the reason for the refusal.
  EXPECT_ANY_THROW(Lien(IA_EnCours, 1, FMatieres.MatiereVide(), 5));
}

}  // namespace
}  // namespace calvane
