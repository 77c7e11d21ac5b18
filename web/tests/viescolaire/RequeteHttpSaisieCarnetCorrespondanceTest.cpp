// A pupil's correspondence book: observations to the parents, then days without the book.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Fixture with one pupil, two teachers and one observation type of each kind. Observation stores
// rows in the inherited base and Carnet reads them back through a web call, so a test stores its
// rows first and asks for the book afterwards.
class RequeteHttpSaisieCarnetCorrespondanceTest : public ::testing::Test,
                                                  public TCahierDeTexteEssai {
 protected:
  RequeteHttpSaisieCarnetCorrespondanceTest() {
    FPetit = Eleve("PETIT", "Léa");
    FDupont = Professeur("DUPONT", "Jean");
    FBernard = Professeur("BERNARD", "Luc");
    auto& genres = TableDeBase<TXiObservation>(*FBase);
    // The genre also selects the field that keeps the new type's number: OVS_DefautCarnet fills
    // FDefaut, the other one FParents. A third entry in this list would overwrite FParents unless
    // that choice is extended too.
    for (const auto& [libelle, origine, genre] :
         {std::tuple{"Observation aux parents", OCO_Pre_ObservationParents, OVS_ObservationParent},
          std::tuple{"Oubli du carnet", OCO_Pre_DefautDeCarnet, OVS_DefautCarnet}}) {
      TypeObservation observation;
      observation.Libelle = libelle;
      observation.OrigineCreation = origine;
      observation.GenreObservation = genre;
      (genre == OVS_DefautCarnet ? FDefaut : FParents) = genres.Creer(observation);
    }
  }

  // Stores a published observation about FPetit and returns its number. AVu left at 0 stands for a
  // book page not yet seen, which the page writes as false instead of a date.
  uint32_t Observation(uint32_t AGenre, TDateTime ADate, uint32_t AAuteur, const char* ATexte,
                       TDateTime AVu = 0, TypeGenreIndividuAuteur AGenreAuteur = GIA_Professeur) {
    auto& observations = TableDeBase<TXiObservationIndividuEleve>(*FBase);
    TypeObservationIndividuEleve observation;
    observation.NumeroObservation = AGenre;
    observation.NumeroEleve = FPetit;
    observation.GenreIndividu = AGenreAuteur;
    observation.NumeroIndividu = AAuteur;
    observation.DTObservation = ADate;
    observation.Commentaire = ATexte;
    observation.DTVisuWeb = AVu;
    observation.PublicationWeb = true;
    return observations.Creer(observation);
  }
  // Opens a teacher session for DUPONT on the notebook tab, asks for the page of FPetit and
  // returns the XML text found under "xml" then "V". An answer without that text gives an empty
  // string, so the searches of the tests fail and print it.
  std::string Carnet() {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FDupont, {O::Onglet_Saisie_CarnetCorrespondance});
    boost::json::object donnees =
        TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_CarnetCorrespondance);
    donnees["xml"] = R"(<PageSaisieCarnetCorrespondance><Eleve N=")" + std::to_string(FPetit) +
                     R"(" G="4"/></PageSaisieCarnetCorrespondance>)";
    const auto appel =
        FRegistre.AppelWeb(*session, "PageSaisieCarnetCorrespondance", std::move(donnees));
    // A non-fatal check: the text is still extracted after an error, and the serialized answer
    // goes into the failure message.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // Declared before FRegistre, which is built from a reference to it; members are initialised in
  // the order of their declaration.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FPetit = 0, FDupont = 0, FBernard = 0, FParents = 0, FDefaut = 0;
};

// Two observations of one day come by author, then by text; the unseen one writes false.
TEST_F(RequeteHttpSaisieCarnetCorrespondanceTest, ListsTheObservationsThenTheMissingBooks) {
  // Half a day is added, so the observations are at noon and the view date jour + 1 reads
  // 07/10/2025 12:00:00.
  const TDateTime jour = EncoderDate(2025, 10, 6) + 0.5;
  // The rows of the first day are created in the reverse of the expected order: DUPONT, then
  // BERNARD's "Retards", then his "Absences". A page that followed the order of creation would
  // fail.
  const uint32_t dupont = Observation(FParents, jour, FDupont, "Bavardages");
  const uint32_t bernardB = Observation(FParents, jour, FBernard, "Retards", jour + 1);
  const uint32_t bernardA = Observation(FParents, jour, FBernard, "Absences");
  const uint32_t oubli = Observation(FDefaut, EncoderDate(2025, 10, 7), FDupont, "");
  // Outside the school year.
  Observation(FParents, EncoderDate(2025, 8, 20), FDupont, "Vacances");
  const std::string xml = Carnet();
  // The closing quote after the number keeps a search for 1 from stopping at 12.
  const size_t a = xml.find("<Observation G=\"1\" N=\"" + std::to_string(bernardA) + "\"");
  const size_t b = xml.find("<Observation G=\"1\" N=\"" + std::to_string(bernardB) + "\"");
  const size_t d = xml.find("<Observation G=\"1\" N=\"" + std::to_string(dupont) + "\"");
  const size_t o = xml.find("<Observation G=\"0\" N=\"" + std::to_string(oubli) + "\"");
  // These checks are fatal because npos is the largest size_t: with d not found, EXPECT_LT(b, d)
  // would pass wrongly.
  ASSERT_NE(a, std::string::npos) << xml;
  ASSERT_NE(b, std::string::npos) << xml;
  ASSERT_NE(d, std::string::npos) << xml;
  ASSERT_NE(o, std::string::npos) << xml;
  EXPECT_LT(a, b);
  EXPECT_LT(b, d);
  EXPECT_LT(d, o);
  // The search starts at the element's own position, so a VisuWeb written before it cannot satisfy
  // the check.
  EXPECT_NE(xml.find("<VisuWeb T=\"2\">false</VisuWeb>", a), std::string::npos) << xml;
  EXPECT_NE(xml.find("<VisuWeb T=\"7\">07/10/2025 12:00:00</VisuWeb>", b), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Demandeur G=\"3\" N=\"" + std::to_string(FBernard) + "\""),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("Vacances"), std::string::npos) << xml;
}

TEST_F(RequeteHttpSaisieCarnetCorrespondanceTest, AnAuthorOfAnotherKindHasNoName) {
  // The author number is 1 with the kind GIA_Administratif. The expected Demandeur then falls back
  // to G 0 with an empty label and carries no N at all.
  Observation(FParents, EncoderDate(2025, 10, 6), 1, "Réunion", 0, GIA_Administratif);
  const std::string xml = Carnet();
  EXPECT_NE(xml.find("<Demandeur G=\"0\" L=\"\"/>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane
