#pragma once

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/erreurs/RuzException.h"

namespace calvane {

// A value could not be written to a base file; carries the error that says which.
class EExceptionEcritureFichier : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EResultat)
 public:
  using EResultat::EResultat;
};

// The system refused to put a base file's written data on the disk.
class EExceptionEcritureFichierPhysique : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EResultat)
 public:
  using EResultat::EResultat;
};

// A base can no longer be written safely: the server must stop. Carries the
// mark that stops it when no higher layer raises its own.
class EArretServeurBase : public EExceptionSerialisable, public virtual IArretServeurNecessaire {
  CALVANE_EXCEPTION_SERIALISABLE(EArretServeurBase, EExceptionSerialisable)
  CALVANE_INTERFACES(EExceptionSerialisable, IArretServeurNecessaire)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// A modification command could not be appended to a base file: the file may now
// end in a partial block, so the server must stop rather than go on writing.
class EExceptionEcritureCommande : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EResultat)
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

// A read of a base was given up; carries every error collected.
class EExceptionAbandonLecture : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EResultat)
 public:
  using EResultat::EResultat;
};

// No formatter of the program recognises the file.
class EExceptionFormatFichierInconnu : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EResultat)
 public:
  using EResultat::EResultat;
};

// The commands of a converted base could not be replayed; the opener may try again.
class EExceptionLectureCommandesSurConversion : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EResultat)
 public:
  using EResultat::EResultat;
};

// The opening stops so that a backup is recovered instead.
class EExceptionAbandonPourRecuperationBackup : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionAbandonPourRecuperationBackup, EResultat)
 public:
  using EResultat::EResultat;
};

}  // namespace calvane
