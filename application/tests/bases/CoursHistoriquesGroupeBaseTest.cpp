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

  EXPECT_EQ(
      FGestion->AjouterGroupeACoursHistoriqueDeMemesComposantes(cours, Semaines(1, 30), latin), 0u);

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
    FGestion->AjouterGroupeACoursHistoriqueDeMemesComposantes(cours, Semaines(5, 10), deuxClasses);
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

// A component leaving its group over the year leaves the group's historical courses too; the
// last one leaving takes the group off them as well, unless the empty group is kept in them.
TEST_F(CoursHistoriquesGroupeBase, AComponentLeavingTheGroupLeavesItsHistoricalCourses) {
  struct Cas {
    bool Derniere;
    bool GarderGroupeVide;
    bool GroupeReste;
  };
  for (const Cas& cas : {Cas{false, false, true}, Cas{true, false, false}, Cas{true, true, true}}) {
    SCOPED_TRACE(std::to_string(cas.Derniere) + std::to_string(cas.GarderGroupeVide));
    const std::vector<uint32_t> classes = cas.Derniere
                                              ? std::vector<uint32_t>{FAutreClasse}
                                              : std::vector<uint32_t>{FClasse, FAutreClasse};
    const uint32_t latin = Groupe("Latin" + std::to_string(++FIdent), classes);
    const uint32_t cours = Cours({{TypeGenreRessource::Groupe, latin},
                                  {TypeGenreRessource::Classe, FClasse},
                                  {TypeGenreRessource::Classe, FAutreClasse}},
                                 EnseignementHistorique);
    TypeDateEffet annee;
    annee.InitAnnuel(true);

    EXPECT_EQ(FGestion->SupprimerUneComposanteDuGroupe(
                  annee, latin, FAutreClasse, TypeGenreRessource::Classe, cas.GarderGroupeVide,
                  false, false, false, false),
              latin);

    auto& relations = Table<TXiRelationCoursRessource>();
    EXPECT_EQ(relations.RelationDeCoursEtRessource(cours, TypeGenreRessource::Classe, FAutreClasse),
              0u);
    EXPECT_NE(relations.RelationDeCoursEtRessource(cours, TypeGenreRessource::Classe, FClasse), 0u);
    EXPECT_EQ(SemainesDuGroupe(cours, latin) == Semaines(1, 30), cas.GroupeReste);
    EXPECT_EQ(Table<TXiCours>().Donnees(cours).DomaineCours, Semaines(1, 30));
  }
}

// A component joining from a date on: the group's historical course, all before that date,
// no longer has the group; its class stays.
TEST_F(CoursHistoriquesGroupeBase, AComponentJoiningLaterTakesTheGroupOffEarlierHistoricalCourses) {
  const uint32_t latin = Groupe("Latin", {FClasse});
  const uint32_t cours =
      Cours({{TypeGenreRessource::Groupe, latin}, {TypeGenreRessource::Classe, FClasse}},
            EnseignementHistorique);
  TypeDateEffet apresMai;
  apresMai.InitApres(EncoderDate(2026, 5, 4), false);
  TypeDateEffet annee;
  annee.InitAnnuel(true);

  FGestion->AjouterUneComposanteAuGroupe(apresMai, annee, latin, FAutreClasse,
                                         TypeGenreRessource::Classe, false, false);

  EXPECT_TRUE(SemainesDuGroupe(cours, latin).EstVide());
  EXPECT_NE(Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
                cours, TypeGenreRessource::Classe, FClasse),
            0u);
  EXPECT_EQ(Table<TXiRelationGroupeComposante>().ClassesComposantesDeGroupe(latin),
            (std::vector<uint32_t>{FClasse, FAutreClasse}));
}

}  // namespace
}  // namespace calvane
