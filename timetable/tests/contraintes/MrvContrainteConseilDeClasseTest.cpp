#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// Ten places a day; a council session over week 3 only, whose council course
// sits on Tuesday places 12 and 13 with the council's teacher (by a mandatory
// or an ordinary link) and a class. The course evaluated is the teacher's.
class PresenceConseil : public ::testing::Test {
 protected:
  uint32_t Professeur(const std::string& ANom) {
    auto& professeurs = FEcole.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.Ident = 900000 + static_cast<uint32_t>(professeurs.NombreArticles());
    return professeurs.TCustomXi::Creer(&professeur);
  }
  // The council of a session over week 3, its course at Tuesday place 12 unless said.
  void Conseil(uint32_t AProfesseur, bool AObligatoire, uint32_t APlace = 12) {
    TypeSessionConseil session;
    session.Ident = 880001;
    session.Libelle = "Conseils du premier trimestre";
    session.DateDebut = LundiBaseXiMrv(3);
    session.DateFin = LundiBaseXiMrv(3) + 4;
    session.PlacesParSequence = 1;
    session.DureeParJour = 10;
    const uint32_t numeroSession = FEcole.Table<TXiSessionConseil>().TCustomXi::Creer(&session);
    const uint32_t cours = FEcole.NouveauCours(APlace, SemainesBaseXiMrv(1, 44));
    TypeCours article = FEcole.Table<TXiCours>().Donnees(cours);
    article.StatutCours = ConseilDeClasse;
    FEcole.Table<TXiCours>().Modifier(cours, article);
    FEcole.Lien(cours, Classe, FEcole.NouvelleClasse("3C"));
    auto& liens = FEcole.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource lien =
        liens.Donnees(FEcole.Lien(cours, TypeGenreRessource::Professeur, AProfesseur));
    lien.RessourceObligatoire = AObligatoire;
    liens.Modifier(
        liens.RelationDeCoursEtRessource(cours, TypeGenreRessource::Professeur, AProfesseur), lien);
    TypeConseilDeClasse conseil = FEcole.Table<TXiConseilDeClasse>().NouvelArticle();
    conseil.NumeroSession = numeroSession;
    conseil.NumeroCours = cours;
    FEcole.Table<TXiConseilDeClasse>().Creer(conseil);
  }
  // The teacher's unplaced course of ADuree places (with a second teacher when given),
  // evaluated on weeks 3 and 4 by a new set.
  void Evaluer(uint32_t AProfesseur, uint32_t ADuree, uint32_t ASecond = 0) {
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEcole.FBase, false);
    contexte->InfoBase = ParametresDeBase<TParametresGrille>(*FEcole.FBase).GetInfoGrilleCalcul();
    FJeu = std::make_unique<TJeuDeContraintesCours>(*FEcole.FBase, nullptr, std::move(contexte),
                                                    TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteConseilDeClasse>(FEcole.FBase.get()));
    FJeu->AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
    const uint32_t cours = FEcole.NouveauCours(30, FSemaines);
    TypeCours ligne = FEcole.Table<TXiCours>().Donnees(cours);
    ligne.Duree = ADuree;
    ligne.Etat = EnEchec;
    FEcole.Table<TXiCours>().Modifier(cours, ligne);
    FEcole.Lien(cours, TypeGenreRessource::Professeur, AProfesseur);
    if (ASecond != 0) FEcole.Lien(cours, TypeGenreRessource::Professeur, ASecond);
    FCours = cours;
    EvaluerEncore();
  }
  // The same course again, by the same set.
  void EvaluerEncore() {
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, FCours, FSemaines,
                                          meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                          FValeurs, cModeManuel);
  }
  // The starts refused for the council's presence (a start too close to the
  // day's end is refused for leaving the day).
  std::vector<uint32_t> Refusees(int32_t ASemaine) const {
    std::vector<uint32_t> places;
    for (uint32_t place = 0; place < 50; ++place)
      if (!FValeurs.Possible(ASemaine, place) &&
          FValeurs.DiagnosticsALaPlace(place, SemainesBaseXiMrv(ASemaine, ASemaine))
              .Contient(DiagPresenceConseil))
        places.push_back(place);
    return places;
  }

  essai::TEcoleDemoEssai FEcole{1, 1};
  TypeDomaine FSemaines = SemainesBaseXiMrv(3, 4);
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
  uint32_t FCours = 0;
  TValeursPlaces FValeurs{essai::GrilleHuitPlaces(5, 10)};
};

struct CasConseil {
  const char* Nom;
  bool Obligatoire;
  uint32_t Duree;
  std::vector<uint32_t> RefuseesSemaine3;
  // Where the council's course sits.
  uint32_t PlaceConseil = 12;
};

class PresencesConseil : public PresenceConseil,
                         public ::testing::WithParamInterface<CasConseil> {};

TEST_P(PresencesConseil, LeConseilRetientSesParticipantsObligesDansSaSemaine) {
  const CasConseil& cas = GetParam();
  const uint32_t prof = Professeur("Durand");
  Conseil(prof, cas.Obligatoire, cas.PlaceConseil);
  Evaluer(prof, cas.Duree);
  EXPECT_EQ(Refusees(3), cas.RefuseesSemaine3);
  // The same set again, from the sessions it found for the first evaluation.
  EvaluerEncore();
  EXPECT_EQ(Refusees(3), cas.RefuseesSemaine3);
  // The session is over by week 4: the council's course there holds no council.
  EXPECT_EQ(Refusees(4), std::vector<uint32_t>{});
}

INSTANTIATE_TEST_SUITE_P(Cas, PresencesConseil,
                         ::testing::Values(CasConseil{"UnePlace", true, 1, {12, 13}},
                                           // A start one place earlier reaches the council as well.
                                           CasConseil{"DeuxPlaces", true, 2, {11, 12, 13}},
                                           // Any link to the council's course takes the teacher.
                                           CasConseil{"LienOrdinaire", false, 1, {12, 13}},
                                           // At the week's first places and at its last ones.
                                           CasConseil{"PremieresPlaces", true, 1, {0, 1}, 0},
                                           CasConseil{"DernieresPlaces", true, 1, {48, 49}, 48},
                                           CasConseil{"DeuxPlacesAuDebut", true, 2, {0, 1}, 0}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(PresenceConseil, UnAutreProfesseurResteLibre) {
  Conseil(Professeur("Durand"), true);
  Evaluer(Professeur("Martin"), 1);
  EXPECT_TRUE(Refusees(3).empty());
}

// The sessions at each place serve every teacher of a run: the council's teacher after one who
// sits on none is held as he would be alone.
TEST_F(PresenceConseil, LeSecondProfesseurDuCoursEstRetenuApresUnPremierLibre) {
  const uint32_t libre = Professeur("Martin");
  const uint32_t convoque = Professeur("Durand");
  Conseil(convoque, true);
  Evaluer(libre, 1, convoque);
  EXPECT_EQ(Refusees(3), (std::vector<uint32_t>{12, 13}));
}

TEST_F(PresenceConseil, UnePasseSuivanteVoitLaSessionCreeeDepuisLaPrecedente) {
  const uint32_t prof = Professeur("Durand");
  Evaluer(prof, 1);
  ASSERT_TRUE(Refusees(3).empty());
  Conseil(prof, true);
  EvaluerEncore();
  EXPECT_EQ(Refusees(3), (std::vector<uint32_t>{12, 13}));
}

}  // namespace
}  // namespace calvane
