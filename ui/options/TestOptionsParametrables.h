#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "shared/options/OptionsWrapper.h"

namespace calvane {

enum TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };
BOOST_DESCRIBE_ENUM(TypeEnumPourTest, Un, Deux, Trois, Quatre, Cinq, Six, Sept)
using TypeSetOfPourTest = TEnsemble<TypeEnumPourTest>;

// One option of every kind, to try the options form on.
struct TypeTestOptionsParametrables {
  bool NotreBool = false;
  int32_t NotreInt = 3;
  std::string MaChaine = "Yep";
  TypeEnumPourTest MonEnum = Deux;
  std::array<uint8_t, 7> MesSemaines{};
  uint32_t UnCardinal = 1500;
  int64_t UnInt64 = 99999999999;
  Extended UnExtended = 3.14159265358979L;
  TypeSetOfPourTest TonSetOfType{Un, Quatre};
  std::array<uint8_t, 4> TonSetOfNonType{};
  // 5 November 2001.
  TDateTime UneDate = 37200;

  TypeTestOptionsParametrables();
};

// The sample's running values, from its defaults, for the rest of the run.
TypeTestOptionsParametrables& TestOptionsParametrables();

class TOptionsWrapperTest : public TOptionsWrapper {
 public:
  explicit TOptionsWrapperTest(std::string ANomOptions = "Test")
      : TOptionsWrapper(std::move(ANomOptions)) {}
  void BindOptions(TypeModeLiaison AMode) override;
  std::string NomClasse() const override { return "TOptionsWrapperTest"; }
};

}  // namespace calvane
