/*
 * Runs one table of cases against a persistable object to check which commit mode it reports. A
 * small transaction source, attached to a real test base, supplies the simulation flag, and a
 * small commit mode is registered in the program-wide extension dictionary. For each case the loop
 * sets both, builds a new persistable with or without the base, compares, then removes the
 * extension so that nothing carries over to the next case.
 */
#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "storage/cadre/Persistable.h"

namespace calvane {
namespace {

// The transactions of a base, in or out of a simulation.
class TBaseTransPersistableEssai : public TObjetInterfacable, public virtual IBaseTrans {
  CALVANE_CLASSE(TBaseTransPersistableEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseTrans)

 public:
  void CreerTransaction(bool, TRef<ITransactionBase>& ATransaction) override {
    ATransaction.Reset();
  }
  bool EstEnSimulation() override { return Simulation; }
  bool Simulation = false;
};

class TModeCommitEssai : public TObjetInterfacable, public virtual IModeCommit {
  CALVANE_CLASSE(TModeCommitEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IModeCommit)

 public:
  explicit TModeCommitEssai(TypeModeCommit AMode) : FMode(AMode) {}
  TypeModeCommit GetModeCommit() override { return FMode; }

 private:
  TypeModeCommit FMode;
};

// A persistable object commits locally without a base or in a simulation;
// otherwise where the program's registered mode says, and nowhere when the
// program registered none.
TEST(Persistable, TheCommitModeFollowsTheBaseAndTheRegisteredMode) {
  struct TCas {
    const char* Nom;
    bool AvecBase;
    bool Simulation;
    bool ModeEnregistre;
    TypeModeCommit Attendu;
  };
  // The mode registered by a case is cCommitDistant, so the cCommitLocal expected in the first two
  // rows cannot come from the registration: it shows that the base and simulation checks win over
  // it.
  const TCas cas[] = {
      {"sans base", false, false, true, cCommitLocal},
      {"simulation", true, true, true, cCommitLocal},
      {"mode du programme", true, false, true, cCommitDistant},
      {"aucun mode", true, false, false, cCommitInterdit},
  };
  essai::TBaseXiMrvEssai essai;
  const TRef<TBaseTransPersistableEssai> transactions = Creer<TBaseTransPersistableEssai>();
  TSetupBaseXi::SetBaseTrans(*essai.FBase, transactions);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    transactions->Simulation = c.Simulation;
    if (c.ModeEnregistre)
      TSingletonDictionnaireExtensions::Ajouter<IModeCommit>(
          Creer<TModeCommitEssai>(cCommitDistant));
    const TPersistable persistable(c.AvecBase ? essai.FBase.get() : nullptr);
    EXPECT_EQ(persistable.GetModeCommit(), c.Attendu);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  }
  // The reference held by transactions is declared after essai and so is destroyed first; the link
  // is cut while both objects still exist.
  TSetupBaseXi::SetBaseTrans(*essai.FBase, nullptr);
}

}  // namespace
}  // namespace calvane
