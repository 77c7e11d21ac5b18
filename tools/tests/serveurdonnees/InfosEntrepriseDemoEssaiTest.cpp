/*
 * Checks the two entries an internship tutor can send: his company's details, through
 * AppliquerInfosEntrepriseDemo, and his appraisal, through AppliquerAppreciationFinDeStageDemo.
 * The fixture finds the tutor first and reaches the company and the internship link from his row,
 * and the tests read the tables again after each call. The base is kept from one test to the next
 * and these changes are not undone, so a test must not count on the company's first name or
 * address.
 */
#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/AppreciationFinDeStageDemoEssai.h"
#include "tools/serveurdonnees/EntrepriseDemoEssai.h"
#include "tools/serveurdonnees/InfosEntrepriseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// The demonstration's company of Léa's internship, added once to the kept base, with her tutor.
class EntrepriseDemo : public essai::TEssaiSaisieVieScolaireDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieVieScolaireDemo::SetUp();
    // A fatal failure in the parent's SetUp only returns from that function, so without this check
    // the lines below would go on with a base that may not be ready.
    if (HasFatalFailure()) return;
    // A static local is initialised once in the program, so the company is added by the first test
    // that gets here and found again by the later ones.
    static const bool ajoutee = [this] {
      AjouterEntrepriseDemo(*FBase);
      return true;
    }();
    ASSERT_TRUE(ajoutee);
    auto& maitres = TableDeBase<TXiMaitreDeStage>(*FBase);
    for (const uint32_t numero : maitres.ListeNumeros().Items())
      if (maitres.Donnees(numero).Nom == "LEROY") FLeroy = numero;
    // Must pass before the tutor's row is read for his company's number.
    ASSERT_NE(FLeroy, 0u);
    FEntreprise = maitres.Donnees(FLeroy).NumeroEntreprise;
    auto& liens = TableDeBase<TXiRelationStageMaitreDeStage>(*FBase);
    // The link is found by its tutor's number; if he had several, the last one visited would be
    // kept.
    for (const uint32_t numero : liens.ListeNumeros().Items())
      if (liens.Donnees(numero).NumeroMaitreDeStage == FLeroy) FLien = numero;
    ASSERT_NE(FLien, 0u);
  }
  boost::json::object Saisie(uint32_t AUtilisateur, int64_t AGenre, boost::json::object AInfos) {
    return essai::SaisieEnClair(AUtilisateur, AGenre,
                                boost::json::object{{"Entreprise", std::move(AInfos)}});
  }
  const TypeEntreprise& Entreprise() {
    return TableDeBase<TXiEntreprise>(*FBase).Donnees(FEntreprise);
  }
  // The address is not on the company's row but on the contact row it points to.
  std::string Adresse1() {
    return TableDeBase<TXiCoordonnees>(*FBase).Donnees(Entreprise().NumeroCoordonnees).Adresse1;
  }

  uint32_t FLeroy = 0, FEntreprise = 0, FLien = 0;
};

// The tutor's changes of his company's name, address and numbers are its own; a detail he leaves
// out stays as it was.
TEST_F(EntrepriseDemo, TheTutorChangesHisCompanysDetails) {
  const auto commandes = AppliquerInfosEntrepriseDemo(
      Saisie(FLeroy, KGenreMaitreDeStage,
             boost::json::object{{"RaisonSociale", "Librairie du Centre-Ville"},
                                 {"Adresse1", "14 rue des Lilas"}}));
  ASSERT_TRUE(commandes.has_value());
  // The name belongs to the company's row and the address to its contact row: one entry touching
  // both is expected to give two commands.
  EXPECT_EQ(commandes->size(), 2u);
  EXPECT_EQ(Entreprise().RaisonSociale, "Librairie du Centre-Ville");
  EXPECT_EQ(Adresse1(), "14 rue des Lilas");
  // Absent from the entry, so it must still hold the demonstration's value.
  EXPECT_EQ(Entreprise().NoSIRET, "12345678900011");
}

// An entry of no tutor, changing nothing, emptying the company's name or too long changes
// nothing.
TEST_F(EntrepriseDemo, AnEntryOfNoTutorOrOutOfBoundsIsRefused) {
  // A copy, not a reference into the row, so that a later write could not change it too. It is
  // read here because the name depends on whether the test above has run.
  const std::string avant = Entreprise().RaisonSociale;
  // The cases with a bad name or fax also carry an acceptable address. Finding "Refusée" in the
  // base would mean that part of a refused entry had been written.
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"professeur", Saisie(1, KGenreEnseignant, boost::json::object{{"Adresse1", "Refusée"}})},
      {"tuteur inconnu",
       Saisie(999999, KGenreMaitreDeStage, boost::json::object{{"Adresse1", "Refusée"}})},
      {"rien", Saisie(FLeroy, KGenreMaitreDeStage, boost::json::object{})},
      {"nom vide", Saisie(FLeroy, KGenreMaitreDeStage,
                          boost::json::object{{"RaisonSociale", " "}, {"Adresse1", "Refusée"}})},
      {"trop long",
       Saisie(FLeroy, KGenreMaitreDeStage,
              boost::json::object{{"Adresse1", "Refusée"},
                                  {"Fax", std::string(KLongueurMaxInfoEntrepriseDemo + 1, '0')}})},
      {"pas un texte", Saisie(FLeroy, KGenreMaitreDeStage,
                              boost::json::object{{"Adresse1", "Refusée"}, {"Fax", 12}})}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerInfosEntrepriseDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Entreprise().RaisonSociale, avant) << cas.Cas;
    EXPECT_NE(Adresse1(), "Refusée") << cas.Cas;
  }
}

// The tutor's appraisal of the internship he tutors is his link's; of another it is refused.
TEST_F(EntrepriseDemo, TheTutorsAppraisalIsHisLinks) {
  // Read from the tutor's own link, so the first entry names an internship he does tutor.
  const uint32_t stage =
      TableDeBase<TXiRelationStageMaitreDeStage>(*FBase).Donnees(FLien).NumeroStage;
  // The user is the same tutor in both entries, leaving only the internship and the text to
  // differ.
  const auto saisie = [&](uint32_t AStage, const char* ATexte) {
    return essai::SaisieEnClair(
        FLeroy, KGenreMaitreDeStage,
        boost::json::object{{"Stage", boost::json::object{{"N", std::to_string(AStage)}}},
                            {"Appreciation", ATexte}});
  };
  ASSERT_TRUE(AppliquerAppreciationFinDeStageDemo(saisie(stage, "Très bonne stagiaire.")));
  EXPECT_EQ(TableDeBase<TXiRelationStageMaitreDeStage>(*FBase).Donnees(FLien).Appreciation,
            "Très bonne stagiaire.");
  EXPECT_FALSE(AppliquerAppreciationFinDeStageDemo(saisie(999999, "Refusée")));
  // The text accepted above is still there, so the refused entry did not fall back on the tutor's
  // own link.
  EXPECT_EQ(TableDeBase<TXiRelationStageMaitreDeStage>(*FBase).Donnees(FLien).Appreciation,
            "Très bonne stagiaire.");
}

}  // namespace
}  // namespace calvane
