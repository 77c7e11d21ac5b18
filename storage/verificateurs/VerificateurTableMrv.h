#pragma once

// The verifier of one table of the school base: its checks and correctors
// need the base, which a table does not know. A unit correction runs the
// given checks with correction allowed and no reference corrector, so that
// broken references are reported and left alone.

#include <memory>
#include <vector>

#include "foundation/basestockee/VerificateurTable.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurTableMrv : public TVerificateurTable {
 public:
  // The base outlives the verifier.
  TVerificateurTableMrv(TBaseXiMrv& ABase, TXiClientServeur_* AXi)
      : TVerificateurTable(AXi, false), FBaseXi(ABase) {}

  // Declares the reference correctors and the checks, in the order they run.
  virtual void AjouterVerificateurs() {}
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
  }

  // V(ABase) corrects its table with AVerifications, or with all that it
  // declares when none are given; the report goes under AErreurMere.
  template <class V>
  static void CorrigerUnitaire(TBaseXiMrv& ABase,
                               std::vector<std::unique_ptr<TVerificationUnitaire>> AVerifications,
                               TRef<IErreur>& AErreurMere) {
    V verificateur(ABase);
    if (AVerifications.empty()) verificateur.Initialiser();
    verificateur.CorrigerAvec(std::move(AVerifications), AErreurMere);
  }
  // The full verification of V's table with AOptions: its reference
  // correctors, then its checks in their order on the articles whose
  // references hold; the table's report goes under AErreurMere.
  template <class V>
  static void VerifierTable(TBaseXiMrv& ABase, IOptionsVerification& AOptions,
                            TRef<IErreur>& AErreurMere) {
    V verificateur(ABase);
    verificateur.Initialiser();
    verificateur.VerifierAvecOptions(AOptions, AErreurMere);
  }
  // The same with one check.
  template <class V>
  static void CorrigerUnitaire(TBaseXiMrv& ABase,
                               std::unique_ptr<TVerificationUnitaire> AVerification,
                               TRef<IErreur>& AErreurMere) {
    std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
    verifications.push_back(std::move(AVerification));
    CorrigerUnitaire<V>(ABase, std::move(verifications), AErreurMere);
  }

 protected:
  void VerifierAvecOptions(IOptionsVerification& AOptions, TRef<IErreur>& AErreurMere);

  TBaseXiMrv& FBaseXi;
};

}  // namespace calvane
