// The company page of the internship tutors' space, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

// The tutor the test sessions know (row 30) and the company's responsible (row 29) work at
// ACME; the tutors before them work elsewhere. Pupil 3 is in internship with tutor 30.
class RequeteHttpInformationsEntrepriseTest : public ::testing::Test {
 protected:
  RequeteHttpInformationsEntrepriseTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    for (int eleve = 0; eleve < 3; ++eleve) FPersonnes.Eleve("ELEVE" + std::to_string(eleve));
    auto& entreprises = TableDeBase<TXiEntreprise>(*FBase);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    TypeEntreprise entreprise = entreprises.NouvelArticle();
    entreprise.Ident = 400;
    entreprise.RaisonSociale = "ACME";
    entreprise.NoSIRET = "12345678900011";
    entreprise.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
    // The company's own references are not this test's subject: the row goes in unchecked.
    FEntreprise = entreprises.TCustomXi::Creer(&entreprise);
    auto& maitres = TableDeBase<TXiMaitreDeStage>(*FBase);
    for (uint32_t rang = 1; rang <= 30; ++rang) {
      TypeMaitreDeStage maitre = maitres.NouvelArticle();
      maitre.Ident = 500 + rang;
      maitre.Nom = "TUTEUR" + std::to_string(rang);
      maitre.EstResponsableEntreprise = rang == 29;
      maitre.EstMaitreDeStage = rang == 30;
      maitre.NumeroEntreprise = rang >= 29 ? FEntreprise : 0;
      TypeCoordonnees adresse = coordonnees.NouvelArticle();
      adresse.EmailAutorise = rang == 30;
      maitre.NumeroCoordonnees = coordonnees.Creer(adresse);
      FMaitres[rang] = maitres.TCustomXi::Creer(&maitre);
    }
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEntreprise = 0;
  uint32_t FMaitres[31] = {};
};

TEST_F(RequeteHttpInformationsEntrepriseTest, TheTutorsCompanyWithItsResponsibleAndContacts) {
  ASSERT_EQ(FMaitres[30], 30u);
  auto session =
      FRegistre.SessionWeb(Espace_Entreprise, 30, {TypeGenreOngletInternet::Onglet_Entreprise});
  const auto appel =
      FRegistre.AppelWeb(*session, "InfosEntreprise",
                         TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_Entreprise,
                                                      {}, {{"N", "3"}, {"G", 4}}));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::value* valeur = appel.Reponse.if_contains("xml");
  ASSERT_NE(valeur, nullptr) << boost::json::serialize(appel.Reponse);
  const std::string xml(valeur->at("V").as_string());
  EXPECT_NE(xml.find("<RaisonSociale T=\"3\">ACME</RaisonSociale>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<SIRET T=\"3\">12345678900011</SIRET>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Responsable N=\"" +
                     std::to_string(TableDeBase<TXiMaitreDeStage>(*FBase).IdentDeNumero(29))),
            std::string::npos)
      << xml;
  // The two tutors of the company, no other.
  size_t contacts = 0;
  for (size_t position = xml.find("<Contact "); position != std::string::npos;
       position = xml.find("<Contact ", position + 1))
    ++contacts;
  EXPECT_EQ(contacts, 2u) << xml;
  EXPECT_NE(xml.find("<EstMaitreDeStage T=\"2\">true</EstMaitreDeStage>"), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Civilites"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<AvecSaisieListes T=\"2\">false</AvecSaisieListes>"), std::string::npos)
      << xml;
}

}  // namespace
}  // namespace calvane
