/*
 * Cloze fields, the braces holding a SHORTANSWER or MULTICHOICE marker inside a statement, are
 * read, filtered and replaced here on plain strings. The recognition of one field is tested
 * directly at the end; the other tests check what is built from fields: lists of choices, right
 * answers, a text reduced to one kind, a text with its fields replaced. Texts that only resemble
 * fields must come through untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/qcm/UtilitaireMrv_ImportQCM.h"

namespace calvane {
namespace {

using TListeTextesCloze = std::vector<std::string>;

// Choix has one list for each field with choices, whereas BonnesReponses skips a field without a
// right answer, so the two may differ in length. Nom becomes part of the test's name and must be
// unique and made of letters and digits.
struct TCasChampCloze {
  const char* Nom;
  const char* Texte;
  std::vector<TListeTextesCloze> Choix;
  TListeTextesCloze BonnesReponses;
};

class ChampsCloze : public testing::TestWithParam<TCasChampCloze> {};

TEST_P(ChampsCloze, EachFieldGivesItsChoicesAndItsRightAnswer) {
  const TCasChampCloze& cas = GetParam();
  EXPECT_EQ(ListesChoixCloze(cas.Texte), cas.Choix);
  EXPECT_EQ(BonnesReponsesCloze(cas.Texte), cas.BonnesReponses);
}

// Choices come out in the reverse of their order in the text: Paris, Lyon, Nice is read as Nice,
// Lyon, Paris. A choice is right when marked "=" or weighted %100%; Lyon at %50% is not. "#" and
// "*" end the choice's text, and what follows up to the next "~" is dropped.
INSTANTIATE_TEST_SUITE_P(
    Champs, ChampsCloze,
    testing::Values(
        TCasChampCloze{"Saisie", "{1:SHORTANSWER:=Paris}", {{"Paris"}}, {"Paris"}},
        TCasChampCloze{"PoidsAvantLesChoix",
                       "{:MULTICHOICE:%50%Lyon#~%100%Paris#}",
                       {{"Paris", "Lyon"}},
                       {"Paris"}},
        TCasChampCloze{"FormatDuSysteme",
                       "Capitale : {:MULTICHOICE:%100%Paris#~%0%Lyon#~%0%Nice#}.",
                       {{"Nice", "Lyon", "Paris"}},
                       {"Paris"}},
        TCasChampCloze{"CommentairesIgnores",
                       "{:MULTICHOICE:=Oui#bien~Non#dommage}",
                       {{"Non", "Oui"}},
                       {"Oui"}},
        TCasChampCloze{
            "EtoileFinitLeChoix", "{:SHORTANSWER:=chat*commentaire}", {{"chat"}}, {"chat"}},
        // The mark shown to a respondent is no field and has no answer.
        TCasChampCloze{"TrouMasque", "Le {#} dort", {}, {}},
        TCasChampCloze{"SansBonneReponse", "{:SHORTANSWER:chien}", {{"chien"}}, {}},
        TCasChampCloze{"DeuxChamps",
                       "{1:SHORTANSWER:=un} puis {:MULTICHOICE:%0%a#~%100%deux#}",
                       {{"un"}, {"deux", "a"}},
                       {"un", "deux"}},
        TCasChampCloze{"AccoladeSansMarqueur", "{texte} {:SHORTANSWER:=x}", {{"x"}}, {"x"}},
        TCasChampCloze{"MarqueurVide", "{:MULTICHOICE:}", {}, {}},
        TCasChampCloze{"AccoladesInversees", "} {", {}, {}}),
    [](const testing::TestParamInfo<TCasChampCloze>& AInfo) { return AInfo.param.Nom; });

// The first field decides the kind, here short answer, and both multiple choice fields go. The
// text around them is not tidied, hence two spaces between B and C. The result tells whether
// anything was removed.
TEST(ChampsClozeUniformes, FieldsOfTheOtherKindThanTheFirstAreRemoved) {
  std::string texte =
      "A {1:SHORTANSWER:=x} B {:MULTICHOICE:=y~z}{:MULTICHOICE:=u~v} C {1:SHORTANSWER:=w}";
  // Starts at the opposite of the expected value, so the check fails if the function does not
  // write it.
  bool choix = true;
  EXPECT_TRUE(UniformiserChampsCloze(texte, choix));
  EXPECT_FALSE(choix);
  EXPECT_EQ(texte, "A {1:SHORTANSWER:=x} B  C {1:SHORTANSWER:=w}");

  std::string choixSeuls = "{:MULTICHOICE:=y~z} {:MULTICHOICE:=u~v}";
  EXPECT_FALSE(UniformiserChampsCloze(choixSeuls, choix));
  EXPECT_TRUE(choix);
  // Without any field the flag is set to false, overwriting the true left by the previous call.
  std::string sansChamp = "rien {#}";
  EXPECT_FALSE(UniformiserChampsCloze(sansChamp, choix));
  EXPECT_FALSE(choix);
}

// An empty format puts the right answer in the field's place, %s inserts it into the format, and
// %d inserts a number. That number counts replaced fields only: the third field gets 2, because
// the second has no right answer and stays as written.
TEST(ChampsClozeRemplaces, FieldsWithARightAnswerAreReplacedAsTheFormatSays) {
  const std::string texte = "{1:SHORTANSWER:=chat} et {1:SHORTANSWER:chien} et {:MULTICHOICE:a~=b}";
  std::string trous = texte;
  RemplacerChampsCloze(trous, kTrouCloze);
  EXPECT_EQ(trous, "{#} et {1:SHORTANSWER:chien} et {#}");
  std::string reponses = texte;
  RemplacerChampsCloze(reponses, "");
  EXPECT_EQ(reponses, "chat et {1:SHORTANSWER:chien} et b");
  std::string numeros = texte;
  RemplacerChampsCloze(numeros, " ¤%d¤ ");
  EXPECT_EQ(numeros, " ¤1¤  et {1:SHORTANSWER:chien} et  ¤2¤ ");
  std::string balises = texte;
  RemplacerChampsCloze(balises, "[%s]");
  EXPECT_EQ(balises, "[chat] et {1:SHORTANSWER:chien} et [b]");
}

// The start index goes in at the opening brace and, on success, comes out just after the marker:
// from 0 to 14, where the "a" stands. The colon before the marker is optional, as the field at 21
// shows. A start equal to the end, or npos, is refused.
TEST(ChampsClozeReconnus, AFieldNeedsItsMarkerInsideItsBraces) {
  const std::string texte = "{:MULTICHOICE:a} {x} {SHORTANSWER:b}";
  bool choix = false;
  size_t debut = 0;
  EXPECT_TRUE(EstChampCloze(texte, debut, 15, choix));
  EXPECT_TRUE(choix);
  EXPECT_EQ(debut, 14u);
  debut = 17;
  EXPECT_FALSE(EstChampCloze(texte, debut, 19, choix));
  debut = 21;
  EXPECT_TRUE(EstChampCloze(texte, debut, texte.size() - 1, choix));
  EXPECT_FALSE(choix);
  debut = 5;
  EXPECT_FALSE(EstChampCloze(texte, debut, 5, choix));
  debut = std::string::npos;
  EXPECT_FALSE(EstChampCloze(texte, debut, 5, choix));
}

}  // namespace
}  // namespace calvane
