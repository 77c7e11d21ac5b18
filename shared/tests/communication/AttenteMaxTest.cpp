/*
 * Checks the manager that interrupts synchronous calls lasting longer than a maximum. Tests
 * declare the start of a call at a chosen tick, move the tick, then call the check by hand; a fake
 * peer records each interruption with its call number. The cases cover the limit itself, a tick
 * counter that wraps round, nested calls, and when watching begins and stops.
 */
#include <gtest/gtest.h>

#include "shared/communication/GestionAttenteMaxInterlocuteurServiceCommunication.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

// Records the interruptions it is asked for.
class TInterlocuteurFactice : public TInterlocuteur,
                              public virtual IInterlocuteurDistantServiceCommunication {
  CALVANE_CLASSE(TInterlocuteurFactice, TInterlocuteur)
  CALVANE_INTERFACES(TInterlocuteur, IInterlocuteurDistantServiceCommunication)

 public:
  TInterlocuteurFactice() : TInterlocuteur(1) {}
  void InvoquerADistance(const TGUID&, const TGUID&, int32_t, TOctets&, TOctets&, uint32_t, bool,
                         TOctets&) override {}
  // Keeps every call number in order, so a repeated interruption would show as an extra entry;
  // only the last message is kept.
  void InterrompreAppelSynchrone(int32_t ANumeroAppel, const std::string& AMessage) override {
    Interruptions.push_back(ANumeroAppel);
    Message = AMessage;
  }

  std::vector<int32_t> Interruptions;
  std::string Message;
};

// A time-out manager whose tick count the test sets.
class TTimeoutEssai : public TTimeoutInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TTimeoutEssai, TTimeoutInterlocuteurServiceCommunication)

 public:
  using TTimeoutInterlocuteurServiceCommunication::TTimeoutInterlocuteurServiceCommunication;
  uint32_t Tick = 0;

 protected:
  // Replaces the real counter, so elapsed time depends only on the values the test assigns to
  // Tick.
  uint32_t TickCount() override { return Tick; }
};

struct CasDuree {
  const char* nom;
  uint32_t debut, maintenant, maximum;
  bool interrompu;
};

// The communication environment is a fixture member, so it exists before the test body creates the
// manager and the peer, and outlasts them.
class DureeMaxTest : public testing::TestWithParam<CasDuree> {
 protected:
  TEnvironnementCanal FEnv;
};

TEST_P(DureeMaxTest, InterruptsOnlyBeyondTheMaximum) {
  TRef<TTimeoutEssai> gestion = Creer<TTimeoutEssai>(GetParam().maximum);
  TRef<TInterlocuteurFactice> interlocuteur = Creer<TInterlocuteurFactice>();
  gestion->Tick = GetParam().debut;
  gestion->DebutAttente(TRef<IInterlocuteur>(interlocuteur.get()), 5);
  gestion->Tick = GetParam().maintenant;
  gestion->Verifier();
  EXPECT_EQ(interlocuteur->Interruptions.size(), GetParam().interrompu ? 1u : 0u);
  if (GetParam().interrompu) {
    EXPECT_EQ(interlocuteur->Message, "La durée d'exécution maximale est dépassée.");
  }
}

// The limit itself is still allowed: 1000 passes, 1001 does not. Across a wrap the unsigned
// difference still holds: from 0xFFFFFF00 to 0x10 is 272 ticks, within 1000, while to 0x300 is
// 1024, beyond it. A maximum of 0 means no limit, even at the highest tick.
INSTANTIATE_TEST_SUITE_P(
    Cas, DureeMaxTest,
    testing::Values(CasDuree{"Depasse", 0, 1001, 1000, true},
                    CasDuree{"ExactementLeMaximum", 0, 1000, 1000, false},
                    CasDuree{"CompteurQuiRepartAZero", 0xFFFFFF00u, 0x10, 1000, false},
                    CasDuree{"DepasseApresRetourAZero", 0xFFFFFF00u, 0x300, 1000, true},
                    CasDuree{"SansMaximum", 0, 0xFFFFFFFFu, 0, false}),
    [](const testing::TestParamInfo<CasDuree>& AInfo) { return std::string(AInfo.param.nom); });

class AttenteMaxTest : public testing::Test {
 protected:
  TEnvironnementCanal FEnv;
  TRef<TTimeoutEssai> FGestion = Creer<TTimeoutEssai>(100);
  TRef<TInterlocuteurFactice> FInterlocuteur = Creer<TInterlocuteurFactice>();
  // Initialised from FInterlocuteur, so it must stay declared after it.
  TRef<IInterlocuteur> FRef{FInterlocuteur.get()};
};

TEST_F(AttenteMaxTest, OneInterruptionPerCallWhateverTheNumberOfChecks) {
  FGestion->DebutAttente(FRef, 5);
  FGestion->Tick = 500;
  FGestion->Verifier();
  FGestion->Verifier();
  // Call 5 is still open at the second check, but has already been interrupted and must not be
  // interrupted again.
  EXPECT_EQ(FInterlocuteur->Interruptions, std::vector<int32_t>{5});
}

TEST_F(AttenteMaxTest, NestedCallsAreWatchedSeparately) {
  FGestion->DebutAttente(FRef, 1);
  FGestion->Tick = 80;
  FGestion->DebutAttente(FRef, 2);
  // Call 1 has lasted 150 ticks, over the limit of 100, but call 2, started at 80, only 70. At 181
  // call 2 reaches 101 and is interrupted in turn.
  FGestion->Tick = 150;
  FGestion->Verifier();
  EXPECT_EQ(FInterlocuteur->Interruptions, std::vector<int32_t>{1});
  FGestion->Tick = 181;
  FGestion->Verifier();
  EXPECT_EQ(FInterlocuteur->Interruptions, (std::vector<int32_t>{1, 2}));
}

// Watching starts with the first call and lasts until the list is empty, so ending call 1 while
// call 2 is still open must not stop it.
TEST_F(AttenteMaxTest, WatchStopsOnlyWhenNoCallIsLeft) {
  EXPECT_FALSE(FGestion->Surveille());
  FGestion->DebutAttente(FRef, 1);
  FGestion->DebutAttente(FRef, 2);
  EXPECT_TRUE(FGestion->Surveille());
  FGestion->FinAttente(FRef, 9);  // not in the list: nothing changes
  EXPECT_EQ(FGestion->NombreAppelsEnCours(), 2u);
  FGestion->FinAttente(FRef, 1);
  EXPECT_TRUE(FGestion->Surveille());
  FGestion->FinAttente(FRef, 2);
  EXPECT_FALSE(FGestion->Surveille());
  EXPECT_EQ(FGestion->NombreAppelsEnCours(), 0u);
}

}  // namespace
}  // namespace calvane
