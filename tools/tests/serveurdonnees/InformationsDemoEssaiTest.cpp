#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <string>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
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

}  // namespace
}  // namespace calvane
