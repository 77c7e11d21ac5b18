#include <gtest/gtest.h>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {
namespace {

class UtilitaireMrvImpressionCommunTest : public ::testing::Test, public essai::TBaseXiMrvEssai {};

TEST_F(UtilitaireMrvImpressionCommunTest, LaCleDUnEleveNeDonneSaNaissanceQueSIlEnAUne) {
  const uint32_t eleve = NouvelEleve("PETIT");
  EXPECT_EQ(TCleUnique::StrEleve(*FBase, eleve, " - "), "PETIT") << "no separator alone";
  TypeEleve petit = Table<TXiEleve>().Donnees(eleve);
  petit.Prenom = "Léa";
  petit.InfoNaissance.Date = EncoderDate(2012, 1, 9);
  Table<TXiEleve>().TCustomXi::Modifier(eleve, &petit);
  EXPECT_EQ(TCleUnique::StrEleve(*FBase, eleve, " - "), "PETIT Léa - 09/01/2012");
  EXPECT_EQ(TCleUnique::StrEleve(*FBase, 9999, " "), "");
}

TEST_F(UtilitaireMrvImpressionCommunTest,
       LAnneeScolaireNommeSesDeuxAnneesCivilesQuandElleLesCouvre) {
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  annee.InitialiserDepuisDates(EncoderDate(2014, 9, 1), EncoderDate(2015, 7, 4), true);
  EXPECT_EQ(LibelleAnneeScolaire(*FBase), "Année scolaire : 2014/2015");
  annee.InitialiserDepuisDates(EncoderDate(2015, 1, 5), EncoderDate(2015, 12, 18), true);
  EXPECT_EQ(LibelleAnneeScolaire(*FBase), "Année scolaire : 2015");
}

}  // namespace
}  // namespace calvane
