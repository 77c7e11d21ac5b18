// A pupil's medical information in the parents' space.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa (row 1, parent 20's) eats at the canteen; her file names her doctor, her peanut allergy
// and her pork restriction.
class RequeteHttpInfosMedicalesTest : public ::testing::Test {
 protected:
  // Builds the medical file before the pupil's row is changed and before the items are made, since
  // its number goes into both. Two pupils are taken: one for the parent's own request, the other
  // for the refused one.
  RequeteHttpInfosMedicalesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FEleve = FPersonnes.Eleve("PETIT");
    FAutreEleve = FPersonnes.Eleve("MARTIN");
    TypeDossierMedical dossier;
    dossier.NomMedecin = "Dr Durand";
    dossier.TelephoneMedecin = "0102030405";
    const uint32_t numeroDossier = TableDeBase<TXiDossierMedical>(*FBase).Creer(dossier);
    auto& regimes = TableDeBase<TXiRegimeEleve>(*FBase);
    TypeRegimeEleve regime = regimes.NouvelArticle();
    regime.LibelleCourt = "DP";
    // The canteen answer of "true" rests on this regime, which the pupil receives below through
    // her active schooling.
    regime.GenreRegime = RepasDe(static_cast<TypeGenreRepasEleve>(0));
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    // The row is read, changed in two fields and written back, so the other values of the existing
    // pupil are kept.
    TypeEleve eleve = eleves.Donnees(FEleve);
    eleve.NumeroDossierMedical = numeroDossier;
    eleve.ScolariteActive.NumeroRegimeEleve = regimes.Creer(regime);
    eleves.Modifier(FEleve, eleve);
    // Makes one item and links it to the file only when ADansLeDossier is true. The relation is
    // filled by position, file number before item number, so a change in the order of its fields
    // must be followed here.
    const auto info = [&](const char* ALibelle, TypeGenreInfoMedicale AType, bool ADansLeDossier) {
      TypeInfoMedicale ligne;
      ligne.Libelle = ALibelle;
      ligne.TypeInfo = AType;
      const uint32_t numero = TableDeBase<TXiInfoMedicale>(*FBase).Creer(ligne);
      if (ADansLeDossier)
        TableDeBase<TXiRelationDossierInfoMedical>(*FBase).Creer(
            TypeRelationDossierInfoMedical{0, numeroDossier, numero, 0, false});
    };
    // Gluten is made first and left out of the file. It thus serves two checks: it must come after
    // Arachide despite its earlier row, and it must be shown as inactive.
    info("Gluten", IFM_Allergie, false);
    info("Arachide", IFM_Allergie, true);
    info("Porc", IFM_Restriction, true);
    info("Tétanos", IFM_Vaccination, true);
  }

  // Asks for the information of AEleve as parent 20. The signature names FEleve whatever the
  // argument, while the XML body names AEleve; with the other pupil the two differ, and it is the
  // body that must be refused. The whole call is returned so that a test can look at an error as
  // well as at data.
  TRegistreWebEssai::TAppelWeb Infos(uint32_t AEleve) {
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_InfoMedicale});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_InfoMedicale, {}, {{"N", std::to_string(FEleve)}, {"G", 4}});
    donnees["xml"] = R"(<PageInfoMedicales><Eleve N=")" + std::to_string(AEleve) +
                     R"(" G="4"/></PageInfoMedicales>)";
    return FRegistre.AppelWeb(*session, "PageInfoMedicales", std::move(donnees));
  }
  // "label:active" of each element.
  static std::vector<std::string> Liste(const boost::json::object& ADonnees, const char* ANom) {
    // Keeps the order of the answer, so a comparison with the result checks sorting too. An active
    // Arachide becomes "Arachide:true". A missing key makes at() throw, which fails the test.
    std::vector<std::string> liste;
    for (const boost::json::value& element : ADonnees.at(ANom).as_array())
      liste.push_back(std::string(element.at("L").as_string()) + ":" +
                      std::string(element.at("Actif").at("V").as_string()));
    return liste;
  }

  // The base must stay the first member: the persons and the registry are built from it, and
  // members are destroyed in reverse order, so it also outlives them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
};

TEST_F(RequeteHttpInfosMedicalesTest, TheFileTheCanteenAndEveryAllergyAndRestriction) {
  const auto appel = Infos(FEleve);
  // Stops here on an error, with the answer printed, before the at() calls below could throw on
  // missing keys.
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  EXPECT_EQ(donnees.at("NomMedecin").at("V"), "Dr Durand") << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("TelephoneMedecin").at("V"), "0102030405");
  EXPECT_EQ(donnees.at("MangeALaCantine").at("V"), "true");
  // Vaccinations are not shown; the allergies the file does not record are, as inactive; each
  // kind by label, whatever the order the items were made in.
  EXPECT_EQ(Liste(donnees, "Allergies"),
            (std::vector<std::string>{"Arachide:true", "Gluten:false"}));
  // The whole list is compared, so Tétanos, which the file does record, would be noticed if it
  // slipped in here or among the allergies.
  EXPECT_EQ(Liste(donnees, "Restrictions"), std::vector<std::string>{"Porc:true"});
}

// A parent names his own pupil only: another one is refused with the rights message.
TEST_F(RequeteHttpInfosMedicalesTest, AParentNamingAnotherPupilIsRefused) {
  const auto refus = Infos(FAutreEleve);
  // The signature is dereferenced on the next line, so a null one must end the test first.
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  // The message alone is not enough: the refused answer must not carry the other pupil's allergies
  // beside it.
  EXPECT_FALSE(refus.Donnees().contains("Allergies"));
}

}  // namespace
}  // namespace calvane
