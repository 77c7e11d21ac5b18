// The rooms of the room-timetable tab as a tree of room groups.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

// A group is a plain room that other rooms are linked to, so groups and rooms are made by the same
// helper. A test fills the room tables with Salle and Membre, then compares the single line of
// text that Liste draws from the reply.
class RequeteHttpListeSallesTest : public ::testing::Test {
 protected:
  // The members declared below are built before this body runs, so the base and FPersonnes are
  // ready here.
  RequeteHttpListeSallesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("DUPONT");
  }

  uint32_t Salle(const std::string& ANom) {
    auto& salles = TableDeBase<TXiSalle>(*FBase);
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = ANom;
    // The first room creates the site and later ones reuse it; 0 means no site yet.
    if (FSite == 0)
      FSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    salle.NumeroSite = FSite;
    return salles.Creer(salle);
  }
  // The order of the arguments matters: the group that holds comes first, the room held second.
  void Membre(uint32_t AGroupe, uint32_t ASalle) {
    TypeRelationSalles relation;
    relation.NumeroGroupe = AGroupe;
    relation.NumeroSalle = ASalle;
    TableDeBase<TXiRelationSalles>(*FBase).Creer(relation);
  }
  // The tree as text: each room's label, its members in brackets.
  static std::string Arbre(const boost::json::array& AListe) {
    // Calls itself for each "liste" it meets, so brackets nest as deep as the groups do. An empty
    // array gives an empty string.
    std::string texte;
    for (const boost::json::value& salle : AListe) {
      if (!texte.empty()) texte += " ";
      texte += salle.at("L").as_string();
      EXPECT_EQ(salle.at("G"), 17);
      if (const boost::json::value* membres = salle.as_object().if_contains("liste"))
        texte += "[" + Arbre(membres->as_array()) + "]";
    }
    return texte;
  }
  std::string Liste() {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur,
                                        {TypeGenreOngletInternet::Onglet_EmploiDuTempsSalle});
    const auto appel = FRegistre.AppelWeb(
        *session, "ListeSalles",
        TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_EmploiDuTempsSalle));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    // "(aucune)" keeps a reply without "liste" apart from one whose list is empty, which gives "".
    return donnees.contains("liste") ? Arbre(donnees.at("liste").as_array()) : "(aucune)";
  }

  // Members are built in the order written, and FPersonnes and FRegistre take the base, so it has
  // to stay first.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FSite = 0;
};

TEST_F(RequeteHttpListeSallesTest, AGroupInsideAGroupAppearsOnceUnderItsParent) {
  const uint32_t sciences = Salle("SCIENCES");
  Salle("CDI");
  const uint32_t labos = Salle("LABOS");
  Membre(sciences, Salle("S1"));
  // LABOS is linked after S1 but was created before it, so it comes first among the members
  // expected below.
  Membre(sciences, labos);
  Membre(labos, Salle("L1"));
  Membre(labos, Salle("L2"));
  // Members come in room order.
  EXPECT_EQ(Liste(), "SCIENCES[LABOS[L1 L2] S1] CDI");
}

// Groups that hold each other (a damaged base) are listed, each room once, instead of
// following the cycle for ever or losing the rooms.
TEST_F(RequeteHttpListeSallesTest, GroupsLinkedInACycleListEachRoomOnce) {
  Salle("CDI");
  const uint32_t nord = Salle("NORD");
  const uint32_t sud = Salle("SUD");
  // NORD was created before SUD, so it stands at the top with SUD under it, and the link from SUD
  // back to NORD adds nothing.
  Membre(nord, sud);
  Membre(sud, nord);
  Membre(sud, Salle("S1"));
  EXPECT_EQ(Liste(), "CDI NORD[SUD[S1]]");
}

TEST_F(RequeteHttpListeSallesTest, NoRoomGivesAnEmptyList) {
  EXPECT_EQ(Liste(), "");
}

}  // namespace
}  // namespace calvane
