/*
 * Exercises a list that keeps, for each rank, a base object and the stored image bound to it, and
 * then the shared table of bases with its current base. The list obtains each couple from an
 * instantiator, has it wired, and reports additions and removals to a callback and to a publisher.
 * The test instantiators write down what they are asked, so the tests compare recorded sequences
 * rather than the inside of the list. Order is the main subject: wiring comes after binding,
 * signalling comes before destruction, and an image goes before its base object. The last test
 * works on state reached through free functions, so it clears that state before and after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/bases/ListeRuzBases.h"
#include "application/bases/MajGlobalesTablesXiMrv.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

// A base object without tables.
class TBaseXiEssai : public TBaseXi {
 public:
  TBaseXiEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

// Makes a bare stored base and base object for each rank asked.
class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  CALVANE_CLASSE(TInstanciateurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurBase)

 public:
  void InstancierBase(int32_t ARang, std::unique_ptr<TBaseXi>& ABaseXi,
                      TRef<TRuzBase>& ARuzBase) override {
    // The rank is written down before either object is made.
    Rangs.push_back(ARang);
    // Both out parameters must be filled: the caller becomes sole owner of the base object through
    // the unique_ptr, while the image is reference counted.
    ABaseXi = std::make_unique<TBaseXiEssai>();
    ARuzBase = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  }
  // What the image holds when it is wired, and which images are signalled as going.
  void CablerServices(TRuzBase& ARuzBase) override {
    // The base object is read from the image at the moment of the call, so a wiring done before
    // binding would leave a null second member here.
    Cablages.emplace_back(&ARuzBase, ARuzBase.GetBaseXi());
  }
  // Only the address is kept, and the tests compare it without following it, since the image may
  // be gone by then.
  void SignalerDechargementBase(TRuzBase& ARuzBase) override { Dechargements.push_back(&ARuzBase); }
  std::vector<int32_t> Rangs;
  std::vector<std::pair<TRuzBase*, TBaseXi*>> Cablages;
  std::vector<TRuzBase*> Dechargements;
};

class ListeRuzBasesTest : public ::testing::Test {
 protected:
  // The callback captures this and writes to FObservations, so the fixture must stay alive as long
  // as the list can call it.
  ListeRuzBasesTest()
      : FInstanciateur(Creer<TInstanciateurEssai>()),
        FListe(Creer<TListeRuzBases>(FInstanciateur, [this](int32_t ARang, TBaseXi* ABaseXi) {
          FObservations.emplace_back(ARang, ABaseXi);
        })) {}
  TRef<TInstanciateurEssai> FInstanciateur;
  std::vector<std::pair<int32_t, TBaseXi*>> FObservations;
  // Declared last, so it is destroyed first: a callback made while the list goes down still finds
  // FObservations alive.
  TRef<TListeRuzBases> FListe;
};

TEST_F(ListeRuzBasesTest, TheFirstFreeRankLeavesTheExcludedOneOut) {
  FListe->CreerBase(0, nullptr);
  FListe->CreerBase(2, nullptr);
  EXPECT_FALSE(FListe->Existe(1));
  // Ranks 0 and 2 are taken and 1 is excluded, so the search moves on to 3.
  EXPECT_EQ(FListe->PremierRangLibre(1), 3);
  // Excluding 3 changes nothing here, because the lower rank 1 is free.
  EXPECT_EQ(FListe->PremierRangLibre(3), 1);
  // No rank equals -1, so this value excludes nothing.
  EXPECT_EQ(FListe->PremierRangLibre(-1), 1);
  FListe->CreerBase(1, nullptr);
  EXPECT_EQ(FListe->PremierRangLibre(-1), 3);
}

TEST_F(ListeRuzBasesTest, CreationAndRemovalAreObservedAndPublished) {
  std::vector<std::string> evenements;
  struct TAbonne {
    std::vector<std::string>* Evenements;
    void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any& AArg) {
      // This form of any_cast throws when the argument holds another type, so a change in what the
      // publisher sends fails the test instead of passing unseen.
      const auto* couple = std::any_cast<TypeCoupleBaseXiRuzBase*>(AArg);
      // The event name is the first segment. The sign tells whether the couple still carries an
      // image: "+" with one, "-" for a null couple or an empty one.
      Evenements->push_back(AEvenement.at(0) + (couple && couple->RuzBase ? "+" : "-"));
    }
  } abonne{&evenements};
  FListe->GetPublisher().AbonnerATout(
      TypeCallbackNotification::Methode<&TAbonne::Recevoir>(&abonne));
  TRuzBase* base = FListe->CreerBase(1, nullptr);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->GetBaseXi(), FListe->GetBaseXi(1));
  EXPECT_EQ(FListe->RangDeRuzBase(base), 1);
  FListe->SupprimerBase(1);
  EXPECT_FALSE(FListe->Existe(1));
  // An image the list does not hold has rank -1, which no stored base can have.
  EXPECT_EQ(FListe->RangDeRuzBase(base), -1);
  ASSERT_EQ(FObservations.size(), 2u);
  EXPECT_EQ(FObservations[0].first, 1);
  EXPECT_NE(FObservations[0].second, nullptr);
  // The cast gives the pair the element type of FObservations; a bare nullptr would be deduced as
  // std::nullptr_t. A null base object is how the callback learns of a removal.
  EXPECT_EQ(FObservations[1], std::make_pair(1, static_cast<TBaseXi*>(nullptr)));
  // The removal is published with "+", so its subscribers still receive the image, whereas the
  // callback is handed null for the same removal.
  EXPECT_EQ(evenements, (std::vector<std::string>{"ELB_AjoutCreation+", "ELB_Suppression+"}));
  TypeEvenementListeBase evenement{};
  EXPECT_TRUE(TPublisherListeBases::QuelEvenementListeBases("ELB_Suppression", evenement));
  EXPECT_EQ(evenement, ELB_Suppression);
  EXPECT_FALSE(TPublisherListeBases::QuelEvenementListeBases("ELB_Autre", evenement));
}

// Each new image is wired once its base object is bound; each image that goes is signalled
// while it still exists, also when the whole list is freed.
TEST_F(ListeRuzBasesTest, NewBasesAreWiredAndGoingBasesSignalled) {
  TRuzBase* premiere = FListe->CreerBase(0, nullptr);
  TRuzBase* seconde = FListe->CreerBase(2, nullptr);
  ASSERT_EQ(FInstanciateur->Cablages.size(), 2u);
  // The pair holds the base object seen during wiring, so equality with GetBaseXi(0) proves that
  // binding came first.
  EXPECT_EQ(FInstanciateur->Cablages[0], std::make_pair(premiere, FListe->GetBaseXi(0)));
  EXPECT_NE(FInstanciateur->Cablages[0].second, nullptr);
  EXPECT_EQ(FInstanciateur->Cablages[1].first, seconde);
  EXPECT_TRUE(FInstanciateur->Dechargements.empty());
  FListe->SupprimerBase(0);
  EXPECT_EQ(FInstanciateur->Dechargements, std::vector<TRuzBase*>{premiere});
  FListe->SupprimerBase(0);
  EXPECT_EQ(FInstanciateur->Dechargements.size(), 1u) << "no base there: nothing signalled";
  FListe->LibererTout();
  // The image of rank 0 was signalled by its own removal, so freeing the list adds only the one of
  // rank 2 and the total is two, without a repeat.
  EXPECT_EQ(FInstanciateur->Dechargements, (std::vector<TRuzBase*>{premiere, seconde}));
}

TEST_F(ListeRuzBasesTest, LibererToutEmptiesTheList) {
  FListe->CreerBase(0, nullptr);
  FListe->CreerBase(3, nullptr);
  FListe->LibererTout();
  EXPECT_FALSE(FListe->Existe(0));
  EXPECT_FALSE(FListe->Existe(3));
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
  // Asking the name of a free rank gives an empty string and does not throw.
  EXPECT_EQ(FListe->GetNomBase(0), "");
}

// A base object and a stored image of one couple that write their going into one trace; the
// image writes whether the base object it was made with still lived when it went.
class TBaseXiTraceeListe : public TBaseXi {
 public:
  // The flag is shared because the image may have to read it after the base object is destroyed;
  // the trace is a plain reference and must outlive both.
  TBaseXiTraceeListe(std::vector<std::string>& ATrace, std::shared_ptr<bool> AVivante)
      : TBaseXi(0), FTrace(ATrace), FVivante(std::move(AVivante)) {}
  ~TBaseXiTraceeListe() override {
    *FVivante = false;
    FTrace.push_back("base");
  }
  void CreerTables() override {}

 private:
  std::vector<std::string>& FTrace;
  std::shared_ptr<bool> FVivante;
};

class TRuzBaseTraceeListe : public TRuzBase {
 public:
  TRuzBaseTraceeListe(std::vector<std::string>& ATrace, std::shared_ptr<bool> AVivante)
      : TRuzBase(0, nullptr, TypeVersion{1, 0}), FTrace(ATrace), FVivante(std::move(AVivante)) {}
  // Reads the flag cleared by the base object's destructor, so a wrong order shows in the trace as
  // a different text, not merely as swapped entries.
  ~TRuzBaseTraceeListe() override { FTrace.push_back(*FVivante ? "image" : "image après sa base"); }

 private:
  std::vector<std::string>& FTrace;
  std::shared_ptr<bool> FVivante;
};

// Makes traced couples; its wiring fails while EchecCablage holds, as it does when the data
// server hands out none of the base's services.
class TInstanciateurTraceListe : public TObjetInterfacable, public virtual IInstanciateurBase {
  CALVANE_CLASSE(TInstanciateurTraceListe, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurBase)

 public:
  void InstancierBase(int32_t, std::unique_ptr<TBaseXi>& ABaseXi,
                      TRef<TRuzBase>& ARuzBase) override {
    // One flag for each couple, so in a replacement the end of the first couple cannot be mistaken
    // for that of the second.
    auto vivante = std::make_shared<bool>(true);
    ABaseXi = std::make_unique<TBaseXiTraceeListe>(Trace, vivante);
    ARuzBase = Creer<TRuzBaseTraceeListe>(Trace, vivante);
  }
  void CablerServices(TRuzBase&) override {
    // Thrown once both objects exist, so the list has a complete couple to undo, not a half-made
    // one.
    if (EchecCablage) throw Exception("Aucun proxy de IServiceBasePubliee");
  }
  std::vector<std::string> Trace;
  bool EchecCablage = false;
};

// How the couples of rank 0 end.
enum class TypeFinCoupleEssai { EchecCablage, Suppression, Remplacement, LiberationListe };

struct TCasFinCouple {
  const char* Nom;
  TypeFinCoupleEssai Fin;
  std::vector<std::string> Trace;
};

class FinCoupleListeRuzBasesTest : public ::testing::TestWithParam<TCasFinCouple> {};

// The image reaches its base object while it goes (a transaction image unbinds itself from
// it): it must go first, however its couple ends.
TEST_P(FinCoupleListeRuzBasesTest, TheImageGoesBeforeItsBaseObject) {
  TRef<TInstanciateurTraceListe> instanciateur = Creer<TInstanciateurTraceListe>();
  std::vector<int32_t> observations;
  // Made after the instantiator and the observations, hence destroyed before them: the couple
  // still in the list at the end of the test writes its going into a trace that is alive.
  TRef<TListeRuzBases> liste = Creer<TListeRuzBases>(
      instanciateur, [&observations](int32_t ARang, TBaseXi*) { observations.push_back(ARang); });
  switch (GetParam().Fin) {
    case TypeFinCoupleEssai::EchecCablage:
      instanciateur->EchecCablage = true;
      EXPECT_THROW(liste->CreerBase(0, nullptr), Exception);
      // The failed couple was never in the list: nobody was told of it.
      EXPECT_TRUE(observations.empty());
      break;
    case TypeFinCoupleEssai::Suppression:
      liste->CreerBase(0, nullptr);
      liste->SupprimerBase(0);
      break;
    case TypeFinCoupleEssai::Remplacement:
      liste->CreerBase(0, nullptr);
      // Creating on a taken rank replaces the couple. The first one ends here and the second at
      // SupprimerBase, which gives four trace entries: image, base, image, base.
      liste->CreerBase(0, nullptr);
      liste->SupprimerBase(0);
      break;
    case TypeFinCoupleEssai::LiberationListe:
      liste->CreerBase(0, nullptr);
      liste->LibererTout();
      break;
  }
  // Compared before the next couple is made, so the trace holds only the ends that the case asked
  // for.
  EXPECT_EQ(instanciateur->Trace, GetParam().Trace);
  EXPECT_FALSE(liste->Existe(0));
  // The rank is free for the next couple.
  instanciateur->EchecCablage = false;
  ASSERT_NE(liste->CreerBase(0, nullptr), nullptr);
  EXPECT_TRUE(liste->Existe(0));
  EXPECT_EQ(observations.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fins, FinCoupleListeRuzBasesTest,
    ::testing::Values(
        TCasFinCouple{"EchecCablage", TypeFinCoupleEssai::EchecCablage, {"image", "base"}},
        TCasFinCouple{"Suppression", TypeFinCoupleEssai::Suppression, {"image", "base"}},
        TCasFinCouple{
            "Remplacement", TypeFinCoupleEssai::Remplacement, {"image", "base", "image", "base"}},
        TCasFinCouple{"LiberationListe", TypeFinCoupleEssai::LiberationListe, {"image", "base"}}),
    [](const ::testing::TestParamInfo<TCasFinCouple>& AInfo) { return AInfo.param.Nom; });

TEST(MajGlobalesTablesXiMrvTest, LoadingBaseOneLeavesTheCurrentBase) {
  auto globales = Creer<TMajGlobalesTablesXiMrv>();
  globales->Initialiser();
  ASSERT_EQ(globales->Globales().size(), 2u);
  EXPECT_EQ(globales->Globales()[0].Infos, TypeGlobaleXi::KTableau);
  EXPECT_EQ(globales->Globales()[1].Infos, 0);
  TBaseXiEssai base0, base1;
  // This state is shared by the whole program, so it is emptied first; the sizes checked below
  // count from zero.
  BasesXiMrv().clear();
  BaseXiMrvCourante() = nullptr;
  globales->AffecterGlobales(1, &base1);
  // Loading rank 1 into an empty table makes it two long, so that index 1 exists.
  ASSERT_EQ(BasesXiMrv().size(), 2u);
  EXPECT_EQ(BasesXiMrv()[1], &base1);
  // Only rank 0 moves the current base; loading rank 1 leaves it null.
  EXPECT_EQ(BaseXiMrvCourante(), nullptr);
  globales->AffecterGlobales(0, &base0);
  EXPECT_EQ(BasesXiMrv()[0], &base0);
  EXPECT_EQ(BaseXiMrvCourante(), &base0);
  // Null at rank 0 clears both its entry and the current base, and rank 1 keeps its own.
  globales->AffecterGlobales(0, nullptr);
  EXPECT_EQ(BasesXiMrv()[0], nullptr);
  EXPECT_EQ(BaseXiMrvCourante(), nullptr);
  EXPECT_EQ(BasesXiMrv()[1], &base1);
  // base0 and base1 are locals, so their addresses must not stay in the shared table after the
  // test.
  BasesXiMrv().clear();
}

}  // namespace
}  // namespace calvane
