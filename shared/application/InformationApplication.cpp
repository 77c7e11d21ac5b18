/*
 * Finds the program's registered information by asking the interface registry again at each call.
 */
#include "shared/application/InformationApplication.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TRef<IInformationApplication> InformationApplication() {
  return TSingletonDictionnaireExtensions::Extension<IInformationApplication>();
}

}  // namespace calvane
