/*
 * The subjects of a meeting and the room of a teacher in a session are read back from relation
 * rows. The fixture prepares one session, one teacher and one meeting between that teacher and a
 * pupil; the tests then add relations through the tables' own creation, which refuses duplicates.
 * A subject row carries a derived subject and a chosen one, and the lookups differ in which of the
 * two they read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// One meeting of a session between a teacher and a pupil, in a base made as the server makes it.
class RencontreMatieresEtSalles : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The session, the teacher and the pupil come before the meeting, which stores their numbers.
  // Creation is called on TCustomXi by name, so the tables' own versions are not run for these
  // rows.
  RencontreMatieresEtSalles() {
    TypeSessionRencontre session = Table<TXiSessionRencontre>().NouvelArticle();
    session.Libelle = "Premier trimestre";
    session.Jour = EncoderDate(2025, 12, 4);
    FSession = Table<TXiSessionRencontre>().TCustomXi::Creer(&session);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "KERGUELEN";
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypeRencontre rencontre = Table<TXiRencontre>().NouvelArticle();
    rencontre.NumeroSessionRencontre = FSession;
    rencontre.NumeroEleve = NouvelEleve("MARTIN");
    rencontre.NumeroProfesseur = FProfesseur;
    FRencontre = Table<TXiRencontre>().TCustomXi::Creer(&rencontre);
  }
  // Zero for ACalculee means no derived subject, zero for AChoisie no choice. Creation runs the
  // table's own checks, so a duplicate throws from here.
  uint32_t Matiere(uint32_t ARencontre, uint32_t ACalculee, uint32_t AChoisie) {
    return Table<TXiRelationRencontreMatiere>().Creer(
        TypeRelationRencontreMatiere{0, ARencontre, ACalculee, AChoisie});
  }

  uint32_t FSession = 0;
  uint32_t FProfesseur = 0;
  uint32_t FRencontre = 0;
};

TEST_F(RencontreMatieresEtSalles, ShownSubjectsTakeTheChoiceDerivedOnesIgnoreIt) {
  auto& matieres = Table<TXiRelationRencontreMatiere>();
  const uint32_t zoologie = NouvelleMatiere("ZOOLOGIE");
  const uint32_t anglais = NouvelleMatiere("ANGLAIS");
  const uint32_t vide = Table<TXiMatiere>().MatiereVide();
  ASSERT_NE(vide, 0u);
  Matiere(FRencontre, zoologie, 0);
  // The meeting and the derived subject make the key: a different choice does not make the row
  // distinct.
  EXPECT_THROW(Matiere(FRencontre, zoologie, anglais), Exception);
  const uint32_t sansMatiere = Matiere(FRencontre, 0, 0);
  // Rows without a derived subject share the key.
  const uint32_t retiree = Matiere(FRencontre, 0, vide);
  Matiere(FRencontre, 0, anglais);
  // Four rows give two subjects: zoology as derived, and English as chosen on a row without a
  // derived one. The row with neither and the row whose choice is the empty subject show nothing.
  // Unsorted, they follow the order of creation; sorted, ANGLAIS comes before ZOOLOGIE.
  const struct {
    bool TrierParLibelle;
    Numeros Attendues;
  } cas[] = {{false, {zoologie, anglais}}, {true, {anglais, zoologie}}};
  for (const auto& un : cas)
    EXPECT_EQ(matieres.MatieresDeRencontre(FRencontre, un.TrierParLibelle), un.Attendues)
        << un.TrierParLibelle;
  EXPECT_EQ(matieres.MatieresCalculeesDeRencontre(FRencontre), Numeros{zoologie});
  // The row choosing the empty subject counts as having none, but the one choosing English does
  // not, although it too lacks a derived subject.
  EXPECT_EQ(matieres.NumerosSansMatiereDeRencontre(FRencontre), (Numeros{sansMatiere, retiree}));
  // One row, not two: the creation refused above stored nothing.
  EXPECT_EQ(matieres.NumerosDeMatiereUtilisateur(anglais).size(), 1u);
  EXPECT_TRUE(matieres.MatieresDeRencontre(FRencontre + 1, false).empty());
}

TEST_F(RencontreMatieresEtSalles, DerivedAndChosenAsTheRowsOfTheAcceptanceTable) {
  auto& matieres = Table<TXiRelationRencontreMatiere>();
  const uint32_t cinq = NouvelleMatiere("CINQ");
  const uint32_t huit = NouvelleMatiere("HUIT");
  Matiere(FRencontre, cinq, 0);
  // One meeting holds one row of a derived subject: the second row of 5 goes to another.
  TypeRencontre autre = Table<TXiRencontre>().Donnees(FRencontre);
  autre.Ident = Table<TXiRencontre>().NouvelIdent();
  autre.NumeroEleve = NouvelEleve("DURAND");
  const uint32_t seconde = Table<TXiRencontre>().TCustomXi::Creer(&autre);
  ASSERT_NE(seconde, 0u);
  Matiere(seconde, cinq, huit);
  const uint32_t troisieme = Matiere(FRencontre, 0, 0);
  // The first meeting shows its derived subject for want of a choice; in the second the choice
  // HUIT takes the place of CINQ.
  EXPECT_EQ(matieres.MatieresDeRencontre(FRencontre, false), Numeros{cinq});
  EXPECT_EQ(matieres.MatieresDeRencontre(seconde, false), Numeros{huit});
  EXPECT_EQ(matieres.NumerosDeRencontreEtMatiere(FRencontre, cinq).size(), 1u);
  // This search reads the derived subject, so the row displayed as HUIT still counts under CINQ.
  EXPECT_EQ(matieres.NumerosDeMatiere(cinq).size(), 2u);
  EXPECT_EQ(matieres.NumerosSansMatiereDeRencontre(FRencontre), Numeros{troisieme});
}

TEST_F(RencontreMatieresEtSalles, ATeachersRoomIsTheLowestOfTheSessionOrTheEmptyOne) {
  auto& salles = Table<TXiRelationSessionRencontreProfSalle>();
  // A new relation starts with the empty room, the same value that is returned for a teacher who
  // has no room in the session.
  EXPECT_EQ(salles.NouvelArticle().NumeroSalle, Table<TXiSalle>().SalleVide());
  EXPECT_EQ(salles.SalleDeProfesseur(FProfesseur, FSession), Table<TXiSalle>().SalleVide());
  const uint32_t premiere = NouvelleSalle("S1");
  const uint32_t seconde = NouvelleSalle("S2");
  auto receit = [&](uint32_t ASalle) {
    TypeRelationSessionRencontreProfSalle relation = salles.NouvelArticle();
    relation.NumeroProfesseur = FProfesseur;
    relation.NumeroSalle = ASalle;
    relation.NumeroSessionRencontre = FSession;
    return salles.Creer(relation);
  };
  // The second room is attached first, so returning the earliest relation instead of the lowest
  // room number would be noticed.
  receit(seconde);
  receit(premiere);
  // The same teacher, room and session cannot be related twice, while two different rooms for one
  // teacher are accepted.
  EXPECT_THROW(receit(premiere), Exception);
  EXPECT_EQ(salles.SalleDeProfesseur(FProfesseur, FSession), std::min(premiere, seconde));
  EXPECT_EQ(salles.NumerosDeProfesseurEtSession(FProfesseur, FSession).size(), 2u);
  EXPECT_EQ(salles.NumerosDeSalle(seconde).size(), 1u);
  EXPECT_EQ(salles.NumerosDeSessionRencontre(FSession).size(), 2u);
  // Rooms do not carry over: in another session the same teacher gets the empty room again.
  EXPECT_EQ(salles.SalleDeProfesseur(FProfesseur, FSession + 1), Table<TXiSalle>().SalleVide());
}

}  // namespace
}  // namespace calvane
