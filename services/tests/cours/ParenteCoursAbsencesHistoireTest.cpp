// Father and child courses over a base with the substitute, history and resource-absence
// services: what a father turned simple or a copied child owes to the absences of its
// resources and to the weeks before a date range.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/ImplServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/tests/ressources/AbsenceRessourceEssai.h"

namespace calvane {
namespace essai_parente_absences {
namespace {

const TypeDateEffet kAnnuel{0, 0, false, false, true};

class ParenteCoursAbsencesHistoire : public essai::TAbsenceRessourceEssai {
 protected:
  ParenteCoursAbsencesHistoire() {
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursHistoriqueDirect>(FListe, *FStock.Ruz,
                                                                   *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceParenteCoursDirect>(FListe, *FStock.Ruz, *FEssai.FBase);
    FParente = ServiceDirectDeFacade<IServiceParenteCoursDirect>(FListe);
    FFacade = ServiceDirectDeFacade<IServiceCours>(FListe);
  }

  // A father of the class on Monday's slots APlace and the next (4 and 5 by default), weeks 1 to
  // 30, with one child per teacher, each placed for one hour every week from the father's hour
  // APremiereHeure on.
  uint32_t PerePlace(const std::vector<uint32_t>& AProfs, uint32_t APremiereHeure = 0,
                     uint32_t APlace = 4) {
    const uint32_t pere = Normal(APlace, 2, {{TypeGenreRessource::Classe, FClasse}});
    uint32_t relative = APremiereHeure;
    for (uint32_t prof : AProfs) {
      const uint32_t fils = FFacade->CreerFils(kAnnuel, pere, SemaineAB, relative, 1, 0, 0, 0);
      EXPECT_TRUE(FFacade
                      ->ModifierRessources(kAnnuel, fils, Professeur, 0, prof,
                                           essai::SemainesBaseXiMrv(1, 30), {})
                      .Vide());
      TypeCours article = Cours().Donnees(fils);
      article.Place = relative++;
      article.Duree = 1;
      article.Periode = SemaineAB;
      article.Etat = Pose;
      article.DomaineCours = essai::SemainesBaseXiMrv(1, 30);
      Cours().Modifier(fils, article);
    }
    EXPECT_EQ(Cours().Donnees(pere).Parente, CoursPere);
    return pere;
  }
  TypeDateEffet DepuisSemaine(int32_t ASemaine) {
    TypeDateEffet depuis;
    depuis.InitApres(ParametresDeBase<TParametresAnnee>(*FEssai.FBase).DateDebutSemaine(ASemaine),
                     false);
    return depuis;
  }
  TypeDomaine AnnuleHistoire(uint32_t ACours) {
    return Annulations().DomaineAnnulationDeCoursEtCause(ACours, cacHistorique, 0);
  }

  TRef<IServiceParenteCoursDirect> FParente;
  TRef<IServiceCours> FFacade;
};

// The father's teacher is away on weeks 3 and 4, the absence written as the data server
// sends it, no course cancelled yet: the simple course that the father becomes, still in
// its place, is not held there on those weeks.
TEST_F(ParenteCoursAbsencesHistoire, AFatherMadeSimpleInItsPlaceIsCancelledWhereItsTeacherIsAway) {
  const uint32_t pere = PerePlace({FProf});
  const uint32_t absence =
      Absences().Creer(Absence(Professeur, FProf, FMotifPersonnel, Annee(0, 3), Annee(49, 4)));
  ASSERT_TRUE(FParente->CoursPeresEnSimples(kAnnuel, {pere}, false, essai::SemainesBaseXiMrv(1, 30))
                  .empty());
  const TypeCours simple = Cours().Donnees(pere);
  ASSERT_EQ(simple.Parente, CoursSimple);
  ASSERT_TRUE(simple.EstPlace());
  EXPECT_EQ(Annule(pere, absence), essai::SemainesBaseXiMrv(3, 4));
}

// A father unplaced because a course stands in its way is not cancelled for an absence
// at the place it left.
TEST_F(ParenteCoursAbsencesHistoire, AFatherUnplacedWhenMadeSimpleGetsNoAbsenceCancellation) {
  const uint32_t pere = PerePlace({FProf});
  Normal(4, 1, {{Professeur, FProf}});
  const uint32_t absence =
      Absences().Creer(Absence(Professeur, FProf, FMotifPersonnel, Annee(0, 3), Annee(49, 4)));
  ASSERT_TRUE(FParente->CoursPeresEnSimples(kAnnuel, {pere}, true, essai::SemainesBaseXiMrv(1, 30))
                  .empty());
  ASSERT_FALSE(Cours().Donnees(pere).EstPlace());
  EXPECT_TRUE(Annule(pere, absence).EstVide());
}

// A child copied from week 10 on did not exist before: its copy is cancelled for history
// on the earlier weeks; a copy for the whole year has no such weeks. The child sits at its
// father's second hour, the copy takes the first.
TEST_F(ParenteCoursAbsencesHistoire, AChildCopiedFromADateIsHistoryOnTheWeeksBefore) {
  struct Cas {
    const char* Nom;
    int32_t DepuisSemaine;  // 0: the whole year
    uint32_t PlacePere;
    TypeDomaine Histoire;
  };
  const Cas cas[] = {
      {"depuis la semaine 10", 10, 4, essai::SemainesBaseXiMrv(1, 9)},
      {"toute l'annee", 0, 14, TypeDomaine()},
  };
  for (const Cas& c : cas) {
    const uint32_t pere = PerePlace({FProf}, 1, c.PlacePere);
    const uint32_t fils = Cours().NumerosCoursFils(pere).front();
    const uint32_t copie =
        FParente->DupliquerFils(c.DepuisSemaine ? DepuisSemaine(c.DepuisSemaine) : kAnnuel, fils);
    ASSERT_NE(copie, 0u) << c.Nom;
    EXPECT_EQ(Cours().Donnees(copie).NumeroCoursPere, pere) << c.Nom;
    EXPECT_EQ(Cours().Donnees(copie).Place, 0u) << c.Nom;
    EXPECT_EQ(AnnuleHistoire(copie), c.Histoire) << c.Nom;
  }
}

}  // namespace
}  // namespace essai_parente_absences
}  // namespace calvane
