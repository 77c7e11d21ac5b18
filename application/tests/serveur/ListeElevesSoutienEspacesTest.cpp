// The pupils of a support lesson as the teacher's browser receives them through the listener.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <utility>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration base's support lesson of 4A, in week 10 at the Monday lesson's slot, and
// its teacher's list of the lesson's pupils.
class EspacesApplicationServeurHttpSoutien
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  uint32_t CoursSoutien() {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
    for (uint32_t lien : liens)
      if (liens.Donnees(lien).GenreRessource == TypeGenreRessource::PartieDivision)
        return liens.Donnees(lien).NumeroCours;
    return 0;
  }

  // The list of week 10, as its reply's XML.
  std::string ListeElevesSoutien(uint32_t ACours) {
    boost::json::object reponse;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      boost::json::object appel =
          SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object());
      appel["xml"] = "<ListeElevesGAEV><cours N=\"" +
                     std::to_string(TableDeBase<TXiCours>(*FBaseServeur).IdentDeNumero(ACours)) +
                     "\"/><numeroSemaine>10</numeroSemaine></ListeElevesGAEV>";
      reponse = AppelerRacine(navigateur, "ListeElevesGAEV", appel);
    });
    EXPECT_FALSE(reponse.empty());
    EXPECT_FALSE(reponse.contains("_Signature_") &&
                 reponse.at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(reponse);
    return reponse.empty() ? std::string() : XmlDeReponse(reponse);
  }

  // Where the pupil's element starts in the list, and the element; npos when he is not listed.
  std::pair<size_t, std::string> ElementEleve(const std::string& AXml, uint32_t AEleve) {
    const std::string ouverture =
        "<Eleve N=\"" + std::to_string(TableDeBase<TXiEleve>(*FBaseServeur).IdentDeNumero(AEleve)) +
        "\"";
    const size_t debut = AXml.find(ouverture);
    if (debut == std::string::npos) return {debut, {}};
    return {debut, AXml.substr(debut, AXml.find("</Eleve>", debut) - debut)};
  }
};

// The demonstration base's teacher lists the pupils of his support course of 4A for a week
// through the listener: Léa is in the course's part, the whole week.
TEST_F(EspacesApplicationServeurHttpSoutien, ASupportCoursePupilListGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t coursSoutien = CoursSoutien();
  ASSERT_TRUE(lea != 0 && coursSoutien != 0);
  const std::string xml = ListeElevesSoutien(coursSoutien);
  const auto [position, suite] = ElementEleve(xml, lea);
  ASSERT_NE(position, std::string::npos) << xml;
  EXPECT_EQ(suite.find("<classe T=\"3\">4A</classe>"), suite.find("<classe")) << xml;
  EXPECT_NE(suite.find("<estTotalementDesGroupes T=\"2\">true"), std::string::npos) << xml;
  EXPECT_NE(suite.find("<estLibre T=\"2\">false"), std::string::npos) << xml;
}

// The demonstration base with Tom BERNARD beside Léa PETIT in 4A.
class EspacesApplicationServeurHttpSoutienDemo : public EspacesApplicationServeurHttpSoutien {
 protected:
  EspacesApplicationServeurHttpSoutienDemo() { FOptionsDonnees = {"--base-demo-deux-eleves"}; }

  // A one-slot absence of the pupil, APlaces after the lesson's slot of week 10.
  void Absence(uint32_t AEleve, uint32_t ACours, uint32_t APlaces) {
    auto* base = dynamic_cast<TBaseXiMrv*>(&*FBaseServeur);
    ASSERT_NE(base, nullptr);
    const auto* places = base->Requetes<TRequetesPlaces>();
    ASSERT_NE(places, nullptr);
    auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
    const uint32_t place =
        places->PlaceAnnee(cours.PlaceReelle(cours.Donnees(ACours)), 10) + APlaces;
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBaseServeur);
    ASSERT_FALSE(motifs.ListeNumeros().Items().empty());
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBaseServeur);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = AEleve;
    absence.NumeroMotif = absence.NumeroMotifParent = motifs.ListeNumeros().Items().front();
    absence.PlaceDebut = absence.PlaceFin = place;
    absences.Creer(absence);
  }
};

// Tom is away at the lesson itself, Léa only on the Tuesday after: Tom is listed away, Léa not;
// and Tom, entered after Léa, comes first by name.
TEST_F(EspacesApplicationServeurHttpSoutienDemo, APupilAwayOnAnotherDayAttendsAndTheListIsByName) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  const uint32_t cours = CoursSoutien();
  ASSERT_TRUE(lea != 0 && tom != 0 && cours != 0);
  ASSERT_LT(lea, tom);
  Absence(tom, cours, 0);
  const auto* places = dynamic_cast<TBaseXiMrv*>(&*FBaseServeur)->Requetes<TRequetesPlaces>();
  Absence(lea, cours, places->PlacesParJour());
  const std::string xml = ListeElevesSoutien(cours);
  const auto [positionTom, eleveTom] = ElementEleve(xml, tom);
  const auto [positionLea, eleveLea] = ElementEleve(xml, lea);
  ASSERT_NE(positionTom, std::string::npos) << xml;
  ASSERT_NE(positionLea, std::string::npos) << xml;
  EXPECT_LT(positionTom, positionLea) << xml;
  EXPECT_NE(eleveTom.find("<estAbsent T=\"2\">true"), std::string::npos) << eleveTom;
  EXPECT_NE(eleveTom.find("<genreAbsent T=\"20\">1</genreAbsent>"), std::string::npos) << eleveTom;
  EXPECT_NE(eleveTom.find("Élève absent du "), std::string::npos) << eleveTom;
  EXPECT_NE(eleveLea.find("<estAbsent T=\"2\">false"), std::string::npos) << eleveLea;
  EXPECT_EQ(eleveLea.find("genreAbsent"), std::string::npos) << eleveLea;
}

}  // namespace
}  // namespace calvane::espaces_essai
