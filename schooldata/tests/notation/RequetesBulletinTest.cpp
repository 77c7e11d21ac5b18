/*
 * Checks which report template applies to a class, a pupil or a group in a notation period, and
 * whether a template shows an orientation. The fixture first creates periods, templates and
 * classes, then uses their numbers in two relations: one gives a class its template for a period,
 * the other places a pupil in a class between two dates. An expected result therefore depends on
 * the row of the class for the period and, where pupils are listed, on the dates of their
 * membership. Tests compare the queries with the numbers kept in the fixture's fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/Requetes_Bulletin.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Two school periods (autumn: September–October; spring: March–April),
// templates B1 and B2; in autumn 3A takes B1 and 3B B2, in spring 3B takes
// B1; 4C has no template. Martin is in 3A all year, Durand in 3B, Petit in
// 3A from January, Leroy in 4C.
class RequetesBulletinTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesBulletinTest() {
    FAutomne = Periode("Automne", EncoderDate(2025, 9, 1), EncoderDate(2025, 10, 31));
    FPrintemps = Periode("Printemps", EncoderDate(2026, 3, 1), EncoderDate(2026, 4, 30));
    FB1 = Bulletin("B1");
    FB2 = Bulletin("B2");
    F3A = NouvelleClasse("3A");
    F3B = NouvelleClasse("3B");
    F4C = NouvelleClasse("4C");
    // The tests count on the gaps left here: 3A has no row for spring and 4C none at all, and both
    // cases must answer 0. A link added for either one changes those expectations.
    Lier(F3A, FAutomne, FB1);
    Lier(F3B, FAutomne, FB2);
    Lier(F3B, FPrintemps, FB1);
    FMartin = EleveDe("MARTIN", F3A, EncoderDate(2025, 9, 1));
    FDurand = EleveDe("DURAND", F3B, EncoderDate(2025, 9, 1));
    // 5 January lies after the end of autumn (31 October) and before the start of spring (1
    // March), so Petit's membership meets the spring period alone.
    FPetit = EleveDe("PETIT", F3A, EncoderDate(2026, 1, 5));
    FLeroy = EleveDe("LEROY", F4C, EncoderDate(2025, 9, 1));
  }

  TRequetesBulletin& Bulletins() { return Requetes<TRequetesBulletin>(); }

  uint32_t Periode(const char* ALibelle, TDateTime ADebut, TDateTime AFin) {
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DateDebut = ADebut;
    periode.DateFin = AFin;
    return Table<TXiPeriodeNotation>().Creer(periode);
  }
  uint32_t Bulletin(const char* ANom) {
    TypeBulletin bulletin = Table<TXiBulletin>().NouvelArticle();
    bulletin.Nom = ANom;
    return Table<TXiBulletin>().Creer(bulletin);
  }
  void Lier(uint32_t AClasse, uint32_t APeriode, uint32_t ABulletin) {
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
    relation.NumeroClasse = AClasse;
    relation.NumeroPeriodeNotation = APeriode;
    relation.NumeroBulletin = ABulletin;
    relations.Creer(relation);
  }
  // In the class from ADebut to the end of the year.
  uint32_t EleveDe(const char* ANom, uint32_t AClasse, TDateTime ADebut) {
    const uint32_t eleve = NouvelEleve(ANom);
    auto& relations = Table<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve relation = relations.NouvelArticle();
    relation.NumeroEleve = eleve;
    // The resource number is read together with this kind: the same number under another kind
    // would not be a class.
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse;
    relation.DateDebut = ADebut;
    // One end date, later than both periods, serves for all pupils, so the start date alone
    // decides which periods a membership meets.
    relation.DateFin = EncoderDate(2026, 7, 3);
    relations.Creer(relation);
    return eleve;
  }
  // The group is created first because its component rows carry its number. No pupil is attached
  // to the group itself, so its pupils can be reached only through the classes given here.
  uint32_t GroupeDe(const char* ANom, std::initializer_list<uint32_t> AClasses) {
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = ANom;
    groupe.NomZAV = ANom;
    const uint32_t numero = Table<TXiGroupe>().Creer(groupe);
    for (uint32_t classe : AClasses) {
      TypeRelationGroupeComposante composante;
      composante.NumeroGroupe = numero;
      composante.GenreComposante = TypeGenreRessource::Classe;
      composante.NumeroComposante = classe;
      Table<TXiRelationGroupeComposante>().Creer(composante);
    }
    return numero;
  }
  // The dates are read back from the stored period, so the context agrees with what the
  // constructor wrote. The other fields keep their initial values.
  TypePeriodeNotationCalcul Contexte(uint32_t APeriode) {
    TypePeriodeNotationCalcul contexte;
    contexte.NumeroPeriodeNotation = APeriode;
    contexte.DateDebutNotation = Table<TXiPeriodeNotation>().GetDateDebut(APeriode);
    contexte.DateFinNotation = Table<TXiPeriodeNotation>().GetDateFin(APeriode);
    return contexte;
  }

  uint32_t FAutomne = 0;
  uint32_t FPrintemps = 0;
  uint32_t FB1 = 0;
  uint32_t FB2 = 0;
  uint32_t F3A = 0;
  uint32_t F3B = 0;
  uint32_t F4C = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
  uint32_t FPetit = 0;
  uint32_t FLeroy = 0;
};

TEST_F(RequetesBulletinTest, APupilTakesTheTemplateOfHisClassForThePeriod) {
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Periode;
    uint32_t Attendu;
  } cas[] = {
      {"3A in autumn", FMartin, FAutomne, FB1},
      {"3B in autumn", FDurand, FAutomne, FB2},
      {"3B in spring", FDurand, FPrintemps, FB1},
      {"3A has no row in spring", FMartin, FPrintemps, 0},
      {"4C has no template", FLeroy, FAutomne, 0},
      {"a missing pupil", 999, FAutomne, 0},
  };
  // The name of the case goes into the message because a failure in the loop reports the same
  // source line for all the cases.
  for (const auto& c : cas)
    EXPECT_EQ(Bulletins().BulletinDeLEleve(c.Eleve, c.Periode), c.Attendu) << c.Nom;
}

// One list serves all five calls, so a query has to replace its content and not add to it: after
// {3A} for autumn, the spring answer must be {3B} alone.
TEST_F(RequetesBulletinTest, ATemplatesClassesAndPupilsAreThoseOfItsPeriod) {
  TypeEnsembleCardinal liste;
  Bulletins().ClassesDuBulletin(FAutomne, FB1, liste);
  EXPECT_EQ(liste.Items(), Numeros{F3A});
  Bulletins().ClassesDuBulletin(FPrintemps, FB1, liste);
  EXPECT_EQ(liste.Items(), Numeros{F3B});
  // The template comes first here and the period second, the reverse of ClassesDuBulletin. Both
  // are plain numbers, so the compiler accepts a swap.
  Bulletins().ElevesDuBulletin(FB1, FAutomne, liste);
  EXPECT_EQ(liste.Items(), Numeros{FMartin}) << "Petit joins 3A after the autumn";
  Bulletins().ElevesDuBulletin(FB1, FPrintemps, liste);
  EXPECT_EQ(liste.Items(), Numeros{FDurand});
  // B2 is tied to 3B in autumn only. The list still holds Durand from the call before, so an empty
  // result also shows that it was cleared.
  Bulletins().ElevesDuBulletin(FB2, FPrintemps, liste);
  EXPECT_TRUE(liste.Items().empty());
}

TEST_F(RequetesBulletinTest, AGroupsTemplatesAreThoseOfItsPupilsClasses) {
  TypeEnsembleCardinal liste;
  Bulletins().BulletinsDesElevesDuGroupe(GroupeDe("G1", {F3A, F3B, F4C}), Contexte(FAutomne),
                                         liste);
  // 3A brings B1, 3B brings B2, and 4C adds nothing: a class without a template leaves no 0 in the
  // list.
  EXPECT_EQ(liste.Items(), (Numeros{FB1, FB2}));
  Bulletins().BulletinsDesElevesDuGroupe(GroupeDe("G2", {F4C}), Contexte(FAutomne), liste);
  EXPECT_TRUE(liste.Items().empty()) << "every pupil in a class without template";
}

// Two conditions must hold together: the flag of the template for this orientation and the kind of
// the period. The three expectations at the end cover both met, the flag off, and the period
// unsuitable.
TEST_F(RequetesBulletinTest, AnOrientationShowsWhenTheTemplateAndThePeriodHoldIt) {
  auto& periodes = Table<TXiPeriodeNotation>();
  TypePeriodeNotation t2 = periodes.NouvelArticle();
  t2.Libelle = "Trimestre 2";
  // The autumn period was created without touching this set, which is what makes it the period
  // without orientation at the end of the test.
  t2.InfosPeriodeNotation = {Trimestrielle, Trimestre2, Semestre1};
  const uint32_t trimestre2 = periodes.Creer(t2);
  TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FB1);
  bulletin.OrientationVisible[CO_AvisConseil] = true;
  Table<TXiBulletin>().Modifier(FB1, bulletin);
  // A new template shows the council's opinion: B2 is made to hide it.
  bulletin = Table<TXiBulletin>().Donnees(FB2);
  bulletin.OrientationVisible[CO_AvisConseil] = false;
  Table<TXiBulletin>().Modifier(FB2, bulletin);
  EXPECT_TRUE(Bulletins().OrientationVisible(FB1, trimestre2, CO_AvisConseil));
  EXPECT_FALSE(Bulletins().OrientationVisible(FB2, trimestre2, CO_AvisConseil));
  EXPECT_FALSE(Bulletins().OrientationVisible(FB1, FAutomne, CO_AvisConseil))
      << "a period without orientation";
}

}  // namespace
}  // namespace calvane
