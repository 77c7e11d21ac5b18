// The course rows written in the in-memory copy only: past the table's modification
// delegate, with their link rows, and refused at deletion while something else refers to
// them. The elementary writes the same service publishes: relations deleted one by one, and a
// course's resources marked modified for the kinds its status gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// A delegate that refuses every write: a local write never reaches it.
class TDelegueRefusantEssai final : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_CLASSE(TDelegueRefusantEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  uint32_t Creer(const void*) override { throw Exception("délégué"); }
  bool Modifier(uint32_t, const void*) override { throw Exception("délégué"); }
  bool Supprimer(uint32_t) override { throw Exception("délégué"); }
  void GetNom(std::string& ANom) override { ANom = "refus"; }
};

class ServiceCoursLocal : public testing::Test {
 protected:
  ServiceCoursLocal() {
    FService = TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FImage, *FEssai.FBase);
  }
  ~ServiceCoursLocal() override { FListe.Vider(); }
  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }

  essai::TBaseXiMrvEssai FEssai;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCoursLocal> FService;
};

TEST_F(ServiceCoursLocal, ALocalCourseAndItsChildStayInTheCopyAndGoWithTheirLink) {
  const uint32_t modele = FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 10));
  Cours().SetDelegueModifications(Creer<TDelegueRefusantEssai>());
  TypeCours pere = Cours().Donnees(modele);
  pere.IdentifiantCours = 0;
  const uint32_t numeroPere = FService->DoCreerCoursLocal(pere);
  EXPECT_EQ(Cours().Donnees(numeroPere).NumeroCoursPere, numeroPere);
  EXPECT_NE(Cours().Donnees(numeroPere).IdentifiantCours, 0u);
  TypeCours fils = Cours().Donnees(numeroPere);
  fils.Parente = CoursFils;
  fils.IdentifiantCours = 0;
  const uint32_t numeroFils = FService->DoCreerCoursLocal(fils);
  auto& liens = FEssai.Table<TXiRelationCours>();
  EXPECT_EQ(liens.RelationsDePere(numeroPere).size(), 1u);
  fils.Duree = 1;
  FService->DoModifierCoursLocal(numeroFils, fils);
  EXPECT_EQ(Cours().Donnees(numeroFils).Duree, 1u);
  FService->DoSupprimerCoursLocal(numeroFils);
  EXPECT_FALSE(Cours().ArticleExiste(numeroFils));
  EXPECT_TRUE(liens.RelationsDePere(numeroPere).empty());
  Cours().SetDelegueModifications(nullptr);
}

TEST_F(ServiceCoursLocal, ALocalCourseReferredToByMoreThanItsRelationsIsNotDeleted) {
  const uint32_t cours = FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 10));
  const uint32_t relation = FEssai.Lien(cours, Classe, FEssai.NouvelleClasse("6A"));
  FEssai.Table<TXiAnnulationCours>().Creer(
      {0, cours, cacManuelle, 0, essai::SemainesBaseXiMrv(2, 3)});
  try {
    FService->DoSupprimerCoursLocal(cours);
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(),
              "Anormal : Un cours local tmp est référencé par autre chose que ses relations "
              "ressources");
  }
  EXPECT_TRUE(Cours().ArticleExiste(cours));
  // Its relations went first, as the caller's cancelled transaction will bring them back.
  EXPECT_FALSE(FEssai.Table<TXiRelationCoursRessource>().ArticleExiste(relation));
}

TEST(InterfaceCoursBasNiveau, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceCoursBasNiveau::Table(), "{9D19CE53-4446-41BE-96F0-017846A56FA3}",
      {"DoCreerCours", "DoModifierCours", "DoSupprimerCours", "DoModifierRelationCoursRessource",
       "DoCreerRelationCoursRessource", "DoSupprimerRelationCoursRessource",
       "DoSupprimerRelationsCoursRessources", "MajCours", "HistoriserStd",
       "HistoriserStdALaPlace"});
}

// A relation that is no longer there is handed to the result, and the others still go.
TEST_F(ServiceCoursLocal, RelationsGoOneByOnePastAMissingOne) {
  const uint32_t cours = FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 10));
  const uint32_t premiere = FEssai.Lien(cours, Classe, FEssai.NouvelleClasse("6A"));
  const uint32_t seconde = FEssai.Lien(cours, Classe, FEssai.NouvelleClasse("6B"));
  const TRef<IServiceCoursBasNiveau> service =
      FListe.GetProxyParInterface<IServiceCoursBasNiveau>();
  const TRef<IResultat> resultat = service->DoSupprimerRelationsCoursRessources(
      {premiere, 4242, seconde}, OOT_ContinuerSiErreur);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  EXPECT_FALSE(relations.ArticleExiste(premiere));
  EXPECT_FALSE(relations.ArticleExiste(seconde));
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  const uint32_t troisieme = FEssai.Lien(cours, Classe, FEssai.NouvelleClasse("6C"));
  EXPECT_ANY_THROW(
      service->DoSupprimerRelationsCoursRessources({4242, troisieme}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(relations.ArticleExiste(troisieme));
}

// Without kinds asked, the course's status chooses them; kinds asked are marked as they are.
TEST_F(ServiceCoursLocal, ACoursesResourcesAreMarkedForTheKindsOfItsStatus) {
  struct TCas {
    TypeStatutCours Statut;
    TypeGenresModificationRessource Demandes;
    bool Zav;
    bool Actualise;
  };
  const TCas cas[] = {
      {EnseignementNormal, {}, true, true},
      {EnseignementRemplacement, {}, false, true},
      {EnseignementHistorique, {}, false, true},
      {ConseilDeClasse, {}, false, false},
      {ConseilDeClasse, {gmrZav}, true, false},
      {EnseignementNormal, {gmrZavActualise}, false, true},
  };
  TServiceInvocable::CreerService<TServiceModificationRessource>(FListe, *FImage, *FEssai.FBase);
  auto& modifications = FEssai.Table<TXiModificationRessource>();
  for (const TCas& un : cas) {
    const uint32_t classe = FEssai.NouvelleClasse("C" + std::to_string(&un - cas));
    const uint32_t cours = FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 10));
    TypeCours ligne = Cours().Donnees(cours);
    ligne.StatutCours = un.Statut;
    Cours().Modifier(cours, ligne);
    FEssai.Lien(cours, Classe, classe);
    FService->MajCours(cours, essai::SemainesBaseXiMrv(2, 3), un.Demandes);
    EXPECT_EQ(modifications.ModificationDeRessource(ClasseEx, classe, gmrZav) != 0, un.Zav)
        << un.Statut;
    EXPECT_EQ(modifications.ModificationDeRessource(ClasseEx, classe, gmrZavActualise) != 0,
              un.Actualise)
        << un.Statut;
  }
  EXPECT_THROW(FService->MajCours(4242, essai::SemainesBaseXiMrv(2, 3), {}), EReferenceInvalide);
}

}  // namespace
}  // namespace calvane
