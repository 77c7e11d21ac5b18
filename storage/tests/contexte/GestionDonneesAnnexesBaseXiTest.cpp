/*
 * Checks the annex bytes that travel with a remote call and decide how its transaction ends.
 * GetDonneesAnnexes gives the bytes to send, DebutAppel reads them and opens a transaction, and
 * FinAppel closes it according to the call's success. The probe class, added to the transaction,
 * records whether it was committed or rolled back.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/tests/base/BaseEssai.h"
#include "storage/contexte/GestionDonneesAnnexesBaseXi.h"

namespace calvane {
namespace {

using essai::TBaseEssai;
using essai::TBaseTransEssai;

// Tells how the transaction it was added to ended.
class TFinTransactionAnnexesEssai : public TInfosTransactionSupplementaire {
 public:
  // Keeps a reference, so the caller's string must still exist when the transaction ends.
  explicit TFinTransactionAnnexesEssai(std::string& AFin)
      : TInfosTransactionSupplementaire("fin"), FFin(AFin) {}
  void Rollback(bool) override { FFin = "rollback"; }
  void Commit() override { FFin = "commit"; }

 private:
  std::string& FFin;
};

TOctets OctetsAnnexes(std::string_view ATexte) {
  return TOctets(ATexte.begin(), ATexte.end());
}

class GestionDonneesAnnexesBaseXi : public ::testing::Test {
 protected:
  // FAnnexes was already built on FBase by the member initialisers; the transaction base is
  // attached only here, before the test body.
  void SetUp() override {
    EnregistrerGestionDonneesAnnexesBaseXi();
    TSetupBaseXi::SetBaseTrans(*FBase, FBaseTrans);
  }

  std::unique_ptr<TBaseEssai> FBase = CreerBaseXi<TBaseEssai>();
  TRef<TBaseTransEssai> FBaseTrans = Creer<TBaseTransEssai>();
  TRef<TGestionDonneesAnnexesBaseXi> FAnnexes = Creer<TGestionDonneesAnnexesBaseXi>(*FBase);
};

TEST_F(GestionDonneesAnnexesBaseXi, ACallOnASimulationCarriesTheTenBytes) {
  EXPECT_TRUE(FAnnexes->GetDonneesAnnexes().empty());
  FBaseTrans->FSimulation = true;
  EXPECT_EQ(FAnnexes->GetDonneesAnnexes(), OctetsAnnexes("SIMULATION"));
}

TEST_F(GestionDonneesAnnexesBaseXi, OnlyASuccessfulCallOutsideASimulationIsCommitted) {
  // Success commits only with empty annex data; a simulation is rolled back even when the call
  // succeeds.
  const struct {
    std::string_view annexes;
    bool succes;
    const char* fin;
  } cas[] = {
      {"", true, "commit"},
      {"", false, "rollback"},
      {"SIMULATION", true, "rollback"},
      {"SIMULATION", false, "rollback"},
  };
  for (const auto& c : cas) {
    TRef<IInterface> etat = FAnnexes->DebutAppel(OctetsAnnexes(c.annexes));
    // The state returned by DebutAppel also gives access to the transaction, and the same state
    // must be handed back to FinAppel.
    TRef<ITransactionBase> transaction = Interroger<ITransactionBase>(etat);
    ASSERT_TRUE(transaction);
    EXPECT_EQ(transaction->EstSimulation(), !c.annexes.empty());
    std::string fin;
    TypeTableauInfosTransaction infos;
    infos.push_back(std::make_unique<TFinTransactionAnnexesEssai>(fin));
    transaction->AjouterInfosSupplementaires(std::move(infos));
    FAnnexes->FinAppel(etat, c.succes);
    EXPECT_EQ(fin, c.fin) << c.annexes << " " << c.succes;
  }
}

TEST_F(GestionDonneesAnnexesBaseXi, AnyOtherAnnexDataIsRefusedAndOpensNothing) {
  // Near misses: a wrong last letter, one letter too many, the wrong case and a single letter. The
  // match must be exact.
  for (std::string_view annexes : {"SIMULATIOM", "SIMULATIONS", "simulation", "X"}) {
    try {
      FAnnexes->DebutAppel(OctetsAnnexes(annexes));
      ADD_FAILURE() << annexes;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Le serveur a reçu des données dans un format inconnu");
    }
    // Stays null when no transaction is open, which shows that the refusal left nothing behind to
    // close.
    TRef<ITransactionBase> courante;
    FBaseTrans->GetTransactionCourante(courante);
    EXPECT_FALSE(courante) << annexes;
  }
}

}  // namespace
}  // namespace calvane
