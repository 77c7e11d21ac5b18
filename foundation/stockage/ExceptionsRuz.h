#pragma once

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/erreurs/Resultat.h"

namespace calvane {

// A value could not be written to a base file; carries the error that says which.
class EExceptionEcritureFichier : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EResultat)
 public:
  using EResultat::EResultat;
};

// The stream of a base ended where a fixed-size part was expected.
class EExceptionLectureStream : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EResultat)
 public:
  using EResultat::EResultat;
};

// Opening or reading a base failed; carries the error that says why.
class EExceptionRuz : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionRuz, EResultat)
 public:
  using EResultat::EResultat;
};

}  // namespace calvane
