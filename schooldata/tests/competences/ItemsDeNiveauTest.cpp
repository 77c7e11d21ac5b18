/*
 * Checks the uniqueness and reference rules of four relation tables: items placed in a level,
 * sub-items placed in a level, and the teachers and staff to whom those placements are entrusted.
 * The rows they refer to are created without service checks, whereas the relations go through
 * Creer, whose refusals are under test. Control runs from level and competence to a placement,
 * then to the person holding it, because each relation needs the number returned by the step
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Rows made without the checks of the services, each under an identity and a
// text of its own.
class ItemsDeNiveau : public ::testing::Test {
 protected:
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // Only the table type is named by the caller; the row type is deduced from the argument.
  template <class X, class T>
  uint32_t Ligne(T ALigne) {
    return essai::CreerSansControle(Table<X>(), ALigne);
  }
  std::string Texte() { return "L" + std::to_string(++FTextes); }
  // Takes the row by value, so the caller's row stays unnamed and can serve again, as matiere does
  // for two languages. The separate type B lets the text field belong to a base of the row type.
  template <class X, class T, class B>
  uint32_t Nomme(T ALigne, std::string B::*AChamp) {
    ALigne.*AChamp = Texte();
    return Ligne<X>(ALigne);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // Shared by all tables of a test, so no two texts are equal, even between different tables.
  int FTextes = 0;
};

TEST_F(ItemsDeNiveau, AnItemIsPlacedInALevelOncePerLanguageAndHeldPerClass) {
  auto& items = Table<TXiRelationItemNiveau>();
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  const uint32_t sixieme = Nomme<TXiNiveau>(niveau, &TypeNiveau::Libelle);
  TypeCompetence competence = Table<TXiCompetence>().NouvelArticle();
  const uint32_t item = Nomme<TXiCompetence>(competence, &TypeCompetence::IdCompetence);
  TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
  const uint32_t anglais = Nomme<TXiMatiere>(matiere, &TypeMatiere::Libelle);
  const uint32_t allemand = Nomme<TXiMatiere>(matiere, &TypeMatiere::Libelle);
  // The last field is the language, and 0 means none. That placement, the English one and the
  // German one count as three different rows for the same level and item.
  const uint32_t sansLangue = items.Creer(TypeRelationItemNiveau{0, sixieme, item, 0});
  const uint32_t enAnglais = items.Creer(TypeRelationItemNiveau{0, sixieme, item, anglais});
  EXPECT_NE(items.Creer(TypeRelationItemNiveau{0, sixieme, item, allemand}), 0u);
  // Same level, item and language as enAnglais, so it is refused.
  EXPECT_ANY_THROW(items.Creer(TypeRelationItemNiveau{0, sixieme, item, anglais}));
  // Adding 40 gives a number well past the few competences created here, so the reference leads to
  // no row.
  EXPECT_THROW(items.Creer(TypeRelationItemNiveau{0, sixieme, item + 40, 0}),
               EExceptionReferencementInvalide);

  auto& professeurs = Table<TXiRelationItemNiveauProfesseur>();
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  const uint32_t martin = Nomme<TXiProfesseur>(professeur, &TypeProfesseur::Nom);
  TypeClasse classe = Table<TXiClasse>().NouvelArticle();
  const uint32_t c6a = Nomme<TXiClasse>(classe, &TypeClasse::Nom);
  const uint32_t c6b = Nomme<TXiClasse>(classe, &TypeClasse::Nom);
  // The teacher is fixed, so the calls below vary only the placement and the class.
  const auto confier = [&](uint32_t AItem, uint32_t AClasse) {
    return professeurs.Creer(TypeRelationItemNiveauProfesseur{0, martin, AItem, AClasse});
  };
  // Class 0 means no particular class, and it does not prevent the same item from being entrusted
  // again for a named class.
  EXPECT_NE(confier(sansLangue, 0), 0u);
  EXPECT_NE(confier(sansLangue, c6a), 0u);
  EXPECT_NE(confier(sansLangue, c6b), 0u);
  EXPECT_NE(confier(enAnglais, c6a), 0u);
  // Repeats teacher, placement and class together. The line before passed because its placement
  // differed.
  EXPECT_ANY_THROW(confier(sansLangue, c6a));
  const uint32_t avant = professeurs.NombreArticles();
  EXPECT_THROW(confier(enAnglais, c6b + 40), EExceptionReferencementInvalide);
  // A refused creation must leave no row behind.
  EXPECT_EQ(professeurs.NombreArticles(), avant);

  auto& sousItems = Table<TXiRelationSousItemNiveau>();
  competence.Ordre = 1;  // the competences of one element differ by their order
  const uint32_t sousItem = Nomme<TXiCompetence>(competence, &TypeCompetence::IdCompetence);
  const uint32_t place = sousItems.Creer(TypeRelationSousItemNiveau{0, sixieme, sousItem});
  // A sub-item placement has no language field, so level and sub-item alone must be unique.
  EXPECT_ANY_THROW(sousItems.Creer(TypeRelationSousItemNiveau{0, sixieme, sousItem}));
  auto& personnels = Table<TXiRelationSousItemNiveauPersonnel>();
  TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
  const uint32_t cpe = Nomme<TXiPersonnel>(personnel, &TypePersonnel::Nom);
  // Refers to the placement row, not to the sub-item itself, so place has to be created first.
  EXPECT_NE(personnels.Creer(TypeRelationSousItemNiveauPersonnel{0, cpe, place, 0}), 0u);
  EXPECT_THROW(personnels.Creer(TypeRelationSousItemNiveauPersonnel{0, cpe, place + 40, 0}),
               EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace calvane
