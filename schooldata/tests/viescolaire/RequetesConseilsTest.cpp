#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {
namespace {

using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;
using Numeros = std::vector<uint32_t>;

// Ten one-hour slots Monday to Friday; week 3 runs from Monday 15 September 2025. Sessions
// have the timetable's granularity and ten session slots a day from the day's start unless a
// test says otherwise; teacher DUPONT, room S1, classes 3A and 3B.
class RequetesConseilsTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesConseilsTest() {
    F3A = NouvelleClasse("3A");
    F3B = NouvelleClasse("3B");
    FSalle = NouvelleSalle("S1");
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 700;
    professeur.Nom = "DUPONT";
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    Conseils().SetMaintenant([this] { return FMaintenant; });
  }

  TRequetesConseils& Conseils() { return Requetes<TRequetesConseils>(); }
  TRequetesSessionsConseil& Sessions() { return Requetes<TRequetesSessionsConseil>(); }

  uint32_t Session(TDateTime ADebut, TDateTime AFin, uint32_t APeriode = 0,
                   uint32_t APlaceRelative = 0) {
    TypeSessionConseil session;
    session.Ident = 800 + ++FNombre;
    session.Libelle = "Session " + std::to_string(FNombre);
    session.DateDebut = ADebut;
    session.DateFin = AFin;
    session.PlaceRelativeAZav = APlaceRelative;
    session.PlacesParSequence = 1;
    session.DureeParJour = 10;
    session.NumeroPeriodeNotation = APeriode;
    // Rows written without their references carry their identity.
    return Table<TXiSessionConseil>().TCustomXi::Creer(&session);
  }
  // A council course at the session place, of two places, and its council.
  uint32_t Conseil(uint32_t ASession, uint32_t APlace, TypeEtatCours AEtat = Pose,
                   uint32_t AClasse = 0) {
    const uint32_t cours = NouveauCours(APlace, SemainesBaseXiMrv(1, 44));
    TypeCours article = Table<TXiCours>().Donnees(cours);
    article.StatutCours = ConseilDeClasse;
    article.Etat = AEtat;
    Table<TXiCours>().Modifier(cours, article);
    if (AClasse != 0) Lien(cours, TypeGenreRessource::Classe, AClasse);
    TypeConseilDeClasse conseil = Table<TXiConseilDeClasse>().NouvelArticle();
    conseil.NumeroSession = ASession;
    conseil.NumeroCours = cours;
    return Table<TXiConseilDeClasse>().Creer(conseil);
  }
  uint32_t CoursDe(uint32_t AConseil) {
    return Table<TXiConseilDeClasse>().Donnees(AConseil).NumeroCours;
  }
  uint32_t LienObligatoire(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                           bool AObligatoire = true) {
    const uint32_t lien = Lien(ACours, AGenre, ANumero);
    TypeRelationCoursRessource relation = Table<TXiRelationCoursRessource>().Donnees(lien);
    relation.RessourceObligatoire = AObligatoire;
    Table<TXiRelationCoursRessource>().Modifier(lien, relation);
    return lien;
  }
  uint32_t Personnel(std::string ANom, bool APresident) {
    auto& profils = Table<TXiAutorisationPersonnel>();
    if (FProfilPersonnel == 0) {
      TypeAutorisationPersonnel profil = profils.NouvelArticle();
      profil.Ident = 750;
      profil.Libelle = "Direction";
      FProfilPersonnel = profils.TCustomXi::Creer(&profil);
    }
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = 760 + ++FNombre;
    personnel.Nom = std::move(ANom);
    personnel.NumeroAutorisation = FProfilPersonnel;
    personnel.PresidentConseil = APresident;
    return Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
  }
  uint32_t Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                     bool AObligatoire = true) {
    TypeConvocationConseil convocation;
    convocation.NumeroConseil = AConseil;
    convocation.GenreConvoque = AGenre;
    convocation.NumeroConvoque = APersonne;
    convocation.EstObligatoire = AObligatoire;
    return Table<TXiConvocationConseil>().Creer(convocation);
  }

  const TDateTime FLundi = LundiBaseXiMrv(3);
  TDateTime FMaintenant = LundiBaseXiMrv(1);
  uint32_t F3A = 0;
  uint32_t F3B = 0;
  uint32_t FSalle = 0;
  uint32_t FProfesseur = 0;
  uint32_t FProfilPersonnel = 0;
  int FNombre = 0;
};

TEST_F(RequetesConseilsTest, ACouncilHasOnePresidentConvocationAndEachPersonOnceARole) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t conseil = Conseil(session, 3);
  const uint32_t president = Personnel("LEROY", true);
  const uint32_t autre = Personnel("MOREAU", true);
  const uint32_t eleve1 = NouvelEleve("MARTIN");
  const uint32_t eleve2 = NouvelEleve("DURAND");
  const uint32_t convocation = Convoquer(conseil, GCC_President, president);
  EXPECT_THROW(Convoquer(conseil, GCC_President, autre), EExceptionCreationImpossible);
  const uint32_t premier = Convoquer(conseil, GCC_Eleve, eleve2);
  const uint32_t second = Convoquer(conseil, GCC_Eleve, eleve1);
  EXPECT_THROW(Convoquer(conseil, GCC_Eleve, eleve1), EExceptionCreationImpossible);
  const uint32_t personnel = Convoquer(conseil, GCC_AutrePersonnel, autre, false);
  auto& convocations = Table<TXiConvocationConseil>();
  EXPECT_EQ(convocations.ChercherConvocation(GCC_Eleve, eleve1, conseil), second);
  EXPECT_EQ(convocations.ChercherConvocation(GCC_Responsable, eleve1, conseil), 0u);
  EXPECT_EQ(convocations.ConvocationsDeConseil(conseil),
            (Numeros{convocation, premier, second, personnel}));
  EXPECT_EQ(convocations.ConvoquesDeConseil(conseil, GCC_Eleve), (Numeros{eleve2, eleve1}));
  // A president is a staff member: a pupil's number names no one there.
  EXPECT_THROW(Convoquer(Conseil(session, 13), GCC_President, 99), Exception);
}

TEST_F(RequetesConseilsTest, ThePresidentIsConvokedMandatorilyAndMayPreside) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  struct Cas {
    const char* Nom;
    bool MayPreside;
    bool Mandatory;
    bool IsPresident;
  };
  const Cas cas[] = {
      {"mandatory, may preside", true, true, true},
      {"without PresidentConseil", false, true, false},
      {"not mandatory", true, false, false},
  };
  uint32_t place = 0;
  for (const Cas& c : cas) {
    const uint32_t conseil = Conseil(session, place += 10);
    const uint32_t personnel = Personnel(c.Nom, c.MayPreside);
    const uint32_t convocation = Convoquer(conseil, GCC_President, personnel, c.Mandatory);
    uint32_t trouvee = 99;
    EXPECT_EQ(Conseils().EstPresidentDeConseil(personnel, conseil, trouvee), c.IsPresident)
        << c.Nom;
    EXPECT_EQ(trouvee, convocation) << c.Nom;
    EXPECT_EQ(Conseils().PresidentDeConseil(conseil, trouvee), c.IsPresident ? personnel : 0u)
        << c.Nom;
    EXPECT_EQ(trouvee, c.IsPresident ? convocation : 0u) << c.Nom;
    EXPECT_EQ(Conseils().EstPersonnelConvoque(personnel, conseil), c.IsPresident) << c.Nom;
  }
}

TEST_F(RequetesConseilsTest, APersonsCouncilsFollowTheRolesAndTheSession) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t suivante = Session(FLundi + 21, FLundi + 25);
  const uint32_t conseil1 = Conseil(session, 3);
  const uint32_t conseil2 = Conseil(session, 13);
  const uint32_t conseil3 = Conseil(suivante, 3);
  const uint32_t personnel = Personnel("LEROY", true);
  Convoquer(conseil1, GCC_AutrePersonnel, personnel, false);
  Convoquer(conseil2, GCC_President, personnel);
  const uint32_t tard = Convoquer(conseil3, GCC_AutrePersonnel, personnel);
  const TypeGenresConvocationConseil tous{GCC_President, GCC_AutrePersonnel};
  EXPECT_EQ(Conseils().ConseilsDePersonne(session, tous, false, personnel),
            (Numeros{conseil2, conseil1}));
  EXPECT_EQ(Conseils().ConseilsDePersonne(session, tous, true, personnel), (Numeros{conseil2}));
  EXPECT_EQ(Conseils().ConseilsDePersonne(session, {GCC_Eleve}, false, personnel), Numeros{});
  EXPECT_EQ(
      Conseils().ConvocationsDePersonneDepuis(GCC_AutrePersonnel, personnel, FLundi + 5).Items(),
      (Numeros{tard}));
  EXPECT_EQ(Table<TXiConvocationConseil>().ConvocationsDePersonneDansSession(suivante, personnel,
                                                                             GCC_AutrePersonnel),
            (Numeros{tard}));
}

TEST_F(RequetesConseilsTest, ACourseWithoutDisturbingRowIsCancelledAndCandidatesAreOrdinary) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t conseil = Conseil(session, 3);
  const uint32_t cours = NouveauCours(2, SemainesBaseXiMrv(1, 44));
  const uint32_t pere = NouveauCours(4, SemainesBaseXiMrv(1, 44));
  TypeCours article = Table<TXiCours>().Donnees(pere);
  article.Parente = CoursPere;
  Table<TXiCours>().Modifier(pere, article);
  auto& genants = Table<TXiCoursGenantSession>();
  EXPECT_EQ(genants.PrioriteDeCours(cours, session), pcgAnnule);
  TypeCoursGenantSession ligne;
  ligne.NumeroSession = session;
  ligne.NumeroCours = cours;
  ligne.Priorite = pcgNonObligatoire;
  const uint32_t numero = genants.Creer(ligne);
  EXPECT_EQ(genants.ChercherCoursGenant(session, cours), numero);
  EXPECT_EQ(genants.PrioriteDeCours(cours, session), pcgNonObligatoire);
  EXPECT_EQ(genants.CoursGenantsDeCours(cours), (Numeros{numero}));
  EXPECT_EQ(genants.NumerosCoursGenants(session), (Numeros{cours}));
  std::vector<uint32_t> candidats{42};
  genants.CoursCandidats(candidats);
  EXPECT_EQ(candidats, (Numeros{cours}));
  auto& maintenus = Table<TXiRelationConseilCoursMaintenu>();
  maintenus.Creer(TypeRelationConseilCoursMaintenu{0, conseil, cours});
  EXPECT_EQ(maintenus.CoursMaintenusDeConseil(conseil), (Numeros{cours}));
  EXPECT_THROW(maintenus.Creer(TypeRelationConseilCoursMaintenu{0, conseil, cours}),
               EExceptionCreationImpossible);
}

// Councils on Monday slots 3-4 of week 3; an ordinary course on Monday slots 2-3, weekly.
TEST_F(RequetesConseilsTest, ACourseDisturbsASessionByATeacherOrARoomOfACouncilAtItsTime) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t conseil = Conseil(session, 3);
  LienObligatoire(CoursDe(conseil), TypeGenreRessource::Classe, F3A);
  LienObligatoire(CoursDe(conseil), TypeGenreRessource::Professeur, FProfesseur);
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 701;
  professeur.Nom = "DURAND";
  const uint32_t autreProf = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  LienObligatoire(CoursDe(conseil), TypeGenreRessource::Professeur, autreProf, false);
  struct Cas {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    uint32_t Place;
    bool Genant;
    bool Chevauche;
  };
  const Cas cas[] = {
      {"the same teacher at its time", TypeGenreRessource::Professeur, FProfesseur, 2, true, true},
      {"only the same class", TypeGenreRessource::Classe, F3A, 2, false, true},
      {"a teacher by a non-mandatory link", TypeGenreRessource::Professeur, autreProf, 2, false,
       false},
      {"the same teacher at another time", TypeGenreRessource::Professeur, FProfesseur, 6, false,
       false},
  };
  for (const Cas& c : cas) {
    const uint32_t cours = NouveauCours(c.Place, SemainesBaseXiMrv(1, 44));
    Lien(cours, c.Genre, c.Ressource);
    EXPECT_EQ(Conseils().EstCoursGenant(cours, session), c.Genant) << c.Nom;
    TypePlaceEtDuree placement = Table<TXiCours>().PlaceEtDuree(cours);
    EXPECT_EQ(Conseils().PlacementChevaucheConseils(c.Genre, c.Ressource, true, placement),
              c.Chevauche)
        << c.Nom;
  }
  EXPECT_FALSE(Conseils().EstCoursGenant(CoursDe(conseil), session));
}

TEST_F(RequetesConseilsTest, CollisionsGiveTheWeeksOverallAndPerCouncil) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t mardi = Session(FLundi + 8, FLundi + 8);
  const uint32_t conseil1 = Conseil(session, 3);
  const uint32_t conseil2 = Conseil(session, 2);
  const uint32_t conseil3 = Conseil(mardi, 3);
  for (uint32_t conseil : {conseil1, conseil2, conseil3})
    LienObligatoire(CoursDe(conseil), TypeGenreRessource::Professeur, FProfesseur);
  const uint32_t cours = NouveauCours(2, SemainesBaseXiMrv(1, 44));
  Lien(cours, TypeGenreRessource::Professeur, FProfesseur);
  MappingCardinalDomaine parConseil;
  const TypeDomaine semaines =
      Conseils().CollisionsAvecConseils(cours, TypeDomaine::Plein(), {session, mardi}, parConseil);
  EXPECT_EQ(semaines, SemainesBaseXiMrv(3, 3));
  EXPECT_EQ(parConseil.Count(), 2);
  EXPECT_EQ(parConseil.GetValue(conseil1), SemainesBaseXiMrv(3, 3));
  EXPECT_EQ(parConseil.GetValue(conseil2), SemainesBaseXiMrv(3, 3));
  EXPECT_FALSE(parConseil.HasKey(conseil3));
  EXPECT_EQ(Conseils().CollisionsAvecConseils(cours, TypeDomaine::Plein()), semaines);
  // The Tuesday session is met by the weekly placement, though no occurrence falls in it.
  TypePlaceEtDuree placement = Table<TXiCours>().PlaceEtDuree(cours);
  EXPECT_EQ(Conseils().SessionsDePlacement(placement), (Numeros{session, mardi}));
  placement.Domaine = SemainesBaseXiMrv(10, 12);
  EXPECT_EQ(Conseils().SessionsDePlacement(placement), Numeros{});
}

TEST_F(RequetesConseilsTest, DisturbingCoursesSharingATeacherOrARoomWithTheCouncil) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t conseil = Conseil(session, 3);
  LienObligatoire(CoursDe(conseil), TypeGenreRessource::Professeur, FProfesseur);
  LienObligatoire(CoursDe(conseil), TypeGenreRessource::Salle, FSalle);
  LienObligatoire(CoursDe(conseil), TypeGenreRessource::Classe, F3A);
  const uint32_t parSalle = NouveauCours(12, SemainesBaseXiMrv(1, 44));
  Lien(parSalle, TypeGenreRessource::Salle, FSalle);
  const uint32_t parClasse = NouveauCours(22, SemainesBaseXiMrv(1, 44));
  Lien(parClasse, TypeGenreRessource::Classe, F3A);
  const uint32_t horsSession = NouveauCours(2, SemainesBaseXiMrv(10, 12));
  Lien(horsSession, TypeGenreRessource::Professeur, FProfesseur);
  const uint32_t parProf = NouveauCours(2, SemainesBaseXiMrv(1, 44));
  Lien(parProf, TypeGenreRessource::Professeur, FProfesseur);
  for (uint32_t cours : {parSalle, parClasse, horsSession, parProf}) {
    TypeCoursGenantSession ligne;
    ligne.NumeroSession = session;
    ligne.NumeroCours = cours;
    Table<TXiCoursGenantSession>().Creer(ligne);
  }
  EXPECT_EQ(Conseils().CoursGenantsPartageantRessource(conseil), (Numeros{parSalle, parProf}));
  EXPECT_EQ(Conseils().CoursGenantsPartageantRessource(0), Numeros{});
}

TEST_F(RequetesConseilsTest, AClassCouncilDateComesFromTheOneSessionOrTheEnteredDate) {
  auto& periodes = Table<TXiPeriodeNotation>();
  TypePeriodeNotation periode = periodes.NouvelArticle();
  periode.Libelle = "Trimestre 1";
  periode.OrigineCreation = OCPN_Pre_Trimestre1;
  const uint32_t trimestre = periodes.Creer(periode);
  periodes.DefinirPeriodePredefinie(trimestre, PremierTrimestre);
  const uint32_t session = Session(FLundi, FLundi + 4, trimestre);
  const uint32_t conseil = Conseil(session, 23, Pose, F3A);
  EXPECT_EQ(Conseils().DateConseilDeClasse(trimestre, F3A), FLundi + 2);
  TypeRelationPeriodeNotationClasse lien =
      Table<TXiRelationPeriodeNotationClasse>().NouvelArticle();
  lien.NumeroClasse = F3A;
  lien.NumeroPeriodeNotation = trimestre;
  lien.DateConseilSaisie = FLundi + 30;
  Table<TXiRelationPeriodeNotationClasse>().TCustomXi::Creer(&lien);
  // A second session in the period: no single council date, the entered date stands.
  Session(FLundi + 7, FLundi + 11, trimestre);
  EXPECT_EQ(Conseils().DateConseilDeClasseParSession(trimestre, F3A), 0);
  EXPECT_EQ(Conseils().DateConseilDeClasse(trimestre, F3A), FLundi + 30);
  EXPECT_EQ(Conseils().DateConseilDeClasse(trimestre, F3B), 0);
  (void)conseil;
}

TEST_F(RequetesConseilsTest, ACouncilOnTheSessionsLastDayIsPastFromThatDaysStart) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t dernierJour = Conseil(session, 48, Pose, F3A);
  const uint32_t nonPlace = Conseil(session, 0, APoser, F3A);
  const uint32_t lundi = Conseil(session, 8, Pose, F3B);
  FMaintenant = FLundi + 4;
  EXPECT_TRUE(Conseils().EstConseilPasse(dernierJour));
  EXPECT_TRUE(Conseils().EstConseilPasse(nonPlace));
  FMaintenant = FLundi + 3.5;
  EXPECT_FALSE(Conseils().EstConseilPasse(dernierJour));
  EXPECT_FALSE(Conseils().EstConseilPasse(nonPlace));
  EXPECT_EQ(Conseils().ConseilsAVenirDeClasse(F3A), (Numeros{dernierJour, nonPlace}));
  EXPECT_EQ(Conseils().ClassesDeSession(session).Items(), (Numeros{F3A, F3B}));
  (void)lundi;
}

// A session that starts on a Saturday: its day 0 is the Monday after, for councils and
// course occurrences alike.
TEST_F(RequetesConseilsTest, ASessionStartingOnAClosedDayBeginsOnItsFirstOpenDay) {
  const uint32_t session = Session(FLundi - 2, FLundi + 4);
  const uint32_t conseil = Conseil(session, 3);
  EXPECT_EQ(Conseils().DateConseil(conseil), FLundi);
  TypePlaceEtDuree lundi;
  lundi.Place = 3;
  lundi.Duree = 1;
  lundi.Domaine = SemainesBaseXiMrv(1, 44);
  const std::vector<TypePlaceEtDuree> occurrences =
      Sessions().OccurrencesDansSession(session, lundi).Items();
  ASSERT_EQ(occurrences.size(), 1u);
  EXPECT_EQ(occurrences.front().Place, 3u);
  EXPECT_TRUE(Conseils().ChevaucheConseil(occurrences.front().Place, 1, conseil));
}

TEST_F(RequetesConseilsTest, PlacedCouncilsOutsideTheDatesGoToTheirList) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t lundiPose = Conseil(session, 3, Pose);
  const uint32_t mardiImpose = Conseil(session, 13, Impose);
  const uint32_t vendrediImpose = Conseil(session, 43, Impose);
  const uint32_t nonPlace = Conseil(session, 3, APoser);
  TypeRequeteConseilsHorsDates requete;
  requete.PremiereDate = FLundi + 2;
  requete.DerniereDate = FLundi + 3.75;
  requete.ListeA = {99};
  Sessions().ConseilsHorsDates(requete, session, false);
  EXPECT_EQ(requete.ListeA, (Numeros{lundiPose}));
  EXPECT_EQ(requete.ListeB, (Numeros{mardiImpose, vendrediImpose}));
  Sessions().ConseilsHorsDates(requete, session, true);
  EXPECT_EQ(requete.ListeA, (Numeros{lundiPose, mardiImpose, vendrediImpose}));
  EXPECT_EQ(requete.ListeB, Numeros{});
  // A council whose course is gone cannot be dated.
  TypeConseilDeClasse orphelin = Table<TXiConseilDeClasse>().NouvelArticle();
  orphelin.NumeroSession = session;
  orphelin.NumeroCours = 999;
  Table<TXiConseilDeClasse>().TCustomXi::Creer(&orphelin);
  EXPECT_THROW(Sessions().ConseilsHorsDates(requete, session, true), EExceptionArticleInexistant);
  (void)nonPlace;
}

TEST_F(RequetesConseilsTest, UnavailabilitiesMarkOnlyThePlacesOfTheSet) {
  const uint32_t session = Session(FLundi, FLundi + 4);
  const uint32_t autre = Session(FLundi + 7, FLundi + 11);
  auto indisponible = [&](uint32_t ASession, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteParticipantConseil ligne;
    ligne.NumeroSession = ASession;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    ligne.GenreParticipant = PC_Professeur;
    ligne.NumeroParticipant = FProfesseur;
    Table<TXiIndisponibiliteParticipantConseil>().Creer(ligne);
  };
  indisponible(session, 3, 3);
  indisponible(session, 40, 33);
  indisponible(session, 31, 33);
  indisponible(session, 32, 34);
  indisponible(autre, 5, 6);
  // Stored beyond the set's last place: only its own places are marked.
  indisponible(session, 16380, 20000);
  TypePlacesSession places{};
  places[1] = 1u << 8;
  Requetes<TRequetesIndisponibiliteParticipantConseil>().AjouterPlacesIndisponibles(
      session, PC_Professeur, places, FProfesseur);
  TypePlacesSession attendu{};
  attendu[0] = (1u << 3) | (1u << 31);
  attendu[1] = (1u << 8) | 0x7u;
  attendu[511] = 0xFu << 28;
  EXPECT_EQ(places, attendu);
  TypePlacesSession inchange{};
  Requetes<TRequetesIndisponibiliteParticipantConseil>().AjouterPlacesIndisponibles(
      session, PC_Eleve, inchange, FProfesseur);
  EXPECT_EQ(inchange, TypePlacesSession{});
}

TEST_F(RequetesConseilsTest, ANewSessionOutsideTheYearStartsOnItsFirstDay) {
  auto& sessions = Table<TXiSessionConseil>();
  struct Cas {
    const char* Nom;
    TDateTime Aujourdhui;
    TDateTime Debut;
  };
  const Cas cas[] = {
      {"in the year", FLundi + 1.4, FLundi + 1},
      {"before the year", EncoderDate(2025, 8, 20), EncoderDate(2025, 9, 1)},
      {"after the year", EncoderDate(2026, 7, 20), EncoderDate(2025, 9, 1)},
  };
  for (const Cas& c : cas) {
    sessions.SetAujourdhuiPourEssai(c.Aujourdhui);
    const TypeSessionConseil session = sessions.NouvelArticle();
    EXPECT_EQ(session.DateDebut, c.Debut) << c.Nom;
    EXPECT_EQ(session.DateFin, c.Debut + 7) << c.Nom;
  }
}

}  // namespace
}  // namespace calvane
