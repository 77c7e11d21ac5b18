// Observation kinds: a predefined kind keeps its text, a deleted kind takes the pupils'
// observations of that kind with it, with their convocation links, and an array under
// OOT_AnnulerSiErreur stands or falls whole.

#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "services/conseils/ImplServiceMrv_Observation.h"
#include "services/relations/ImplServiceMrv_RelationObservationIndividu.h"
#include "services/viescolaire/ImplServiceMrv_ConvocationVieScolaireEvenement.h"
#include "services/viescolaire/ImplServiceMrv_ObservationIndividuEleve.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Runs the observation-kind service on a demo base and reads the tables afterwards to see what
// each change or deletion left. The fixture registers the services for pupils' observations,
// convocation links and author links in the same list, then creates three kinds, one of them
// locked, and one pupil. Helpers write pupils' rows straight into the tables, while the tests act
// on kinds through FService. The base holds a pointer to the list, so it must be set before the
// service is used and cleared before the list dies.
class ServiceObservation : public ::testing::Test {
 protected:
  ServiceObservation() {
    FService = TServiceInvocable::CreerService<TServiceObservation>(FListe, *FImage.Ruz, Base());
    // The references returned here are dropped: registering the services in FListe is enough for
    // them to be reached through the list given to the base below.
    TServiceInvocable::CreerService<TServiceObservationIndividuEleve>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceConvocationVieScolaireEvenement>(FListe, *FImage.Ruz,
                                                                             Base());
    TServiceInvocable::CreerService<TServiceRelationObservationIndividu>(FListe, *FImage.Ruz,
                                                                         Base());
    TSetupBaseXi::SetServices(Base(), &FListe);
    FService->Creer("Bavardage", FBavardage);
    FService->Creer("Oubli", FOubli);
    FService->Creer("Carnet", FPredefinie);
    // The lock on the table row is what makes this kind predefined; it was created through the
    // service exactly like the other two.
    FEssai.Table<TXiObservation>().Verrouiller(FPredefinie);
    FEleve = FEssai.NouvelEleve("LEA");
  }
  ~ServiceObservation() override {
    // FListe is declared after FEssai and so is destroyed first. Clearing the pointer keeps the
    // base from holding the address of a dead list.
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }
  TBaseXiMrv& Base() { return *FEssai.FBase; }
  // Each call adds a new row for the same pupil, even for a kind already observed, and returns its
  // number. The row-number test relies on this to advance the numbering.
  uint32_t Observer(uint32_t AObservation) {
    TypeObservationIndividuEleve observation =
        FEssai.Table<TXiObservationIndividuEleve>().NouvelArticle();
    observation.NumeroObservation = AObservation;
    observation.NumeroEleve = FEleve;
    observation.Commentaire = "en classe";
    return FEssai.Table<TXiObservationIndividuEleve>().Creer(observation);
  }
  // A convocation of the pupil of its own (one link of a kind per convocation), that names a
  // pupil's observation.
  uint32_t Convoquer(uint32_t AObservationEleve) {
    TypeConvocationVieScolaire convocation =
        FEssai.Table<TXiConvocationVieScolaire>().NouvelArticle();
    convocation.NumeroEleve = FEleve;
    TypeConvocationVieScolaireEvenement lien;
    // The convocation comes first because the link needs the number it returns.
    lien.NumeroConvocationVS =
        essai::CreerSansControle(FEssai.Table<TXiConvocationVieScolaire>(), convocation);
    lien.GenreConvocationVS = CVS_Observation;
    // This number is read according to the genre above: with CVS_Observation it is the row of a
    // pupil's observation, not that of a kind.
    lien.NumeroGenreVS = AObservationEleve;
    return essai::CreerSansControle(FEssai.Table<TXiConvocationVieScolaireEvenement>(), lien);
  }

  essai::TBaseXiMrvEssai FEssai;
  // Built from FEssai.FBase, so it must stay declared after FEssai.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceObservation> FService;
  uint32_t FBavardage = 0;
  uint32_t FOubli = 0;
  uint32_t FPredefinie = 0;
  uint32_t FEleve = 0;
};

TEST_F(ServiceObservation, UnTypePredefiniGardeSonTexteEtResteEnPlace) {
  EXPECT_THROW(FService->Modifier(FPredefinie, "Autre"), EResultat);
  EXPECT_EQ(FEssai.Table<TXiObservation>().Donnees(FPredefinie).Libelle, "Carnet");
  EXPECT_THROW(FService->Supprimer(FPredefinie), EResultat);
  // The same call on an unlocked kind goes through, which ties the refusals above to the lock.
  FService->Modifier(FOubli, "Oubli de matériel");
  EXPECT_EQ(FEssai.Table<TXiObservation>().Donnees(FOubli).Libelle, "Oubli de matériel");
}

TEST_F(ServiceObservation, UnTypeSupprimeEmporteLesObservationsDesEleves) {
  const uint32_t observee = Observer(FBavardage);
  const uint32_t autre = Observer(FOubli);
  FService->Supprimer(FBavardage);
  EXPECT_FALSE(FEssai.Table<TXiObservation>().ArticleExiste(FBavardage));
  EXPECT_FALSE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(observee));
  EXPECT_TRUE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(autre));
}

// The convocation links name a pupil's observation: those of the kind's observations go with
// them, and another pupil's observation whose row number is the kind's own keeps its link.
TEST_F(ServiceObservation, UnTypeSupprimeEmporteLesConvocationsDeSesObservationsEtSeulementElles) {
  // Kinds and pupils' observations are numbered in separate tables, so the same number can occur
  // in both. If FBavardage were 4 and the first observation 1, the loop would add rows 2, 3 and 4
  // and stop there.
  uint32_t homonyme = Observer(FOubli);
  while (homonyme < FBavardage) homonyme = Observer(FOubli);
  // If the numbering started above FBavardage or skipped it, the collision would not exist and the
  // test would prove nothing, so it stops here.
  ASSERT_EQ(homonyme, FBavardage);
  const uint32_t observee = Observer(FBavardage);
  const uint32_t lienObservee = Convoquer(observee);
  const uint32_t lienHomonyme = Convoquer(homonyme);
  auto& auteurs = FEssai.Table<TXiRelationObservationIndividu>();
  TypeRelationObservationIndividu auteur = auteurs.NouvelArticle();
  // Unlike a convocation link, this row names the kind itself, so it has to go even though no
  // pupil's observation leads to it.
  auteur.NumeroObservation = FBavardage;
  const uint32_t lienAuteur = essai::CreerSansControle(auteurs, auteur);
  FService->Supprimer(FBavardage);
  auto& liens = FEssai.Table<TXiConvocationVieScolaireEvenement>();
  EXPECT_FALSE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(observee));
  EXPECT_FALSE(liens.ArticleExiste(lienObservee));
  EXPECT_FALSE(auteurs.ArticleExiste(lienAuteur));
  EXPECT_TRUE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(homonyme));
  EXPECT_TRUE(liens.ArticleExiste(lienHomonyme));
}

TEST_F(ServiceObservation, UnRefusSousAnnulerSiErreurLesGardeTous) {
  const uint32_t observee = Observer(FBavardage);
  // The locked kind sits in the middle: one deletable kind comes before it and one after, so both
  // an early deletion and a late one would show.
  EXPECT_THROW(FService->SupprimerTableau({FBavardage, FPredefinie, FOubli}, OOT_AnnulerSiErreur),
               EResultat);
  for (uint32_t type : {FBavardage, FPredefinie, FOubli})
    EXPECT_TRUE(FEssai.Table<TXiObservation>().ArticleExiste(type)) << type;
  // The refusal also covers the cascade: the pupil's observation of the first kind is still there.
  EXPECT_TRUE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(observee));
  // With the same array, the other option lets no exception out and skips only the locked kind;
  // the kind after it is still deleted.
  FService->SupprimerTableau({FBavardage, FPredefinie, FOubli}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FEssai.Table<TXiObservation>().ArticleExiste(FBavardage));
  EXPECT_TRUE(FEssai.Table<TXiObservation>().ArticleExiste(FPredefinie));
  EXPECT_FALSE(FEssai.Table<TXiObservation>().ArticleExiste(FOubli));
}

}  // namespace
}  // namespace calvane
