#include "services/messages/ServicePaireCP.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"

namespace calvane {

std::vector<const TXiClientServeur_*> TablesDeGenreIndividu(TBaseXi& ABase) {
  std::vector<const TXiClientServeur_*> tables;
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  if (!base) return tables;
  for (int64_t genre = GI_Professeur; genre <= GI_Academie; ++genre)
    tables.push_back(base->TableDeGenreIndividu(genre));
  return tables;
}

}  // namespace calvane
