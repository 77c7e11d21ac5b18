/*
 * Exercises the tables that tie school data to records imported from the national files, and the
 * request that gives a pupil or a guardian a private identifier. A test first fills the tables
 * that a link refers to, then creates links, and then reads them back through the search methods.
 * Rows made through Creer are controlled, and the tests expect an exception for a refused one;
 * CreerSansControle sets up rows without naming real targets and answers 0 for a duplicate. Links
 * are often created out of order on purpose, so that an expected list proves a sort order and not
 * the order of creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/gep/Requetes_Sconet.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using essai::CreerSansControle;
using Numeros = std::vector<uint32_t>;

class LiensImportsNationaux : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Creates through the table's controlled Creer, so a refused correspondence reaches the test as
  // an exception. AIdent goes to IdentCVL, which is compared with the Ident of the resource and
  // not with its row number.
  uint32_t Correspondance(TypeCorrespondanceRessourceZav AGenre, uint32_t AIdent,
                          const char* ALibelle1, const char* ALibelle2 = "") {
    auto& correspondances = Table<TXiCorrespondance>();
    TypeCorrespondance correspondance = correspondances.NouvelArticle();
    correspondance.Genre = AGenre;
    correspondance.IdentCVL = AIdent;
    correspondance.Libelle1Zav = ALibelle1;
    correspondance.Libelle2Zav = ALibelle2;
    return correspondances.Creer(correspondance);
  }
  // Returns the row number, which the requests take as argument, and not AIdent. The name is built
  // from the ident, for example "R150000", so that guardians differ by name as well.
  uint32_t Responsable(uint32_t AIdent, uint32_t AIdPrv) {
    TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
    responsable.Ident = AIdent;
    responsable.Nom = "R" + std::to_string(AIdent);
    responsable.IdPrv = AIdPrv;
    return CreerSansControle(Table<TXiResponsable>(), responsable);
  }
  // Counterpart of Responsable for pupils, with the same difference between the returned row
  // number and AIdent.
  uint32_t Eleve(uint32_t AIdent, uint32_t AIdPrv) {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = AIdent;
    eleve.Nom = "E" + std::to_string(AIdent);
    eleve.IdPrv = AIdPrv;
    return CreerSansControle(Table<TXiEleve>(), eleve);
  }
};

TEST_F(LiensImportsNationaux, AClassSubjectWeighsOneAndNeverNamesTheEmptyClassOrSubject) {
  auto& classes = Table<TXiClasse>();
  // The empty class has its number before DeclarerValeursInterdites is called, so that the
  // declaration can take it into account.
  classes.NumeroClasseVide = NouvelleClasse("");
  const uint32_t classe = NouvelleClasse("4A");
  const uint32_t maths = NouvelleMatiere("Maths");
  FBase->DeclarerValeursInterdites();
  auto& relations = Table<TXiRelationClasseMatiere>();
  TypeRelationClasseMatiere relation = relations.NouvelArticle();
  EXPECT_EQ(relation.Poids, 1);
  relation.NumeroClasse = classe;
  relation.NumeroMatiere = maths;
  const uint32_t numero = relations.Creer(relation);
  EXPECT_EQ(relations.ChercherRelation(classe, maths), numero);
  // An unknown pair answers 0 and does not throw.
  EXPECT_EQ(relations.ChercherRelation(classe, maths + 1), 0u);
  EXPECT_ANY_THROW(relations.Creer(relation));
  // The pair (classe, maths) already exists, so each copy changes one side only. That makes the
  // pair new, and the refusal must come from the empty class or the empty subject, not from the
  // duplicate rule.
  TypeRelationClasseMatiere videe = relation;
  videe.NumeroClasse = classes.ClasseBidon();
  EXPECT_ANY_THROW(relations.Creer(videe));
  videe = relation;
  videe.NumeroMatiere = Table<TXiMatiere>().MatiereVide();
  EXPECT_ANY_THROW(relations.Creer(videe));
}

TEST_F(LiensImportsNationaux, CorrespondencesNameTheirResourceByIdentAndRoomsAreNotChecked) {
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 501;
  professeur.Nom = "Martin";
  CreerSansControle(Table<TXiProfesseur>(), professeur);
  TypeClasse classe = Table<TXiClasse>().NouvelArticle();
  classe.Ident = 77;
  classe.Nom = "4A";
  const uint32_t numeroClasse = CreerSansControle(Table<TXiClasse>(), classe);
  // Ident and row number must differ here. If both were 77, the two searches below could not tell
  // which of them the table uses as its key.
  ASSERT_NE(numeroClasse, 77u);

  const uint32_t duProfesseur = Correspondance(ProfZav, 501, "MARTIN", "Paul");
  // The same labels under another kind are another resource.
  const uint32_t deLaSalle = Correspondance(SalleZav, 9999, "MARTIN", "Paul");
  EXPECT_ANY_THROW(Correspondance(ProfZav, 501, "MARTIN", "Paul"));
  // No teacher has the ident 502, so the correspondence is refused, whereas the room 9999 above
  // was accepted although the test creates no such room.
  EXPECT_ANY_THROW(Correspondance(ProfZav, 502, "DURAND"));
  const uint32_t deLaClasse = Correspondance(ClasseZav, 77, "4A");
  auto& correspondances = Table<TXiCorrespondance>();
  EXPECT_EQ(correspondances.CorrespondancesDeRessource(ClasseZav, 77), Numeros{deLaClasse});
  // Searching by the row number of the class finds nothing, because the link was stored under
  // ident 77.
  EXPECT_EQ(correspondances.CorrespondancesDeRessource(ClasseZav, numeroClasse), Numeros{});
  EXPECT_EQ(correspondances.CorrespondancesDeRessource(ProfZav, 501), Numeros{duProfesseur});
  EXPECT_EQ(correspondances.CorrespondancesDeRessource(SalleZav, 9999), Numeros{deLaSalle});
}

// A division's part is a division, a component group a national group.
TEST_F(LiensImportsNationaux, DivisionLinksNameTheirGroupInTheTableOfTheirKind) {
  auto& divisions = Table<TXiDivisionGEP>();
  // Builds divisions without control, since only the links are under test here. The lambda returns
  // the row number.
  auto division = [&divisions](const char* ANom) {
    TypeDivisionGEP article;
    article.Nom = ANom;
    return CreerSansControle(divisions, article);
  };
  const uint32_t a = division("3A");
  const uint32_t b = division("3B");
  const uint32_t partieDeA = division("3A1");
  TypeGroupeGEP article;
  article.Nom = "LV2";
  const uint32_t groupe = CreerSansControle(Table<TXiGroupeGEP>(), article);
  // Divisions and national groups are numbered in separate tables, so their numbers can coincide.
  // With groupe equal to b, the link between them would hold one number twice and a mix-up of the
  // two tables could pass unnoticed.
  ASSERT_NE(groupe, b);
  auto& liens = Table<TXiRelationGroupeDivisionGEP>();
  // The second field names a division when the kind is tgr_ClassePartie and a national group when
  // it is tgr_GroupeComposante; the third is a division in both cases.
  auto lien = [&liens](TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
    return liens.Creer(TypeRelationGroupeDivisionGEP{0, AGenre, AGroupe, ADivision});
  };
  const uint32_t partie = lien(tgr_ClassePartie, partieDeA, a);
  // The link to b is created before the link to a, so that the lists of the group expected below,
  // a first, show an order by division.
  const uint32_t versB = lien(tgr_GroupeComposante, groupe, b);
  const uint32_t versA = lien(tgr_GroupeComposante, groupe, a);
  EXPECT_ANY_THROW(lien(tgr_GroupeComposante, groupe, a));
  // No national group of that number, no division of that number.
  EXPECT_ANY_THROW(lien(tgr_GroupeComposante, groupe + 5, a));
  EXPECT_ANY_THROW(lien(tgr_ClassePartie, partieDeA + 5, a));
  // Links of both kinds come back for a division, while ClassePartieDeDivision looks at parts
  // only: b has a group link but no part, so it answers 0.
  EXPECT_EQ(liens.RelationsDeDivision(a), (Numeros{partie, versA}));
  EXPECT_EQ(liens.ClassePartieDeDivision(a), partieDeA);
  EXPECT_EQ(liens.ClassePartieDeDivision(b), 0u);
  EXPECT_EQ(liens.DivisionsDeClassePartie(partieDeA), Numeros{a});
  EXPECT_EQ(liens.RelationsDeGroupeComposante(groupe), (Numeros{versA, versB}));
  EXPECT_EQ(liens.DivisionsDeGroupeComposante(groupe), (Numeros{a, b}));
}

TEST_F(LiensImportsNationaux, ATeachersImportedTeacherOfAnEstablishmentIsTheLowestNumbered) {
  auto& importes = Table<TXiProfesseurGEP>();
  for (uint32_t rang = 1; rang <= 12; ++rang) {
    TypeProfesseurGEP importe;
    importe.NumeroIndividu = std::to_string(rang);
    // The condition groups as (rang == 7 || rang == 12) ? 3 : 4, so teachers 7 and 12 belong to
    // establishment 3 and the other ten to establishment 4.
    importe.NumeroEtablissementBase = rang == 7 || rang == 12 ? 3 : 4;
    // The literals 7, 12 and 13 below are used as row numbers, which holds only if numbering
    // starts at 1 and follows rang. ASSERT stops the test at once if it does not.
    ASSERT_EQ(CreerSansControle(importes, importe), rang);
  }
  TypeProfesseur article = Table<TXiProfesseur>().NouvelArticle();
  article.Nom = "Martin";
  const uint32_t martin = CreerSansControle(Table<TXiProfesseur>(), article);
  article.Nom = "Durand";
  const uint32_t durand = CreerSansControle(Table<TXiProfesseur>(), article);
  auto& liens = Table<TXiRelationProfesseurProfesseurGEP>();
  auto lien = [&liens](uint32_t AProfesseur, uint32_t AImporte) {
    return liens.Creer(TypeRelationProfesseurProfesseurGEP{0, AProfesseur, AImporte, ""});
  };
  // Teacher 12 is linked before 7, so the answer 7 for establishment 3 cannot come from taking the
  // first link created.
  const uint32_t vers12 = lien(martin, 12);
  const uint32_t vers7 = lien(martin, 7);
  EXPECT_ANY_THROW(lien(martin, 7));
  // Only twelve imported teachers exist, so 13 names none and is refused; 0 is accepted below as
  // the mark of a teacher without a match.
  EXPECT_ANY_THROW(lien(martin, 13));
  // A teacher not matched with any imported teacher.
  const uint32_t sansImporte = lien(durand, 0);
  EXPECT_EQ(liens.ProfesseursGEPDeProfesseur(martin), (Numeros{7, 12}));
  EXPECT_EQ(liens.ProfesseurGEPDEtablissement(martin, 3), 7u);
  EXPECT_EQ(liens.ProfesseurGEPDEtablissement(martin, 5), 0u);
  EXPECT_EQ(liens.ChercherRelation(martin, 12), vers12);
  EXPECT_EQ(liens.NumerosDeProfesseur(martin), (Numeros{vers7, vers12}));
  EXPECT_EQ(liens.NumerosDeProfesseurGEP(7), Numeros{vers7});
  // The list keeps the 0 of an unmatched teacher, so code that walks it must expect a number that
  // names no imported teacher.
  EXPECT_EQ(liens.ProfesseursGEPDeProfesseur(durand), Numeros{0});
  EXPECT_EQ(liens.ProfesseurGEPDEtablissement(durand, 0), 0u);
  EXPECT_EQ(liens.NumerosDeProfesseur(durand), Numeros{sansImporte});
}

TEST_F(LiensImportsNationaux, AnImportedPupilsSubjectsComeByRankThenSubject) {
  auto& liens = Table<TXiRelationMatiereEleveGEP>();
  // Pupil 4 is fixed and neither it nor the subjects are created in this test, hence the creation
  // without control. The arguments are the rank, then the subject.
  auto lien = [&liens](uint32_t ARang, uint32_t AMatiere) {
    return CreerSansControle(liens, TypeRelationMatiereEleveGEP{0, ARang, 4, AMatiere, Sans});
  };
  const uint32_t troisieme = lien(2, 9);
  const uint32_t second = lien(1, 8);
  const uint32_t premier = lien(1, 3);
  // The triple (pupil 4, rank 1, subject 3) exists already. Uniqueness still holds without
  // control, but shows as 0 and not as an exception.
  EXPECT_EQ(lien(1, 3), 0u);
  // Entered as (2, 9), (1, 8), (1, 3) and read back as (1, 3), (1, 8), (2, 9): rank decides first,
  // then subject.
  EXPECT_EQ(liens.NumerosDEleveGEP(4), (Numeros{premier, second, troisieme}));
  EXPECT_EQ(liens.NumerosDeMatiereGEP(8), Numeros{second});
  EXPECT_EQ(liens.ChercherRelation(4, 2, 9), troisieme);
  // Subject 9 is held at rank 2 only; the rank is part of the key, so asking for rank 1 finds
  // nothing.
  EXPECT_EQ(liens.ChercherRelation(4, 1, 9), 0u);

  auto& situations = Table<TXiRelationProfessionSituation>();
  const uint32_t a = CreerSansControle(situations, TypeRelationProfessionSituation{0, 5, 2});
  const uint32_t b = CreerSansControle(situations, TypeRelationProfessionSituation{0, 5, 1});
  const uint32_t c = CreerSansControle(situations, TypeRelationProfessionSituation{0, 6, 1});
  EXPECT_EQ(CreerSansControle(situations, TypeRelationProfessionSituation{0, 5, 1}), 0u);
  // Profession 5 was linked to situation 2 and then to situation 1, and its list comes by
  // situation, so b precedes a.
  EXPECT_EQ(situations.NumerosDeProfession(5), (Numeros{b, a}));
  EXPECT_EQ(situations.NumerosDeSituation(1), (Numeros{b, c}));
}

TEST_F(LiensImportsNationaux, AGrantIsLinkedOnceToAnImportedPupil) {
  auto& liens = Table<TXiRelationBourseEleveGEP>();
  const uint32_t premier = CreerSansControle(liens, TypeRelationBourseEleveGEP{0, 2, 5});
  const uint32_t second = CreerSansControle(liens, TypeRelationBourseEleveGEP{0, 1, 5});
  const uint32_t autre = CreerSansControle(liens, TypeRelationBourseEleveGEP{0, 2, 6});
  EXPECT_EQ(CreerSansControle(liens, TypeRelationBourseEleveGEP{0, 2, 5}), 0u);
  EXPECT_EQ(liens.RelationsDeBourse(2), (Numeros{premier, autre}));
  // Pupil 5 received grant 2 first and grant 1 second; the list follows the grant number, which
  // puts second in front.
  EXPECT_EQ(liens.RelationsDEleveGEP(5), (Numeros{second, premier}));
  // Neither the grant nor the pupil exists.
  EXPECT_ANY_THROW(liens.Creer(TypeRelationBourseEleveGEP{0, 3, 7}));
}

TEST_F(LiensImportsNationaux, PrivateIdentifiersOfPupils) {
  auto& requetes = Requetes<TRequetesSconet>();
  const uint32_t valide = Eleve(1, 123);
  Eleve(2, 100123);
  // A stored value from 100000 up is provisional: 100456 gives 456, and deja stays false because
  // that value is not yet final. The value 123 above is returned unchanged with deja true.
  const uint32_t provisoire = Eleve(3, 100456);
  const uint32_t sansIdPrv = Eleve(150000, kIdPrvNonAttribue);
  bool deja = false;
  EXPECT_EQ(requetes.IdPrvDEleve(valide, deja), 123u);
  EXPECT_TRUE(deja);
  EXPECT_EQ(requetes.IdPrvDEleve(provisoire, deja), 456u);
  EXPECT_FALSE(deja);
  uint32_t tirages = 0;
  // The replaced draw makes the result predictable and counts its calls. It returns 123, which a
  // pupil holds, and then 42, so exactly two draws are expected.
  requetes.SetTirage([&tirages](uint32_t ABorne) {
    EXPECT_EQ(ABorne, 100000u);
    return tirages++ == 0 ? 123u : 42u;
  });
  // The first draw is held, the second free; the ident itself is out of range.
  EXPECT_EQ(requetes.IdPrvDEleve(sansIdPrv, deja), 42u);
  EXPECT_EQ(tirages, 2u);
}

// Draws with replacement may miss the few free values that remain.
TEST_F(LiensImportsNationaux, WhenTheDrawsFindNothingTheLowestFreeValueIsTaken) {
  auto& requetes = Requetes<TRequetesSconet>();
  // The values 0, 1 (held as 100001) and 2 are taken, which leaves 3 as the lowest free one.
  Responsable(1, 0);
  Responsable(2, 100001);
  Responsable(3, 2);
  const uint32_t nouveau = Responsable(150000, kIdPrvNonAttribue);
  // A draw that keeps returning the held value 1 can never succeed, so the request has to stop
  // drawing after a finite number of tries and search in order.
  requetes.SetTirage([](uint32_t) { return 1u; });
  // Starts as true so that the check for false proves that the call writes it.
  bool deja = true;
  EXPECT_EQ(requetes.IdPrvDeResponsable(nouveau, deja), 3u);
  EXPECT_FALSE(deja);
  requetes.SetTirage([](uint32_t) { return 100000u; });
  // A draw out of range is never taken.
  EXPECT_EQ(requetes.IdPrvDeResponsable(nouveau, deja), 3u);
}

}  // namespace
}  // namespace calvane
