// Head-of-school opinions: a fixed opinion keeps its text; an opinion deleted takes the
// brevet records that give it with it. Orientation opinions and comments are plain rows.

#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/conseils/ImplServiceMrv_AvisChefDEtablissement.h"
#include "services/conseils/ImplServiceMrv_AvisOrientation.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Three opinions are created through the service, then the last one is declared fixed in the
// table. The tests set that one against the two ordinary ones, which can be changed and deleted.
class ServiceAvisChefDEtablissement : public ::testing::Test {
 protected:
  ServiceAvisChefDEtablissement() {
    FService = TServiceInvocable::CreerService<TServiceAvisChefDEtablissement>(FListe, *FImage.Ruz,
                                                                               Base());
    // The brevet records go through their own service.
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, Base());
    // Both services must be on the list by the time an opinion is deleted, since the deletion
    // reaches the brevet records through the second one.
    TSetupBaseXi::SetServices(Base(), &FListe);
    FFavorable = Avis("Favorable");
    FReserve = Avis("Réservé");
    FFixe = Avis("Très favorable");
    // Being fixed is recorded on the table after creation and does not come from the text, so an
    // opinion created with the same label would not be fixed by that alone.
    FEssai.Table<TXiAvisChefDEtablissement>().AjouterAvisFixe(FFixe);
  }
  ~ServiceAvisChefDEtablissement() override {
    // The base drops its pointer to the list before the list is emptied.
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }
  TBaseXiMrv& Base() { return *FEssai.FBase; }
  uint32_t Avis(const std::string& ALibelle) {
    TypeAvisChefDEtablissement avis = FEssai.Table<TXiAvisChefDEtablissement>().NouvelArticle();
    avis.Libelle = ALibelle;
    uint32_t numero = 0;
    FService->CreerSurModele(avis, numero);
    return numero;
  }
  // A pupil's brevet record giving the opinion, written without its other references.
  uint32_t Brevet(uint32_t AAvis) {
    TypeInfosBrevetEleve brevet = FEssai.Table<TXiInfosBrevetEleve>().NouvelArticle();
    // The counter goes up first, so the first record gets 60001 and its pupil the name E60001.
    // Each record has a pupil of its own.
    brevet.Ident = ++FIdent;
    brevet.NumeroEleve = FEssai.NouvelEleve("E" + std::to_string(FIdent));
    brevet.NumeroAvisChefDEtablissement = AAvis;
    // Calls the base class's creation by its qualified name, with the row passed by pointer,
    // instead of a Creer of the table itself.
    return FEssai.Table<TXiInfosBrevetEleve>().TCustomXi::Creer(&brevet);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceAvisChefDEtablissement> FService;
  uint32_t FFavorable = 0;
  uint32_t FReserve = 0;
  uint32_t FFixe = 0;
  uint32_t FIdent = 60000;
};

TEST_F(ServiceAvisChefDEtablissement, SupprimerUnAvisEmporteSesDossiersDeBrevet) {
  const uint32_t premier = Brevet(FFavorable);
  const uint32_t second = Brevet(FFavorable);
  // The witness: a record giving another opinion must survive, which shows that the deletion
  // follows the reference and does not empty the table.
  const uint32_t autre = Brevet(FReserve);
  FService->Supprimer(FFavorable);
  auto& brevets = FEssai.Table<TXiInfosBrevetEleve>();
  EXPECT_FALSE(FEssai.Table<TXiAvisChefDEtablissement>().ArticleExiste(FFavorable));
  EXPECT_FALSE(brevets.ArticleExiste(premier));
  EXPECT_FALSE(brevets.ArticleExiste(second));
  EXPECT_TRUE(brevets.ArticleExiste(autre));
}

TEST_F(ServiceAvisChefDEtablissement, UnAvisFixeGardeSonTexteEtReste) {
  // The refusal arrives as an exception, and the label is read again afterwards to make sure that
  // nothing was written before it was thrown.
  EXPECT_THROW(FService->ModifierLibelle(FFixe, "Autre"), EResultat);
  EXPECT_EQ(FEssai.Table<TXiAvisChefDEtablissement>().Donnees(FFixe).Libelle, "Très favorable");
  // A record refers to the fixed opinion so that the refused deletion has something to take along:
  // it must leave that record in place too.
  const uint32_t brevet = Brevet(FFixe);
  EXPECT_THROW(FService->Supprimer(FFixe), EResultat);
  EXPECT_TRUE(FEssai.Table<TXiInfosBrevetEleve>().ArticleExiste(brevet));
  // Order and activation are changed on an ordinary opinion; this test says nothing about whether
  // a fixed one accepts them.
  FService->ModifierOrdre(FReserve, 3);
  FService->ModifierActivation(FReserve, true);
  EXPECT_EQ(FEssai.Table<TXiAvisChefDEtablissement>().Donnees(FReserve).Ordre, 3);
  EXPECT_TRUE(FEssai.Table<TXiAvisChefDEtablissement>().Donnees(FReserve).Actif);
}

TEST_F(ServiceAvisChefDEtablissement, UnAvisDOrientationSeCreeSeRenommeEtSeSupprime) {
  // Registered here, after the list was attached to the base, since this test alone needs it.
  const TRef<TServiceAvisOrientation> orientation =
      TServiceInvocable::CreerService<TServiceAvisOrientation>(FListe, *FImage.Ruz, Base());
  uint32_t avis = 0;
  orientation->Creer("Passage en seconde", avis);
  orientation->ModifierLibelle(avis, "Passage en seconde générale");
  EXPECT_EQ(FEssai.Table<TXiAvisOrientation>().Donnees(avis).Libelle,
            "Passage en seconde générale");
  // 4242 matches no row. With OOT_ContinuerSiErreur the call returns without throwing, and the
  // existing opinion is deleted all the same.
  orientation->SupprimerTableau({avis, 4242}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FEssai.Table<TXiAvisOrientation>().ArticleExiste(avis));
}

}  // namespace
}  // namespace calvane
