#include <gtest/gtest.h>

#include <string>

#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {
namespace {

struct CasNom {
  int32_t Mode;
  std::string Professeur;  // Mme DUPONT Jean (one first name)
  std::string Eleve;       // M. MARTIN JEAN-PIERRE MARIE / Luc / Paul
};

// Every layout for a person with one first name and for a pupil with three.
class NomSelonChaqueMode : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomSelonChaqueMode, SuitLaDisposition) {
  const CasNom& c = GetParam();
  const TypeNomIndividu professeur{.Civilite = "Mme", .Nom = "DUPONT", .Prenom = "Jean"};
  const TypeNomIndividu eleve{.Civilite = "M.",
                              .Nom = "MARTIN",
                              .Prenom = "JEAN-PIERRE MARIE",
                              .Prenom2 = "Luc",
                              .Prenom3 = "Paul",
                              .AvecTroisPrenoms = true};
  EXPECT_EQ(NomSelonModeNomEtPrenom(professeur, c.Mode), c.Professeur) << c.Mode;
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, c.Mode), c.Eleve) << c.Mode;
}

INSTANTIATE_TEST_SUITE_P(
    Dispositions, NomSelonChaqueMode,
    ::testing::Values(
        CasNom{MNP_Nom, "DUPONT", "MARTIN"}, CasNom{MNP_Civ_Nom, "Mme DUPONT", "M. MARTIN"},
        CasNom{MNP_Prenom, "Jean", "JEAN-PIERRE MARIE"},
        CasNom{MNP_Nom_Prenom, "DUPONT Jean", "MARTIN JEAN-PIERRE MARIE"},
        CasNom{MNP_Civ_Nom_Prenom, "Mme DUPONT Jean", "M. MARTIN JEAN-PIERRE MARIE"},
        CasNom{MNP_Nom_IPrenom, "DUPONT J.", "MARTIN J."},
        CasNom{MNP_Civ_Nom_IPrenom, "Mme DUPONT J.", "M. MARTIN J."},
        CasNom{MNP_INom_IPrenom, "DJ", "MJ"}, CasNom{MNP_IPrenom_Nom, "J. DUPONT", "J. MARTIN"},
        CasNom{MNP_Civ_IPrenom_Nom, "Mme J. DUPONT", "M. J. MARTIN"},
        CasNom{MNP_Prenom_Nom, "Jean DUPONT", "JEAN-PIERRE MARIE MARTIN"},
        CasNom{MNP_Civ_Prenom_Nom, "Mme Jean DUPONT", "M. JEAN-PIERRE MARIE MARTIN"},
        CasNom{MNP_1er_Prenom, "Jean", "JEAN-PIERRE MARIE"}, CasNom{MNP_2eme_Prenom, "", "Luc"},
        CasNom{MNP_3eme_Prenom, "", "Paul"},
        CasNom{MNP_Prenoms, "Jean", "JEAN-PIERRE MARIE Luc Paul"},
        CasNom{MNP_Nom_Prenoms, "DUPONT Jean", "MARTIN JEAN-PIERRE MARIE Luc Paul"},
        CasNom{MNP_Civ_Nom_Prenoms, "Mme DUPONT Jean", "M. MARTIN JEAN-PIERRE MARIE Luc Paul"},
        CasNom{MNP_Nom_PremierPrenomFormatte, "DUPONT Jean", "MARTIN Jean-Pierre"},
        CasNom{MNP_PremierPrenomFormatte_Nom, "Jean DUPONT", "Jean-Pierre MARTIN"},
        CasNom{MNP_1er_PrenomFormatte, "Jean", "JEAN-PIERRE"}, CasNom{21, "", ""},
        CasNom{255, "", ""}));

TEST(ModeNomEtPrenom, SansCiviliteNiPrenomLaissePasDEspace) {
  const TypeNomIndividu nu{.Nom = "DUPONT"};
  EXPECT_EQ(NomSelonModeNomEtPrenom(nu, MNP_Civ_Nom), "DUPONT");
  EXPECT_EQ(NomSelonModeNomEtPrenom(nu, MNP_Civ_Nom_IPrenom), "DUPONT");
  EXPECT_EQ(NomSelonModeNomEtPrenom(nu, MNP_IPrenom_Nom), "DUPONT");
  EXPECT_EQ(NomSelonModeNomEtPrenom(nu, MNP_Prenom_Nom), "DUPONT");
  // The name's initial alone takes a full stop; nothing gives nothing.
  EXPECT_EQ(NomSelonModeNomEtPrenom(nu, MNP_INom_IPrenom), "D.");
  EXPECT_EQ(NomSelonModeNomEtPrenom(TypeNomIndividu{}, MNP_INom_IPrenom), "");
  // A civility without a name is trimmed to itself.
  EXPECT_EQ(NomSelonModeNomEtPrenom(TypeNomIndividu{.Civilite = "M."}, MNP_Civ_Nom), "M.");
}

TEST(ModeNomEtPrenom, InitialesEnMajusculesEntieres) {
  const TypeNomIndividu individu{.Nom = "ébert", .Prenom = "élodie"};
  EXPECT_EQ(NomSelonModeNomEtPrenom(individu, MNP_Nom_IPrenom), "ébert É.");
  EXPECT_EQ(NomSelonModeNomEtPrenom(individu, MNP_INom_IPrenom), "ÉÉ");
}

TEST(ModeNomEtPrenom, PrenomsDUnEleveSansDoubleEspace) {
  TypeNomIndividu eleve{.Nom = "MARTIN", .Prenom = "Léa", .AvecTroisPrenoms = true};
  // Only a first name: the same as the first-name layout.
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, MNP_Prenoms),
            NomSelonModeNomEtPrenom(eleve, MNP_Prenom));
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, MNP_Nom_Prenoms), "MARTIN Léa");
  eleve.Prenom2 = "";
  eleve.Prenom3 = "Anne";
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, MNP_Prenoms), "Léa Anne");
  eleve.Prenom = "";
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, MNP_Nom_Prenoms), "MARTIN Anne");
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, MNP_PremierPrenomFormatte_Nom), "MARTIN");
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, MNP_Nom_PremierPrenomFormatte), "MARTIN");
}

TEST(ModeNomEtPrenom, PremierPrenomCoupeAuPremierEspace) {
  const TypeNomIndividu eleve{.Prenom = "  Anne Marie ", .AvecTroisPrenoms = true};
  EXPECT_EQ(NomSelonModeNomEtPrenom(eleve, MNP_1er_PrenomFormatte), "Anne");
}

struct CasPrenom {
  std::string Prenom;
  std::string Formatte;
};

class PrenomFormatteSelon : public ::testing::TestWithParam<CasPrenom> {};

TEST_P(PrenomFormatteSelon, GardeLesInitialesDesParties) {
  EXPECT_EQ(PrenomFormatte(GetParam().Prenom), GetParam().Formatte);
}

INSTANTIATE_TEST_SUITE_P(
    Prenoms, PrenomFormatteSelon,
    ::testing::Values(CasPrenom{"JEAN-PIERRE MARIE", "Jean-Pierre"}, CasPrenom{"LÉA", "Léa"},
                      // A space among the first three characters does not stop the copy.
                      CasPrenom{"AL AMINE", "Al amine"},
                      // The first letter keeps its case.
                      CasPrenom{"éMILE", "émile"}, CasPrenom{"ANNE-ÉLISE", "Anne-Élise"},
                      CasPrenom{"", ""}));

}  // namespace
}  // namespace calvane
