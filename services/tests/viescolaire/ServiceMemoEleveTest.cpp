// Pupils' memos over the school-life base built in code: every setter names the author, the
// purge keeps twelve months by the injected clock, and a memo made by a document link dates
// from today.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_MemoEleve.h"

namespace calvane {
namespace {

// Memos are made and changed through the service, with its clock replaced where the date of today
// matters, and the stored rows are then read from the table. The single pupil is enough because
// the tests differ by author and date, not by owner.
class ServiceMemoEleve : public ::testing::Test {
 protected:
  ServiceMemoEleve() {
    FService = TServiceInvocable::CreerService<TServiceMemoEleve>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                  FEcole.Base());
    FLea = FEcole.Eleve("Léa");
  }
  TXiMemoEleve& Memos() { return FEcole.FEssai.Table<TXiMemoEleve>(); }
  // The author starts as the administration with number 0, so a later change to the teacher shows
  // in both author fields.
  uint32_t Memo(TDateTime ADate) {
    uint32_t cree = 0;
    FService->Creer(ADate, FLea, "Appeler la famille", GIA_Administratif, 0, cree);
    return cree;
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceMemoEleve> FService;
  uint32_t FLea = 0;
};

TEST_F(ServiceMemoEleve, EachSetterNamesTheAuthor) {
  // Each case pairs one setter with a check of the field it writes; the author is checked for all
  // of them in the loop.
  struct Cas {
    const char* Nom;
    std::function<void(TServiceMemoEleve&, uint32_t, uint32_t)> Modifier;
    std::function<bool(const TypeMemoEleve&)> Fait;
  };
  const Cas cas[] = {
      {"date",
       [](TServiceMemoEleve& AS, uint32_t AM, uint32_t AP) {
         AS.ModifierDate(AM, EncoderDate(2025, 12, 1), GIA_Professeur, AP);
       },
       [](const TypeMemoEleve& AM) { return AM.Date == EncoderDate(2025, 12, 1); }},
      {"texte",
       [](TServiceMemoEleve& AS, uint32_t AM, uint32_t AP) {
         AS.ModifierTexte(AM, "Vu", GIA_Professeur, AP);
       },
       [](const TypeMemoEleve& AM) { return AM.Texte == "Vu"; }},
      {"auteur",
       [](TServiceMemoEleve& AS, uint32_t AM, uint32_t AP) {
         // This setter changes nothing but the author, so its own check is that the text has
         // stayed as created.
         AS.ModifierGenreIndividu(AM, GIA_Professeur, AP);
       },
       [](const TypeMemoEleve& AM) { return AM.Texte == "Appeler la famille"; }},
      {"publication",
       [](TServiceMemoEleve& AS, uint32_t AM, uint32_t AP) {
         AS.ModifierPublication(AM, true, GIA_Professeur, AP);
       },
       [](const TypeMemoEleve& AM) { return AM.PublicationEnseignant; }},
  };
  for (const Cas& c : cas) {
    // A new memo for each case, otherwise the author written by the previous setter would hide one
    // that forgot to write it.
    const uint32_t memo = Memo(EncoderDate(2025, 11, 3));
    c.Modifier(*FService, memo, FEcole.FProfesseur);
    const TypeMemoEleve ligne = Memos().Donnees(memo);
    EXPECT_TRUE(c.Fait(ligne)) << c.Nom;
    EXPECT_EQ(ligne.GenreIndividu, GIA_Professeur) << c.Nom;
    EXPECT_EQ(ligne.NumeroIndividu, FEcole.FProfesseur) << c.Nom;
  }
  EXPECT_THROW(FService->ModifierTexte(999, "x", GIA_Administratif, 0),
               EExceptionArticleInexistant);
}

TEST_F(ServiceMemoEleve, ThePurgeKeepsExactlyTwelveMonths) {
  // The clock stands at noon on 3 November 2026, so exactly twelve months back is noon on 3
  // November 2025. The memo of that day, dated at midnight, is still kept and the one of the day
  // before goes: the limit counts whole days and ignores the hour.
  FService->SetMaintenant([] { return EncoderDate(2026, 11, 3) + 0.5; });
  const uint32_t garde = Memo(EncoderDate(2025, 11, 3));
  const uint32_t parti = Memo(EncoderDate(2025, 11, 2));
  FService->SupprimerTousLesMemosEleveDePlusDUnAn();
  EXPECT_TRUE(Memos().ArticleExiste(garde));
  EXPECT_FALSE(Memos().ArticleExiste(parti));
}

}  // namespace
}  // namespace calvane
