/*
 * Checks the rules three tables apply to their rows: homework models owned by a teacher or common
 * to everyone, links between teachers and establishments, and statistics rows per user. Rows that
 * serve as background go in through CreerSansControle, while the rows whose rules are tested
 * mostly go through Creer, which throws when it refuses. The lookups, by contrast, answer 0, false
 * or an empty list when nothing matches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using essai::CreerSansControle;
using Numeros = std::vector<uint32_t>;

class ModelesEtEtablissementsVS : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Uses CreerSansControle, so a teacher with nothing but a name, even an empty one, can be added.
  uint32_t Professeur(const char* ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    return CreerSansControle(Table<TXiProfesseur>(), professeur);
  }
  // Uses the checking Creer, so a refusal comes out of this helper as an exception. AProfesseur 0
  // makes a model that belongs to no teacher.
  uint32_t Modele(uint32_t AProfesseur, const char* ALibelle,
                  TypeOrigineCreationModeleTravailAFaire AOrigine = OCMTAF_Utilisateur) {
    auto& modeles = Table<TXiModeleTravailAFaire>();
    TypeModeleTravailAFaire modele = modeles.NouvelArticle();
    modele.NumeroProfesseur = AProfesseur;
    modele.Libelle = ALibelle;
    modele.OrigineCreation = AOrigine;
    return modeles.Creer(modele);
  }
};

TEST_F(ModelesEtEtablissementsVS,
       APredefinedModelIsFixedAndATeacherWithoutModelsGetsTheCommonOnes) {
  const uint32_t martin = Professeur("Martin");
  const uint32_t durand = Professeur("Durand");
  auto& modeles = Table<TXiModeleTravailAFaire>();
  EXPECT_EQ(modeles.NouvelArticle().OrigineCreation, OCMTAF_Utilisateur);
  const uint32_t lecon = Modele(0, "Leçon du jour", OCMTAF_Pre_LeconDuJour);
  const uint32_t revision = Modele(0, "Révision", OCMTAF_Pre_Revision);
  const uint32_t propre = Modele(martin, "Révision");
  // The label is already taken by this same teacher. The common model of the same label did not
  // prevent the teacher's own, so labels are compared within one owner.
  EXPECT_ANY_THROW(Modele(martin, "Révision"));
  EXPECT_FALSE(modeles.ModificationAutorisee(lecon));
  EXPECT_FALSE(modeles.SuppressionAutorisee(revision));
  EXPECT_TRUE(modeles.ModificationAutorisee(propre));
  EXPECT_TRUE(modeles.SuppressionAutorisee(propre));
  EXPECT_FALSE(modeles.ModificationAutorisee(propre + 9));
  // A teacher without models gets the common ones; for Martin his own model comes after them.
  EXPECT_EQ(modeles.ModelesDisponibles(durand), (Numeros{lecon, revision}));
  EXPECT_EQ(modeles.ModelesDisponibles(martin), (Numeros{lecon, revision, propre}));
  EXPECT_EQ(modeles.ModeleDOrigine(OCMTAF_Pre_Revision), revision);
}

TEST_F(ModelesEtEtablissementsVS, ATeacherIsAttachedOnceToAnEstablishmentButNeverTheEmptyTeacher) {
  auto& professeurs = Table<TXiProfesseur>();
  // The empty teacher's number is recorded in the table before DeclarerValeursInterdites is
  // called, so that it is known by the time the forbidden values are declared.
  professeurs.ProfesseurVide = Professeur("");
  const uint32_t martin = Professeur("Martin");
  FBase->DeclarerValeursInterdites();
  auto& etablissements = Table<TXiEtablissement>();
  TypeEtablissement etablissement = etablissements.NouvelArticle();
  etablissement.Nom = "Annexe";
  const uint32_t annexe = etablissements.Creer(etablissement);
  auto& liens = Table<TXiRelationProfesseurEtablissementVS>();
  const uint32_t lien = liens.Creer({0, martin, annexe});
  EXPECT_ANY_THROW(liens.Creer({0, martin, annexe}));
  EXPECT_ANY_THROW(liens.Creer({0, professeurs.ProfesseurVide, annexe}));
  EXPECT_ANY_THROW(liens.Creer({0, 0, annexe}));
  EXPECT_EQ(liens.RelationProfesseurEtablissement(martin, annexe), lien);
  EXPECT_EQ(liens.RelationProfesseurEtablissement(martin, annexe + 1), 0u);
  // Both lists hold link numbers, not establishment or teacher numbers, so a caller still has to
  // read the link to reach the other side.
  EXPECT_EQ(liens.EtablissementsDeProfesseur(martin), Numeros{lien});
  EXPECT_EQ(liens.ProfesseursDEtablissement(annexe), Numeros{lien});
}

TEST_F(ModelesEtEtablissementsVS, OneStatisticsRowPerSpaceUserAndRank) {
  auto& stats = Table<TXiStatsUtilisateurInternet>();
  TypeStatsUtilisateurInternet ligne;
  ligne.Espace = 3;
  ligne.NumeroUtilisateur = 12;
  const uint32_t premier = CreerSansControle(stats, ligne);
  // The same space, user and rank again: this path reports the refusal by returning 0, where Creer
  // throws. Changing the rank alone is enough for a second row.
  EXPECT_EQ(CreerSansControle(stats, ligne), 0u);
  ligne.RangUtilisateur = 1;
  const uint32_t second = CreerSansControle(stats, ligne);
  EXPECT_NE(second, 0u);
  EXPECT_EQ(stats.NumerosDIndividu(3, 12), (Numeros{premier, second}));
  EXPECT_EQ(stats.NumerosDIndividu(4, 12), Numeros{});
  // The user is looked for in the table of the space's users.
  TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
  eleve.Nom = "Durand";
  const uint32_t durand = CreerSansControle(Table<TXiEleve>(), eleve);
  TypeStatsUtilisateurInternet deLEleve;
  deLEleve.Espace = Espace_Eleve;
  deLEleve.NumeroUtilisateur = durand;
  EXPECT_NE(stats.Creer(deLEleve), 0u);
  // Creer looks for the user among the pupils because of the space set above. No pupil was created
  // with this number, so the row is refused.
  deLEleve.NumeroUtilisateur = durand + 7;
  EXPECT_ANY_THROW(stats.Creer(deLEleve));
}

}  // namespace
}  // namespace calvane
