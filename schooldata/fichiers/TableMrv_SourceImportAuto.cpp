/*
 * Builds the unique index through which imports are found by kind and outcome.
 */
#include "schooldata/fichiers/TableMrv_SourceImportAuto.h"

namespace calvane {

TXiSourceImportAuto::TXiSourceImportAuto() {
  FIndexType = CreerIndex(true, {"TypeDonnees", "SansErreur", "!DateDImport"});
}

}  // namespace calvane
