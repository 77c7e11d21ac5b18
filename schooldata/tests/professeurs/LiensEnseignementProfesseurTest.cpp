/*
 * Checks the tables linking teachers to subjects, levels and disciplinary poles, and substitutes
 * to subjects. It covers the order of each list, the refusal of repeated pairs, and the refusal of
 * the empty teacher, the empty subject or an absent teacher. Teachers, subjects and levels are
 * written without checks, whereas the links go through each table's own Creer, whose exceptions
 * are what the tests look for. Rows are often created out of order so that a sorted list differs
 * from creation order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Made without the checks of the services; the empty teacher and the empty
// subject exist and are forbidden.
class LiensEnseignementProfesseur : public ::testing::Test {
 protected:
  LiensEnseignementProfesseur() {
    // The empty teacher must exist and be registered before DeclarerValeursInterdites runs, so
    // that its number is known when the forbidden values are declared.
    FProfesseurs.ProfesseurVide = Professeur("");
    FVide = FProfesseurs.ProfesseurVide;
    FBase->DeclarerValeursInterdites();
  }
  uint32_t Professeur(std::string ANom) {
    TypeProfesseur professeur = FProfesseurs.NouvelArticle();
    // Each teacher gets an identifier from the table, so several can be created in one test
    // without choosing one by hand.
    professeur.Ident = FProfesseurs.NouvelIdent();
    professeur.Nom = std::move(ANom);
    return FProfesseurs.TCustomXi::Creer(&professeur);
  }
  // The table type X is named by the caller and the row type T is deduced from the argument, as in
  // Ligne<TXiMatiere>(matiere).
  template <class X, class T>
  uint32_t Ligne(T ALigne) {
    return essai::CreerSansControle(FBase->Table<X>(), ALigne);
  }
  uint32_t Matiere(const char* ALibelle) {
    TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = ALibelle;
    return Ligne<TXiMatiere>(matiere);
  }
  uint32_t Niveau(const char* ALibelle) {
    TypeNiveau niveau = FBase->Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = ALibelle;
    return Ligne<TXiNiveau>(niveau);
  }
  // Goes through the checked Creer; the refusal tests depend on its exceptions. APrincipale marks
  // a main subject.
  uint32_t Enseigne(uint32_t AProf, uint32_t AMatiere, bool APrincipale) {
    return FMatieres.Creer(TypeRelationProfMatiere{0, AProf, AMatiere, APrincipale, false});
  }

  // Comes first because the two references below are taken from it during member initialisation.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiProfesseur& FProfesseurs = FBase->Table<TXiProfesseur>();
  TXiRelationProfMatiere& FMatieres = FBase->Table<TXiRelationProfMatiere>();
  uint32_t FVide = 0;
};

TEST_F(LiensEnseignementProfesseur, ATeachersMainSubjectsComeFirstThenByNumber) {
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t durand = Professeur("DURAND");
  const uint32_t maths = Matiere("Maths");
  const uint32_t physique = Matiere("Physique");
  const uint32_t svt = Matiere("SVT");
  // SVT is linked before physics and maths, the reverse of the order in which the subjects were
  // created.
  const uint32_t enSvt = Enseigne(martin, svt, false);
  const uint32_t enPhysique = Enseigne(martin, physique, true);
  const uint32_t enMaths = Enseigne(martin, maths, false);
  const uint32_t durandMaths = Enseigne(durand, maths, true);
  // Physics leads as the main subject. Maths then precedes SVT by subject number, although its
  // link was created last.
  EXPECT_EQ(FMatieres.NumerosDeProf(martin), (Numeros{enPhysique, enMaths, enSvt}));
  EXPECT_EQ(FMatieres.NumerosDeMatiere(maths), (Numeros{enMaths, durandMaths}));
  EXPECT_EQ(FMatieres.ChercherRelation(martin, physique), enPhysique);
  EXPECT_EQ(FMatieres.ChercherRelation(durand, svt), 0u);
  // The pair is already there; a different main flag does not make it a new link.
  EXPECT_ANY_THROW(Enseigne(martin, maths, true));
  // The table does not keep a single main subject.
  TypeRelationProfMatiere principale = FMatieres.Donnees(enSvt);
  // Physics and SVT are now both main: they come first, in subject order, and maths drops to the
  // end.
  principale.MatierePrincipale = true;
  FMatieres.Modifier(enSvt, principale);
  EXPECT_EQ(FMatieres.NumerosDeProf(martin), (Numeros{enPhysique, enSvt, enMaths}));
}

TEST_F(LiensEnseignementProfesseur, TheEmptyTeacherOrSubjectIsRefusedAndTheTableUnchanged) {
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t maths = Matiere("Maths");
  // Unlike the empty teacher, the empty subject is not made by the fixture body; it is already in
  // the base it receives.
  const uint32_t matiereVide = FBase->Table<TXiMatiere>().MatiereVide();
  const uint32_t niveau = Niveau("6e");
  auto& niveaux = FBase->Table<TXiRelationProfNiveau>();
  auto& remplacants = FBase->Table<TXiRelationRemplacantMatiere>();
  auto& poles = FBase->Table<TXiRelationProfPoleDisciplinaire>();
  const uint32_t pole = FBase->Table<TXiPoleDisciplinaire>().Creer(
      TypePoleDisciplinaire{0, OCPD_Utilisateur, "Sciences", 0});
  // A valid link, kept for the Modifier check at the end and proof that martin and maths are
  // acceptable in themselves.
  const uint32_t lien = Enseigne(martin, maths, false);
  // Each case pairs an action that must fail with the table it writes to, so that one loop can
  // count the rows of the right table. The lambdas capture the locals by reference and are run
  // before these go out of scope.
  const struct {
    const char* Nom;
    std::function<void()> Creer;
    TCustomXi& Table;
  } cas[] = {
      {"professeur vide", [&] { Enseigne(FVide, maths, false); }, FMatieres},
      {"matière vide", [&] { Enseigne(martin, matiereVide, false); }, FMatieres},
      {"niveau du professeur vide",
       [&] {
         // The level exists and the order is an ordinary one, which leaves the empty teacher as
         // the reason for refusal.
         niveaux.Creer(TypeRelationProfNiveau{0, FVide, niveau, 2, 0, 0, {}, false});
       },
       niveaux},
      {"remplaçant vide",
       [&] {
         remplacants.Creer(TypeRelationRemplacantMatiere{0, FVide, maths});
       },
       remplacants},
      {"remplacement de la matière vide",
       [&] {
         remplacants.Creer(TypeRelationRemplacantMatiere{0, martin, matiereVide});
       },
       remplacants},
      {"pôle du professeur vide",
       [&] {
         poles.Creer(TypeRelationProfPoleDisciplinaire{0, FVide, pole});
       },
       poles},
      {"professeur absent", [&] { Enseigne(martin + 40, maths, false); }, FMatieres},
  };
  for (const auto& un : cas) {
    // Counted just before the attempt: an equal count afterwards shows that the refused row was
    // not left behind. The case name is added to the message, since all cases fail on the same
    // lines. The last case uses a teacher number that does not exist and expects the same
    // exception as the empty teacher.
    const uint32_t avant = un.Table.NombreArticles();
    EXPECT_THROW(un.Creer(), EExceptionReferencementInvalide) << un.Nom;
    EXPECT_EQ(un.Table.NombreArticles(), avant) << un.Nom;
  }
  // The check applies to updates as well: the call throws and the stored row still names martin.
  TypeRelationProfMatiere versVide = FMatieres.Donnees(lien);
  versVide.NumeroProf = FVide;
  EXPECT_THROW(FMatieres.Modifier(lien, versVide), EExceptionReferencementInvalide);
  EXPECT_EQ(FMatieres.Donnees(lien).NumeroProf, martin);
}

TEST_F(LiensEnseignementProfesseur, LevelsPolesAndSubstitutesAreListedInTheirOrders) {
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t durand = Professeur("DURAND");
  const uint32_t sixieme = Niveau("6e");
  const uint32_t cinquieme = Niveau("5e");
  auto& niveaux = FBase->Table<TXiRelationProfNiveau>();
  // Shortens the creation of a level link to the three values that matter here: teacher, level and
  // order.
  const auto niveau = [&](uint32_t AProf, uint32_t ANiveau, int32_t AOrdre) {
    return niveaux.Creer(TypeRelationProfNiveau{0, AProf, ANiveau, AOrdre, 0, 0, {}, false});
  };
  const uint32_t martin6 = niveau(martin, sixieme, TXiRelationProfNiveau::OrdreParDefaut());
  const uint32_t martin5 = niveau(martin, cinquieme, 1);
  const uint32_t durand6 = niveau(durand, sixieme, 1);
  EXPECT_EQ(TXiRelationProfNiveau::OrdreParDefaut(), 2);
  // The 5e has order 1 and the 6e the default 2, so the 5e comes first although its link and its
  // level were created later.
  EXPECT_EQ(niveaux.NumerosDeProf(martin), (Numeros{martin5, martin6}));
  // The order value also sorts the list of a level: durand with 1 comes before martin with 2.
  EXPECT_EQ(niveaux.NumerosDeNiveau(sixieme), (Numeros{durand6, martin6}));
  EXPECT_EQ(niveaux.ChercherRelation(durand, cinquieme), 0u);
  // Changing the order does not make a new link; the same teacher and level are refused.
  EXPECT_ANY_THROW(niveau(martin, sixieme, 3));

  auto& tablePoles = FBase->Table<TXiPoleDisciplinaire>();
  const uint32_t arts = tablePoles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "Arts", 0});
  const uint32_t lettres =
      tablePoles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "Lettres", 0});
  auto& poles = FBase->Table<TXiRelationProfPoleDisciplinaire>();
  const uint32_t durandArts = poles.Creer(TypeRelationProfPoleDisciplinaire{0, durand, arts});
  const uint32_t martinLettres = poles.Creer(TypeRelationProfPoleDisciplinaire{0, martin, lettres});
  const uint32_t martinArts = poles.Creer(TypeRelationProfPoleDisciplinaire{0, martin, arts});
  // martinArts is the last row created but comes first, because the teachers of a pole are sorted
  // by their number.
  EXPECT_EQ(poles.NumerosDePole(arts), (Numeros{martinArts, durandArts}));
  // For one teacher the poles are sorted by pole number, so Arts precedes Lettres whatever the
  // order of linking.
  EXPECT_EQ(poles.NumerosDeProf(martin), (Numeros{martinArts, martinLettres}));
  EXPECT_ANY_THROW(poles.Creer(TypeRelationProfPoleDisciplinaire{0, martin, arts}));

  auto& remplacants = FBase->Table<TXiRelationRemplacantMatiere>();
  const uint32_t maths = Matiere("Maths");
  const uint32_t svt = Matiere("SVT");
  const uint32_t durandSvt = remplacants.Creer(TypeRelationRemplacantMatiere{0, durand, svt});
  const uint32_t durandMaths = remplacants.Creer(TypeRelationRemplacantMatiere{0, durand, maths});
  // A substitute's subjects follow the subject number: maths before SVT, although SVT was linked
  // first.
  EXPECT_EQ(remplacants.NumerosDeRemplacant(durand), (Numeros{durandMaths, durandSvt}));
  EXPECT_EQ(remplacants.NumerosDeMatiere(svt), Numeros{durandSvt});
  EXPECT_EQ(remplacants.ChercherRelation(durand, maths), durandMaths);
  // martin has pole and level links but no substitution, so his list here is empty.
  EXPECT_TRUE(remplacants.NumerosDeRemplacant(martin).empty());
}

}  // namespace
}  // namespace calvane
