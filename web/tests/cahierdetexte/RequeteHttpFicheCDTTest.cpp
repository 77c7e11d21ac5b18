// The homework-book sheet of a lesson, and the families' homework of a subject on a day.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa of class 3A has history on Tuesdays at 11h00. The lesson of week 2 set homework due on
// Tuesday of week 3; the lesson of week 3 has its entry.
class RequeteHttpFicheCDTTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpFicheCDTTest() {
    FEleve = Eleve("PETIT", "Léa");
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = FEleve;
    // Enrols the pupil in class 3A. The course is linked to the class and not to her, so this
    // record is the only path from Léa to the history lesson.
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    FProfesseur = Professeur("DUPONT", "Jean");
    FHistoire = Matiere("HISTOIRE");
    FCours = Cours(13, FHistoire);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    Lien(FCours, TypeGenreRessource::Professeur, FProfesseur);
    // Monday of week 3 is 15/09, so one day more gives Tuesday 16/09, the day of the next lesson
    // and the date the family test asks for.
    Travail(Cahier(FCours, 2), LundiCahierDeTexteEssai(3) + 1, "<p>Lire le chapitre</p>");
    // Has no homework of its own. It gives the week 3 lesson an entry, without which the first
    // test would not find two elements.
    Cahier(FCours, 3);
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    TypePublicationSurInternet onglets;
    onglets.Nom = "Onglets";
    TypePublicationSurInternet onglet;
    // The publication settings form a tree: Onglets, then Onglet, then PublierCahierDeTextes. A
    // child names its parent by ident, so each parent has to be created before its child.
    onglet.IdentPere = publication.IdentDeNumero(publication.Creer(onglets));
    onglet.Nom = "Onglet";
    onglet.Indice = 16;
    TypePublicationSurInternet variable;
    variable.IdentPere = publication.IdentDeNumero(publication.Creer(onglet));
    variable.Nom = "PublierCahierDeTextes";
    variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    variable.Valeur = "true";
    publication.Creer(variable);
  }

  // Asks for the sheet as the teacher in the teachers' space and as Léa in any other. An empty
  // array stands for a reply without ListeCahierDeTextes as well as for an empty list, so callers
  // cannot tell the two apart.
  boost::json::array Fiche(TypeGenreEspace AEspace, boost::json::object AParametres) {
    const uint32_t utilisateur = AEspace == Espace_Professeur ? FProfesseur : FEleve;
    auto session = FRegistre.SessionWeb(AEspace, utilisateur, {O::Onglet_EmploiDuTemps});
    const auto appel = FRegistre.AppelWeb(
        *session, "FicheCDT", TRegistreWebEssai::SigneeWeb(O::Onglet_EmploiDuTemps, AParametres));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    if (!donnees.contains("ListeCahierDeTextes")) return {};
    return donnees.at("ListeCahierDeTextes").at("CahierDeTextes").as_array();
  }
  // Looks the ident up in the course table, so it accepts course numbers only; a subject goes
  // through ElementMatiere.
  boost::json::object Element(uint32_t ANumero) const {
    return {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(ANumero))}};
  }
  boost::json::object ElementMatiere() const {
    return {{"N", std::to_string(TableDeBase<TXiMatiere>(*FBase).IdentDeNumero(FHistoire))}};
  }

  // Has to be declared before FRegistre, whose initialiser uses it.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEleve = 0;
  uint32_t FProfesseur = 0;
  uint32_t FHistoire = 0;
  uint32_t FCours = 0;
};

TEST_F(RequeteHttpFicheCDTTest, APupilGetsTheLessonsEntryAndItsSubjectsHomeworkOfTheDay) {
  const boost::json::array liste =
      Fiche(Espace_Eleve, {{"cours", Element(FCours)}, {"numeroSemaine", 3}});
  // The first element is the lesson's own entry of week 3. The homework set in week 2 does not
  // belong to that entry, which is why it arrives in a second element, grouped by subject.
  ASSERT_EQ(liste.size(), 2u) << boost::json::serialize(liste);
  // Then the subject's homework due on the lesson's day: the reading set the week before.
  const boost::json::object& matiere = liste[1].as_object();
  EXPECT_EQ(matiere.at("Matiere").at("L"), "HISTOIRE");
  EXPECT_EQ(matiere.at("TravailAFaire").as_array().size(), 1u) << boost::json::serialize(matiere);
}

TEST_F(RequeteHttpFicheCDTTest, ASubjectAndADayAskedByAFamily) {
  // Returns the number of homework items of the first element, or -1 when there is no element, so
  // that an answer with no homework (0) stays distinct from no answer.
  const auto travaux = [&](TypeGenreEspace AEspace, const char* ADate) {
    const boost::json::array liste =
        Fiche(AEspace, {{"matiere", ElementMatiere()}, {"date", {{"_T", 7}, {"V", ADate}}}});
    return liste.empty() ? -1 : static_cast<int>(liste[0].at("TravailAFaire").as_array().size());
  };
  EXPECT_EQ(travaux(Espace_Eleve, "16/09/2025"), 1);
  // A day without homework still gets an element for the subject, with an empty TravailAFaire
  // array: 0 and not -1.
  EXPECT_EQ(travaux(Espace_Eleve, "17/09/2025"), 0);
  // The teachers' space with a subject alone answers nothing.
  EXPECT_EQ(travaux(Espace_Professeur, "16/09/2025"), -1);
}

}  // namespace
}  // namespace calvane
