/*
 * Exercises three link tables of a school base: mentions per pupil and period, papers of exams,
 * and observations about individuals. The fixture owns a base and its helpers write the target
 * rows first, because the links are checked against the rows they name. Links then go through the
 * Creer of their own table, which refuses duplicates by throwing. In each test the links are
 * created in a different order from the one some lists return, so a list that merely followed
 * creation would fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Rows made without the checks of the services, each under an identity and a
// text of its own.
class MentionsEtEpreuves : public ::testing::Test {
 protected:
  // The reference leads into FBase, so it must not outlive the fixture.
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // X cannot be deduced and is named by the caller to choose the table, while T follows from the
  // row passed in.
  template <class X, class T>
  uint32_t Ligne(T ALigne) {
    return essai::CreerSansControle(Table<X>(), ALigne);
  }
  // The counter grows before it is read and is shared by all kinds of row, so a test gets L1, L2,
  // L3 and so on.
  std::string Texte() { return "L" + std::to_string(++FTextes); }
  uint32_t Eleve() {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Nom = Texte();
    return Ligne<TXiEleve>(eleve);
  }
  uint32_t Periode() {
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = Texte();
    return Ligne<TXiPeriodeNotation>(periode);
  }
  uint32_t MetaMatiere(TypeOrigineCreationMetaMatiere AOrigine) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.OrigineCreation = AOrigine;
    meta.Libelle = Texte();
    return Ligne<TXiMetaMatiere>(meta);
  }
  uint32_t Examen() {
    TypeExamenScolaire examen = Table<TXiExamenScolaire>().NouvelArticle();
    examen.Abreviation = Texte();
    return Ligne<TXiExamenScolaire>(examen);
  }
  // Unlike the helpers above, this one uses the checked Creer of the table, which is what lets a
  // repeated paper throw in the test below.
  uint32_t Epreuve(uint32_t AExamen, uint32_t AMeta, uint32_t AOrdre) {
    TypeRelationExamenScolaireMetaMatiere epreuve{};
    epreuve.NumeroExamenScolaire = AExamen;
    epreuve.NumeroMetaMatiere = AMeta;
    epreuve.Ordre = AOrdre;
    return Table<TXiRelationExamenScolaireMetaMatiere>().Creer(epreuve);
  }
  // B is deduced apart from T because a pointer to an inherited field has the type of the base
  // that declares it. With a single parameter such a field would not compile.
  template <class X, class T, class B>
  uint32_t Nomme(T ALigne, std::string B::*AChamp) {
    ALigne.*AChamp = Texte();
    return Ligne<X>(ALigne);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // GoogleTest builds a new fixture for each test, so the texts restart at L1 along with the new
  // base.
  int FTextes = 0;
};

TEST_F(MentionsEtEpreuves, APupilHasOneMentionPerPeriod) {
  auto& relations = Table<TXiRelationPeriodeNotationEleve>();
  const uint32_t eleve = Eleve();
  const uint32_t autre = Eleve();
  const uint32_t trimestre1 = Periode();
  const uint32_t trimestre2 = Periode();
  const uint32_t felicitations =
      Table<TXiMention>().Creer(TypeMention{0, "Félicitations", OCMent_Expl_Felicitations});
  const auto mention = [&](uint32_t AEleve, uint32_t APeriode, uint32_t AMention) {
    return relations.Creer(TypeRelationPeriodeNotationEleve{0, APeriode, AEleve, AMention, ""});
  };
  // The link of the second period is created first. The list by pupil must still begin with the
  // first period, while the list by mention keeps the order t2, t1.
  const uint32_t t2 = mention(eleve, trimestre2, felicitations);
  const uint32_t t1 = mention(eleve, trimestre1, felicitations);
  EXPECT_ANY_THROW(mention(eleve, trimestre1, felicitations));
  // A link needs a mention: 0 is refused as an invalid reference, and nothing is stored, which the
  // search for the same pair relies on below.
  EXPECT_THROW(mention(autre, trimestre1, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(relations.NumerosDEleve(eleve), (Numeros{t1, t2}));
  EXPECT_EQ(relations.NumerosDeMention(felicitations), (Numeros{t2, t1}));
  EXPECT_EQ(relations.MentionDeRelation(relations.ChercherRelation(eleve, trimestre2)),
            felicitations);
  EXPECT_EQ(relations.ChercherRelation(autre, trimestre1), 0u);
  // A failed search gives 0, and the mention of link 0 is 0 again, so the two calls can be chained
  // without a test in between.
  EXPECT_EQ(relations.MentionDeRelation(relations.ChercherRelation(autre, trimestre1)), 0u);
  EXPECT_EQ(relations.MentionDeRelation(t1 + 40), 0u);
}

TEST_F(MentionsEtEpreuves, AncientLanguagesFindTheExamsOfEachOther) {
  auto& epreuves = Table<TXiRelationExamenScolaireMetaMatiere>();
  const uint32_t latin = MetaMatiere(OCMM_Pre_Latin);
  const uint32_t grec = MetaMatiere(OCMM_Pre_Grec);
  const uint32_t regionale = MetaMatiere(OCMM_Pre_LangueRegionale);
  const uint32_t francais = MetaMatiere(OCMM_Pre_Francais);
  const uint32_t vieScolaire = MetaMatiere(OCMM_Pre_VieScolaire);
  const uint32_t brevet = Examen();
  const uint32_t autre = Examen();
  // Papers are created with the orders 3, 1, 2. The list of papers follows Ordre and gives French,
  // Latin, Greek, whereas the list of subjects gives Latin, Greek, French, the order in which the
  // subjects were created.
  const uint32_t eGrec = Epreuve(brevet, grec, 3);
  const uint32_t eFrancais = Epreuve(brevet, francais, 1);
  const uint32_t eLatin = Epreuve(brevet, latin, 2);
  const uint32_t eVie = Epreuve(autre, vieScolaire, 1);
  // The pair of exam and subject must be unique; another Ordre, here 4, does not make the paper a
  // new one.
  EXPECT_ANY_THROW(Epreuve(brevet, latin, 4));
  // With true, the papers of related ancient languages count too and the result has one entry per
  // paper, not per exam: brevet appears once for Latin and once for Greek.
  EXPECT_EQ(epreuves.ExamensScolairesDeMetaMatiere(latin, true), (Numeros{brevet, brevet}));
  EXPECT_EQ(epreuves.ExamensScolairesDeMetaMatiere(latin, false), Numeros{brevet});
  // The regional language has no paper of its own, yet true still finds those of Latin and Greek.
  // French belongs to no such group and gets its own exam alone.
  EXPECT_EQ(epreuves.ExamensScolairesDeMetaMatiere(regionale, true), (Numeros{brevet, brevet}));
  EXPECT_EQ(epreuves.ExamensScolairesDeMetaMatiere(regionale, false), Numeros{});
  EXPECT_EQ(epreuves.ExamensScolairesDeMetaMatiere(francais, true), Numeros{brevet});
  EXPECT_EQ(epreuves.NumerosDExamenScolaire(brevet), (Numeros{eFrancais, eLatin, eGrec}));
  EXPECT_EQ(epreuves.MetaMatieresDExamenScolaire(brevet), (Numeros{latin, grec, francais}));
  EXPECT_EQ(epreuves.ChercherRelation(brevet, grec), eGrec);
  EXPECT_EQ(epreuves.ExamenScolaireDeRelation(eVie), autre);
  EXPECT_EQ(epreuves.ExamenScolaireDeRelation(eVie + 40), 0u);
  EXPECT_TRUE(epreuves.EstEpreuveVieScolaire(eVie));
  EXPECT_FALSE(epreuves.EstEpreuveVieScolaire(eLatin));
  EXPECT_FALSE(epreuves.EstEpreuveVieScolaire(eVie + 40));
}

TEST_F(MentionsEtEpreuves, AnObservationIsLinkedOnceToAnIndividualOfItsKind) {
  auto& liens = Table<TXiRelationObservationIndividu>();
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  const uint32_t martin = Nomme<TXiProfesseur>(professeur, &TypeProfesseur::Nom);
  const uint32_t retard =
      Nomme<TXiObservation>(Table<TXiObservation>().NouvelArticle(), &TypeObservation::Libelle);
  const uint32_t oubli =
      Nomme<TXiObservation>(Table<TXiObservation>().NouvelArticle(), &TypeObservation::Libelle);
  const auto lier = [&](uint32_t AObservation, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
    return liens.Creer(TypeRelationObservationIndividu{0, AObservation, AGenre, AIndividu});
  };
  // The link to oubli is made before the one to retard, though retard is the older observation.
  // Both lists for the teacher must put retard first.
  const uint32_t deOubli = lier(oubli, GIA_Professeur, martin);
  const uint32_t deRetard = lier(retard, GIA_Professeur, martin);
  // The number 0 is accepted for the administrative kind, whereas an unknown number of the teacher
  // kind is refused below. The check of the individual thus depends on AGenre.
  const uint32_t administratif = lier(retard, GIA_Administratif, 0);
  EXPECT_ANY_THROW(lier(retard, GIA_Professeur, martin));
  EXPECT_THROW(lier(retard, GIA_Professeur, martin + 40), EExceptionReferencementInvalide);
  EXPECT_EQ(liens.ObservationsDIndividu(martin, GIA_Professeur), (Numeros{retard, oubli}));
  EXPECT_EQ(liens.NumerosDIndividu(martin, GIA_Professeur), (Numeros{deRetard, deOubli}));
  // The list by observation mixes the kinds of individual, and the two refused links have left no
  // row in it.
  EXPECT_EQ(liens.NumerosDObservation(retard), (Numeros{deRetard, administratif}));
}

}  // namespace
}  // namespace calvane
