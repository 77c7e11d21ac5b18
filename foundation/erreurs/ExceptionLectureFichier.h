#pragma once

#include "foundation/erreurs/Resultat.h"

namespace calvane {

// A value that a reader expected is missing or unreadable; it carries the error
// result that describes it.
class EExceptionLectureFichier : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EResultat)

 public:
  using EResultat::EResultat;
};

}  // namespace calvane
