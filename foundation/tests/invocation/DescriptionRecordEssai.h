#pragma once

// Checks that a record is described for storage and for links alike: both list its fields, in
// their order.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "foundation/invocation/TypeParametre.h"
#include "foundation/serialisation/InfoTypeRecord.h"

namespace calvane::essai {

template <class T>
void VerifierRecordDecrit(const std::vector<std::string_view>& AChamps) {
  const TInfoType& stockee = InfoType<T>();
  EXPECT_EQ(stockee.Genre, TypeGenre::tkRecord);
  ASSERT_EQ(stockee.NbChamps, static_cast<int32_t>(AChamps.size()));
  const TTypeParametre& lien = TypeParametre<T>();
  EXPECT_EQ(lien.Genre, TypeGenreParametre::Record);
  ASSERT_EQ(lien.Champs.size(), AChamps.size());
  for (size_t i = 0; i < AChamps.size(); ++i) {
    EXPECT_EQ(stockee.Champs[i].Nom, AChamps[i]);
    EXPECT_EQ(lien.Champs[i].Nom, AChamps[i]);
  }
}

}  // namespace calvane::essai
