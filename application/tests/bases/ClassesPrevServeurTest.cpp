// On a base the server made, the forecast readers of the base image reach the forecast-class
// service of the base's list: an old class without level gets one, a class they make gets the
// level its name gives.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/previsionnel/ImplServiceMrv_ClassePrev.h"
#include "services/previsionnel/ImplServiceMrv_RelationClassePrevMEF.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/tables/previsionnel/ServicesPrevisionnelsLocaux.h"

namespace calvane {
namespace {

TEST(ClassesPrevServeur, TheImagesReadersGoThroughTheForecastClassService) {
  EnregistrerUnitesServeur();
  essai::TBaseServeurEssai essai;
  ASSERT_TRUE(essai.FLocale->ProxyRecense(IServiceClassePrev::IID));
  EXPECT_NE(dynamic_cast<TServiceClassePrev*>(
                essai.FLocale->GetProxyParInterface<IServiceClassePrev>().get()),
            nullptr);
  auto& niveaux = TableDeBase<TXiNiveau>(*essai.FBase);
  TypeNiveau seconde = niveaux.NouvelArticle();
  seconde.Libelle = "Seconde";
  const uint32_t niveau = niveaux.Creer(seconde);
  niveaux.DesignerNiveau(5, niveau);
  auto& classes = TableDeBase<TXiClassePrev>(*essai.FBase);
  TypeClassePrev ancienne = classes.NouvelArticle();
  ancienne.Nom = "2A";
  const uint32_t sansNiveau = classes.Creer(ancienne);

  TSetupBaseXi::SetServices(*essai.FBase, essai.FLocale.get());
  TServicesPrevisionnelsLocaux services(dynamic_cast<TRuzBaseMrv&>(*essai.FImage));
  services.InitialiserNiveauClassePrev(sansNiveau);
  const uint32_t atelier = services.CreerClassePrev("Atelier", false);
  const uint32_t vide = services.CreerClassePrev("", true);
  TSetupBaseXi::SetServices(*essai.FBase, nullptr);

  EXPECT_EQ(classes.Donnees(sansNiveau).NumeroNiveau, niveau);
  ASSERT_NE(atelier, 0u);
  EXPECT_EQ(classes.Donnees(atelier).NumeroNiveau, niveaux.NiveauNonDesigne());
  EXPECT_NE(niveaux.NiveauNonDesigne(), 0u);
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(classes.Donnees(vide).NumeroNiveau, 0u);
}

// The base lists the forecast classes' curriculum links: a link made through it is kept with its
// headcount, and the class deleted through the forecast-class service takes it along.
TEST(ClassesPrevServeur, TheForecastClassesCurriculaAreReachedThroughTheBase) {
  EnregistrerUnitesServeur();
  essai::TBaseServeurEssai essai;
  ASSERT_TRUE(essai.FLocale->ProxyRecense(IServiceRelationClassePrevMEF::IID));
  const TRef<IServiceRelationClassePrevMEF> liens =
      essai.FLocale->GetProxyParInterface<IServiceRelationClassePrevMEF>();
  EXPECT_NE(dynamic_cast<TServiceRelationClassePrevMEF*>(liens.get()), nullptr);
  auto& mefs = TableDeBase<TXiMEF>(*essai.FBase);
  TypeMEF mef = mefs.NouvelArticle();
  mef.Code = "MEF 30";
  mef.Libelle = mef.Code;
  const uint32_t cursus = mefs.Creer(mef);
  auto& classes = TableDeBase<TXiClassePrev>(*essai.FBase);
  TypeClassePrev classe = classes.NouvelArticle();
  classe.Nom = "2A";
  const uint32_t prevision = classes.Creer(classe);
  auto& table = TableDeBase<TXiRelationClassePrevMEF>(*essai.FBase);

  TSetupBaseXi::SetServices(*essai.FBase, essai.FLocale.get());
  uint32_t lien = 0;
  liens->Creer(prevision, cursus, 24, lien);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(table.Donnees(lien).Effectif, 24u);
  EXPECT_EQ(table.RelationDeClassePrevEtMEF(prevision, cursus), lien);
  essai.FLocale->GetProxyParInterface<IServiceClassePrev>()->Supprimer(prevision);
  TSetupBaseXi::SetServices(*essai.FBase, nullptr);

  EXPECT_FALSE(classes.ArticleExiste(prevision));
  EXPECT_FALSE(table.ArticleExiste(lien));
}

}  // namespace
}  // namespace calvane
