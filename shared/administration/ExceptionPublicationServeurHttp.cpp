#include "shared/administration/ExceptionPublicationServeurHttp.h"

namespace calvane {

void EnregistrerExceptionPublicationServeurHttp() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<ExceptionPublicationServeurHttp>();
}

}  // namespace calvane
