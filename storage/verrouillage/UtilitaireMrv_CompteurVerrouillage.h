#pragma once

// The school base's two lock counters (course compaction, cancellation
// updates) and the weeks whose course cancellations wait for an update.

#include <memory>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "storage/verrouillage/Utilitaire_CompteurVerrouillage.h"

namespace calvane {

class TBaseXi;
class TParametresAnnee;

// Held by the school base object among its attached objects, under its
// class, so that any part of the server finds it from the base.
class TCompteursVerrouillagesMorvex : public TObjetInterfacable {
  CALVANE_CLASSE(TCompteursVerrouillagesMorvex, TObjetInterfacable)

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

// Makes the counters of ABaseXi (a counter left null is a plain one), limited
// to the weeks of its year, and attaches them to the base, which owns them.
TCompteursVerrouillagesMorvex& CreerCompteursVerrouillagesMorvex(
    TBaseXi& ABaseXi, std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations = {},
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage = {});
// The counters attached to ABaseXi; null when it has none.
TCompteursVerrouillagesMorvex* CompteursVerrouillagesMorvex(const TBaseXi& ABaseXi);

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
