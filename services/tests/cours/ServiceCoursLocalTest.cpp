// The course rows written in the in-memory copy only: past the table's modification
// delegate, with their link rows, and refused at deletion while something else refers to
// them. The elementary writes the same service publishes: relations deleted one by one, and a
// course's resources marked modified for the kinds its status gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// The weeks on which the resource is marked modified for the kind (as their bits, which a failure
// prints), none when it has no mark.
uint64_t SemainesMarquees(essai::TBaseXiMrvEssai& AEssai, uint32_t AClasse,
                          TypeGenreModificationRessource AGenre) {
  auto& modifications = AEssai.Table<TXiModificationRessource>();
  TypeDomaine semaines;
  if (const uint32_t numero = modifications.ModificationDeRessource(ClasseEx, AClasse, AGenre))
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (modifications.Donnees(numero).DatesModification[static_cast<size_t>(semaine - 1)] != 0)
        semaines.AjouterSemaine(semaine);
  return semaines.Mot();
}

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

// A course rewritten through the low-level service marks its resources on its old and new weeks
// when it is placed before or after and a field its resources' timetables show changed.
TEST_F(ServiceCoursLocal, ARewrittenCourseMarksItsResourcesWhenItsTimetableShowsIt) {
  struct TCas {
    const char* Nom;
    TypeStatutCours Statut;
    TypeEtatCours EtatAvant;
    std::function<void(TypeCours&)> Changer;
    TypeDomaine Zav;
    TypeDomaine Actualise;
  };
  const TypeDomaine aucune;
  const auto semaines = essai::SemainesBaseXiMrv;
  const TCas cas[] = {
      {"placed course moved", EnseignementNormal, Pose, [](TypeCours& C) { C.Place = 3; },
       semaines(1, 10), semaines(1, 10)},
      {"placed course given other weeks", EnseignementNormal, Impose,
       [&](TypeCours& C) { C.DomaineCours = semaines(5, 14); }, semaines(1, 14), semaines(1, 14)},
      {"unplaced course moved", EnseignementNormal, APoser, [](TypeCours& C) { C.Place = 3; },
       aucune, aucune},
      {"unplaced course placed", EnseignementNormal, APoser,
       [](TypeCours& C) {
         C.Etat = Pose;
         C.Place = 3;
       },
       semaines(1, 10), semaines(1, 10)},
      {"placed course made co-teaching", EnseignementNormal, Pose,
       [](TypeCours& C) { C.CoEnseignement = true; }, semaines(1, 10), semaines(1, 10)},
      {"placed course given other potential weeks", EnseignementNormal, Pose,
       [&](TypeCours& C) { C.DomainePotentiel = semaines(1, 20); }, aucune, aucune},
      {"placed substitute moved", EnseignementRemplacement, Pose, [](TypeCours& C) { C.Place = 3; },
       aucune, semaines(1, 10)},
      {"placed class council moved", ConseilDeClasse, Pose, [](TypeCours& C) { C.Place = 3; },
       aucune, aucune},
  };
  TServiceInvocable::CreerService<TServiceModificationRessource>(FListe, *FImage, *FEssai.FBase);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  for (const TCas& un : cas) {
    SCOPED_TRACE(un.Nom);
    const uint32_t classe = FEssai.NouvelleClasse(std::string("C ") + un.Nom);
    const uint32_t cours = FEssai.NouveauCours(2, semaines(1, 10));
    TypeCours ligne = Cours().Donnees(cours);
    ligne.StatutCours = un.Statut;
    ligne.Etat = un.EtatAvant;
    Cours().Modifier(cours, ligne);
    // The class is in the course on more weeks than the course itself, so that only the
    // course's weeks are marked.
    const uint32_t relation = FEssai.Lien(cours, Classe, classe);
    TypeRelationCoursRessource lien = relations.Donnees(relation);
    lien.DomaineRelation = semaines(1, 20);
    relations.Modifier(relation, lien);
    un.Changer(ligne);
    FService->DoModifierCours(cours, ligne);
    EXPECT_EQ(SemainesMarquees(FEssai, classe, gmrZav), un.Zav.Mot());
    EXPECT_EQ(SemainesMarquees(FEssai, classe, gmrZavActualise), un.Actualise.Mot());
  }
}

// A resource given to a placed course, or taken from it, is marked on the weeks of its
// relation; one given to an unplaced course is not.
TEST_F(ServiceCoursLocal, AResourceGivenOrTakenMarksTheWeeksOfItsRelation) {
  TServiceInvocable::CreerService<TServiceModificationRessource>(FListe, *FImage, *FEssai.FBase);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  const auto donner = [&](uint32_t ACours, uint32_t AClasse) {
    TypeRelationCoursRessource lien = relations.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = Classe;
    lien.NumeroRessource = AClasse;
    lien.DomaineRelation = essai::SemainesBaseXiMrv(3, 4);
    return FService->DoCreerRelationCoursRessource(lien);
  };
  const uint32_t donnee = FEssai.NouvelleClasse("Donnée");
  donner(FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 10)), donnee);
  EXPECT_EQ(SemainesMarquees(FEssai, donnee, gmrZav), essai::SemainesBaseXiMrv(3, 4).Mot());

  const uint32_t nonPlace = FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 10));
  TypeCours ligne = Cours().Donnees(nonPlace);
  ligne.Etat = APoser;
  Cours().Modifier(nonPlace, ligne);
  const uint32_t sansPlace = FEssai.NouvelleClasse("Sans place");
  const uint32_t relation = donner(nonPlace, sansPlace);
  EXPECT_EQ(SemainesMarquees(FEssai, sansPlace, gmrZav), 0u);

  // Taken from a course placed again: the relation is gone, nothing is left to mark but the
  // course's other resources on the relation's weeks.
  const uint32_t restante = FEssai.NouvelleClasse("Restante");
  FEssai.Lien(nonPlace, Classe, restante);
  ligne.Etat = Pose;
  Cours().Modifier(nonPlace, ligne);
  FService->DoSupprimerRelationCoursRessource(relation);
  EXPECT_EQ(SemainesMarquees(FEssai, sansPlace, gmrZav), 0u);
  EXPECT_EQ(SemainesMarquees(FEssai, restante, gmrZav), essai::SemainesBaseXiMrv(3, 4).Mot());
}

// A cancellation made, changed or deleted marks the course's resources as updated on the weeks
// it touched, whatever the course's status.
TEST_F(ServiceCoursLocal, ACancellationMarksTheCoursesResourcesOnTheWeeksItTouches) {
  TServiceInvocable::CreerService<TServiceModificationRessource>(FListe, *FImage, *FEssai.FBase);
  const TRef<TServiceAnnulationCoursDirect> annulations =
      TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FImage,
                                                                     *FEssai.FBase);
  const auto semaines = essai::SemainesBaseXiMrv;
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t ACours)> Annuler;
    TypeDomaine Actualise;
  };
  const TCas cas[] = {
      {"made",
       [&](uint32_t ACours) {
         uint32_t cree = 0;
         annulations->Creer(ACours, cacManuelle, 0, semaines(2, 3), cree);
       },
       semaines(2, 3)},
      {"weeks taken and added",
       [&](uint32_t ACours) {
         const uint32_t numero =
             FEssai.Table<TXiAnnulationCours>().Creer({0, ACours, cacManuelle, 0, semaines(2, 3)});
         annulations->ModifierDomaine(numero, semaines(3, 3), semaines(7, 8));
       },
       semaines(3, 3) + semaines(7, 8)},
      {"deleted",
       [&](uint32_t ACours) {
         annulations->Supprimer(
             FEssai.Table<TXiAnnulationCours>().Creer({0, ACours, cacManuelle, 0, semaines(5, 6)}));
       },
       semaines(5, 6)},
  };
  for (const TCas& un : cas) {
    SCOPED_TRACE(un.Nom);
    const uint32_t classe = FEssai.NouvelleClasse(std::string("C ") + un.Nom);
    const uint32_t cours = FEssai.NouveauCours(2, semaines(1, 10));
    TypeCours ligne = Cours().Donnees(cours);
    ligne.StatutCours = ConseilDeClasse;
    Cours().Modifier(cours, ligne);
    FEssai.Lien(cours, Classe, classe);
    un.Annuler(cours);
    EXPECT_EQ(SemainesMarquees(FEssai, classe, gmrZavActualise), un.Actualise.Mot());
    EXPECT_EQ(SemainesMarquees(FEssai, classe, gmrZav), 0u);
  }
}

}  // namespace
}  // namespace calvane
