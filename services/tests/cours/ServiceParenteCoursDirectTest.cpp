// Father courses turned into simple courses over a base built in code: the answers per
// position of the list, the blocking test of a placed father, the surplus of a multiple room,
// and the locks given back on every way out; the anchoring of children and their copy.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/cours/VerrousCoursEssai.h"
#include "services/tests/substituts/ServiceSubstitutDirectEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace essai_parente {
namespace {

// Checks how father courses become simple ones, how children are anchored and how one child is
// copied, by running the real services over a base filled in code and reading the tables back.
// Fathers are built through FFacade, and the work under test goes through FService. The services
// share one base and one proxy list, so a service swapped in that list is the one the conversion
// meets. The week lock lives in the base's configuration parameters; a conversion lifts it for its
// work and writes it back, also when it fails.
const TypeDateEffet kAnnuel{0, 0, false, false, true};

TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  return essai::SemainesBaseXiMrv(APremiere, ADerniere);
}

// Each refusal reads as its code, an at sign, the refused positions each followed by a comma, then
// a semicolon. One code refused at position 0 alone ends in "@0,;".
std::string TexteRefus(const TypeRefusMultiple& ARefus) {
  return essai::TexteRefusMultiple(ARefus);
}

// Moving a child's arrangements to its father fails.
class TSubstitutDirectEnPanne final : public TObjetInterfacable,
                                      public virtual essai::TServiceSubstitutDirectNeutre {
  CALVANE_CLASSE(TSubstitutDirectEnPanne, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitutDirect)

 public:
  // The one member that fails. The test expects this same std::runtime_error to come out of
  // CoursPeresEnSimples, so the exception has to pass through the service's clean-up unchanged.
  void TransfererAmenagementsCours(uint32_t, uint32_t, const TypeDomaine&,
                                   TypeTransfertAmenagements) override {
    throw std::runtime_error("panne");
  }
  // This member and those below do nothing, so that a failed conversion can come only from the
  // transfer above.
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours, TypeDomaine&, std::vector<uint32_t>&) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
};

class ServiceParenteCoursDirect : public testing::Test {
 protected:
  ServiceParenteCoursDirect() {
    CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    // The returned reference is dropped because creating a service also enters it in FListe, where
    // the others look it up by interface. Only the facade and the service under test are kept by
    // name.
    TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FStock.Ruz,
                                                                   *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
    FFacade =
        TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FStock.Ruz, *FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServiceParenteCoursDirect>(FListe, *FStock.Ruz,
                                                                           *FEssai.FBase);
    FConfiguration = Creer<essai::TConfigurationEssai>(*FEssai.FBase);
    // Writes of the configuration made through the base's services land in this object, which logs
    // them in Ecrits for the lock test to count.
    FServicesBase.Ajouter<IServiceParametresConfiguration>(FConfiguration);
    // The order matters to the tests: FProfs[0] is the teacher named "Cinq", the one put in the
    // way of the placed father further down.
    for (const char* nom : {"Cinq", "Deux", "Neuf"})
      FProfs.push_back(essai::NouveauProfesseurCours(FEssai, nom));
    FClasse = FEssai.NouvelleClasse("4A");
  }
  // A destructor's body runs before its members are destroyed, so the list lets go of the services
  // while the base and the image they were made over still exist.
  ~ServiceParenteCoursDirect() override { FListe.Vider(); }

  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  TXiRelationCoursRessource& Relations() { return FEssai.Table<TXiRelationCoursRessource>(); }

  uint32_t Simple(uint32_t APlace,
                  std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources) {
    return essai::NouveauCoursSimple(FEssai, APlace, ARessources);
  }
  // Writes the link row straight into the table, past the services, so nothing stops the same
  // resource from being linked several times to one course. The surplus room test relies on this.
  // The link takes the course's potential weeks as they are at the time of the call.
  uint32_t Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource lien = Relations().NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.DomaineRelation = Cours().Donnees(ACours).DomainePotentiel;
    return Relations().Creer(lien);
  }
  std::vector<uint32_t> Enfants(uint32_t APere) { return Cours().NumerosCoursFils(APere); }
  // A child of one hour placed at the first hour of its father, every week of its father.
  void PoserALaPremiereHeure(uint32_t AFils) {
    // An ASSERT that fails in here ends this helper only, and the calling test goes on. It also
    // requires the helper to return void.
    TypeResultatPlacement resultat;
    FFacade->PoserFils(kAnnuel, AFils, 0, SemaineAB, 1, Semaines(1, 30), {}, resultat);
    ASSERT_FALSE(resultat.EstUnRefus());
    ASSERT_EQ(Cours().Donnees(AFils).Duree, 1u);
  }
  // An unplaced father of the class with one child per teacher (teachers 5, 2, 9).
  uint32_t Pere(uint32_t APlace = 50) {
    const uint32_t pere = Simple(APlace, {{TypeGenreRessource::Classe, FClasse}});
    for (uint32_t prof : FProfs) {
      const uint32_t fils = FFacade->CreerFils(kAnnuel, pere, SemaineQ, 0, 0, 0, 0, 0);
      // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
      // returns a value.
      EXPECT_TRUE(
          FFacade->ModifierRessources(kAnnuel, fils, Professeur, 0, prof, Semaines(1, 30), {})
              .Vide());
    }
    return pere;
  }
  TypeRefusMultiple EnSimples(const std::vector<uint32_t>& APeres, bool AAutoriserDepose = false) {
    return FService->CoursPeresEnSimples(kAnnuel, APeres, AAutoriserDepose, Semaines(1, 30));
  }
  // Sets the lock directly in the parameters and not through the configuration service, so this
  // write does not appear in FConfiguration->Ecrits.
  void VerrouillerSemaines(const TypeDomaine& ADomaine) {
    ParametresDeBaseSiPresent<TParametresConfiguration>(*FEssai.FBase)
        ->SetDomaineVerrouSemaines(ADomaine);
  }
  TypeDomaine SemainesVerrouillees() {
    return ParametresDeBaseSiPresent<TParametresConfiguration>(*FEssai.FBase)
        ->GetDomaineVerrouSemaines();
  }

  // Declared first because the image, the base's services and the services under test are all
  // built on its base. Members are built in this order and destroyed in the reverse one.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FStock{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServicesBase{*FEssai.FBase};
  TRef<essai::TConfigurationEssai> FConfiguration;
  TRef<TAPICoursNormal> FFacade;
  TRef<TServiceParenteCoursDirect> FService;
  std::vector<uint32_t> FProfs;
  uint32_t FClasse = 0;
};

TEST_F(ServiceParenteCoursDirect, EachEntryIsAnsweredAtItsPositionAndTheFatherBecomesSimple) {
  const uint32_t simple = Simple(50, {{TypeGenreRessource::Classe, FClasse}});
  const uint32_t pere = Pere();
  ASSERT_EQ(Enfants(pere).size(), 3u);
  // Three entries: a simple course at 0, an unknown number at 1 and a real father at 2. The first
  // two are refused at their positions and the third is still converted, so a refusal does not
  // stop the list.
  const TypeRefusMultiple refus = EnSimples({simple, 9999, pere});
  EXPECT_EQ(TexteRefus(refus), std::to_string(CODE_REFUS_COURS_NON_PERE) + "@0,;" +
                                   std::to_string(CODE_REFUS_COURS_INEXISTANT) + "@1,;");
  const TypeCours apres = Cours().Donnees(pere);
  EXPECT_EQ(apres.Parente, CoursSimple);
  EXPECT_EQ(apres.ModeRepartition, TypeModeRepartition::Aucun);
  EXPECT_TRUE(Enfants(pere).empty());
  // The father's relations cover its children's teachers: the simple course keeps them.
  EXPECT_EQ(Relations().RessourcesDeGenre(pere, Professeur).Count(), 3);
  EXPECT_EQ(Cours().Donnees(simple).Parente, CoursSimple);
}

TEST_F(ServiceParenteCoursDirect, LockedWeeksAreLiftedForTheWorkAndGivenBack) {
  VerrouillerSemaines(Semaines(1, 4));
  EXPECT_TRUE(EnSimples({Pere()}).empty());
  EXPECT_EQ(SemainesVerrouillees(), Semaines(1, 4));
  // Exactly two writes: the first empties the lock, the second puts weeks 1 to 4 back. A write per
  // course or a forgotten return would change this count.
  ASSERT_EQ(FConfiguration->Ecrits.size(), 2u);
  EXPECT_EQ(FConfiguration->Ecrits[0], TypeDomaine());
}

TEST_F(ServiceParenteCoursDirect, AFailureStopsTheListRollsTheEntryBackAndGivesTheLocksBack) {
  const uint32_t pere = Pere();
  VerrouillerSemaines(Semaines(5, 6));
  // The service reaches the substitute service through the list, so putting another proxy under
  // the same interface identifier is enough to make it meet the failing one.
  const TRef<IProxyServiceInvocable> proxy =
      Creer<TProxyServiceLocal>(IServiceSubstitutDirect::IID);
  proxy->SetImplementation(Creer<TSubstitutDirectEnPanne>());
  FListe.SetProxy(IServiceSubstitutDirect::IID, proxy);
  EXPECT_THROW(EnSimples({pere}), std::runtime_error);
  EXPECT_EQ(SemainesVerrouillees(), Semaines(5, 6));
  // The fault comes once the conversion of the entry is under way, so finding the father with its
  // three children shows that the entry's transaction was undone.
  EXPECT_EQ(Cours().Donnees(pere).Parente, CoursPere);
  EXPECT_EQ(Enfants(pere).size(), 3u);
  // Compaction is unlocked again: a second run goes to its end once the fault is gone.
  FListe.SetProxy(IServiceSubstitutDirect::IID, nullptr);
  EXPECT_TRUE(EnSimples({pere}).empty());
  EXPECT_EQ(Cours().Donnees(pere).Parente, CoursSimple);
}

TEST_F(ServiceParenteCoursDirect, APlacedFatherInTheWayOfAnotherCourseStaysOrIsUnplaced) {
  const uint32_t pere = Pere();
  // The father's teacher 5 also teaches another course at the same place.
  TypeCours article = Cours().Donnees(pere);
  // The father is placed by rewriting its row, without the placement service, so no check runs and
  // its children are left as they are. Place, state, fortnight and weeks are set together because
  // an overlap is judged on all of them.
  article.Place = 4;
  article.Etat = Pose;
  article.Periode = SemaineAB;
  article.DomaineCours = Semaines(1, 30);
  Cours().Modifier(pere, article);
  Simple(4, {{Professeur, FProfs[0]}});

  const uint32_t avant = Cours().NombreArticles();
  EXPECT_EQ(TexteRefus(EnSimples({pere}, false)),
            std::to_string(CODE_REFUS_SUPERPOSITION) + "@0,;");
  EXPECT_EQ(Cours().Donnees(pere).Parente, CoursPere);
  EXPECT_EQ(Enfants(pere).size(), 3u);
  // The simple copy tried in its place is gone with the trial.
  EXPECT_EQ(Cours().NombreArticles(), avant);
  EXPECT_EQ(Cours().Donnees(pere).Etat, Pose);

  // The same father with unplacing allowed: it is converted all the same, but loses its place. An
  // unplaced course is stored at the number of places in a week, the first value past the grid.
  EXPECT_TRUE(EnSimples({pere}, true).empty());
  const TypeCours apres = Cours().Donnees(pere);
  EXPECT_EQ(apres.Parente, CoursSimple);
  EXPECT_EQ(apres.Etat, APoser);
  EXPECT_EQ(apres.Place,
            ParametresDeBaseSiPresent<TParametresGrille>(*FEssai.FBase)->GetPlacesParSemaine());
}

TEST_F(ServiceParenteCoursDirect, AMultipleRoomHeldMoreOftenThanItOccursLosesTheSurplus) {
  const uint32_t salle = FEssai.NouvelleSalle("Gymnase");
  TypeSalle article = FEssai.Table<TXiSalle>().Donnees(salle);
  article.NombreDOccurences = 2;
  FEssai.Table<TXiSalle>().Modifier(salle, article);
  const uint32_t pere = Pere();
  for (int i = 0; i < 3; ++i) Lier(pere, Salle, salle);
  // Three links to a room that exists twice leave one too many, hence the pair of the room and 1.
  // The conversion then deletes one link and two remain.
  ASSERT_EQ(FService->SallesEnSurnombre(pere),
            (std::vector<std::pair<uint32_t, uint32_t>>{{salle, 1}}));
  EXPECT_TRUE(EnSimples({pere}).empty());
  EXPECT_EQ(Relations().NumerosDeCoursEtGenre(pere, Salle).size(), 2u);
}

TEST_F(ServiceParenteCoursDirect, AnchoringAlwaysSucceedsOnAFatherAndIsRefusedElsewhere) {
  const uint32_t pere = Pere();
  // The flag is the opposite of the argument: anchoring clears CoursFilsVolatiles, and freeing the
  // children sets it.
  EXPECT_TRUE(FService->AncrerSeancesPere(pere, true).Vide());
  EXPECT_FALSE(Cours().Donnees(pere).CoursFilsVolatiles);
  EXPECT_TRUE(FService->AncrerSeancesPere(pere, false).Vide());
  EXPECT_TRUE(Cours().Donnees(pere).CoursFilsVolatiles);
  EXPECT_EQ(FService->AncrerSeancesPere(9999, true), TypeRefus{CODE_REFUS_COURS_INEXISTANT});
  EXPECT_EQ(FService->AncrerSeancesPere(Enfants(pere).front(), true),
            TypeRefus{CODE_REFUS_COURS_NON_PERE});
  // With a limit of 0 no arrangement is allowed, so freeing the children is refused although the
  // same call passed above under the default limit.
  FService->MaxAgencementsPereDesancres = 0;
  EXPECT_EQ(FService->AncrerSeancesPere(pere, false), TypeRefus{CODE_REFUS_TROP_AGENCEMENTS});
}

TEST_F(ServiceParenteCoursDirect, AChildIsCopiedWithItsResourcesAndARefusedCopyLeavesNothing) {
  const uint32_t pere = Pere();
  const uint32_t fils = Enfants(pere).front();
  PoserALaPremiereHeure(fils);
  const uint32_t copie = FService->DupliquerFils(kAnnuel, fils);
  ASSERT_NE(copie, 0u);
  // Beside the child, at the first hour it leaves free, not at its own place.
  EXPECT_EQ(Cours().Donnees(copie).Place, 1u);
  EXPECT_EQ(Cours().Donnees(fils).Place, 0u);
  EXPECT_EQ(Cours().Donnees(copie).Parente, CoursFils);
  EXPECT_EQ(Cours().Donnees(copie).NumeroCoursPere, pere);
  EXPECT_LE(Cours().Donnees(copie).Duree, Cours().Donnees(fils).Duree);
  EXPECT_EQ(Relations().RessourcesDeGenre(copie, Professeur),
            Relations().RessourcesDeGenre(fils, Professeur));
  // Given a father instead of a child the call throws, whereas a child that finds no room gives 0,
  // as checked at the end.
  EXPECT_THROW(FService->DupliquerFils(kAnnuel, pere), EArgumentInvalide);

  // The teacher's child and its copy hold the father's two hours: there is no place for a
  // third copy, none is made and nothing of it stays.
  for (uint32_t seance : {fils, copie}) {
    // The rows are rewritten directly so that the two lessons last one hour each and sit at
    // relative places 0 and 1, filling the father exactly.
    TypeCours article = Cours().Donnees(seance);
    article.Place = seance == fils ? 0 : 1;
    article.Duree = 1;
    article.Periode = SemaineAB;
    article.Etat = Pose;
    Cours().Modifier(seance, article);
  }
  // Both tables are counted because a trial copy adds a course row and link rows; a partial undo
  // would show in one of the two.
  const uint32_t avant = Cours().NombreArticles();
  const uint32_t relations = Relations().NombreArticles();
  EXPECT_EQ(FService->DupliquerFils(kAnnuel, fils), 0u);
  EXPECT_EQ(Cours().NombreArticles(), avant);
  EXPECT_EQ(Relations().NombreArticles(), relations);
}

}  // namespace
}  // namespace essai_parente
}  // namespace calvane
