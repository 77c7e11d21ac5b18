#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceEleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Two pupils of the generated school, whose absences the tests write.
class VerificateurAbsencesEleve : public testing::Test {
 protected:
  VerificateurAbsencesEleve() {
    for (uint32_t eleve : FEcole.Table<TXiEleve>().ListeNumeros())
      (FEleve == 0 ? FEleve : FAutreEleve) = eleve;
  }
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceEleve ligne = Table().NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroEleve = AEleve;
    ligne.NumeroMotif = FEcole.Table<TXiMotifAbsenceEleve>().MotifNonEncoreConnu();
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    return Table().TCustomXi::Creer(&ligne);
  }
  TXiAbsenceEleve& Table() { return FEcole.Table<TXiAbsenceEleve>(); }
  std::string Verifier() {
    TRef<IErreur> mere;
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(*FEcole.FBase, mere);
    return Messages(mere);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
};

TEST_F(VerificateurAbsencesEleve, AChainGoesIntoItsFirstAbsenceAtTheGreatestEnd) {
  // B overlaps A; C starts at B's last place; D starts after; the other
  // pupil's absence overlaps A's places only.
  const uint32_t a = Absence(FEleve, 10, 20);
  const uint32_t b = Absence(FEleve, 15, 30);
  const uint32_t c = Absence(FEleve, 30, 34);
  const uint32_t d = Absence(FEleve, 50, 60);
  const uint32_t autre = Absence(FAutreEleve, 12, 18);
  const std::string rapport = Verifier();
  ASSERT_TRUE(Table().ArticleExiste(a));
  EXPECT_EQ(Table().Donnees(a).PlaceDebut, 10u);
  EXPECT_EQ(Table().Donnees(a).PlaceFin, 34u);
  EXPECT_FALSE(Table().ArticleExiste(b));
  EXPECT_FALSE(Table().ArticleExiste(c));
  EXPECT_EQ(Table().Donnees(d).PlaceFin, 60u);
  EXPECT_EQ(Table().Donnees(autre).PlaceFin, 18u);
  EXPECT_THAT(rapport, HasSubstr("TVerificateurChevauchementAbsenceEleve>TXiAbsenceEleve>" +
                                 std::to_string(a) +
                                 "> 2 absence(s) chevauche(nt) l'absence courante.\r\n2 "
                                 "absence(s) a/ont été supprimée(s).¤"));
  for (uint32_t numero : {b, c, d, autre})
    EXPECT_THAT(rapport, testing::Not(HasSubstr(">" + std::to_string(numero) + ">")));
}

TEST_F(VerificateurAbsencesEleve, AnOpenAbsenceKeepsTheMergedOneOpen) {
  const uint32_t a = Absence(FEleve, 10, 20);
  const uint32_t ouverte = Absence(FEleve, 18, TXiAbsenceEleve::kPlaceFinOuverte);
  const uint32_t apres = Absence(FEleve, 40, 45);
  Verifier();
  EXPECT_EQ(Table().Donnees(a).PlaceFin, TXiAbsenceEleve::kPlaceFinOuverte);
  EXPECT_FALSE(Table().ArticleExiste(ouverte));
  // Everything after an open absence lies within it.
  EXPECT_FALSE(Table().ArticleExiste(apres));
}

TEST_F(VerificateurAbsencesEleve, SeparateAbsencesAddNothing) {
  const size_t nombre = Table().NombreArticles();
  Absence(FEleve, 10, 20);
  Absence(FEleve, 21, 30);
  Absence(FAutreEleve, 10, 20);
  EXPECT_EQ(Verifier(), "");
  EXPECT_EQ(Table().NombreArticles(), nombre + 3);
}

}  // namespace
}  // namespace calvane
