#include <gtest/gtest.h>

#include <string>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/RequetesVisu_Departement.h"
#include "schooldata/visu/RequetesVisu_Etablissement.h"
#include "schooldata/visu/RequetesVisu_Pays.h"
#include "schooldata/visu/RequetesVisu_Ville.h"

namespace calvane {
namespace {

struct CasTelephone {
  std::string Texte;
  std::string Groupe;
};

class GrouperTelephoneSelon : public ::testing::TestWithParam<CasTelephone> {};

TEST_P(GrouperTelephoneSelon, CinqPairesOuTexteNettoye) {
  EXPECT_EQ(TRequetesVisuCoordonnees::GrouperTelephone(GetParam().Texte), GetParam().Groupe);
}

INSTANTIATE_TEST_SUITE_P(Telephones, GrouperTelephoneSelon,
                         ::testing::Values(CasTelephone{"0123456789", "01 23 45 67 89"},
                                           // Eleven characters: trimmed only.
                                           CasTelephone{"+3312345678", "+3312345678"},
                                           CasTelephone{" +33123456789 ", "+33123456789"},
                                           // Short: the four spaces stay.
                                           CasTelephone{"01234", "01 23 4  "}, CasTelephone{"", ""},
                                           CasTelephone{"   ", ""}));

TEST(RequetesVisuCoordonneesSeules, IndicatifSeulementAvecUnNumero) {
  EXPECT_EQ(TRequetesVisuCoordonnees::TelephoneAvecIndicatif("0612345678", " 33 ", true),
            "(33) 06 12 34 56 78");
  EXPECT_EQ(TRequetesVisuCoordonnees::TelephoneAvecIndicatif("0612345678", "", true),
            "06 12 34 56 78");
  EXPECT_EQ(TRequetesVisuCoordonnees::TelephoneAvecIndicatif("0612345678", "33", false),
            "06 12 34 56 78");
  EXPECT_EQ(TRequetesVisuCoordonnees::TelephoneAvecIndicatif("", "33", true), "");
}

TEST(RequetesVisuCoordonneesSeules, CodeDepartementCourt) {
  EXPECT_EQ(TRequetesVisuVille::CodeDepartementCourt("075"), "75");
  EXPECT_EQ(TRequetesVisuVille::CodeDepartementCourt("971"), "971");
  EXPECT_EQ(TRequetesVisuVille::CodeDepartementCourt("2B"), "2B");
  EXPECT_EQ(TRequetesVisuVille::CodeDepartementCourt("07"), "07");
}

class RequetesVisuAdresses : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  const uint32_t FParis = Table<TXiDepartement>().Creer(TypeDepartement{0, "075", "Paris"});
  const uint32_t FCorse = Table<TXiDepartement>().Creer(TypeDepartement{0, "2B", "Haute-Corse"});
  const uint32_t FVilleParis = Table<TXiVille>().Creer(TypeVille{0, "Paris", FParis, ""});
  const uint32_t FBastia = Table<TXiVille>().Creer(TypeVille{0, "Bastia", FCorse, ""});
  const uint32_t FGeneve = Table<TXiVille>().Creer(TypeVille{0, " Genève ", 0, ""});
  const uint32_t FSuisse = Table<TXiPays>().Creer(TypePays{0, "CH", "Suisse", "Suisse"});
};

TEST_F(RequetesVisuAdresses, VilleEtDepartement) {
  auto& visu = Requetes<TRequetesVisuVille>();
  EXPECT_EQ(visu.VilleEtDepartement(FVilleParis), "Paris (75)");
  EXPECT_EQ(visu.VilleEtDepartement(FBastia), "Bastia (2B)");
  EXPECT_EQ(visu.VilleEtDepartement(FGeneve), " Genève ");
  EXPECT_EQ(visu.VilleEtDepartement(FGeneve + 40), "");
  EXPECT_EQ(&Requetes<TRequetesVisuDepartement>().Departements(), &Table<TXiDepartement>());
}

TEST_F(RequetesVisuAdresses, TextesDUneFicheDeCoordonnees) {
  auto& visu = Requetes<TRequetesVisuCoordonnees>();
  TypeCoordonnees fiche;
  fiche.NumeroVille = FGeneve;
  fiche.NumeroPays = FSuisse;
  fiche.TelephoneFixe = "0123456789";
  fiche.AutreTelephone = "0987654321";
  fiche.TelephonePortable = {"41", "0612345678"};
  fiche.Email = "a@b.ch";
  const uint32_t numero = Table<TXiCoordonnees>().Creer(fiche);
  EXPECT_EQ(visu.Ville(numero), " Genève ");
  EXPECT_EQ(visu.Pays(numero), "Suisse");
  EXPECT_EQ(visu.TelephoneFixe(numero, true), "01 23 45 67 89");
  EXPECT_EQ(visu.TelephoneFixe(numero, false), "0123456789");
  EXPECT_EQ(visu.AutreTelephone(numero, true), "09 87 65 43 21");
  EXPECT_EQ(visu.TelephonePortable(numero, 0), "0612345678");
  EXPECT_EQ(visu.TelephonePortable(numero, 1), "06 12 34 56 78");
  EXPECT_EQ(visu.TelephonePortable(numero, 2), "(41) 06 12 34 56 78");
  EXPECT_EQ(visu.TelephonePortable(numero, 3), "");
  EXPECT_EQ(visu.IndicatifTelPortable(numero), "41");
  EXPECT_EQ(visu.Email(numero), "a@b.ch");
  // A missing record gives empty texts.
  EXPECT_EQ(visu.Ville(numero + 40), "");
  EXPECT_EQ(visu.Pays(numero + 40), "");
  EXPECT_EQ(visu.TelephonePortable(numero + 40, 2), "");
}

TEST_F(RequetesVisuAdresses, NomCompletDUnEtablissement) {
  auto& visu = Requetes<TRequetesVisuEtablissement>();
  auto& etablissements = Table<TXiEtablissement>();
  TypeCoordonnees fiche;
  fiche.NumeroVille = FGeneve;
  TypeEtablissement complet = etablissements.NouvelArticle();
  complet.Nom = "Lycée Rousseau";
  complet.Sigle = "LR";
  complet.NumeroRNE = "0751234A";
  complet.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(fiche);
  const uint32_t numero = etablissements.Creer(complet);
  EXPECT_EQ(visu.NomComplet(numero, true, true), "0751234A - LR Lycée Rousseau -  Genève ");
  EXPECT_EQ(visu.NomComplet(numero, false, false), "LR Lycée Rousseau");
  EXPECT_EQ(visu.Ville(numero), "Genève");
  TypeEtablissement nu = etablissements.NouvelArticle();
  nu.Nom = "Collège";
  const uint32_t seul = etablissements.Creer(nu);
  EXPECT_EQ(visu.NomComplet(seul, true, true), "Collège");
  EXPECT_EQ(visu.Nom(seul), "Collège");
  EXPECT_EQ(visu.NomComplet(seul + 40, true, true), "");
}

}  // namespace
}  // namespace calvane
