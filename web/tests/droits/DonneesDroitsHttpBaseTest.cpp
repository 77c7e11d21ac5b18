/*
 * Checks the rights helper against rows written into a freshly built base: which rooms a teacher
 * may book, and who may enter wishes for a meeting session on a given day. The fixture fills the
 * base with people, a site and a parent-child link, and its small builders add rooms, precision
 * rights, sessions and meetings. The tests then question the helper and the data object beneath
 * it, both of which work on that same base. Rows therefore have to be created before the question
 * that depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/droits/DonneesDroitsHttpBase.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

using RDonneesBase = TypeHttpRessource;

// The rights helper over the base's own data: teachers MARTIN and DURAND (whose profile lets them
// enter their unavailabilities), pupils LEA (child of PAUL) and TOM; session A takes wishes from
// day 46000 to 46002, session B takes none.
class DonneesDroitsHttpBaseTest : public ::testing::Test {
 protected:
  DonneesDroitsHttpBaseTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    // Grants the right on the profiles that exist at this point; a profile created later in a test
    // would have to be given it separately.
    for (uint32_t numero : profils) {
      TypeAutorisationProfesseur profil = profils.Donnees(numero);
      profil.AutInternet.AutRencontres.SaisieIProfMesRencontres = true;
      profils.Modifier(numero, profil);
    }
    FMartin = FPersonnes.Professeur("MARTIN");
    FDurand = FPersonnes.Professeur("DURAND");
    FLea = FPersonnes.Eleve("LEA");
    FTom = FPersonnes.Eleve("TOM");
    FPaul = FPersonnes.Responsable("PAUL", "Paul", "paul@famille.test", true);
    TypeRelationEleveResponsable lien;
    lien.NumeroEleve = FLea;
    lien.NumeroResponsable = FPaul;
    lien.AccesEspaceParents = true;
    TableDeBase<TXiRelationEleveResponsable>(*FBase).Creer(lien);
    auto& sites = TableDeBase<TXiSite>(*FBase);
    // The inner Creer runs first and returns the number of the new site, which is then made the
    // main one.
    sites.SetSitePrincipal(sites.Creer(TypeSite{0, OCS_Utilisateur, "Site", 0}));
  }

  uint32_t Salle(const char* ANom, int32_t AOccurences = 1) {
    TXiSalle& salles = TableDeBase<TXiSalle>(*FBase);
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    return salles.Creer(salle);
  }
  // Gives the holder {APour, ANumeroPour} a right of kind AGenre on one room. The returned number
  // lets a test delete that right again.
  uint32_t Precision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour APour,
                     uint32_t ANumeroPour, uint32_t ASalle) {
    TypePrecisionDroit precision;
    precision.Genre = AGenre;
    precision.Pour = {APour, ANumeroPour};
    precision.Sur = {GPDS_Salle, ASalle};
    return TableDeBase<TXiPrecisionDroit>(*FBase).Creer(precision);
  }
  uint32_t Session(const char* ALibelle, bool ADesiderata) {
    auto& periodes = TableDeBase<TXiPeriodeCalendrier>(*FBase);
    // The first session creates the calendar period and later ones reuse it; 0 in FPeriode means
    // that it has not been created yet.
    if (FPeriode == 0) {
      TypePeriodeCalendrier periode = periodes.NouvelArticle();
      periode.Libelle = "Année";
      periode.Ident = 900;
      // The qualified name selects the Creer of TCustomXi, which is given the address of the row,
      // instead of a Creer declared by the table's own class.
      FPeriode = periodes.TCustomXi::Creer(&periode);
    }
    auto& sessions = TableDeBase<TXiSessionRencontre>(*FBase);
    TypeSessionRencontre session = sessions.NouvelArticle();
    session.Libelle = ALibelle;
    session.Jour = 46010;
    session.NumeroPeriodeCalendrier = FPeriode;
    // The window dates below are filled in even when wishes are not published, so the flag alone
    // separates session A from session B.
    session.PublicationDesiderata = ADesiderata;
    session.DebutPublicationDesiderata = 46000;
    session.FinPublicationDesiderata = 46002;
    // The planning is published exactly when the wishes are not: session A gets false and session
    // B gets true.
    session.PublicationPlanning = !ADesiderata;
    return sessions.Creer(session);
  }
  void Rencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
    auto& rencontres = TableDeBase<TXiRencontre>(*FBase);
    TypeRencontre rencontre = rencontres.NouvelArticle();
    rencontre.NumeroSessionRencontre = ASession;
    rencontre.NumeroEleve = AEleve;
    rencontre.NumeroProfesseur = AProfesseur;
    rencontres.Creer(rencontre);
  }

  // The base comes first because the members below are built on a reference to it. FXmlDonnee and
  // FDonnees likewise precede FDroits, which receives both. Members are destroyed in reverse
  // order, so the base goes last.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXmlDonnee{*FBase};
  TDonneesDroitsHttpBase FDonnees{*FBase};
  TRef<TUtilitaireHttpDroits> FDroits = Creer<TUtilitaireHttpDroits>(*FBase, FXmlDonnee, FDonnees);
  uint32_t FMartin = 0, FDurand = 0, FLea = 0, FTom = 0, FPaul = 0, FPeriode = 0;
};

// A weekly-booking right of the teacher himself on the room or on its group books it; a right
// of another kind, of another teacher or of his profile does not.
TEST_F(DonneesDroitsHttpBaseTest, ARoomIsBookedByItsTeachersPrecisionRightOnItOrOnItsGroup) {
  const uint32_t groupe = Salle("Sciences", 2);
  const uint32_t salle = Salle("S12");
  const uint32_t autre = Salle("S13");
  // S12 has no right of its own in this test; this link to the group is what makes it bookable.
  TableDeBase<TXiRelationSalles>(*FBase).Creer({0, groupe, salle, 0});
  const uint32_t surGroupe = Precision(GPD_ReservationSalleHebdo, GPDP_Professeur, FMartin, groupe);
  // S13 gets two rights that must not count: one of another kind held by MARTIN himself, and one
  // of the booking kind held by his profile.
  Precision(GPD_SuppressionCours, GPDP_Professeur, FMartin, autre);
  const uint32_t profil = TableDeBase<TXiProfesseur>(*FBase).Donnees(FMartin).NumeroAutorisation;
  Precision(GPD_ReservationSalleHebdo, GPDP_ProfilProfesseur, profil, autre);
  struct Cas {
    uint32_t Salle;
    uint32_t Professeur;
    bool Reservable;
  };
  // DURAND is refused on the very room MARTIN may book, and room number 0 is refused to MARTIN
  // although he holds a booking right.
  const Cas cas[] = {
      {salle, FMartin, true},  {groupe, FMartin, true}, {autre, FMartin, false},
      {salle, FDurand, false}, {0, FMartin, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FDroits->EstSalleReservable(c.Salle, c.Professeur), c.Reservable)
        << c.Salle << " " << c.Professeur;
  // With the group's right gone, S12 is refused through the same helper object, so its answer has
  // to follow the table and not an earlier result.
  TableDeBase<TXiPrecisionDroit>(*FBase).Supprimer(surGroupe);
  EXPECT_FALSE(FDroits->EstSalleReservable(salle, FMartin));
}

// The meetings of the base open the wish window of a session to its teacher and to the parents
// of its pupils, while the session publishes its wishes.
TEST_F(DonneesDroitsHttpBaseTest, TheBasesMeetingsOpenTheWishWindowOfTheirSession) {
  const uint32_t a = Session("A", true);
  const uint32_t b = Session("B", false);
  Rencontre(a, FLea, FMartin);
  Rencontre(b, FTom, FMartin);
  // LEA now has a meeting in both sessions, so PAUL's refusal for session B comes from its
  // unpublished wishes and not from a missing meeting.
  Rencontre(b, FLea, FDurand);
  struct Cas {
    uint32_t Utilisateur;
    RDonneesBase Genre;
    TDateTime Date;
    uint32_t Session;
    bool Autorise;
  };
  // The window runs from 46000 to 46002. Day 46001.5 is noon inside it, 46003 falls after it, and
  // MARTIN's 46000 shows that the first day counts.
  const Cas cas[] = {
      {FPaul, RDonneesBase::HttpRessource_Responsable, 46001.5, a, true},
      {FPaul, RDonneesBase::HttpRessource_Responsable, 46003, a, false},
      // Session B takes no wish; session 99 does not exist.
      {FPaul, RDonneesBase::HttpRessource_Responsable, 46001, b, false},
      {FPaul, RDonneesBase::HttpRessource_Responsable, 46001, 99, false},
      {FMartin, RDonneesBase::HttpRessource_Enseignant, 46000, a, true},
      // DURAND has no meeting in session A.
      {FDurand, RDonneesBase::HttpRessource_Enseignant, 46001, a, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FDroits->PeutSaisirIndisponibilites(c.Utilisateur, c.Genre, c.Date, c.Session),
              c.Autorise)
        << c.Utilisateur << " " << c.Date << " " << c.Session;
  // The session lists include sessions without published wishes: MARTIN gets b as well as a, in
  // ascending order of creation.
  EXPECT_EQ(FDonnees.SessionsRencontresProfesseur(FMartin), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(FDonnees.SessionsRencontresProfesseur(FDurand), (std::vector<uint32_t>{b}));
  EXPECT_EQ(FDonnees.SessionsRencontresEleve(FLea), (std::vector<uint32_t>{a, b}));
  // Pupil number 0 yields an empty list, not an error.
  EXPECT_TRUE(FDonnees.SessionsRencontresEleve(0).empty());
  EXPECT_TRUE(FDroits->EstPublicationPlanning(b));
  EXPECT_FALSE(FDroits->EstPublicationPlanning(a));
  EXPECT_EQ(FDonnees.ElevesDuResponsable(FPaul), (std::vector<uint32_t>{FLea}));
}

}  // namespace
}  // namespace calvane
