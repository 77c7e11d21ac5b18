// The record-level course service over a base built in code: the rows it writes for new
// courses and children, what a course's rewrite carries along, and deletions course by
// course with their refusals.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/interfaces/salles/ServicePrioriteRessourceGroupeDeSalles.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Each test starts from a fresh base: the fixture registers the service under test, and the
// facade, resource and placement services it relies on, in one proxy list, then creates a room and
// a subject. A test prepares rows through the service or by writing straight to the tables, calls
// the service and reads the tables back. Refusals arrive either as a list of codes, with the
// positions of the refused courses in the argument, or as an exception. The clock is fixed, so a
// row that was stamped can be told from one that was not. The import tests extend the fixture with
// a class and two teachers.
constexpr TDateTime kMaintenant = 46000.25;
// Child creations and deletions here all receive this same value, so no test depends on an effect
// date.
const TypeDateEffet kSansDates{0, 0, false, false, true};

// What a deletion asks of the room-group priorities and of the substitute facade.
class TSuitesSuppressionEssai final : public TObjetInterfacable,
                                      public virtual IServicePrioriteRessourceGroupeDeSalles,
                                      public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSuitesSuppressionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePrioriteRessourceGroupeDeSalles, IServiceSubstitut)

 public:
  // The empty overrides only make the class concrete; the deletion test looks at the two methods
  // that write to Appels.
  void Creer(uint32_t, uint32_t, TypeGenreRessource, uint32_t, uint32_t&) override {}
  void ModifierPrioriteRessource(uint32_t, uint32_t) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  void MiseAJourDeGroupeDeSalles(uint32_t ANumeroGroupeDeSalles) override {
    Appels.push_back("groupe " + std::to_string(ANumeroGroupeDeSalles));
  }
  // The call is reduced to one line of text: any of the four keep flags adds " garde", and a
  // domain covering everything adds " partout". An entry with " partout" and no " garde" therefore
  // proves that nothing is kept in any week.
  void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                       bool AConserverLesMemos,
                                       bool AConserverAnnulationsPourFairePlace,
                                       bool AConserverSubstituts,
                                       const TypeDomaine& ADomaineConcerne) override {
    const bool garde = AConserverLesAnnulations || AConserverLesMemos ||
                       AConserverAnnulationsPourFairePlace || AConserverSubstituts;
    Appels.push_back("amenagements " + std::to_string(ANumeroCours) + (garde ? " garde" : "") +
                     (ADomaineConcerne == TypeDomaine::Plein() ? " partout" : ""));
  }
  // Both recording methods append to this one list, so it also holds the order in which a deletion
  // made its calls.
  std::vector<std::string> Appels;
};

class ServiceCoursDirect : public testing::Test {
 protected:
  // Every service is created in the same proxy list and over the same base, which is how the
  // service under test finds the others. The room and the subject come last and are the defaults
  // of the helpers below.
  ServiceCoursDirect() {
    // Kept so that tests can check that the compaction counter is back at zero after a deletion,
    // whether it succeeded, refused or threw.
    FCompteurs = &CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FImage, *FEssai.FBase);
    // The clock is a replaceable function; fixing it makes DerniereModif an exact value, and a
    // test can move it on to detect a second stamp.
    FService->Horloge = [] { return kMaintenant; };
    // A new course's resources join it through the course facade and the resources service.
    TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FImage, *FEssai.FBase);
    // A placed course is unplaced through the facade before it is deleted.
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FImage, *FEssai.FBase);
    FSalle = FEssai.NouvelleSalle("S1");
    FMatiere = FEssai.NouvelleMatiere("Maths");
  }
  // The list is emptied in the destructor's body, which runs before any member is destroyed, so
  // the services are let go while the base and the image still exist.
  ~ServiceCoursDirect() override { FListe.Vider(); }

  // Both ends are included: Semaines(3, 4) is two weeks and Semaines(4, 4) is one.
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    return essai::SemainesBaseXiMrv(APremiere, ADerniere);
  }
  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  TXiRelationCoursRessource& Relations() { return FEssai.Table<TXiRelationCoursRessource>(); }
  // This gives a reference to the stored row. Tests that change a course copy the row into a
  // TypeCours, edit the copy and hand it to Modifier or to the service.
  const TypeCours& Article(uint32_t ANumero) { return Cours().Donnees(ANumero); }
  // The common course of these tests: weeks 1 to 40, a duration of 6, the fixture's subject and
  // room, and calendar 0, meaning none given. An identifier of 0 asks for a fresh one for each
  // course. The child tests count on the duration of 6.
  std::vector<uint32_t> Creer(int32_t ANombre, uint32_t AIdentifiant = 0) {
    return FService->CreerCoursSimples(ANombre, SemaineAB, Semaines(1, 40), 6, FMatiere, {FSalle},
                                       Salle, 0, false, AIdentifiant, {});
  }
  // The child covers places 0 and 1 of the father's 6, which leaves room for a second child at
  // offset 2. Only the father is returned; tests find the child through NumerosCoursFils.
  uint32_t Pere() {
    const uint32_t pere = Creer(1).front();
    FService->CreerFils(kSansDates, pere, SemaineAB, 0, 2, 0, 0, 0);
    return pere;
  }
  // Writes the locked state straight to the table, so the test does not depend on the lock methods
  // of the service. The course gets a place too, since a locked course is also a placed one.
  void Verrouiller(uint32_t ACours) {
    TypeCours article = Article(ACours);
    article.Etat = Impose;
    article.Place = 3;
    Cours().Modifier(ACours, article);
  }

  // Declared first so that it is built before, and destroyed after, the members and services that
  // work on its base.
  essai::TBaseXiMrvEssai FEssai;
  // The namespace has to be spelled out: inside the fixture the plain name Creer finds the member
  // function that creates courses.
  TRef<TRuzBase> FImage = calvane::Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TCompteursVerrouillagesMorvex* FCompteurs = nullptr;
  TRef<TServiceCoursDirect> FService;
  uint32_t FSalle = 0;
  uint32_t FMatiere = 0;
};

// Without a calendar given, a new course takes its first resource's: a class's own, a part's
// class's, none for a class without one; a teacher, a room or no resource take the first
// calendar by rank.
TEST_F(ServiceCoursDirect, ANewCourseTakesTheCalendarOfItsFirstResource) {
  auto& calendriers = FEssai.Table<TXiCalendrier>();
  std::vector<uint32_t> parRang;
  // Rank 2 is created before rank 1, so a service that took the first row instead of the lowest
  // rank would be caught.
  for (uint32_t rang : {2u, 1u}) {
    TypeCalendrier calendrier = calendriers.NouvelArticle();
    calendrier.Libelle = "Calendrier " + std::to_string(rang);
    calendrier.ModeleCalendrier = rang == 1 ? Trimestriel : Semestriel;
    calendrier.Rang = rang;
    parRang.push_back(calendriers.Creer(calendrier));
  }
  // The list follows the order of creation, so index 1 holds the calendar of rank 1.
  const uint32_t premier = parRang[1], second = parRang[0];
  const uint32_t avecCalendrier = FEssai.NouvelleClasse("6A");
  TypeClasse classe = FEssai.Table<TXiClasse>().Donnees(avecCalendrier);
  // The class prefers the calendar of rank 2, so a result of second can only come from the class
  // and not from the default by rank.
  classe.NumeroCalendrierPreferentiel = second;
  FEssai.Table<TXiClasse>().Modifier(avecCalendrier, classe);
  const uint32_t sansCalendrier = FEssai.NouvelleClasse("6B");
  const uint32_t partie = FEssai.NouvellePartie(avecCalendrier, "Groupe 1");
  const uint32_t professeur = essai::NouveauProfesseurCours(FEssai, "MARTIN");
  // In the second case the class without a calendar comes first and the answer is 0, although the
  // next class has one: later resources are not consulted, and the default by rank does not step
  // in for a class.
  const struct {
    std::vector<uint32_t> Ressources;
    TypeGenreRessource Genre;
    uint32_t Calendrier;
  } cas[] = {
      {{avecCalendrier}, TypeGenreRessource::Classe, second},
      {{sansCalendrier, avecCalendrier}, TypeGenreRessource::Classe, 0},
      {{partie}, PartieDivision, second},
      {{professeur}, Professeur, premier},
      {{FSalle}, Salle, premier},
      {{}, TypeGenreRessource::Classe, premier},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    // The flag after the calendar permits a creation without resources; the last case, with its
    // empty list, needs it.
    const std::vector<uint32_t> crees =
        FService->CreerCoursSimples(1, SemaineAB, Semaines(1, 40), 2, FMatiere, cas[i].Ressources,
                                    cas[i].Genre, 0, true, 0, {});
    ASSERT_EQ(crees.size(), 1u) << i;
    EXPECT_EQ(Article(crees[0]).NumeroCalendrier, cas[i].Calendrier) << i;
  }
  // A calendar given that is no row is refused, as a subject that is none.
  EXPECT_THROW(FService->CreerCoursSimples(1, SemaineAB, Semaines(1, 40), 2, FMatiere, {FSalle},
                                           Salle, 99, false, 0, {}),
               EExceptionArticleInexistant);
  // The calendar is valid here, so the exception can only come from subject 0.
  EXPECT_THROW(FService->CreerCoursSimples(1, SemaineAB, Semaines(1, 40), 2, 0, {FSalle}, Salle,
                                           premier, false, 0, {}),
               EExceptionArticleInexistant);
}

TEST_F(ServiceCoursDirect, NewCoursesGetFreshIdentifiersUnlessOneIsGiven) {
  const std::vector<uint32_t> libres = Creer(3);
  ASSERT_EQ(libres.size(), 3u);
  EXPECT_NE(Article(libres[0]).IdentifiantCours, 0u);
  EXPECT_NE(Article(libres[0]).IdentifiantCours, Article(libres[1]).IdentifiantCours);
  EXPECT_NE(Article(libres[1]).IdentifiantCours, Article(libres[2]).IdentifiantCours);
  // A given identifier is shared by all the courses of the call, which makes them twins.
  for (uint32_t jumeau : Creer(3, 7)) EXPECT_EQ(Article(jumeau).IdentifiantCours, 7u);
}

TEST_F(ServiceCoursDirect, ANewCourseIsItsOwnFatherUnplacedWithItsResources) {
  const uint32_t numero = FService
                              ->CreerCoursSimples(1, SemaineB, Semaines(1, 52), 2, FMatiere,
                                                  {FSalle}, Salle, 0, false, 0, {})
                              .front();
  // The row has to say that the course is its own father: a simple course holds its own number
  // there, not 0.
  const TypeCours& cours = Article(numero);
  EXPECT_EQ(cours.NumeroCoursPere, numero);
  EXPECT_EQ(cours.Etat, APoser);
  EXPECT_EQ(cours.Place, 50u);  // ten places a day, five days
  // The fortnight asked for is stored in two fields: SemaineB gives the single choice S2 and the
  // period SemaineQ.
  EXPECT_EQ(cours.ChoixSemaine, TypeChoixSemaine{S2});
  EXPECT_EQ(cours.Periode, SemaineQ);
  const auto relations = FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(numero);
  ASSERT_EQ(relations.size(), 1u);
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().Donnees(relations[0]).NumeroRessource,
            FSalle);
}

// Each case breaks one condition. All of them also pass subject 0, which is refused elsewhere as a
// missing row, so getting these messages shows that the conditions are checked before the subject
// is looked up.
TEST_F(ServiceCoursDirect, ACreationRefusesWhatCannotMakeACourse) {
  struct Cas {
    TypeDomaine Domaine;
    uint32_t Duree;
    std::vector<uint32_t> Ressources;
    std::string Message;
  };
  const Cas cas[] = {
      {TypeDomaine(), 2, {1}, "Création cours domaine potentiel vide"},
      {Semaines(1, 5), 0, {1}, "Création cours durée 0"},
      {Semaines(1, 5), 2, {}, "Création cours sans ressource sans autorisation"},
  };
  for (const Cas& c : cas) {
    try {
      FService->CreerCoursSimples(1, SemaineAB, c.Domaine, c.Duree, 0, c.Ressources, Salle, 0,
                                  false, 0, {});
      ADD_FAILURE() << c.Message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // Asking for zero courses is not an error: it gives an empty list. The count below also proves
  // that the refused calls left no row behind.
  EXPECT_TRUE(Creer(0).empty());
  EXPECT_EQ(Cours().NombreArticles(), 0);
}

// CreerCoursSimples as a peer sends it: its parameters' bytes in order, the subject and the
// room named by their Idents, on weeks 1 to 40, for a duration of 6.
TOctets AppelCreerCoursSimples(int32_t ANombre, uint32_t AIdentifiant, uint32_t AMatiere,
                               uint32_t ASalle) {
  TOctets octets;
  // Appends the raw bytes of a value, as many as its type has. The explicit types in the calls
  // below are therefore part of the format: writing a plain 0 for uint8_t{0} would send four bytes
  // and shift everything after it.
  const auto ajouter = [&octets](auto AValeur) {
    const auto* debut = reinterpret_cast<const uint8_t*>(&AValeur);
    octets.insert(octets.end(), debut, debut + sizeof AValeur);
  };
  ajouter(ANombre);
  ajouter(uint8_t{SemaineAB});
  ajouter(essai::SemainesBaseXiMrv(1, 40).Mot());
  ajouter(uint32_t{6});
  ajouter(AMatiere);
  // A list travels as its count followed by its entries; the single entry here is a kind and an
  // Ident.
  ajouter(int32_t{1});  // one resource, its kind before its Ident
  ajouter(uint8_t{Salle});
  ajouter(ASalle);
  // The kind is sent a second time because it is also a parameter of its own, after the list of
  // resources.
  ajouter(uint8_t{Salle});
  ajouter(uint32_t{0});  // no calendar
  ajouter(uint8_t{0});   // empty creation refused
  ajouter(AIdentifiant);
  ajouter(int32_t{0});  // no sub-family
  return octets;
}

// A peer's count reaches the service as sent: one the base cannot number, or with fresh
// identifiers past the last one the counter can give, is refused before any row is made; a
// count that fits makes its courses and answers them.
TEST_F(ServiceCoursDirect, APeersCountTheBaseCannotHoldIsRefusedBeforeAnyCourse) {
  // Registration comes before the service's table is searched for the method to call.
  EnregistrerServiceCoursDirect();
  const TTableServiceInvocable& table = IServiceCoursDirect::Table();
  // The method is found by name, and its distance from the start of the array gives the slot, so
  // the test survives a change in the order of the methods.
  const auto slot =
      static_cast<int32_t>(table.MethodeDeNom("CreerCoursSimples") - table.Methodes.data());
  // A peer names rows by Ident while the tables are addressed by number, so both have to be
  // converted for the call.
  const uint32_t matiere = FEssai.Table<TXiMatiere>().IdentDeNumero(FMatiere);
  const uint32_t salle = FEssai.Table<TXiSalle>().IdentDeNumero(FSalle);
  // Three identifiers left before the counter would wrap to 0.
  Cours().PrendreEnCompteIdentifiantCours(std::numeric_limits<uint32_t>::max() - 3);
  struct Cas {
    int32_t Nombre;
    uint32_t Identifiant;
    bool Refuse;
  };
  // The order matters: the last case needs all three remaining identifiers, so it would fail if
  // the refused request for four had used any of them, or if the twins had drawn fresh ones.
  const Cas cas[] = {
      {80'000'000, 0, true},  // far more numbers than an availability cell can name
      {80'000'000, 9, true},  // a shared identifier does not make numbers
      {4, 0, true},           // one fresh identifier too many
      {4, 9, false},          // twins share the identifier given
      {3, 0, false},          // the last three fresh identifiers
  };
  for (const Cas& c : cas) {
    // Counted again for each case, since the accepted ones leave their rows in the base.
    const int32_t coursAvant = Cours().NombreArticles();
    const int32_t relationsAvant = Relations().NombreArticles();
    try {
      // The call goes through the proxy list with an interface, a slot and bytes, so the
      // parameters are decoded as they would be for a peer.
      const TOctets reponse = FListe.InvoquerViaProxy(
          IServiceCoursDirect::IID, slot, nullptr,
          AppelCreerCoursSimples(c.Nombre, c.Identifiant, matiere, salle), {});
      EXPECT_FALSE(c.Refuse) << c.Nombre << " " << c.Identifiant;
      int32_t repondus = 0;
      ASSERT_GE(reponse.size(), sizeof repondus);
      // The answer begins with the number of courses; it is copied out because a byte buffer gives
      // no promise of alignment for an int32_t.
      std::memcpy(&repondus, reponse.data(), sizeof repondus);
      EXPECT_EQ(repondus, c.Nombre);
      EXPECT_EQ(Cours().NombreArticles(), coursAvant + c.Nombre);
      // Each course has one resource, the room, so as many relations as courses are added.
      EXPECT_EQ(Relations().NombreArticles(), relationsAvant + c.Nombre);
    } catch (const Exception& e) {
      EXPECT_TRUE(c.Refuse) << c.Nombre << " " << c.Identifiant << ": " << e.Message();
      EXPECT_EQ(e.Message(), "Création cours nombre hors de la capacité de la base");
      // A refusal must come before the first row: neither courses nor relations may have grown.
      EXPECT_EQ(Cours().NombreArticles(), coursAvant);
      EXPECT_EQ(Relations().NombreArticles(), relationsAvant);
    }
  }
  // Twins with identifier 9 are left out. Three distinct values, none of them 0, show that the
  // counter gave its last three identifiers without repeating one or wrapping round.
  std::set<uint32_t> identifiants;
  for (uint32_t numero : Cours().ListeNumeros())
    if (Article(numero).IdentifiantCours != 9)
      identifiants.insert(Article(numero).IdentifiantCours);
  EXPECT_EQ(identifiants.size(), 3u);
  EXPECT_EQ(identifiants.count(0), 0u);
}

TEST_F(ServiceCoursDirect, ADurationIsCutInPiecesOfADayAtMost) {
  struct Cas {
    uint32_t Duree, PlacesParJour;
    std::vector<uint32_t> Morceaux;
  };
  // 7 on days of 3 places gives 3 + 3 + 1. An exact multiple, 6, leaves no empty last piece, and a
  // duration of 0 gives no piece at all.
  for (const Cas& c : {Cas{7, 3, {3, 3, 1}}, Cas{6, 3, {3, 3}}, Cas{2, 3, {2}}, Cas{0, 3, {}}})
    EXPECT_EQ(TServiceCoursDirect::DecouperDuree(c.Duree, c.PlacesParJour), c.Morceaux) << c.Duree;
}

TEST_F(ServiceCoursDirect, AChildTakesTheRestOfItsFatherAndMayNotEndAfterIt) {
  const uint32_t pere = Creer(1).front();
  // A duration of 0 means the rest of the father: from offset 2 of 6, that is 4.
  const uint32_t fils = FService->CreerFils(kSansDates, pere, SemaineAB, 2, 0, 0, 0, 0);
  EXPECT_EQ(Article(fils).Duree, 4u);
  EXPECT_EQ(Article(fils).Parente, CoursFils);
  EXPECT_EQ(Article(fils).NumeroCoursPere, pere);
  try {
    // Offset 2 plus duration 5 ends at 7, one past the father's 6.
    FService->CreerFils(kSansDates, pere, SemaineAB, 2, 5, 0, 0, 0);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Création de cours fils finissant après son père");
  }
  // A child cannot be a father in its turn, even though offset 0 and duration 1 would fit.
  EXPECT_THROW(FService->CreerFils(kSansDates, fils, SemaineAB, 0, 1, 0, 0, 0), EArgumentInvalide);
  // From offset 6 nothing is left of the father, so the rest would be a child of duration 0.
  EXPECT_THROW(FService->CreerFils(kSansDates, pere, SemaineAB, 6, 0, 0, 0, 0), EArgumentInvalide);
}

TEST_F(ServiceCoursDirect, TheFirstChildMakesItsFatherCustomAndTheSecondLeavesItAlone) {
  const uint32_t pere = Creer(1).front();
  // Being given its first child changes the father's own row: its kind, both distribution modes
  // and its stamp.
  FService->CreerFils(kSansDates, pere, SemaineAB, 0, 2, 0, 0, 0);
  EXPECT_EQ(Article(pere).Parente, CoursPere);
  EXPECT_EQ(Article(pere).ModeRepartition, TypeModeRepartition::Personnalise);
  EXPECT_EQ(Article(pere).ModeRepartitionReel, TypeModeRepartition::Personnalise);
  EXPECT_EQ(Article(pere).DerniereModif, kMaintenant);
  // The clock moves on by one, so a second rewrite of the father would show in its stamp.
  FService->Horloge = [] { return kMaintenant + 1; };
  FService->CreerFils(kSansDates, pere, SemaineAB, 2, 2, 0, 0, 0);
  EXPECT_EQ(Article(pere).DerniereModif, kMaintenant);
  EXPECT_EQ(FEssai.Table<TXiRelationCours>().RelationsDePere(pere).size(), 2u);
}

TEST_F(ServiceCoursDirect, AChildMadeSimpleLosesItsLinkAndOwnsItsViolations) {
  const uint32_t pere = Pere();
  const uint32_t fils = Cours().NumerosCoursFils(pere).front();
  auto& violations = FEssai.Table<TXiViolation>();
  TypeViolation article = violations.NouvelArticle();
  article.FIdentite.FGenreRessource = Salle;
  article.FIdentite.FNumeroRessource = FSalle;
  const uint32_t violation = violations.Creer(article);
  auto& relations = FEssai.Table<TXiRelationViolationCours>();
  // The relation names the child as the course and as an accomplice, and the father in the two
  // fields that hold a father. Those two fields have to follow when the child stops being one.
  TypeRelationViolationCours relation;
  relation.FNumeroCours = fils;
  relation.FNumeroCoursPere = pere;
  relation.FNumeroViolation = violation;
  relation.FContribution.FNumeroCompliceEsclave = fils;
  relation.FContribution.FNumeroPereDeCompliceEsclave = pere;
  const uint32_t numero = relations.Creer(relation);

  // Changing only the kind is enough: the service removes the link to the father and sets the
  // father number itself.
  TypeCours simple = Article(fils);
  simple.Parente = CoursSimple;
  FService->DoModifierCours(fils, simple);
  EXPECT_TRUE(FEssai.Table<TXiRelationCours>().RelationsDeFils(fils).empty());
  EXPECT_EQ(Article(fils).NumeroCoursPere, fils);
  // Both father fields now hold the course's own number, as for any simple course; left alone they
  // would still name a father it no longer has.
  EXPECT_EQ(relations.Donnees(numero).FNumeroCoursPere, fils);
  EXPECT_EQ(relations.Donnees(numero).FContribution.FNumeroPereDeCompliceEsclave, fils);
}

TEST_F(ServiceCoursDirect, WeeksLeavingACourseLoseExactlyTheirTags) {
  const uint32_t cours = Creer(1).front();
  TypeCours article = Article(cours);
  // The course is first given weeks 1 to 10, so that the tags below all fall on weeks it holds.
  article.DomaineCours = Semaines(1, 10);
  FService->DoModifierCours(cours, article);
  auto& etiquettes = FEssai.Table<TXiEtiquetteCours>();
  TypeEtiquetteCours etiquette = etiquettes.NouvelArticle();
  etiquette.Raison = "Sortie";
  const uint32_t numeroEtiquette = etiquettes.Creer(etiquette);
  auto& tags = FEssai.Table<TXiRelationCoursEtiquette>();
  for (uint32_t semaine : {2u, 5u, 9u}) tags.Creer({0, cours, numeroEtiquette, semaine});

  article = Article(cours);
  // Weeks 5 to 8 leave the course. Of the tags on 2, 5 and 9, only the one on week 5 falls among
  // them.
  article.DomaineCours = Semaines(1, 4) + Semaines(9, 10);
  FService->DoModifierCours(cours, article);
  std::vector<uint32_t> restantes;
  for (uint32_t relation : tags.RelationsDeCours(cours))
    restantes.push_back(tags.Donnees(relation).Semaine);
  // Sorted because the comparison is about which weeks remain, not about the order in which the
  // relations are listed.
  std::sort(restantes.begin(), restantes.end());
  EXPECT_EQ(restantes, (std::vector<uint32_t>{2, 9}));
  EXPECT_TRUE(Article(cours).Familles.Contient(7));
}

TEST_F(ServiceCoursDirect, ALockedCourseIsRefusedAndTheFreeOneGoesWithWhatHangsFromIt) {
  const std::vector<uint32_t> cours = Creer(2);
  Verrouiller(cours[0]);
  auto& annulations = FEssai.Table<TXiAnnulationCours>();
  // The free course gets a cancellation, so that its deletion has a dependent row to take along
  // besides the room relation.
  annulations.Creer({0, cours[1], cacManuelle, 0, Semaines(3, 4)});
  const TypeRefusMultiple refus = FService->Supprimer(kSansDates, cours, {});
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_VERROUILLE);
  // Refusals give positions in the list passed in, not course numbers: the locked course was
  // first, so 0.
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_TRUE(Cours().ArticleExiste(cours[0]));
  // One refusal does not stop the call; the second course is deleted all the same.
  EXPECT_FALSE(Cours().ArticleExiste(cours[1]));
  EXPECT_TRUE(annulations.AnnulationsDeCours(cours[1]).empty());
  EXPECT_TRUE(FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(cours[1]).empty());
  // Whatever the deletion holds on the compaction counter must be given back by the time it
  // returns.
  EXPECT_EQ(FCompteurs->PourCompactageCours().Compteur(), 0);
  // Allowed, the locked one goes too; a missing one is refused at its position.
  const TypeRefusMultiple ensuite =
      FService->Supprimer(kSansDates, {cours[1], cours[0]}, {cAutoriserSuppressionVerrouilles});
  ASSERT_EQ(ensuite.size(), 1u);
  EXPECT_EQ(ensuite[0].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  EXPECT_EQ(ensuite[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_FALSE(Cours().ArticleExiste(cours[0]));
}

TEST_F(ServiceCoursDirect, AFatherGoesWithItsChildrenLockedOnesIncluded) {
  const uint32_t pere = Pere();
  const uint32_t fils = Cours().NumerosCoursFils(pere).front();
  // Naming the father is enough to delete the child, and the link between them goes too.
  EXPECT_TRUE(FService->Supprimer(kSansDates, {pere}, {}).empty());
  EXPECT_FALSE(Cours().ArticleExiste(pere));
  EXPECT_FALSE(Cours().ArticleExiste(fils));
  EXPECT_EQ(FEssai.Table<TXiRelationCours>().NombreArticles(), 0);

  const uint32_t autre = Pere();
  const uint32_t autreFils = Cours().NumerosCoursFils(autre).front();
  // Its child replaced by a locked one: the father's deletion allows locked children.
  FEssai.Table<TXiRelationCours>().Supprimer(
      FEssai.Table<TXiRelationCours>().RelationsDeFils(autreFils).front());
  Cours().Supprimer(autreFils);
  // The replacement child starts as a copy of its father, with Ident and identifier reset to 0 so
  // that it does not pass for the same course, then is attached to the father by kind and number.
  TypeCours fantome = Article(autre);
  fantome.Ident = 0;
  fantome.Parente = CoursFils;
  fantome.NumeroCoursPere = autre;
  fantome.IdentifiantCours = 0;
  const uint32_t verrouille = FService->DoCreerCours(fantome);
  Verrouiller(verrouille);
  // No option allowing locked courses is passed: deleting the father is itself what lets the
  // locked child go.
  EXPECT_TRUE(FService->Supprimer(kSansDates, {autre}, {}).empty());
  EXPECT_FALSE(Cours().ArticleExiste(verrouille));
}

TEST_F(ServiceCoursDirect, ARefusalRaisesWhenAskedAndTheOtherCoursesStay) {
  const std::vector<uint32_t> cours = Creer(2);
  Verrouiller(cours[0]);
  try {
    // The free course comes first, so the refusal is met at the second position, and with
    // cRaiseSiErreur it is thrown instead of being returned in the list.
    FService->Supprimer(kSansDates, {cours[1], cours[0]}, {cRaiseSiErreur});
    ADD_FAILURE();
  } catch (const EEtapeRefusee& e) {
    EXPECT_EQ(e.Message(),
              "Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent "
              "OOT_AnnulerSiErreur)");
  }
  // The counter must return to zero even when the call ends with an exception, or it would stay
  // held after the failure.
  EXPECT_EQ(FCompteurs->PourCompactageCours().Compteur(), 0);
}

// A normal course held in a multiple room updates that room group once; a history course
// loses its week arrangements everywhere, keeping nothing; neither when compaction deletes.
TEST_F(ServiceCoursDirect, ADeletionUpdatesItsRoomGroupsAndClearsAHistoryCoursesArrangements) {
  const TRef<TSuitesSuppressionEssai> suites = calvane::Creer<TSuitesSuppressionEssai>();
  // One object stands behind both interfaces, so the calls made through either of them land in the
  // same list.
  for (const TGUID& guid : {IServicePrioriteRessourceGroupeDeSalles::IID, IServiceSubstitut::IID}) {
    TRef<IProxyServiceInvocable> proxy = calvane::Creer<TProxyServiceLocal>(guid);
    // The object has two interfaces; the cast chooses the one through which it is handed over, and
    // the same choice serves both proxies.
    proxy->SetImplementation(TRef<IInterface>(static_cast<IServiceSubstitut*>(suites.get())));
    FListe.SetProxy(guid, proxy);
  }
  auto& salles = FEssai.Table<TXiSalle>();
  TypeSalle multiple = salles.Donnees(FSalle);
  // With more than one occurrence the room counts as a multiple room, which is what makes the
  // deletion update its group.
  multiple.NombreDOccurences = 3;
  salles.Modifier(FSalle, multiple);
  for (const TypeOptionsSuppressionCours options :
       {TypeOptionsSuppressionCours{}, TypeOptionsSuppressionCours{cPourCompactage}}) {
    // The same recorder serves both passes, so what the first one recorded has to be cleared.
    suites->Appels.clear();
    const std::vector<uint32_t> normaux = Creer(2);
    const uint32_t historique = Creer(1).front();
    TypeCours ligne = Article(historique);
    ligne.StatutCours = EnseignementHistorique;
    // The status is written directly to the row, as the helper creates ordinary courses.
    Cours().Modifier(historique, ligne);
    EXPECT_TRUE(
        FService->Supprimer(kSansDates, {normaux[0], normaux[1], historique}, options).empty());
    // Without options two calls are expected, in this order: the arrangements of the history
    // course, then a single update for the room, although more than one deleted course used it.
    // With cPourCompactage the list must stay empty.
    const std::vector<std::string> attendus =
        options.Vide()
            ? std::vector<std::string>{"amenagements " + std::to_string(historique) + " partout",
                                       "groupe " + std::to_string(FSalle)}
            : std::vector<std::string>{};
    EXPECT_EQ(suites->Appels, attendus);
    for (uint32_t numero : {normaux[0], normaux[1], historique})
      EXPECT_FALSE(Cours().ArticleExiste(numero));
  }
}

TEST_F(ServiceCoursDirect, ALabelChangeReachesTheChildrenAndReportsMissingCourses) {
  const uint32_t pere = Pere();
  auto& libelles = FEssai.Table<TXiLibelleCours>();
  const uint32_t libelle = libelles.Creer(libelles.NouvelArticle());
  // The missing course comes first to show that its refusal does not keep the father behind it
  // from being changed.
  const TypeRefusMultiple refus =
      FService->ModifierLibelle({12345, pere}, TypeDomaine::Plein(), libelle);
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_EQ(Article(pere).NumeroLibelle, libelle);
  EXPECT_EQ(Article(Cours().NumerosCoursFils(pere).front()).NumeroLibelle, libelle);
}

// A value naming a row that does not exist is refused before any course changes, and the
// course keeps the value it had.
TEST_F(ServiceCoursDirect, AMissingLabelIsRefusedBeforeAnyCourseChanges) {
  const uint32_t pere = Pere();
  const uint32_t avant = Article(pere).NumeroLibelle;
  // The exception replaces the usual list of refusals because it is the value that is wrong, not
  // one of the courses.
  EXPECT_THROW(FService->ModifierLibelle({pere}, TypeDomaine::Plein(), 4242),
               EExceptionArticleInexistant);
  EXPECT_EQ(Article(pere).NumeroLibelle, avant);
  EXPECT_TRUE(FService->ModifierLibelle({pere}, TypeDomaine::Plein(), 0).empty())
      << "no label at all is a value";
}

// Placed at 3, locked, unplaced and missing courses, each change in turn.
TEST_F(ServiceCoursDirect, LockChangesRefuseWhatTheyCannotChangeOneEntryPerCode) {
  const std::vector<uint32_t> cours = Creer(3);
  TypeCours pose = Article(cours[0]);
  pose.Etat = Pose;
  pose.Place = 3;
  Cours().Modifier(cours[0], pose);
  Verrouiller(cours[1]);
  // Positions 0 to 4 hold a placed, a locked, an unplaced, a missing and again the unplaced
  // course. The repeat is not merged: it is refused at 2 and at 4.
  const std::vector<uint32_t> liste{cours[0], cours[1], cours[2], 12345, cours[2]};
  struct Cas {
    const char* Nom;
    std::function<TypeRefusMultiple()> Appel;
    TypeRefusMultiple Refus;
    TypeEtatCours Etat0, Etat1;
    bool Jaune0;
  };
  // The two changes treat an already locked course differently: locking it again is accepted in
  // silence, while a yellow lock on it is refused. Each code has one entry that gathers all its
  // positions.
  const Cas cas[] = {
      {"verrou",
       [&] { return FService->ModifierVerrou(liste, VerrouilleMemePlace); },
       {{CODE_REFUS_COURS_NON_PLACE, {2, 4}}, {CODE_REFUS_COURS_INEXISTANT, {3}}},
       Impose,
       Impose,
       false},
      {"verrou jaune",
       [&] { return FService->SetVerrouJaune(liste, true); },
       {{CODE_REFUS_COURS_VERROUILLE, {1}},
        {CODE_REFUS_COURS_NON_PLACE, {2, 4}},
        {CODE_REFUS_COURS_INEXISTANT, {3}}},
       Pose,
       Impose,
       true},
  };
  for (const Cas& c : cas) {
    // The first course is put back to placed without a yellow lock before each change, since the
    // first case leaves it locked.
    TypeCours remis = Article(cours[0]);
    remis.Etat = Pose;
    remis.VerrouJaune = false;
    Cours().Modifier(cours[0], remis);
    const TypeRefusMultiple refus = c.Appel();
    // An ASSERT, because the loop reads the expected refusals with the indexes of the real ones.
    ASSERT_EQ(refus.size(), c.Refus.size()) << c.Nom;
    for (size_t i = 0; i < refus.size(); ++i) {
      EXPECT_EQ(refus[i].CodeRefus, c.Refus[i].CodeRefus) << c.Nom;
      EXPECT_EQ(refus[i].IndicesRefuses, c.Refus[i].IndicesRefuses) << c.Nom;
    }
    EXPECT_EQ(Article(cours[0]).Etat, c.Etat0) << c.Nom;
    EXPECT_EQ(Article(cours[1]).Etat, c.Etat1) << c.Nom;
    EXPECT_EQ(Article(cours[0]).VerrouJaune, c.Jaune0) << c.Nom;
    EXPECT_EQ(Article(cours[2]).Etat, APoser) << c.Nom;
  }
}

// A course with AProfesseurs teachers; the first keeps a subject of its own when asked.
TEST_F(ServiceCoursDirect, CoTeachingNeedsTwoTeachersWithoutSubjectsOfTheirOwn) {
  struct Cas {
    const char* Nom;
    int32_t Professeurs;
    bool MatierePropre;
    bool Valeur;
    bool Refuse;
  };
  // Only turning co-teaching on has conditions. With one teacher it is refused, yet turning it off
  // is accepted; with two, a single relation carrying its own subject is enough for a refusal.
  const Cas cas[] = {
      {"un professeur", 1, false, true, true},
      {"un professeur, retrait", 1, false, false, false},
      {"deux professeurs", 2, false, true, false},
      {"deux professeurs, matière propre", 2, true, true, true},
  };
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  for (const Cas& c : cas) {
    const uint32_t cours = Creer(1).front();
    TypeCours article = Article(cours);
    // The course starts with the opposite value, so an accepted change has to alter the row and a
    // refused one has to leave it visibly alone.
    article.CoEnseignement = !c.Valeur;
    Cours().Modifier(cours, article);
    for (int32_t rang = 0; rang < c.Professeurs; ++rang) {
      TypeRelationCoursRessource relation = relations.NouvelArticle();
      relation.NumeroCours = cours;
      relation.GenreRessource = Professeur;
      relation.NumeroRessource =
          essai::NouveauProfesseurCours(FEssai, std::string(c.Nom) + " " + std::to_string(rang));
      relation.DomaineRelation = Semaines(1, 40);
      if (rang == 0 && c.MatierePropre) relation.NumeroMatiere = FMatiere;
      // Written straight to the table, so the course has its teachers without any check by the
      // service.
      relations.Creer(relation);
    }
    const TypeRefusMultiple refus =
        FService->ModifierCoEnseignement({cours}, TypeDomaine::Plein(), c.Valeur);
    if (c.Refuse) {
      ASSERT_EQ(refus.size(), 1u) << c.Nom;
      EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_CONDITIONS_SPECIFIQUES) << c.Nom;
      EXPECT_EQ(Article(cours).CoEnseignement, !c.Valeur) << c.Nom;
    } else {
      EXPECT_TRUE(refus.empty()) << c.Nom;
      EXPECT_EQ(Article(cours).CoEnseignement, c.Valeur) << c.Nom;
    }
  }
}

TEST_F(ServiceCoursDirect, AFailedCourseTurnsBackToBePlacedAndAPlacedOneIsRefused) {
  const std::vector<uint32_t> cours = Creer(2);
  TypeCours echec = Article(cours[0]);
  echec.Etat = EnEchec;
  echec.RaisonEchec = PasDePlace;
  echec.VerrouJaune = true;
  Cours().Modifier(cours[0], echec);
  Verrouiller(cours[1]);
  // Giving the reason PasEnEchec is how a failure is cleared; a course that already has a place is
  // refused, here at position 1.
  const TypeRefusMultiple refus = FService->ModifierRaisonEchec({cours[0], cours[1]}, PasEnEchec);
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_PLACE);
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{1});
  EXPECT_EQ(Article(cours[0]).Etat, APoser);
  // The reason stored is Indetermine and not the PasEnEchec that was passed: the argument chooses
  // the change and is not copied. The yellow lock goes as well.
  EXPECT_EQ(Article(cours[0]).RaisonEchec, Indetermine);
  EXPECT_FALSE(Article(cours[0]).VerrouJaune);
  EXPECT_EQ(Article(cours[1]).Etat, Impose);

  // The other direction: a real reason puts the waiting course into the failed state and is stored
  // as given.
  EXPECT_TRUE(FService->ModifierRaisonEchec({cours[0]}, TropCoursMM).empty());
  EXPECT_EQ(Article(cours[0]).Etat, EnEchec);
  EXPECT_EQ(Article(cours[0]).RaisonEchec, TropCoursMM);
}

// A father of two children, one of which differs from it; the child itself is refused.
TEST_F(ServiceCoursDirect, ChildrenFollowTheirFathersSplittingUnlessTheyDiffered) {
  const uint32_t pere = Pere();
  FService->CreerFils(kSansDates, pere, SemaineAB, 2, 2, 0, 0, 0);
  const std::vector<uint32_t> fils = Cours().NumerosCoursFils(pere);
  ASSERT_EQ(fils.size(), 2u);
  TypeCours different = Article(fils[1]);
  // The second child is made to differ from its father, which is still not splittable.
  different.Fractionnable = true;
  Cours().Modifier(fils[1], different);

  // The child is refused at position 0, so the change seen on it below comes from its father, next
  // in the list.
  const TypeRefusMultiple refus = FService->ModifierFractionnabilite({fils[0], pere}, true);
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_FILS);
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_TRUE(Article(pere).Fractionnable);
  EXPECT_TRUE(Article(fils[0]).Fractionnable);

  // By now the father and both children are all splittable. No child differs any more, so this
  // time both follow, including the one that had been set apart.
  EXPECT_TRUE(FService->ModifierFractionnabilite({pere}, false).empty());
  EXPECT_FALSE(Article(pere).Fractionnable);
  EXPECT_FALSE(Article(fils[0]).Fractionnable);
  EXPECT_FALSE(Article(fils[1]).Fractionnable);
}

TEST_F(ServiceCoursDirect, ReplacingEveryCalendarMovesEveryNormalCourse) {
  // Made while the base has no calendar: they have none.
  const std::vector<uint32_t> cours = Creer(2);
  const uint32_t pere = Pere();
  auto& calendriers = FEssai.Table<TXiCalendrier>();
  TypeCalendrier calendrier = calendriers.NouvelArticle();
  calendrier.Libelle = "Semestres";
  calendrier.ModeleCalendrier = Semestriel;
  calendrier.Rang = 1;
  const uint32_t semestres = calendriers.Creer(calendrier);
  TypeCours autre = Article(cours[1]);
  // A replacement course is not a normal one, so it must keep calendar 0 when all the others move.
  autre.StatutCours = EnseignementRemplacement;
  Cours().Modifier(cours[1], autre);

  // The constant stands for every calendar and also reaches courses that have none, as these do.
  const TypeRefusMultiple refus = FService->RemplacerCalendrier(kTousCalendriers, semestres);
  // The child is refused on its own and moved with its father.
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_FILS);
  EXPECT_EQ(Article(cours[0]).NumeroCalendrier, semestres);
  EXPECT_EQ(Article(pere).NumeroCalendrier, semestres);
  EXPECT_EQ(Article(Cours().NumerosCoursFils(pere).front()).NumeroCalendrier, semestres);
  EXPECT_EQ(Article(cours[1]).NumeroCalendrier, 0u);

  // The only calendar is semestres, so the next number is no row. The course must keep its
  // calendar after the exception.
  EXPECT_THROW(FService->ModifierCalendrier({cours[0]}, semestres + 1),
               EExceptionArticleInexistant);
  EXPECT_EQ(Article(cours[0]).NumeroCalendrier, semestres);
}

TEST_F(ServiceCoursDirect, AWeekAlreadyInTheCallRegisterLeavesBothRegisters) {
  const uint32_t cours = Creer(1).front();
  // The first domain goes to the call register and the second to the teachers' entry register, so
  // week 4 starts in both and week 3 in the first alone.
  FService->AjouterAppel(cours, Semaines(3, 4), Semaines(4, 4));
  EXPECT_EQ(Article(cours).DomaineAppel, Semaines(3, 4));
  EXPECT_EQ(Article(cours).DomaineAppelSaisieProf, Semaines(4, 4));
  // The method is a toggle. If week 4 is in the call register it leaves both registers, whatever
  // the flag; if absent it joins the call register, and the teachers' one only when the flag is
  // true. The second pass starts with the teachers' register empty, as the first put the week back
  // without it.
  for (bool saisie : {false, true}) {
    FService->ModifierSemaineDansDomaineAppel(cours, 4, saisie);
    EXPECT_EQ(Article(cours).DomaineAppel, Semaines(3, 3)) << saisie;
    EXPECT_TRUE(Article(cours).DomaineAppelSaisieProf.EstVide()) << saisie;
    FService->ModifierSemaineDansDomaineAppel(cours, 4, saisie);
    EXPECT_EQ(Article(cours).DomaineAppel, Semaines(3, 4)) << saisie;
    EXPECT_EQ(Article(cours).DomaineAppelSaisieProf.Contient(4), saisie) << saisie;
  }
}

// Weeks 1-10 and 11-20 of one calendar, week 15 closed.
TEST_F(ServiceCoursDirect, APeriodExchangeIsRefusedBeforeAnythingIsWritten) {
  auto& calendriers = FEssai.Table<TXiCalendrier>();
  TypeCalendrier calendrier = calendriers.NouvelArticle();
  calendrier.Libelle = "Trimestres";
  calendrier.Rang = 1;
  const uint32_t trimestres = calendriers.Creer(calendrier);
  // Week 15 is closed and lies in the second period, so moving the border between the periods
  // disturbs a period that holds it.
  FEssai.Requetes<TRequetesDomaines>().SetSemainesPeriodesCloturees(1, Semaines(15, 15));
  const uint32_t cours = Creer(1).front();
  const TypeCours avant = Article(cours);
  struct Cas {
    const char* Nom;
    TypeDomaine Nouveau1, Nouveau2;
    std::string Message;
  };
  // The old periods cover weeks 1 to 20. The first case would cover 1 to 21, so the sums differ.
  // The second still covers 1 to 20 but changes the period holding closed week 15. The third
  // changes nothing and is accepted despite the closed week.
  const Cas cas[] = {
      {"sommes différentes", Semaines(1, 12), Semaines(13, 21),
       "Modification périodes non équilibrée, les sommes des domaines avant et après diffèrent"},
      {"semaine close", Semaines(1, 12), Semaines(13, 20),
       "Modification périodes avec semaines clotûrées !?"},
      {"première période inchangée", Semaines(1, 10), Semaines(11, 20), ""},
  };
  for (const Cas& c : cas) {
    try {
      FService->MajDomainesTousCoursSurModificationPeriode(trimestres, Semaines(1, 10), c.Nouveau1,
                                                           Semaines(11, 20), c.Nouveau2, false);
      EXPECT_EQ(c.Message, "") << c.Nom;
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), c.Message) << c.Nom;
    }
  }
  // The calendar number is checked too: trimestres + 1 is no row, as only one calendar was
  // created.
  EXPECT_THROW(FService->MajDomainesTousCoursSurModificationPeriode(
                   trimestres + 1, Semaines(1, 10), Semaines(1, 12), Semaines(11, 20),
                   Semaines(13, 20), false),
               EExceptionArticleInexistant);
  // This covers the accepted case as well: an exchange that changes no period must not stamp the
  // course.
  EXPECT_EQ(Article(cours).DerniereModif, avant.DerniereModif);
  EXPECT_EQ(Article(cours).DomainePotentiel, avant.DomainePotentiel);
  EXPECT_EQ(Cours().NombreArticles(), 1);
}

TEST_F(ServiceCoursDirect, PrintModesChangeTheCoursesAlone) {
  const uint32_t pere = Pere();
  const uint32_t fils = Cours().NumerosCoursFils(pere).front();
  const TypeRefusMultiple refus =
      FService->ModifierImpressionSeancesProfs({pere, 12345}, TISP_Groupes);
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  // The father changes and its child keeps the default, unlike labels or calendars, which go down
  // to the children.
  EXPECT_EQ(Article(pere).ImpressionSeancesProfs, TISP_Groupes);
  EXPECT_EQ(Article(fils).ImpressionSeancesProfs, TISP_Aucun);
}

TEST_F(ServiceCoursDirect, OnlyAFatherTakesADistributionModeAndItsChildrenTakeItsExportStatus) {
  const uint32_t simple = Creer(1).front();
  const uint32_t pere = Pere();
  // A simple course cannot take a distribution mode, but that refusal does not prevent the father
  // after it from being handled.
  const TypeRefusMultiple refus = FService->ModifierModeRepartitionReel(
      {simple, pere, 12345}, TypeModeRepartition::Personnalise);
  ASSERT_EQ(refus.size(), 2u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_NON_PERE);
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_EQ(refus[1].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  EXPECT_EQ(Article(pere).ModeRepartitionReel, TypeModeRepartition::Personnalise);
  EXPECT_EQ(Article(simple).ModeRepartitionReel, TypeModeRepartition::Aucun);
  // Aucun is accepted on a simple course: only setting an actual mode requires a father.
  EXPECT_TRUE(FService->ModifierModeRepartitionReel({simple}, TypeModeRepartition::Aucun).empty());

  // The export status goes down to the child; the simple course, not named in the call, keeps its
  // default.
  EXPECT_TRUE(FService->ModifierStatutExportationCalVane({pere}, SCV_ExporterZAV).empty());
  EXPECT_EQ(Article(pere).StatusExportationCalVane, SCV_ExporterZAV);
  EXPECT_EQ(Article(Cours().NumerosCoursFils(pere).front()).StatusExportationCalVane,
            SCV_ExporterZAV);
  EXPECT_EQ(Article(simple).StatusExportationCalVane, SCV_ExporterNotation);
}

// A change of a course's relations tells its father, stamped, whether one of its resources,
// rooms included, misses in one of its children.
TEST_F(ServiceCoursDirect, ARelationChangeTellsTheFatherWhetherAChildMissesOneOfItsResources) {
  const uint32_t pere = Pere();
  const uint32_t fils = Cours().NumerosCoursFils(pere).front();
  // The weeks are taken from the father's own room relation, so the relations added below cover
  // the same weeks and differ only by their resource.
  const TypeDomaine semaines =
      Relations().Donnees(Relations().NumerosDeCours(pere).front()).DomaineRelation;
  // Relations are added through the service and not through the table, because it is the service
  // that brings the father's indicator up to date. The number returned allows the relation to be
  // deleted later.
  const auto donner = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationCoursRessource lien = Relations().NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ANumero;
    lien.NumeroMatiere = FMatiere;
    lien.DomaineRelation = semaines;
    return FService->DoCreerRelationCoursRessource(lien);
  };
  // The row is read again at each call, so every check sees the state after the latest change.
  const auto partielles = [&] { return Article(pere).InfosCours.Contient(0); };
  const uint32_t classe = FEssai.NouvelleClasse("6A");
  donner(pere, Classe, classe);
  EXPECT_TRUE(partielles()) << "the child has neither the room nor the class";
  EXPECT_EQ(Article(pere).DerniereModif, kMaintenant);
  donner(fils, Classe, classe);
  EXPECT_TRUE(partielles()) << "the child still misses the room";
  const uint32_t salle = donner(fils, Salle, FSalle);
  EXPECT_FALSE(partielles());
  FService->DoSupprimerRelationCoursRessource(salle);
  EXPECT_TRUE(partielles()) << "the room left the child";
}

TEST_F(ServiceCoursDirect, ALockOverWeeksChangesOnlyPlacedCoursesAndTheirChildren) {
  const uint32_t pere = Pere();
  const uint32_t fils = Cours().NumerosCoursFils(pere).front();
  // Both courses also get a yellow lock, to show that the real lock clears it.
  for (uint32_t numero : {pere, fils}) {
    TypeCours place = Article(numero);
    place.Etat = Pose;
    place.VerrouJaune = true;
    Cours().Modifier(numero, place);
  }
  const uint32_t libre = Creer(1).front();
  // The unplaced course is passed over without a refusal, unlike ModifierVerrou, which reports it;
  // only its state below tells that nothing was done.
  EXPECT_TRUE(
      FService->ModifierVerrouSurDomaine({pere, libre}, TypeDomaine::Plein(), VerrouilleMemePlace)
          .empty());
  for (uint32_t numero : {pere, fils}) {
    EXPECT_EQ(Article(numero).Etat, Impose) << numero;
    EXPECT_FALSE(Article(numero).VerrouJaune) << numero;
  }
  EXPECT_EQ(Article(libre).Etat, APoser);
  // Only the father is named, and its child is unlocked with it, going back to placed and not to
  // waiting.
  FService->ModifierVerrouSurDomaine({pere}, TypeDomaine::Plein(), NonVerrouille);
  EXPECT_EQ(Article(fils).Etat, Pose);
}

TEST_F(ServiceCoursDirect, AMissingCourseIsAnInvalidReference) {
  TypeCours article;
  try {
    FService->LireCours(12345, article);
    ADD_FAILURE();
  } catch (const EReferenceInvalide& e) {
    EXPECT_EQ(e.Message(), "Référence TXiCours 12345 invalide lors de : accès cours");
  }
}

// The imports: what each new course holds, in creation order.
struct TCoursImporte {
  uint32_t Duree;
  // Filled together with the names below, so the same index in both lists is the same teacher
  // relation.
  std::vector<uint32_t> Profs;
  std::vector<std::string> NomsGroupes;
  uint32_t Modalite;
  bool CoEnseignement;
  // Lets whole lists of courses be compared with a single EXPECT_EQ.
  bool operator==(const TCoursImporte&) const = default;
};

// GoogleTest uses this operator to print the courses when a comparison fails; without it the
// values would appear as raw bytes.
std::ostream& operator<<(std::ostream& AFlux, const TCoursImporte& ACours) {
  AFlux << ACours.Duree << " [";
  for (uint32_t prof : ACours.Profs) AFlux << prof << " ";
  for (const std::string& nom : ACours.NomsGroupes) AFlux << "'" << nom << "' ";
  return AFlux << "] modalite " << ACours.Modalite << (ACours.CoEnseignement ? " co" : "");
}

class ImportsCoursDirect : public ServiceCoursDirect {
 protected:
  // Reads back the courses in the order they are given, and on the way checks that each holds the
  // class exactly once.
  std::vector<TCoursImporte> Importes(const std::vector<uint32_t>& ACours, uint32_t AClasse) {
    auto& relations = FEssai.Table<TXiRelationCoursRessource>();
    std::vector<TCoursImporte> importes;
    for (uint32_t numero : ACours) {
      TCoursImporte importe{Article(numero).Duree,
                            {},
                            {},
                            Article(numero).NumeroModalite,
                            Article(numero).CoEnseignement};
      // An EXPECT, since a fatal assertion needs a function returning void and this one returns a
      // list.
      EXPECT_EQ(
          relations.NumerosDeCoursEtRessource(numero, TypeGenreRessource::Classe, AClasse).size(),
          1u)
          << numero;
      for (uint32_t relation :
           relations.NumerosDeCoursEtGenre(numero, TypeGenreRessource::Professeur)) {
        importe.Profs.push_back(relations.Donnees(relation).NumeroRessource);
        importe.NomsGroupes.push_back(relations.Donnees(relation).NomGroupe);
      }
      importes.push_back(importe);
    }
    return importes;
  }
  uint32_t PlacesSemaine() {
    return ParametresDeBaseSiPresent<TParametresGrille>(*FEssai.FBase)->GetPlacesParSemaine();
  }
  // A modality of the user's, not the one a new course takes.
  uint32_t Modalite() {
    const uint32_t modalite =
        FEssai.Table<TXiModalite>().Creer(TypeModalite{0, OCMod_Utilisateur, 0, "Option", "OPT"});
    // If the new modality equalled the default one, the imports could ignore their argument and
    // still pass.
    EXPECT_NE(modalite, Cours().NouvelArticle().NumeroModalite);
    return modalite;
  }

  // These initialisers run after the base fixture's constructor, so the test base is ready when
  // the class and the teachers are created.
  const uint32_t FClasse = FEssai.NouvelleClasse("6A");
  const uint32_t FProf1 = essai::NouveauProfesseurCours(FEssai, "Durand");
  const uint32_t FProf2 = essai::NouveauProfesseurCours(FEssai, "Petit");
};

// 25 places with ten a day: three courses of 10, 10 and 5, both teachers in each, the first
// teacher's relation named after the group, taught together when no precise subject is given.
TEST_F(ImportsCoursDirect, TheCoTeachingImportCutsTheDurationAndGivesEveryPieceItsTeachers) {
  const uint32_t modalite = Modalite();
  // The two passes differ only in the precise subject; it changes nothing in the pieces or the
  // teachers, but turns co-teaching off.
  for (const bool avecMatierePrecisee : {false, true}) {
    SCOPED_TRACE(avecMatierePrecisee);
    const std::vector<uint32_t> crees = FService->CreerCoursImportCoenseignement(
        25, FMatiere, {FClasse}, {FProf1, FProf2},
        avecMatierePrecisee ? std::vector<uint32_t>{FMatiere} : std::vector<uint32_t>{}, modalite,
        "G1");
    const bool co = !avecMatierePrecisee;
    EXPECT_EQ(Importes(crees, FClasse),
              (std::vector<TCoursImporte>{{10, {FProf1, FProf2}, {"G1", ""}, modalite, co},
                                          {10, {FProf1, FProf2}, {"G1", ""}, modalite, co},
                                          {5, {FProf1, FProf2}, {"G1", ""}, modalite, co}}));
  }
}

// One teacher per duration, each duration cut by the day; a class alone gives one course per
// duration of the first only.
TEST_F(ImportsCoursDirect, TheSeparateImportGivesEachTeacherTheCoursesOfItsDuration) {
  const uint32_t modalite = Modalite();
  // Teachers and durations go together by position: the first teacher gets one course of 3, and
  // the second, with 12 on a day of 10 places, gets 10 and then 2. The class is in all three
  // courses.
  const std::vector<uint32_t> crees = FService->CreerCoursImportNonCoenseignement(
      FMatiere, {FClasse}, {FProf1, FProf2}, {3, 12}, modalite, "G2");
  EXPECT_EQ(Importes(crees, FClasse),
            (std::vector<TCoursImporte>{{3, {FProf1}, {"G2"}, modalite, false},
                                        {10, {FProf2}, {"G2"}, modalite, false},
                                        {2, {FProf2}, {"G2"}, modalite, false}}));
  // Without teachers only the first duration, 4, is used; the 6 produces no course.
  const std::vector<uint32_t> sansProf =
      FService->CreerCoursImportNonCoenseignement(FMatiere, {FClasse}, {}, {4, 6}, modalite, "");
  EXPECT_EQ(Importes(sansProf, FClasse),
            (std::vector<TCoursImporte>{{4, {}, {}, modalite, false}}));
}

// Only the classes with principal teachers get a course, which takes those teachers.
TEST_F(ImportsCoursDirect, ACourseWithPrincipalTeachersIsMadeForEachClassThatHasThem) {
  const uint32_t sansPP = FEssai.NouvelleClasse("6B");
  FEssai.Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, FClasse, FProf2});
  // The class without principal teachers comes first, so being skipped must not stop the one that
  // follows.
  const std::vector<uint32_t> crees =
      FService->CreerCoursSimplesAvecPPs(FMatiere, 2, Semaines(1, 30), {sansPP, FClasse}, 0);
  ASSERT_EQ(crees.size(), 1u);
  // This method takes no modality and no group name, so the course has the default modality and an
  // empty name on its teacher's relation.
  EXPECT_EQ(Importes(crees, FClasse),
            (std::vector<TCoursImporte>{
                {2, {FProf2}, {""}, Cours().NouvelArticle().NumeroModalite, false}}));
  EXPECT_EQ(Article(crees.front()).DomainePotentiel, Semaines(1, 30));
}

// What the imports refuse before creating anything.
TEST_F(ImportsCoursDirect, AnImportWithoutResourcesOrWithTooManyTeachersCreatesNothing) {
  const int32_t avant = Cours().NombreArticles();
  // Each call fails for one reason and is paired with its exact message. The one about teachers
  // gives two of them for a single duration, so the second would have none.
  const std::pair<std::function<void()>, const char*> cas[] = {
      {[&] { FService->CreerCoursImportCoenseignement(4, FMatiere, {}, {}, {}, 0, ""); },
       "Import cours coenseignement: vide de ressources"},
      {[&] { FService->CreerCoursImportNonCoenseignement(FMatiere, {}, {}, {4}, 0, ""); },
       "Import cours non coenseignement: vide de ressources"},
      {[&] {
         FService->CreerCoursImportNonCoenseignement(FMatiere, {FClasse}, {FProf1, FProf2}, {4}, 0,
                                                     "");
       },
       "Import cours non coenseignement: plus de profs que de cours"},
      {[&] { FService->CreerCoursSimplesAvecPPs(FMatiere, 2, Semaines(1, 30), {}, 0); },
       "Création cours simple avec professeur : vide de ressources"},
      // A duration past the week's places would make a course a day of it, without end.
      {[&] {
         FService->CreerCoursImportCoenseignement(PlacesSemaine() + 1, FMatiere, {FClasse}, {}, {},
                                                  0, "");
       },
       "Import cours coenseignement: durée supérieure à la semaine"},
      {[&] {
         FService->CreerCoursImportNonCoenseignement(FMatiere, {FClasse}, {}, {PlacesSemaine() + 1},
                                                     0, "");
       },
       "Import cours non coenseignement: durée supérieure à la semaine"},
  };
  // Reaching the failure after the call means that nothing was thrown. Only EArgumentInvalide is
  // caught, so another exception type would fail the test as well.
  for (const auto& [appel, message] : cas) {
    try {
      appel();
      ADD_FAILURE() << message;
    } catch (const EArgumentInvalide& erreur) {
      EXPECT_STREQ(erreur.what(), message);
    }
  }
  // Checked once after all the calls: had any of them created even one course before refusing, the
  // count would have grown.
  EXPECT_EQ(Cours().NombreArticles(), avant);
}

// A father placed at 20 with children at 0 and 3: the children become simple courses at 20
// and 23, the father goes; a missing course and a simple one are refused at their positions.
TEST_F(ServiceCoursDirect, AFathersChildrenBecomeSimpleAtTheirRealPlacesAndTheFatherGoes) {
  const uint32_t pere = Creer(1).front();
  FService->CreerFils(kSansDates, pere, SemaineAB, 0, 2, 0, 0, 0);
  FService->CreerFils(kSansDates, pere, SemaineAB, 3, 2, 0, 0, 0);
  const std::vector<uint32_t> fils = Cours().NumerosCoursFils(pere);
  ASSERT_EQ(fils.size(), 2u);
  TypeCours place = Article(pere);
  place.Place = 20;
  place.Etat = Pose;
  // The father is placed on all the weeks it may use, so it is a fully placed course that has to
  // leave the grid.
  place.DomaineCours = place.DomainePotentiel;
  Cours().Modifier(pere, place);
  // The placed father leaves the grid through the placement service before it goes.
  TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FImage, *FEssai.FBase);
  const uint32_t simple = Creer(1).front();
  std::vector<uint32_t> finaux;
  // The father stands between two refused entries, at positions 0 and 2, so it has to be handled
  // in spite of them.
  const TypeRefusMultiple refus = FService->CoursFilsEnSimples({simple, pere, 9999}, finaux);
  ASSERT_EQ(refus.size(), 2u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_NON_PERE);
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_EQ(refus[1].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  EXPECT_EQ(refus[1].IndicesRefuses, std::vector<int32_t>{2});
  // The output list holds the children, in their order and with their old numbers: the rows are
  // changed in place and not created again. The refused simple course is not in it.
  EXPECT_EQ(finaux, fils);
  EXPECT_FALSE(Cours().ArticleExiste(pere));
  for (size_t i = 0; i < fils.size(); ++i) {
    ASSERT_TRUE(Cours().ArticleExiste(fils[i]));
    EXPECT_EQ(Article(fils[i]).Parente, CoursSimple);
    EXPECT_EQ(Article(fils[i]).NumeroCoursPere, fils[i]);
    // A child's place is relative to its father, while a simple course's counts from the start of
    // the week: 20 + 0 = 20 and 20 + 3 = 23.
    EXPECT_EQ(Article(fils[i]).Place, i == 0 ? 20u : 23u);
  }
  // Being refused costs the simple course nothing: it is still there.
  EXPECT_TRUE(Cours().ArticleExiste(simple));
}

}  // namespace
}  // namespace calvane
