// The canteen menus' page, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Lunches are published Monday to Friday, dinners (when published at all) on Monday and
// Tuesday only.
class RequeteHttpMenusTest : public ::testing::Test {
 protected:
  RequeteHttpMenusTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("PROF");
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    annee.SetPremiereDate(45999);
    FPremierJour = annee.GetDateDebutPremiereSemaine();
  }

  void PublierRepas(bool AMidi, bool ASoir) {
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    const auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, uint8_t AType = 0,
                           const std::string& AValeur = {}) {
      TypePublicationSurInternet ligne;
      ligne.IdentPere = APere;
      ligne.Nom = ANom;
      ligne.Indice = AIndice;
      ligne.TypeVariable = AType;
      ligne.Valeur = AValeur;
      ligne.Publie = true;
      return publication.Donnees(publication.Creer(ligne)).Ident;
    };
    const uint32_t onglet = noeud(noeud(0, "Onglets", 0), "Onglet", NumeroOnglet(O::Onglet_Menus));
    using P = TXiPublicationSurInternet;
    noeud(onglet, "AvecRepas", 0, P::KTypeBooleen, AMidi ? "true" : "false");
    noeud(onglet, "AvecRepas", 1, P::KTypeBooleen, ASoir ? "true" : "false");
    noeud(onglet, "JoursActif", 0, P::KTypeEnsemble, "[1..5]");
    noeud(onglet, "JoursActif", 1, P::KTypeEnsemble, "[1..2]");
  }

  uint32_t Repas(TDateTime ADate, const std::string& ANom, bool APublie,
                 const std::vector<std::pair<std::string, TypeGenrePlat>>& AAliments = {}) {
    auto& repas = TableDeBase<TXiInternetRepas>(*FBase);
    TypeInternetRepas ligne = repas.NouvelArticle();
    ligne.Date = ADate;
    ligne.Nom = ANom;
    ligne.Publie = APublie;
    const uint32_t numero = repas.Creer(ligne);
    auto& aliments = TableDeBase<TXiInternetAliment>(*FBase);
    auto& relations = TableDeBase<TXiInternetRelationRepasAliment>(*FBase);
    for (const auto& [nom, plat] : AAliments) {
      TypeInternetAliment aliment = aliments.NouvelArticle();
      aliment.Nom = nom;
      aliment.Plat = plat;
      TypeInternetRelationRepasAliment lien = relations.NouvelArticle();
      lien.NumeroInternetRepas = numero;
      lien.NumeroInternetAliment = aliments.Creer(aliment);
      relations.Creer(lien);
    }
    return numero;
  }

  std::string Menus(uint32_t ASemaine) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Menus});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Menus);
    donnees["xml"] =
        "<PageMenus><NumeroSemaine>" + std::to_string(ASemaine) + "</NumeroSemaine></PageMenus>";
    const auto appel = FRegistre.AppelWeb(*session, "PageMenus", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    return xml ? std::string(xml->at("V").as_string()) : std::string();
  }

  // The day nodes of the reply, each as its text.
  static std::vector<std::string> Jours(const std::string& AXml) {
    std::vector<std::string> jours;
    for (size_t debut = AXml.find("<Jours"); debut != std::string::npos;) {
      const size_t fin = AXml.find("</Jours>", debut);
      jours.push_back(AXml.substr(debut, fin - debut));
      debut = AXml.find("<Jours", fin);
    }
    return jours;
  }

  static std::string Date(TDateTime ADate) { return THttpChaine::TDateTimeToString(false, ADate); }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  TDateTime FPremierJour = 0;
};

TEST_F(RequeteHttpMenusTest, TheWeeksDaysWithTheirPublishedMealsAndDishesInOrder) {
  ASSERT_GT(FPremierJour, 0);
  PublierRepas(true, true);
  const TDateTime lundi = FPremierJour + 7;
  Repas(lundi, "Menu du lundi", true,
        {{"Tarte", Dessert}, {"Brie", Fromage}, {"Salade", Entree}, {"Poulet", PlatPrincipal}});
  // Dinners are not published on Wednesdays, but this one is published itself.
  Repas(lundi + 2.5, "Soir du mercredi", true, {{"Soupe", Entree}});
  Repas(lundi + 4, "Menu du vendredi", false, {{"Frites", Accompagnement}});
  Repas(FPremierJour + 29, "Menu de la semaine 5", true);
  Repas(FPremierJour - 3, "Avant l'année", true);
  const std::string xml = Menus(2);

  EXPECT_NE(xml.find("<AvecRepasMidi T=\"2\">true</AvecRepasMidi>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<AvecRepasSoir T=\"2\">true</AvecRepasSoir>"), std::string::npos) << xml;
  TypeDomaine domaine;
  domaine.AjouterSemaine(2);
  domaine.AjouterSemaine(5);
  EXPECT_NE(
      xml.find(">" + THttpChaine::TypeDomaineToStringCourte(domaine) + "</DomaineDePresence>"),
      std::string::npos)
      << xml;
  EXPECT_NE(xml.find(">[1..5]</JoursCantine>"), std::string::npos) << xml;

  // Monday to Friday; the week-end publishes nothing and has no row.
  const std::vector<std::string> jours = Jours(xml);
  ASSERT_EQ(jours.size(), 5u) << xml;
  for (int jour = 0; jour < 5; ++jour)
    EXPECT_NE(jours[jour].find(">" + Date(lundi + jour) + "</Date>"), std::string::npos)
        << jours[jour];
  const std::string& menuLundi = jours[0];
  EXPECT_NE(menuLundi.find("<Repas G=\"0\" L=\"Menu du lundi\""), std::string::npos) << menuLundi;
  const size_t entree = menuLundi.find("L=\"Salade\"");
  const size_t plat = menuLundi.find("L=\"Poulet\"");
  const size_t fromage = menuLundi.find("L=\"Brie\"");
  const size_t dessert = menuLundi.find("L=\"Tarte\"");
  ASSERT_NE(dessert, std::string::npos) << menuLundi;
  EXPECT_LT(entree, plat);
  EXPECT_LT(plat, fromage);
  EXPECT_LT(fromage, dessert);
  EXPECT_NE(menuLundi.find("<Plat G=\"5\">"), std::string::npos) << menuLundi;
  // A day without a row, its lunch published, has its date and no meal.
  EXPECT_EQ(jours[1].find("<Repas"), std::string::npos) << jours[1];
  EXPECT_NE(jours[2].find("<Repas G=\"1\" L=\"Soir du mercredi\""), std::string::npos) << jours[2];
  EXPECT_EQ(jours[3].find("<Repas"), std::string::npos) << jours[3];
  // An unpublished menu row gives its day and no meal.
  EXPECT_EQ(jours[4].find("<Repas"), std::string::npos) << jours[4];
}

TEST_F(RequeteHttpMenusTest, DinnersNotPublishedAtAllAreLeftOut) {
  PublierRepas(true, false);
  Repas(FPremierJour + 7.5, "Soir du lundi", true);
  const std::string xml = Menus(2);
  EXPECT_NE(xml.find("<AvecRepasSoir T=\"2\">false</AvecRepasSoir>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Soir du lundi"), std::string::npos) << xml;
  EXPECT_EQ(Jours(xml).size(), 5u) << xml;
}

}  // namespace
}  // namespace calvane
