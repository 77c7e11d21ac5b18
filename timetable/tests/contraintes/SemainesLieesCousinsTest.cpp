#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteRessource.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Parts A and B of one class; one pupil is in B during weeks 1 and 2 only,
// and in A from a date the test gives to the end of the year. The course
// under evaluation is A's; its cousin is a course of B on Monday.
class SemainesLiees : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  SemainesLiees() {
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.Base);
    annee.InitialiserDepuisDates(EncoderDate(2026, 8, 31), EncoderDate(2027, 7, 2), true);
    auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    periode.Libelle = "Année";
    periode.DomainePeriode = annee.GetDomaineAnneeScolaire();
    periodes.DefinirPeriodeAnneeComplete(periodes.Creer(periode));
    DeuxServicesDemiPension();
    FClasse = NouvelleClasse("6A");
    FPartieA = FEssai.Partie(FClasse, "A");
    FPartieB = FEssai.Partie(FClasse, "B");
    TypeEleve eleve = FEssai.Table<TXiEleve>().NouvelArticle();
    eleve.Ident = FEssai.NouvelIdent();
    eleve.Nom = "Commun";
    FEleve = FEssai.Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FEssai.Base); }
  void Membres(TDateTime AArriveeDansA) {
    Membre(FPartieA, AArriveeDansA, Annee().DateFinSemaine(52));
    Membre(FPartieB, Annee().DateDebutSemaine(1), Annee().DateFinSemaine(2));
  }
  void Membre(uint32_t APartie, TDateTime ADebut, TDateTime AFin) {
    auto& membres = FEssai.Table<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve membre = membres.NouvelArticle();
    membre.NumeroEleve = FEleve;
    membre.GenreRessource = PartieDivision;
    membre.NumeroRessource = APartie;
    membre.DateDebut = ADebut;
    membre.DateFin = AFin;
    membres.Creer(membre);
  }

  uint32_t FClasse = 0, FPartieA = 0, FPartieB = 0, FEleve = 0;
};

enum class TypeContrainteEssayee { NonSimultaneite, DemiPension };

struct TypeCasSemainesLiees {
  std::string Nom;
  TypeContrainteEssayee Contrainte;
  bool PourSubstitut;
  // Monday's refused starts of a two-place course, on the weeks the parts
  // share the pupil and on the others.
  std::vector<uint32_t> Partagees;
  std::vector<uint32_t> NonPartagees;
};

class SemainesLieesParCas : public SemainesLiees,
                            public ::testing::WithParamInterface<TypeCasSemainesLiees> {};

TEST_P(SemainesLieesParCas, UnCousinDUnePartieLieeNeCompteQueSurLesSemainesPartagees) {
  const TypeCasSemainesLiees& cas = GetParam();
  Membres(Annee().DateDebutSemaine(1));
  if (cas.Contrainte == TypeContrainteEssayee::NonSimultaneite) {
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>(FEssai.Base.get()));
    Jeu(ncContrainteDeCousin, std::move(cousins), cas.PourSubstitut);
  } else {
    JeuDemiPension(cas.PourSubstitut);
  }
  const uint32_t cours = Cours(2);
  Lien(cours, PartieDivision, FPartieA);
  // Over the first lunch service.
  Lien(Cours(1, Pose, 4), PartieDivision, FPartieB);
  Evaluer(cours, DomaineDe({1, 2, 3, 4}));
  for (int32_t semaine : {1, 2}) EXPECT_EQ(Refusees(0, semaine), cas.Partagees) << semaine;
  for (int32_t semaine : {3, 4}) EXPECT_EQ(Refusees(0, semaine), cas.NonPartagees) << semaine;
  // Tuesday has no cousin.
  EXPECT_EQ(Refusees(1, 1), cas.Contrainte == TypeContrainteEssayee::DemiPension
                                ? (std::vector<uint32_t>{4, 9})
                                : (std::vector<uint32_t>{9}));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SemainesLieesParCas,
    ::testing::Values(
        // A substitute takes the pupils of the weeks it replaces: week by week.
        TypeCasSemainesLiees{
            "SimultaneiteSubstitut", TypeContrainteEssayee::NonSimultaneite, true, {3, 4, 9}, {9}},
        // A normal course: one week shared stands for every week.
        TypeCasSemainesLiees{"SimultaneiteNormal",
                             TypeContrainteEssayee::NonSimultaneite,
                             false,
                             {3, 4, 9},
                             {3, 4, 9}},
        // The cousin takes the first service only where it shares the pupil.
        TypeCasSemainesLiees{
            "DemiPensionSubstitut", TypeContrainteEssayee::DemiPension, true, {4, 5, 9}, {4, 9}},
        TypeCasSemainesLiees{
            "DemiPensionNormal", TypeContrainteEssayee::DemiPension, false, {4, 5, 9}, {4, 5, 9}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

struct TypeCasMatieresLiees {
  std::string Nom;
  TypeIncompatibiliteMatiereClasse Genre;
  // Per day (Monday to Wednesday), the weeks 1 to 3 on which the whole day is refused.
  std::vector<std::vector<int32_t>> Refusees;
};

class MatieresLieesParCas : public SemainesLiees,
                            public ::testing::WithParamInterface<TypeCasMatieresLiees> {};

// Two subjects kept apart, a cousin of one on B on Monday and the course of
// the other on A, for a substitute: the pupil is in A from Tuesday of week 1
// on, so on Monday the parts share him in week 2 only, and A on Tuesday with
// B on Monday in weeks 1 and 2.
TEST_P(MatieresLieesParCas, UneMatiereDuCousinNeCompteQueSurLesSemainesLieesDeChaqueJour) {
  const TypeCasMatieresLiees& cas = GetParam();
  Membres(Annee().DateDebutSemaine(1) + 1);
  const uint32_t maths = FEssai.Matiere("Maths");
  const uint32_t francais = FEssai.Matiere("Francais");
  // Stated both ways, as the table keeps the symmetric kinds.
  for (auto [premiere, seconde] : {std::pair{maths, francais}, std::pair{francais, maths}})
    FEssai.Table<TXiContrainteMatiereClasse>().Creer(
        TypeContrainteMatiereClasse{0, FClasse, premiere, seconde, cas.Genre, 0, gsiAucune});
  std::vector<std::unique_ptr<TContrainte>> cousins;
  cousins.push_back(std::make_unique<TContraintesMatieres>(FEssai.Base.get()));
  Jeu(ncContrainteDeCousin, std::move(cousins), true);
  std::vector<std::unique_ptr<TContrainte>> initialisation;
  initialisation.push_back(std::make_unique<TContrainteInitialisationInfosDJ>(FEssai.Base.get()));
  FJeu->AjouterContraintes(ncContrainteDInitialisation, std::move(initialisation));
  const uint32_t cousin = Cours(1, Pose, 3, SemaineAB, maths);
  Lien(cousin, PartieDivision, FPartieB, maths);
  const uint32_t cours = Cours(1, APoser, 0, SemaineAB, francais);
  Lien(cours, PartieDivision, FPartieA, francais);
  Evaluer(cours, DomaineDe({1, 2, 3}));
  std::vector<std::vector<int32_t>> refusees(3);
  for (uint32_t jour = 0; jour < 3; ++jour)
    for (int32_t semaine = 1; semaine <= 3; ++semaine) {
      std::vector<uint32_t> places = Refusees(jour, semaine);
      // The cousin's own start is the occupation's to refuse.
      if (jour == 0 && std::find(places.begin(), places.end(), 3) == places.end())
        places.push_back(3);
      if (places.size() == kParJour) refusees[jour].push_back(semaine);
    }
  EXPECT_EQ(refusees, cas.Refusees);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MatieresLieesParCas,
    ::testing::Values(
        // Not on the same day nor on the next: each day asks for its own linked weeks.
        TypeCasMatieresLiees{"DeuxJours", DeuxJours, {{2}, {1, 2}, {}}},
        TypeCasMatieresLiees{"MemeJournee", MemeJournee, {{2}, {}, {}}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
