#include <gtest/gtest.h>

#include <string>

#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

class Signatures : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  TXiSignature& Table() { return essai::TBaseXiMrvEssai::Table<TXiSignature>(); }
  uint32_t Signature(std::string ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
    TypeSignatureCP signature = Table().NouvelArticle();
    signature.Libelle = std::move(ALibelle);
    signature.OrigineCreation = AOrigine;
    return Table().Creer(signature);
  }
};

TEST_F(Signatures, OnePrincipalSignatureAndOneOfEachLabel) {
  const uint32_t principale = Signature("Principal", OCE_Pre_Principal);
  EXPECT_ANY_THROW(Signature("Autre principal", OCE_Pre_Principal));
  EXPECT_ANY_THROW(Signature("Principal"));
  const uint32_t adjoint = Signature("Adjoint");
  Signature("CPE");
  EXPECT_EQ(Table().NumeroDeLibelle("Principal"), principale);
  EXPECT_EQ(Table().NumeroDeLibelle("Adjoint"), adjoint);
  EXPECT_EQ(Table().NumeroDeLibelle("Adj"), 0u);
}

TEST_F(Signatures, TheTwoPrintedSignaturesFollowTheLiveRows) {
  EXPECT_EQ(Table().PremiereSignature(), 0u);
  const uint32_t premiere = Signature("Principal");
  EXPECT_EQ(Table().PremiereSignature(), premiere);
  // Asked again once a second one exists.
  EXPECT_EQ(Table().SecondeSignature(), 0u);
  const uint32_t seconde = Signature("Adjoint");
  EXPECT_EQ(Table().SecondeSignature(), seconde);
  const uint32_t troisieme = Signature("CPE");
  EXPECT_EQ(Table().PremiereSignature(), premiere);
  EXPECT_EQ(Table().SecondeSignature(), seconde);
  // The held numbers name a deleted row: the live ones are taken again.
  Table().Supprimer(premiere);
  EXPECT_EQ(Table().PremiereSignature(), seconde);
  EXPECT_EQ(Table().SecondeSignature(), troisieme);
  Table().Supprimer(troisieme);
  EXPECT_EQ(Table().SecondeSignature(), 0u);
  EXPECT_EQ(Table().PremiereSignature(), seconde);
  Table().Supprimer(seconde);
  EXPECT_EQ(Table().PremiereSignature(), 0u);
}

}  // namespace
}  // namespace calvane
