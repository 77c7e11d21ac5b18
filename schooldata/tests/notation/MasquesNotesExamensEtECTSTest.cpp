/*
 * Checks three kinds of rows attached to pupils' results: masks that replace a displayed grade,
 * exam grades and ECTS credits. Each test creates its rows in a fresh base, then checks the
 * lookups, the refusal of a second row under the same key and, for invalid references, the
 * exception raised. Supporting rows are stored without the usual checks, while the rows under test
 * go through their table's own Creer, so the refusals come from the rules being tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Units × 256 + hundredths.
constexpr uint16_t kDouze = 12 * 256;
// Despite its name the value is 15.50: 15 * 256 + 50 = 3890.
constexpr uint16_t kQuinze = 15 * 256 + 50;

class MasquesNotesExamensEtECTS : public ::testing::Test {
 protected:
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // Made without the checks of the services, under an identity of its own.
  template <class X, class T>
  uint32_t Ligne(T ALigne) {
    return essai::CreerSansControle(Table<X>(), ALigne);
  }
  uint32_t Note(uint16_t AValeur) {
    TypeNoteDEleve note = Table<TXiNoteDEleve>().NouvelArticle();
    note.Note = AValeur;
    // The number is only a counter, and no pupil row is created for it; that works because Ligne
    // stores the grade without the usual checks.
    note.NumeroEleve = ++FEleves;  // one grade per pupil
    return Ligne<TXiNoteDEleve>(note);
  }
  uint32_t Masquer(uint32_t ANote, uint16_t AMasque) {
    return Table<TXiMasqueNote>().Creer(TypeMasqueNote{0, ANote, AMasque});
  }
  // The class B of the field pointer is deduced apart from the row type T, because the address of
  // an inherited field has the type of the base class that declares it. The row is taken by value,
  // so a caller can reuse the same blank row under several names.
  template <class X, class T, class B, class Texte>
  uint32_t Nomme(T ALigne, Texte B::*AChamp, const char* ATexte) {
    ALigne.*AChamp = ATexte;
    return Ligne<X>(ALigne);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  uint32_t FEleves = 0;
};

TEST_F(MasquesNotesExamensEtECTS, TheShownGradeIsTheMaskWhenThereIsOne) {
  auto& masques = Table<TXiMasqueNote>();
  const uint32_t sansMasque = Note(kDouze);
  const uint32_t masquee = Note(kDouze);
  const uint32_t masqueVide = Note(kQuinze);
  const uint32_t masque = Masquer(masquee, kQuinze);
  // A mask row that carries no value does not hide the grade: the pupil's 15.50 is still
  // displayed.
  Masquer(masqueVide, TXiMasqueNote::kSansValeur);
  const struct {
    const char* Nom;
    uint32_t Note;
    // The value 0xFFFE answers for a grade that does not exist. The mask lookups below use it too,
    // for an unknown mask and for a grade without one.
    uint16_t Affichee;
  } cas[] = {
      {"sans masque", sansMasque, kDouze},
      {"masquée", masquee, kQuinze},
      {"masque sans valeur", masqueVide, kQuinze},
      {"note absente", masqueVide + 40, 0xFFFE},
  };
  for (const auto& un : cas) EXPECT_EQ(masques.NoteAffichee(un.Note), un.Affichee) << un.Nom;
  EXPECT_EQ(masques.MasqueDeNote(masquee), masque);
  EXPECT_EQ(masques.MasquesDeNote(masquee), Numeros{masque});
  EXPECT_TRUE(masques.MasquesDeNote(sansMasque).empty());
  EXPECT_EQ(masques.ValeurMasque(masque), kQuinze);
  EXPECT_EQ(masques.ValeurMasque(masque + 40), 0xFFFE);
  EXPECT_EQ(masques.ValeurMasqueDeNote(sansMasque), 0xFFFE);
  // A grade takes one mask at most, even if the second has another value.
  EXPECT_ANY_THROW(Masquer(masquee, kDouze));
  EXPECT_THROW(Masquer(0, kDouze), EExceptionReferencementInvalide);
}

TEST_F(MasquesNotesExamensEtECTS, APupilHasOneExamGradePerSubjectWhateverThePeriod) {
  auto& notes = Table<TXiNoteExamen>();
  TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
  const uint32_t martin = Nomme<TXiEleve>(eleve, &TypeEleve::Nom, "MARTIN");
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  const uint32_t francais = Nomme<TXiMetaMatiere>(meta, &TypeMetaMatiere::Libelle, "FRANCAIS");
  TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
  const uint32_t t1 = Nomme<TXiPeriodeNotation>(periode, &TypePeriodeNotation::Libelle, "T1");
  const uint32_t t2 = Nomme<TXiPeriodeNotation>(periode, &TypePeriodeNotation::Libelle, "T2");
  EXPECT_NE(notes.Creer(TypeNoteExamen{0, martin, francais, 0, kDouze}), 0u);
  // The period differs from that of the first row, 0, but it is not part of the key: pupil and
  // subject are enough to refuse the second grade.
  EXPECT_ANY_THROW(notes.Creer(TypeNoteExamen{0, martin, francais, t2, kDouze}));
  // Counted after the accepted grade, so that the last check proves the three invalid rows left
  // nothing in the table.
  const uint32_t avant = notes.NombreArticles();
  EXPECT_THROW(notes.Creer(TypeNoteExamen{0, 0, francais, t1, kDouze}),
               EExceptionReferencementInvalide);
  EXPECT_THROW(notes.Creer(TypeNoteExamen{0, martin, 0, t1, kDouze}),
               EExceptionReferencementInvalide);
  EXPECT_THROW(notes.Creer(TypeNoteExamen{0, martin, francais + 40, t1, kDouze}),
               EExceptionReferencementInvalide);
  EXPECT_EQ(notes.NombreArticles(), avant);
}

TEST_F(MasquesNotesExamensEtECTS, CreditsAreFoundByPupilAndServicePeriod) {
  auto& credits = Table<TXiECTSEleve>();
  TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
  const uint32_t martin = Nomme<TXiEleve>(eleve, &TypeEleve::Nom, "MARTIN");
  const uint32_t durand = Nomme<TXiEleve>(eleve, &TypeEleve::Nom, "DURAND");
  TypeRelationPeriodeNotationService service =
      Table<TXiRelationPeriodeNotationService>().NouvelArticle();
  // Plain numbers suffice, since Ligne does not check that this service and these periods exist;
  // the tests need only two distinct rows to refer to.
  service.NumeroService = 1;
  service.NumeroPeriodeNotation = 1;
  const uint32_t mathsT1 = Ligne<TXiRelationPeriodeNotationService>(service);
  service.NumeroPeriodeNotation = 2;
  const uint32_t mathsT2 = Ligne<TXiRelationPeriodeNotationService>(service);
  // Durand's credits are created first although Martin's pupil row is the older one, so the list
  // expected below does not follow the order in which the pupils were created.
  const uint32_t durandT1 = credits.Creer(TypeECTSEleve{0, durand, mathsT1, 3});
  const uint32_t martinT1 = credits.Creer(TypeECTSEleve{0, martin, mathsT1, 2});
  // The amount is not part of the key: 5 instead of 2 is still a second row for the same pupil and
  // service period.
  EXPECT_ANY_THROW(credits.Creer(TypeECTSEleve{0, martin, mathsT1, 5}));
  EXPECT_EQ(credits.ChercherECTS(martin, mathsT1), martinT1);
  EXPECT_EQ(credits.ChercherECTS(martin, mathsT2), 0u);
  EXPECT_EQ(credits.ECTSDeService(mathsT1), (Numeros{durandT1, martinT1}));
  // The pupil exists and only the service period is unknown, so that reference alone causes the
  // exception.
  EXPECT_THROW(credits.Creer(TypeECTSEleve{0, martin, mathsT2 + 40, 1}),
               EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace calvane
