/*
 * Checks the invoker that replays one call on several subscribers, reached either through an event
 * interface or through a method pointer. Subscribers write into a shared journal, so the order,
 * the missing entries and the duplicates of a replay can be compared as text. The last tests check
 * the manager that keeps one invoker for each event type and finds it again from a description or
 * a method signature.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/tests/ServiceEssai.h"

namespace calvane {
namespace {

class TAbonneEssai : public TObjetInterfacable, public virtual IEvenementEssai {
  CALVANE_CLASSE(TAbonneEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEvenementEssai)

 public:
  TAbonneEssai(std::string ANom, std::vector<std::string>* AJournal)
      : FNom(std::move(ANom)), FJournal(AJournal) {}

  // The entry is written and the counter raised before Action runs, so a subscriber whose Action
  // throws has already left its trace in the journal.
  void Signaler(const std::string& ATexte, int32_t& ACompteur) override {
    FJournal->push_back(FNom + ":" + ATexte);
    ++ACompteur;
    if (Action) Action();
  }

  std::function<void()> Action;

 private:
  std::string FNom;
  // Not owned: the journal must outlive the subscriber. The fixture declares its journal before FA
  // and FB, so it is destroyed after them.
  std::vector<std::string>* FJournal;
};

class InvocateurMultipleInterface : public ::testing::Test {
 protected:
  TRef<IInvocateurMultipleInterface> FInvocateur =
      TInvocateurMultiple::CreerPourInterface<IEvenementEssai>();
  std::vector<std::string> FJournal;
  TRef<TAbonneEssai> FA = Creer<TAbonneEssai>("a", &FJournal);
  TRef<TAbonneEssai> FB = Creer<TAbonneEssai>("b", &FJournal);

  // Gives the number of subscribers reached: the counter starts at 0 and each one adds 1 to the
  // same variable, so 0 means that the call was dropped or found nobody.
  int32_t Signaler(const std::string& ATexte) {
    int32_t compteur = 0;
    FInvocateur->Invocateur<IEvenementEssai>()->Signaler(ATexte, compteur);
    return compteur;
  }
  // Goes through the event interface first, then to IInterface, so that subscribing and
  // unsubscribing hand over the same kind of reference.
  static TRef<IInterface> En(const TRef<TAbonneEssai>& AAbonne) {
    return Interroger<IInterface>(TRef<IEvenementEssai>(AAbonne));
  }
};

TEST_F(InvocateurMultipleInterface, ReplaysOnEverySubscriberInOrderWithTheSameArguments) {
  FInvocateur->Abonner(En(FA));
  FInvocateur->Abonner(En(FB));
  EXPECT_EQ(Signaler("x"), 2);  // a var argument seen by each subscriber in turn
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a:x", "b:x"}));
}

TEST_F(InvocateurMultipleInterface, SubscriberAddedTwiceIsCalledOnce) {
  FInvocateur->Abonner(En(FA));
  FInvocateur->Abonner(En(FA));
  EXPECT_EQ(Signaler("x"), 1);
  // One removal is enough after two additions, because the second addition made no second entry.
  FInvocateur->Desabonner(En(FA));
  EXPECT_EQ(Signaler("y"), 0);
  EXPECT_EQ(FJournal, std::vector<std::string>{"a:x"});
}

TEST_F(InvocateurMultipleInterface, CallsAreDroppedWhileBlocked) {
  FInvocateur->Abonner(En(FA));
  FInvocateur->Bloquer();
  FInvocateur->Bloquer();
  // Blocks are counted: two calls of Bloquer need two of Debloquer, so after this first release
  // "perdu" is still dropped. It is not kept for later either, as the journal ends with "a:recu"
  // alone.
  FInvocateur->Debloquer();
  EXPECT_EQ(Signaler("perdu"), 0);
  FInvocateur->Debloquer();
  EXPECT_EQ(Signaler("recu"), 1);
  EXPECT_EQ(FJournal, std::vector<std::string>{"a:recu"});
}

TEST_F(InvocateurMultipleInterface, ChangesDuringACallApplyToTheNextCall) {
  TRef<TAbonneEssai> c = Creer<TAbonneEssai>("c", &FJournal);
  // Runs while "1" is being replayed: b, removed by a, still receives it, and c, added by a, does
  // not. The new list, a then c, serves from "2" on.
  FA->Action = [&] {
    FInvocateur->Desabonner(En(FB));
    FInvocateur->Abonner(En(c));
  };
  FInvocateur->Abonner(En(FA));
  FInvocateur->Abonner(En(FB));
  Signaler("1");
  FA->Action = nullptr;
  Signaler("2");
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a:1", "b:1", "a:2", "c:2"}));
}

TEST_F(InvocateurMultipleInterface, SubscribersAreHeldUntilTheyUnsubscribe) {
  FInvocateur->Abonner(En(FA));
  // One reference is FA's own and the other the invoker's; the temporary made by En is gone by the
  // end of the previous statement.
  EXPECT_EQ(FA->CompteurReferences(), 2);
  FInvocateur->Desabonner(En(FA));
  EXPECT_EQ(FA->CompteurReferences(), 1);
}

TEST_F(InvocateurMultipleInterface, ExceptionOfASubscriberStopsTheReplay) {
  // Thrown once a has logged "x"; the exception leaves through the invoker to the caller, and b,
  // next in the list, is not called.
  FA->Action = [] { throw EListError("arrêt"); };
  FInvocateur->Abonner(En(FA));
  FInvocateur->Abonner(En(FB));
  EXPECT_THROW(Signaler("x"), EListError);
  EXPECT_EQ(FJournal, std::vector<std::string>{"a:x"});
}

TEST_F(InvocateurMultipleInterface, ExposesItsDescriptionAndTheEventInterface) {
  TRef<IAvecInfoServiceInvocable> avec = Interroger<IAvecInfoServiceInvocable>(FInvocateur);
  ASSERT_TRUE(avec);
  EXPECT_EQ(avec->GetInfoServiceInvocable()->GetGuidService(), IEvenementEssai::IID);
  // The event interface holds the invoker, which holds its subscribers.
  TRef<IEvenementEssai> invocateur = FInvocateur->Invocateur<IEvenementEssai>();
  FInvocateur->Abonner(En(FA));
  FInvocateur.Reset();
  int32_t compteur = 0;
  invocateur->Signaler("tard", compteur);
  EXPECT_EQ(compteur, 1);
  // The object returned for the event answers for that event's interface, not for an unrelated
  // service.
  EXPECT_FALSE(Interroger<IServiceEssai>(invocateur));
}

// Two handlers of the same signature on one object, with different texts, so that the journal
// tells which of them ran.
class TCible {
 public:
  std::vector<std::string> Journal;
  void Noter(const std::string& ATexte, int32_t AValeur) {
    Journal.push_back(ATexte + std::to_string(AValeur));
  }
  void Autre(const std::string& ATexte, int32_t) { Journal.push_back("autre " + ATexte); }
};

using TNotification = TPtrMethode<void(const std::string&, int32_t)>;

TEST(InvocateurMultiplePtrMethode, ReplaysOnEveryHandlerOnceAndDropsWhileBlocked) {
  TRef<IInvocateurMultiple<TNotification>> invocateur =
      TInvocateurMultiple::CreerPourMethode<void(const std::string&, int32_t)>();
  TCible cible;
  const TNotification noter = TNotification::De<&TCible::Noter>(&cible);
  invocateur->Abonner(noter);
  // Built separately from the same object and method, this pointer counts as equal to noter, hence
  // a single "x1" below.
  invocateur->Abonner(TNotification::De<&TCible::Noter>(&cible));
  invocateur->Abonner(TNotification::De<&TCible::Autre>(&cible));
  invocateur->GetInvocateur()("x", 1);
  EXPECT_EQ(cible.Journal, (std::vector<std::string>{"x1", "autre x"}));

  invocateur->Bloquer();
  invocateur->Bloquer();
  invocateur->Debloquer();
  invocateur->GetInvocateur()("y", 2);
  invocateur->Debloquer();
  // Removes Noter alone: Autre, on the same object, still receives "z", while "y" was lost to the
  // block that remained.
  invocateur->Desabonner(noter);
  invocateur->GetInvocateur()("z", 3);
  EXPECT_EQ(cible.Journal, (std::vector<std::string>{"x1", "autre x", "autre z"}));
}

TEST(GestionnaireInvocateursMultiples, OneInvokerPerEventType) {
  TGestionnaireInvocateursMultiples gestionnaire;
  TRef<IInvocateurMultipleInterface> a = gestionnaire.InvocateurDe<IEvenementEssai>();
  ASSERT_TRUE(a);
  EXPECT_EQ(gestionnaire.InvocateurDe<IEvenementEssai>(), a);
  // Another description of the same interface finds the invoker by its GUID.
  const TInfoTypeEvenement autreDescription = InfoTypeEvenement<IEvenementEssai>();
  EXPECT_EQ(Interroger<IInvocateurMultipleInterface>(gestionnaire.GetInvocateur(autreDescription)),
            a);
  EXPECT_EQ(gestionnaire.GetInvocateurDeInfo(TInfoServiceInvocableAuto::De<IEvenementEssai>()), a);

  auto m = gestionnaire.InvocateurDeMethode<void(int32_t)>();
  ASSERT_TRUE(m);
  EXPECT_EQ(gestionnaire.InvocateurDeMethode<void(int32_t)>(), m);
  // Both are brought to IInterface because the two invokers have different static types.
  EXPECT_NE(Interroger<IInterface>(m), Interroger<IInterface>(a));
}

TEST(GestionnaireInvocateursMultiples, OtherTypesGiveNoInvoker) {
  TGestionnaireInvocateursMultiples gestionnaire;
  // A default description names neither an interface nor a method; the answer is then a null
  // reference, not an exception.
  const TInfoTypeEvenement autre;
  EXPECT_FALSE(gestionnaire.GetInvocateur(autre));
  EXPECT_FALSE(TInvocateurMultiple::CreerInvocateurMultiple(autre));
}

TEST(GestionnaireInvocateursMultiples, DescriptionOnlyKnownByGuidGetsItsOwnInvoker) {
  TGestionnaireInvocateursMultiples gestionnaire;
  TRef<TInfoServiceInvocable> info = Creer<TInfoServiceInvocable>();
  info->FGuid = TGUID::Depuis("{99999999-0000-0000-0000-000000000002}");
  TRef<IInvocateurMultipleInterface> a = gestionnaire.GetInvocateurDeInfo(info);
  ASSERT_TRUE(a);
  EXPECT_EQ(gestionnaire.GetInvocateurDeInfo(info), a);
  // With only a GUID in the description there is no interface to call through, so the invoker
  // exists but hands out null.
  EXPECT_FALSE(a->GetInvocateur());
}

}  // namespace
}  // namespace calvane
