#pragma once

// The record a transaction of the base carries for its violation manager: the manager's
// working state when the transaction opened. The violation and relation rows written inside
// the transaction are undone with the other rows of the transaction, so its rollback leaves
// the manager as it is. No operation of the server sets a forced violation, so there is no
// forced table to keep.

#include <cstdint>
#include <set>

#include "foundation/transactions/Transaction.h"

namespace calvane {

class TGestionViolationsBase;

class TInfosRollbackGestionViolations : public TInfosTransactionSupplementaire {
 public:
  static constexpr const char* kNom = "TInfosRollbackGestionViolations";

  // Null: the base has no manager (false, 0, nothing).
  explicit TInfosRollbackGestionViolations(const TGestionViolationsBase* AGestion);

  void Rollback(bool AEtaitSimulation) override;

  bool OldRetenirViolationsPotentielles() const { return FOldRetenirViolationsPotentielles; }
  int32_t OldEnCoursMajDJ() const { return FOldEnCoursMajDJ; }
  const std::set<uint32_t>& OldCoursDejaRevusSiRepasTouche() const {
    return FOldCoursDejaRevusSiRepasTouche;
  }

 private:
  bool FOldRetenirViolationsPotentielles = false;
  int32_t FOldEnCoursMajDJ = 0;
  std::set<uint32_t> FOldCoursDejaRevusSiRepasTouche;
};

}  // namespace calvane
