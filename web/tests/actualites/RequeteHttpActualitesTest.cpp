// The news page of the spaces: the categories and the items published today for the reader.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Today is day 46000 of the test clock; the teacher reads the items addressed to him.
class RequeteHttpActualitesTest : public ::testing::Test {
 protected:
  // FPersonnes is already built when this body starts, so its account, regime and template precede
  // the special rows. Those rows must in turn precede the teacher, who takes his profile from
  // them.
  RequeteHttpActualitesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("DUPONT");
    FSorties = Categorie("Sorties", true, 0);
    TypeFichierExterne image = TableDeBase<TXiFichierExterne>(*FBase).NouvelArticle();
    image.CheminRelatif = "photos.jpg";
    Categorie("Photos", true, TableDeBase<TXiFichierExterne>(*FBase).Creer(image));
    Categorie("Interne", false, 0);
  }

  // AImage is the number of an external file row, or 0 for a category without a picture.
  uint32_t Categorie(const std::string& ANom, bool APubliee, uint32_t AImage) {
    auto& categories = TableDeBase<TXiInternetCategorie>(*FBase);
    TypeInternetCategorie categorie = categories.NouvelArticle();
    categorie.Nom = ANom;
    categorie.Publiee = APubliee;
    categorie.NumeroFichierExterne = AImage;
    return categories.Creer(categorie);
  }
  // An item addressed to the teacher, published until AFin.
  void Actualite(const std::string& ATitre, TDateTime AFin,
                 TypeGenreReponseInternetInfosDiverses AGenre = Aucune) {
    auto& actualites = TableDeBase<TXiInternetInfosDiverses>(*FBase);
    TypeInternetInfosDiverses actualite = actualites.NouvelArticle();
    actualite.NumeroCategorie = FSorties;
    actualite.Titre = ATitre;
    actualite.GenreReponse = AGenre;
    // Publication starts ten days before the clock's day, so AFin alone decides whether the item
    // is still current.
    actualite.DateDePublicationDebut = 45990;
    actualite.DateDePublicationFin = AFin;
    actualite.InfoPubliee = true;
    TypeInternetRelationActualitePublic relation;
    // The item is created first because the relation stores its number; this relation is what
    // addresses the item to the teacher.
    relation.NumeroInternetActualite = actualites.Creer(actualite);
    relation.GenrePublic = InternetPublic_Professeur;
    relation.NumeroPublic = FProfesseur;
    TableDeBase<TXiInternetRelationActualitePublic>(*FBase).Creer(relation);
  }
  // Opens a new session on each call, with the news tab as its only authorised tab, and returns
  // the text under "xml" then "V". If either is missing the result is empty, which makes the
  // tests' searches for expected text fail.
  std::string Xml() {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Actualites});
    const auto appel = FRegistre.AppelWeb(*session, "PageActualites",
                                          TRegistreWebEssai::SigneeWeb(O::Onglet_Actualites));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // Declaration order matters: the members below bind to *FBase, and the registry also to
  // FHorloge. Being destroyed in reverse order, the registry goes before the clock and the base.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FSorties = 0;
};

TEST_F(RequeteHttpActualitesTest, UnreadFirstThenThePublishedCategoriesWithTheirPicture) {
  const std::string xml = Xml();
  const size_t nonLues = xml.find(R"(<Categorie L="Non lues"/>)");
  const size_t sorties = xml.find(R"(L="Sorties")");
  const size_t photos = xml.find(R"(L="Photos")");
  // ASSERT rather than EXPECT, since the three positions are compared and used as search starts
  // below, where npos would mean nothing.
  ASSERT_NE(nonLues, std::string::npos) << xml;
  ASSERT_NE(sorties, std::string::npos) << xml;
  ASSERT_NE(photos, std::string::npos) << xml;
  EXPECT_LT(nonLues, sorties);
  EXPECT_LT(sorties, photos);
  // "Interne" is the category created with APubliee false, so its name must not appear anywhere in
  // the page.
  EXPECT_EQ(xml.find("Interne"), std::string::npos) << xml;
  // Photos has a picture, Sorties none.
  EXPECT_NE(xml.find(">true</Image>", photos), std::string::npos) << xml;
  EXPECT_NE(xml.find(">false</Image>", sorties), std::string::npos) << xml;
}

TEST_F(RequeteHttpActualitesTest, OnlyTodaysItemsAndNoQuestionOutsideTheParentsSpace) {
  // The clock stands at 46000.25, already past 46000, and the item is still expected: the end date
  // counts as a whole day. The next one, ending at 45999, is over.
  Actualite("Sortie au musée", 46000);
  Actualite("Hier fini", 45999);
  // Has the same dates and reader as the first item and differs only in its reply kind, so its
  // absence can only come from that kind.
  Actualite("Sondage", 46000, static_cast<TypeGenreReponseInternetInfosDiverses>(1));
  const std::string xml = Xml();
  // The searched text stops before the accented letter, so the check does not depend on how the
  // XML writes it.
  EXPECT_NE(xml.find("Sortie au mus"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Hier fini"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Sondage"), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane
