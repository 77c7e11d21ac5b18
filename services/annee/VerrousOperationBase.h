#pragma once

// What a long operation on a whole base holds while it rewrites it: the course-compaction
// lock, the lock on the make-room cancellation updates, and stored violations switched off.
// Taken on construction, given back in reverse by Rendre or, on any other path (an exception),
// by the destructor. Each lock is taken only when the base lists the service that keeps it.

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBaseXi;
struct IServiceCours;
struct IServiceSubstitut;
struct IServicePlacementCoursDirect;

struct TOptionsVerrousOperationBase {
  bool Compactage = true;
  bool FairePlace = true;
  bool Violations = true;
};

class TVerrousOperationBase {
 public:
  TVerrousOperationBase(TBaseXi& ABase, TOptionsVerrousOperationBase AOptions);
  ~TVerrousOperationBase();
  TVerrousOperationBase(const TVerrousOperationBase&) = delete;
  TVerrousOperationBase& operator=(const TVerrousOperationBase&) = delete;

  // Violations back on when they were, the compaction lock released, a compaction of all
  // courses, then the make-room lock released. Once only; later calls do nothing. Raises what
  // a callee raises, every lock being given back all the same.
  void Rendre();

 private:
  void Liberer(bool ACompacter);

  TBaseXi& FBase;
  TRef<IServiceCours> FCours;
  TRef<IServiceSubstitut> FSubstitut;
  TRef<IServicePlacementCoursDirect> FPlacement;
  bool FViolationsEtaientActives = false;
  bool FRendu = false;
};

}  // namespace calvane
