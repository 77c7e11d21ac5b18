// The booklet's shared pieces: the lines of a cached row, the cache's lookups, the official
// headings of the courses of study a base holds, the teaching kinds' headings, and the shares
// and ranks the booklet computes on a class's averages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "schooldata/tests/notes/NoteEssai.h"
#include "web/livret/TableAffCvlLivretFiliere.h"
#include "web/livret/TableAffCvlLivretSansFiliere.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {
namespace {

// Builds a class's table of averages, all on a scale of 20. The capacity is set before any grade
// is written, and positions start at 1, hence i + 1.
TypeTableauDeNotes Moyennes(const std::vector<TypeNote>& ANotes) {
  TypeTableauDeNotes table;
  table.FixerCapacite(static_cast<uint16_t>(ANotes.size()));
  for (size_t i = 0; i < ANotes.size(); ++i) {
    table.SetNote(static_cast<int>(i + 1), ANotes[i]);
    table.SetBareme(static_cast<int>(i + 1), N(20));
  }
  // Both counts take in special codes such as an absence. That is why an absence and a 12 give the
  // upper share 1 of 2, or 50, and not 100.
  table.NombreNotes = table.NombreTotalNotes = static_cast<uint16_t>(ANotes.size());
  return table;
}

TEST(LivretScolaireTest, ACachedRowCountsItsFilledPeriodsAndHidesTheYearOnlyBesideOthers) {
  struct TCas {
    std::vector<int> Remplies;
    bool AvecAnnee;
    int32_t Attendu;
  };
  // Indices 0 to 2 are the terms, 3 and 4 the semesters, 5 the year. Without the year {0, 1, 2, 5}
  // falls from 4 lines to 3, but {5} alone keeps its line, so a service with nothing but a yearly
  // figure does not vanish.
  const TCas cas[] = {
      {{}, true, 0},           {{}, false, 0},           {{5}, true, 1},        {{5}, false, 1},
      {{0, 1, 2, 5}, true, 4}, {{0, 1, 2, 5}, false, 3}, {{3, 4, 5}, false, 2},
  };
  for (const TCas& c : cas) {
    TypeInfosCache infos;
    infos.FAfficherMoyAnnuelles = c.AvecAnnee;
    // A period counts as filled as soon as its headcount is no longer the initial -1, so a
    // headcount of 0 is enough.
    for (int indice : c.Remplies) infos.FTabInfosEleve[indice].FEffectif = 0;
    EXPECT_EQ(NombreDeLignesInfosCache(infos), c.Attendu)
        << c.Remplies.size() << " filled, year " << c.AvecAnnee;
  }
}

TEST(LivretScolaireTest, TheCacheFindsATripleAndListsThePupilsOfAClassAndService) {
  TXiTypeInfosCache cache;
  // Row numbers start at 1, which leaves 0 free to mean not found, even in an empty cache.
  EXPECT_EQ(cache.ChercherInfos(1, 2, 3), 0u);
  // The pupils go in as 30, 10, 20, out of order on purpose. Two further rows share only the
  // service or only the class, so a search on half of the key would pick them up.
  const uint32_t premier = cache.NouvelArticle(1, 2, 30);
  cache.NouvelArticle(1, 2, 10);
  cache.NouvelArticle(1, 3, 20);
  cache.NouvelArticle(2, 2, 20);
  cache.NouvelArticle(1, 2, 20);
  EXPECT_TRUE(cache.Article(premier).FAfficherMoyAnnuelles);
  EXPECT_EQ(cache.Article(premier).FTabInfosEleve[kIndiceAnneeLivret].FEffectif, -1);
  // Asking for a new row with a triple already stored returns the existing row, so a triple is
  // never held twice.
  EXPECT_EQ(cache.NouvelArticle(1, 2, 30), premier);
  EXPECT_EQ(cache.ChercherInfos(1, 2, 30), premier);
  EXPECT_EQ(cache.ChercherInfos(1, 2, 99), 0u);
  std::vector<uint32_t> eleves;
  for (uint32_t numero : cache.ListerInfos(1, 2))
    eleves.push_back(cache.Article(numero).FNumeroEleve);
  // The list comes out by pupil number and not in order of insertion.
  EXPECT_EQ(eleves, (std::vector<uint32_t>{10, 20, 30}));
  EXPECT_TRUE(cache.ListerInfos(3, 2).empty());
}

TEST(LivretScolaireTest, TheTeachingKindsHeadingsAndTheirShortForms) {
  EXPECT_EQ(TUtilitaireAffichageLivretScolaire::LibelleGeneriqueDeTypeEnseignement(EnsLV),
            "ENSEIGNEMENTS OBLIGATOIRES DE LANGUES VIVANTES");
  EXPECT_EQ(TUtilitaireAffichageLivretScolaire::AbreviationDeTypeEnseignement(EnsSpecialite),
            "Spécialité");
  // This kind's short form is its full heading, in capitals, unlike the speciality's.
  EXPECT_EQ(TUtilitaireAffichageLivretScolaire::AbreviationDeTypeEnseignement(EnsAutres),
            "AUTRES ENSEIGNEMENTS");
}

class DicoDesTitresTest : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  // The origin decides whether a stream has official headings: the same helper makes a user's own
  // stream, which has none, and the presets.
  uint32_t Filiere(TypeOrigineCreationFiliere AOrigine, const char* ALibelle) {
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.OrigineCreation = AOrigine;
    filiere.LibelleCourt = ALibelle;
    return Table<TXiFiliere>().Creer(filiere);
  }
};

TEST_F(DicoDesTitresTest, ABaseWithoutPresetsHasNoHeading) {
  const uint32_t libre = Filiere(OCF_Utilisateur, "Maison");
  // The streams are created before the dictionary is built on the base, and this order is kept in
  // both tests.
  const TGestionnaireDicoDestitres dico(*FBase);
  EXPECT_TRUE(dico.EstVide());
  // A stream without headings gives an empty text, not an error, so a caller can ask for any
  // stream.
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(libre, EnsCommun), "");
}

TEST_F(DicoDesTitresTest, EachPresetOfTheBaseHasItsHeadingsAndTheOthersAreSkipped) {
  const uint32_t terminaleS = Filiere(OCF_Pre_Lycee_TerS, "Terminale S");
  const uint32_t st2s = Filiere(OCF_Pre_Lycee_1ereST2S, "1ère ST2S");
  const TGestionnaireDicoDestitres dico(*FBase);
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(terminaleS, EnsCommun),
            "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S");
  EXPECT_EQ(
      dico.GetTitreDeFiliereEtGenreEnseignement(terminaleS, EnsSpecialite),
      "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE S : UN ENSEIGNEMENT DE SPÉCIALITÉ AU CHOIX DE L'ÉLÈVE");
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(terminaleS, EnsLVFacultative),
            "ENSEIGNEMENT FACULTATIF DE LANGUE VIVANTE");
  // An empty text also answers for a kind that the preset lacks, and further down for a stream
  // number the base does not hold.
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(terminaleS, EnsLvSpecifique), "");
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(st2s, EnsSpecifique),
            "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE ST2S");
  // ST2S has no optional language heading.
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(st2s, EnsLVFacultative), "");
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(st2s, EnsAutres), "AUTRES ENSEIGNEMENTS");
  EXPECT_EQ(dico.GetTitreDeFiliereEtGenreEnseignement(st2s + 100, EnsCommun), "");
}

TEST_F(DicoDesTitresTest, TheCacheGivesAStoredPupilsFiguresAndAnotherPupilTheClasssFigures) {
  TXiTypeInfosCache cache;
  // The row is filled through a reference into the cache before DepuisCache is called, since that
  // call may add rows.
  TypeInfosCache& stocke = cache.Article(cache.NouvelArticle(F3A, FServiceT, FEleve3B));
  stocke.FTabInfosEleve[0] = TypeInfosEleveLivret(2, N(13), " Bien", 2);
  stocke.FTabInfosClasse[0].FMoyenne = N(11);
  const TInfosElevesClasses present =
      TInfosElevesClasses::DepuisCache(*FBase, cache, true, FEleve3B, F3A, FServiceT);
  EXPECT_EQ(present.FTabInfosEleve[0].FMoyenneEleve, N(13));
  EXPECT_EQ(present.FTabInfosEleve[0].FAppreciation, " Bien");
  // A stored triple is served from its row, so the cache must not grow.
  EXPECT_EQ(cache.NombreArticles(), 1u);
  const TInfosElevesClasses autre =
      TInfosElevesClasses::DepuisCache(*FBase, cache, true, FEleve3A, F3A, FServiceT);
  // The 11 was written by hand into the other pupil's row, so finding it here shows that the
  // class's figures are taken from the cache and not computed again for each pupil.
  EXPECT_EQ(autre.FTabInfosClasse[0].FMoyenne, N(11));
  // The lookup of an unknown pupil has also stored a row for him, with the class's figures in it.
  const uint32_t nouveau = cache.ChercherInfos(F3A, FServiceT, FEleve3A);
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(cache.Article(nouveau).FTabInfosClasse[0].FMoyenne, N(11));
}

TEST(LivretScolaireTest, TheSharesAreTruncatedAndTheBoundsBelongToTheUpperShare) {
  struct TCas {
    std::vector<TypeNote> Notes;
    double INF8, DE8A12, SUPA12;
    TypeNote Bareme = N(20);
  };
  // One average of three is 33.33, cut to 33.3, and two of three give 66.6 where rounding would
  // give 66.7, so the shares need not add up to 100. An average of 8 falls in the middle share and
  // 12 in the upper one.
  const TCas cas[] = {
      {{N(7, 99), N(8), N(12)}, 33.3, 33.3, 33.3},
      {{N(5), N(6), N(15)}, 66.6, 0, 33.3},
      {{N(11, 99), N(20)}, 0, 50, 50},
      // Special codes are not numbers and do not count, but the table's count stays the base.
      {{KNoteAbsent, N(12)}, 0, 0, 50},
      {{}, 0, 0, 0},
      // Averages on a scale of 10 are cut at 4 and 6; 12 is past the scale.
      {{N(3, 99), N(4), N(5, 99), N(6), N(10), N(12)}, 16.6, 33.3, 33.3, N(10)},
  };
  for (const TCas& c : cas) {
    // The three results start at -1, a value no share can take, so one that CalculerParts left
    // unwritten would show.
    double inf8 = -1;
    double de8a12 = -1;
    double sup12 = -1;
    TInfosElevesClasses::CalculerParts(Moyennes(c.Notes), c.Bareme, inf8, de8a12, sup12);
    EXPECT_DOUBLE_EQ(inf8, c.INF8) << c.Notes.size();
    EXPECT_DOUBLE_EQ(de8a12, c.DE8A12) << c.Notes.size();
    EXPECT_DOUBLE_EQ(sup12, c.SUPA12) << c.Notes.size();
  }
}

TEST(LivretScolaireTest, EqualAveragesShareTheirRankAndNoNumberHasNone) {
  // The rank is one more than the number of higher averages: both 15s are first, and 12 is third
  // with two above it, so no one is second. An absence gets 0, meaning no rank.
  const TypeTableauDeNotes table = Moyennes({N(12), N(15), N(15), KNoteAbsent});
  EXPECT_EQ(TInfosElevesClasses::Rang(N(12), table, N(20)), 3u);
  EXPECT_EQ(TInfosElevesClasses::Rang(N(15), table, N(20)), 1u);
  EXPECT_EQ(TInfosElevesClasses::Rang(KNoteAbsent, table, N(20)), 0u);
}

// A class on a scale of 10 where one average was taken on 20: 14/20 is 7/10, so the pupil with
// 8/10 stands first, ahead of it, and 5/10 falls in the middle share.
TEST(LivretScolaireTest, ARankComparesAveragesOnTheScaleTheyAreComputedOn) {
  // Moyennes puts every average on 20, so this table of mixed scales is filled by hand.
  TypeTableauDeNotes table;
  table.FixerCapacite(3);
  const TypeNote notes[] = {N(8), N(14), N(5)};
  const TypeNote baremes[] = {N(10), N(20), N(10)};
  for (int i = 0; i < 3; ++i) {
    table.SetNote(i + 1, notes[i]);
    table.SetBareme(i + 1, baremes[i]);
  }
  table.NombreNotes = table.NombreTotalNotes = 3;
  table.NombreNotesSurBaremeAutreQue20 = 1;
  // Compared as written, 14 would beat 8 and push this pupil to second place.
  EXPECT_EQ(TInfosElevesClasses::Rang(N(8), table, N(10)), 1u);
  EXPECT_EQ(TInfosElevesClasses::Rang(N(5), table, N(10)), 3u);
  double inf8 = -1, de8a12 = -1, sup12 = -1;
  // On a scale of 10 the cuts are 4 and 6. The 8 and the converted 7 are above, 2 of 3 or 66.6,
  // and 5 lies between, 1 of 3 or 33.3.
  TInfosElevesClasses::CalculerParts(table, N(10), inf8, de8a12, sup12);
  EXPECT_DOUBLE_EQ(inf8, 0);
  EXPECT_DOUBLE_EQ(de8a12, 33.3);
  EXPECT_DOUBLE_EQ(sup12, 66.6);
}

// Without the yearly line a block of three filled terms keeps its three; a block whose only
// filled period is the year keeps it.
TEST(LivretScolaireTest, AHiddenYearlyLineLeavesABlockOfTheYearAloneItsLine) {
  struct TCas {
    std::vector<int32_t> Remplies;
    bool AvecAnnee;
    std::vector<int32_t> Lignes;
  };
  // For these inputs the list is as long as the count NombreDeLignesInfosCache gives. The two must
  // agree, as one counts the lines and the other says which periods they show.
  const TCas cas[] = {
      {{0, 1, 2, 5}, false, {0, 1, 2}},
      {{0, 1, 2, 5}, true, {0, 1, 2, 5}},
      {{5}, false, {5}},
      {{5}, true, {5}},
      {{}, false, {}},
  };
  for (const TCas& un : cas) {
    TypesInfosEleveLivret infos;
    for (const int32_t indice : un.Remplies) infos[indice].FEffectif = 0;
    EXPECT_EQ(IndicesLignesServiceLivret(infos, un.AvecAnnee), un.Lignes)
        << un.Remplies.size() << " " << un.AvecAnnee;
  }
}

TEST(LivretScolaireTest, EachRhythmFillsItsPeriods) {
  EXPECT_EQ(IndicesPeriodesDuGenre(Trimestrielle, false), (std::vector<int32_t>{0, 1, 2, 5}));
  EXPECT_EQ(IndicesPeriodesDuGenre(Semestrielle, false), (std::vector<int32_t>{3, 4, 5}));
  // With the flag off, the multiple rhythm is left with the yearly figure alone; with it on,
  // terms, semesters and year all appear.
  EXPECT_EQ(IndicesPeriodesDuGenre(Multiple, false), (std::vector<int32_t>{5}));
  EXPECT_EQ(IndicesPeriodesDuGenre(Multiple, true), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace calvane
