/*
 * Checks links between companies and trades, and the placing of elements in families and
 * sub-families. The fixture owns a fresh school base and keeps references to its three family
 * tables, while the helpers fill in rows and return their numbers. Refusals are checked in two
 * forms: repeated keys, and references to rows that do not exist, the latter by their exact
 * exception type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class FamillesEtMetiers : public ::testing::Test {
 protected:
  uint32_t Entreprise(const char* ARaisonSociale) {
    TypeEntreprise entreprise = Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = ARaisonSociale;
    return Table<TXiEntreprise>().Creer(entreprise);
  }
  uint32_t Salle(const char* ANom) {
    TypeSalle salle = Table<TXiSalle>().NouvelArticle();
    salle.Nom = ANom;
    return Table<TXiSalle>().TCustomXi::Creer(&salle);
  }
  uint32_t SousFamille(uint32_t AFamille, const char* ANom) {
    return FSousFamilles.Creer(TypeSousFamille{0, ANom, AFamille});
  }
  uint32_t Placer(uint32_t AFamille, uint32_t ASousFamille, uint32_t AElement,
                  TypeGenreFamille AGenre) {
    return FRelations.Creer(TypeRelationFamille{0, AElement, AFamille, ASousFamille, AGenre});
  }
  // Also called by the member initialisers below, so it may rely on FBase and on nothing declared
  // after it.
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }

  // Must stay the first member: members are initialised in declaration order, and the references
  // below are obtained by dereferencing this pointer.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXiFamille& FFamilles = Table<TXiFamille>();
  TXiSousFamille& FSousFamilles = Table<TXiSousFamille>();
  TXiRelationFamille& FRelations = Table<TXiRelationFamille>();
};

TEST_F(FamillesEtMetiers, ATradeIsLinkedOnceToACompanyAndToManyCompanies) {
  auto& metiers = Table<TXiMetier>();
  auto& liens = Table<TXiRelationEntrepriseMetier>();
  const uint32_t boulanger = metiers.Creer(TypeMetier{0, "Boulanger"});
  const uint32_t macon = metiers.Creer(TypeMetier{0, "Maçon"});
  EXPECT_ANY_THROW(metiers.Creer(TypeMetier{0, "Boulanger"}));
  const uint32_t fournil = Entreprise("Fournil");
  const uint32_t chantier = Entreprise("Chantier");
  const uint32_t lien1 = liens.Creer(TypeRelationEntrepriseMetier{0, fournil, macon});
  const uint32_t lien2 = liens.Creer(TypeRelationEntrepriseMetier{0, fournil, boulanger});
  const uint32_t lien3 = liens.Creer(TypeRelationEntrepriseMetier{0, chantier, macon});
  // Taken before the refused call so that the count can show a failed Creer leaves no partial row.
  const uint32_t avant = liens.NombreArticles();
  EXPECT_ANY_THROW(liens.Creer(TypeRelationEntrepriseMetier{0, fournil, macon}));
  EXPECT_EQ(liens.NombreArticles(), avant);
  EXPECT_EQ(liens.MetiersDeLEntreprise(fournil), (Numeros{boulanger, macon}));
  // Links follow the order of their trades, not of their creation: lien2 carries boulanger, which
  // is listed before macon, so it precedes lien1.
  EXPECT_EQ(liens.NumerosDEntreprise(fournil), (Numeros{lien2, lien1}));
  EXPECT_EQ(liens.NumerosDeMetier(macon), (Numeros{lien1, lien3}));
  // A trade number of 0 is not accepted as an absent trade. The exact exception type separates
  // this case from a duplicate.
  EXPECT_THROW(liens.Creer(TypeRelationEntrepriseMetier{0, fournil, 0}),
               EExceptionReferencementInvalide);
}

TEST_F(FamillesEtMetiers, SubFamilyNamesAreUniqueWithinAFamilyOnly) {
  const uint32_t niveaux = FFamilles.Creer(TypeFamille{0, "Niveaux", {}});
  const uint32_t poles = FFamilles.Creer(TypeFamille{0, "Pôles", {}});
  const uint32_t a = SousFamille(niveaux, "A");
  const uint32_t b = SousFamille(poles, "A");
  EXPECT_NE(a, b);
  EXPECT_ANY_THROW(SousFamille(niveaux, "A"));
  // The refused second A leaves a single sub-family, and the one of the same name under poles is
  // not mixed in.
  EXPECT_EQ(FSousFamilles.SousFamillesDeFamille(niveaux), Numeros{a});
  EXPECT_EQ(FSousFamilles.FamilleDeSousFamille(b), poles);
  // Looking up an unknown sub-family returns 0 instead of throwing.
  EXPECT_EQ(FSousFamilles.FamilleDeSousFamille(999), 0u);
}

TEST_F(FamillesEtMetiers, AnElementIsPlacedOnceInASubFamilyAndFoundByItsKind) {
  const uint32_t famille = FFamilles.Creer(TypeFamille{0, "Bâtiments", {}});
  const uint32_t autre = FFamilles.Creer(TypeFamille{0, "Étages", {}});
  const uint32_t nord = SousFamille(famille, "Nord");
  const uint32_t sud = SousFamille(famille, "Sud");
  const uint32_t haut = SousFamille(autre, "Haut");
  const uint32_t salle = Salle("B12");
  const uint32_t dansSud = Placer(famille, sud, salle, FAM_Salle);
  const uint32_t dansNord = Placer(famille, nord, salle, FAM_Salle);
  const uint32_t enHaut = Placer(autre, haut, salle, FAM_Salle);
  // Differs from dansNord by kind alone, which is enough to make it a separate link.
  const uint32_t sansGenre = Placer(famille, nord, salle, FAM_Aucun);
  EXPECT_ANY_THROW(Placer(famille, nord, salle, FAM_Salle));
  // The kind is part of the element's identity, so sansGenre is left out although it carries the
  // same number.
  EXPECT_EQ(FRelations.NumerosDElement(salle, FAM_Salle), (Numeros{dansSud, dansNord, enHaut}));
  // Here the links come in creation order, although nord was created before sud.
  EXPECT_EQ(FRelations.NumerosDeFamille(famille), (Numeros{dansSud, dansNord, sansGenre}));
  // Within a sub-family the FAM_Aucun link comes first even though it was created last, so callers
  // must not expect creation order here.
  EXPECT_EQ(FRelations.NumerosDeSousFamille(nord), (Numeros{sansGenre, dansNord}));
  EXPECT_EQ(FRelations.NumerosDeFamilleEtGenre(famille, FAM_Salle), (Numeros{dansSud, dansNord}));
  EXPECT_TRUE(FRelations.NumerosDElement(salle, FAM_Cours).empty());
}

TEST_F(FamillesEtMetiers, AFamilyLinkNamesALiveElementOfItsKind) {
  const uint32_t famille = FFamilles.Creer(TypeFamille{0, "Cours", {}});
  const uint32_t sousFamille = SousFamille(famille, "Options");
  const uint32_t avant = FRelations.NombreArticles();
  // No course or room exists yet, so 7 names nothing in either kind.
  EXPECT_THROW(Placer(famille, sousFamille, 7, FAM_Cours), EExceptionReferencementInvalide);
  EXPECT_THROW(Placer(famille, sousFamille, 7, FAM_Salle), EExceptionReferencementInvalide);
  // The room is real this time; the missing sub-family alone causes the refusal. Salle runs inside
  // the macro and adds a room, which does not affect the link count checked next.
  EXPECT_THROW(Placer(famille, 0, Salle("C1"), FAM_Salle), EExceptionReferencementInvalide);
  EXPECT_EQ(FRelations.NombreArticles(), avant);
}

}  // namespace
}  // namespace calvane
