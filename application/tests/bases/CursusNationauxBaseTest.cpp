// The national curricula's services of a server-made base: their slots against the committed
// list; a deleted national curriculum leaves the school curriculum and the mirror pupils of both
// years without it and takes its division link; a deleted group leaves its curricula without.

#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/gep/ServiceMEFGEP.h"
#include "services/interfaces/gep/ServiceMEFStat4GEP.h"
#include "services/interfaces/matieres/ServiceMatiereGEP.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"

namespace calvane {
namespace {

// Checks the national curriculum, group and subject services in two ways: their interface slots
// are compared with a committed text list, and their effects are read back from the tables of a
// server-made base. The tests on a base share one pattern: load rows that refer to a national
// record, delete or transfer that record through its service, then see which rows remain and what
// they refer to. A reference that is taken away reads 0 afterwards, while a row that exists only
// to join two records may go altogether.
TEST(InterfacesCursusNationaux, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("bases/InterfacesCursusNationaux.txt");
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceMEFGEP::Table(), &IServiceMEFStat4GEP::Table(),
                                 &IServiceMatiereGEP::Table()}),
            attendu);
}

// Adds one helper to the shared deletion fixture, whose tables, identifiers and locale it uses.
class CursusNationauxBase : public essai::TSuppressionRessourcesBase {
 protected:
  // Creates a row of table X without any service: a blank row from the table, a fresh identifier,
  // then the caller's own fields. The callable takes the row by reference and runs just before the
  // insertion, so what it sets is what gets stored. Returns the new row's number.
  template <class X, class F>
  uint32_t Brute(F&& ARemplir) {
    auto ligne = Table<X>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ARemplir(ligne);
    return Table<X>().TCustomXi::Creer(&ligne);
  }
};

TEST_F(CursusNationauxBase, ADeletedCurriculumLeavesEveryoneWithoutItAndTakesItsLinks) {
  const TRef<IServiceMEFGEP> service = FLocale->GetProxyParInterface<IServiceMEFGEP>();
  TypeMEFGEP ligne = Table<TXiMEFGEP>().NouvelArticle();
  ligne.Code = "3EME";
  uint32_t cursus = 0, autre = 0;
  service->CreerSurModele(ligne, cursus);
  // The same model serves twice; only the code differs, and each call returns its own number
  // through the second argument.
  ligne.Code = "4EME";
  service->CreerSurModele(ligne, autre);
  const uint32_t mef = Brute<TXiMEF>([&](TypeMEF& AMEF) { AMEF.NumeroMEFGEP = cursus; });
  const uint32_t enCours = Brute<TXiEleveGEP>([&](TypeEleveGEP& AEleve) {
    AEleve.Nom = "LEA";
    AEleve.InfoAnneeEnCours.NumeroMEFGEP = cursus;
  });
  // This pupil refers to the deleted curriculum for the previous year and to the surviving one for
  // the current year, so the test can tell whether the two years are cleared separately.
  const uint32_t precedent = Brute<TXiEleveGEP>([&](TypeEleveGEP& AEleve) {
    AEleve.Nom = "TOM";
    AEleve.InfoAnneePrecedente.NumeroMEFGEP = cursus;
    AEleve.InfoAnneeEnCours.NumeroMEFGEP = autre;
  });
  const uint32_t division =
      Brute<TXiDivisionGEP>([](TypeDivisionGEP& ADivision) { ADivision.Nom = "3A"; });
  const uint32_t lien = Brute<TXiRelationDivisionMEFGEP>([&](TypeRelationDivisionMEFGEP& ALien) {
    ALien.NumeroDivision = division;
    ALien.NumeroMEF = cursus;
  });

  service->Supprimer(cursus);
  EXPECT_FALSE(Table<TXiMEFGEP>().ArticleExiste(cursus));
  EXPECT_EQ(Table<TXiMEF>().Donnees(mef).NumeroMEFGEP, 0u);
  EXPECT_EQ(Table<TXiEleveGEP>().Donnees(enCours).InfoAnneeEnCours.NumeroMEFGEP, 0u);
  EXPECT_EQ(Table<TXiEleveGEP>().Donnees(precedent).InfoAnneePrecedente.NumeroMEFGEP, 0u);
  // Only references to the deleted number may be cleared; this one points to the other curriculum
  // and must stay.
  EXPECT_EQ(Table<TXiEleveGEP>().Donnees(precedent).InfoAnneeEnCours.NumeroMEFGEP, autre);
  // The division link has no meaning without its curriculum, so the row itself goes, unlike the
  // pupils and the school curriculum, which only lose their reference.
  EXPECT_FALSE(Table<TXiRelationDivisionMEFGEP>().ArticleExiste(lien));
  EXPECT_TRUE(Table<TXiMEFGEP>().ArticleExiste(autre));
  // The number no longer exists, so a second deletion must throw instead of passing silently.
  EXPECT_THROW(service->Supprimer(cursus), EExceptionArticleInexistant);
}

TEST_F(CursusNationauxBase, ADeletedGroupLeavesItsCurriculaWithoutOne) {
  const TRef<IServiceMEFStat4GEP> groupes = FLocale->GetProxyParInterface<IServiceMEFStat4GEP>();
  uint32_t groupe = 0;
  groupes->Creer("G1", groupe);
  const uint32_t cursus =
      Brute<TXiMEFGEP>([&](TypeMEFGEP& ACursus) { ACursus.NumeroMEFStat4 = groupe; });
  // The group is deleted while a curriculum still refers to it: the curriculum must survive with
  // its group number back at 0.
  groupes->Supprimer(groupe);
  EXPECT_FALSE(Table<TXiMEFStat4GEP>().ArticleExiste(groupe));
  EXPECT_EQ(Table<TXiMEFGEP>().Donnees(cursus).NumeroMEFStat4, 0u);
}

TEST_F(CursusNationauxBase, ADeletedNationalSubjectDereferencesOrDeletesItsSchoolLinks) {
  const TRef<IServiceMatiereGEP> service = FLocale->GetProxyParInterface<IServiceMatiereGEP>();
  uint32_t maths = 0, anglais = 0;
  TypeMatiereGEP ligne = Table<TXiMatiereGEP>().NouvelArticle();
  // Both subjects below reuse this model, so they belong to the same establishment.
  ligne.NumeroEtablissementBase =
      Brute<TXiEtablissementBase>([](TypeEtablissementBase& AEtab) { AEtab.Rang = Et_Secondaire; });
  ligne.Code = ligne.Matricule = "MATHS";
  service->CreerSurModele(ligne, maths);
  ligne.Code = ligne.Matricule = "ANGLAIS";
  service->CreerSurModele(ligne, anglais);
  // Links the fixture's school subject to a national one. The link keeps its own copy of a code,
  // "C", which differs from the national subject's code, so the checks can tell whether it was
  // touched.
  const auto lien = [&](uint32_t ANationale) {
    return Brute<TXiRelationMatiereMatiereGEP>([&](TypeRelationMatiereMatiereGEP& ALien) {
      ALien.NumeroMatiere = FMatiere;
      ALien.NumeroMatiereGEP = ANationale;
      ALien.CodeMatiereGEP = "C";
    });
  };
  const uint32_t lienMaths = lien(maths);
  const uint32_t lienAnglais = lien(anglais);
  const uint32_t eleve = Brute<TXiRelationMatiereEleveGEP>(
      [&](TypeRelationMatiereEleveGEP& ALien) { ALien.NumeroMatiereGEP = maths; });

  // With false, links to school subjects are kept but lose their reference: the number becomes 0
  // and the code "C" stays.
  service->Supprimer(maths, false);
  EXPECT_FALSE(Table<TXiMatiereGEP>().ArticleExiste(maths));
  ASSERT_TRUE(Table<TXiRelationMatiereMatiereGEP>().ArticleExiste(lienMaths)) << "dereferenced";
  EXPECT_EQ(Table<TXiRelationMatiereMatiereGEP>().Donnees(lienMaths).NumeroMatiereGEP, 0u);
  EXPECT_EQ(Table<TXiRelationMatiereMatiereGEP>().Donnees(lienMaths).CodeMatiereGEP, "C");
  // The pupil's link to the national subject is deleted even though the flag is false; the flag
  // spares the school links only.
  EXPECT_FALSE(Table<TXiRelationMatiereEleveGEP>().ArticleExiste(eleve));

  // With true, the link to the school subject is deleted along with the national subject.
  service->Supprimer(anglais, true);
  EXPECT_FALSE(Table<TXiRelationMatiereMatiereGEP>().ArticleExiste(lienAnglais)) << "deleted";
}

TEST_F(CursusNationauxBase, NationalSubjectsMoveToTheEstablishmentTheyAreTransferredTo) {
  const TRef<IServiceMatiereGEP> service = FLocale->GetProxyParInterface<IServiceMatiereGEP>();
  // Called twice, it gives two establishments of the same rank that differ by their number.
  const auto etablissement = [&] {
    return Brute<TXiEtablissementBase>(
        [](TypeEtablissementBase& AEtab) { AEtab.Rang = Et_Secondaire; });
  };
  const uint32_t source = etablissement();
  const uint32_t destination = etablissement();
  TypeMatiereGEP ligne = Table<TXiMatiereGEP>().NouvelArticle();
  ligne.NumeroEtablissementBase = source;
  ligne.Code = ligne.Matricule = "SVT";
  uint32_t svt = 0;
  service->CreerSurModele(ligne, svt);
  // The destination comes first, then the list of sources. The subject must keep its number and
  // change only its establishment.
  service->TransfererDEtablissementsVersEtablissement(destination, {source});
  ASSERT_TRUE(Table<TXiMatiereGEP>().ArticleExiste(svt));
  EXPECT_EQ(Table<TXiMatiereGEP>().Donnees(svt).NumeroEtablissementBase, destination);
}

}  // namespace
}  // namespace calvane
