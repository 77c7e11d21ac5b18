#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/OrdreChargementTables.h"

namespace calvane {
namespace {

// A table of the load order without its registration loses the rows that a
// base holds ("…n'est plus connue"): every one of them is registered, once.
TEST(OrdreChargementEnregistrements, EveryTableOfTheLoadOrderIsRegistered) {
  std::multiset<std::string_view> enregistrees;
  for (const TInstanciateurTable& instanciateur : InstanciateursTablesMrv())
    enregistrees.insert(instanciateur.Nom);
  std::vector<std::string_view> absentes, doublees;
  for (const std::string_view nom : OrdreChargementTables()) {
    if (enregistrees.count(nom) == 0) absentes.push_back(nom);
    if (enregistrees.count(nom) > 1) doublees.push_back(nom);
  }
  EXPECT_EQ(absentes, std::vector<std::string_view>{});
  EXPECT_EQ(doublees, std::vector<std::string_view>{});
  EXPECT_EQ(enregistrees.size(), OrdreChargementTables().size());
}

}  // namespace
}  // namespace calvane
