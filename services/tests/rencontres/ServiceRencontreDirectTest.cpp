/*
 * Drives TServiceRencontreDirect on the tables of a trial base and reads the rows back to see what
 * moved, what stayed and what was refused. A test adds meetings, sessions and guardians through
 * FBase, calls the service, then checks the meeting rows or the link tables. Places are minutes of
 * the day, and 1440 is the place of a meeting that is not on the timetable. The default evening
 * session runs from 1020 to 1140, so several cases sit on those two edges. One test goes through
 * the TAPIRencontre facade, and the last checks interface identifiers and method ranks without a
 * base.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "services/rencontres/ImplServiceMrv_Rencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/tests/rencontres/RencontresEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class ServiceRencontreDirect : public ::testing::Test {
 protected:
  ServiceRencontreDirect() {
    FService =
        TServiceInvocable::CreerService<TServiceRencontreDirect>(FListe, *FBase.Image, *FBase.Base);
  }
  // The destructor body runs before any member is destroyed, so the list is emptied while the
  // service and the base still exist.
  ~ServiceRencontreDirect() override { FListe.Vider(); }

  // Reads the row again at each call, so a check made after a service call sees the new value and
  // not one kept from before.
  uint32_t Place(uint32_t ARencontre) { return FBase.Ligne(ARencontre).Place; }
  TypeEtatCours Etat(uint32_t ARencontre) { return FBase.Ligne(ARencontre).Etat; }

  // Members are destroyed in reverse order of declaration: FBase comes first here so that it
  // outlives the list and the service built on it.
  essai::TRencontresEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRencontreDirect> FService;
};

// Moves a locked meeting from 1020 to 1040 for 15 minutes, first without and then with the option
// that lets locks move. The refusal must leave both the locked meeting and the one in its way
// where they were.
TEST_F(ServiceRencontreDirect, UneRencontreVerrouilleeNeBougeQueSiOnLePermet) {
  const uint32_t verrouillee = FBase.Rencontre(10, {FBase.Mere}, Impose, 1020);
  const uint32_t memeProf = FBase.Rencontre(10, {}, Pose, 1040);
  const uint32_t autreProf = FBase.Professeur("Durand");
  // With 15 minutes from 1040 the target span ends at 1055. This meeting shares only the mother
  // and starts at 1045, so it is in the way; the next one shares the hour but neither teacher nor
  // guardian, so it may stay.
  const uint32_t memeMere = FBase.Rencontre(10, {FBase.Mere}, Pose, 1045, autreProf);
  const uint32_t etrangere = FBase.Rencontre(10, {FBase.Pere}, Pose, 1040, autreProf);

  EXPECT_FALSE(FService->Placer(verrouillee, Impose, 1040, 15, {}));
  EXPECT_EQ(Place(verrouillee), 1020u);
  EXPECT_EQ(Place(memeProf), 1040u);

  EXPECT_TRUE(FService->Placer(verrouillee, Impose, 1040, 15, {cRencontreDeplacerVerrous}));
  EXPECT_EQ(Place(verrouillee), 1040u);
  EXPECT_EQ(FBase.Ligne(verrouillee).Duree, 15u);
  // A meeting pushed out goes back to APoser at 1440. Its duration also becomes the 15 minutes of
  // the placement, although it was created with 10.
  for (uint32_t genante : {memeProf, memeMere}) {
    EXPECT_EQ(Place(genante), 1440u) << genante;
    EXPECT_EQ(Etat(genante), APoser) << genante;
    EXPECT_EQ(FBase.Ligne(genante).Duree, 15u) << genante;
  }
  EXPECT_EQ(Place(etrangere), 1040u);
  EXPECT_EQ(Etat(etrangere), Pose);
}

TEST_F(ServiceRencontreDirect, PlacerRefuseCeQuiSortDeLaSessionOuDeLEtat) {
  // The duration passed below is 0, so the meeting's own 10 minutes count: 1130 + 10 = 1140 just
  // fits the session, while 1131 + 10 = 1141 does not. APoser and EnEchec do not go with a real
  // place; APoser goes with 1440.
  const uint32_t rencontre = FBase.Rencontre(10, {});
  struct {
    TypeEtatCours Etat;
    uint32_t Place;
    bool Accepte;
  } const cas[] = {{APoser, 1030, false}, {EnEchec, 1030, false}, {Pose, 1010, false},
                   {Pose, 1131, false},   {Pose, 1130, true},     {APoser, 1440, true}};
  // The refused cases come first because their check expects the meeting still at 1440; after the
  // accepted placement at 1130 that check would no longer prove a refusal.
  for (const auto& un : cas) {
    EXPECT_EQ(FService->Placer(rencontre, un.Etat, un.Place, 0, {}), un.Accepte)
        << static_cast<int>(un.Etat) << " " << un.Place;
    if (!un.Accepte) EXPECT_EQ(Place(rencontre), 1440u);
  }
  // An unknown meeting is an exception, not a false return as for a place that is refused.
  EXPECT_THROW(FService->Placer(4242, Pose, 1030, 0, {}), EExceptionArticleInexistant);
}

// The 20 minutes from 1030 meet two obstacles: a free meeting of the same teacher at 1030 and a
// locked one of the same mother at 1040. The lock alone refuses the whole request, and the free
// meeting must not have moved by then, or a refusal would leave the timetable half changed.
TEST_F(ServiceRencontreDirect, FairePlaceVerifieToutAvantDeDeplacer) {
  const uint32_t rencontre = FBase.Rencontre(20, {FBase.Mere});
  const uint32_t libre = FBase.Rencontre(10, {}, Pose, 1030);
  const uint32_t autreProf = FBase.Professeur("Durand");
  const uint32_t verrouillee = FBase.Rencontre(10, {FBase.Mere}, Impose, 1040, autreProf);
  EXPECT_FALSE(FService->FairePlace(rencontre, 1030, 20, false));
  EXPECT_EQ(Place(libre), 1030u);
  EXPECT_EQ(Etat(verrouillee), Impose);
  // Placer without options follows the same rule and also leaves the free meeting in place.
  EXPECT_FALSE(FService->Placer(rencontre, Pose, 1030, 0, {}));
  EXPECT_EQ(Place(libre), 1030u);
  EXPECT_TRUE(FService->FairePlace(rencontre, 1030, 20, true));
  EXPECT_EQ(Place(libre), 1440u);
  EXPECT_EQ(Place(verrouillee), 1440u);
}

// The teacher's PasRencontre takes the meeting off the timetable and makes it optional. Afterwards
// EstIndispensable follows both wishes: Souhaite from the teacher keeps it true even when the
// pupil says Facultatif, and it falls once both say Facultatif.
TEST_F(ServiceRencontreDirect, PasDeRencontreDeplaceEtRendFacultative) {
  const uint32_t rencontre = FBase.Rencontre(10, {}, Pose, 1030);
  FService->ModifierVoeuProfesseur(rencontre, PasRencontre);
  EXPECT_EQ(Place(rencontre), 1440u);
  EXPECT_FALSE(FBase.Ligne(rencontre).EstIndispensable);
  FService->ModifierVoeuProfesseur(rencontre, Souhaite);
  EXPECT_TRUE(FBase.Ligne(rencontre).EstIndispensable);
  FService->ModifierVoeuEleve(rencontre, Facultatif);
  EXPECT_TRUE(FBase.Ligne(rencontre).EstIndispensable);
  FService->ModifierVoeuProfesseur(rencontre, Facultatif);
  EXPECT_FALSE(FBase.Ligne(rencontre).EstIndispensable);
}

TEST_F(ServiceRencontreDirect, LaValidationDuVoeuTombeAvecLeVoeu) {
  const uint32_t rencontre = FBase.Rencontre(10, {});
  FService->ModifierValidationVoeuEleve(rencontre, true);
  // An unknown number is passed over without an exception here, unlike in Placer or Supprimer.
  FService->ModifierValidationVoeuEleve(4242, true);
  EXPECT_TRUE(FBase.Ligne(rencontre).ValidationVoeuEleve);
  // Changing the wish through this method clears the validation given to the earlier wish.
  FService->ModifierVoeuEleveEtValidation(rencontre, Indispensable);
  EXPECT_FALSE(FBase.Ligne(rencontre).ValidationVoeuEleve);
  EXPECT_EQ(FBase.Ligne(rencontre).VoeuEleve, Indispensable);
  // An empty list has nothing to change, and the returned result tests as false.
  EXPECT_FALSE(
      FService->ModifierVoeuEleveEtValidationTableau({}, Souhaite, 0, OOT_AnnulerSiErreur));
}

// The new start is 15 minutes after 1020, so 1020 becomes 1035 and 1030 becomes 1045. The two
// meetings share teacher and mother and still only touch after the move, and the locked one moves
// with its lock kept. The meeting of the other session must not follow.
TEST_F(ServiceRencontreDirect, UneSessionDecaleeDeQuinzeMinutesDecaleSesRencontres) {
  const uint32_t premiere = FBase.Rencontre(10, {FBase.Mere}, Pose, 1020);
  const uint32_t suivante = FBase.Rencontre(10, {FBase.Mere}, Impose, 1030);
  const uint32_t avantHeure = FBase.Rencontre(10, {}, Pose, 1060);
  const uint32_t autreSession = FBase.Session(900, 60);
  const uint32_t ailleurs = FBase.Rencontre(10, {}, Pose, 900, 0, autreSession);
  FService->RecalerPlaceApresModifDebutSession(FBase.SessionSoir, 1035);
  EXPECT_EQ(Place(premiere), 1035u);
  EXPECT_EQ(Place(suivante), 1045u);
  EXPECT_EQ(Etat(suivante), Impose);
  // 1075 to 1085 would straddle 18:00.
  EXPECT_EQ(Place(avantHeure), 1440u);
  EXPECT_EQ(Place(ailleurs), 900u);
}

// The meeting would move to 1035 and run to 1045, over the mother's unavailable minute 1040, so it
// is taken off the timetable instead.
TEST_F(ServiceRencontreDirect, UneSessionDecaleeDeplaceCeQuiTombeSurUneIndisponibilite) {
  const uint32_t rencontre = FBase.Rencontre(10, {FBase.Mere}, Pose, 1020);
  FBase.Indisponible(GR_Responsable, FBase.Mere, {1040});
  FService->RecalerPlaceApresModifDebutSession(FBase.SessionSoir, 1035);
  EXPECT_EQ(Place(rencontre), 1440u);
}

TEST_F(ServiceRencontreDirect, UneSessionDecaleeGardeSesRencontresDesBords) {
  // The session runs 17:00 to 19:00: the meeting at one edge leaves its present span.
  const struct {
    uint32_t Debut;
    uint32_t AuBord;
    uint32_t Suivante;
  } cas[] = {{1005, 1020, 1040}, {1035, 1130, 1110}};
  // A start of 1005 takes 1020 to 1005, before the present start; a start of 1035 takes 1130 to
  // 1145, after the present end of 1140. Both passes measure from 1020, so the first call must not
  // have stored 1005 as the session's start.
  for (const auto& un : cas) {
    const uint32_t auBord = FBase.Rencontre(10, {}, Pose, un.AuBord);
    const uint32_t suivante = FBase.Rencontre(10, {}, Pose, un.Suivante);
    FService->RecalerPlaceApresModifDebutSession(FBase.SessionSoir, un.Debut);
    EXPECT_EQ(Place(auBord), un.AuBord + un.Debut - 1020) << un.Debut;
    EXPECT_EQ(Place(suivante), un.Suivante + un.Debut - 1020) << un.Debut;
    // Removes this pass's meetings, or the next call would shift them again together with the new
    // ones.
    FService->Supprimer(auBord);
    FService->Supprimer(suivante);
  }
  // Past the present end, a hard unavailability is still seen.
  const uint32_t indisponible = FBase.Rencontre(10, {FBase.Mere}, Pose, 1130);
  FBase.Indisponible(GR_Responsable, FBase.Mere, {1150});
  // The meeting at 1130 would run from 1145 to 1155, which covers the unavailable minute 1150.
  FService->RecalerPlaceApresModifDebutSession(FBase.SessionSoir, 1035);
  EXPECT_EQ(Place(indisponible), 1440u);
}

TEST_F(ServiceRencontreDirect, UneDureeNulleEstRefuseeAvantToutChangement) {
  const uint32_t rencontre = FBase.Rencontre(10, {}, Pose, 1030);
  // The 99 is a leftover from the caller: the equality further down holds only if ModifierDurees
  // replaces the list instead of adding to it.
  std::vector<uint32_t> refusees{99};
  try {
    FService->ModifierDurees({rencontre}, 0, refusees);
    // Reached only if no exception came, so a silent acceptance of 0 fails the test.
    FAIL();
  } catch (const EArgumentInvalide& erreur) {
    EXPECT_STREQ(erreur.what(), "durée nulle");
  }
  EXPECT_EQ(FBase.Ligne(rencontre).Duree, 10u);
  const uint32_t verrouillee = FBase.Rencontre(10, {}, Impose, 1100);
  // Three outcomes in one call: the free meeting takes 15 minutes, the unknown number is passed
  // over without being reported, and the locked meeting keeps its 10 minutes and is the only one
  // reported.
  FService->ModifierDurees({rencontre, 4242, verrouillee}, 15, refusees);
  EXPECT_EQ(refusees, Numeros{verrouillee});
  EXPECT_EQ(FBase.Ligne(rencontre).Duree, 15u);
  EXPECT_EQ(FBase.Ligne(verrouillee).Duree, 10u);
}

TEST_F(ServiceRencontreDirect, UneRencontreAllongeeNeChevauchePasLaSuivante) {
  // The teacher's next meeting starts where the lengthened one would still run.
  const struct {
    TypeEtatCours EtatSuivante;
    bool Accepte;
  } cas[] = {{Pose, true}, {Impose, false}};
  // From 1030, 20 minutes reach 1050, over the next meeting at 1040. A free one is pushed to 1440;
  // a locked one wins, so the lengthened meeting keeps 10 minutes and is reported as refused.
  for (const auto& un : cas) {
    const uint32_t rencontre = FBase.Rencontre(10, {}, Pose, 1030);
    const uint32_t suivante = FBase.Rencontre(10, {}, un.EtatSuivante, 1040);
    std::vector<uint32_t> refusees;
    FService->ModifierDurees({rencontre}, 20, refusees);
    EXPECT_EQ(refusees.empty(), un.Accepte) << static_cast<int>(un.EtatSuivante);
    EXPECT_EQ(FBase.Ligne(rencontre).Duree, un.Accepte ? 20u : 10u);
    EXPECT_EQ(Place(suivante), un.Accepte ? 1440u : 1040u);
    FService->Supprimer(rencontre);
    FService->Supprimer(suivante);
  }
  // Placed from nowhere with a longer span than it had.
  const uint32_t aPlacer = FBase.Rencontre(10, {FBase.Mere});
  const uint32_t autreProf = FBase.Professeur("Durand");
  const uint32_t memeMere = FBase.Rencontre(10, {FBase.Mere}, Impose, 1045, autreProf);
  // 1030 + 20 = 1050 overlaps the mother's locked meeting at 1045 and is refused. With 15 minutes
  // the end is exactly 1045, which is accepted: an end may equal the next start.
  EXPECT_FALSE(FService->Placer(aPlacer, Pose, 1030, 20, {}));
  EXPECT_EQ(Place(aPlacer), 1440u);
  EXPECT_EQ(Place(memeMere), 1045u);
  EXPECT_TRUE(FService->Placer(aPlacer, Pose, 1030, 15, {}));
}

// Clearing a session needs no option for locks: a locked meeting is taken off like the others, and
// one in EnEchec returns to APoser so that it can be placed again.
TEST_F(ServiceRencontreDirect, DepositionnerLaSessionRemetAussiLesEchecsAPoser) {
  const uint32_t echec = FBase.Rencontre(10, {}, EnEchec);
  const uint32_t verrouillee = FBase.Rencontre(10, {}, Impose, 1100);
  FService->DepositionnerSession(FBase.SessionSoir);
  for (uint32_t rencontre : {echec, verrouillee}) {
    EXPECT_EQ(Etat(rencontre), APoser) << rencontre;
    EXPECT_EQ(Place(rencontre), 1440u) << rencontre;
  }
}

TEST_F(ServiceRencontreDirect, DepositionnerHorsSessionNeTouchePasAuxAutres) {
  const uint32_t dedans = FBase.Rencontre(10, {}, Pose, 1030);
  // Runs from 1135 to 1145, past the end at 1140. Being locked does not keep it in place.
  const uint32_t debordante = FBase.Rencontre(10, {}, Impose, 1135);
  FService->DepositionnerHorsSession(FBase.SessionSoir);
  EXPECT_EQ(Place(dedans), 1030u);
  EXPECT_EQ(Place(debordante), 1440u);
  FService->DepositionnerSession(FBase.SessionSoir);
  EXPECT_EQ(Place(dedans), 1440u);
  EXPECT_THROW(FService->DepositionnerSession(4242), EExceptionArticleInexistant);
}

// What happens depends on the guardians left: with two, only the link of the one named goes; with
// one, the meeting itself is deleted.
TEST_F(ServiceRencontreDirect, LaSuppressionEmporteLesLiens) {
  const uint32_t seule = FBase.Rencontre(10, {FBase.Mere});
  const uint32_t aDeux = FBase.Rencontre(10, {FBase.Mere, FBase.Pere});
  auto& liens = FBase.Table<TXiRelationRencontreResponsable>();
  FService->SupprimerOuDetacherResponsable(aDeux, FBase.Pere);
  EXPECT_TRUE(FBase.Table<TXiRencontre>().ArticleExiste(aDeux));
  EXPECT_EQ(liens.ResponsablesDeRencontre(aDeux), Numeros{FBase.Mere});
  FService->SupprimerOuDetacherResponsable(seule, FBase.Mere);
  EXPECT_FALSE(FBase.Table<TXiRencontre>().ArticleExiste(seule));
  // Sets a subject first, so that the check on the subject links after the deletion has something
  // to prove.
  FService->ModifierMatiere(aDeux, FBase.MatiereVide);
  FService->Supprimer(aDeux);
  EXPECT_FALSE(FBase.Table<TXiRencontre>().ArticleExiste(aDeux));
  EXPECT_TRUE(liens.RelationsDeRencontre(aDeux).empty());
  EXPECT_TRUE(FBase.Table<TXiRelationRencontreMatiere>().NumerosDeRencontre(aDeux).empty());
  EXPECT_THROW(FService->Supprimer(aDeux), EExceptionArticleInexistant);
}

// The copy gets its own number and keeps the subject link, but it starts off the timetable and
// without guardians.
TEST_F(ServiceRencontreDirect, LeDupliquatNestNiPlaceNiAccompagne) {
  const uint32_t source = FBase.Rencontre(10, {FBase.Mere}, Pose, 1030);
  FService->ModifierMatiere(source, FBase.MatiereVide);
  uint32_t copie = 0;
  FService->Dupliquer(source, copie);
  EXPECT_NE(copie, source);
  EXPECT_EQ(Place(copie), 1440u);
  EXPECT_EQ(Etat(copie), APoser);
  EXPECT_TRUE(FBase.Table<TXiRelationRencontreResponsable>().RelationsDeRencontre(copie).empty());
  EXPECT_EQ(FBase.Table<TXiRelationRencontreMatiere>().NumerosDeRencontre(copie).size(), 1u);
}

TEST_F(ServiceRencontreDirect, LaFacadeAtteintLeServiceDeSaBase) {
  const uint32_t rencontre = FBase.Rencontre(10, {}, Impose, 1030);
  // The facade looks for the direct service in the list it was created with. With this empty list
  // the call must throw and leave the row untouched; with FListe, where the fixture created the
  // service, the same call works.
  TListeProxiesServicesInvocables vide;
  const TRef<TAPIRencontre> orpheline =
      TServiceInvocable::CreerService<TAPIRencontre>(vide, *FBase.Image, *FBase.Base);
  EXPECT_THROW(orpheline->Deposer(rencontre, {cRencontreDeposerVerrous}), Exception);
  EXPECT_EQ(Place(rencontre), 1030u);

  const TRef<TAPIRencontre> facade =
      TServiceInvocable::CreerService<TAPIRencontre>(FListe, *FBase.Image, *FBase.Base);
  EXPECT_FALSE(facade->Deposer(rencontre, {}));
  EXPECT_TRUE(facade->Deposer(rencontre, {cRencontreDeposerVerrous}));
  EXPECT_EQ(Place(rencontre), 1440u);
  EXPECT_EQ(Etat(rencontre), APoser);
  // Seeded with the meeting itself, so the list is empty afterwards only if the facade passes the
  // cleared list back.
  std::vector<uint32_t> refusees{rencontre};
  facade->ModifierDurees({rencontre}, 20, refusees);
  EXPECT_TRUE(refusees.empty());
  EXPECT_EQ(FBase.Ligne(rencontre).Duree, 20u);
}

TEST_F(ServiceRencontreDirect, LesDeuxResponsablesLegauxSeSeparentPuisSeReunissent) {
  uint32_t rang = 0;
  for (uint32_t responsable : {FBase.Mere, FBase.Pere}) {
    TypeRelationEleveResponsable lien;
    lien.Ident = FBase.NouvelIdent();
    lien.NumeroEleve = FBase.Eleve;
    lien.NumeroResponsable = responsable;
    lien.ResponsableLegal = ++rang;
    // The qualified name calls TCustomXi's own Creer, whatever Creer the table class may declare.
    FBase.Table<TXiRelationEleveResponsable>().TCustomXi::Creer(&lien);
  }
  const uint32_t ensemble = FBase.Rencontre(10, {FBase.Mere, FBase.Pere}, Pose, 1030);
  auto& liens = FBase.Table<TXiRelationRencontreResponsable>();
  // The original meeting stays with the mother, who has rank 1, and the father gets a new one that
  // is not yet placed.
  FService->SeparerResponsablesDElevePourSession(FBase.Eleve, FBase.SessionSoir);
  EXPECT_EQ(liens.ResponsablesDeRencontre(ensemble), Numeros{FBase.Mere});
  const Numeros duPere =
      liens.RencontresDeResponsablePourEleve(FBase.Pere, FBase.Eleve, FBase.SessionSoir);
  // Stops the test here if the size is wrong, since the next lines read element 0.
  ASSERT_EQ(duPere.size(), 1u);
  EXPECT_NE(duPere[0], ensemble);
  EXPECT_EQ(Place(duPere[0]), 1440u);

  // Joining again deletes the father's meeting and puts him back on the original, which keeps its
  // place at 1030.
  FService->ReunirResponsablesDElevePourSession(FBase.Eleve, FBase.SessionSoir);
  EXPECT_FALSE(FBase.Table<TXiRencontre>().ArticleExiste(duPere[0]));
  EXPECT_EQ(liens.ResponsablesDeRencontre(ensemble), (Numeros{FBase.Mere, FBase.Pere}));
  EXPECT_EQ(Place(ensemble), 1030u);
}

TEST_F(ServiceRencontreDirect, UnNouveauResponsableNePrendQueLesRencontresAVenir) {
  // Fixes the clock at day 46000.5, between the two session days 45990 and 46001. With the real
  // clock the split into past and future would depend on the day the test runs.
  FService->SetMaintenant([] { return 46000.5; });
  const uint32_t passee = FBase.Session(1020, 120);
  TypeSessionRencontre jour = FBase.Table<TXiSessionRencontre>().Donnees(passee);
  jour.Jour = 45990;
  FBase.Table<TXiSessionRencontre>().TCustomXi::Modifier(passee, &jour);
  TypeSessionRencontre demain = FBase.Table<TXiSessionRencontre>().Donnees(FBase.SessionSoir);
  demain.Jour = 46001;
  FBase.Table<TXiSessionRencontre>().TCustomXi::Modifier(FBase.SessionSoir, &demain);
  const uint32_t ancienne = FBase.Rencontre(10, {FBase.Mere}, Pose, 1030, 0, passee);
  const uint32_t aVenir = FBase.Rencontre(10, {FBase.Mere}, Pose, 1030);
  const uint32_t tante = FBase.Responsable("Tante");
  // The replaced meeting runs from 1030 to 1040 and covers this minute, so the change of guardian
  // also takes it off the timetable.
  FBase.Indisponible(GR_Responsable, tante, {1035});
  FService->RemplacerResponsableAVenirDEleve(FBase.Eleve, FBase.Mere, tante);
  auto& liens = FBase.Table<TXiRelationRencontreResponsable>();
  EXPECT_EQ(liens.ResponsablesDeRencontre(ancienne), Numeros{FBase.Mere});
  EXPECT_EQ(liens.ResponsablesDeRencontre(aVenir), Numeros{tante});
  EXPECT_EQ(Place(ancienne), 1030u);
  EXPECT_EQ(Place(aVenir), 1440u);
  EXPECT_THROW(FService->RemplacerResponsableAVenirDEleve(FBase.Eleve, 4242, tante),
               EExceptionArticleInexistant);
}

TEST_F(ServiceRencontreDirect, LesMatieresChoisiesSePosentSurLesLiens) {
  const uint32_t rencontre = FBase.Rencontre(10, {});
  const uint32_t maths = FBase.Matiere("Maths");
  const uint32_t francais = FBase.Matiere("Français");
  const uint32_t histoire = FBase.Matiere("Histoire");
  FService->ModifierMatiere(rencontre, maths);
  auto& matieres = FBase.Table<TXiRelationRencontreMatiere>();
  // Collects the chosen subject of each link of the meeting, where 0 means no choice. The list is
  // sorted, so expected values must be written in ascending number order.
  auto utilisateurs = [&] {
    Numeros choisies;
    for (uint32_t lien : matieres.NumerosDeRencontre(rencontre))
      choisies.push_back(matieres.Donnees(lien).NumeroMatiereUtilisateur);
    std::sort(choisies.begin(), choisies.end());
    return choisies;
  };
  // Two chosen subjects need two links, although the meeting had one subject before.
  FService->ModifierMatieresUtilisateur(rencontre, {francais, histoire}, {});
  EXPECT_EQ(utilisateurs(), (Numeros{francais, histoire}));
  // Only the empty subject clears the choice; the extra link without subject goes.
  FService->ModifierMatieresUtilisateur(rencontre, {FBase.MatiereVide}, {});
  EXPECT_EQ(utilisateurs(), Numeros{0});
  FService->ModifierMatieresUtilisateur(rencontre, {histoire}, {});
  EXPECT_EQ(utilisateurs(), Numeros{histoire});
  // Maths is the subject the meeting already has, so choosing it is stored as 0, like no choice.
  FService->ModifierMatieresUtilisateur(rencontre, {maths}, {});
  EXPECT_EQ(utilisateurs(), Numeros{0});
}

TEST(InterfaceRencontreDirect, IdentiteEtRangsDesMethodes) {
  const TTableServiceInvocable& table = IServiceRencontreDirect::Table();
  EXPECT_EQ(IServiceRencontreDirect::IID, TGUID::Depuis("{A1ECB47B-77AA-43AA-87F3-15C23275C1B4}"));
  EXPECT_EQ(TGUID::Depuis(kGuidIServiceSessionRencontre),
            TGUID::Depuis("{A182680C-8369-466F-94E7-B557E8FC70F8}"));
  EXPECT_EQ(TGUID::Depuis(kGuidIServiceDisponibiliteRencontre),
            TGUID::Depuis("{815E7F42-1C18-426A-B1CF-06DA31F62822}"));
  // The interface's own methods start at rank 3, so the 39 of them end at rank 41. Adding,
  // removing or moving one shifts the ranks after it and fails here; the size is asserted first
  // because the loop below indexes the table.
  ASSERT_EQ(table.Methodes.size(), 3u + 39u);
  const struct {
    size_t Rang;
    const char* Nom;
  } rangs[] = {{3, "CreerSurModele"},
               {11, "Placer"},
               {12, "FairePlace"},
               {29, "RemplacerResponsableAVenirDEleve"},
               {37, "RecalerPlaceApresModifDebutSession"},
               {41, "SupprimerOuDetacherResponsableTableau"}};
  for (const auto& rang : rangs) EXPECT_EQ(table.Methodes[rang.Rang].Nom, rang.Nom);
}

}  // namespace
}  // namespace calvane
