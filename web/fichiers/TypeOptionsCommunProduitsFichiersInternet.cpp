#include "web/fichiers/TypeOptionsCommunProduitsFichiersInternet.h"

namespace calvane {

TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet() {
  static TypeOptionsCommunProduitsFichiersInternet options;
  return options;
}

}  // namespace calvane
