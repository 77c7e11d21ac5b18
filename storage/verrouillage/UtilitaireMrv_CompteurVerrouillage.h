#pragma once

// The school base's two lock counters (course compaction, cancellation
// updates) and the weeks whose course cancellations wait for an update.

#include <memory>

#include "foundation/temps/TypeDomaine.h"
#include "storage/verrouillage/Utilitaire_CompteurVerrouillage.h"

namespace calvane {

class TParametresAnnee;

class TCompteursVerrouillagesMorvex {
 public:
  // AAnnee (not owned, may be null) limits the pending weeks to the year's.
  TCompteursVerrouillagesMorvex(
      const TParametresAnnee* AAnnee,
      std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations,
      std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage);

  TGestionCompteurVerrouillage& PourCompactageCours() { return *FPourCompactageCours; }
  TGestionCompteurVerrouillage& PourMajAnnulations() { return *FPourMajAnnulations; }

  void AjouterDomaineMajAnnulations(const TypeDomaine& ADomaine);
  // The pending weeks, which are then forgotten.
  TypeDomaine GetDomaineMajAnnulations();
  // The compaction counter's, the cancellation counter's, then the pending weeks'.
  TypeTableauInfosTransaction CreateInfosRollback();

 private:
  friend class TInfosRollbackDomaineMajAnnulations;
  const TParametresAnnee* FAnnee;
  std::unique_ptr<TGestionCompteurVerrouillage> FPourCompactageCours;
  std::unique_ptr<TGestionCompteurVerrouillage> FPourMajAnnulations;
  TypeDomaine FDomaineMajAnnulations;
};

// The pending weeks when the record was made; a rollback puts them back.
class TInfosRollbackDomaineMajAnnulations : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackDomaineMajAnnulations(TCompteursVerrouillagesMorvex& ACible);
  void Rollback(bool AEtaitSimulation) override;

 private:
  TCompteursVerrouillagesMorvex& FCible;
  TypeDomaine FDomaine;
};

}  // namespace calvane
