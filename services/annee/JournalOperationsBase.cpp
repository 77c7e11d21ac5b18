/*
 * Fills one row with an operation and its outcome, then hands it to the first route the base
 * offers, so it is written at most once.
 */
#include "services/annee/JournalOperationsBase.h"

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/journal/ServiceInformationBase.h"

namespace calvane {

void JournaliserOperationBase(TBaseXi& ABase, TypeInfoBaseOperation AOperation,
                              TypeInfoBaseResultatOperation AResultat) {
  auto* table = TableDeBaseSiPresente<TXiInformationBase>(ABase);
  // Without the table the row starts from the type's defaults, which still serve the journal's
  // service.
  TypeInformationBase information = table ? table->NouvelArticle() : TypeInformationBase{};
  information.Operation = AOperation;
  information.ResultatOperation = AResultat;
  uint32_t numero = 0;
  if (const TRef<IServiceInformationBase> journal = ServiceDeBase<IServiceInformationBase>(&ABase))
    journal->CreerSurModele(information, numero);
  else if (table)
    table->Creer(information);
}

}  // namespace calvane
