// The families of school elements over a base built in code: the kinds a family accepts decide
// who may join it, a kind in use cannot go, and a family's deletion takes its sub-families and
// memberships.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/familles/ImplServiceMrv_Famille.h"
#include "services/familles/ImplServiceMrv_RelationFamille.h"
#include "services/familles/ImplServiceMrv_SousFamille.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Each test starts with one family that accepts pupils only, its two sub-families, and two pupils
// who belong to neither. Changes go through the service interfaces, and the outcome is mostly read
// straight from the tables, so a service's answer is checked against what was really stored.
class FamillesTest : public ::testing::Test {
 protected:
  FamillesTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceFamille>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceSousFamille>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationFamille>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    // The proxies are looked up by interface, so the services must already be in the list.
    FFamilles = FListe.GetProxyParInterface<IServiceFamille>();
    FSousFamilles = FListe.GetProxyParInterface<IServiceSousFamille>();
    FMembres = FListe.GetProxyParInterface<IServiceRelationFamille>();
    // Each call writes the number it creates into its last argument. The family comes first
    // because both sub-families need its number.
    FFamilles->Creer("Internes", TypeGenresFamille{FAM_Eleve}, FFamille);
    FSousFamilles->Creer("Garçons", FFamille, FGarcons);
    FSousFamilles->Creer("Filles", FFamille, FFilles);
    FEleve = FEssai.NouvelEleve("DURAND");
    FAutreEleve = FEssai.NouvelEleve("MARTIN");
  }
  ~FamillesTest() override {
    // Detach first, then empty: in the other order the base would still point to a list without
    // its services.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // Only the sub-family is given; the service finds the family itself. The return value is 0 if
  // the call leaves the number untouched.
  uint32_t Membre(uint32_t ASousFamille, TypeGenreFamille AGenre, uint32_t AElement) {
    uint32_t numero = 0;
    FMembres->Creer(ASousFamille, AGenre, AElement, numero);
    return numero;
  }
  // The message of the result the call raised; "aucun" when it raised none.
  static std::string Refus(const std::function<void()>& AAppel) {
    // Only EResultat is caught, so an exception of another type escapes and fails the test. An
    // error that is returned and not raised also reads as "aucun", because the call's return value
    // is dropped.
    try {
      AAppel();
    } catch (EResultat& e) {
      return e.GetResultat()->GetMessage();
    }
    return "aucun";
  }
  // Reads the table again at each call and returns a copy, so it shows the state after the latest
  // change, but only for FFamille.
  TypeGenresFamille Genres() { return FEssai.Table<TXiFamille>().Donnees(FFamille).GenresFamille; }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceFamille> FFamilles;
  TRef<IServiceSousFamille> FSousFamilles;
  TRef<IServiceRelationFamille> FMembres;
  uint32_t FFamille = 0, FGarcons = 0, FFilles = 0, FEleve = 0, FAutreEleve = 0;
};

TEST_F(FamillesTest, AnElementJoinsOnlyAFamilyThatAcceptsItsKind) {
  // The room really exists, so the refusal comes from its kind and not from a missing element.
  const uint32_t salle = FEssai.NouvelleSalle("B12");
  EXPECT_EQ(Refus([&] { Membre(FGarcons, FAM_Salle, salle); }), "Modification impossible");
  EXPECT_EQ(Refus([&] { Membre(FGarcons, static_cast<TypeGenreFamille>(9), FEleve); }),
            "Modification impossible");
  const uint32_t membre = Membre(FGarcons, FAM_Eleve, FEleve);
  // The family number was never passed to Membre: it was filled in from the sub-family.
  EXPECT_EQ(FEssai.Table<TXiRelationFamille>().Donnees(membre).NumeroFamille, FFamille);
  // One row, from the pupil: the two refused calls left nothing behind.
  EXPECT_EQ(FEssai.Table<TXiRelationFamille>().NombreArticles(), 1U);
}

TEST_F(FamillesTest, AKindInUseOrTheLastKindStays) {
  // There is no membership yet, so only the rule of the last kind can keep the pupils' kind here.
  // The request is dropped without an exception.
  FFamilles->EnleverGenre(FFamille, FAM_Eleve);
  EXPECT_TRUE(Genres().Contient(FAM_Eleve)) << "the last kind stays";
  Membre(FGarcons, FAM_Eleve, FEleve);
  // Adding the class kind in the same change means the pupils' kind is no longer the last one, so
  // the refusal below can only come from the membership.
  TypeGenresFamille ajoutes{FAM_Classe}, soustraits{FAM_Eleve};
  // The array collector stops on the refusal with its own result.
  EXPECT_NE(
      Refus([&] { FFamilles->ModifierGenres(FFamille, ajoutes, soustraits, OOT_AnnulerSiErreur); }),
      "aucun");
  EXPECT_FALSE(Genres().Contient(FAM_Classe)) << "the whole change is undone";
  // Unused, the pupils' kind goes once the class kind is there.
  FMembres->SupprimerTableau(FEssai.Table<TXiRelationFamille>().NumerosDeFamille(FFamille),
                             OOT_AnnulerSiErreur);
  // Same arguments as the refused call; only the membership is gone. The family goes from pupils
  // only to classes only in one step.
  FFamilles->ModifierGenres(FFamille, ajoutes, soustraits, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Genres().Contient(FAM_Classe));
  EXPECT_FALSE(Genres().Contient(FAM_Eleve));

  uint32_t vide = 0;
  // A family may be created without any kind, but a change that leaves it with none is raised as
  // an error, even in the mode that continues after errors.
  FFamilles->Creer("Sans genre", TypeGenresFamille{}, vide);
  EXPECT_EQ(Refus([&] {
              FFamilles->ModifierGenres(vide, TypeGenresFamille{}, TypeGenresFamille{},
                                        OOT_ContinuerSiErreur);
            }),
            "Modification impossible");
}

TEST_F(FamillesTest, RefilingWithNothingToKeepOrAddRemovesTheElementsMemberships) {
  Membre(FGarcons, FAM_Eleve, FEleve);
  Membre(FFilles, FAM_Eleve, FEleve);
  // The other pupil is the control: re-filing the first must not touch this membership.
  const uint32_t autre = Membre(FFilles, FAM_Eleve, FAutreEleve);
  FMembres->MettreAJourSousFamillesElements(FAM_Eleve, {FEleve}, {}, {}, OOT_AnnulerSiErreur);
  auto& membres = FEssai.Table<TXiRelationFamille>();
  EXPECT_TRUE(membres.NumerosDElement(FEleve, FAM_Eleve).empty());
  EXPECT_TRUE(membres.ArticleExiste(autre));
  // The first list names the sub-families to add, the second those to keep. The pupil is already
  // in FFilles, so it keeps that membership and gains FGarcons: two in all.
  FMembres->MettreAJourSousFamillesElements(FAM_Eleve, {FAutreEleve}, {FGarcons}, {FFilles},
                                            OOT_AnnulerSiErreur);
  EXPECT_EQ(membres.NumerosDElement(FAutreEleve, FAM_Eleve).size(), 2U);
  // Copies from the first pupil to the second. FEleve had no membership left, so its two both come
  // from the copy.
  FMembres->CopierArticles(FAM_Eleve, FAutreEleve, FEleve, OOT_AnnulerSiErreur);
  EXPECT_EQ(membres.NumerosDElement(FEleve, FAM_Eleve).size(), 2U);
}

TEST_F(FamillesTest, AFamilysDeletionTakesItsSubFamiliesAndMemberships) {
  uint32_t autre = 0, sousAutre = 0;
  FFamilles->Creer("Demi-pension", TypeGenresFamille{FAM_Eleve}, autre);
  FSousFamilles->Creer("Lundi", autre, sousAutre);
  Membre(FGarcons, FAM_Eleve, FEleve);
  Membre(FFilles, FAM_Eleve, FAutreEleve);
  // The same pupil belongs to both families. Deleting the first must remove memberships by family
  // and not by pupil: of three sub-families and three memberships, one of each remains.
  const uint32_t ailleurs = Membre(sousAutre, FAM_Eleve, FEleve);
  FFamilles->Supprimer(FFamille);
  EXPECT_FALSE(FEssai.Table<TXiFamille>().ArticleExiste(FFamille));
  EXPECT_EQ(FEssai.Table<TXiSousFamille>().NombreArticles(), 1U);
  EXPECT_EQ(FEssai.Table<TXiRelationFamille>().NombreArticles(), 1U);
  EXPECT_TRUE(FEssai.Table<TXiRelationFamille>().ArticleExiste(ailleurs));
}

// The result counts each kind actually added or taken off, up to a kind in use that stops the
// rest; a kind already there, a kind absent or the last kind asked to go count as asked.
TEST_F(FamillesTest, AChangeOfKindsCountsEachKindChangedUpToAKindInUse) {
  const struct {
    const char* Cas;
    TypeGenresFamille Depart, Ajoutes, Soustraits;
    // When true, FEleve joins the new sub-family, which puts the pupils' kind in use. Depart must
    // then contain FAM_Eleve, or the membership itself would be refused.
    bool EleveMembre;
    // In the last case FAM_Cours is added (1) and FAM_Classe taken off (2), then FAM_Eleve is in
    // use and stops the rest, so FAM_Salle stays and the count is 2. What was done before the stop
    // is kept.
    int32_t Succes;
    TypeGenresFamille Attendu;
    bool Erreur;
  } cas[] = {
      {"one added, one taken off",
       {FAM_Eleve, FAM_Salle},
       {FAM_Classe},
       {FAM_Salle},
       false,
       2,
       {FAM_Eleve, FAM_Classe},
       false},
      {"already there and absent change nothing",
       {FAM_Eleve},
       {FAM_Eleve},
       {FAM_Salle},
       false,
       0,
       {FAM_Eleve},
       false},
      {"the last kind stays but counts",
       {FAM_Eleve},
       {},
       {FAM_Eleve},
       false,
       1,
       {FAM_Eleve},
       false},
      {"a kind in use stops the later ones",
       {FAM_Classe, FAM_Eleve, FAM_Salle},
       {FAM_Cours},
       {FAM_Classe, FAM_Eleve, FAM_Salle},
       true,
       2,
       {FAM_Eleve, FAM_Salle, FAM_Cours},
       true},
  };
  auto& familles = FEssai.Table<TXiFamille>();
  for (const auto& exemple : cas) {
    SCOPED_TRACE(exemple.Cas);
    // Each case has its own family, so the kinds left by one case cannot affect the next.
    uint32_t famille = 0, sousFamille = 0;
    FFamilles->Creer(exemple.Cas, exemple.Depart, famille);
    FSousFamilles->Creer(exemple.Cas, famille, sousFamille);
    if (exemple.EleveMembre) Membre(sousFamille, FAM_Eleve, FEleve);
    // This mode hands back a result even when nothing failed, which the count needs in the
    // successful cases; the error of the last case is also returned and not raised.
    const TRef<IResultat> resultat = FFamilles->ModifierGenres(
        famille, exemple.Ajoutes, exemple.Soustraits, OOT_ContinuerSiErreurRetourSucces);
    auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->NombreSucces(), exemple.Succes);
    EXPECT_EQ(resultat->EstErreur(), exemple.Erreur);
    EXPECT_EQ(familles.Donnees(famille).GenresFamille, exemple.Attendu);
  }
}

// An element that cannot be re-filed is reported as a failed modification; the others are
// re-filed all the same.
TEST_F(FamillesTest, AnElementThatCannotBeRefiledIsAFailedModification) {
  // FEleve starts in the other sub-family and FAutreEleve in none, so the same call has to move
  // one and add the other.
  Membre(FFilles, FAM_Eleve, FEleve);
  const uint32_t absent = 4242;
  // The unknown number stands between the two pupils: FAutreEleve is re-filed only if the work
  // goes on after the failure. The empty list of sub-families to keep makes FEleve leave FFilles.
  const TRef<IResultat> resultat = FMembres->MettreAJourSousFamillesElements(
      FAM_Eleve, {FEleve, absent, FAutreEleve}, {FGarcons}, {}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la modification d'un tableau d'articles");
  auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->ArticlesEnErreur(), std::vector<uint32_t>{absent});
  auto& membres = FEssai.Table<TXiRelationFamille>();
  for (const uint32_t eleve : {FEleve, FAutreEleve}) {
    const std::vector<uint32_t> siens = membres.NumerosDElement(eleve, FAM_Eleve);
    // Stops the test if the count is wrong, so siens[0] is never read from an empty list. Exactly
    // one also proves that the old FFilles membership is gone.
    ASSERT_EQ(siens.size(), 1U);
    EXPECT_EQ(membres.Donnees(siens[0]).NumeroSousFamille, FGarcons);
  }
}

}  // namespace
}  // namespace calvane
