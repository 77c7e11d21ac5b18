/*
 * Checks the links between pupils and guardians: which legal ranks may coexist, how guardians are
 * listed by kind, and who can be reached by text message. The fixture stores one pupil with four
 * linked guardians, and tests add further records through the same two helpers, Responsable and
 * Lier. As both write through the real tables, a refused link shows up as an exception. The last
 * two tests cover default values of a related table and the uniqueness of kinship labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// A pupil with her legal guardians of ranks 1 and 2, a non-legal one (rank 0) and one whose
// rank 3 is kept as it came.
class RelationEleveResponsable : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The member initialisers have already run at this point, so the numbers stored here are not
  // reset to 0. The order of the Lier calls matters too: ResponsablesDEleve is expected to list
  // the guardians in that order.
  RelationEleveResponsable() {
    FEleve = NouvelEleve("PETIT");
    FMere = Responsable("PETIT", "Anne");
    FPere = Responsable("PETIT", "Paul");
    FOncle = Responsable("ROUX", "Marc");
    FTante = Responsable("ROUX", "Lise");
    FRelationMere = Lier(FEleve, FMere, 1);
    Lier(FEleve, FPere, 2);
    Lier(FEleve, FOncle, 0);
    Lier(FEleve, FTante, 3);
  }
  // The contact record is created first because the guardian stores its number. Adresse1 is built
  // before ANom and APrenoms are moved from; moving them earlier would lose the text. It also
  // gives differently named guardians different addresses.
  uint32_t Responsable(std::string ANom, std::string APrenoms, bool ASMS = false,
                       std::string APortable = {}) {
    TypeCoordonnees fiche = Table<TXiCoordonnees>().NouvelArticle();
    fiche.Adresse1 = ANom + " " + APrenoms;
    fiche.SMSAutorise = ASMS;
    fiche.TelephonePortable.Numero = std::move(APortable);
    TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
    responsable.Nom = std::move(ANom);
    responsable.Prenoms = std::move(APrenoms);
    responsable.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(fiche);
    responsable.NumeroAuthentifiant = FCompte;
    responsable.NumeroAuthentifiantENT = FCompte;
    return Table<TXiResponsable>().Creer(responsable);
  }
  // Returns the number of the link, not of the guardian. Access to the parents' area is always
  // granted, which the text message test later relies on.
  uint32_t Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, bool AInfos = false) {
    TypeRelationEleveResponsable relation = Relations().NouvelArticle();
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ARang;
    relation.DestinataireInfosEleve = AInfos;
    relation.AccesEspaceParents = true;
    return Relations().Creer(relation);
  }
  TXiRelationEleveResponsable& Relations() { return Table<TXiRelationEleveResponsable>(); }

  uint32_t FEleve = 0, FMere = 0, FPere = 0, FOncle = 0, FTante = 0, FRelationMere = 0;
};

TEST_F(RelationEleveResponsable, LegalRanksAndKindsOfGuardians) {
  EXPECT_EQ(Relations().ResponsableLegal1(FEleve), FMere);
  EXPECT_EQ(Relations().ResponsableLegal2(FEleve), FPere);
  EXPECT_EQ(Relations().RelationDeResponsableLegal(FEleve, 1), FRelationMere);
  // Rank 0 names no single relation, even with a non-legal guardian.
  EXPECT_EQ(Relations().RelationDeResponsableLegal(FEleve, 0), 0u);
  // Rank 3 can be looked up by its number although it belongs to none of the kinds below.
  EXPECT_EQ(Relations().ResponsableLegalDeRang(FEleve, 3), FTante);
  // Genre 0 selects non-legal guardians, 1 and 2 a single legal rank, 3 both legal ranks, and 4
  // joins kinds 0 and 3 with the non-legal one first. An unknown kind such as 5 gives an empty
  // list. Lise, of rank 3, appears in none of them.
  struct Cas {
    uint32_t Genre;
    Numeros Responsables;
  } cas[] = {
      {0, {FOncle}}, {1, {FMere}}, {2, {FPere}}, {3, {FMere, FPere}}, {4, {FOncle, FMere, FPere}},
      {5, {}}};
  for (const Cas& un : cas)
    EXPECT_EQ(Relations().ResponsablesDEleveSelonGenre(FEleve, un.Genre), un.Responsables)
        << un.Genre;
  EXPECT_TRUE(Relations().AUnCoupleDeResponsablesLegaux(FEleve));
  // Rank 3 only in the lists that ignore the kind.
  EXPECT_EQ(Relations().ResponsablesDEleveDeRang(FEleve, 3), Numeros{FTante});
  EXPECT_EQ(Relations().ResponsablesDEleve(FEleve), (Numeros{FMere, FPere, FOncle, FTante}));
  // A link of rank 0 does not count here, even though Marc is linked to the pupil.
  EXPECT_EQ(Relations().ElevesDeResponsableLegal(FOncle), Numeros{});
  EXPECT_EQ(Relations().ElevesDeResponsableLegal(FPere), Numeros{FEleve});
  EXPECT_TRUE(
      Relations().EstResponsableNonLegal(Relations().RelationDEleveEtResponsable(FEleve, FOncle)));
  EXPECT_FALSE(Relations().EstResponsableNonLegal(FRelationMere));
  // Link 0 means no link and answers false instead of raising.
  EXPECT_FALSE(Relations().EstResponsableNonLegal(0));
}

TEST_F(RelationEleveResponsable, OneGuardianPerLegalRankAnyNumberOfNonLegalOnes) {
  const uint32_t autre = Responsable("MARTIN", "Zoé");
  // Rank 1 is already held by Anne, so a second guardian of that rank is refused; rank 0 accepts
  // the same person just after.
  EXPECT_THROW(Lier(FEleve, autre, 1), EExceptionCreationImpossible);
  EXPECT_NE(Lier(FEleve, autre, 0), 0u);
  // One link per pupil and guardian.
  EXPECT_THROW(Lier(FEleve, FMere, 0), EExceptionCreationImpossible);
  // The list holds exactly the two non-legal guardians, so the refused attempt to link the mother
  // again with rank 0 left nothing behind.
  EXPECT_EQ(Relations().ResponsablesDEleveSelonGenre(FEleve, 0), (Numeros{FOncle, autre}));
  EXPECT_FALSE(Relations().AUnCoupleDeResponsablesLegaux(NouvelEleve("SEUL")));
}

TEST_F(RelationEleveResponsable, TextMessagesNeedAGuardianWhoReceivesInfosWithAMobile) {
  const uint32_t eleve = NouvelEleve("MARTIN");
  // Each of the first three guardians fails one condition: a mobile number made of spaces, text
  // messages not allowed, and a link that does not receive information.
  Lier(eleve, Responsable("MARTIN", "Sans", true, "  "), 1, true);
  Lier(eleve, Responsable("MARTIN", "Refus", false, "0601020304"), 2, true);
  const uint32_t muet = Responsable("MARTIN", "Muet", true, "0601020304");
  Lier(eleve, muet, 0, false);
  EXPECT_TRUE(Relations().AucunResponsableJoignableParSMS(eleve));
  EXPECT_FALSE(Relations().EstDestinataireInfosEleve(eleve, muet));
  // Meets all three conditions with rank 0, which shows that a legal rank is not required.
  Lier(eleve, Responsable("MARTIN", "Joignable", true, "0601020304"), 0, true);
  EXPECT_FALSE(Relations().AucunResponsableJoignableParSMS(eleve));
  EXPECT_EQ(Relations().ElevesAvecAccesEspaceParents(muet), Numeros{eleve});
  EXPECT_EQ(Relations().NombreElevesDeResponsable(FMere), 1u);
}

TEST_F(RelationEleveResponsable, ANewNationalDatabaseGuardianHasNoPrivateIdentifier) {
  // NouvelArticle only prepares a record, so nothing is stored; all bits set is the value of an
  // identifier not yet assigned.
  EXPECT_EQ(Table<TXiResponsableGEP>().NouvelArticle().IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(Table<TXiResponsableGEP>().NouvelArticle().NumeroCivilite, 0u);
}

TEST_F(RelationEleveResponsable, KinshipLabelsAreUnique) {
  auto& liens = Table<TXiLienParente>();
  const uint32_t mere = liens.Creer(TypeLienParente{0, "Mère", "M", "20"});
  // The other two texts differ from the first record, so the label alone causes the refusal.
  EXPECT_THROW(liens.Creer(TypeLienParente{0, "Mère", "Me", "21"}), EExceptionCreationImpossible);
  // The link is read back and changed in one field, so its pupil, guardian and rank are written
  // again unchanged.
  TypeRelationEleveResponsable relation = Relations().Donnees(FRelationMere);
  relation.NumeroLienParente = mere;
  Relations().Modifier(FRelationMere, relation);
  EXPECT_EQ(Relations().RelationsDeLienParente(mere), Numeros{FRelationMere});
}

}  // namespace
}  // namespace calvane
