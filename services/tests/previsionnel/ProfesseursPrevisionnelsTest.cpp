// Forecast teachers: a wished teacher gets the level and subject of the row, a change of
// duration climbs the groups above the row and resets the distribution of the rows not locked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/previsionnel/ImplServiceMrv_RelationProfesseurPrevisionnel.h"
#include "services/relations/ImplServiceMrv_RelationProfMatiere.h"
#include "services/relations/ImplServiceMrv_RelationProfNiveau.h"
#include "services/tests/previsionnel/PrevisionEssai.h"

namespace calvane {
namespace {

class ProfesseursPrevisionnels : public essai::TPrevisionEssai {
 protected:
  ProfesseursPrevisionnels() {
    FProfesseurs = Service<TServiceProfesseurPrevisionnel>();
    FGroupes = Service<TServiceRelationProfesseurPrevisionnel>();
    Service<TServiceRelationProfNiveau>();
    Service<TServiceRelationProfMatiere>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 0), FClasseA);
    const uint32_t fils =
        FEssai.Table<TXiRelationServicesPrevisionnels>().Fils(pere, false).Items().front();
    FAligne = Lu(fils).NumeroAlignementMatiere;
    FCours = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(*FEssai.FBase)
                 .CoursPrevDeServicePrev(fils);
  }

  uint32_t Professeur(const std::string& ANom) {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    return essai::CreerSansControle(FEssai.Table<TXiProfesseur>(), professeur);
  }
  const TypeProfesseurPrevisionnel& LuProf(uint32_t ANumero) {
    return FEssai.Table<TXiProfesseurPrevisionnel>().Donnees(ANumero);
  }
  // A row of the aligned subject, or a group row, with its duration and state.
  uint32_t Ligne(double AHeures, bool AGroupe, TypeEtatServiceRepart AEtat, uint32_t APropose) {
    TypeProfesseurPrevisionnel ligne = FEssai.Table<TXiProfesseurPrevisionnel>().NouvelArticle();
    ligne.NumeroAlignementMatiere = AGroupe ? 0 : FAligne;
    ligne.Duree = TypeDuree::Heures(AHeures);
    ligne.EtatService = AEtat;
    ligne.NumeroProfPropose = APropose;
    uint32_t cree = 0;
    FProfesseurs->CreerSurModele(ligne, cree);
    return cree;
  }
  void Grouper(uint32_t AGroupe, uint32_t AMembre) {
    TypeRelationProfesseurPrevisionnel lien =
        FEssai.Table<TXiRelationProfesseurPrevisionnel>().NouvelArticle();
    lien.NumeroPere = AGroupe;
    lien.NumeroFils = AMembre;
    essai::CreerSansControle(FEssai.Table<TXiRelationProfesseurPrevisionnel>(), lien);
  }
  const TypeRelationProfNiveau* LienNiveau(uint32_t AProfesseur) {
    auto& liens = FEssai.Table<TXiRelationProfNiveau>();
    const uint32_t lien = liens.ChercherRelation(AProfesseur, FNiveau);
    return lien == 0 ? nullptr : &liens.Donnees(lien);
  }

  TRef<TServiceProfesseurPrevisionnel> FProfesseurs;
  TRef<TServiceRelationProfesseurPrevisionnel> FGroupes;
  uint32_t FAligne = 0;
  uint32_t FCours = 0;
};

TEST_F(ProfesseursPrevisionnels, AWishedTeacherGetsTheLevelAndTheSubjectOfTheRow) {
  ASSERT_NE(FAligne, 0u);
  const uint32_t dupont = Professeur("DUPONT");
  uint32_t ligne = 0;
  FProfesseurs->Creer(FAligne, FCours, dupont, ligne);
  EXPECT_EQ(LuProf(ligne).NumeroProfSouhaite, dupont);
  EXPECT_EQ(LuProf(ligne).Duree, TypeDuree::Heures(2)) << "the course's duration";
  ASSERT_NE(LienNiveau(dupont), nullptr);
  EXPECT_EQ(LienNiveau(dupont)->Ordre, 1);
  EXPECT_NE(FEssai.Table<TXiRelationProfMatiere>().ChercherRelation(dupont, FMaths), 0u);
  // No longer wished at the level, the teacher's level goes back to the ordinary order.
  FProfesseurs->Supprimer(ligne);
  ASSERT_NE(LienNiveau(dupont), nullptr);
  EXPECT_EQ(LienNiveau(dupont)->Ordre, 2);

  // A level link made by hand keeps its order.
  const uint32_t martin = Professeur("MARTIN");
  TypeRelationProfNiveau manuel = FEssai.Table<TXiRelationProfNiveau>().NouvelArticle();
  manuel.NumeroProf = martin;
  manuel.NumeroNiveau = FNiveau;
  manuel.Ordre = 3;
  manuel.CreationManuelle = true;
  essai::CreerSansControle(FEssai.Table<TXiRelationProfNiveau>(), manuel);
  FProfesseurs->Creer(FAligne, FCours, martin, ligne);
  EXPECT_EQ(LienNiveau(martin)->Ordre, 3);
  FProfesseurs->Supprimer(ligne);
  EXPECT_EQ(LienNiveau(martin)->Ordre, 3);
}

TEST_F(ProfesseursPrevisionnels, ADurationClimbsTheGroupsAndStopsAtZero) {
  const uint32_t dupont = Professeur("DUPONT");
  const uint32_t groupe = Ligne(5, true, Attribue, dupont);
  const uint32_t membre = Ligne(2, false, Attribue, dupont);
  Grouper(groupe, membre);
  FProfesseurs->ModifierDuree(membre, TypeDuree::Heures(-3));
  EXPECT_EQ(LuProf(membre).Duree, TypeDuree()) << "never below zero";
  EXPECT_EQ(LuProf(groupe).Duree, TypeDuree::Heures(2)) << "the group changes by the full value";
  for (const uint32_t un : {membre, groupe}) {
    EXPECT_EQ(LuProf(un).EtatService, NonAttribue);
    EXPECT_EQ(LuProf(un).NumeroProfPropose, 0u);
  }
  FProfesseurs->InitialiserDuree(membre, TypeDuree::Heures(1));
  EXPECT_EQ(LuProf(membre).Duree, TypeDuree::Heures(1));
  EXPECT_EQ(LuProf(groupe).Duree, TypeDuree::Heures(3));
}

TEST_F(ProfesseursPrevisionnels, ALockedRowKeepsItsStateWhenItsDurationChanges) {
  const uint32_t dupont = Professeur("DUPONT");
  const uint32_t seul = Ligne(2, false, VerrouilleRepart, dupont);
  FProfesseurs->ModifierDuree(seul, TypeDuree::Heures(1));
  EXPECT_EQ(LuProf(seul).Duree, TypeDuree::Heures(3));
  EXPECT_EQ(LuProf(seul).EtatService, VerrouilleRepart);
  EXPECT_EQ(LuProf(seul).NumeroProfPropose, dupont);
  const uint32_t groupe = Ligne(4, true, Attribue, dupont);
  const uint32_t verrouille = Ligne(2, false, VerrouilleRepart, dupont);
  Grouper(groupe, verrouille);
  // The same duration again changes nothing, not even the state of the group.
  FProfesseurs->InitialiserDuree(groupe, TypeDuree::Heures(4));
  EXPECT_EQ(LuProf(groupe).EtatService, Attribue);
  FProfesseurs->ModifierDuree(verrouille, TypeDuree::Heures(1));
  EXPECT_EQ(LuProf(verrouille).EtatService, VerrouilleRepart);
  EXPECT_EQ(LuProf(groupe).EtatService, NonAttribue);
  EXPECT_EQ(LuProf(groupe).NumeroProfPropose, 0u);
  EXPECT_EQ(LuProf(groupe).Duree, TypeDuree::Heures(5));
  // A group's proposed teacher reaches its members.
  FProfesseurs->ModifierProfPropose(groupe, dupont);
  EXPECT_EQ(LuProf(verrouille).NumeroProfPropose, dupont);
}

TEST_F(ProfesseursPrevisionnels, TwoRowsGroupedShareANewGroupThatOthersJoin) {
  const uint32_t dupont = Professeur("DUPONT");
  const uint32_t premier = Ligne(2, false, Attribue, dupont);
  const uint32_t second = Ligne(1, false, Attribue, dupont);
  FProfesseurs->Regroupement(premier, second);
  auto& groupes = FEssai.Table<TXiRelationProfesseurPrevisionnel>();
  const uint32_t groupe = groupes.Donnees(groupes.LienDeFils(premier)).NumeroPere;
  EXPECT_EQ(groupes.Donnees(groupes.LienDeFils(second)).NumeroPere, groupe);
  EXPECT_EQ(LuProf(groupe).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(LuProf(groupe).Duree, TypeDuree::Heures(3));
  EXPECT_EQ(LuProf(groupe).NumeroProfPropose, dupont) << "the proposed teacher both had";
  for (const uint32_t un : {premier, second}) {
    EXPECT_EQ(LuProf(un).EtatService, NonAttribue);
    EXPECT_EQ(LuProf(un).NumeroProfPropose, dupont);
  }
  // A third row joins the group, which carries its duration.
  const uint32_t troisieme = Ligne(4, false, NonAttribue, 0);
  FProfesseurs->Regroupement(troisieme, second);
  EXPECT_EQ(groupes.Donnees(groupes.LienDeFils(troisieme)).NumeroPere, groupe);
  EXPECT_EQ(LuProf(groupe).Duree, TypeDuree::Heures(7));
  EXPECT_EQ(LuProf(groupe).NumeroProfPropose, 0u) << "the proposed teachers differ";
  // Two rows of one group again: nothing changes.
  FProfesseurs->Regroupement(premier, troisieme);
  EXPECT_EQ(groupes.Descendants(groupe).size(), 3u);
}

TEST_F(ProfesseursPrevisionnels, ASplitTakenOutLeavesTheGroupTheOthersDurations) {
  const uint32_t dupont = Professeur("DUPONT");
  const uint32_t groupe = Ligne(6, true, Attribue, dupont);
  std::vector<uint32_t> membres;
  for (const double heures : {1.0, 2.0, 3.0}) {
    membres.push_back(Ligne(heures, false, Attribue, dupont));
    Grouper(groupe, membres.back());
  }
  auto& groupes = FEssai.Table<TXiRelationProfesseurPrevisionnel>();
  auto& liens = *FGroupes;
  liens.Supprimer(groupes.LienDeFils(membres[0]), false);
  EXPECT_EQ(LuProf(groupe).Duree, TypeDuree::Heures(5));
  EXPECT_EQ(LuProf(groupe).EtatService, NonAttribue);
  EXPECT_EQ(LuProf(groupe).NumeroProfPropose, 0u);
  liens.Supprimer(groupes.LienDeFils(membres[1]), false);
  liens.Supprimer(groupes.LienDeFils(membres[2]), false);
  EXPECT_TRUE(FEssai.Table<TXiProfesseurPrevisionnel>().ArticleExiste(groupe))
      << "the last split taken out without the flag leaves the group";
  Grouper(groupe, membres[0]);
  liens.Supprimer(groupes.LienDeFils(membres[0]), true);
  EXPECT_FALSE(FEssai.Table<TXiProfesseurPrevisionnel>().ArticleExiste(groupe));
  EXPECT_EQ(Message([&] { liens.Supprimer(0, true); }), "Article inexistant");
}

TEST_F(ProfesseursPrevisionnels, ADeletedGroupLeavesItsRowsPlain) {
  const uint32_t groupe = Ligne(3, true, NonAttribue, 0);
  const uint32_t membre = Ligne(3, false, NonAttribue, 0);
  Grouper(groupe, membre);
  FProfesseurs->Supprimer(groupe);
  EXPECT_FALSE(FEssai.Table<TXiProfesseurPrevisionnel>().ArticleExiste(groupe));
  EXPECT_TRUE(FEssai.Table<TXiProfesseurPrevisionnel>().ArticleExiste(membre));
  EXPECT_EQ(FEssai.Table<TXiRelationProfesseurPrevisionnel>().LienDeFils(membre), 0u);
  // A row deleted leaves its group, which keeps the others' duration.
  const uint32_t autreGroupe = Ligne(5, true, NonAttribue, 0);
  const uint32_t reste = Ligne(2, false, NonAttribue, 0);
  Grouper(autreGroupe, membre);
  Grouper(autreGroupe, reste);
  FProfesseurs->Supprimer(membre);
  EXPECT_EQ(LuProf(autreGroupe).Duree, TypeDuree::Heures(2));
}

// A group row grouped with another row is dissolved: each of its former rows is grouped with the
// other one in turn, the first pair making the new group, which the next one joins. The new group
// keeps the discipline both share but no wished teacher when theirs differ.
TEST_F(ProfesseursPrevisionnels, AGroupRowGroupedIsDissolvedAndItsRowsJoinTheOther) {
  const uint32_t dupont = Professeur("DUPONT");
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t discipline = Discipline("Lettres");
  const uint32_t ancien = Ligne(3, true, NonAttribue, 0);
  const uint32_t premier = Ligne(2, false, NonAttribue, 0);
  const uint32_t second = Ligne(1, false, NonAttribue, 0);
  Grouper(ancien, premier);
  Grouper(ancien, second);
  const uint32_t autre = Ligne(3, false, NonAttribue, 0);
  FProfesseurs->ModifierProfSouhaite(premier, dupont);
  FProfesseurs->ModifierProfSouhaite(autre, martin);
  for (const uint32_t ligne : {premier, autre}) FProfesseurs->ModifierDiscipline(ligne, discipline);

  const uint32_t identAncien = LuProf(ancien).Ident;
  FProfesseurs->Regroupement(ancien, autre);
  // The new group may take the freed row number, never the old row's Ident.
  EXPECT_TRUE(!FEssai.Table<TXiProfesseurPrevisionnel>().ArticleExiste(ancien) ||
              LuProf(ancien).Ident != identAncien);
  auto& groupes = FEssai.Table<TXiRelationProfesseurPrevisionnel>();
  ASSERT_NE(groupes.LienDeFils(autre), 0u);
  const uint32_t groupe = groupes.Donnees(groupes.LienDeFils(autre)).NumeroPere;
  for (const uint32_t ligne : {premier, second}) {
    ASSERT_NE(groupes.LienDeFils(ligne), 0u) << ligne;
    EXPECT_EQ(groupes.Donnees(groupes.LienDeFils(ligne)).NumeroPere, groupe) << ligne;
  }
  EXPECT_EQ(LuProf(groupe).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(LuProf(groupe).Duree, TypeDuree::Heures(6));
  EXPECT_EQ(LuProf(groupe).NumeroProfSouhaite, 0u) << "the wished teachers differ";
  EXPECT_EQ(LuProf(groupe).NumeroDiscipline, discipline);
  EXPECT_TRUE(LuProf(groupe).ProfDeLaDiscipline);

  // An array whose rows all succeed reports no success.
  const TRef<IResultat> resultat = FProfesseurs->ModifierEstRattacheTableau(
      {premier, second}, true, OOT_ContinuerSiErreurRetourSucces);
  auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 0);
  EXPECT_EQ(tableau->NombreArticlesEnErreur(), 0);
  EXPECT_TRUE(LuProf(premier).EstRattache);
}

}  // namespace
}  // namespace calvane
