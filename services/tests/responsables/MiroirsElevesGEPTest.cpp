// The national database's pupil mirrors: a deleted one leaves the school pupils that pointed to
// it without mirror and takes its grant, group and subject links, not another pupil's; a
// changed subject must be a live one; former pupils' rows go all or nothing when asked.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/responsables/ImplServiceMrv_EleveHistorique.h"
#include "services/responsables/ImplServiceMrv_RelationBourseEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationMatiereEleveGEP.h"
#include "services/tests/responsables/ResponsablesEssai.h"

namespace calvane {
namespace {

class MiroirsElevesGEP : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  MiroirsElevesGEP() {
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, Base());
    FMiroirs = TServiceInvocable::CreerService<TServiceEleveGEPDirect>(FListe, *FImage.Ruz, Base());
    FBourses = TServiceInvocable::CreerService<TServiceRelationBourseEleveGEP>(FListe, *FImage.Ruz,
                                                                               Base());
    FGroupes = TServiceInvocable::CreerService<TServiceRelationGroupeEleveGEP>(FListe, *FImage.Ruz,
                                                                               Base());
    FMatieres = TServiceInvocable::CreerService<TServiceRelationMatiereEleveGEP>(
        FListe, *FImage.Ruz, Base());
  }
  uint32_t Miroir(const char* ANom) {
    TypeEleveGEP miroir = Table<TXiEleveGEP>().NouvelArticle();
    miroir.Nom = ANom;
    uint32_t numero = 0;
    FMiroirs->CreerSurModele(miroir, numero);
    return numero;
  }
  void Pointer(uint32_t AEleve, uint32_t AMiroir) {
    TypeEleve eleve = Table<TXiEleve>().Donnees(AEleve);
    eleve.NumeroEleveGEP = AMiroir;
    Table<TXiEleve>().Modifier(AEleve, eleve);
  }
  template <class X, class F>
  uint32_t Ligne(F&& ARemplir) {
    auto ligne = Table<X>().NouvelArticle();
    ARemplir(ligne);
    return Table<X>().Creer(ligne);
  }

  TRef<TServiceEleveGEPDirect> FMiroirs;
  TRef<TServiceRelationBourseEleveGEP> FBourses;
  TRef<TServiceRelationGroupeEleveGEP> FGroupes;
  TRef<TServiceRelationMatiereEleveGEP> FMatieres;
};

TEST_F(MiroirsElevesGEP, UnMiroirSupprimeLaisseSesElevesSansMiroirEtEmporteSesLiens) {
  const uint32_t miroir = Miroir("LEA");
  const uint32_t autre = Miroir("TOM");
  Pointer(Eleve, miroir);
  Pointer(AutreEleve, autre);
  const uint32_t bourse = Ligne<TXiBourse>([](TypeBourse& ABourse) { ABourse.Code = "B1"; });
  const uint32_t groupe = Ligne<TXiGroupeGEP>([](TypeGroupeGEP& AGroupe) { AGroupe.Nom = "G1"; });
  const uint32_t matiere = Ligne<TXiMatiereGEP>([](TypeMatiereGEP& AMatiere) {
    AMatiere.Libelle = "Maths";
    AMatiere.Code = AMatiere.Matricule = "M";
  });
  uint32_t saBourse = 0, sonGroupe = 0, saMatiere = 0, autreBourse = 0, autreMatiere = 0;
  FBourses->Creer(miroir, bourse, saBourse);
  FBourses->Creer(autre, bourse, autreBourse);
  FGroupes->Creer(miroir, groupe, sonGroupe);
  FMatieres->Creer(1, miroir, matiere, Facultative, saMatiere);
  FMatieres->Creer(1, autre, matiere, Facultative, autreMatiere);
  FMiroirs->Supprimer(miroir);
  EXPECT_FALSE(Table<TXiEleveGEP>().ArticleExiste(miroir));
  EXPECT_EQ(Table<TXiEleve>().Donnees(Eleve).NumeroEleveGEP, 0u);
  EXPECT_EQ(Table<TXiEleve>().Donnees(AutreEleve).NumeroEleveGEP, autre);
  EXPECT_FALSE(Table<TXiRelationBourseEleveGEP>().ArticleExiste(saBourse));
  EXPECT_FALSE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(sonGroupe));
  EXPECT_FALSE(Table<TXiRelationMatiereEleveGEP>().ArticleExiste(saMatiere));
  EXPECT_TRUE(Table<TXiRelationBourseEleveGEP>().ArticleExiste(autreBourse));
  EXPECT_TRUE(Table<TXiRelationMatiereEleveGEP>().ArticleExiste(autreMatiere));
  EXPECT_TRUE(Table<TXiEleve>().ArticleExiste(Eleve));
}

TEST_F(MiroirsElevesGEP, UneMatiereChangeeDoitExister) {
  const uint32_t miroir = Miroir("LEA");
  const uint32_t maths = Ligne<TXiMatiereGEP>([](TypeMatiereGEP& AMatiere) {
    AMatiere.Libelle = "Maths";
    AMatiere.Code = AMatiere.Matricule = "M";
  });
  const uint32_t anglais = Ligne<TXiMatiereGEP>([](TypeMatiereGEP& AMatiere) {
    AMatiere.Libelle = "Anglais";
    AMatiere.Code = AMatiere.Matricule = "A";
  });
  uint32_t lien = 0;
  FMatieres->Creer(2, miroir, maths, Obligatoire, lien);
  EXPECT_THROW(FMatieres->ModifierMatiereGEP(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(FMatieres->ModifierMatiereGEP(lien, 4242), EExceptionArticleInexistant);
  FMatieres->ModifierMatiereGEPTableau({lien}, anglais, OOT_AnnulerSiErreur);
  const TypeRelationMatiereEleveGEP& ligne = Table<TXiRelationMatiereEleveGEP>().Donnees(lien);
  EXPECT_EQ(ligne.NumeroMatiereGEP, anglais);
  EXPECT_EQ(ligne.Rang, 2u);
  EXPECT_EQ(ligne.ModaliteDElection, Obligatoire);
}

TEST_F(MiroirsElevesGEP, UnTableauDHistoriquesQuiSArreteAuPremierEchecEstDefaitEntier) {
  const TRef<TServiceEleveHistorique> historiques =
      TServiceInvocable::CreerService<TServiceEleveHistorique>(FListe, *FImage.Ruz, Base());
  uint32_t premier = 0, second = 0;
  historiques->Creer("MARTIN", "Anne", 40000, "123", premier);
  historiques->Creer("DURAND", "Paul", 40100, "456", second);
  EXPECT_EQ(Table<TXiEleveHistorique>().Donnees(premier).NumeroNational, "123");
  EXPECT_ANY_THROW(historiques->SupprimerTableau({premier, 4242}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Table<TXiEleveHistorique>().ArticleExiste(premier));
  const TRef<IResultat> resultat =
      historiques->SupprimerTableau({premier, 4242, second}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(Table<TXiEleveHistorique>().ArticleExiste(premier));
  EXPECT_FALSE(Table<TXiEleveHistorique>().ArticleExiste(second));
}

}  // namespace
}  // namespace calvane
