// A meeting session brought up to date with its classes on a server-made base: each pupil
// with guardians gets, per teacher who teaches him, the meetings the session's subject choice
// asks for, with the guardians invited, and only those.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"

namespace calvane {
namespace {

// The constructor builds a small school: one pupil with two guardians, two teachers, two subjects
// and three courses of the pupil's class. A test then opens a session with Session, plants earlier
// meetings with RencontreExistante where it needs them, and calls the meeting service held in
// FRencontres. The service is entered by class, by pupil or by whole session, and its work is read
// back from the tables through RencontresDe or the meeting table's own queries. Set-up rows are
// written straight into the tables, so they must all be there before the service is called.
class CompletionRencontresBase : public essai::TSuppressionRessourcesBase {
 protected:
  CompletionRencontresBase() {
    FMaths = Matiere("MATHEMATIQUES");
    FPhysique = Matiere("PHYSIQUE");
    FDupont = Professeur("DUPONT");
    FDurand = Professeur("DURAND");
    FEleve = NouvelEleve();
    // The pupil has no course of his own: he is tied to the teachers only by belonging to the
    // class that the three courses name.
    Membre(FEleve, TypeGenreRessource::Classe, FClasse);
    FMere = Responsable("MERE");
    FPere = Responsable("PERE");
    // The rank separates the two guardians later on: asking for 2 in MAJDElevePourSession invites
    // the father alone.
    Legal(FEleve, FMere, 1);
    Legal(FEleve, FPere, 2);
    // Dupont teaches the class two subjects, Durand one.
    CoursDe(FDupont, FMaths);
    CoursDe(FDupont, FPhysique);
    CoursDe(FDurand, FPhysique);
    TypePeriodeCalendrier periode = Table<TXiPeriodeCalendrier>().NouvelArticle();
    periode.Libelle = "Premier trimestre";
    periode.DomainePeriode.AjouterIntervalle(1, 12);
    FPeriode = Table<TXiPeriodeCalendrier>().Creer(periode);
    FRencontres = FLocale->GetProxyParInterface<IServiceRencontreDirect>();
  }

  uint32_t Matiere(const char* ALibelle) {
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = ++FIdent;
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle;
    return Table<TXiMatiere>().TCustomXi::Creer(&matiere);
  }
  uint32_t Professeur(const char* ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = ANom;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t Responsable(const char* ANom) {
    TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
    responsable.Ident = ++FIdent;
    responsable.Nom = ANom;
    return Table<TXiResponsable>().TCustomXi::Creer(&responsable);
  }
  void Legal(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable lien = Table<TXiRelationEleveResponsable>().NouvelArticle();
    lien.NumeroEleve = AEleve;
    lien.NumeroResponsable = AResponsable;
    lien.ResponsableLegal = ARang;
    Table<TXiRelationEleveResponsable>().Creer(lien);
  }
  // Cours knows only the resources, so the subject is added afterwards, on the course row and on
  // each of its resource links, the teacher's as well as the class's. Both places then name the
  // same subject, whichever of them a reader goes by.
  void CoursDe(uint32_t AProfesseur, uint32_t AMatiere) {
    const uint32_t cours = Cours(
        {{TypeGenreRessource::Professeur, AProfesseur}, {TypeGenreRessource::Classe, FClasse}});
    TypeCours ligne = Table<TXiCours>().Donnees(cours);
    ligne.NumeroMatiere = AMatiere;
    Table<TXiCours>().TCustomXi::Modifier(cours, &ligne);
    auto& liens = Table<TXiRelationCoursRessource>();
    for (uint32_t relation : liens.ListeNumeros()) {
      TypeRelationCoursRessource lien = liens.Donnees(relation);
      // The loop walks the links of the whole base, so those of other courses must be passed over;
      // otherwise the second course of Dupont would overwrite the subject of his first.
      if (lien.NumeroCours != cours) continue;
      lien.NumeroMatiere = AMatiere;
      liens.TCustomXi::Modifier(relation, &lien);
    }
  }
  uint32_t Session(TypeGenreChoixMatiereRencontre AChoix, bool ADoubler = false) {
    TypeSessionRencontre session = Table<TXiSessionRencontre>().NouvelArticle();
    // The counter gives each session its own label, since some tests open several on the same
    // base.
    session.Libelle = "Rencontres " + std::to_string(++FSessions);
    session.Jour = EncoderDate(2025, 10, 2);
    // Minutes since midnight: 17 * 60 = 1020 is 17:00, and with a duration of 180 the session runs
    // until 20:00.
    session.DebutSession = 17 * 60;
    session.Duree = 180;
    session.NumeroPeriodeCalendrier = FPeriode;
    session.DureeRencontreParDefaut = 10;
    session.DoublerDureeRencontreParDefaut = ADoubler;
    session.ChoixMatiereRencontre = AChoix;
    session.ChoixClasseRencontre = GCCR_Toutes;
    const uint32_t numero = Table<TXiSessionRencontre>().Creer(session);
    // The class is tied to the session by a row of its own, which needs the session's number and
    // so can only be written once the session exists.
    Table<TXiRelationClasseSessionRencontre>().Creer({0, FClasse, numero});
    return numero;
  }
  // A meeting of the pupil with the mother, made before the session is brought up to date.
  uint32_t RencontreExistante(uint32_t ASession, uint32_t AProfesseur, bool AManuelle,
                              TypeEtatCours AEtat = APoser, uint32_t APlace = 1440) {
    auto& rencontres = Table<TXiRencontre>();
    TypeRencontre rencontre = rencontres.NouvelArticle();
    rencontre.NumeroSessionRencontre = ASession;
    rencontre.NumeroEleve = FEleve;
    rencontre.NumeroProfesseur = AProfesseur;
    rencontre.Duree = 10;
    rencontre.CreationManuelle = AManuelle;
    rencontre.Etat = AEtat;
    // The defaults go together: a meeting still to be placed has the state APoser and the place
    // 1440, one past the last minute of a day (0 to 1439). A placed one needs both arguments, as
    // with Pose and 17 * 60.
    rencontre.Place = APlace;
    const uint32_t numero = rencontres.Creer(rencontre);
    // Only the mother is linked, so a meeting planted here starts without the father and without
    // any subject.
    Table<TXiRelationRencontreResponsable>().Creer({0, numero, FMere});
    return numero;
  }
  // The flag sits on the pupil, not on the session, so it has to be set before the service runs
  // and holds for all the sessions of the test.
  void Separer() {
    TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve);
    eleve.RencontresSepareesDesResponsables = true;
    Table<TXiEleve>().TCustomXi::Modifier(FEleve, &eleve);
  }

  // Each meeting of the session: its teacher, its subjects and guardians, its duration.
  struct TRencontreVue {
    uint32_t Professeur;
    std::set<uint32_t> Matieres;
    std::set<uint32_t> Responsables;
    uint32_t Duree;
    // The default comparison goes member by member in the order declared, teacher first, and
    // supplies the equality that the vector comparisons use. Subjects and guardians are sets, so
    // the order in which their links were created does not count.
    auto operator<=>(const TRencontreVue&) const = default;
  };
  std::vector<TRencontreVue> RencontresDe(uint32_t ASession) {
    auto& rencontres = Table<TXiRencontre>();
    auto& matieres = Table<TXiRelationRencontreMatiere>();
    auto& responsables = Table<TXiRelationRencontreResponsable>();
    std::vector<TRencontreVue> vues;
    for (uint32_t rencontre : rencontres.RencontresDeSession(ASession)) {
      TRencontreVue vue{rencontres.Donnees(rencontre).NumeroProfesseur,
                        {},
                        {},
                        rencontres.Donnees(rencontre).Duree};
      // This query gives link numbers, from which the subject still has to be read, whereas the
      // guardians' query below gives the guardians themselves.
      for (uint32_t lien : matieres.NumerosDeRencontre(rencontre))
        vue.Matieres.insert(matieres.Donnees(lien).NumeroMatiere);
      for (uint32_t responsable : responsables.ResponsablesDeRencontre(rencontre))
        vue.Responsables.insert(responsable);
      vues.push_back(vue);
    }
    // Sorting makes the result independent of the order in which meetings were created, so two
    // readings of a session can be compared directly.
    std::sort(vues.begin(), vues.end());
    return vues;
  }

  uint32_t FMaths = 0, FPhysique = 0, FDupont = 0, FDurand = 0;
  uint32_t FEleve = 0, FMere = 0, FPere = 0, FPeriode = 0;
  int FSessions = 0;
  TRef<IServiceRencontreDirect> FRencontres;
};

TEST_F(CompletionRencontresBase, EachTeacherMeetsBothGuardiansAboutTheSubjectsTheChoiceAsks) {
  const struct {
    TypeGenreChoixMatiereRencontre Choix;
    bool Doubler;
    uint32_t DureeDupont;
    std::set<uint32_t> MatieresDupont;
  } cas[] = {{GCMR_Toutes, false, 10, {FMaths, FPhysique}},
             // Two subjects taught: the default duration doubled.
             {GCMR_Toutes, true, 20, {FMaths, FPhysique}}};
  for (const auto& un : cas) {
    // A fresh session for each case keeps the meetings of the first from being taken for those of
    // the second, as both stay on the same base.
    const uint32_t session = Session(un.Choix, un.Doubler);
    FRencontres->ActualiserDeClassePourSession(FClasse, session);
    const std::set<uint32_t> deux{FMere, FPere};
    std::vector<TRencontreVue> vues = RencontresDe(session);
    ASSERT_EQ(vues.size(), 2u) << un.Choix;
    // The list is sorted by teacher number; picking Dupont by comparison spares the test from
    // relying on which teacher was created first.
    const auto& dupont = vues[0].Professeur == FDupont ? vues[0] : vues[1];
    const auto& durand = vues[0].Professeur == FDupont ? vues[1] : vues[0];
    EXPECT_EQ(dupont.Matieres, un.MatieresDupont);
    EXPECT_EQ(dupont.Duree, un.DureeDupont);
    EXPECT_EQ(dupont.Responsables, deux);
    EXPECT_EQ(durand.Matieres, std::set<uint32_t>{FPhysique});
    // Durand teaches one subject, so his meeting stays at 10 minutes even in the case where the
    // session doubles the default and Dupont's goes to 20.
    EXPECT_EQ(durand.Duree, 10u);
    // Brought up to date again, nothing changes.
    FRencontres->ActualiserDeClassePourSession(FClasse, session);
    EXPECT_EQ(RencontresDe(session), vues);
  }
}

TEST_F(CompletionRencontresBase, SeparatedGuardiansEachMeetATeacherOncePerSubject) {
  Separer();
  // Doubling is asked for on purpose: as each meeting here deals with a single subject, all of
  // them must still last 10 minutes.
  const uint32_t session = Session(GCMR_NMatieresNRencontres, true);
  FRencontres->ActualiserDeClassePourSession(FClasse, session);
  const std::vector<TRencontreVue> vues = RencontresDe(session);
  std::vector<TRencontreVue> attendues;
  // Two guardians times three pairs of teacher and subject make six meetings, each with one
  // guardian and one subject.
  for (uint32_t responsable : {FMere, FPere}) {
    attendues.push_back({FDupont, {FMaths}, {responsable}, 10});
    attendues.push_back({FDupont, {FPhysique}, {responsable}, 10});
    attendues.push_back({FDurand, {FPhysique}, {responsable}, 10});
  }
  // The expected list is built guardian by guardian, while RencontresDe sorts by teacher first;
  // both need the same order before they are compared.
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(vues, attendues);
  FRencontres->ActualiserDeClassePourSession(FClasse, session);
  EXPECT_EQ(RencontresDe(session), attendues);
}

TEST_F(CompletionRencontresBase, APupilCompletedAloneInvitesTheGuardiansAsked) {
  const uint32_t session = Session(GCMR_LaPlusEnseignee);
  // Nobody invited: nothing made.
  FRencontres->MAJDElevePourSession(FEleve, session, 0);
  EXPECT_TRUE(RencontresDe(session).empty());
  FRencontres->MAJDElevePourSession(FEleve, session, 2);
  const std::vector<TRencontreVue> vues = RencontresDe(session);
  // One meeting per teacher: with GCMR_LaPlusEnseignee, Dupont's two subjects do not give him a
  // second one.
  ASSERT_EQ(vues.size(), 2u);
  for (const TRencontreVue& vue : vues) EXPECT_EQ(vue.Responsables, std::set<uint32_t>{FPere});
  // A pupil without guardians gets none.
  TypeEleve ligne = Table<TXiEleve>().NouvelArticle();
  ligne.Ident = ++FIdent;
  ligne.Nom = "SEUL";
  const uint32_t seul = Table<TXiEleve>().TCustomXi::Creer(&ligne);
  ASSERT_NE(seul, 0u);
  // He joins the same class and so has the same teachers; only the lack of guardians can explain
  // that he gets no meeting, even when 3 is asked for.
  Membre(seul, TypeGenreRessource::Classe, FClasse);
  FRencontres->MAJDElevePourSession(seul, session, 3);
  EXPECT_TRUE(Table<TXiRencontre>().RencontresDEleveDansSession(seul, session).empty());
}

TEST_F(CompletionRencontresBase, TheSessionDropsMeetingsOfTeachersWhoNoLongerTeachThePupil) {
  const uint32_t session = Session(GCMR_LaPlusEnseignee);
  auto& rencontres = Table<TXiRencontre>();
  // He is given no course, so nothing ties him to the pupil except the two meetings planted next,
  // which differ only in having been made by hand or not.
  const uint32_t ancien = Professeur("ANCIEN");
  RencontreExistante(session, ancien, false);
  RencontreExistante(session, ancien, true);
  FRencontres->ActualiserDeSession(session);
  // Only the meeting made by hand is left of his.
  const std::vector<uint32_t> siennes =
      rencontres.RencontresDeProfesseurDansSession(ancien, session);
  ASSERT_EQ(siennes.size(), 1u);
  EXPECT_TRUE(rencontres.Donnees(siennes[0]).CreationManuelle);
  std::set<uint32_t> professeurs;
  for (const TRencontreVue& vue : RencontresDe(session)) professeurs.insert(vue.Professeur);
  // The same call also makes the missing meetings of the two teachers in post, so the clean-up and
  // the completion are both seen here.
  EXPECT_EQ(professeurs, (std::set<uint32_t>{FDupont, FDurand, ancien}));
}

TEST_F(CompletionRencontresBase, AMeetingTooManyGoesUnlessMadeByHandThoughItCounts) {
  // Durand needs one meeting with the pupil; two are there already.
  const struct {
    bool PremiereManuelle;
    // With the first made by hand, the second is automatic and goes, leaving 1. With the first
    // automatic, the second is by hand and stays although it is one too many, leaving 2.
    size_t Restantes;
  } cas[] = {{true, 1}, {false, 2}};
  for (const auto& un : cas) {
    const uint32_t session = Session(GCMR_Toutes);
    const uint32_t premiere = RencontreExistante(session, FDurand, un.PremiereManuelle);
    const uint32_t seconde = RencontreExistante(session, FDurand, !un.PremiereManuelle);
    FRencontres->ActualiserDeClassePourSession(FClasse, session);
    const std::vector<uint32_t> siennes =
        Table<TXiRencontre>().RencontresDeProfesseurDansSession(FDurand, session);
    EXPECT_EQ(siennes.size(), un.Restantes) << un.PremiereManuelle;
    // The first is kept and takes the subject; the second is the one too many.
    EXPECT_TRUE(Table<TXiRencontre>().ArticleExiste(premiere));
    EXPECT_EQ(Table<TXiRencontre>().ArticleExiste(seconde), !un.PremiereManuelle);
    auto& matieres = Table<TXiRelationRencontreMatiere>();
    // The planted meeting had no subject link; it must have exactly one now, for physics, the only
    // subject Durand teaches.
    ASSERT_EQ(matieres.NumerosDeRencontre(premiere).size(), 1u);
    EXPECT_EQ(matieres.Donnees(matieres.NumerosDeRencontre(premiere)[0]).NumeroMatiere, FPhysique);
  }
}

TEST_F(CompletionRencontresBase, ATeacherAwayOnTheDayIsNotToBeMetWhenTheSessionSparesHim) {
  const uint32_t session = Session(GCMR_LaPlusEnseignee);
  TypeSessionRencontre ligne = Table<TXiSessionRencontre>().Donnees(session);
  ligne.SansProfesseurAbsent = true;
  Table<TXiSessionRencontre>().TCustomXi::Modifier(session, &ligne);
  // Dupont is away the whole session day; his meeting was placed already.
  const auto premiere = static_cast<uint32_t>(
      dynamic_cast<TBaseXiMrv&>(*FBase).Requetes<TRequetesPlaces>()->PremierePlaceDeDate(
          ligne.Jour));
  TypeAbsenceRessource absence = Table<TXiAbsenceRessource>().NouvelArticle();
  absence.GenreRessource = TypeGenreRessource::Professeur;
  absence.NumeroRessource = FDupont;
  absence.PlaceDebut = premiere;
  absence.PlaceFin = premiere + 9;
  absence.Ident = ++FIdent;
  ASSERT_NE(Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence), 0u);
  // Placed at 17:00, the very start of the session, so that the update has a real placing to undo.
  const uint32_t placee = RencontreExistante(session, FDupont, false, Pose, 17 * 60);
  FRencontres->ActualiserDeClassePourSession(FClasse, session);
  auto& rencontres = Table<TXiRencontre>();
  const TypeRencontre& sienne = rencontres.Donnees(placee);
  // The meeting is not deleted: it stays under the same number, marked as not to be held, no
  // longer indispensable, and back to the unplaced pair 1440 and APoser.
  EXPECT_EQ(sienne.VoeuProfesseur, PasRencontre);
  EXPECT_FALSE(sienne.EstIndispensable);
  EXPECT_EQ(sienne.Place, 1440u);
  EXPECT_EQ(sienne.Etat, APoser);
  // Durand is there: his new meeting keeps the default wish.
  const std::vector<uint32_t> durand =
      rencontres.RencontresDeProfesseurDansSession(FDurand, session);
  // Durand had no meeting beforehand, so this one comes from the update, which shows that one
  // teacher's absence does not hold up the others.
  ASSERT_EQ(durand.size(), 1u);
  EXPECT_NE(rencontres.Donnees(durand[0]).VoeuProfesseur, PasRencontre);
}

}  // namespace
}  // namespace calvane
