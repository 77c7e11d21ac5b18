// The teacher's detached homework-book entries offered for re-attaching to a course.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Builds entries that hang from a detachment record instead of a course, then asks for the list as
// the teacher held in FProfesseur.
class RequeteHttpListeCDTPourRattachementTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpListeCDTPourRattachementTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    FMatiere = Matiere("HISTOIRE");
  }

  // A detached entry of DUPONT's lesson at that week place in week 5, for class 3A.
  uint32_t Detache(uint32_t APlace) {
    TypeDetachementCDT detachement;
    detachement.Place = APlace;
    detachement.Duree = 1;
    detachement.NumeroMatiere = FMatiere;
    // Week 5 is written on the detachment, on each of its links and on the entry. Change all three
    // together to keep a test entry consistent.
    detachement.DomaineDetachement.AjouterSemaine(5);
    const uint32_t numero = TableDeBase<TXiDetachementCDT>(*FBase).Creer(detachement);
    // A detachment has no teacher or class of its own here; both come from these links. The class
    // link supplies the audience 3A expected in the reply, and the teacher link ties the entry to
    // DUPONT.
    for (const auto& [genre, ressource] : {std::pair{TypeGenreRessource::Professeur, FProfesseur},
                                           std::pair{TypeGenreRessource::Classe, FClasseA}}) {
      TypeRelationDetachementCDTRessource lien;
      lien.NumeroDetachementCDT = numero;
      lien.NumeroRessource = ressource;
      lien.GenreRessource = genre;
      lien.NumeroMatiere = FMatiere;
      lien.DomaineRelation.AjouterSemaine(5);
      TableDeBase<TXiRelationDetachementCDTRessource>(*FBase).Creer(lien);
    }
    TypeCahierDeTexte cahier;
    cahier.Domaine.AjouterSemaine(5);
    // The detachment takes the place of the course: no course number is set on this entry.
    cahier.NumeroDetachementCDT = numero;
    return TableDeBase<TXiCahierDeTexte>(*FBase).Creer(cahier);
  }
  // Creates the category, then the content, then the link to the entry, since each record needs
  // the number of the one before. Each call makes a new category, even for a label already used.
  void Contenu(uint32_t ACahier, const std::string& ATitre, const std::string& ACategorie) {
    auto& categories = TableDeBase<TXiCategorieCahierDeTexte>(*FBase);
    TypeCategorieCahierDeTexte categorie = categories.NouvelArticle();
    categorie.Libelle = ACategorie;
    TypeContenuDeCours contenu;
    contenu.Titre = ATitre;
    contenu.NumeroCategorie = categories.Creer(categorie);
    TypeRelationCahierDeTexteElement lien;
    lien.NumeroCahierDeTexte = ACahier;
    lien.GenreElementCDT = tGECDT_ContenuDeCours;
    lien.NumeroElementCDT = TableDeBase<TXiContenuDeCours>(*FBase).Creer(contenu);
    TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).Creer(lien);
  }
  // The session is opened for the current value of FProfesseur, so a test can switch teacher
  // between creating the data and asking for it. A reply without listeCDT is turned into an empty
  // array.
  boost::json::array Liste() {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Saisie_CahierDeTextes});
    const auto appel =
        FRegistre.AppelWeb(*session, "ListeCDTPourRattachement",
                           TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_CahierDeTextes));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    return donnees.contains("listeCDT") ? donnees.at("listeCDT").as_array() : boost::json::array{};
  }

  // Initialised before FRegistre, which needs it; keep this order.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FMatiere = 0;
};

TEST_F(RequeteHttpListeCDTPourRattachementTest, EachDetachedEntryWithItsAudienceDateAndContents) {
  const uint32_t cahier = Detache(13);  // Tuesday 11h00
  Contenu(cahier, "La Révolution", "Cours");
  Travail(cahier, LundiCahierDeTexteEssai(6), "<p>Lire</p>");
  Travail(cahier, LundiCahierDeTexteEssai(6), "<p>Résumer</p>");
  const boost::json::array liste = Liste();
  ASSERT_EQ(liste.size(), 1u);
  const boost::json::object& entree = liste[0].as_object();
  EXPECT_EQ(entree.at("public").at("V"), "3A");
  // Monday of week 3 is 15/09, so week 5 begins on 29/09 and its Tuesday is 30/09. The time comes
  // from the place in the week, 13.
  EXPECT_EQ(entree.at("date").at("V"), "30/09/2025 11:00:00");
  EXPECT_EQ(entree.at("semaine").at("V"), "5");
  // Contents and homework are kept apart: the two homework items add nothing to this list and
  // appear only as the count in nbrTAF, sent as text.
  ASSERT_EQ(entree.at("listeCDC").as_array().size(), 1u);
  EXPECT_EQ(entree.at("listeCDC").at(0).at("L"), "La Révolution");
  EXPECT_EQ(entree.at("listeCDC").at(0).at("categorie").at("L"), "Cours");
  EXPECT_EQ(entree.at("nbrTAF").at("V"), "2");
}

TEST_F(RequeteHttpListeCDTPourRattachementTest,
       ALessonOutsideTheGridHasNoDateAndNoHomeworkNoCount) {
  // No day or hour of the week matches this place, so no date can be worked out. The entry must be
  // listed all the same, because the teacher can still re-attach it.
  Detache(5000);
  const boost::json::array liste = Liste();
  ASSERT_EQ(liste.size(), 1u);
  const boost::json::object& entree = liste[0].as_object();
  EXPECT_FALSE(entree.contains("date")) << boost::json::serialize(entree);
  // A count of zero is left out of the reply, whereas an empty list of contents is sent as an
  // empty array.
  EXPECT_FALSE(entree.contains("nbrTAF")) << boost::json::serialize(entree);
  EXPECT_TRUE(entree.at("listeCDC").as_array().empty());
}

TEST_F(RequeteHttpListeCDTPourRattachementTest, AnotherTeachersEntriesAreNotListed) {
  Detache(13);
  // The entry is already linked to DUPONT at this point; the new value only changes who opens the
  // session in Liste.
  FProfesseur = Professeur("MARTIN", "Paul");
  EXPECT_TRUE(Liste().empty());
}

}  // namespace
}  // namespace calvane
