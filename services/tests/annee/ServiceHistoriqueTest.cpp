// The history service: its slots against the committed list; a pointer set only to a live row
// of the table its kind chooses (a pupil never 0); a father deleted with his children; an array
// deletion purging the former pupils no row names any more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/responsables/ImplServiceMrv_EleveHistorique.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

TEST(InterfaceHistorique, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("annee/InterfaceHistorique.txt");
  // Stops at once on an empty list, so that a missing file is not reported as a long difference
  // between slots.
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceHistorique::Table()}), attendu);
}

class ServiceHistorique : public testing::Test {
 protected:
  // The former pupils' service is created in the same list without keeping a reference: the tests
  // never call it directly. Attaching the list to the base comes last, once both services are in
  // it.
  ServiceHistorique() {
    FService =
        TServiceInvocable::CreerService<TServiceHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceEleveHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // The base is detached first, so it never points to a list being emptied. The list is also
  // declared after the base and would be destroyed before it.
  ~ServiceHistorique() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TXiHistorique& Historiques() { return FEssai.Table<TXiHistorique>(); }
  // Returns the number of a former pupil that no history row names yet; Ligne makes that link.
  uint32_t Ancien(const std::string& ANom) {
    return FEssai.Table<TXiEleveHistorique>().Creer(TypeEleveHistorique{0, ANom, "Léa", 0, ""});
  }
  // Father and child are linked by Ident, not by row number. A father carries its own Ident as its
  // father's, and AIdentPere is then ignored. With the defaults the row is neither a father nor a
  // child: its father's Ident is 0.
  uint32_t Ligne(uint32_t AAncien, uint32_t AAnnee, uint32_t AIdentPere = 0,
                 bool AEstPere = false) {
    TypeHistorique ligne = Historiques().NouvelArticle();
    ligne.Ident = Historiques().NouvelIdent();
    ligne.Annee = AAnnee;
    ligne.GenreEleveHistorique = EH_EleveHistorique;
    ligne.NumeroEleve = AAncien;
    ligne.IdentHistoriquePere = AEstPere ? ligne.Ident : AIdentPere;
    ligne.EstPere = AEstPere;
    // The qualified name calls the Creer of TCustomXi itself, whatever the table's own class
    // declares under that name.
    return Historiques().TCustomXi::Creer(&ligne);
  }
  uint32_t Ident(uint32_t ALigne) { return Historiques().Donnees(ALigne).Ident; }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceHistorique> FService;
};

TEST_F(ServiceHistorique, APupilIsALiveRowOfTheTableItsKindChooses) {
  const uint32_t ancien = Ancien("DUPONT");
  const uint32_t ligne = Ligne(ancien, 2024);
  const uint32_t eleve = FEssai.NouvelEleve("MARTIN");

  // The accepted change comes first: it moves the row from a former pupil to a current one and
  // sets the value that each refusal below must leave in place.
  FService->ModifierNumeroEleve(ligne, EH_Eleve, eleve);
  EXPECT_EQ(Historiques().Donnees(ligne).GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(Historiques().Donnees(ligne).NumeroEleve, eleve);

  struct TCas {
    TypeGenreEleveHistorique Genre;
    uint32_t Numero;
  };
  // 0 is refused, and a number is looked for in its kind's table only.
  for (const TCas& cas : {TCas{EH_Eleve, 0}, TCas{EH_EleveHistorique, 0}, TCas{EH_Eleve, 4242},
                          TCas{EH_EleveHistorique, 4242}}) {
    SCOPED_TRACE(std::to_string(cas.Genre) + "/" + std::to_string(cas.Numero));
    EXPECT_THROW(FService->ModifierNumeroEleve(ligne, cas.Genre, cas.Numero),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Historiques().Donnees(ligne).NumeroEleve, eleve) << "nothing written";
  }
  // The pupil is a live one here, so the refusal can only come from the row number.
  EXPECT_THROW(FService->ModifierNumeroEleve(4242, EH_EleveHistorique, ancien),
               EExceptionArticleInexistant);
  // A class or a level may be cleared.
  FService->ModifierNumeroClasse(ligne, CH_ClasseHistorique, 0);
  FService->ModifierNumeroNiveau(ligne, 0);
  // For a level, 0 clears the pointer while any other number must be that of a live row.
  EXPECT_THROW(FService->ModifierNumeroNiveau(ligne, 4242), EExceptionArticleInexistant);
}

// All five rows name the same former pupil, so what goes with what can rest only on the Ident
// links, not on the pupil.
TEST_F(ServiceHistorique, AFatherGoesWithHisChildrenAndAChildAlone) {
  const uint32_t ancien = Ancien("DUPONT");
  const uint32_t pere = Ligne(ancien, 2024, 0, true);
  const uint32_t fils1 = Ligne(ancien, 2023, Ident(pere));
  const uint32_t fils2 = Ligne(ancien, 2022, Ident(pere));
  const uint32_t autrePere = Ligne(ancien, 2021, 0, true);
  const uint32_t autreFils = Ligne(ancien, 2020, Ident(autrePere));

  // The child goes while its father is still there, which shows that the deletion does not climb
  // the link.
  FService->Supprimer(autreFils);
  EXPECT_FALSE(Historiques().ArticleExiste(autreFils));
  EXPECT_TRUE(Historiques().ArticleExiste(autrePere)) << "a child takes nothing with it";

  FService->Supprimer(pere);
  for (const uint32_t ligne : {pere, fils1, fils2})
    EXPECT_FALSE(Historiques().ArticleExiste(ligne));
  EXPECT_TRUE(Historiques().ArticleExiste(autrePere));
  // The first call removed the row, so a second deletion is refused rather than ignored.
  EXPECT_THROW(FService->Supprimer(pere), EExceptionArticleInexistant);
}

TEST_F(ServiceHistorique, TheFatherIsALiveRowAndIsHisOwnFather) {
  const uint32_t ancien = Ancien("DUPONT");
  const uint32_t ligne = Ligne(ancien, 2024);
  const uint32_t autre = Ligne(ancien, 2023);
  // The row was created with EstPere false and no father, so the flag checked next was set by this
  // call. Naming another row's Ident, as done below for the second row, leaves it false.
  FService->ModifierIdentPere(ligne, Ident(ligne));
  EXPECT_TRUE(Historiques().Donnees(ligne).EstPere);
  FService->ModifierIdentPere(autre, Ident(ligne));
  EXPECT_FALSE(Historiques().Donnees(autre).EstPere);
  EXPECT_EQ(Historiques().Donnees(autre).IdentHistoriquePere, Ident(ligne));
  EXPECT_ANY_THROW(FService->ModifierIdentPere(autre, 987654));
  // The link set before the refused call is still there: an unknown Ident is rejected before
  // anything is written.
  EXPECT_EQ(Historiques().Donnees(autre).IdentHistoriquePere, Ident(ligne));
}

// The three pupils cover the three situations: named only by a deleted row, named by a deleted row
// and a remaining one, and named by no row from the start. The last goes too, so the purge looks
// at the whole table and not just at the pupils of the deleted rows.
TEST_F(ServiceHistorique, AnArrayDeletionPurgesTheFormerPupilsNoRowNamesAnyMore) {
  const uint32_t seul = Ancien("DUPONT");
  const uint32_t garde = Ancien("MARTIN");
  const uint32_t sansLigne = Ancien("DURAND");
  const uint32_t ligneSeul = Ligne(seul, 2024);
  const uint32_t ligneGarde = Ligne(garde, 2024);
  const uint32_t autreGarde = Ligne(garde, 2023);

  // The purge has to follow the row deletions: until ligneSeul is gone, its pupil still counts as
  // named.
  FService->SupprimerTableau({ligneSeul, ligneGarde}, OOT_AnnulerSiErreur);
  auto& anciens = FEssai.Table<TXiEleveHistorique>();
  EXPECT_FALSE(anciens.ArticleExiste(seul));
  EXPECT_FALSE(anciens.ArticleExiste(sansLigne));
  EXPECT_TRUE(anciens.ArticleExiste(garde)) << "still named by another row";
  EXPECT_TRUE(Historiques().ArticleExiste(autreGarde));
}

}  // namespace
}  // namespace calvane
