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
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// The base's substitute service, but a component cannot join a substitute without a course in
// the way, and the substitute in the way cannot be deleted.
class TSubstitutsGenantsEssai : public TAPISubstitut {
  CALVANE_CLASSE(TSubstitutsGenantsEssai, TAPISubstitut)

 public:
  using TAPISubstitut::TAPISubstitut;
  uint32_t ModifierRessourceSubstitut(uint32_t, TypeGenreRessource, uint32_t, uint32_t, uint32_t,
                                      const TypeDomaine&, const TypeDomaine&, uint32_t, uint32_t,
                                      TypeForcageSubstitut,
                                      TypeOptionsModifRessourceSubstitut) override {
    throw EErreurPoseSubstitutFairePlace(Base(), TypeObstaclesSuperposition{rasGenantsSimples},
                                         TypePlaceEtDuree{}, {});
  }
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    throw Exception("panne");
  }
};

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

// With the deletion of substitutes allowed, a substitute in the way that cannot be deleted
// refuses the addition with its own words, on one week as week by week, and nothing is kept.
TEST_F(AjoutComposantesBase, ASubstituteInTheWayThatCannotGoRefusesTheAddition) {
  const uint32_t groupe = GroupeDeLaClasse("Grec");
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
  proxy->SetImplementation(Creer<TSubstitutsGenantsEssai>(*FLocale, 0, *FImage, *FBase));
  FLocale->SetProxy(IServiceSubstitut::IID, proxy);
  const struct {
    const char* Nom;
    int32_t Premiere, Derniere;
  } cas[] = {{"one week", 3, 3}, {"week by week", 3, 5}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t substitut =
        Cours({{TypeGenreRessource::Groupe, groupe}}, EnseignementRemplacement);
    TypeCours article = Table<TXiCours>().Donnees(substitut);
    article.DomaineCours = TypeDomaine();
    article.DomaineCours.AjouterIntervalle(c.Premiere, c.Derniere);
    Table<TXiCours>().TCustomXi::Modifier(substitut, &article);
    TypeDateEffet annee;
    annee.InitAnnuel(true);
    try {
      FGestion->AjouterUneComposanteAuGroupe(annee, {}, groupe, FAutreClasse,
                                             TypeGenreRessource::Classe, true, false);
      ADD_FAILURE() << "the addition went through a substitute that could not go";
    } catch (const EErreurGroupeComposanteSubstituts& e) {
      EXPECT_STREQ(e.what(), "Suppression de substitut gênant impossible");
    }
    EXPECT_FALSE(Table<TXiRelationGroupeComposante>().EstComposante(
        groupe, TypeGenreRessource::Classe, FAutreClasse));
    Table<TXiCours>().TCustomXi::Supprimer(substitut);
  }
}

}  // namespace
}  // namespace calvane
