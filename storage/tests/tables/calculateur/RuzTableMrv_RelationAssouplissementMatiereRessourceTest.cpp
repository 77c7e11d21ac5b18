/*
 * Checks how the relation between a resource and a subject is loaded, saved and given its initial
 * empty row. The resource's stored kind selects the table in which its ident is looked up, so that
 * association is registered before a block is read. The last test drives the initial-articles
 * manager, which relies on the empty class and the empty subject already being designated in their
 * tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationAssouplissementMatiereRessource.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiAssouplissement{'A', 'r', 'T', 'i'};

TBaseEtImage ImageAssouplissement(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONASSOUPLISSEMENTMATIERERESSOURCE")});
}

// Creates a row under the caller's ident by calling the base class Creer directly, and returns the
// number that the relation is expected to hold.
template <class X>
uint32_t LigneAssouplissement(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// A version that is just the beginning of a longer one ranks below it, so {20} does not reach {20,
// 0, 0, 0} and PQS_CALVANE has no table there. PQS_ZAV has the table as early as {1}.
TEST(RelationAssouplissementStockee, SelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Existe;
  } cas[] = {{PQS_MORVEX, {19, 9, 9, 9}, false},
             {PQS_ZAV, {1}, true},
             {PQS_CALVANE, {20}, false},
             {PQS_CALVANE, {20, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAssouplissement(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONASSOUPLISSEMENTMATIERERESSOURCE") != nullptr,
              un.Existe);
  }
}

// Origin, diagnostic, kind (bytes), resource, subject: a class of kind 2 is
// mapped and the row written back (being the empty relation, nothing is
// added to it); kind 7 leaves the resource at 0 with
// "Ressource inexistante", the subject still mapped.
TEST(RelationAssouplissementStockee, RessourceSelonGenre) {
  const struct {
    uint8_t Genre;
    bool Trouvee;
  } cas[] = {{Classe, true}, {7, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAssouplissement({24, 0, 0, 0}, PQS_CALVANE);
    auto& classes = image.Base->Table<TXiClasse>();
    // Only the class kind gets a table here, which is why kind 7 cannot resolve ident 5 although a
    // class with that ident exists.
    image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Classe, &classes);
    const uint32_t classe = LigneAssouplissement(classes, 5);
    const uint32_t matiere = LigneAssouplissement(image.Base->Table<TXiMatiere>(), 6);
    // Last ident 1, count 1 and the marker come before the row itself. The same bytes are the
    // expected output when the resource is found, so nothing may be lost or added on the way.
    const Octets ligne = Entier(1) + Entier(1) + kArTiAssouplissement + Entier(1) +
                         Octets{OCRAMR_Vide, 3, un.Genre} + Entier(5) + Entier(6);
    const TRef<IErreur> erreur =
        image.LireBloc("RELATIONASSOUPLISSEMENTMATIERERESSOURCE", std::string(Vue(ligne)));
    auto& relations = image.Base->Table<TXiRelationAssouplissementMatiereRessource>();
    ASSERT_EQ(relations.NombreArticles(), 1u);
    // The row's number is taken from the table's list and not assumed to be 1.
    const auto& relation = relations.Donnees(relations.ListeNumeros().Items().front());
    EXPECT_EQ(relation.NumeroMatiere, matiere);
    EXPECT_EQ(relation.Diagnostic, 3);
    if (un.Trouvee) {
      EXPECT_FALSE(erreur) << Messages(erreur);
      EXPECT_EQ(relation.NumeroRessource, classe);
      const std::string bloc = image.EcrireBloc("RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
      EXPECT_EQ(Octets(bloc.begin(), bloc.end()), ligne);
    } else {
      EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos)
          << Messages(erreur);
      EXPECT_EQ(relation.NumeroRessource, 0u);
    }
  }
}

// The empty relation on the empty class and subject, made only when allowed
// and remembered; found again by its origin.
TEST(RelationAssouplissementStockee, RelationVide) {
  for (bool interdite : {true, false}) {
    TBaseEtImage image = ImageAssouplissement({24, 0, 0, 0}, PQS_CALVANE);
    auto& classes = image.Base->Table<TXiClasse>();
    auto& matieres = image.Base->Table<TXiMatiere>();
    // The empty class and subject are designated before the manager runs, since the relation it
    // creates must carry their numbers.
    classes.NumeroClasseVide = LigneAssouplissement(classes, 5);
    matieres.SetMatiereVide(LigneAssouplissement(matieres, 6));
    auto& relations = image.Base->Table<TXiRelationAssouplissementMatiereRessource>();
    TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource gestionnaire(
        relations, &classes, &matieres);
    // The argument forbids creation: with true the table stays empty and the remembered number
    // stays 0.
    gestionnaire.InitialiserArticlesReference(interdite);
    if (interdite) {
      EXPECT_EQ(relations.NombreArticles(), 0u);
      EXPECT_EQ(relations.RelationVide(), 0u);
      continue;
    }
    ASSERT_NE(relations.RelationVide(), 0u);
    const auto& vide = relations.Donnees(relations.RelationVide());
    EXPECT_EQ(vide.OrigineCreation, OCRAMR_Vide);
    EXPECT_EQ(vide.GenreRessource, Classe);
    EXPECT_EQ(vide.NumeroRessource, classes.NumeroClasseVide);
    EXPECT_EQ(vide.NumeroMatiere, matieres.MatiereVide());
    const uint32_t numero = relations.RelationVide();
    // The number is forgotten but the row stays. A second manager must find that row by its
    // OCRAMR_Vide origin and restore the same number; creating another would make the count 2.
    relations.SetRelationVide(0);
    TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource(relations, &classes,
                                                                         &matieres)
        .InitialiserArticlesReference(false);
    EXPECT_EQ(relations.RelationVide(), numero);
    EXPECT_EQ(relations.NombreArticles(), 1u);
  }
}

}  // namespace
}  // namespace calvane
