#include "services/annee/VerrousOperationBase.h"

#include <exception>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

namespace {

bool ViolationsActives(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  return base && base->Blocs().Calculateur && base->Blocs().Calculateur->GetViolationsActives();
}

}  // namespace

TVerrousOperationBase::TVerrousOperationBase(TBaseXi& ABase, TOptionsVerrousOperationBase AOptions)
    : FBase(ABase) {
  // Each lock is noted as soon as it is held, so that a failure of the next one gives it back.
  try {
    if (AOptions.Compactage) {
      if (const TRef<IServiceCours> cours = ServiceDeBase<IServiceCours>(&FBase)) {
        cours->VerrouillerCompactage();
        FCours = cours;
      }
    }
    if (AOptions.FairePlace) {
      if (const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&FBase)) {
        substitut->VerrouillerMajAnnulationsPourFairePlace();
        FSubstitut = substitut;
      }
    }
    if (AOptions.Violations) {
      if (const TRef<IServicePlacementCoursDirect> placement =
              ServiceDeBase<IServicePlacementCoursDirect>(&FBase)) {
        FViolationsEtaientActives = ViolationsActives(FBase);
        // Violations already off have nothing to switch off nor back on.
        if (FViolationsEtaientActives) placement->ActiverViolations(cDesactiverViolations);
        FPlacement = placement;
      }
    }
  } catch (...) {
    Liberer(false);
    throw;
  }
}

TVerrousOperationBase::~TVerrousOperationBase() {
  if (FRendu) return;
  try {
    Liberer(false);
  } catch (const std::exception&) {
    // Already unwinding from the operation's own failure, which is the one to report.
  }
}

void TVerrousOperationBase::Rendre() {
  if (FRendu) return;
  Liberer(true);
}

void TVerrousOperationBase::Liberer(bool ACompacter) {
  FRendu = true;
  std::exception_ptr premiere;
  const auto essayer = [&premiere](auto&& AEtape) {
    try {
      AEtape();
    } catch (...) {
      if (!premiere) premiere = std::current_exception();
    }
  };
  if (FPlacement && FViolationsEtaientActives)
    essayer([&] { FPlacement->ActiverViolations(cActiverViolations); });
  if (FCours) {
    essayer([&] { FCours->DeverrouillerCompactage(); });
    // The compaction takes the make-room lock itself around its run.
    if (ACompacter) essayer([&] { FCours->CompacterTousCours(true); });
  }
  if (FSubstitut) essayer([&] { FSubstitut->DeverrouillerMajAnnulationsPourFairePlace(); });
  FPlacement = nullptr;
  FCours = nullptr;
  FSubstitut = nullptr;
  if (premiere) std::rethrow_exception(premiere);
}

}  // namespace calvane
