#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"

namespace calvane {
namespace {

struct TCasVisibilite {
  const char* Nom;
  TypeOptionsVisibiliteMessage Ensemble;
  uint32_t Cardinal;
};

class OptionsVisibiliteMessage : public testing::TestWithParam<TCasVisibilite> {};

TEST_P(OptionsVisibiliteMessage, TheSetIsItsByteAndBack) {
  const TCasVisibilite& cas = GetParam();
  EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(cas.Ensemble),
            cas.Cardinal);
  EXPECT_TRUE(TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(cas.Cardinal) ==
              cas.Ensemble);
}

INSTANTIATE_TEST_SUITE_P(Cas, OptionsVisibiliteMessage,
                         testing::Values(TCasVisibilite{"Vide", {}, 0},
                                         TCasVisibilite{"ClientEtHTTP", {OVM_Client, OVM_HTTP}, 10},
                                         TCasVisibilite{"Administrateur", {OVM_Administrateur}, 1},
                                         TCasVisibilite{"VieScolaire", {OVM_VS}, 32},
                                         TCasVisibilite{"Tout",
                                                        {OVM_Administrateur, OVM_Client, OVM_Eleves,
                                                         OVM_HTTP, OVM_Stages, OVM_VS},
                                                        63}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(OptionsVisibiliteMessageStockees, BitsOfNoOptionAreDropped) {
  EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(
                TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(0xFFFFFFC5u)),
            0x05u);
}

}  // namespace
}  // namespace calvane
