// The account pages: a parent's view of his child's login and a pupil's gadget page.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "http/cryptage/HttpCryptage.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa (row 1, parent 20's) logs in as "lea.petit" with "Secret12"; row 3 is another family's.
class RequeteHttpComptesTest : public ::testing::Test {
 protected:
  RequeteHttpComptesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FLea = FPersonnes.Eleve("PETIT");
    FPersonnes.Eleve("MARTIN");
    FAutreFamille = FPersonnes.Eleve("DURAND");
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("lea.petit");
    compte.MotDePasse.Creer("Secret12");
    FCompte = comptes.Creer(compte);
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    TypeEleve lea = eleves.Donnees(FLea);
    lea.Prenom = "Léa";
    lea.NumeroAuthentifiant = FCompte;
    eleves.Modifier(FLea, lea);
  }

  TRegistreWebEssai::TAppelWeb CompteEleve(uint32_t AEleve) {
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_CompteEleve});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_CompteEleve, {}, {{"N", std::to_string(FLea)}, {"G", 4}});
    donnees["xml"] = R"(<PageCompteEleve><Eleve N=")" + std::to_string(AEleve) +
                     R"(" G="4"/></PageCompteEleve>)";
    return FRegistre.AppelWeb(*session, "PageCompteEleve", std::move(donnees));
  }
  static std::string Valeur(const boost::json::object& ADonnees, const char* ANom) {
    const boost::json::value* valeur = ADonnees.if_contains(ANom);
    return valeur ? std::string(valeur->at("V").as_string()) : "(absent)";
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FLea = 0;
  uint32_t FAutreFamille = 0;
  uint32_t FCompte = 0;
};

TEST_F(RequeteHttpComptesTest, AParentSeesHisChildsLoginAndPasswordUnlessHidden) {
  const auto appel = CompteEleve(FLea);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(Valeur(appel.Donnees(), "Identifiant"), "lea.petit");
  EXPECT_EQ(Valeur(appel.Donnees(), "MotDePasse"), "Secret12");

  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  TypeAuthentifiant compte = comptes.Donnees(FCompte);
  compte.MasquerMDP = true;
  comptes.Modifier(FCompte, compte);
  const auto masque = CompteEleve(FLea);
  EXPECT_EQ(Valeur(masque.Donnees(), "Identifiant"), "lea.petit");
  EXPECT_EQ(Valeur(masque.Donnees(), "MotDePasse"), "(absent)");
}

TEST_F(RequeteHttpComptesTest, AnotherFamilysPupilIsRefusedWithTheRightsMessage) {
  const auto refus = CompteEleve(FAutreFamille);
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_FALSE(refus.Donnees().contains("MotDePasse"));
}

TEST_F(RequeteHttpComptesTest, ThePupilsGadgetPageNamesHerPackageAndHerParameter) {
  auto session = FRegistre.SessionWeb(Espace_Eleve, FLea, {O::Onglet_CompteGadget});
  const auto appel = FRegistre.AppelWeb(*session, "PageCompteGadgets",
                                        TRegistreWebEssai::SigneeWeb(O::Onglet_CompteGadget));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  EXPECT_EQ(donnees.at("Gadget").at("L"), "CahierDeTexte_PETIT Léa.gadget")
      << boost::json::serialize(donnees);
  EXPECT_EQ(THttpCryptage::DecrypterParametreGadget(Valeur(donnees, "RessourcePourUrl")),
            TableDeBase<TXiEleve>(*FBase).IdentDeNumero(FLea));
}

}  // namespace
}  // namespace calvane
