/*
 * Checks how a teacher's own availability acts on a course: wishes, hard and soft
 * unavailabilities, replacement priorities, free half-days and dated absences. The fixture
 * prepares the grid and the teacher, but the constraint set only exists once a test calls Jeu,
 * which must therefore come before Evaluer. Results are read from one grid of values, as refused
 * places or as weights. Several tests evaluate the same course twice, the second time with a
 * reason switched off, to tell what that reason alone was doing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Five days of ten places, lunch [4, 6); a teacher's course of ADuree places.
class DisponibiliteRessource : public ::testing::Test {
 protected:
  DisponibiliteRessource() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    auto& parametres = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    parametres.InitialiserDepuis(grille);
    parametres.SetDebutDemiPension(4);
    parametres.SetFinDemiPension(6);
    // Read after the lunch bounds are set, since FInfo is a copy and would not follow later
    // changes to the parameters.
    FInfo = parametres.GetInfoGrilleCalcul();
    // The weight 25 given to a resource's wish is the value the wish test expects to read back
    // from the grid.
    ParametresDeBase<TParametresCalculateur>(*FEssai.Base).SetOptionsCalcul(VoeuRessource, 25);
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "Martin";
    professeur.Ident = FEssai.NouvelIdent();
    FProf = FEssai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Builds the set for an ordinary teacher or for a substitute. The flag goes to both the context
  // and the constraint, which have to agree on it.
  void Jeu(bool ASubstitut) {
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, ASubstitut);
    // Has to be filled in before the move below, which leaves contexte empty.
    contexte->InfoBase = FInfo;
    FJeu = std::make_unique<TJeuDeContraintesCours>(*FEssai.Base, nullptr, std::move(contexte),
                                                    TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteIndisponibilitesEtVoeuxRessource>(
        FEssai.Base.get(), ASubstitut));
    contraintes.push_back(std::make_unique<TContrainteAbsenceRessource>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  }
  uint32_t Cours(uint32_t ADuree) {
    const uint32_t numero = FEssai.Cours();
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    // Both domains are full, so the course itself excludes no week and the weeks passed to Evaluer
    // decide.
    ligne.DomaineCours = TypeDomaine::Plein();
    ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, ligne);
    FEssai.Lien(numero, Professeur, FProf);
    return numero;
  }
  // Writes a row covering a single place: APlace is both its first and its last.
  void Dispo(TypeGenreDisponibilite AGenre, uint32_t APlace, const TypeDomaine& ASemaines) {
    FEssai.Table<TXiDisponibilite>().Creer(
        TypeDisponibilite{0, GA_Professeur, FProf, APlace, APlace, AGenre, ASemaines});
  }
  void Evaluer(uint32_t ACours, const TypeDomaine& ASemaines, TypeDiagnostics AInactifs = {}) {
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, ACours, ASemaines,
                                          meEvaluerCoursPlacesPossibles, nullptr, nullptr,
                                          AInactifs, FValeurs, cModeManuel);
  }
  // Takes a week and returns places counted over the whole week, 0 to 49, so Tuesday's first place
  // is 10.
  std::vector<uint32_t> Refusees(int32_t ASemaine) const {
    std::vector<uint32_t> places;
    for (uint32_t place = 0; place < FInfo.PlacesParSemaine; ++place)
      if (!FValeurs.Possible(ASemaine, place)) places.push_back(place);
    return places;
  }

  essai::TBaseCalculEssai FEssai;
  TypeInfoGrilleCalcul FInfo;
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
  // Five days of ten places, the same shape as the grid set in the constructor; place numbers
  // would not match otherwise.
  TValeursPlaces FValeurs{essai::GrilleHuitPlaces(5, 10)};
  uint32_t FProf = 0;
};

TEST_F(DisponibiliteRessource, SansLIndisponibiliteDureRienNePeseNiLesVoeux) {
  Jeu(false);
  Dispo(GD_Voeu, 3, DomaineDe({1}));
  Dispo(GD_IndisponibiliteDure, 7, DomaineDe({1}));
  const uint32_t cours = Cours(1);
  Evaluer(cours, DomaineDe({1}));
  EXPECT_EQ(FValeurs.GetValeur(1, 3), 25);
  EXPECT_FALSE(FValeurs.Possible(1, 7));
  // Switching off the hard unavailability's reason also silences the wish: place 3 falls from 25
  // to 0 while place 7 opens.
  Evaluer(cours, DomaineDe({1}), {DiagIndisponibiliteDureRessource});
  EXPECT_EQ(FValeurs.GetValeur(1, 3), 0);
  EXPECT_TRUE(FValeurs.Possible(1, 7));
}

TEST_F(DisponibiliteRessource, UnePrioriteDeRemplacementLeveLIndisponibiliteDuSubstitut) {
  Jeu(true);
  Dispo(GD_IndisponibiliteDure, 10, DomaineDe({3, 4, 5}));
  // The priority covers week 4 only, so the unavailability is lifted there and still refuses place
  // 10 in weeks 3 and 5.
  Dispo(GD_Priorite1, 10, DomaineDe({4}));
  Evaluer(Cours(1), DomaineDe({3, 4, 5}));
  EXPECT_FALSE(FValeurs.Possible(3, 10));
  EXPECT_TRUE(FValeurs.Possible(4, 10));
  EXPECT_FALSE(FValeurs.Possible(5, 10));
}

// A teacher's soft unavailability refuses under the teacher's own reason; with that
// reason switched off it only costs, and a cost is no refusal.
TEST_F(DisponibiliteRessource, UneIndisponibiliteSoupleCoupeeNeCouteQueMoinsDix) {
  Jeu(false);
  Dispo(GD_IndisponibiliteSouple, 12, DomaineDe({1}));
  const uint32_t cours = Cours(1);
  Evaluer(cours, DomaineDe({1}));
  EXPECT_FALSE(FValeurs.Possible(1, 12));
  EXPECT_TRUE(
      FValeurs.DiagnosticsALaPlace(12, DomaineDe({1})).Contient(DiagIndisponibiliteSoupleProf));
  Evaluer(cours, DomaineDe({1}), {DiagIndisponibiliteSoupleProf});
  EXPECT_TRUE(FValeurs.Possible(1, 12));
  // The cost falls on the unavailable place alone; its neighbour 13 stays at 0.
  EXPECT_EQ(FValeurs.GetValeur(1, 12), -10);
  EXPECT_EQ(FValeurs.GetValeur(1, 13), 0);
}

TEST_F(DisponibiliteRessource, UnApresMidiLibreRefuseLesDebutsQuiAtteignentLaFinDuDejeuner) {
  // Frees Tuesday afternoon, days and half-days being counted from 0.
  ParametresDeBase<TParametresGrille>(*FEssai.Base).SetJoursLibres(1, 1, true);
  Jeu(false);
  Evaluer(Cours(2), DomaineDe({1}));
  // Tuesday is places 10 to 19: a two-place course may not reach place 6.
  EXPECT_EQ(Refusees(1), (std::vector<uint32_t>{9, 15, 16, 17, 18, 19, 29, 39, 49}));
}

TEST_F(DisponibiliteRessource, UneAbsenceSurTroisSemainesRefuseDeSonDebutASaFin) {
  Jeu(false);
  auto& places = *FEssai.Base->Requetes<TRequetesPlaces>();
  TypeAbsenceRessource absence;
  absence.GenreRessource = Professeur;
  absence.NumeroRessource = FProf;
  // PlaceAnnee takes the place in the week, then the week. The absence runs from Friday's first
  // place in week 12 to place 3 of week 14, that last place included.
  absence.PlaceDebut = places.PlaceAnnee(40, 12);
  absence.PlaceFin = places.PlaceAnnee(3, 14);
  FEssai.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  // Evaluates one week more on each side of the absence, to show that weeks 11 and 15 stay
  // untouched.
  Evaluer(Cours(1), DomaineDe({11, 12, 13, 14, 15}));
  EXPECT_TRUE(Refusees(11).empty());
  std::vector<uint32_t> attendues12;
  for (uint32_t place = 40; place < 50; ++place) attendues12.push_back(place);
  EXPECT_EQ(Refusees(12), attendues12);
  // The week in the middle is refused whole, all 5 x 10 places, though neither end of the absence
  // lies in it.
  EXPECT_EQ(Refusees(13).size(), 50u);
  EXPECT_EQ(Refusees(14), (std::vector<uint32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(Refusees(15).empty());
}

}  // namespace
}  // namespace calvane
