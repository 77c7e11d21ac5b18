/*
 * Drives the free message functions and the handler stack behind them, using a fake handler that
 * records its calls and gives a fixed answer. A stack registered in the extension dictionary under
 * its interface makes the free functions go to its top handler, while with none registered they
 * answer yes. The dictionary is shared between tests, so the fixture clears the entry after each
 * one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {
namespace {

class TGestionEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  explicit TGestionEssai(int32_t AReponse) : FReponse(AReponse) {}
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string& ATitre,
                        int32_t ATypeMessage, uint16_t ABoutons, int32_t, bool, bool) override {
    // Fields are joined in the order message, title, type, buttons; the lists compared in the
    // tests depend on it.
    FVus.push_back(AMessage + "|" + ATitre + "|" + std::to_string(ATypeMessage) + "|" +
                   std::to_string(ABoutons));
    return FReponse;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string&, int32_t ADelai, int32_t,
                           uint16_t, bool) override {
    FVus.push_back(AMessage + "|" + std::to_string(ADelai));
    return FReponse;
  }
  int32_t FReponse;
  std::vector<std::string> FVus;
};

class MessageSimpleTest : public ::testing::Test {
 protected:
  // Also runs after a test that registered nothing, so the removal has to cope with a missing
  // entry.
  ~MessageSimpleTest() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }
};

TEST_F(MessageSimpleTest, AnswersYesWhenNothingShowsMessages) {
  EXPECT_EQ(MessageQuestion("q", "t"), KReponseOui);
  EXPECT_EQ(MessageTemporise("m", "t", 10, 3, 8, false), KReponseOui);
  const TRef<TPileGestionMessageSimple> vide = Creer<TPileGestionMessageSimple>();
  EXPECT_EQ(vide->MessageSimple(1, "m", "t", 0, 8, 0, false, true), KReponseOui);
  // An empty stack answers yes to a simple message but 0 to a timed one, unlike the free function
  // called above.
  EXPECT_EQ(vide->MessageTemporise("m", "t", 10, 3, 8, false), 0);
}

TEST_F(MessageSimpleTest, TheTopImplementationAnswers) {
  const auto bas = Creer<TGestionEssai>(KReponseNon);
  const auto haut = Creer<TGestionEssai>(KReponseOK);
  const auto pile = Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(bas));
  TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(pile);
  EXPECT_EQ(MessageQuestion("q", "t"), KReponseNon);
  pile->Empiler(haut);
  EXPECT_EQ(MessageErreur("e", "t"), KReponseOK);
  EXPECT_EQ(MessageInformation("i"), KReponseOK);
  // Popping puts the first handler back on top, so it gets "j" after "q" but sees neither "e" nor
  // "i".
  pile->Depiler();
  EXPECT_EQ(MessageInformationTitre("j", "t"), KReponseNon);
  // "q|t|1|3" is a question: type 1, buttons 3. Errors carry type 0 and information type 3, both
  // with buttons 8; without a title the field is empty, hence "i||3|8".
  EXPECT_EQ(bas->FVus, (std::vector<std::string>{"q|t|1|3", "j|t|3|8"}));
  EXPECT_EQ(haut->FVus, (std::vector<std::string>{"e|t|0|8", "i||3|8"}));
}

TEST_F(MessageSimpleTest, AWorkerThreadGetsTheDefaultWithoutAnything) {
  const auto gestion = Creer<TGestionEssai>(KReponseNon);
  TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
      Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(gestion)));
  int32_t reponse = 0;
  // The join ends the thread before the answer is read.
  std::thread([&] { reponse = MessageQuestion("q", "t"); }).join();
  EXPECT_EQ(reponse, KReponseOui);
  EXPECT_TRUE(gestion->FVus.empty());
}

}  // namespace
}  // namespace calvane
