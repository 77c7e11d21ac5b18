// The course re-placer on a base built in code: the caches are told after the new places are
// written and again after the overlaps are resolved, the resources' change marks are buffered
// for the whole run, a course too long for a day goes even when not placed, and a deletion the
// course facade refuses fails the re-placement instead of being reported as done.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/conversion/AuxServiceMrv_ConversionCours.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/tests/conversion/FacadeCoursConversionEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "timetable/caches/NotifieurCSCache.h"

namespace calvane {
namespace {

// Each deep change of the base, as the caches hear it: where the watched course stands then.
class TEcouteChamboulement : public TObjetInterfacable, public virtual INotifieurCSCache {
  CALVANE_CLASSE(TEcouteChamboulement, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSCache)

 public:
  TEcouteChamboulement(TXiCours& ACours, uint32_t ANumero) : FCours(ACours), FNumero(ANumero) {}
  // Notes the place as the table holds it at the moment of the call, which shows what had been
  // written by then. A deleted course is noted as 0.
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
  // Each test calls this first: the facade and the change-mark service are null until then, and
  // the re-placer is given only the base, so both must be registered as its services beforehand.
  void Installer(bool ARefuserSuppressions) {
    FFacade = Creer<essai::TFacadeCoursConversionEssai>(*FEssai.FBase, ARefuserSuppressions);
    FServices.Ajouter<IServiceCours>(FFacade);
    FModifications = TServiceInvocable::CreerService<TServiceModificationRessource>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FServices.Ajouter<IServiceModificationRessource>(FModifications);
  }
  // Runs before any member is destroyed, so the listed services are let go while the base and its
  // image still exist.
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
    // Places run from 0 to PlacesParSemaine() - 1, so this first number past the week means no
    // place at all.
    cours.Place = PlacesParSemaine();
    Cours().Modifier(numero, cours);
    return numero;
  }
  // Finds out by opening a buffer: the service answers whether one was already open. That answer
  // is handed back on release, so that the probe undoes only its own opening and can be used in
  // the middle of a run.
  bool BufferEnCours() {
    bool dejaEnCours = false;
    FModifications->BufferiserModifRessource(dejaEnCours);
    FModifications->LibererBufferModifRessource(dejaEnCours);
    return dejaEnCours;
  }

  // Must stay the first member: the image and the services below are built from its base, and
  // members are initialised in declaration order.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceModificationRessource> FModifications;
  TRef<essai::TFacadeCoursConversionEssai> FFacade;
};

TEST_F(ReplaceurCours, TheCachesHearOfTheNewPlacesBeforeTheOverlapsAreResolved) {
  Installer(false);
  const uint32_t deplace =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
  const uint32_t nouvellePlace = essai::kLundiBaseXiMrv + 3;
  const TRef<TEcouteChamboulement> ecoute = Creer<TEcouteChamboulement>(Cours(), deplace);
  // The listener is subscribed through its INotifieurCSCache side, and the same reference serves
  // to unsubscribe it afterwards.
  const TRef<IInterface> abonne(static_cast<INotifieurCSCache*>(ecoute.get()));
  const TRef<IInvocateurMultipleInterface> notifieur =
      FEssai.FBase->Invocateurs().InvocateurDe<INotifieurCSCache>();
  ASSERT_TRUE(notifieur);
  notifieur->Abonner(abonne);
  bool buffer = false;
  TReplaceurCours replaceur(*FEssai.FBase);
  replaceur.ReplacerTousCours([&](uint32_t ANumero, TypeCours& ACours) {
    // Probed from inside the callback, the one moment when the test has control while the
    // re-placement is running.
    buffer = BufferEnCours();
    // False means that there are no new values, so other courses stay where they are.
    if (ANumero != deplace) return false;
    ACours.Place = nouvellePlace;
    return true;
  });
  notifieur->Desabonner(abonne);
  // Two calls, both seeing the new place. A call made before the writing would have noted the old
  // place, and a missing second one would leave a single entry.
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
        // Sets the two sides of the limit: a duration of exactly one day is accepted, one place
        // more is not. Neither course has a place, so the duration alone decides.
        ACours.Duree = ANumero == tropLong ? PlacesParJour() + 1 : PlacesParJour();
        return true;
      });
  EXPECT_FALSE(Cours().ArticleExiste(tropLong));
  ASSERT_TRUE(Cours().ArticleExiste(court));
  // The course that fits is still waiting to be placed; re-placing does not place it.
  EXPECT_EQ(Cours().Donnees(court).Etat, APoser);
  EXPECT_TRUE(rapport.Contient(cAvecCoursSupprimes));
}

TEST_F(ReplaceurCours, ARefusedDeletionFailsTheReplacement) {
  Installer(true);
  const uint32_t numero = NouveauCoursAPoser();
  TReplaceurCours replaceur(*FEssai.FBase);
  EXPECT_THROW(replaceur.ReplacerTousCours([&](uint32_t, TypeCours& ACours) {
    // A zero duration on an unplaced course leads to deletion, which the facade refuses here as a
    // whole.
    ACours.Duree = 0;
    return true;
  }),
               EEtapeRefusee);
  EXPECT_TRUE(Cours().ArticleExiste(numero));
  // The buffer has to be released on the way out of an exception as well, or later change marks
  // would stay held back.
  EXPECT_FALSE(BufferEnCours()) << "the buffer is left open after the failure";
}

// Intact means neither deleted nor put in failure; the course may still have taken its new place
// and duration.
enum class TIssue { Intact, EnEchec, Supprime };

struct TCasNouvellesValeurs {
  const char* Nom;
  TypeStatutCours Statut;
  TypeEtatCours Etat;
  bool Fils;  // a son of a two-place father placed on Monday's first place
  // The new place in Monday (from the day's end when negative; in its father for a son), and
  // the new duration.
  int32_t Place;
  uint32_t Duree;
  bool Valeurs;  // whether the caller has new values for the course
  TIssue Issue;
};

class NouvellesValeurs : public ReplaceurCours,
                         public testing::WithParamInterface<TCasNouvellesValeurs> {};

// What a course that no longer fits becomes: a placed normal course goes into failure for want
// of a place, any other is deleted; one that fits, or that the caller has nothing for, stays.
TEST_P(NouvellesValeurs, ACourseThatNoLongerFitsIsDeletedOrPutInFailure) {
  const TCasNouvellesValeurs& cas = GetParam();
  Installer(false);
  uint32_t pere = 0;
  if (cas.Fils) {
    // The father keeps the two places it is created with, and this is the length the son's new
    // values are measured against.
    pere = FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
    TypeCours article = Cours().Donnees(pere);
    article.Parente = CoursPere;
    Cours().Modifier(pere, article);
  }
  const uint32_t numero =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
  TypeCours article = Cours().Donnees(numero);
  article.StatutCours = cas.Statut;
  article.Etat = cas.Etat;
  if (cas.Fils) {
    article.Parente = CoursFils;
    article.NumeroCoursPere = pere;
    // A son's place is counted from its father's start, not from the week's, so 0 is the father's
    // first place.
    article.Place = 0;
  }
  Cours().Modifier(numero, article);
  // Read back after the changes, so that the comparison is with the row as the re-placer finds it.
  const TypeCours avant = Cours().Donnees(numero);
  // Rounds down to the first place of the day. The result is signed because a case's place may be
  // negative.
  const auto debutJour =
      static_cast<int32_t>(essai::kLundiBaseXiMrv - essai::kLundiBaseXiMrv % PlacesParJour());
  // On a ten-place day, -1 gives 9 and -2 gives 8. Two places from 8 end exactly with the day,
  // while two from 9 run over it.
  const int32_t dansJour =
      cas.Place < 0 ? static_cast<int32_t>(PlacesParJour()) + cas.Place : cas.Place;
  const auto place = static_cast<uint32_t>(cas.Fils ? cas.Place : debutJour + dansJour);
  TReplaceurCours replaceur(*FEssai.FBase);
  const TypeRapportReplacement rapport =
      replaceur.ReplacerTousCours([&](uint32_t ANumero, TypeCours& ACours) {
        if (ANumero != numero || !cas.Valeurs) return false;
        ACours.Place = place;
        ACours.Duree = cas.Duree;
        return true;
      });
  switch (cas.Issue) {
    case TIssue::Intact:
      ASSERT_TRUE(Cours().ArticleExiste(numero));
      EXPECT_EQ(Cours().Donnees(numero).Etat, avant.Etat);
      // With new values the course must have taken them; without, it must still have its old ones.
      EXPECT_EQ(Cours().Donnees(numero).Place, cas.Valeurs ? place : avant.Place);
      EXPECT_EQ(Cours().Donnees(numero).Duree, cas.Valeurs ? cas.Duree : avant.Duree);
      EXPECT_TRUE(FFacade->Raisons.empty());
      EXPECT_FALSE(rapport.Contient(cAvecCoursSupprimes));
      EXPECT_FALSE(rapport.Contient(cAvecCoursDeposes));
      break;
    case TIssue::EnEchec:
      ASSERT_TRUE(Cours().ArticleExiste(numero));
      EXPECT_EQ(Cours().Donnees(numero).Etat, EnEchec);
      // The whole list is compared: one reason, for this course, and none for another.
      EXPECT_EQ(FFacade->Raisons,
                (std::vector<std::pair<uint32_t, TypeRaisonEchec>>{{numero, PasDePlace}}));
      EXPECT_TRUE(rapport.Contient(cAvecCoursDeposes));
      EXPECT_FALSE(rapport.Contient(cAvecCoursSupprimes));
      break;
    case TIssue::Supprime:
      EXPECT_FALSE(Cours().ArticleExiste(numero));
      // A deleted course is not put in failure first, so no reason is recorded for it.
      EXPECT_TRUE(FFacade->Raisons.empty());
      EXPECT_TRUE(rapport.Contient(cAvecCoursSupprimes));
      break;
  }
  // Whatever happens to the son, its father must remain.
  if (cas.Fils) EXPECT_TRUE(Cours().ArticleExiste(pere));
}

// The same overrun is repeated with other statuses and states to show which of them save a course
// from deletion. For a son, place 1 with duration 1 ends with its two-place father, and duration 2
// goes one place beyond.
const TCasNouvellesValeurs kCasNouvellesValeurs[] = {
    {"RienPourLeCours", EnseignementNormal, Pose, false, -1, 2, false, TIssue::Intact},
    {"TientDansSonJour", EnseignementNormal, Pose, false, 3, 2, true, TIssue::Intact},
    {"FinitAvecLeJour", EnseignementNormal, Pose, false, -2, 2, true, TIssue::Intact},
    {"DureeNulleDUnCoursPlace", EnseignementNormal, Pose, false, 3, 0, true, TIssue::EnEchec},
    {"DureeNulleDUnCoursImpose", EnseignementNormal, Impose, false, 3, 0, true, TIssue::EnEchec},
    {"DureeNulleDUnCoursAPoser", EnseignementNormal, APoser, false, 3, 0, true, TIssue::Supprime},
    {"PasseLaFinDuJour", EnseignementNormal, Pose, false, -1, 2, true, TIssue::EnEchec},
    {"SubstitutPasseLaFinDuJour", EnseignementRemplacement, Pose, false, -1, 2, true,
     TIssue::Supprime},
    {"HistoriquePasseLaFinDuJour", EnseignementHistorique, Pose, false, -1, 2, true,
     TIssue::Supprime},
    {"FilsDansSonPere", EnseignementNormal, Pose, true, 1, 1, true, TIssue::Intact},
    {"FilsQuiDepasseSonPere", EnseignementNormal, Pose, true, 1, 2, true, TIssue::EnEchec},
    {"FilsAPoserQuiDepasseSonPere", EnseignementNormal, APoser, true, 1, 2, true, TIssue::Supprime},
};
INSTANTIATE_TEST_SUITE_P(Cas, NouvellesValeurs, testing::ValuesIn(kCasNouvellesValeurs),
                         [](const testing::TestParamInfo<TCasNouvellesValeurs>& AInfo) {
                           // The case name becomes part of the test name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(AInfo.param.Nom);
                         });

// Two placed courses of one teacher brought onto the same place: the first examined keeps it, the
// other goes into failure.
TEST_F(ReplaceurCours, OfTwoCoursesThatNowMeetTheFirstStays) {
  Installer(false);
  // The shared teacher is what makes the two courses clash; they start four places apart and do
  // not overlap.
  const uint32_t professeur = essai::NouveauProfesseurCours(FEssai);
  const uint32_t premier =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
  const uint32_t second =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv + 4, essai::SemainesBaseXiMrv(1, 10));
  FEssai.Lien(premier, Professeur, professeur);
  FEssai.Lien(second, Professeur, professeur);
  TReplaceurCours replaceur(*FEssai.FBase);
  const TypeRapportReplacement rapport =
      replaceur.ReplacerTousCours([&](uint32_t ANumero, TypeCours& ACours) {
        if (ANumero != second) return false;
        // The first course covers two places from Monday's start, so beginning one place later
        // overlaps its second one.
        ACours.Place = essai::kLundiBaseXiMrv + 1;
        return true;
      });
  ASSERT_TRUE(Cours().ArticleExiste(premier));
  ASSERT_TRUE(Cours().ArticleExiste(second));
  EXPECT_EQ(Cours().Donnees(premier).Etat, Pose);
  // The first course had no new values and must not be moved to make room for the other.
  EXPECT_EQ(Cours().Donnees(premier).Place, essai::kLundiBaseXiMrv);
  EXPECT_EQ(Cours().Donnees(second).Etat, EnEchec);
  EXPECT_EQ(FFacade->Raisons,
            (std::vector<std::pair<uint32_t, TypeRaisonEchec>>{{second, PasDePlace}}));
  EXPECT_TRUE(rapport.Contient(cAvecCoursDeposes));
}

}  // namespace
}  // namespace calvane
