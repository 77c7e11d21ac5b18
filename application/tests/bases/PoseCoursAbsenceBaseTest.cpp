// A course moved on a server-made base, through the course facade the base lists: where its
// teacher is away at the new place it is cancelled for that absence, except in the automatic
// mode, which places around absences itself.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

struct CasPoseAbsence {
  const char* Nom;
  TypeOptionsPlacementCours Options;
  bool Annule;
};

class PoseCoursAbsenceBase : public essai::TSuppressionRessourcesBase,
                             public testing::WithParamInterface<CasPoseAbsence> {};

TEST_P(PoseCoursAbsenceBase, ACourseMovedWhereItsTeacherIsAwayIsCancelledThere) {
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = ++FIdent;
  professeur.Nom = "DUPONT";
  const uint32_t dupont = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  const uint32_t cours = Cours({{TypeGenreRessource::Professeur, dupont}});
  // Away in week 5 at the place the course moves to, not at the one it leaves.
  const uint32_t numero = AbsenceProfesseur(dupont, 13, 13, 5);
  ASSERT_TRUE(Table<TXiAnnulationCours>().AnnulationsDeCours(cours).empty());

  TypeDateEffet annee;
  annee.InitAnnuel(true);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);
  TypeResultatPlacement resultat;
  FLocale->GetProxyParInterface<IServiceCours>()->Placer(annee, cours, 13, SemaineAB, 0, semaines,
                                                         GetParam().Options, resultat);
  ASSERT_FALSE(resultat.EstUnRefus());
  ASSERT_EQ(Table<TXiCours>().Donnees(cours).Place, 13u);
  TypeDomaine semaine5;
  if (GetParam().Annule) semaine5.AjouterSemaine(5);
  EXPECT_EQ(Table<TXiAnnulationCours>().DomaineAnnulationDeCoursEtCause(cours, cacAbsence, numero),
            semaine5);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PoseCoursAbsenceBase,
    testing::Values(CasPoseAbsence{"ALaMain", {}, true},
                    CasPoseAbsence{"Automatique", {cRespecterPropFixe}, false}),
    [](const testing::TestParamInfo<CasPoseAbsence>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
