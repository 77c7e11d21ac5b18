// The national database's guardians and their pupil links: references checked with 0 allowed,
// a deleted guardian leaving its pupils' links without guardian, the array forms under their
// option, and both services refused to a peer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "services/responsables/ImplServiceMrv_LienParente.h"
#include "services/responsables/ImplServiceMrv_RelationEleveGEPResponsableGEP.h"
#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"
#include "services/tests/responsables/ResponsablesEssai.h"

namespace calvane {
namespace {

class ResponsablesGEP : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  ResponsablesGEP() {
    TServiceInvocable::CreerService<TServiceResponsableGEP>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationEleveGEPResponsableGEP>(FListe, *FImage.Ruz,
                                                                            Base());
    FParentes = TServiceInvocable::CreerService<TServiceLienParente>(FListe, *FImage.Ruz, Base());
    FMiroirs = FListe.GetProxyParInterface<IServiceResponsableGEP>();
    FLiensGEP = FListe.GetProxyParInterface<IServiceRelationEleveGEPResponsableGEP>();
    for (const char* nom : {"LEA", "TOM"}) {
      TypeEleveGEP eleve = Table<TXiEleveGEP>().NouvelArticle();
      eleve.Nom = nom;
      FElevesGEP.push_back(Table<TXiEleveGEP>().Creer(eleve));
    }
  }
  uint32_t Miroir(const std::string& ANom) {
    TypeResponsableGEP responsable = Table<TXiResponsableGEP>().NouvelArticle();
    responsable.Nom = ANom;
    uint32_t numero = 0;
    FMiroirs->CreerSurModele(responsable, numero);
    return numero;
  }
  uint32_t LienGEP(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    uint32_t lien = 0;
    FLiensGEP->Creer(AEleve, AResponsable, 0, ARang, lien);
    return lien;
  }
  const TypeRelationEleveGEPResponsableGEP& LigneLienGEP(uint32_t ALien) {
    return Table<TXiRelationEleveGEPResponsableGEP>().Donnees(ALien);
  }

  TRef<TServiceLienParente> FParentes;
  TRef<IServiceResponsableGEP> FMiroirs;
  TRef<IServiceRelationEleveGEPResponsableGEP> FLiensGEP;
  std::vector<uint32_t> FElevesGEP;
};

TEST_F(ResponsablesGEP, UnResponsableSupprimeLaisseSesElevesSansResponsable) {
  const uint32_t pere = Miroir("DUPONT");
  const uint32_t autre = Miroir("DURAND");
  const uint32_t premier = LienGEP(FElevesGEP[0], pere, 1);
  const uint32_t second = LienGEP(FElevesGEP[1], pere, 2);
  const uint32_t sien = LienGEP(FElevesGEP[1], autre, 1);
  FMiroirs->Supprimer(pere);
  EXPECT_FALSE(Table<TXiResponsableGEP>().ArticleExiste(pere));
  for (const uint32_t lien : {premier, second}) {
    ASSERT_TRUE(Table<TXiRelationEleveGEPResponsableGEP>().ArticleExiste(lien));
    EXPECT_EQ(LigneLienGEP(lien).NumeroResponsableGEP, 0u);
  }
  EXPECT_EQ(LigneLienGEP(second).ResponsableLegal, 2u);
  EXPECT_EQ(LigneLienGEP(sien).NumeroResponsableGEP, autre);
  EXPECT_THROW(FMiroirs->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ResponsablesGEP, UneReferenceMorteEstRefuseeAvantToutChangement) {
  const uint32_t pere = Miroir("DUPONT");
  FMiroirs->ModifierPays(pere, 0);
  EXPECT_EQ(Table<TXiResponsableGEP>().Donnees(pere).NumeroPays, 0u);
  EXPECT_THROW(FMiroirs->ModifierPays(pere, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FMiroirs->ModifierCivilite(pere, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiResponsableGEP>().Donnees(pere).NumeroPays, 0u);
  FMiroirs->ModifierLibelleVille(pere, "Lyon");
  FMiroirs->ModifierTelephone(pere, "0102030405");
  EXPECT_EQ(Table<TXiResponsableGEP>().Donnees(pere).Ville, "Lyon");
  EXPECT_EQ(Table<TXiResponsableGEP>().Donnees(pere).Telephone, "0102030405");
  // Under 'continue on error' the live row changes and the dead one is reported.
  const TRef<IResultat> resultat =
      FMiroirs->ModifierCiviliteTableau({4242, pere}, 0, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
}

TEST_F(ResponsablesGEP, LesLiensChangentDeParenteEtPartentTous) {
  const uint32_t pere = Miroir("DUPONT");
  const uint32_t premier = LienGEP(FElevesGEP[0], pere, 1);
  const uint32_t second = LienGEP(FElevesGEP[1], pere, 1);
  TypeLienParente parente = Table<TXiLienParente>().NouvelArticle();
  parente.LibelleLong = "Père";
  const uint32_t lienParente = Table<TXiLienParente>().Creer(parente);
  FLiensGEP->ModifierLienParenteTableau({premier, second}, lienParente, OOT_AnnulerSiErreur);
  EXPECT_EQ(LigneLienGEP(premier).NumeroLienParente, lienParente);
  EXPECT_EQ(LigneLienGEP(second).NumeroLienParente, lienParente);
  EXPECT_THROW(FLiensGEP->ModifierLienParente(4242, 0), EExceptionArticleInexistant);
  FLiensGEP->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_AnnulerSiErreur);
  EXPECT_EQ(Table<TXiRelationEleveGEPResponsableGEP>().NombreArticles(), 0u);
  EXPECT_TRUE(Table<TXiResponsableGEP>().ArticleExiste(pere));
}

TEST_F(ResponsablesGEP, UneParenteSupprimeeLaisseSesLiensSansParente) {
  uint32_t pere = 0, mere = 0;
  FParentes->Creer("Père", pere);
  FParentes->Creer("Mère", mere);
  FParentes->ModifierCodeSconet(pere, "10");
  EXPECT_EQ(Table<TXiLienParente>().Donnees(pere).CodeSconet, "10");
  const uint32_t miroir = Miroir("DUPONT");
  uint32_t lienGEP = 0, autreGEP = 0;
  FLiensGEP->Creer(FElevesGEP[0], miroir, pere, 1, lienGEP);
  FLiensGEP->Creer(FElevesGEP[1], miroir, mere, 1, autreGEP);
  const uint32_t lien = Lien(Eleve, Responsable("DUPONT", "1 rue des Lilas"), 1);
  Liens->ModifierLienParente(lien, pere);
  FParentes->Supprimer(pere);
  EXPECT_FALSE(Table<TXiLienParente>().ArticleExiste(pere));
  EXPECT_EQ(LigneLienGEP(lienGEP).NumeroLienParente, 0u);
  EXPECT_EQ(LigneLienGEP(autreGEP).NumeroLienParente, mere);
  EXPECT_EQ(LigneLien(lien).NumeroLienParente, 0u);
  EXPECT_THROW(FParentes->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ResponsablesGEP, UnPairNePeutPasLesInvoquer) {
  for (const TGUID& guid :
       {IServiceResponsableGEP::IID, IServiceRelationEleveGEPResponsableGEP::IID}) {
    const TRef<IProxyServiceInvocable> proxy = FListe.GetProxy(guid);
    ASSERT_TRUE(proxy) << guid.Texte();
    try {
      proxy->Executer(3, nullptr, {});
      ADD_FAILURE() << "a peer's call must be refused: " << guid.Texte();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
    }
  }
}

}  // namespace
}  // namespace calvane
