// The pupils' orientation wishes: their slots against the committed list; a kind carried over to
// another fills the ranks the pupil's levels allow, keeping the target's council opinion; a wish
// is made only for a live pupil and goes on its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Checks the orientation service from its slot list to its effect on stored wishes. The fixture
// opens a school year, registers the service and creates one pupil; the helpers then give him
// classes whose level sets a limit and wishes identified by kind and rank. A wish is made through
// the service, and the results are read from the table by pupil, kind and rank, where 0 means that
// no wish was found. The carry-over tests need the classes in place first, since the limit comes
// from their levels.
TEST(InterfaceOrientationEleve, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("eleves/InterfaceOrientationEleve.txt");
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceOrientationEleve::Table()}), attendu);
}

class ServiceOrientationEleve : public testing::Test {
 protected:
  // The dates of the school year are set before anything else, because the limit on wishes is
  // looked for among the pupil's classes of the year.
  ServiceOrientationEleve() {
    ParametresDeBase<TParametresAnnee>(*FEssai.FBase)
        .InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    FService = TServiceInvocable::CreerService<TServiceOrientationEleve>(FListe, *FImage.Ruz,
                                                                         *FEssai.FBase);
    FEleve = FEssai.NouvelEleve("DUPONT");
  }
  // Empties the list while the base and the image, declared before it, are still alive.
  ~ServiceOrientationEleve() override { FListe.Vider(); }

  TXiOrientationEleve& Orientations() { return FEssai.Table<TXiOrientationEleve>(); }
  // A class of a level allowing ALimite family wishes at the second stage, the pupil in it.
  void ClasseDeNiveau(const std::string& ANom, int32_t ALimite) {
    // The limit belongs to the level, the level to the class and the pupil to the class, so all
    // three links are needed for it to reach him. Each call adds a class with a level of its own;
    // calling twice puts the pupil in two classes with separate limits.
    auto& niveaux = FEssai.Table<TXiNiveau>();
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = "Niveau " + ANom;
    niveau.NombreMaxDemandeFamille[Etape2] = ALimite;
    const uint32_t classe = FEssai.NouvelleClasse(ANom);
    TypeClasse ligne = FEssai.Table<TXiClasse>().Donnees(classe);
    // The class is created from its name alone, so its row is read, given the new level and
    // written back.
    ligne.NumeroNiveau = niveaux.Creer(niveau);
    FEssai.Table<TXiClasse>().Modifier(classe, ligne);
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, classe);
  }
  // Creer takes no comment, so the wish is made first and then rewritten with its text. The
  // comment is what lets a test recognise, after a carry-over, which source wish a target row came
  // from.
  uint32_t Voeu(TypeGenreOrientation AGenre, uint32_t AOrdre, const std::string& ACommentaire) {
    uint32_t numero = 0;
    FService->Creer(FEleve, AGenre, AOrdre, OSO_Internet, numero);
    TypeOrientationEleve ligne = Orientations().Donnees(numero);
    ligne.Commentaire = ACommentaire;
    FService->Modifier(numero, ligne);
    return numero;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceOrientationEleve> FService;
  uint32_t FEleve = 0;
};

TEST_F(ServiceOrientationEleve, AKindCarriedOverFillsTheRanksTheLevelsAllowKeepingTheOpinion) {
  ClasseDeNiveau("3A", 1);
  ClasseDeNiveau("3B", 2);  // the largest limit of the year's classes counts
  // Three wishes against limits of 1 and 2: the larger limit lets ranks 1 and 2 through and leaves
  // rank 3 out.
  for (uint32_t ordre = 1; ordre <= 3; ++ordre)
    Voeu(CO_DemandeFamilleT2, ordre, "voeu " + std::to_string(ordre));
  // A wish of the target kind already stands at rank 1, with its own comment and a favourable
  // opinion. It shows what a carry-over replaces and what it preserves.
  const uint32_t existant = Voeu(CO_AvisConseil, 1, "ancien");
  TypeOrientationEleve avis = Orientations().Donnees(existant);
  avis.AvisConseil = AVO_Favorable;
  FService->Modifier(existant, avis);

  FService->ReporterOrientationTableauElevesDeType1VersType2({FEleve}, CO_DemandeFamilleT2,
                                                             CO_AvisConseil, OOT_AnnulerSiErreur);

  const uint32_t rang1 = Orientations().OrientationDEleve(FEleve, CO_AvisConseil, 1);
  const uint32_t rang2 = Orientations().OrientationDEleve(FEleve, CO_AvisConseil, 2);
  // Rank 1 is updated in place and keeps its row number: the comment goes from "ancien" to "voeu
  // 1" while the opinion remains. Rank 2 had no row, so one is created with "voeu 2".
  EXPECT_EQ(rang1, existant);
  ASSERT_NE(rang2, 0u);
  EXPECT_EQ(Orientations().OrientationDEleve(FEleve, CO_AvisConseil, 3), 0u) << "beyond the limit";
  EXPECT_EQ(Orientations().Donnees(rang1).Commentaire, "voeu 1");
  EXPECT_EQ(Orientations().Donnees(rang1).AvisConseil, AVO_Favorable) << "the opinion stays";
  EXPECT_EQ(Orientations().Donnees(rang1).OrigineSaisie, OSO_Internet);
  EXPECT_EQ(Orientations().Donnees(rang2).Commentaire, "voeu 2");
}

TEST_F(ServiceOrientationEleve, APupilWhoseLevelsSetNoLimitGetsNothing) {
  // A limit of 0 means that no wish may be carried over, not that there is no limit. The source
  // wish exists, so the empty result comes from the level alone.
  ClasseDeNiveau("3A", 0);
  Voeu(CO_DemandeFamilleT2, 1, "voeu");
  FService->ReporterOrientationTableauElevesDeType1VersType2({FEleve}, CO_DemandeFamilleT2,
                                                             CO_AvisConseil, OOT_AnnulerSiErreur);
  EXPECT_EQ(Orientations().OrientationDEleve(FEleve, CO_AvisConseil, 1), 0u);
}

TEST_F(ServiceOrientationEleve, AWishIsMadeForALivePupilAndGoesAlone) {
  uint32_t numero = 0;
  // As a pupil, 0 is refused just like an unknown number, since a wish cannot exist without its
  // owner.
  EXPECT_THROW(FService->Creer(0, CO_DemandeFamilleT2, 1, OSO_Calvane, numero),
               EExceptionArticleInexistant);
  EXPECT_THROW(FService->Creer(4242, CO_DemandeFamilleT2, 1, OSO_Calvane, numero),
               EExceptionArticleInexistant);
  const uint32_t premier = Voeu(CO_DemandeFamilleT2, 1, "a");
  const uint32_t second = Voeu(CO_DemandeFamilleT2, 2, "b");
  // Deleting rank 1 leaves the wish of rank 2 in place, and a second deletion of the same number
  // throws.
  FService->Supprimer(premier);
  EXPECT_FALSE(Orientations().ArticleExiste(premier));
  EXPECT_TRUE(Orientations().ArticleExiste(second));
  EXPECT_THROW(FService->Supprimer(premier), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
