/*
 * Exercises the temporary courses made to try out a lesson and then taken back: the identifiers
 * they receive, the resources they accept or refuse, the removal of their relations, and the state
 * of the base once a trial ends. The CoursTemporaires fixture builds a small school for each test.
 * The tests act on its base through free functions, then read the tables back by row number to see
 * what was written. FinDEssai adds a table listener to that fixture, to compare the removals
 * announced at a trial's end with the rows the trial had made. Whole-table snapshots, taken before
 * and after, show whether a rollback left any trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/transactions/Transaction.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"
#include "timetable/tests/InstantaneNumerosEssai.h"

namespace calvane {
namespace {

// The top of the unsigned 32-bit range, which is -1 when read as signed. Temporary identifiers
// start here and count down, so tests write them as kMoinsUn minus an offset.
constexpr uint32_t kMoinsUn = 0xFFFFFFFFu;

// The school is built to produce conflicts: FGroupe contains both FClasse and FAutreClasse, and
// FPartie is a part of FClasse. Bringing the group into a course therefore brings a class that
// clashes with the part.
class CoursTemporaires : public ::testing::Test {
 protected:
  // The group row comes before its components because each component carries the group's number.
  // The leading 0 in a component stands where its identifier goes.
  CoursTemporaires() {
    FClasse = FEcole.FPremiereClasse;
    FPartie = FEcole.NouvellePartie(FClasse, "Demi");
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "Latin";
    FGroupe = groupes.Creer(groupe);
    FAutreClasse = FEcole.NouvelleClasse("Autre");
    auto& composantes = FEcole.Table<TXiRelationGroupeComposante>();
    composantes.Creer(TypeRelationGroupeComposante{0, FGroupe, FClasse, Classe});
    composantes.Creer(TypeRelationGroupeComposante{0, FGroupe, FAutreClasse, Classe});
  }

  // Returns the row number, not the identifier. Ident() has to be called on the result to see
  // which one CreerCoursTemporaire picked.
  uint32_t Temporaire() {
    TypeCours cours = FEcole.Table<TXiCours>().NouvelArticle();
    cours.Duree = 1;
    return CreerCoursTemporaire(*FEcole.FBase, cours);
  }
  uint32_t Ident(uint32_t ACours) { return FEcole.Table<TXiCours>().Donnees(ACours).Ident; }
  size_t NombreRelations(uint32_t ACours) {
    return FEcole.Table<TXiRelationCoursRessource>().NumerosDeCours(ACours).size();
  }
  // Takes no weeks, so a relation on any week counts. Tests about weeks must choose their data so
  // that this answer is enough.
  bool Relie(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    return !FEcole.Table<TXiRelationCoursRessource>()
                .NumerosDeCoursEtRessource(ACours, AGenre, ANumero)
                .empty();
  }

  // Initialised before the constructor body runs, which is why that body can already create rows
  // in it.
  essai::TEcoleDemoEssai FEcole{1, 1};
  // Weeks 1 to 40 serve as the default trial period; a relation on weeks 41 to 45 is therefore
  // wholly outside it.
  TypeDomaine FSemaines = essai::SemainesBaseXiMrv(1, 40);
  uint32_t FClasse = 0;
  uint32_t FPartie = 0;
  uint32_t FGroupe = 0;
  uint32_t FAutreClasse = 0;
};

// Deleting the second temporary frees kMoinsUn - 1 while kMoinsUn - 2 is still held. The next
// course must fill that hole, so going one below the lowest identifier in use would fail here.
TEST_F(CoursTemporaires, LeProchainIdentTemporaireEstLePremierLibre) {
  const uint32_t premier = Temporaire();
  const uint32_t second = Temporaire();
  EXPECT_EQ(Ident(premier), kMoinsUn);
  EXPECT_EQ(Ident(second), kMoinsUn - 1);
  EXPECT_EQ(Ident(Temporaire()), kMoinsUn - 2);
  SupprimerCoursTemporaire(*FEcole.FBase, second);
  EXPECT_EQ(Ident(Temporaire()), kMoinsUn - 1);
  EXPECT_TRUE(EstCoursTemporaire(*FEcole.FBase, premier));
  // A course of the school is not one.
  const uint32_t ordinaire = FEcole.NouveauCours(30, FSemaines);
  EXPECT_FALSE(EstCoursTemporaire(*FEcole.FBase, ordinaire));
  EXPECT_FALSE(EstCoursTemporaire(*FEcole.FBase, 999999));
}

// For example, deleting offsets 8, 2 and 5 leaves three gaps, and the next course takes kMoinsUn -
// 2, whatever the order of deletion. With nothing deleted the run is full and the answer is offset
// 10.
TEST_F(CoursTemporaires, LIdentDonneEstLePlusHautLibreQuellesQueSoientLesLacunes) {
  // Ten temporaries hold kMoinsUn down to kMoinsUn - 9; after some are deleted the next one
  // takes the highest free identifier, wherever the gaps lie in the run.
  struct TCas {
    std::vector<uint32_t> Supprimes;  // offsets below kMoinsUn
    // Also an offset below kMoinsUn, not an identifier.
    uint32_t Attendu;
  };
  const std::vector<TCas> cas = {
      {{}, 10}, {{0}, 0}, {{9}, 9}, {{4}, 4}, {{3, 7}, 3}, {{8, 2, 5}, 2}, {{1, 2, 3}, 1},
  };
  for (size_t rangCas = 0; rangCas < cas.size(); ++rangCas) {
    SCOPED_TRACE(rangCas);
    const TCas& unCas = cas[rangCas];
    std::vector<uint32_t> cours;
    for (int rang = 0; rang < 10; ++rang) cours.push_back(Temporaire());
    // Establishes that the index in cours equals the offset below kMoinsUn. The deletions that
    // follow use offsets as indexes and would hit other rows without it.
    for (uint32_t rang = 0; rang < 10; ++rang) ASSERT_EQ(Ident(cours[rang]), kMoinsUn - rang);
    for (const uint32_t ecart : unCas.Supprimes)
      SupprimerCoursTemporaire(*FEcole.FBase, cours[ecart]);
    const uint32_t nouveau = Temporaire();
    EXPECT_EQ(Ident(nouveau), kMoinsUn - unCas.Attendu);
    cours.push_back(nouveau);
    // The temporaries have to go before the next case, which expects its own ten to start at
    // kMoinsUn again.
    for (const uint32_t numero : cours) SupprimerCoursTemporaire(*FEcole.FBase, numero);
  }
}

// The highest identifier no row holds, tried one by one down from the top.
uint32_t PlusHautIdentLibre(TXiClientServeur_& ATable) {
  // Zero from NumeroDIdent means that no row holds the identifier, so the loop stops at the first
  // gap. It gives a slow but plain answer to hold against PremierIdentTemporaireLibre.
  uint32_t ident = kMoinsUn;
  while (ATable.NumeroDIdent(ident) != 0) --ident;
  return ident;
}

TEST_F(CoursTemporaires, LIdentLibreEstLePlusHautQuelsQueSoientLesIdentsTenus) {
  // Rows holding the identifiers given, among the school's own rows in the courses and the
  // relations, and in the rights' precisions, which hold none: there the rows made are the
  // whole table. Made inside a transaction as a trial makes them, or outside one.
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Idents;
    uint32_t Attendu;
  };
  // Read as signed, this is the smallest 32-bit value and 0x7FFFFFFF the largest. The cases use
  // both because, in signed order, kMoinsUn sits in the middle, just before 0, and not at the end.
  constexpr uint32_t kPremierNegatif = 0x80000000u;
  // Each case targets a shortcut that would give a wrong answer. With kMoinsUn - 1, kMoinsUn - 2
  // and two small positive identifiers held, the top is still free, so neither the lowest negative
  // nor a count of rows can replace looking for the gap. With kMoinsUn and kMoinsUn - 2 held, the
  // answer is the single hole between them.
  const std::vector<TCas> cas = {
      {"aucun", {}, kMoinsUn},
      {"le plus haut seul", {kMoinsUn}, kMoinsUn - 1},
      {"une suite entière", {kMoinsUn, kMoinsUn - 1, kMoinsUn - 2}, kMoinsUn - 3},
      {"une suite entière faite à rebours", {kMoinsUn - 2, kMoinsUn - 1, kMoinsUn}, kMoinsUn - 3},
      {"une suite sans le plus haut", {kMoinsUn - 1, kMoinsUn - 2}, kMoinsUn},
      {"une suite sans le plus haut, autant de lignes au-dessus",
       {kMoinsUn - 1, kMoinsUn - 2, 0x100001u, 0x100002u},
       kMoinsUn},
      {"un trou au milieu", {kMoinsUn, kMoinsUn - 1, kMoinsUn - 3}, kMoinsUn - 2},
      {"un trou sous le plus haut", {kMoinsUn, kMoinsUn - 2}, kMoinsUn - 1},
      {"des identifiants positifs au bout de l'ordre signé",
       {kMoinsUn, 0x7FFFFFFFu, 0x7FFFFFFEu},
       kMoinsUn - 1},
      {"le premier négatif tenu", {kMoinsUn, kPremierNegatif}, kMoinsUn - 1},
      {"le premier négatif et le plus haut positif tenus",
       {kMoinsUn, kPremierNegatif, 0x7FFFFFFFu},
       kMoinsUn - 1},
  };
  essai::TBaseEtImageDemo image(*FEcole.FBase, TypeVersion{24, 0, 0, 0});
  auto& cours = FEcole.Table<TXiCours>();
  auto& relations = FEcole.Table<TXiRelationCoursRessource>();
  auto& droits = FEcole.Table<TXiPrecisionDroit>();
  ASSERT_EQ(droits.NombreArticles(), 0u);
  // The school has relations of its own, so the check for leftovers at the end of a case compares
  // with this count and not with zero.
  const uint32_t relationsDeLEcole = relations.NombreArticles();
  for (const bool enTransaction : {true, false})
    for (const TCas& unCas : cas) {
      SCOPED_TRACE(std::string(unCas.Nom) + (enTransaction ? ", en transaction" : ""));
      // Declared inside the loop so that each case has its own transaction; it stays empty in the
      // rounds made outside one.
      TRef<ITransactionBase> transaction;
      if (enTransaction) {
        FEcole.FBase->CreerTransaction(false, transaction);
        ASSERT_TRUE(transaction);
      }
      std::vector<uint32_t> lignesCours;
      std::vector<uint32_t> lignesRelations;
      std::vector<uint32_t> lignesDroits;
      for (const uint32_t ident : unCas.Idents) {
        TypeCours ligne = cours.NouvelArticle();
        ligne.Duree = 1;
        ligne.Ident = ident;
        // The qualified call names TCustomXi's own Creer, which takes the row by address, and
        // rules out any override or overload in the table class. The row must keep the identifier
        // set just above for the case to mean anything.
        lignesCours.push_back(cours.TCustomXi::Creer(&ligne));
        TypeRelationCoursRessource relation = relations.NouvelArticle();
        // The relation refers to the course by row number, so the course has to be created first.
        relation.NumeroCours = lignesCours.back();
        relation.GenreRessource = Classe;
        relation.NumeroRessource = FClasse;
        relation.DomaineRelation = FSemaines;
        relation.Ident = ident;
        lignesRelations.push_back(relations.TCustomXi::Creer(&relation));
        TypePrecisionDroit droit = droits.NouvelArticle();
        droit.Sur.NumeroSur = lignesCours.back();
        droit.Ident = ident;
        lignesDroits.push_back(droits.TCustomXi::Creer(&droit));
      }
      // The element type is spelled out because pointers to three different table classes have no
      // common type that the loop could deduce.
      for (TXiClientServeur_* table :
           std::initializer_list<TXiClientServeur_*>{&cours, &relations, &droits}) {
        EXPECT_EQ(PremierIdentTemporaireLibre(*table), unCas.Attendu);
        // The second check recomputes the answer from the table's real content, so it also takes
        // into account the identifiers held by the school's own rows.
        EXPECT_EQ(PremierIdentTemporaireLibre(*table), PlusHautIdentLibre(*table));
      }
      if (enTransaction) {
        transaction->Rollback();
      } else {
        // Outside a transaction the rows are removed by hand, in the reverse order of creation:
        // those that refer to a course go before the course.
        for (const uint32_t numero : lignesDroits) droits.Supprimer(numero);
        for (const uint32_t numero : lignesRelations) relations.Supprimer(numero);
        for (const uint32_t numero : lignesCours) cours.Supprimer(numero);
      }
      // A row left behind would hold an identifier and shift the answer of the next case, so the
      // test stops here instead of reporting misleading failures.
      ASSERT_EQ(droits.NombreArticles(), 0u);
      ASSERT_EQ(relations.NombreArticles(), relationsDeLEcole);
    }
}

// FClasse is also asked for in its own right. It is already linked through FGroupe by then, and
// that repetition is not reported as a refusal: the refused set holds the second group alone.
TEST_F(CoursTemporaires, UnGroupeDontLaClasseEstDejaDansLeCoursEstRefuseEnEntier) {
  // Groups come first in the set: the first brings the class, the second,
  // holding that class too, is refused with all its components.
  auto& groupes = FEcole.Table<TXiGroupe>();
  TypeGroupe ligne = groupes.NouvelArticle();
  ligne.NomCALVANE = ligne.NomZAV = "Grec";
  const uint32_t second = groupes.Creer(ligne);
  // This class conflicts with nothing. Its absence from the course shows that a refused group does
  // not leave its acceptable components behind.
  const uint32_t troisieme = FEcole.NouvelleClasse("Troisième");
  auto& composantes = FEcole.Table<TXiRelationGroupeComposante>();
  composantes.Creer(TypeRelationGroupeComposante{0, second, FClasse, Classe});
  composantes.Creer(TypeRelationGroupeComposante{0, second, troisieme, Classe});
  TypeEnsembleGenreRessourceEtNumero ressources;
  ressources.Ajouter({Groupe, FGroupe});
  ressources.Ajouter({Groupe, second});
  ressources.Ajouter({Classe, FClasse});
  TypeEnsembleGenreRessourceEtNumero refusees;
  // After the base come the rooms to use, the resources wanted, whether to grant the right to
  // delete the course, who receives that right, the weeks, the duration, and the set filled with
  // the resources refused. The result is the course's row number.
  const uint32_t cours =
      CreerCoursTmpAvecRessources(*FEcole.FBase, {}, ressources, false, {}, FSemaines, 2, refusees);
  EXPECT_EQ(refusees.VersTableau(), (std::vector<TypeGenreRessourceEtNumero>{{Groupe, second}}));
  EXPECT_TRUE(Relie(cours, Groupe, FGroupe));
  EXPECT_TRUE(Relie(cours, Classe, FClasse));
  EXPECT_FALSE(Relie(cours, Groupe, second));
  EXPECT_FALSE(Relie(cours, Classe, troisieme));
  EXPECT_EQ(FEcole.Table<TXiCours>().Donnees(cours).StatutCours, EnseignementRemplacement);
  EXPECT_EQ(FEcole.Table<TXiCours>().Donnees(cours).Duree, 2u);
}

// FGroupe brings FClasse and FAutreClasse without being asked for them. FPartie belongs to
// FClasse, which is now in the course, so the part is refused although it was requested directly.
TEST_F(CoursTemporaires,
       UnGroupeSansConflitVientAvecSesComposantesEtUnePartieDeLaClasseEstRefusee) {
  TypeEnsembleGenreRessourceEtNumero ressources;
  ressources.Ajouter({Groupe, FGroupe});
  ressources.Ajouter({PartieDivision, FPartie});
  TypeEnsembleGenreRessourceEtNumero refusees;
  const uint32_t cours =
      CreerCoursTmpAvecRessources(*FEcole.FBase, {}, ressources, false, {}, FSemaines, 1, refusees);
  EXPECT_TRUE(Relie(cours, Groupe, FGroupe));
  EXPECT_TRUE(Relie(cours, Classe, FClasse));
  EXPECT_TRUE(Relie(cours, Classe, FAutreClasse));
  EXPECT_FALSE(Relie(cours, PartieDivision, FPartie));
  EXPECT_TRUE(refusees.Contient({PartieDivision, FPartie}));
}

// Without linked parts allowed in one course, a part that shares a pupil with
// a part already in the trial course is refused, on the weeks tried only: the
// pupil is in both parts in September and October.
TEST_F(CoursTemporaires, UnePartieLieeNEstRefuseeQueSurLesSemainesOuElleLEst) {
  // The options are read, changed in one field and applied again, so the others keep the values
  // the base had.
  TypeOptionsRequetesMrv options = FEcole.FBase->OptionsRequetes();
  options.LiensPossiblesDansCoursEtGroupe = false;
  FEcole.FBase->AppliquerOptionsRequetes(options);
  const uint32_t autre = FEcole.NouvellePartie(FClasse, "Autre demi");
  const uint32_t eleve = FEcole.NouvelEleve("Commun");
  for (uint32_t partie : {FPartie, autre})
    FEcole.Membre(eleve, PartieDivision, partie, EncoderDate(2025, 9, 1),
                  EncoderDate(2025, 10, 31));
  TypeEnsembleGenreRessourceEtNumero ressources;
  // Both parts are in the set, and the expectations below have the first one kept and the other
  // refused, never the reverse.
  ressources.Ajouter({PartieDivision, FPartie});
  ressources.Ajouter({PartieDivision, autre});
  // Weeks 2 to 3 fall within the shared pupil's membership and cause the refusal. Weeks 20 to 22
  // come after it has ended, so the same pair is accepted.
  struct {
    int32_t Premiere;
    int32_t Derniere;
    bool Refusee;
  } cas[] = {{2, 3, true}, {20, 22, false}};
  for (const auto& c : cas) {
    TypeEnsembleGenreRessourceEtNumero refusees;
    const uint32_t cours =
        CreerCoursTmpAvecRessources(*FEcole.FBase, {}, ressources, false, {},
                                    essai::SemainesBaseXiMrv(c.Premiere, c.Derniere), 1, refusees);
    EXPECT_TRUE(Relie(cours, PartieDivision, FPartie)) << c.Premiere;
    EXPECT_EQ(Relie(cours, PartieDivision, autre), !c.Refusee) << c.Premiere;
    EXPECT_EQ(refusees.Contient({PartieDivision, autre}), c.Refusee) << c.Premiere;
  }
}

// The requested room is dropped in favour of the given one, but it is not counted as refused: the
// set stays empty.
TEST_F(CoursTemporaires, LesSallesDonneesRemplacentCellesDesRessources) {
  const uint32_t demandee = FEcole.NouvelleSalle("Demandée");
  const uint32_t donnee = FEcole.NouvelleSalle("Donnée");
  TypeEnsembleGenreRessourceEtNumero ressources;
  ressources.Ajouter({Salle, demandee});
  TypeEnsembleGenreRessourceEtNumero refusees;
  const uint32_t cours = CreerCoursTmpAvecRessources(*FEcole.FBase, {donnee}, ressources, false, {},
                                                     FSemaines, 1, refusees);
  EXPECT_FALSE(Relie(cours, Salle, demandee));
  EXPECT_TRUE(Relie(cours, Salle, donnee));
  EXPECT_EQ(refusees.Count(), 0);
}

TEST_F(CoursTemporaires, OterLaClasseOteLesGroupesQuiLaContiennent) {
  const uint32_t cours = Temporaire();
  // Holds the row number of the relation, not of the class; SupprimerRelation expects the former.
  const uint32_t classe =
      CreerRelationTemporaireDe(*FEcole.FBase, cours, FClasse, Classe, FSemaines);
  CreerRelationTemporaireDe(*FEcole.FBase, cours, FGroupe, Groupe, FSemaines);
  CreerRelationTemporaireDe(*FEcole.FBase, cours, FAutreClasse, Classe, FSemaines);
  // With true as last argument only this relation goes, and the group that contains the class
  // stays. The same removal with false, further down, takes the group as well but leaves
  // FAutreClasse, its other component.
  SupprimerRelation(*FEcole.FBase, classe, true);
  EXPECT_TRUE(Relie(cours, Groupe, FGroupe));
  const uint32_t encore =
      CreerRelationTemporaireDe(*FEcole.FBase, cours, FClasse, Classe, FSemaines);
  SupprimerRelation(*FEcole.FBase, encore, false);
  EXPECT_FALSE(Relie(cours, Classe, FClasse));
  EXPECT_FALSE(Relie(cours, Groupe, FGroupe));
  EXPECT_TRUE(Relie(cours, Classe, FAutreClasse));
  // A group's own relation takes its components with it.
  const uint32_t groupe =
      CreerRelationTemporaireDe(*FEcole.FBase, cours, FGroupe, Groupe, FSemaines);
  AjouterComposantesDeGroupeDeRelation(*FEcole.FBase, groupe);
  // FAutreClasse was still linked, so only FClasse is added beside the group: three relations,
  // with no duplicate.
  EXPECT_EQ(NombreRelations(cours), 3u);
  SupprimerRelationsDeGenre(*FEcole.FBase, cours, Groupe);
  // FAutreClasse had been linked before the group came back, yet it goes too, because it is one of
  // the group's components.
  EXPECT_EQ(NombreRelations(cours), 0u);
}

TEST_F(CoursTemporaires, OterDesRessourcesNeTouchePasAuxRelationsDAutresSemaines) {
  // With its components the other class takes its group along; without, the group stays.
  for (const bool sansComposantes : {false, true}) {
    const uint32_t cours = Temporaire();
    CreerRelationTemporaireDe(*FEcole.FBase, cours, FClasse, Classe, FSemaines);
    // The part is in the set to remove, but its relation lies on weeks 41 to 45 while the removal
    // covers 1 to 40.
    CreerRelationTemporaireDe(*FEcole.FBase, cours, FPartie, PartieDivision,
                              essai::SemainesBaseXiMrv(41, 45));
    AjouterComposantesDeGroupeDeRelation(
        *FEcole.FBase, CreerRelationTemporaireDe(*FEcole.FBase, cours, FGroupe, Groupe, FSemaines));
    ASSERT_TRUE(Relie(cours, Classe, FAutreClasse));
    // Indexed by kind of resource, each entry being a set of row numbers, so one call can remove
    // several kinds.
    TypeEnsemblesRessources oter;
    oter[Classe].Add(FAutreClasse);
    oter[PartieDivision].Add(FPartie);
    SupprimerRelationsDeRessources(*FEcole.FBase, cours, oter, FSemaines, sansComposantes);
    EXPECT_FALSE(Relie(cours, Classe, FAutreClasse)) << sansComposantes;
    EXPECT_EQ(Relie(cours, Groupe, FGroupe), sansComposantes);
    // Outside the weeks: kept.
    EXPECT_TRUE(Relie(cours, PartieDivision, FPartie)) << sansComposantes;
    // FClasse stays even in the round where its group goes. Here a group leaves because of one
    // class, without dragging its other components along.
    EXPECT_TRUE(Relie(cours, Classe, FClasse)) << sansComposantes;
  }
}

TEST_F(CoursTemporaires, LeCoursDEssaiEstUnSubstitutNonPlaceQuiALieuSurLesSemainesEssayees) {
  TypeEnsembleGenreRessourceEtNumero refusees;
  const uint32_t cours =
      CreerCoursTmpAvecRessources(*FEcole.FBase, {}, {}, false, {}, FSemaines, 3, refusees);
  const TypeCours& ligne = FEcole.Table<TXiCours>().Donnees(cours);
  EXPECT_EQ(ligne.Ident, kMoinsUn);
  EXPECT_EQ(ligne.StatutCours, EnseignementRemplacement);
  EXPECT_EQ(ligne.Etat, APoser);
  // The number of places in a week, used as the value for a course that is not placed.
  EXPECT_EQ(ligne.Place, FEcole.FBase->Blocs().Grille->GetPlacesParSemaine());
  EXPECT_EQ(ligne.Periode, SemaineAB);
  EXPECT_EQ(ligne.Duree, 3u);
  EXPECT_EQ(ligne.DomainePotentiel, FSemaines);
  // Without weeks of its own it would occupy none of its resources.
  EXPECT_EQ(ligne.DomaineCours, FSemaines);
  EXPECT_TRUE(FEcole.Table<TXiPrecisionDroit>().PrecisionsDuCours(cours).empty());
  // An empty set of weeks is refused with an exception, since such a course could take place
  // nowhere.
  EXPECT_THROW(
      CreerCoursTmpAvecRessources(*FEcole.FBase, {}, {}, false, {}, TypeDomaine(), 1, refusees),
      EArgumentInvalide);
}

TEST_F(CoursTemporaires, AvecLeDroitLeCoursDEssaiPeutEtreSupprimeParSonBeneficiaireEtPartAvecLui) {
  auto& droits = FEcole.Table<TXiPrecisionDroit>();
  const size_t avant = droits.NombreArticles();
  auto& professeurs = FEcole.Table<TXiProfesseur>();
  TypeProfesseur ligne = professeurs.NouvelArticle();
  ligne.Nom = "Dupont";
  ligne.Ident = 900777;
  const uint32_t professeur = professeurs.TCustomXi::Creer(&ligne);
  // The beneficiary is a kind together with a row number in that kind's table, so the professor
  // has to exist first.
  const TypePrecisionDroitPour pour{GPDP_Professeur, professeur};
  TypeEnsembleGenreRessourceEtNumero refusees;
  const uint32_t cours =
      CreerCoursTmpAvecRessources(*FEcole.FBase, {}, {}, true, pour, FSemaines, 1, refusees);
  const std::vector<uint32_t> siens = droits.PrecisionsDuCours(cours);
  // Must stop the test on failure, because front() on an empty vector is undefined behaviour.
  ASSERT_EQ(siens.size(), 1u);
  const TypePrecisionDroit& droit = droits.Donnees(siens.front());
  // The free identifier is sought table by table, so the right can hold the same top value as the
  // course it applies to.
  EXPECT_EQ(droit.Ident, kMoinsUn);
  EXPECT_EQ(droit.Genre, GPD_SuppressionCours);
  EXPECT_EQ(droit.Pour.Genre, GPDP_Professeur);
  EXPECT_EQ(droit.Pour.NumeroPour, professeur);
  EXPECT_EQ(droit.Sur.Genre, GPDS_Cours);
  EXPECT_EQ(droit.Sur.NumeroSur, cours);
  // Frees the course together with the right that points to it; the count of rights returning to
  // its earlier value shows that none is orphaned.
  LibererSubstitutTemporaire(*FEcole.FBase, cours);
  EXPECT_FALSE(FEcole.Table<TXiCours>().ArticleExiste(cours));
  EXPECT_EQ(droits.NombreArticles(), avant);
}

TEST_F(CoursTemporaires, UneTransactionAnnuleeRendLaBaseCommeAvant) {
  essai::TBaseEtImageDemo image(*FEcole.FBase, TypeVersion{24, 0, 0, 0});
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  TRef<ITransactionBase> transaction;
  FEcole.FBase->CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  TypeEnsembleGenreRessourceEtNumero ressources;
  ressources.Ajouter({Groupe, FGroupe});
  TypeEnsembleGenreRessourceEtNumero refusees;
  CreerCoursTmpAvecRessources(*FEcole.FBase, {}, ressources, false, {}, FSemaines, 1, refusees);
  // Without this check the final comparison would also pass if the creation had written nothing.
  EXPECT_NE(essai::InstantaneTables(*FEcole.FBase), avant);
  transaction->Rollback();
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
}

// The removals a table tells its listeners of, by row number.
struct TEcouteSuppressions {
  // The signature is the one the publisher's callback needs. An event of three segments loses its
  // first, the table's name, and is read like the two-segment event of a single-table listener,
  // which passes unchanged.
  void Sur(TPublisher&, const TypeSegments& AEvenement, std::any&) {
    // A listener of every table hears the table's name first.
    const TypeSegments suite =
        AEvenement.size() > 2 ? TypeSegments(AEvenement.begin() + 1, AEvenement.end()) : AEvenement;
    int32_t numero = 0;
    // Only the notice sent before a deletion is recorded; creations and changes are ignored.
    if (TPublisherStd::OpEtArticle(suite, numero) == cNotifAvantSuppression)
      Numeros.push_back(static_cast<uint32_t>(numero));
  }
  std::vector<uint32_t> Numeros;
};

// Toutes is expressed by subscribing with a null table. Aucune leaves the pointer null as well,
// but makes no subscription.
enum class TTableEcoutee { Aucune, Cours, Relations, Toutes };

struct TCasFinDEssai {
  // Becomes the suffix of the test's name, so it must be unique and made of plain ASCII letters,
  // digits or underscores.
  const char* Nom;
  TTableEcoutee Ecoutee;
  // The listener keeps right across a rollback (as the calculation caches do): the rollback
  // alone takes the rows back, and it is told of no removal.
  bool ServiParAnnulation = false;
};

class FinDEssai : public CoursTemporaires, public ::testing::WithParamInterface<TCasFinDEssai> {};

// A trial's end leaves the base as it found it, and whoever listens to the tables of its rows
// is told of each one's removal, as it was of its creation, unless the rollback serves him.
TEST_P(FinDEssai, LaBaseRevientCommeAvantEtLesEcoutesApprennentChaqueRetrait) {
  essai::TBaseEtImageDemo image(*FEcole.FBase, TypeVersion{24, 0, 0, 0});
  auto& relations = FEcole.Table<TXiRelationCoursRessource>();
  const TCustomXi* table = nullptr;
  switch (GetParam().Ecoutee) {
    case TTableEcoutee::Aucune:
    case TTableEcoutee::Toutes:
      break;
    case TTableEcoutee::Cours:
      table = &FEcole.Table<TXiCours>();
      break;
    case TTableEcoutee::Relations:
      table = &relations;
      break;
  }
  TEcouteSuppressions ecoute;
  // Keeps a pointer to ecoute, which must outlive the subscription. The same callback is passed
  // again to unsubscribe.
  const auto rappel = TypeCallbackNotification::Methode<&TEcouteSuppressions::Sur>(&ecoute);
  TPublisherBaseXi& publisher = FEcole.FBase->Publisher();
  const bool ecoutee = GetParam().Ecoutee != TTableEcoutee::Aucune;
  const bool servi = GetParam().ServiParAnnulation;
  if (ecoutee) ASSERT_TRUE(publisher.AbonnerATable(table, cNotifGenerique, 0, rappel, servi));
  const auto avant = essai::InstantaneTables(*FEcole.FBase);

  uint32_t cours = 0;
  std::vector<uint32_t> liens;
  {
    // The inner block sets the trial's lifetime: its destructor ends the trial, and what follows
    // the closing brace sees the result.
    TEssaiAnnule essai(*FEcole.FBase);
    TypeEnsembleGenreRessourceEtNumero ressources;
    ressources.Ajouter({Groupe, FGroupe});
    TypeEnsembleGenreRessourceEtNumero refusees;
    cours = CreerCoursTmpAvecRessources(*FEcole.FBase, {}, ressources, false, {}, FSemaines, 1,
                                        refusees);
    // Only the course is handed to the trial. Its relations are not, yet the cases that listen to
    // them expect their removals to be announced too.
    essai.AjouterCours(cours);
    // Read while the trial is alive, since these rows no longer exist once it ends.
    liens = relations.NumerosDeCours(cours);
    // The group and its two classes.
    ASSERT_EQ(liens.size(), 3u);
    ASSERT_NE(essai::InstantaneTables(*FEcole.FBase), avant);
    // Forgets anything heard during the creation, so that only the removals made by the trial's
    // end are compared.
    ecoute.Numeros.clear();
  }
  // Comes after the block because the notices are sent as the trial ends; unsubscribing earlier
  // would miss them.
  if (ecoutee) publisher.DesabonnerDeTable(table, cNotifGenerique, 0, rappel, servi);

  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
  std::vector<uint32_t> attendus;
  // A listener served by the rollback is expected to hear nothing, whichever table it follows.
  switch (servi ? TTableEcoutee::Aucune : GetParam().Ecoutee) {
    case TTableEcoutee::Aucune:
      break;
    case TTableEcoutee::Cours:
      attendus = {cours};
      break;
    case TTableEcoutee::Relations:
      attendus = liens;
      break;
    case TTableEcoutee::Toutes:
      attendus = liens;
      attendus.push_back(cours);
      break;
  }
  // Sorting both sides leaves the order of removals free. Lists are kept rather than sets because
  // a course and a relation may share a row number, and because a removal announced twice must
  // fail the test.
  std::sort(attendus.begin(), attendus.end());
  std::sort(ecoute.Numeros.begin(), ecoute.Numeros.end());
  EXPECT_EQ(ecoute.Numeros, attendus);
}

// Covers each choice of table without rollback service, then relations and all tables with it. The
// last field is left out where its default of false applies.
INSTANTIATE_TEST_SUITE_P(
    Cas, FinDEssai,
    ::testing::Values(TCasFinDEssai{"SansEcoute", TTableEcoutee::Aucune},
                      TCasFinDEssai{"Cours", TTableEcoutee::Cours},
                      TCasFinDEssai{"Relations", TTableEcoutee::Relations},
                      TCasFinDEssai{"Toutes", TTableEcoutee::Toutes},
                      TCasFinDEssai{"RelationsServiesParAnnulation", TTableEcoutee::Relations,
                                    true},
                      TCasFinDEssai{"ToutesServiesParAnnulation", TTableEcoutee::Toutes, true}),
    [](const ::testing::TestParamInfo<TCasFinDEssai>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
