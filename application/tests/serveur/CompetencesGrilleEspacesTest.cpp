// The teachers' competence grid through the listener: a competence shown alone, with the
// evaluations beside it as the browser receives them.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/competences/TableMrv_Competence.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration with the grid published to the teachers and Léa's competence evaluations of
// last year, one in maths and one in physics, on "Calculer mentalement".
class EspacesApplicationServeurHttpGrilleCompetencesDemo
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  EspacesApplicationServeurHttpGrilleCompetencesDemo() {
    FOptionsDonnees = {"--base-demo-competences-historiques"};
  }
  template <class TXi>
  std::string Ident(uint32_t ANumero) const {
    return std::to_string(TableDeBase<TXi>(*FBaseServeur).IdentDeNumero(ANumero));
  }
  template <class TXi>
  uint32_t Premier() const {
    for (uint32_t numero : TableDeBase<TXi>(*FBaseServeur)) return numero;
    return 0;
  }
  // The last row of the loaded base whose field AChamp holds AValeur; 0 when none.
  template <class TXi, class F>
  uint32_t Ligne(F AChamp, const std::string& AValeur) const {
    auto& table = TableDeBase<TXi>(*FBaseServeur);
    uint32_t trouvee = 0;
    for (uint32_t numero : table)
      if (table.Donnees(numero).*AChamp == AValeur) trouvee = numero;
    return trouvee;
  }
  // DUPONT's maths grid of 4A on "Calculer mentalement", as the browser receives it.
  boost::json::object GrilleDuCalculMental() {
    auto& evaluations = TableDeBase<TXiEvaluation>(*FBaseServeur);
    const uint32_t evaluation = Premier<TXiEvaluation>();
    const uint32_t calcul = Ligne<TXiCompetence>(&TypeCompetence::CodeReference, "M3.1");
    if (evaluation == 0 || calcul == 0) return {};
    const std::string xmlAppel =
        "<PageCompetencesEnGrille><Palier N=\"" + Ident<TXiPalier>(Premier<TXiPalier>()) +
        "\"/><Pilier N=\"" + Ident<TXiPilierDeCompetence>(Premier<TXiPilierDeCompetence>()) +
        "\"/><Service N=\"" + Ident<TXiService>(evaluations.GetService(evaluation)) +
        "\"/><Ressource N=\"" + Ident<TXiClasse>(evaluations.ClasseDeLEvaluation(evaluation)) +
        "\" G=\"1\"/><Competence N=\"" + Ident<TXiCompetence>(calcul) +
        "\" G=\"25\"/></PageCompetencesEnGrille>";
    return AppelXmlDeDupont("PageCompetencesEnGrille",
                            TypeGenreOngletInternet::Onglet_Competences_Grille, xmlAppel);
  }
};

// DUPONT's maths grid of 4A on the one competence: after his evaluation of this year comes Léa's
// maths evaluation of last year, with its subject; her physics one is another service's.
TEST_F(EspacesApplicationServeurHttpGrilleCompetencesDemo,
       ACompetenceAloneListsLastYearsEvaluationOfTheServicesSubject) {
  const uint32_t anneeDerniere = Ligne<TXiEvaluationHistorique>(&TypeEvaluationHistorique::Libelle,
                                                                "Calcul mental de l'an dernier");
  ASSERT_NE(anneeDerniere, 0u);
  const boost::json::object grille = GrilleDuCalculMental();
  ASSERT_FALSE(grille.empty());
  ASSERT_FALSE(AvecErreur(grille)) << boost::json::serialize(grille);
  const std::string xml = XmlDeReponse(grille);
  const size_t liste = xml.find("<ListeCompetences>");
  ASSERT_NE(liste, std::string::npos) << xml;
  const std::string competencesListees = xml.substr(liste, xml.find("</ListeCompetences>") - liste);
  const size_t cetteAnnee = competencesListees.find("<Competence G=\"29\"");
  const size_t anDernier = competencesListees.find(
      "<Competence G=\"35\" N=\"" + Ident<TXiEvaluationHistorique>(anneeDerniere) +
      "\" L=\"Calcul mental de l'an dernier\"><ElementPilier ");
  ASSERT_NE(anDernier, std::string::npos) << competencesListees;
  EXPECT_LT(cetteAnnee, anDernier) << competencesListees;
  EXPECT_NE(competencesListees.find("L=\"MATHEMATIQUES\"/>", anDernier), std::string::npos)
      << competencesListees;
  EXPECT_EQ(competencesListees.find("Mesures de l'an dernier"), std::string::npos)
      << competencesListees;
}

// The maths pillar is official at stage 3: DUPONT, main teacher of 4A with its entry right,
// validates its domain as a whole; and the levels come by the order the school gives them, its
// own "Fragile" before "Acquis" although made after it.
TEST_F(EspacesApplicationServeurHttpGrilleCompetencesDemo,
       AnOfficialPillarsDomainIsEnteredAndTheLevelsComeInTheirOrder) {
  const boost::json::object grille = GrilleDuCalculMental();
  ASSERT_FALSE(grille.empty());
  ASSERT_FALSE(AvecErreur(grille)) << boost::json::serialize(grille);
  const std::string xml = XmlDeReponse(grille);
  EXPECT_NE(xml.find("<AvecSaisieItems T=\"2\">true</AvecSaisieItems>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<AvecSaisieDomaine T=\"2\">true</AvecSaisieDomaine>"), std::string::npos)
      << xml;
  const size_t liste = xml.find("<ListeNiveauxDAcquisitions>");
  ASSERT_NE(liste, std::string::npos) << xml;
  const size_t fragile = xml.find("L=\"Fragile\"", liste);
  const size_t acquis = xml.find("L=\"Acquis\"", liste);
  ASSERT_NE(fragile, std::string::npos) << xml;
  ASSERT_NE(acquis, std::string::npos) << xml;
  EXPECT_LT(fragile, acquis) << xml.substr(liste);
}

}  // namespace
}  // namespace calvane::espaces_essai
