#pragma once

// The golden check of an invocable interface's description: its GUID, and its methods by name
// in slot order after the three slots of IInterface.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane::essai {

inline void VerifierEmplacements(const TTableServiceInvocable& ATable, const char* AGuid,
                                 const std::vector<std::string>& AMethodes) {
  SCOPED_TRACE(ATable.Nom);
  EXPECT_EQ(ATable.Guid, TGUID::Depuis(AGuid));
  ASSERT_EQ(ATable.Methodes.size(), 3u + AMethodes.size());
  for (size_t i = 0; i < AMethodes.size(); ++i)
    EXPECT_EQ(ATable.Methodes[3 + i].Nom, AMethodes[i]) << "slot " << 3 + i;
}

}  // namespace calvane::essai
