/*
 * Fetches the stored console settings from the extension registry at each call, keeping no
 * reference here.
 */
#include "http/console/I_GestionParametresServiceWebAdmin.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TRef<IGestionParametresServiceWebAdmin> GestionParametresServiceWebAdmin() {
  return TSingletonDictionnaireExtensions::Extension<IGestionParametresServiceWebAdmin>();
}

}  // namespace calvane
