// A resource put into a placed course where it is away: the course is cancelled for that
// absence on the weeks it hits, through the course facade as the administration program and
// the data server reach the replacement of resources.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/tests/ressources/AbsenceRessourceEssai.h"

namespace calvane {
namespace {

TypeDateEffet DateEffetAnnuelle() {
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  return annuel;
}

class RemplacantAbsent : public essai::TAbsenceRessourceEssai {
 protected:
  RemplacantAbsent() {
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
    FFacade = FListe.GetProxyParInterface<IServiceCours>();
  }
  TRef<IServiceCours> FFacade;
};

TEST_F(RemplacantAbsent, ACourseIsCancelledWhereItsNewTeacherIsAway) {
  // Three cases: replacing, adding, and adding away only on weeks the course is not held.
  struct Cas {
    bool Remplacer;
    int32_t PremiereAbsence, DerniereAbsence;
    TypeDomaine Annulees;
  };
  uint32_t place = 12;
  for (const Cas& cas :
       {Cas{true, 5, 6, essai::SemainesBaseXiMrv(5, 6)},
        Cas{false, 8, 8, essai::SemainesBaseXiMrv(8, 8)}, Cas{false, 40, 41, TypeDomaine()}}) {
    SCOPED_TRACE(testing::Message() << cas.PremiereAbsence << "-" << cas.DerniereAbsence);
    const uint32_t prof =
        essai::NouveauProfesseurCours(FEssai, "Remplacant" + std::to_string(cas.PremiereAbsence));
    const uint32_t absence =
        Ajouter(Professeur, prof, FMotifPersonnel, cas.PremiereAbsence, cas.DerniereAbsence);
    ASSERT_NE(absence, 0u);
    // Each course on a day of its own: the earlier ones hold the class.
    const uint32_t cours =
        Normal(place, 2, {{Professeur, FProf}, {TypeGenreRessource::Classe, FClasse}});
    place += 10;
    ASSERT_TRUE(Annule(cours, absence).EstVide());
    const TypeRefusMultiple refus = FFacade->ModifierRessources(
        DateEffetAnnuelle(), std::vector<uint32_t>{cours}, Professeur,
        cas.Remplacer ? std::vector<uint32_t>{FProf} : std::vector<uint32_t>{},
        std::vector<uint32_t>{prof}, TypeDomaine::Plein(), {});
    EXPECT_TRUE(refus.empty()) << essai::TexteRefusMultiple(refus);
    EXPECT_NE(FEssai.Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
                  cours, Professeur, prof),
              0u);
    EXPECT_EQ(Annule(cours, absence), cas.Annulees);
  }
}

}  // namespace
}  // namespace calvane
