#pragma once

// The stored copy of a base's table in its image, which the serialisers of a service's row
// numbers and rows need: across a link, rows travel by Ident.

#include <cstdint>
#include <string_view>

namespace calvane {

class TRuzBase;
class TRuzXiClientServeur_;
class TXiClientServeur_;
struct IInfoServiceInvocable;

// Null for a null table or one the image does not store.
TRuzXiClientServeur_* TableStockeeService(TRuzBase& ARuzBase, const TXiClientServeur_* ATable);

// The parameter travels as a whole row of ATable; nothing when the image does not store it.
// An unknown method or parameter raises "Paramètre inconnu : ...".
void DeclarerArticleService(IInfoServiceInvocable& ADescription, std::string_view AMethode,
                            std::string_view AParametre, TRuzBase& ARuzBase,
                            const TXiClientServeur_* ATable);
// The same for a row number of ATable.
void DeclarerNumeroArticleService(IInfoServiceInvocable& ADescription, std::string_view AMethode,
                                  std::string_view AParametre, TRuzBase& ARuzBase,
                                  const TXiClientServeur_* ATable);

}  // namespace calvane
