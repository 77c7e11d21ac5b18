// Two classes' shared courses dressed with a named group on a server-made base, through the
// naming service the base lists: the group is made of the two classes and written into both
// courses; a dry test of the same courses makes nothing.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "services/structure/ServiceMrv_HabillageCours_Direct.h"

namespace calvane {
namespace {

class NommageGroupeCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  TypeDomaine SemainesDuGroupe(uint32_t ACours, uint32_t AGroupe) {
    auto& relations = Table<TXiRelationCoursRessource>();
    TypeDomaine semaines;
    for (const uint32_t numero :
         relations.NumerosDeCoursEtGenre(ACours, TypeGenreRessource::Groupe))
      if (relations.Donnees(numero).NumeroRessource == AGroupe)
        semaines = semaines + relations.Donnees(numero).DomaineRelation;
    return semaines;
  }
};

TEST_F(NommageGroupeCoursBase, SharedCoursesGetTheNamedGroupOfTheirClasses) {
  const uint32_t a =
      Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Classe, FAutreClasse}});
  const uint32_t b =
      Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Classe, FAutreClasse}});
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  const TRef<IServiceHabillageCoursDirect> habillage =
      FLocale->GetProxyParInterface<IServiceHabillageCoursDirect>();
  const int32_t groupes = Table<TXiGroupe>().ListeNumeros().Count();

  uint32_t groupe = 7;
  EXPECT_TRUE(habillage->NommerGroupe({a, b}, "Commun", annee, true, true, groupe).Vide());
  EXPECT_EQ(groupe, 0u);
  EXPECT_EQ(Table<TXiGroupe>().ListeNumeros().Count(), groupes) << "a test makes nothing";

  EXPECT_TRUE(habillage->NommerGroupe({a, b}, "Commun", annee, true, false, groupe).Vide());
  ASSERT_NE(groupe, 0u);
  EXPECT_EQ(Table<TXiGroupe>().GroupeDeNomZav("Commun"), groupe);
  EXPECT_EQ(Table<TXiRelationGroupeComposante>().NombreComposantes(groupe), 2);
  TypeDomaine trente;
  trente.AjouterIntervalle(1, 30);
  EXPECT_EQ(SemainesDuGroupe(a, groupe), trente);
  EXPECT_EQ(SemainesDuGroupe(b, groupe), trente);
}

}  // namespace
}  // namespace calvane
