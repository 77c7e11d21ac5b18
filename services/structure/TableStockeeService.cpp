#include "services/structure/TableStockeeService.h"

#include <string>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "platform/erreurs/Exception.h"
#include "transport/services/SerialisateurArticle.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {

namespace {

[[noreturn]] void LeverParametreInconnu(std::string_view AMethode, std::string_view AParametre) {
  throw Exception("Paramètre inconnu : " + std::string(AMethode) + "." + std::string(AParametre));
}

}  // namespace

TRuzXiClientServeur_* TableStockeeService(TRuzBase& ARuzBase, const TXiClientServeur_* ATable) {
  return ARuzBase.TableStockeeDe(ATable);
}

void DeclarerArticleService(IInfoServiceInvocable& ADescription, std::string_view AMethode,
                            std::string_view AParametre, TRuzBase& ARuzBase,
                            const TXiClientServeur_* ATable) {
  TRuzXiClientServeur_* stockee = TableStockeeService(ARuzBase, ATable);
  if (stockee && !DeclarerSerialisateurArticle(ADescription, AMethode, AParametre, *stockee))
    LeverParametreInconnu(AMethode, AParametre);
}

void DeclarerNumeroArticleService(IInfoServiceInvocable& ADescription, std::string_view AMethode,
                                  std::string_view AParametre, TRuzBase& ARuzBase,
                                  const TXiClientServeur_* ATable) {
  TRuzXiClientServeur_* stockee = TableStockeeService(ARuzBase, ATable);
  if (stockee && !DeclarerSerialisateurNumeroArticle(ADescription, AMethode, AParametre, *stockee))
    LeverParametreInconnu(AMethode, AParametre);
}

}  // namespace calvane
