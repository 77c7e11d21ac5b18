#include <gtest/gtest.h>

#include "foundation/temps/CustomTime.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"
#include "schooldata/viescolaire/Requetes_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"

namespace calvane {
namespace {

using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

// Martin in class A all year; slot i runs from (8 + i)h00. Sport on Monday
// slots 2-3 (10h00 to 12h00) for the class.
class RequetesObservationIndividuEleveTest : public testing::Test, public essai::TCoursDEleveEssai {
 protected:
  RequetesObservationIndividuEleveTest() {
    B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
    FSport = Matiere("EPS");
    const uint32_t sport = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), FSport);
    Lien(sport, Classe, B.FClasseA);
    FVieScolaire = Matiere("Vie Scolaire");
  }
  uint32_t Observation(TypeGenreIndividuAuteur AAuteur, TDateTime ADate) {
    TypeObservationIndividuEleve observation = FObservations.NouvelArticle();
    observation.NumeroObservation = 1;
    observation.NumeroEleve = FEleve;
    observation.GenreIndividu = AAuteur;
    observation.NumeroIndividu = 1;
    observation.DTObservation = ADate;
    return FObservations.Creer(observation);
  }

  TXiObservationIndividuEleve& FObservations = B.FBase->Table<TXiObservationIndividuEleve>();
  std::unique_ptr<TRequetesObservationIndividuEleve> FRequetes =
      CreerPossede<TRequetesObservationIndividuEleve>(*G.FAnnee, B.FBase->Table<TXiMatiere>(),
                                                      FObservations, *R, *FPlaces);
  uint32_t FSport = 0;
  uint32_t FVieScolaire = 0;
};

TEST_F(RequetesObservationIndividuEleveTest, SubjectOfAnObservationFollowsItsAuthorAndTime) {
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  const TDateTime dixHeuresQuart = lundi + TCustomTime::EncoderHeures(10, 15);
  struct TCas {
    const char* Nom;
    uint32_t Observation;
    uint32_t Matiere;
    bool Personnel;
  };
  const TCas cas[] = {
      {"a teacher during the lesson", Observation(GIA_Professeur, dixHeuresQuart), FSport, false},
      {"a teacher, dated without a time", Observation(GIA_Professeur, lundi), 0, false},
      {"a teacher outside any lesson",
       Observation(GIA_Professeur, lundi + TCustomTime::EncoderHeures(15, 0)), 0, false},
      {"staff, dated without a time", Observation(GIA_Personnel, lundi), FVieScolaire, true},
      {"staff during the lesson", Observation(GIA_Personnel, dixHeuresQuart), FVieScolaire, true},
      {"a missing observation", 9999, 0, false},
  };
  ASSERT_EQ(B.FBase->Table<TXiMatiere>().MatiereVieScolaire(), FVieScolaire);
  for (const TCas& un : cas) {
    EXPECT_EQ(FRequetes->MatiereDObservation(un.Observation), un.Matiere) << un.Nom;
    EXPECT_EQ(FRequetes->EstSaisieParPersonnel(un.Observation), un.Personnel) << un.Nom;
  }
}

}  // namespace
}  // namespace calvane
