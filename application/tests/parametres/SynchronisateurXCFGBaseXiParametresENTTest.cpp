/*
 * Checks that the base's "search by product id" flag is brought into line with the CAS settings
 * when the base has been read. The fixture sets the two sides separately, Cas() for the settings
 * and RechercheDansBase() for the base, then a test builds a synchroniser and publishes the
 * image's event. The correction goes out through a service, replaced here by a recorder, so the
 * tests look at what was sent and not at the base. The recorder never changes the base, so a
 * difference stays in place after a call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "application/parametres/ParametresENT.h"
#include "application/parametres/SynchronisateurXCFGBaseXiParametresENT.h"
#include "http/tests/PersistanceMemoire.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {
namespace {

// The CAS export records the base's service receives; it may refuse them.
class TServiceTachesAutoSynchroEssai : public TObjetInterfacable,
                                       public virtual IServiceParametresTachesAuto {
  CALVANE_CLASSE(TServiceTachesAutoSynchroEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresTachesAuto)

 public:
  void ModifierExportationCalVane(bool, bool, TypeModificationsExportAutoCV, bool, bool, uint32_t,
                                  bool, double, bool) override {}
  void ModifierExportationSocleEnt(bool, bool, TypeModificationsExportAutoCV, bool, bool, uint32_t,
                                   bool, double) override {}
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override {
    // Recorded before the exception is thrown, so a refused call still counts and a test can tell
    // a refusal from no call at all.
    Recus.push_back(AInfo);
    if (Refuser) throw Exception("refusé");
  }
  void ModifierParametresExportAutoICAL(TypeExportICal,
                                        const TypeParametresExportAutoICal&) override {}

  std::vector<TypeInfoExportCasIdProduit> Recus;
  bool Refuser = false;
};

class TImageSynchroEssai : public TRuzBaseMrv {
  CALVANE_CLASSE(TImageSynchroEssai, TRuzBaseMrv)

 public:
  using TRuzBase::Publier;
  using TRuzBaseMrv::TRuzBaseMrv;
};

class SynchronisateurXCFGBaseXiParametresENTTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerDonneesScolaires();
    FBase->ReinitialiserParametres();
    FImage =
        Creer<TImageSynchroEssai>(*FBase, 0, Creer<TListeRuzFormatterClassMrv>(),
                                  CreerInformationApplicationServeurHttp(TypeVersion{})->Version(),
                                  InstanciateursTablesMrv());
  }
  // The synchronisers are locals of the test bodies, so they are destroyed before the image they
  // were built on.
  void TearDown() override { FImage.Reset(); }

  void Cas(bool AActiverAuth, TypeModePremiereConnexionCas AMode) {
    // Starts from the current settings and overwrites the fields set below, so whatever the
    // previous row left in them does not carry over.
    TypeParamAuthCas cas = FParametres->GetParamAuthCas();
    cas.ParamRenseignes = true;
    cas.ActiverAuth = AActiverAuth;
    cas.UrlServeurCas = "https://cas.ent.fr/";
    cas.ModePremiereConnexion = AMode;
    FParametres->SetParamAuthCas(cas);
  }
  void RechercheDansBase(bool AParIdProduit) {
    // A reference to the base's own block; a copy would leave the base unchanged when the record
    // is set back.
    auto& bloc = ParametresDeBase<TParametresTachesAuto>(*FBase);
    TypeInfoExportCasIdProduit infos = bloc.GetInfoExportCasIdProduit();
    infos.RechercheParIdProduit = AParIdProduit;
    // A marker unrelated to the flag: finding it in the record sent shows that the synchroniser
    // starts from the base's record instead of an empty one.
    infos.CodeRapprochement = "RAPPROCHEMENT";
    bloc.SetInfoExportCasIdProduit(infos);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TRef<TImageSynchroEssai> FImage;
  TRef<TParametresENT> FParametres = Creer<TParametresENT>(
      Creer<TPersistanceMemoire>(), [] { return std::string("https://lycee.fr"); }, false);
  TRef<TServiceTachesAutoSynchroEssai> FService = Creer<TServiceTachesAutoSynchroEssai>();
};

TEST_F(SynchronisateurXCFGBaseXiParametresENTTest,
       TheBaseSearchesByProductIdOnlyWithCasOnByProductId) {
  using M = TypeModePremiereConnexionCas;
  struct Ligne {
    bool ActiverAuth;
    M Mode;
    bool DansBase;
    // The flag expected in the record sent, or nullopt when no call at all is expected. An
    // optional keeps "sends false" apart from "sends nothing".
    std::optional<bool> Envoye;
  };
  // The wanted flag is true only with CAS active and the mode by product id, and a record goes out
  // only if the base differs. Row 1 wants true and finds false, so true is sent; row 2 already
  // agrees. Row 3 has CAS off and row 4 another mode, so both send false over a stored true. The
  // last two want false and find false, so nothing goes.
  for (const Ligne& l : {Ligne{true, M::mpcChercherParIdProduit, false, true},
                         Ligne{true, M::mpcChercherParIdProduit, true, std::nullopt},
                         Ligne{false, M::mpcChercherParIdProduit, true, false},
                         Ligne{true, M::mpcChercherParIdentite, true, false},
                         Ligne{true, M::mpcDoubleAuth, false, std::nullopt},
                         Ligne{false, M::mpcChercherParIdentite, false, std::nullopt}}) {
    Cas(l.ActiverAuth, l.Mode);
    RechercheDansBase(l.DansBase);
    // The recorder belongs to the fixture and is shared by the rows, so it is emptied before each
    // one.
    FService->Recus.clear();
    // Built anew for each row and destroyed at the end of the pass, even through continue, so that
    // one synchroniser at a time answers the event. The service is supplied as a callable.
    TSynchronisateurXCFGBaseXiParametresENT synchronisateur(*FBase, FParametres, *FImage,
                                                            [this] { return FService; });
    FImage->Publier(TypeEvenementRuzBase::evt_FinLectureBase);
    const std::string cas = std::to_string(l.ActiverAuth) + " " +
                            std::to_string(static_cast<int>(l.Mode)) + " " +
                            std::to_string(l.DansBase);
    if (!l.Envoye) {
      EXPECT_TRUE(FService->Recus.empty()) << cas;
      continue;
    }
    // Guards the index below. Being an ASSERT, it ends the whole test, so the rows after a failing
    // one are not tried.
    ASSERT_EQ(FService->Recus.size(), 1u) << cas;
    EXPECT_EQ(FService->Recus[0].RechercheParIdProduit, *l.Envoye) << cas;
    // The rest of the record goes as the base holds it.
    EXPECT_EQ(FService->Recus[0].CodeRapprochement, "RAPPROCHEMENT") << cas;
  }
}

TEST_F(SynchronisateurXCFGBaseXiParametresENTTest, ARefusalIsDroppedAndNothingFollowsTheImagesEnd) {
  Cas(true, TypeModePremiereConnexionCas::mpcChercherParIdProduit);
  RechercheDansBase(false);
  FService->Refuser = true;
  TSynchronisateurXCFGBaseXiParametresENT synchronisateur(*FBase, FParametres, *FImage,
                                                          [this] { return FService; });
  // The exception thrown by the recorder must not travel back through the publication of the
  // event.
  EXPECT_NO_THROW(FImage->Publier(TypeEvenementRuzBase::evt_FinLectureBase));
  EXPECT_EQ(FService->Recus.size(), 1u);
  FImage->Publier(TypeEvenementRuzBase::evt_DestructionBase);
  // The flag still differs, since the refusal changed nothing, so a synchroniser still listening
  // would send a second record. The count staying at one shows that it stopped with the image's
  // end.
  FImage->Publier(TypeEvenementRuzBase::evt_FinLectureBase);
  EXPECT_EQ(FService->Recus.size(), 1u);
  // Without a list of services the base's own service is not found: dropped too.
  TSynchronisateurXCFGBaseXiParametresENT sansListe(*FBase, FParametres, *FImage);
  // Called directly, without an event, so the test does not depend on the image, whose end has
  // already been published.
  EXPECT_NO_THROW(sansListe.Synchroniser());
}

}  // namespace
}  // namespace calvane
