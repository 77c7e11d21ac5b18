/*
 * Writes the steps of two services into a list of strings that the caller owns. Both classes hold
 * that list by reference, so when they are given the same one it shows how their steps interleave,
 * for instance whether the violations come back before the lock is released. A refused step throws
 * before it writes, so the list holds only steps that went through. The other operations write
 * nothing and return default values.
 */
#pragma once

// Stand-ins of the substitute and placement services that write, in order, which lock or switch
// a caller takes and gives back: the make-room lock ("faireplace+", "faireplace-") and the
// calculator's violations ("violations-", "violations+"). Either may refuse its first step.

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServiceSubstitutEssai.h"

namespace calvane::essai {

using TTraceVerrous = std::vector<std::string>;

// The two lock methods are the ones that leave a trace; the rest is overridden to do nothing.
class TSubstitutVerrousEssai : public TObjetInterfacable, public virtual TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutVerrousEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  // The list is kept by reference and must outlive this object. Refusal is off unless asked for.
  explicit TSubstitutVerrousEssai(TTraceVerrous& ATrace, bool ARefuser = false)
      : FTrace(ATrace), FRefuser(ARefuser) {}
  void VerrouillerMajAnnulationsPourFairePlace() override {
    // Thrown ahead of the write, so a caller that still unlocks after a refusal leaves a
    // "faireplace-" with no "faireplace+" before it.
    if (FRefuser) throw Exception("refus");
    FTrace.push_back("faireplace+");
  }
  // Succeeds even when the object was built to refuse, since only taking the lock looks at the
  // flag.
  void DeverrouillerMajAnnulationsPourFairePlace() override { FTrace.push_back("faireplace-"); }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }

 private:
  TTraceVerrous& FTrace;
  bool FRefuser;
};

// Only the violations switch is traced; placing, removing and changing weeks leave the list as it
// was.
class TPlacementViolationsEssai : public TObjetInterfacable,
                                  public virtual IServicePlacementCoursDirect {
  CALVANE_CLASSE(TPlacementViolationsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePlacementCoursDirect)

 public:
  explicit TPlacementViolationsEssai(TTraceVerrous& ATrace, bool ARefuser = false)
      : FTrace(ATrace), FRefuser(ARefuser) {}
  // Returns an empty answer and leaves the caller's list, number and refusal as they were passed
  // in.
  TypeObstaclesSuperposition Placer(const TypeDateEffet&, uint32_t, uint32_t, TypeGenrePeriode,
                                    uint32_t, const TypeDomaine&, const TypeDomaine&,
                                    TypeOptionsPlacementCours, std::vector<uint32_t>&, uint32_t&,
                                    TypeRefus&) override {
    return {};
  }
  TypeObstaclesSuperposition PoserFils(const TypeDateEffet&, uint32_t, uint32_t, TypeGenrePeriode,
                                       uint32_t, const TypeDomaine&, TypeOptionsPlacementCours,
                                       std::vector<uint32_t>&) override {
    return {};
  }
  TypeRefusMultiple Deposer(const TypeDateEffet&, const std::vector<uint32_t>&, const TypeDomaine&,
                            const TypeDomaine&, TypeOptionsDeposeCours) override {
    return {};
  }
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet&, const std::vector<uint32_t>&,
                                    const TypeDomaine&, const TypeDomaine&, uint32_t,
                                    TypeModeModifDomaine) override {
    return {};
  }
  // The flag is tested before the action, so an object built to refuse throws for switching back
  // on as well as for switching off.
  void ActiverViolations(TypeOptionViolation AAction) override {
    if (FRefuser) throw EOperationNonApplicable("violations");
    // Any action other than cDesactiverViolations is written as "violations+".
    FTrace.push_back(AAction == cDesactiverViolations ? "violations-" : "violations+");
  }
  void MettreAJourViolations(const std::vector<uint32_t>&, const TypeDomaine&, uint32_t,
                             TypeModeAuto) override {}

 private:
  TTraceVerrous& FTrace;
  bool FRefuser;
};

}  // namespace calvane::essai
