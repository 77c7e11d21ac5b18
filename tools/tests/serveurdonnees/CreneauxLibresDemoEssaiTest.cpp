#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CreneauxLibresDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// The week of the bookings that go through.
constexpr int32_t KSemaine = 22;

class CreneauxLibresDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieProfesseurDemo::SetUp();
    if (HasFatalFailure()) return;
    F4A = TableDeBase<TXiClasse>(*FBase).ChercherParNom("4A", false);
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    for (const uint32_t numero : matieres.ListeNumeros().Items())
      if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") FMaths = numero;
    ASSERT_TRUE(F4A != 0 && FMaths != 0);
    Reserver(true);
  }
  void TearDown() override { Reserver(false); }

  // Whether DUPONT's profile books the free slots.
  void Reserver(bool AReserver) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    const uint32_t numero = TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroAutorisation;
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutGestionSemaine.ReserverCreneau = AReserver;
    profils.Modifier(numero, profil);
  }

  boost::json::object Reservation(uint32_t AUtilisateur, int64_t AGenre, int64_t ASemaine,
                                  int64_t APlace, int64_t ADuree,
                                  boost::json::object AAutres = {}) {
    boost::json::object donnees{
        {"numeroSemaine", ASemaine},
        {"place", APlace},
        {"dureeEnPlaces", ADuree},
        {"matiere", boost::json::object{{"N", std::to_string(FMaths)}}},
        {"classes", boost::json::array{boost::json::object{{"N", std::to_string(F4A)}, {"G", 1}}}}};
    for (auto& [cle, valeur] : AAutres) donnees[cle] = valeur;
    return essai::SaisieEnClair(AUtilisateur, AGenre, std::move(donnees));
  }

  // DUPONT's lessons of that week at that place.
  std::vector<uint32_t> Lecons(int32_t ASemaine, uint32_t APlace) {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
    auto& cours = TableDeBase<TXiCours>(*FBase);
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    std::vector<uint32_t> lecons;
    for (const uint32_t lien :
         liens.RelationsDeRessourceDansDomaine(TypeGenreRessource::Professeur, FDupont, semaine))
      if (cours.Donnees(liens.Donnees(lien).NumeroCours).Place == APlace)
        lecons.push_back(liens.Donnees(lien).NumeroCours);
    return lecons;
  }

  uint32_t F4A = 0, FMaths = 0;
};

// The slot becomes a lesson of that week alone, of him and the class chosen, in the subject
// chosen; booked again, it is taken, and the refusal names who is not free.
TEST_F(CreneauxLibresDemo, TheBookedSlotBecomesALessonOfThatWeek) {
  const TResultatSaisieDemo resultat =
      AppliquerCreneauxLibresDemo(Reservation(FDupont, KGenreEnseignant, KSemaine, 5, 2));
  ASSERT_TRUE(resultat.Commandes.has_value());
  EXPECT_FALSE(resultat.Commandes->empty());
  const std::vector<uint32_t> lecons = Lecons(KSemaine, 5);
  ASSERT_EQ(lecons.size(), 1u);
  const TypeCours& lecon = TableDeBase<TXiCours>(*FBase).Donnees(lecons[0]);
  TypeDomaine semaine;
  semaine.AjouterSemaine(KSemaine);
  EXPECT_EQ(lecon.DomaineCours, semaine);
  EXPECT_EQ(lecon.Duree, 2u);
  EXPECT_EQ(lecon.NumeroMatiere, FMaths);
  EXPECT_EQ(lecon.StatutCours, EnseignementRemplacement);
  EXPECT_EQ(
      TableDeBase<TXiRelationCoursRessource>(*FBase)
          .NumerosDeCoursEtRessourceDansDomaine(lecons[0], TypeGenreRessource::Classe, F4A, semaine)
          .size(),
      1u);
  EXPECT_TRUE(Lecons(KSemaine + 1, 5).empty());

  const TResultatSaisieDemo prise =
      AppliquerCreneauxLibresDemo(Reservation(FDupont, KGenreEnseignant, KSemaine, 6, 1));
  EXPECT_FALSE(prise.Commandes.has_value());
  ASSERT_EQ(prise.MessagesErreur.size(), 1u);
  EXPECT_EQ(prise.MessagesErreur[0].as_object().at("G"), KErreurSaisieRessourcesAbsentes);
  EXPECT_EQ(prise.MessagesErreur[0].as_object().at("L"), "DUPONT Jean, 4A");
  EXPECT_TRUE(Lecons(KSemaine, 6).empty());
}

// A booking by someone who may not make it is refused for want of rights; one that cannot be
// made is refused without a reason; neither makes a lesson.
TEST_F(CreneauxLibresDemo, ABookingThatIsNotHisOrCannotBeMadeIsRefused) {
  const struct {
    const char* Cas;
    boost::json::object Saisie;
    bool FauteDeDroits;
  } refus[] = {
      {"élève", Reservation(1, essai::KGenreEleveDemo, 24, 3, 1), true},
      {"professeur inconnu", Reservation(999, KGenreEnseignant, 24, 3, 1), true},
      {"hors de la grille", Reservation(FDupont, KGenreEnseignant, 24, 50, 1), false},
      {"sans durée", Reservation(FDupont, KGenreEnseignant, 24, 3, 0), false},
      {"au-delà de la journée", Reservation(FDupont, KGenreEnseignant, 24, 9, 2), false},
      {"semaine 53", Reservation(FDupont, KGenreEnseignant, 53, 3, 1), false},
      {"sans matière",
       Reservation(FDupont, KGenreEnseignant, 24, 3, 1,
                   {{"matiere", boost::json::object{{"N", "999999"}}}}),
       false},
      {"classe inconnue",
       Reservation(FDupont, KGenreEnseignant, 24, 3, 1,
                   {{"classes", boost::json::array{boost::json::object{{"N", "999999"}}}}}),
       false},
      {"liste qui n'en est pas une",
       Reservation(FDupont, KGenreEnseignant, 24, 3, 1, {{"salles", "S101"}}), false}};
  for (const auto& cas : refus) {
    const TResultatSaisieDemo resultat = AppliquerCreneauxLibresDemo(cas.Saisie);
    EXPECT_FALSE(resultat.Commandes.has_value()) << cas.Cas;
    EXPECT_EQ(resultat.MessagesErreur.size(), cas.FauteDeDroits ? 1u : 0u) << cas.Cas;
  }
  EXPECT_TRUE(Lecons(24, 3).empty());
  // Without the right to book.
  Reserver(false);
  const TResultatSaisieDemo sansDroit =
      AppliquerCreneauxLibresDemo(Reservation(FDupont, KGenreEnseignant, 24, 3, 1));
  EXPECT_FALSE(sansDroit.Commandes.has_value());
  ASSERT_EQ(sansDroit.MessagesErreur.size(), 1u);
  EXPECT_EQ(sansDroit.MessagesErreur[0].as_object().at("G"), KErreurSaisieInterdictionDroits);
  EXPECT_TRUE(Lecons(24, 3).empty());
  // His Monday lesson keeps him and his class busy at 08:00.
  Reserver(true);
  const TResultatSaisieDemo lundi =
      AppliquerCreneauxLibresDemo(Reservation(FDupont, KGenreEnseignant, 24, 0, 1));
  EXPECT_FALSE(lundi.Commandes.has_value());
  ASSERT_EQ(lundi.MessagesErreur.size(), 1u);
  EXPECT_EQ(lundi.MessagesErreur[0].as_object().at("L"), "DUPONT Jean, 4A");
}

}  // namespace
}  // namespace calvane
