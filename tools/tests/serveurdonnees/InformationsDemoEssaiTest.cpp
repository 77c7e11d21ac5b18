#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <string>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/InformationsDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

class InformationsDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  boost::json::object Saisie(boost::json::object AInformations) {
    return essai::SaisieEnClair(FDupont, KGenreEnseignant,
                                boost::json::object{{"Informations", std::move(AInformations)}});
  }
  const TypeCoordonnees& Coordonnees() {
    return TableDeBase<TXiCoordonnees>(*FBase).Donnees(
        TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroCoordonnees);
  }
  std::string Ville() {
    const uint32_t ville = Coordonnees().NumeroVille;
    return ville == 0 ? std::string() : TableDeBase<TXiVille>(*FBase).Donnees(ville).Libelle;
  }
  size_t NombreVilles() { return TableDeBase<TXiVille>(*FBase).ListeNumeros().Count(); }
};

// The town the teacher types is his address's, with the rest of it: a town the base does not
// know is made, the same name typed again (in other letters' case) finds it, and a blank one
// leaves the address without a town. Each save is told to the clients.
TEST_F(InformationsDemo, TheTownTypedIsTheAddresssOwn) {
  const size_t villes = NombreVilles();
  auto commandes = AppliquerInformationsDemo(
      Saisie(boost::json::object{{"CodePostal", "69003"}, {"Ville", "Villeurbanne-sur-Essai"}}));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_FALSE(commandes->empty());
  EXPECT_EQ(Coordonnees().CodePostal, "69003");
  EXPECT_EQ(Ville(), "Villeurbanne-sur-Essai");
  EXPECT_EQ(NombreVilles(), villes + 1);
  const uint32_t ville = Coordonnees().NumeroVille;

  commandes = AppliquerInformationsDemo(Saisie(
      boost::json::object{{"Adresse1", "3 place du Marché"}, {"Ville", "VILLEURBANNE-SUR-ESSAI"}}));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(Coordonnees().NumeroVille, ville);
  EXPECT_EQ(NombreVilles(), villes + 1);

  commandes = AppliquerInformationsDemo(Saisie(boost::json::object{{"Ville", " "}}));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(Coordonnees().NumeroVille, 0u);
  EXPECT_EQ(Coordonnees().Adresse1, "3 place du Marché");
}

// A town that is no text, or longer than an address holds, refuses the whole entry.
TEST_F(InformationsDemo, ATownThatDoesNotReadRefusesTheEntry) {
  const std::string avant = Coordonnees().CodePostal;
  for (const boost::json::object& informations :
       {boost::json::object{{"CodePostal", "00000"}, {"Ville", 12}},
        boost::json::object{{"CodePostal", "00000"},
                            {"Ville", std::string(KLongueurMaxInformationDemo + 1, 'a')}}}) {
    EXPECT_FALSE(AppliquerInformationsDemo(Saisie(informations)).has_value());
    EXPECT_EQ(Coordonnees().CodePostal, avant);
  }
}

// Léa's father gives his new e-mail address and lets the school send him text messages: his
// contact row has them, his other consent stays, and the save is told to the clients. The same
// entry in a pupil's name changes nothing.
TEST_F(InformationsDemo, AParentsEntryChangesHisOwnContactRow) {
  auto& responsables = TableDeBase<TXiResponsable>(*FBase);
  const std::vector<uint32_t> peres = responsables.ResponsablesDeNomPrenoms("PETIT", "Paul", false);
  ASSERT_EQ(peres.size(), 1u);
  const auto coordonnees = [&]() -> const TypeCoordonnees& {
    return TableDeBase<TXiCoordonnees>(*FBase).Donnees(
        responsables.Donnees(peres[0]).NumeroCoordonnees);
  };
  const bool courrier = coordonnees().CourrierPapierAutorise;
  const boost::json::object donnees{
      {"Informations", boost::json::object{{"EMail", "paul.petit@exemple.fr"}}},
      {"Autorisations", boost::json::object{{"SMSAutorise", true}}}};
  EXPECT_FALSE(
      AppliquerInformationsDemo(essai::SaisieEnClair(peres[0], essai::KGenreEleveDemo, donnees))
          .has_value());
  EXPECT_NE(coordonnees().Email, "paul.petit@exemple.fr");

  const auto commandes =
      AppliquerInformationsDemo(essai::SaisieEnClair(peres[0], KGenreParentSaisie, donnees));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_FALSE(commandes->empty());
  EXPECT_EQ(coordonnees().Email, "paul.petit@exemple.fr");
  EXPECT_NE(coordonnees().SMSAutorise, 0);
  EXPECT_EQ(coordonnees().CourrierPapierAutorise, courrier);
}

}  // namespace
}  // namespace calvane
