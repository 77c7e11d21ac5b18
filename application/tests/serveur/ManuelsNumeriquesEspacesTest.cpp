// The publisher's digital textbooks through the listener: a pupil's licence opens them to the
// pupil and to the family once it is in its opening state, not before.

#include <gtest/gtest.h>

#include <utility>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"

namespace calvane::espaces_essai {
namespace {

class ManuelsNumeriquesEspaces : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  // Whether Léa's login and her father's say that her textbooks are open, her licence put in
  // that state first.
  std::pair<bool, bool> OuvertsALaConnexion(int32_t AStatut) {
    auto& licences = TableDeBase<TXiRelationIManuelProprietaire>(*FBaseServeur);
    const uint32_t licence = licences.NumeroDeCleActivation("DEMO-ELEVE-0001");
    EXPECT_NE(licence, 0u);
    TypeRelationIManuelProprietaire ligne = licences.Donnees(licence);
    ligne.Statut = AStatut;
    licences.Modifier(licence, ligne);
    std::pair<bool, bool> ouverts{false, false};
    AvecNavigateur([&] {
      TClientEssai eleve, parent;
      const boost::json::object deLEleve =
          SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
      const boost::json::object duParent =
          SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
      ouverts.first = deLEleve.at("ressource").as_object().contains("autoriserConnexionIManuel");
      ouverts.second = duParent.at("ressource")
                           .at("listeRessources")
                           .at(0)
                           .as_object()
                           .contains("autoriserConnexionIManuel");
    });
    return ouverts;
  }
};

TEST_F(ManuelsNumeriquesEspaces, APupilsLicenceOpensHerTextbooksToHerAndHerFatherOnceOpened) {
  using P = std::pair<bool, bool>;
  EXPECT_EQ(OuvertsALaConnexion(TXiRelationIManuelProprietaire::KStatutInitial), P(false, false));
  EXPECT_EQ(OuvertsALaConnexion(2), P(false, false));
  EXPECT_EQ(OuvertsALaConnexion(TXiRelationIManuelProprietaire::KStatutOuvert), P(true, true));
}

}  // namespace
}  // namespace calvane::espaces_essai
