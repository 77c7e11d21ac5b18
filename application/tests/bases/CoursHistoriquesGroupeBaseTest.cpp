// A group put on a historical course over its weeks, on a server-made base, through the
// group-composition service the base lists; a group whose components the course does not have
// on all of them is refused before anything changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class CoursHistoriquesGroupeBase : public essai::TSuppressionRessourcesBase {
 protected:
  CoursHistoriquesGroupeBase() {
    FGestion = FLocale->GetProxyParInterface<IServiceGestionGroupe>();
    FGroupes = FLocale->GetProxyParInterface<IServiceGroupe>();
  }
  uint32_t Groupe(const std::string& ANom, std::vector<uint32_t> AClasses) {
    uint32_t groupe = 0;
    FGroupes->Creer(ANom, false, false, groupe);
    for (const uint32_t classe : AClasses)
      Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, groupe, classe, TypeGenreRessource::Classe});
    return groupe;
  }
  TypeDomaine SemainesDuGroupe(uint32_t ACours, uint32_t AGroupe) {
    auto& relations = Table<TXiRelationCoursRessource>();
    const uint32_t relation =
        relations.RelationDeCoursEtRessource(ACours, TypeGenreRessource::Groupe, AGroupe);
    return relation ? relations.Donnees(relation).DomaineRelation : TypeDomaine();
  }
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    return semaines;
  }

  TRef<IServiceGestionGroupe> FGestion;
  TRef<IServiceGroupe> FGroupes;
};

// Over all the course's weeks nothing is split off: the course takes the group on them.
TEST_F(CoursHistoriquesGroupeBase, TheGroupGoesOnTheWeeksOfTheHistoricalCourse) {
  const uint32_t latin = Groupe("Latin", {FClasse});
  const uint32_t cours = Cours({{TypeGenreRessource::Classe, FClasse}}, EnseignementHistorique);
  const int32_t coursAvant = Table<TXiCours>().ListeNumeros().Count();

  EXPECT_EQ(FGestion->AjouterGroupeACoursHistoriqueDeMemesComposantes(cours, Semaines(1, 30),
                                                                      latin),
            0u);

  EXPECT_EQ(Table<TXiCours>().ListeNumeros().Count(), coursAvant);
  EXPECT_EQ(Table<TXiCours>().Donnees(cours).DomaineCours, Semaines(1, 30));
  EXPECT_EQ(SemainesDuGroupe(cours, latin), Semaines(1, 30));
  EXPECT_NE(Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
                cours, TypeGenreRessource::Classe, FClasse),
            0u)
      << "the class stays beside its group";
}

TEST_F(CoursHistoriquesGroupeBase, AGroupWhoseComponentsAreNotAllOnTheCourseIsRefused) {
  const uint32_t deuxClasses = Groupe("Latin", {FClasse, FAutreClasse});
  const uint32_t cours = Cours({{TypeGenreRessource::Classe, FClasse}}, EnseignementHistorique);
  const int32_t coursAvant = Table<TXiCours>().ListeNumeros().Count();

  try {
    FGestion->AjouterGroupeACoursHistoriqueDeMemesComposantes(cours, Semaines(5, 10),
                                                              deuxClasses);
    FAIL() << "the other class is not on the course";
  } catch (const EOperationNonApplicable& e) {
    EXPECT_STREQ(e.what(),
                 "ajout sur historique possible seulement avec groupe dont composantes déjà "
                 "présentes");
  }
  EXPECT_EQ(Table<TXiCours>().ListeNumeros().Count(), coursAvant) << "nothing was split";
  EXPECT_EQ(Table<TXiCours>().Donnees(cours).DomaineCours, Semaines(1, 30));
  EXPECT_TRUE(SemainesDuGroupe(cours, deuxClasses).EstVide());
}

}  // namespace
}  // namespace calvane
