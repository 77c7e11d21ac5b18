// The course re-placer on a base built in code: the caches are told after the new places are
// written and again after the overlaps are resolved, the resources' change marks are buffered
// for the whole run, a course too long for a day goes even when not placed, and a deletion the
// course facade refuses fails the re-placement instead of being reported as done.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/conversion/AuxServiceMrv_ConversionCours.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "timetable/caches/NotifieurCSCache.h"

namespace calvane {
namespace {

// The course facade's deletion: the rows go, or the whole list is refused.
class TCoursSuppression : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TCoursSuppression, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  TCoursSuppression(TBaseXi& ABase, bool ARefuser) : FBase(ABase), FRefuser(ARefuser) {}
  TypeRefusMultiple Supprimer(const TypeDateEffet&, const std::vector<uint32_t>& AListeCours,
                              TypeOptionsSuppressionCours) override {
    if (FRefuser) return {TypeItemRefusMultiple{CODE_REFUS_COURS_CLOTURE, {0}}};
    for (const uint32_t cours : AListeCours) TableDeBase<TXiCours>(FBase).Supprimer(cours);
    return {};
  }

 private:
  TBaseXi& FBase;
  bool FRefuser;
};

// Each deep change of the base, as the caches hear it: where the watched course stands then.
class TEcouteChamboulement : public TObjetInterfacable, public virtual INotifieurCSCache {
  CALVANE_CLASSE(TEcouteChamboulement, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSCache)

 public:
  TEcouteChamboulement(TXiCours& ACours, uint32_t ANumero) : FCours(ACours), FNumero(ANumero) {}
  void ApresChamboulementBase() override {
    Places.push_back(FCours.ArticleExiste(FNumero) ? FCours.Donnees(FNumero).Place : 0);
  }
  void ApresModificationPeriodes() override {}

  std::vector<uint32_t> Places;

 private:
  TXiCours& FCours;
  uint32_t FNumero;
};

class ReplaceurCours : public testing::Test {
 protected:
  void Installer(bool ARefuserSuppressions) {
    FServices.Ajouter<IServiceCours>(Creer<TCoursSuppression>(*FEssai.FBase, ARefuserSuppressions));
    FModifications = TServiceInvocable::CreerService<TServiceModificationRessource>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FServices.Ajouter<IServiceModificationRessource>(FModifications);
  }
  ~ReplaceurCours() override { FListe.Vider(); }

  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  uint32_t PlacesParJour() {
    return ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetPlacesParJour();
  }
  uint32_t PlacesParSemaine() {
    return ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetPlacesParSemaine();
  }
  // A normal course left to place.
  uint32_t NouveauCoursAPoser() {
    const uint32_t numero =
        FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
    TypeCours cours = Cours().Donnees(numero);
    cours.Etat = APoser;
    cours.Place = PlacesParSemaine();
    Cours().Modifier(numero, cours);
    return numero;
  }
  bool BufferEnCours() {
    bool dejaEnCours = false;
    FModifications->BufferiserModifRessource(dejaEnCours);
    FModifications->LibererBufferModifRessource(dejaEnCours);
    return dejaEnCours;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceModificationRessource> FModifications;
};

TEST_F(ReplaceurCours, TheCachesHearOfTheNewPlacesBeforeTheOverlapsAreResolved) {
  Installer(false);
  const uint32_t deplace =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
  const uint32_t nouvellePlace = essai::kLundiBaseXiMrv + 3;
  const TRef<TEcouteChamboulement> ecoute = Creer<TEcouteChamboulement>(Cours(), deplace);
  const TRef<IInterface> abonne(static_cast<INotifieurCSCache*>(ecoute.get()));
  const TRef<IInvocateurMultipleInterface> notifieur =
      FEssai.FBase->Invocateurs().InvocateurDe<INotifieurCSCache>();
  ASSERT_TRUE(notifieur);
  notifieur->Abonner(abonne);
  bool buffer = false;
  TReplaceurCours replaceur(*FEssai.FBase);
  replaceur.ReplacerTousCours([&](uint32_t ANumero, TypeCours& ACours) {
    buffer = BufferEnCours();
    if (ANumero != deplace) return false;
    ACours.Place = nouvellePlace;
    return true;
  });
  notifieur->Desabonner(abonne);
  EXPECT_EQ(ecoute->Places, (std::vector<uint32_t>{nouvellePlace, nouvellePlace}));
  EXPECT_TRUE(buffer) << "the change marks are not buffered while the courses move";
  EXPECT_FALSE(BufferEnCours()) << "the buffer is left open";
}

TEST_F(ReplaceurCours, AnUnplacedCourseLongerThanADayIsDeleted) {
  Installer(false);
  const uint32_t tropLong = NouveauCoursAPoser();
  const uint32_t court = NouveauCoursAPoser();
  TReplaceurCours replaceur(*FEssai.FBase);
  const TypeRapportReplacement rapport =
      replaceur.ReplacerTousCours([&](uint32_t ANumero, TypeCours& ACours) {
        ACours.Duree = ANumero == tropLong ? PlacesParJour() + 1 : PlacesParJour();
        return true;
      });
  EXPECT_FALSE(Cours().ArticleExiste(tropLong));
  ASSERT_TRUE(Cours().ArticleExiste(court));
  EXPECT_EQ(Cours().Donnees(court).Etat, APoser);
  EXPECT_TRUE(rapport.Contient(cAvecCoursSupprimes));
}

TEST_F(ReplaceurCours, ARefusedDeletionFailsTheReplacement) {
  Installer(true);
  const uint32_t numero = NouveauCoursAPoser();
  TReplaceurCours replaceur(*FEssai.FBase);
  EXPECT_THROW(replaceur.ReplacerTousCours([&](uint32_t, TypeCours& ACours) {
    ACours.Duree = 0;
    return true;
  }),
               EEtapeRefusee);
  EXPECT_TRUE(Cours().ArticleExiste(numero));
  EXPECT_FALSE(BufferEnCours()) << "the buffer is left open after the failure";
}

}  // namespace
}  // namespace calvane
