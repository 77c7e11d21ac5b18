/*
 * Checks that precisions on a course are deleted when their index has no primary precision of the
 * teacher. The fixture looks up one course with both a teacher and a class and keeps the two
 * links; the test plants precisions on them under several indexes, runs the check once and looks
 * at which rows remain. Teacher and class link must belong to the same course, because a primary
 * precision on the one is what covers the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_SaisiePrecision.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// A course of the school with its teacher and its class, and precisions on
// their links.
class PrecisionsDeGroupe : public testing::Test {
 protected:
  // Walks through the courses by rank until one has both kinds of link, and takes the first of
  // each. Finding such a course is the only way out of the loop, so the generated school must
  // contain one.
  PrecisionsDeGroupe() {
    auto& liens = FEcole.Table<TXiRelationCoursRessource>();
    for (int32_t rang = 0; FLienProfesseur == 0 || FLienClasse == 0; ++rang) {
      const uint32_t cours = FEcole.CoursSimpleNormal(rang);
      const auto professeurs = liens.NumerosDeCoursEtGenre(cours, Professeur);
      const auto classes = liens.NumerosDeCoursEtGenre(cours, Classe);
      if (professeurs.empty() || classes.empty()) continue;
      FLienProfesseur = professeurs.front();
      FLienClasse = classes.front();
    }
  }
  // Writes one precision on the given link; index and form are the two values the check decides
  // on.
  uint32_t Precision(uint32_t ALien, int32_t AIndice, TypeFormePrecision AForme) {
    auto& precisions = FEcole.Table<TXiSaisiePrecision>();
    TypeSaisiePrecision ligne = precisions.NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroRelationCoursRessource = ALien;
    ligne.IndiceGroupePrecision = AIndice;
    ligne.FormePrecision = AForme;
    return precisions.TCustomXi::Creer(&ligne);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  uint32_t FLienProfesseur = 0;
  uint32_t FLienClasse = 0;
};

// Index 1 has the teacher's primary precision, so the class precision of index 1 stays. Index 2
// has only a class precision and index 3 only an exclusive one of the teacher, so both of these
// go.
TEST_F(PrecisionsDeGroupe, APrecisionWithoutTheTeachersPrimaryOfItsIndexIsDeleted) {
  const uint32_t primaire = Precision(FLienProfesseur, 1, fpRessourcePrimaire);
  const uint32_t couverte = Precision(FLienClasse, 1, fpClasseAPartager);
  const uint32_t orpheline = Precision(FLienClasse, 2, fpClasseAPartager);
  const uint32_t exclusive = Precision(FLienProfesseur, 3, fpRessourceExclusive);
  // The row is expected to be gone later, so it must first be certain that it was created.
  ASSERT_NE(exclusive, 0u);
  TRef<IErreur> mere;
  TVerificateurSaisiePrecision::VerifierSaisiesSansProfPrimaire(*FEcole.FBase, mere);
  auto& precisions = FEcole.Table<TXiSaisiePrecision>();
  EXPECT_TRUE(precisions.ArticleExiste(primaire));
  EXPECT_TRUE(precisions.ArticleExiste(couverte));
  EXPECT_FALSE(precisions.ArticleExiste(orpheline));
  // A teacher's precision that is not primary needs a primary one too.
  EXPECT_FALSE(precisions.ArticleExiste(exclusive));
  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr("TVerificateurPrecisionsSansProf>TXiSaisiePrecision>" +
                                 std::to_string(orpheline) +
                                 "> Précision d'indice 2 pour lequel aucun prof primaire\r\n"
                                 "Suppression article effectuée¤"));
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(couverte) + ">")));
}

}  // namespace
}  // namespace calvane
