/*
 * Checks the queries that date class councils and decide which agenda events a class, pupil,
 * parent, teacher, staff member or inspector gets. The fixture constructor builds one small
 * school. Helpers then add events, address them to a public, name an author, or change rights and
 * the state of the council's course. The query objects read those tables, so a test changes rows
 * first and asks afterwards. Dates are day numbers whose fraction is the time of day, and 0 stands
 * for no date.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/internet/Requetes_Agenda.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// A council session of week 3 (Monday 15 to Friday 19 September 2025), ten session slots a
// day whose slot 3 starts at 14:00 and slot 4 ends at 16:00; the council of 3A placed on
// Thursday at slot 3 for two slots; a pupil of 3A and 4C; a teacher of 3A and a staff member.
class RequetesAgendaTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The order of creation matters: a row needs the numbers of the rows it points at. The session
  // comes before its hours and the council, the council's course before the council, and each
  // rights profile before the person who carries it.
  RequetesAgendaTest() {
    F3A = NouvelleClasse("3A");
    F4C = NouvelleClasse("4C");
    FEleve = NouvelEleve("MARTIN");
    Membre(FEleve, TypeGenreRessource::Classe, F3A);
    TypeSessionConseil session;
    // Rows written without their references carry their identity.
    session.Ident = 901;
    session.Libelle = "Trimestre 1";
    // The session runs Monday to Friday, both days included: FLundi + 4 is the Friday. Five days
    // of ten slots give the 50 places below.
    session.DateDebut = FLundi;
    session.DateFin = FLundi + 4;
    session.PlacesParSequence = 1;
    session.DureeParJour = 10;
    session.PlacesDansSession = 50;
    // The qualified call goes to the base class's Creer with a pointer to the record, not to the
    // table's own Creer that takes the record. The teacher, the staff member and his link to 4C
    // are written the same way.
    FSession = Table<TXiSessionConseil>().TCustomXi::Creer(&session);
    // Hours are fractions of a day: 14.0 / 24 is 14:00, about 0.583. Only the start of slot 3 and
    // the end of slot 4 get a row, which is just what a two-slot council at slot 3 needs.
    Horaire(3, TypePositionPlage::H_Debut, 14.0 / 24);
    Horaire(4, TypePositionPlage::H_Fin, 16.0 / 24);
    // A place is the day times the slots per day plus the slot, with Monday as day 0: 3 * 10 + 3 =
    // 33 is Thursday, slot 3.
    FCoursConseil = NouveauCours(3 * 10 + 3, essai::SemainesBaseXiMrv(3, 3));
    TypeCours cours = Table<TXiCours>().Donnees(FCoursConseil);
    cours.StatutCours = ConseilDeClasse;
    Table<TXiCours>().Modifier(FCoursConseil, cours);
    // The council row names no class. 3A belongs to the council through this link on its course,
    // which is what ClassesDeConseil and ConseilsDeClasse are expected to find.
    Lien(FCoursConseil, TypeGenreRessource::Classe, F3A);
    TypeConseilDeClasse conseil = Table<TXiConseilDeClasse>().NouvelArticle();
    conseil.NumeroSession = FSession;
    conseil.NumeroCours = FCoursConseil;
    FConseil = Table<TXiConseilDeClasse>().Creer(conseil);

    auto& profils = Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Agenda";
    FProfil = profils.Creer(profil);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 902;
    professeur.Nom = "DUPONT";
    professeur.NumeroAutorisation = FProfil;
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    // This course is the teacher's one tie to 3A in the fixture. It is what makes 3A's events and
    // its council count as his own when his rights are restricted.
    FCoursProf = NouveauCours(kLundi, essai::SemainesBaseXiMrv(1, 44));
    Lien(FCoursProf, TypeGenreRessource::Professeur, FProfesseur);
    Lien(FCoursProf, TypeGenreRessource::Classe, F3A);

    TypeAutorisationPersonnel profilPersonnel = Table<TXiAutorisationPersonnel>().NouvelArticle();
    profilPersonnel.Ident = 903;
    profilPersonnel.Libelle = "Vie scolaire";
    FProfilPersonnel = Table<TXiAutorisationPersonnel>().TCustomXi::Creer(&profilPersonnel);
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = 904;
    personnel.Nom = "LEROY";
    personnel.NumeroAutorisation = FProfilPersonnel;
    FPersonnel = Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    // The staff member has no course, so this relation is what ties him to 4C. 3A is deliberately
    // left out of his links, which lets the restricted case tell the two classes apart.
    TypeRelationPersonnelRessource lien;
    lien.Ident = 905;
    lien.NumeroPersonnel = FPersonnel;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = F4C;
    Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&lien);
  }

  TRequetesAgenda& Agenda() { return Requetes<TRequetesAgenda>(); }
  TRequetesConseils& Conseils() { return Requetes<TRequetesConseils>(); }

  // Reads FSession, so it can be called only once the session has been created.
  void Horaire(uint32_t APlace, TypePositionPlage APosition, TDateTime AHoraire) {
    TypeHoraireSession horaire = Table<TXiHoraireSession>().NouvelArticle();
    horaire.NumeroSession = FSession;
    horaire.PlaceDansJour = APlace;
    horaire.PositionPlage = APosition;
    horaire.Horaire = AHoraire;
    Table<TXiHoraireSession>().Creer(horaire);
  }
  // Creates an event from 8:00 to 9:00 that has neither author nor addressee. APublics holds the
  // kinds of reader it is meant for, while the addressees are separate rows added by Adresser.
  // ARessource is the number of the linked object, here a council when AGenre is
  // GIE_ConseilDeClasse.
  uint32_t Evenement(TDateTime ADebut, TDateTime AFin, TypeListeInternetPublics APublics = {},
                     TypeGenreInternetEvenement AGenre = GIE_Autres, uint32_t ARessource = 0) {
    TypeInternetEvenement evenement = Table<TXiInternetEvenement>().NouvelArticle();
    evenement.Titre = "Evenement " + std::to_string(++FNombre);
    evenement.DateDeDebut = ADebut;
    evenement.DateDeFin = AFin;
    evenement.HeureDeDebut = 8.0 / 24;
    evenement.HeureDeFin = 9.0 / 24;
    evenement.ListePublics = APublics;
    evenement.Genre = AGenre;
    evenement.NumeroRessourceAgenda = ARessource;
    return Table<TXiInternetEvenement>().Creer(evenement);
  }
  // One call writes one addressing row, so an event for several classes takes several calls.
  // Repeating a call with the same three values throws, as the last test shows for a pupil.
  void Adresser(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t APublic) {
    TypeInternetRelationEvenementPublic relation;
    relation.NumeroInternetEvenement = AEvenement;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = APublic;
    Table<TXiInternetRelationEvenementPublic>().Creer(relation);
  }
  // The state is held by the course, not by the council row. Changing it here is enough to place
  // or unplace the council, and the council row itself stays untouched.
  void EtatConseil(TypeEtatCours AEtat) {
    TypeCours cours = Table<TXiCours>().Donnees(FCoursConseil);
    cours.Etat = AEtat;
    Table<TXiCours>().Modifier(FCoursConseil, cours);
  }
  // A profile holds two separate "only my events" rights, one for the web and one for teacher
  // mode. Both are set on each call so that a test can give them opposite values and see which one
  // a query obeys.
  void DroitsProfesseur(bool AAccesAgenda, bool AUniquementMesEvenementsWeb,
                        bool AUniquementMesEvenementsEnseignant) {
    TypeAutorisationProfesseur profil = Table<TXiAutorisationProfesseur>().Donnees(FProfil);
    profil.AutInternet.AccesAgenda = AAccesAgenda;
    profil.AutInternet.UniquementMesEvenements = AUniquementMesEvenementsWeb;
    profil.AutModeEnseignant.UniquementMesEvenements = AUniquementMesEvenementsEnseignant;
    Table<TXiAutorisationProfesseur>().Modifier(FProfil, profil);
  }
  void DroitsPersonnel(bool AConsulterAgenda, bool AUniquementMesEvenements) {
    TypeAutorisationPersonnel profil = Table<TXiAutorisationPersonnel>().Donnees(FProfilPersonnel);
    // Staff rights are kept per entry of Autorisations; only the MCP_Trv entry is changed, and the
    // queries in mode 4 are expected to follow it.
    profil.Autorisations[MCP_Trv].AutVieEtablissement.ConsulterAgenda = AConsulterAgenda;
    profil.Autorisations[MCP_Trv].AutVieEtablissement.UniquementMesEvenements =
        AUniquementMesEvenements;
    Table<TXiAutorisationPersonnel>().Modifier(FProfilPersonnel, profil);
  }
  // Hands back the number it was given, so that a call can wrap Evenement and still yield the
  // event's number.
  uint32_t Auteur(uint32_t AEvenement, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
    TypeInternetEvenement evenement = Table<TXiInternetEvenement>().Donnees(AEvenement);
    evenement.GenreIndividu = AGenre;
    evenement.NumeroIndividu = ANumero;
    Table<TXiInternetEvenement>().Modifier(AEvenement, evenement);
    return AEvenement;
  }

  static constexpr uint32_t kLundi = essai::kLundiBaseXiMrv;
  // In-class initialisers run before the constructor's body, so both dates can be used there.
  const TDateTime FLundi = essai::LundiBaseXiMrv(3);
  const TDateTime FJeudi = essai::LundiBaseXiMrv(3) + 3;
  uint32_t F3A = 0;
  uint32_t F4C = 0;
  uint32_t FEleve = 0;
  uint32_t FSession = 0;
  uint32_t FCoursConseil = 0;
  uint32_t FConseil = 0;
  uint32_t FProfil = 0;
  uint32_t FProfesseur = 0;
  uint32_t FCoursProf = 0;
  uint32_t FProfilPersonnel = 0;
  uint32_t FPersonnel = 0;
  int FNombre = 0;
};

// Day and hours come from different places: the day from the course's week and place, the hours
// from the session's rows for its first and last slots.
TEST_F(RequetesAgendaTest, APlacedCouncilGivesItsDayAndTheSessionsHours) {
  EXPECT_EQ(Conseils().DateConseil(FConseil), FJeudi);
  EXPECT_DOUBLE_EQ(Conseils().HeureDebutConseil(FConseil), 14.0 / 24);
  EXPECT_DOUBLE_EQ(Conseils().HeureFinConseil(FConseil), 16.0 / 24);
  EXPECT_DOUBLE_EQ(Conseils().DateHeureConseil(FConseil), FJeudi + 14.0 / 24);
  EXPECT_TRUE(Conseils().ConseilsDeClasse(F3A).IsEqual({FConseil}));
  EXPECT_EQ(Conseils().ConseilsDeClasse(F4C).Count(), 0);
  EXPECT_TRUE(Conseils().ClassesDeConseil(FConseil).IsEqual({F3A}));
  EXPECT_EQ(Table<TXiConseilDeClasse>().ConseilDeCours(FCoursConseil), FConseil);
  EXPECT_EQ(Table<TXiConseilDeClasse>().SessionDeConseil(FConseil), FSession);
  EXPECT_EQ(Table<TXiConseilDeClasse>().ConseilsDeSession(FSession), Numeros{FConseil});

  // A slot without an hour row is midnight; an unplaced council has neither date nor hours.
  TypeCours cours = Table<TXiCours>().Donnees(FCoursConseil);
  // Place 35 is still day 3 but slot 5, which has no hour row. The start hour therefore drops to 0
  // while the date stays Thursday, so an hour of 0 alone does not mean that the council is
  // unplaced.
  cours.Place = 3 * 10 + 5;
  Table<TXiCours>().Modifier(FCoursConseil, cours);
  EXPECT_EQ(Conseils().HeureDebutConseil(FConseil), 0);
  EXPECT_EQ(Conseils().DateConseil(FConseil), FJeudi);
  for (TypeEtatCours etat : {APoser, EnEchec}) {
    EtatConseil(etat);
    EXPECT_EQ(Conseils().DateConseil(FConseil), 0) << etat;
    EXPECT_EQ(Conseils().HeureFinConseil(FConseil), 0) << etat;
  }
  // An unknown council number gives 0 instead of throwing.
  EXPECT_EQ(Conseils().DateConseil(999), 0);
}

// A placed council is judged by its own start, an unplaced one by the last day of its session. An
// evening on Thursday therefore leaves an unplaced council open, while midnight on Friday closes
// it.
TEST_F(RequetesAgendaTest, ACouncilIsPastOnceItBeganOrItsSessionsLastDayCame) {
  TDateTime maintenant = 0;
  // The clock captures the local variable by reference, so assigning to it moves the time without
  // setting the clock again. The reference holds only as long as this test's body runs.
  Conseils().SetMaintenant([&maintenant] { return maintenant; });
  const struct {
    const char* Nom;
    TypeEtatCours Etat;
    TDateTime Maintenant;
    bool Passe;
  } cas[] = {
      {"placed, the day before", Pose, FJeudi - 1 + 0.9, false},
      {"placed, just before its hour", Pose, FJeudi + 13.9 / 24, false},
      {"placed, once begun", Pose, FJeudi + 14.1 / 24, true},
      {"unplaced in a running session", APoser, FJeudi + 0.9, false},
      {"unplaced, the session's last day at midnight", APoser, FLundi + 4, true},
  };
  for (const auto& c : cas) {
    EtatConseil(c.Etat);
    maintenant = c.Maintenant;
    EXPECT_EQ(Conseils().EstConseilPasse(FConseil), c.Passe) << c.Nom;
  }
  // A council that cannot be found counts as past, so a caller can't take this answer as proof
  // that the council exists.
  EXPECT_TRUE(Conseils().EstConseilPasse(999));
}

// The event's own dates are ten days after the Monday, outside the session. An answer of Thursday
// the 18th can then come only from the council, and an answer of the 25th only from the event.
TEST_F(RequetesAgendaTest, ACouncilEventFollowsItsCouncilAndReachesTheClassWithoutAddressing) {
  const uint32_t evenement =
      Evenement(FLundi + 10, FLundi + 10, {InternetPublic_Eleve}, GIE_ConseilDeClasse, FConseil);
  TDateTime debut = 0, fin = 0, heureDebut = 0, heureFin = 0;
  // The four results are output parameters that mean something only when the call returns true,
  // hence the assertion that stops the test.
  ASSERT_TRUE(Agenda().DatesEvenement(evenement, debut, fin, heureDebut, heureFin));
  EXPECT_EQ(debut, FJeudi);
  EXPECT_EQ(fin, FJeudi);
  EXPECT_DOUBLE_EQ(heureDebut, 14.0 / 24);
  EXPECT_DOUBLE_EQ(heureFin, 16.0 / 24);
  EXPECT_EQ(Agenda().ConseilDEvenement(evenement), FConseil);
  // No addressing row is written. The class is reached through the council's course and the pupil
  // through his membership of 3A, so 4C gets nothing.
  EXPECT_EQ(Agenda().EvenementsDePublic(F3A, InternetPublic_Classe, FJeudi, FJeudi),
            Numeros{evenement});
  EXPECT_EQ(Agenda().EvenementsDEleve(FEleve, InternetPublic_Eleve, FJeudi, FJeudi),
            Numeros{evenement});
  EXPECT_TRUE(Agenda().EvenementsDePublic(F4C, InternetPublic_Classe, FJeudi, FJeudi).empty());

  // Unplaced, it falls back to its own dates.
  EtatConseil(APoser);
  // The event row still holds the council's number; the query gives 0 because the course is no
  // longer placed.
  EXPECT_EQ(Agenda().ConseilDEvenement(evenement), 0u);
  ASSERT_TRUE(Agenda().DatesEvenement(evenement, debut, fin, heureDebut, heureFin));
  EXPECT_EQ(debut, FLundi + 10);
  EXPECT_DOUBLE_EQ(heureDebut, 8.0 / 24);
  // The period filter follows the dates in force: the event leaves Thursday and turns up on the
  // 25th. It still reaches 3A, so losing its place changes when the event is shown, not to whom.
  EXPECT_TRUE(Agenda().EvenementsDePublic(F3A, InternetPublic_Classe, FJeudi, FJeudi).empty());
  EXPECT_EQ(Agenda().EvenementsDePublic(F3A, InternetPublic_Classe, FLundi + 10, FLundi + 10),
            Numeros{evenement});
}

// Both ends of the period count. An event is inside when it starts no later than b and ends no
// earlier than a, provided that both its dates are set and in order.
TEST_F(RequetesAgendaTest, AnEventIsInAPeriodWhenItsDaysMeetIt) {
  const TDateTime a = FLundi, b = FLundi + 4;
  const struct {
    const char* Nom;
    TDateTime Debut;
    TDateTime Fin;
    bool Dedans;
  } cas[] = {
      {"one day, the period's last", b, b, true},
      {"one day, the period's first", a, a, true},
      {"ends the day before", a - 3, a - 1, false},
      {"starts the day after", b + 1, b + 2, false},
      {"covers the period", a - 1, b + 1, true},
      {"starts before, ends inside", a - 5, a + 1, true},
      {"first day after its last", b, a, false},
      {"no first day", 0, b, false},
      {"no last day", a, 0, false},
  };
  for (const auto& c : cas) {
    const uint32_t evenement = Evenement(c.Debut, c.Fin);
    EXPECT_EQ(Agenda().EvenementDansPeriode(evenement, a, b), c.Dedans) << c.Nom;
    Adresser(evenement, InternetPublic_Inspecteur, 7);
    // Events of earlier rows stay in the table, so the test counts this event's number instead of
    // comparing the whole list. A count of 1 also rules out duplicates.
    const Numeros trouves = Agenda().EvenementsDePeriode(a, b);
    EXPECT_EQ(std::count(trouves.begin(), trouves.end(), evenement), c.Dedans ? 1 : 0) << c.Nom;
  }
  EXPECT_FALSE(Agenda().EvenementDansPeriode(999, a, b));
}

// Three conditions must hold together: the event is addressed to a class of the pupil, its kinds
// include the reader's kind, and the pupil was in the class on the event's day.
TEST_F(RequetesAgendaTest, APupilSeesTheEventsOfHisClassesMeantForHisKindWhileHeWasInThem) {
  const uint32_t pourEleves = Evenement(FJeudi, FJeudi, {InternetPublic_Eleve});
  Adresser(pourEleves, InternetPublic_Classe, F3A);
  const uint32_t pourParents = Evenement(FJeudi, FJeudi, {InternetPublic_Parent});
  Adresser(pourParents, InternetPublic_Classe, F3A);
  const uint32_t autreClasse = Evenement(FJeudi, FJeudi, {InternetPublic_Eleve});
  Adresser(autreClasse, InternetPublic_Classe, F4C);
  // Monday's event for 4C fails on the date alone: it is meant for pupils, but this pupil's
  // membership starts on Wednesday, FLundi + 2. Thursday's event for the same class is kept.
  const uint32_t avantArrivee = Evenement(FLundi, FLundi, {InternetPublic_Eleve});
  Adresser(avantArrivee, InternetPublic_Classe, F4C);
  // The pupil joins 4C on Wednesday.
  auto& relations = Table<TXiRelationRessourceEleve>();
  TypeRelationRessourceEleve relation = relations.NouvelArticle();
  relation.NumeroEleve = FEleve;
  relation.GenreRessource = TypeGenreRessource::Classe;
  relation.NumeroRessource = F4C;
  relation.DateDebut = FLundi + 2;
  relation.DateFin = essai::LundiBaseXiMrv(44);
  relations.Creer(relation);

  // The pupil's number is passed for parent and tutor too; the kind alone changes which of his
  // classes' events come back.
  const struct {
    const char* Nom;
    TypeGenreInternetPublic Genre;
    Numeros Attendus;
  } cas[] = {
      {"pupil", InternetPublic_Eleve, {pourEleves, autreClasse}},
      {"parent", InternetPublic_Parent, {pourParents}},
      {"tutor", InternetPublic_MaitreDeStage, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Agenda().EvenementsDeRessource(FEleve, c.Genre, FLundi, FLundi + 4, 4), c.Attendus)
        << c.Nom;
}

// An event is the teacher's own when it is addressed to him, addressed to a class he teaches,
// concerns that class's council, or was written by him. The event for 4C meets none of these and
// shows up only when he is unrestricted.
TEST_F(RequetesAgendaTest, ATeachersEventsFollowHisAgendaRights) {
  const uint32_t pourLui = Evenement(FLundi, FLundi);
  Adresser(pourLui, InternetPublic_Professeur, FProfesseur);
  const uint32_t de3A = Evenement(FLundi + 1, FLundi + 1);
  Adresser(de3A, InternetPublic_Classe, F3A);
  const uint32_t conseil = Evenement(FLundi, FLundi, {}, GIE_ConseilDeClasse, FConseil);
  const uint32_t ecrit = Auteur(Evenement(FLundi + 2, FLundi + 2), GIA_Professeur, FProfesseur);
  const uint32_t autre = Evenement(FLundi + 3, FLundi + 3);
  Adresser(autre, InternetPublic_Classe, F4C);
  // Except in the first row, the two restrictions hold opposite values, which shows which one
  // decides: the web right in mode 4, the teacher-mode right in mode 1. The lists are compared in
  // order, and that order is creation: the council's event, in force on Thursday, comes before the
  // one written for Wednesday.
  const struct {
    const char* Nom;
    bool Acces;
    bool UniquementWeb;
    bool UniquementEnseignant;
    uint8_t Mode;
    Numeros Attendus;
  } cas[] = {
      {"without the agenda right", false, true, true, 4, {}},
      {"every event of the period", true, false, true, 4, {pourLui, de3A, conseil, ecrit, autre}},
      {"his own, web rights", true, true, false, 4, {pourLui, de3A, conseil, ecrit}},
      {"teacher mode, unrestricted", true, true, false, 1, {pourLui, de3A, conseil, ecrit, autre}},
      {"teacher mode, restricted", true, false, true, 1, {pourLui, de3A, conseil, ecrit}},
  };
  for (const auto& c : cas) {
    DroitsProfesseur(c.Acces, c.UniquementWeb, c.UniquementEnseignant);
    EXPECT_EQ(Agenda().EvenementsDeRessource(FProfesseur, InternetPublic_Professeur, FLundi,
                                             FLundi + 4, c.Mode),
              c.Attendus)
        << c.Nom;
  }
  // Neither a user who is no teacher nor a teacher without a profile sees anything.
  DroitsProfesseur(true, false, false);
  EXPECT_TRUE(Agenda()
                  .EvenementsDeRessource(9999, InternetPublic_Professeur, FLundi, FLundi + 4, 4)
                  .empty());
  TypeProfesseur sansProfil = Table<TXiProfesseur>().Donnees(FProfesseur);
  sansProfil.NumeroAutorisation = 0;
  // The profile row still exists; only the teacher's reference to it is cleared, again through the
  // base class's method.
  Table<TXiProfesseur>().TCustomXi::Modifier(FProfesseur, &sansProfil);
  EXPECT_TRUE(
      Agenda()
          .EvenementsDeRessource(FProfesseur, InternetPublic_Professeur, FLundi, FLundi + 4, 4)
          .empty());
}

// Same rule as for teachers, with the class tie coming from the relation row to 4C. Restricted, he
// keeps what is addressed to him or to 4C and what he wrote, and loses the events for 3A and for
// the inspector.
TEST_F(RequetesAgendaTest, AStaffMembersEventsFollowHisAgendaRights) {
  const uint32_t pourLui = Evenement(FLundi, FLundi);
  Adresser(pourLui, InternetPublic_Personnel, FPersonnel);
  const uint32_t de4C = Evenement(FLundi + 1, FLundi + 1);
  Adresser(de4C, InternetPublic_Classe, F4C);
  const uint32_t ecrit = Auteur(Evenement(FLundi + 2, FLundi + 2), GIA_Personnel, FPersonnel);
  const uint32_t de3A = Evenement(FLundi + 3, FLundi + 3);
  Adresser(de3A, InternetPublic_Classe, F3A);
  const uint32_t inspecteur = Evenement(FLundi + 3, FLundi + 3);
  Adresser(inspecteur, InternetPublic_Inspecteur, 5);
  const struct {
    const char* Nom;
    bool Consulter;
    bool Uniquement;
    Numeros Attendus;
  } cas[] = {
      {"without the agenda right", false, true, {}},
      {"every event", true, false, {pourLui, de4C, ecrit, de3A, inspecteur}},
      {"his own", true, true, {pourLui, de4C, ecrit}},
  };
  for (const auto& c : cas) {
    DroitsPersonnel(c.Consulter, c.Uniquement);
    EXPECT_EQ(
        Agenda().EvenementsDeRessource(FPersonnel, InternetPublic_Personnel, FLundi, FLundi + 4, 4),
        c.Attendus)
        << c.Nom;
  }
  // An inspector gets what is addressed to his number, with no rights profile set up for him in
  // this test.
  EXPECT_EQ(Agenda().EvenementsDeRessource(5, InternetPublic_Inspecteur, FLundi, FLundi + 4, 4),
            Numeros{inspecteur});
  // An event is addressed to 3A in this very period, yet the list is empty: this query answers for
  // people. A class is asked for with EvenementsDePublic.
  EXPECT_TRUE(
      Agenda().EvenementsDeRessource(F3A, InternetPublic_Classe, FLundi, FLundi + 4, 4).empty());
}

// Numbers are unique only within a kind, so the lookups take both. The council's number under
// GIE_Rencontre finds nothing, and the teacher's number under GIA_Personnel is not the author.
TEST_F(RequetesAgendaTest, TheEventTablesFindTheirRowsByKey) {
  auto& evenements = Table<TXiInternetEvenement>();
  const uint32_t conseil = Evenement(FLundi, FLundi, {}, GIE_ConseilDeClasse, FConseil);
  const uint32_t ordinaire = Auteur(Evenement(FLundi, FLundi), GIA_Professeur, FProfesseur);
  EXPECT_EQ(evenements.EvenementsDeRessource(FConseil, GIE_ConseilDeClasse), Numeros{conseil});
  EXPECT_TRUE(evenements.EvenementsDeRessource(FConseil, GIE_Rencontre).empty());
  EXPECT_EQ(evenements.EvenementsDAuteur(FProfesseur, GIA_Professeur), Numeros{ordinaire});
  EXPECT_EQ(evenements.EvenementsDeGenre(GIE_Autres), Numeros{ordinaire});
  EXPECT_TRUE(evenements.EstEvenementConseil(conseil));
  EXPECT_FALSE(evenements.EstEvenementConseil(ordinaire));
  EXPECT_TRUE(evenements.AvecRessourceAgenda(conseil));
  EXPECT_FALSE(evenements.AvecRessourceAgenda(999));
  EXPECT_TRUE(evenements.EstAuteur(ordinaire, GIA_Professeur, FProfesseur));
  EXPECT_FALSE(evenements.EstAuteur(ordinaire, GIA_Personnel, FProfesseur));
  EXPECT_EQ(TXiInternetEvenement::CouleurConseilDeClasse(), 11313407);
  EXPECT_EQ(TXiInternetEvenement::TitreConseilDeClasse(), "Conseil de classe");

  auto& publics = Table<TXiInternetRelationEvenementPublic>();
  Adresser(conseil, InternetPublic_Classe, F4C);
  Adresser(conseil, InternetPublic_Classe, F3A);
  Adresser(conseil, InternetPublic_Eleve, FEleve);
  // 4C was addressed before 3A, yet the set compares equal with 3A first, and the pupil's row is
  // left out of it.
  EXPECT_TRUE(publics.ClassesDEvenement(conseil).IsEqual({F3A, F4C}));
  EXPECT_EQ(publics.RelationsDEvenement(conseil).size(), 3u);
  EXPECT_EQ(publics.RelationsDEvenementParGenre(conseil, InternetPublic_Eleve).size(), 1u);
  EXPECT_EQ(publics.PublicDeRelation(publics.RelationsDePublic(FEleve, InternetPublic_Eleve)[0]),
            FEleve);
  // An unknown relation gives 0, which therefore cannot stand for a real addressee.
  EXPECT_EQ(publics.PublicDeRelation(999), 0u);
  // One addressing row per event and addressee.
  TypeInternetRelationEvenementPublic doublon;
  // These are the same three values that Adresser wrote for the pupil above, so the key of event,
  // kind and addressee is already taken.
  doublon.NumeroInternetEvenement = conseil;
  doublon.GenrePublic = InternetPublic_Eleve;
  doublon.NumeroPublic = FEleve;
  EXPECT_ANY_THROW(publics.Creer(doublon));
}

}  // namespace
}  // namespace calvane
