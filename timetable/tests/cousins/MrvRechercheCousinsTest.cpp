/*
 * Checks the cousin search on small bases, where a teacher is tied to courses by relations limited
 * to chosen weeks. A relation is created first and its weeks are then written to its row, and the
 * searches read those rows back. The tests cover what comes out when weeks overlap, when they miss
 * each other, and when the course has a status the caller did not ask for.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "timetable/cousins/MrvRechercheCousins.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

class RechercheCousins : public ::testing::Test {
 protected:
  RechercheCousins() {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = FEssai.NouvelIdent();
    FProf = FEssai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // A destructor body runs before the members are destroyed, so the pool is released while FEssai
  // still exists.
  ~RechercheCousins() override { UTPoolDomainePar::Liberer(); }
  uint32_t Lien(uint32_t ACours, const TypeDomaine& ASemaines) {
    const uint32_t relation = FEssai.Lien(ACours, Professeur, FProf);
    auto& relations = FEssai.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource ligne = relations.Donnees(relation);
    // ligne is a local copy of the row, so the new weeks reach the table only through Modifier.
    ligne.DomaineRelation = ASemaines;
    relations.Modifier(relation, ligne);
    return relation;
  }

  essai::TBaseCalculEssai FEssai;
  uint32_t FProf = 0;
};

TEST_F(RechercheCousins, DeuxRelationsVersUneRessourceFontUneEntree) {
  const uint32_t cours = FEssai.Cours();
  Lien(cours, DomaineDe({1, 2}));
  Lien(cours, DomaineDe({5, 30}));
  // The relations are merged under one key, and only the weeks asked for are kept: {1, 2} gives 1
  // and {5, 30} gives 5, hence a single entry with {1, 5}.
  const TDomaineParRessource& ressources =
      RessourcesDeCours(*FEssai.Base, cours, DomaineDe({1, 5}));
  EXPECT_EQ(ressources.Count(), 1u);
  TypeDomaine semaines;
  ASSERT_TRUE(ressources.TryGetValue({Professeur, FProf}, semaines));
  EXPECT_EQ(semaines, DomaineDe({1, 5}));
  const uint32_t autre = FEssai.Cours();
  // The result is held by reference and this call's return value is ignored, yet the earlier
  // reference now reads empty. A caller must therefore finish with one result, or copy it, before
  // asking for another course.
  RessourcesDeCours(*FEssai.Base, autre, TypeDomaine::Plein());
  EXPECT_EQ(ressources.Count(), 0u);
}

TEST_F(RechercheCousins, UneRelationHorsDesSemainesChercheesNEstPasRendue) {
  const uint32_t premier = FEssai.Cours();
  const uint32_t second = FEssai.Cours();
  const uint32_t dedans = Lien(premier, DomaineDe({1, 2, 3}));
  Lien(second, DomaineDe({20}));
  TypeListeCardinalDomaine liste;
  // The weeks returned are the intersection: {1, 2, 3} with {2, 3, 4} leaves {2, 3}, while {20}
  // leaves nothing and its relation is dropped.
  RelationsCousinsDeRessource(*FEssai.Base, {}, Professeur, FProf, {EnseignementNormal},
                              DomaineDe({2, 3, 4}), false, liste);
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste[0].Numero, dedans);
  EXPECT_EQ(liste[0].Domaine, DomaineDe({2, 3}));
}

// A cancelled or substitute course occupies the resource only for the sets that
// ask for those statuses.
TEST_F(RechercheCousins, LeStatutDuCoursDecideSiSaRelationEstRendue) {
  struct Cas {
    TypeStatutCours Statut;
    TypeEnsembleStatut Statuts;
    bool Rendue;
  };
  const TypeEnsembleStatut substitut{EnseignementNormal, EnseignementRemplacement,
                                     EnseignementAnnule, EnseignementPermanence,
                                     EnseignementHistorique};
  for (const Cas& cas :
       {Cas{EnseignementNormal, {EnseignementNormal}, true},
        Cas{EnseignementAnnule, {EnseignementNormal}, false},
        Cas{EnseignementRemplacement, {EnseignementNormal}, false},
        Cas{EnseignementAnnule, substitut, true}, Cas{EnseignementHistorique, substitut, true}}) {
    SCOPED_TRACE(static_cast<int>(cas.Statut));
    // Each case gets its own base and teacher, so a relation from an earlier case cannot add to
    // the count.
    essai::TBaseCalculEssai essai;
    TypeProfesseur professeur = essai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = essai.NouvelIdent();
    const uint32_t prof = essai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    const uint32_t cours = essai.Cours();
    TypeCours ligne = essai.Table<TXiCours>().Donnees(cours);
    ligne.StatutCours = cas.Statut;
    essai.Table<TXiCours>().Modifier(cours, ligne);
    const uint32_t relation = essai.Lien(cours, Professeur, prof);
    TypeListeCardinalDomaine liste;
    RelationsCousinsDeRessource(*essai.Base, {}, Professeur, prof, cas.Statuts,
                                TypeDomaine::Plein(), false, liste);
    ASSERT_EQ(liste.Count(), cas.Rendue ? 1 : 0);
    if (cas.Rendue) EXPECT_EQ(liste[0].Numero, relation);
  }
}

}  // namespace
}  // namespace calvane
