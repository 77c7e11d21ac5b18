#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "http/journaux/MasqueElementsSecrets.h"

namespace calvane {
namespace {

struct TCasMasque {
  const char* Nom;
  std::string Texte;
  std::string Attendu;
};

class MasqueElementsSecrets : public ::testing::TestWithParam<TCasMasque> {};

TEST_P(MasqueElementsSecrets, OnlyTheSecretElementsTextIsMasked) {
  EXPECT_EQ(MasquerElementsSecrets(GetParam().Texte, {"MotDePasse", "AMdp"}), GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MasqueElementsSecrets,
    ::testing::Values(
        TCasMasque{"Plain", "<a><MotDePasse>abc</MotDePasse></a>",
                   "<a><MotDePasse>********</MotDePasse></a>"},
        // The prefix and the attributes stay, the name is the local one.
        TCasMasque{"PrefixAndType", "<ns:AMdp xsi:type=\"xsd:string\">x y</ns:AMdp >",
                   "<ns:AMdp xsi:type=\"xsd:string\">********</ns:AMdp >"},
        TCasMasque{"EveryOccurrence",
                   "<MotDePasse>1</MotDePasse><Login>l</Login><MotDePasse>2</MotDePasse>",
                   "<MotDePasse>********</MotDePasse><Login>l</Login><MotDePasse>********"
                   "</MotDePasse>"},
        // Markup in the secret (entities, CDATA) goes with it.
        TCasMasque{"CdataAndEntities", "<AMdp><![CDATA[a</b>]]>&lt;c</AMdp>",
                   "<AMdp>********</AMdp>"},
        TCasMasque{"EmptyStaysEmpty", "<MotDePasse/><MotDePasse></MotDePasse><AMdp />",
                   "<MotDePasse/><MotDePasse></MotDePasse><AMdp />"},
        // Names that only begin or end like a secret are not one.
        TCasMasque{"OtherNames",
                   "<MotDePasseVide>true</MotDePasseVide><AMdpX>1</AMdpX><XMotDePasse>2"
                   "</XMotDePasse>",
                   "<MotDePasseVide>true</MotDePasseVide><AMdpX>1</AMdpX><XMotDePasse>2"
                   "</XMotDePasse>"},
        // A body cut short shows no part of the secret.
        TCasMasque{"CutShort", "<r><MotDePasse>abcdef", "<r><MotDePasse>********"},
        TCasMasque{"NotXml", "a=1&MotDePasse=2 < 3", "a=1&MotDePasse=2 < 3"}),
    [](const ::testing::TestParamInfo<TCasMasque>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
