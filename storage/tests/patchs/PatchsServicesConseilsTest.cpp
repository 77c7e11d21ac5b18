// The repair patch that gives the class councils their agenda event: which
// bases get it, what event each council gets, and that a council with its
// event or a refusal changes nothing else.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The agenda-event service: keeps each record it is asked to create; the
// councils of Refuses are refused.
class TServiceEvenementsConseilsEssai : public TObjetInterfacable,
                                        public TServiceInternetEvenementNonApplicable {
  CALVANE_CLASSE(TServiceEvenementsConseilsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceInternetEvenement)

 public:
  std::vector<TypeInternetEvenement> Crees;
  std::set<uint32_t> Refuses;

  void CreerSurModele(TypeInternetEvenement& AInternetEvenement, uint32_t& ANumeroCree) override {
    Crees.push_back(AInternetEvenement);
    if (Refuses.contains(AInternetEvenement.NumeroRessourceAgenda))
      throw std::runtime_error("refus");
    ANumeroCree = 1000 + static_cast<uint32_t>(Crees.size());
  }
};

// A council session of week 3 (from Monday 15 September 2025) whose slot 3
// starts at 14:00 and slot 4 ends at 16:00. Three councils: one placed on
// Thursday at slot 3 for two slots, one whose course is still to place, and
// one placed that has its agenda event already.
class PatchsServicesConseils : public testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  PatchsServicesConseils() {
    FServices.Ajouter<IServiceInternetEvenement>(FFaux);
    TypeSessionConseil session;
    session.Ident = 901;
    session.Libelle = "Trimestre 1";
    session.DateDebut = FLundi;
    session.DateFin = FLundi + 4;
    session.PlacesParSequence = 1;
    session.DureeParJour = 10;
    session.PlacesDansSession = 50;
    FSession = Table<TXiSessionConseil>().TCustomXi::Creer(&session);
    Horaire(3, TypePositionPlage::H_Debut, 14.0 / 24);
    Horaire(4, TypePositionPlage::H_Fin, 16.0 / 24);
    FPlace = NouveauConseil(Pose);
    FAPoser = NouveauConseil(APoser);
    FAvecEvenement = NouveauConseil(Pose);
    TypeInternetEvenement evenement = Table<TXiInternetEvenement>().NouvelArticle();
    evenement.Genre = GIE_ConseilDeClasse;
    evenement.NumeroRessourceAgenda = FAvecEvenement;
    EXPECT_NE(Table<TXiInternetEvenement>().Creer(evenement), 0u);
  }

  void Horaire(uint32_t APlace, TypePositionPlage APosition, TDateTime AHoraire) {
    TypeHoraireSession horaire = Table<TXiHoraireSession>().NouvelArticle();
    horaire.NumeroSession = FSession;
    horaire.PlaceDansJour = APlace;
    horaire.PositionPlage = APosition;
    horaire.Horaire = AHoraire;
    Table<TXiHoraireSession>().Creer(horaire);
  }
  uint32_t NouveauConseil(TypeEtatCours AEtat) {
    const uint32_t numeroCours = NouveauCours(3 * 10 + 3, essai::SemainesBaseXiMrv(3, 3));
    TypeCours cours = Table<TXiCours>().Donnees(numeroCours);
    cours.StatutCours = ConseilDeClasse;
    cours.Etat = AEtat;
    Table<TXiCours>().Modifier(numeroCours, cours);
    TypeConseilDeClasse conseil = Table<TXiConseilDeClasse>().NouvelArticle();
    conseil.NumeroSession = FSession;
    conseil.NumeroCours = numeroCours;
    const uint32_t numero = Table<TXiConseilDeClasse>().Creer(conseil);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }
  std::vector<uint32_t> ConseilsDesCrees() const {
    std::vector<uint32_t> conseils;
    for (const TypeInternetEvenement& evenement : FFaux->Crees)
      conseils.push_back(evenement.NumeroRessourceAgenda);
    return conseils;
  }

  const TDateTime FLundi = essai::LundiBaseXiMrv(3);
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceEvenementsConseilsEssai> FFaux = Creer<TServiceEvenementsConseilsEssai>();
  uint32_t FSession = 0;
  uint32_t FPlace = 0;
  uint32_t FAPoser = 0;
  uint32_t FAvecEvenement = 0;
};

struct TCasPatchsServicesConseils {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Applique;
};

class PatchsServicesConseilsSelonLaBase
    : public PatchsServicesConseils,
      public testing::WithParamInterface<TCasPatchsServicesConseils> {};

TEST_P(PatchsServicesConseilsSelonLaBase, RunOnSecondProductBasesBefore24_0_1_1) {
  const TCasPatchsServicesConseils& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  const std::vector<uint32_t> attendus =
      cas.Applique ? std::vector<uint32_t>{FPlace, FAPoser} : std::vector<uint32_t>{};
  EXPECT_EQ(ConseilsDesCrees(), attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesConseilsSelonLaBase,
    testing::Values(
        TCasPatchsServicesConseils{"Zav24_0_1_0", PQS_ZAV, {24, 0, 1, 0}, false, true},
        TCasPatchsServicesConseils{"Zav21_0_0_1", PQS_ZAV, {21, 0, 0, 1}, false, true},
        TCasPatchsServicesConseils{"Zav24_0_1_1", PQS_ZAV, {24, 0, 1, 1}, false, false},
        TCasPatchsServicesConseils{"Zav24_0_1_1Converti", PQS_ZAV, {24, 0, 1, 1}, true, false},
        // A timetabling base of 22.0 is patched as the second product's.
        TCasPatchsServicesConseils{"Morvex22_0_3_1", PQS_MORVEX, {22, 0, 3, 1}, false, true},
        TCasPatchsServicesConseils{"Morvex24_0_0_0", PQS_MORVEX, {24, 0, 0, 0}, false, false},
        TCasPatchsServicesConseils{"Calvane24_0_0_0", PQS_CALVANE, {24, 0, 0, 0}, true, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesConseils>& AInfo) {
      return AInfo.param.Nom;
    });

// The event of a placed council is the one its creation makes: its day, its
// hours, the council's colour of events, unpublished, for the teachers, the
// parents and the pupils; a council still to place gets 0 for day and hours.
TEST_F(PatchsServicesConseils, EachCouncilGetsTheEventItsCreationMakes) {
  EXPECT_FALSE(Appliquer(PQS_ZAV, {24, 0, 1, 0}, false));
  ASSERT_EQ(ConseilsDesCrees(), (std::vector<uint32_t>{FPlace, FAPoser}));
  const TypeInternetEvenement& place = FFaux->Crees[0];
  EXPECT_EQ(place.Genre, GIE_ConseilDeClasse);
  EXPECT_EQ(place.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(place.NumeroIndividu, 0u);
  EXPECT_EQ(place.Couleur, 11313407);
  EXPECT_FALSE(place.SansHoraire);
  EXPECT_FALSE(place.Publie);
  EXPECT_EQ(place.ListePublics,
            (TypeListeInternetPublics{InternetPublic_Professeur, InternetPublic_Parent,
                                      InternetPublic_Eleve}));
  EXPECT_EQ(place.DateDeDebut, FLundi + 3);
  EXPECT_EQ(place.DateDeFin, FLundi + 3);
  EXPECT_DOUBLE_EQ(place.HeureDeDebut, 14.0 / 24);
  EXPECT_DOUBLE_EQ(place.HeureDeFin, 16.0 / 24);
  EXPECT_EQ(place.Titre, "");
  EXPECT_EQ(place.Commentaire, "");
  const TypeInternetEvenement& aPoser = FFaux->Crees[1];
  EXPECT_EQ(aPoser.DateDeDebut, 0);
  EXPECT_EQ(aPoser.DateDeFin, 0);
  EXPECT_EQ(aPoser.HeureDeDebut, 0);
  EXPECT_EQ(aPoser.HeureDeFin, 0);
  EXPECT_EQ(aPoser.ListePublics, place.ListePublics);
}

// A refusal stops nothing and reports nothing.
TEST_F(PatchsServicesConseils, ARefusalStopsNothingAndIsNotReported) {
  FFaux->Refuses = {FPlace};
  EXPECT_FALSE(Appliquer(PQS_ZAV, {24, 0, 1, 0}, false));
  EXPECT_EQ(ConseilsDesCrees(), (std::vector<uint32_t>{FPlace, FAPoser}));
}

}  // namespace
}  // namespace calvane
