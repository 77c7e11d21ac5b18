#include "storage/tables/InstanciateursTablesMrv.h"

#include "storage/tables/cours/RuzTableMrv_Cours.h"

namespace calvane {

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = {
      {TInstanciateurCours::kNomTable, &TInstanciateurCours::Instancier},
  };
  return instanciateurs;
}

}  // namespace calvane
