#pragma once

#include <string>

#include "foundation/erreurs/ExceptionSerialisable.h"

namespace calvane {

// A publication that could not start, with a title and a message for the administrator; it
// crosses the administration pipe as its own class.
class ExceptionPublicationServeurHttp : public EExceptionSerialisableAvecTitre {
  CALVANE_EXCEPTION_SERIALISABLE(ExceptionPublicationServeurHttp, EExceptionSerialisableAvecTitre)

 public:
  ExceptionPublicationServeurHttp() = default;
  ExceptionPublicationServeurHttp(std::string ATitre, std::string AMessage)
      : EExceptionSerialisableAvecTitre(std::move(AMessage), std::move(ATitre)) {}
};

// Makes the class re-creatable when it is read from the pipe.
void EnregistrerExceptionPublicationServeurHttp();

}  // namespace calvane
