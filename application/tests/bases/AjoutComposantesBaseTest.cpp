// A component joining a group that has courses on a server-made base, through the composition
// service the base lists: the group's courses take the component, a course of the component at
// the same time refuses the addition, nothing changed, and the class gets its share of the
// group's grading services.

#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"

namespace calvane {
namespace {

class AjoutComposantesBase : public essai::TSuppressionRessourcesBase {
 protected:
  AjoutComposantesBase() {
    FGestion = FLocale->GetProxyParInterface<IServiceGestionGroupe>();
    FGroupe = GroupeDeLaClasse("Latin");
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DUPONT";
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    const uint32_t dupont = FProfesseur;
    FCours = Cours({{TypeGenreRessource::Groupe, FGroupe},
                    {TypeGenreRessource::Classe, FClasse},
                    {TypeGenreRessource::Professeur, dupont}});
  }
  bool CoursA(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource) != 0;
  }
  uint32_t Ajouter(uint32_t AClasse) {
    TypeDateEffet annee;
    annee.InitAnnuel(true);
    return FGestion->AjouterUneComposanteAuGroupe(annee, {}, FGroupe, AClasse,
                                                  TypeGenreRessource::Classe, false, false);
  }

  TRef<IServiceGestionGroupe> FGestion;
  uint32_t FGroupe = 0;
  uint32_t FCours = 0;
  uint32_t FProfesseur = 0;
};

TEST_F(AjoutComposantesBase, TheGroupsCoursesTakeTheNewComponent) {
  EXPECT_EQ(Ajouter(FAutreClasse), FGroupe);
  EXPECT_TRUE(Table<TXiRelationGroupeComposante>().EstComposante(
      FGroupe, TypeGenreRessource::Classe, FAutreClasse));
  EXPECT_TRUE(CoursA(FCours, TypeGenreRessource::Classe, FAutreClasse));
}

TEST_F(AjoutComposantesBase, ACourseOfTheComponentAtTheSameTimeRefusesTheAddition) {
  const uint32_t autre = Cours({{TypeGenreRessource::Classe, FAutreClasse}});
  try {
    Ajouter(FAutreClasse);
    FAIL() << "a class busy at the course's time joined the group";
  } catch (const EErreurGroupeComposanteCoursNormaux& e) {
    EXPECT_STREQ(e.what(), "Ajout composante refusé : superposition avec cours normaux");
  }
  EXPECT_FALSE(Table<TXiRelationGroupeComposante>().EstComposante(
      FGroupe, TypeGenreRessource::Classe, FAutreClasse));
  EXPECT_FALSE(CoursA(FCours, TypeGenreRessource::Classe, FAutreClasse));
  EXPECT_TRUE(CoursA(autre, TypeGenreRessource::Classe, FAutreClasse));
}

// With the services' update, the class joining gets its share of the group's grading service.
TEST_F(AjoutComposantesBase, TheNewClassGetsItsShareOfTheGroupsGradingService) {
  TypeService service = Table<TXiService>().NouvelArticle();
  service.Ident = ++FIdent;
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = FMatiere;
  service.NumeroGroupe = FGroupe;
  service.NumeroProfesseur = FProfesseur;
  Table<TXiService>().TCustomXi::Creer(&service);
  TypeDateEffet annee;
  annee.InitAnnuel(true);

  FGestion->AjouterUneComposanteAuGroupe(annee, {}, FGroupe, FAutreClasse,
                                         TypeGenreRessource::Classe, false, true);

  EXPECT_NE(
      Table<TXiService>().ChercherService(GS_Matiere, FMatiere, FAutreClasse, FGroupe, FProfesseur),
      0u);
  EXPECT_EQ(
      Table<TXiService>().ChercherService(GS_Matiere, FMatiere, FClasse, FGroupe, FProfesseur), 0u)
      << "only the class joining";
}

}  // namespace
}  // namespace calvane
