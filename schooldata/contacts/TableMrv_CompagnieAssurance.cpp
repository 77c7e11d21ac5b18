#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"

namespace calvane {

TXiCompagnieAssurance::TXiCompagnieAssurance() {
  FIndexNom = CreerIndex(true, {"Nom"});
}

}  // namespace calvane
