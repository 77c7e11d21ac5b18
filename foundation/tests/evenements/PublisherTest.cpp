/*
 * Tests a publisher whose subscribers register on paths of text segments and receive the segments
 * left after their own path. Subscribers write to one shared journal, so the tests compare both
 * who was called and in what order. Delivery can be held back by switching off a branch, by
 * inhibiting base events, or by an override in the test publisher. Blocking the API is itself
 * announced, under the path MONO.
 */
#include <gtest/gtest.h>

#include "foundation/evenements/Publisher.h"

namespace calvane {
namespace {

class TPublisherEssai : public TPublisherStd {
 public:
  bool EvenementsInhibes() override { return FInhibes; }
  bool FInhibes = false;
};

// Records every call as "name: segments".
struct TAbonne {
  std::string Nom;
  std::vector<std::string>* Journal;
  void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any&) {
    // With no segments left the entry is just the name and a colon, such as \"A:\".
    std::string ligne = Nom + ":";
    for (const auto& s : AEvenement) ligne += " " + s;
    Journal->push_back(ligne);
  }
  TypeCallbackNotification Callback() {
    // Binds this object, which must outlive its subscription. Two callbacks made by separate calls
    // compare equal, and refusing duplicates and unsubscribing both rely on that.
    return TypeCallbackNotification::Methode<&TAbonne::Recevoir>(this);
  }
};

class Publisher : public ::testing::Test {
 protected:
  TPublisherEssai FPublisher;
  std::vector<std::string> FJournal;
  TAbonne FA{"A", &FJournal}, FB{"B", &FJournal}, FTout{"Tout", &FJournal};
};

TEST_F(Publisher, MostSpecificSubscriberFirstWithTheRemainingSegments) {
  ASSERT_TRUE(FPublisher.Abonner({"XICS"}, FA.Callback()));
  ASSERT_TRUE(FPublisher.Abonner({"XICS", "TXiEleve", "ApresCreation"}, FB.Callback()));
  ASSERT_TRUE(FPublisher.AbonnerATout(FTout.Callback()));
  // B matched three segments and gets the one left over, A matched one and gets three, and the
  // subscriber to everything comes last with the full path.
  FPublisher.Notifier({"XICS", "TXiEleve", "ApresCreation", "12"});
  EXPECT_EQ(FJournal, (std::vector<std::string>{"B: 12", "A: TXiEleve ApresCreation 12",
                                                "Tout: XICS TXiEleve ApresCreation 12"}));
}

TEST_F(Publisher, SameCallbackTwiceOnOnePathIsRefusedAndCalledOnce) {
  EXPECT_TRUE(FPublisher.Abonner({"X"}, FA.Callback()));
  EXPECT_FALSE(FPublisher.Abonner({"X"}, FA.Callback()));
  FPublisher.Notifier({"X"});
  EXPECT_EQ(FJournal, std::vector<std::string>{"A:"});
}

TEST_F(Publisher, UnsubscribingTidiesTheTree) {
  FPublisher.Abonner({"X", "Y"}, FA.Callback());
  // Removing a callback that is not on the path reports false and leaves A in place. Once A goes
  // too, the emptied nodes X and Y are removed with it.
  EXPECT_FALSE(FPublisher.Desabonner({"X", "Y"}, FB.Callback()));
  EXPECT_TRUE(FPublisher.Desabonner({"X", "Y"}, FA.Callback()));
  EXPECT_TRUE(FPublisher.Racine().FSuffixes.empty());
  FPublisher.Notifier({"X", "Y"});
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(Publisher, DeactivationSilencesOnlyItsBranchAndNests) {
  FPublisher.AbonnerATout(FTout.Callback());
  // Deactivations are counted: after two of them, one activation still leaves the branch silent
  // and the second restores it. Y, a sibling of X, is delivered throughout.
  FPublisher.ActivationEvenement({"API", "X"}, false);
  FPublisher.ActivationEvenement({"API", "X"}, false);
  FPublisher.Notifier({"API", "X", "1"});
  FPublisher.Notifier({"API", "Y"});
  FPublisher.ActivationEvenement({"API", "X"}, true);
  FPublisher.Notifier({"API", "X"});
  FPublisher.ActivationEvenement({"API", "X"}, true);
  FPublisher.Notifier({"API", "X"});
  EXPECT_EQ(FJournal, (std::vector<std::string>{"Tout: API Y", "Tout: API X"}));
}

TEST_F(Publisher, InhibitedBaseEventsReachNobody) {
  FPublisher.AbonnerATout(FTout.Callback());
  std::any arg;
  FPublisher.InhiberEvenementsBase();
  FPublisher.NotifierApi("Objet", cNotifApresCreation, arg, 3);
  FPublisher.DesinhiberEvenementsBase();
  FPublisher.NotifierApi("Objet", cNotifApresCreation, arg, 3);
  // The second way to suppress events, through the overridden query, independent of the paired
  // calls above. Only the middle of the three notifications reaches the journal.
  FPublisher.FInhibes = true;
  FPublisher.NotifierApi("Objet", cNotifGenerique, arg, 0);
  EXPECT_EQ(FJournal, std::vector<std::string>{"Tout: API Objet ApresCreation 3"});
}

TEST_F(Publisher, BlockingNotifiesOnlyTheOutermostTransitions) {
  FPublisher.Abonner({"MONO"}, FA.Callback());
  // Unblocking when nothing is blocked is ignored and leaves no debt: the next BloquerApi still
  // announces ON. The nested pair is silent, and OFF comes when the count returns to zero.
  FPublisher.DebloquerApi();
  FPublisher.BloquerApi();
  FPublisher.BloquerApi();
  EXPECT_TRUE(FPublisher.BlocageApi());
  FPublisher.DebloquerApi();
  FPublisher.DebloquerApi();
  FPublisher.DebloquerApi();
  EXPECT_FALSE(FPublisher.BlocageApi());
  EXPECT_EQ(FJournal, (std::vector<std::string>{"A: ON", "A: OFF"}));
}

TEST_F(Publisher, CallbacksChangedDuringADeliveryApplyNextTime) {
  // Removes another subscriber while a delivery is under way. Its path X, Y is longer than A's, so
  // it runs first; A still receives the current event and misses the next one.
  struct TSeRetire {
    TAbonne* Autre;
    void Recevoir(TPublisher& ASender, const TypeSegments&, std::any&) {
      ASender.Desabonner({"X"}, Autre->Callback());
    }
  } seRetire{&FA};
  FPublisher.Abonner({"X", "Y"},
                     TypeCallbackNotification::Methode<&TSeRetire::Recevoir>(&seRetire));
  FPublisher.Abonner({"X"}, FA.Callback());
  FPublisher.Notifier({"X", "Y"});
  FPublisher.Notifier({"X", "Y"});
  EXPECT_EQ(FJournal, std::vector<std::string>{"A: Y"});
}

TEST(PublisherStd, OperationAndArticleOfAnEvent) {
  EXPECT_EQ(TPublisherStd::QuelleOperation("ApresSuppression"), cNotifApresSuppression);
  // Matching is case-sensitive, and a name that is not recognised falls back to the generic
  // operation.
  EXPECT_EQ(TPublisherStd::QuelleOperation("apressuppression"), cNotifGenerique);
  int32_t article = -1;
  EXPECT_EQ(TPublisherStd::OpEtArticle({"ApresModification", "42"}, article),
            cNotifApresModification);
  EXPECT_EQ(article, 42);
  // An empty event also resets the output argument, so the 42 of the previous call does not
  // linger.
  EXPECT_EQ(TPublisherStd::OpEtArticle({}, article), cNotifGenerique);
  EXPECT_EQ(article, 0);
  // The whole text must be a number; the leading 12 is not used.
  EXPECT_EQ(TPublisherStd::QuelArticle("12x"), 0);
  EXPECT_EQ(TPublisherStd::EvenementApi("O", cNotifGenerique, 5),
            (TypeSegments{"API", "O", "NotifGenerique", "5"}));
  // A generic operation with article 0 adds neither segment, while article 5 brings in both.
  EXPECT_EQ(TPublisherStd::EvenementApi("O", cNotifGenerique, 0), (TypeSegments{"API", "O"}));
  EXPECT_EQ(TQSEvent::NomValeur(cNotifApresCreation), "cNotifApresCreation");
  // The length fills the top byte and the first three characters the rest, so the S adds nothing
  // here. For the single letter \"A\" only the length counts.
  EXPECT_EQ(HashSegment("XICS"), (4 << 24) + 'C' + ('I' << 8) + ('X' << 16));
  EXPECT_EQ(HashSegment("A"), 1 << 24);
}

}  // namespace
}  // namespace calvane
