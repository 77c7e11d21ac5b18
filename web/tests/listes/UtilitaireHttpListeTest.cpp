#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

TEST(TLibellesUniques, RepeatedLabelsGetTheirRankInParentheses) {
  TLibellesUniques libelles;
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (2)");
  EXPECT_EQ(libelles.Prendre("Stage 2nde"), "Stage 2nde");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (3)");
  // A label that already looks like a variant takes its own place.
  EXPECT_EQ(libelles.Prendre("Stage 3e (4)"), "Stage 3e (4)");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (5)");
}

TEST(OrdreFonction, ManagementFirstAndNoFunctionLast) {
  const std::pair<TypeGenreFonctionPersonnel, uint32_t> cas[] = {
      {FP_Aucune, 6},
      {FP_Direction, 1},
      {FP_VieScolaire, 2},
      {FP_Administratif, 3},
      {FP_Encadrement, 4},
      {FP_Autre, 5},
      {static_cast<TypeGenreFonctionPersonnel>(9), 6}};
  for (auto [genre, ordre] : cas)
    EXPECT_EQ(TUtilitaireHttpListe::OrdreFonction(genre), ordre) << int(genre);
}

TEST(ListeGroupesVisibles, OnlyVisibleGroupsWithAWebName) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  CreerLignesSpecialesWebEssai(*base);
  TXmlDonnee xml{*base};
  TRef<TUtilitaireDivers> divers = Creer<TUtilitaireDivers>(*base, xml);
  TRef<TUtilitaireHttpListe> listes = Creer<TUtilitaireHttpListe>(*base, *divers, xml);
  auto& groupes = TableDeBase<TXiGroupe>(*base);
  auto groupe = [&](const char* ANom, bool AVisible) {
    TypeGroupe article = groupes.NouvelArticle();
    article.NomCALVANE = ANom;
    article.NomZAV = ANom;
    article.Visible = AVisible;
    return groupes.Creer(article);
  };
  const uint32_t anglais = groupe("ANG1", true);
  groupe("CACHE", false);
  groupe("", true);
  const uint32_t latin = groupe("LAT", true);
  std::vector<uint32_t> visibles{99};
  listes->ListeGroupesVisibles(visibles);
  EXPECT_EQ(visibles, (std::vector<uint32_t>{anglais, latin}));
}

}  // namespace
}  // namespace calvane
