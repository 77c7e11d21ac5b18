/*
 * Checks how links between courses and national services are stored: in memory a link holds row
 * numbers, in the block it holds idents. Writing turns numbers into idents, and reading looks the
 * idents up again in the target base. Both bases are therefore filled with the same courses and
 * service before the block is used. A last test calls the converter directly with a course ident
 * of zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/gep/RuzTableMrv_RelationCoursServiceGEP.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageCoursServicesGEP(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RELATIONCOURSSERVICEGEP")});
}


// Courses of Idents 7 and 8 (numbers 1 and 2) and a national service of
// Ident 0x51 (number 1).
void RemplirCoursServicesGEP(TBaseEtImage& AImage) {
  // The helper returns void because the ASSERT macros leave the function with a plain return.
  AImage.Base->RemplirReferencesCours();
  auto& cours = *AImage.Base->Cours;
  // The two courses take the idents 7 and 8, so row number and ident differ and a mix-up of the
  // two would show in the bytes.
  cours.SetDernierIdent(6);
  ASSERT_EQ(cours.Creer(cours.NouvelArticle()), 1u);
  ASSERT_EQ(cours.Creer(cours.NouvelArticle()), 2u);
  TypeServiceGEP service;
  service.Ident = 0x51;
  ASSERT_EQ(AImage.Base->Table<TXiServiceGEP>().TCustomXi::Creer(&service), 1u);
}

TEST(CoursServicesGEPStockes, EcriteEnOctetsEtRelue) {
  TBaseEtImage source = ImageCoursServicesGEP({24, 0, 0, 0}, PQS_CALVANE);
  RemplirCoursServicesGEP(source);
  auto& liens = source.Base->Table<TXiRelationCoursServiceGEP>();
  liens.SetDernierIdent(0x60);
  // Course 2 is linked first, so link row 1 points to course 2 and link row 2 to course 1.
  for (const uint32_t cours : {2u, 1u}) {
    TypeRelationCoursServiceGEP lien = liens.NouvelArticle();
    lien.NumeroCoursZav = cours;
    lien.NumeroServiceGEP = 1;
    ASSERT_NE(liens.Creer(lien), 0u);
  }
  const Octets arti{'A', 'r', 'T', 'i'};
  const std::string bloc = source.EcrireBloc("RELATIONCOURSSERVICEGEP");
  // Links start after 0x60: the first gets 0x61 and stores ident 8 for course 2, the second gets
  // 0x62 and stores ident 7 for course 1. The header carries the last ident, 0x62, and the count
  // 2.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(0x62) + Entier(2) + arti + Entier(0x61) +
                                                  Entier(8) + Entier(0x51) + arti + Entier(0x62) +
                                                  Entier(7) + Entier(0x51));

  TBaseEtImage cible = ImageCoursServicesGEP({24, 0, 0, 0}, PQS_CALVANE);
  // The referenced rows must exist before the block is read, or the idents 7, 8 and 0x51 could not
  // be resolved.
  RemplirCoursServicesGEP(cible);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONCOURSSERVICEGEP", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationCoursServiceGEP>();
  ASSERT_EQ(lus.NombreArticles(), 2u);
  EXPECT_EQ(lus.RelationsDeCours(2), std::vector<uint32_t>{1});
  // Row 2, which belongs to course 1, comes before row 1: the list does not follow the order of
  // creation.
  EXPECT_EQ(lus.RelationsDeServiceGEP(1), (std::vector<uint32_t>{2, 1}));
}

// Both sides are required: an empty course is reported with its ident 0.
TEST(CoursServicesGEPStockes, CoursAbsentSignale) {
  TBaseEtImage image = ImageCoursServicesGEP({24, 0, 0, 0}, PQS_CALVANE);
  RemplirCoursServicesGEP(image);
  auto* table = dynamic_cast<TRuzRelationCoursServiceGEP*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONCOURSSERVICEGEP"));
  ASSERT_NE(table, nullptr);
  TypeRelationCoursServiceGEP article;
  TRef<IErreur> erreur;
  // The values are the link's ident, the course ident and the service ident. The service is still
  // resolved to row 1 although the course fails.
  table->ConvertirDepuisRuz({0x63, 0, 0x51}, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.NumeroCoursZav, 0u);
  EXPECT_EQ(article.NumeroServiceGEP, 1u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiCours - IDENT = 0"), std::string::npos)
      << Messages(erreur);
}

}  // namespace
}  // namespace calvane
