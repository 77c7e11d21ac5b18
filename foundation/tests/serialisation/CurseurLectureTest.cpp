// The binary formatter reads a memory stream through a cursor that the stream
// lends it: whatever else moves, reads or rewrites the stream in between, the
// formatter reads at the stream's position and the stream's position follows
// the formatter's reads.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {
namespace {

// Five Integers, 10 to 50, at offsets 0 to 16.
TMemoryStream FluxCinqEntiers() {
  // Each Integer takes 4 bytes, so writing leaves the position at 20; it is set back to 0 for the
  // readers.
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  for (int32_t valeur : {10, 20, 30, 40, 50}) formateur.EcrireInteger(valeur);
  flux.SetPosition(0);
  return flux;
}

// Looks straight into the memory so that checking a value does not move the position under test.
// Nothing checks the bounds: APosition + 4 must not exceed the stream's size.
int32_t EntierA(TMemoryStream& AFlux, int64_t APosition) {
  int32_t valeur = 0;
  std::memcpy(&valeur, AFlux.Memory() + APosition, 4);
  return valeur;
}

struct TCasFluxDeplace {
  const char* Nom;
  std::function<void(TMemoryStream&)> Action;  // after the formatter read 10
  int32_t Suivant;                             // what the formatter reads next
  int64_t PositionApres;                       // the stream's position after that read
};

TEST(CurseurLectureMemoire, WhatElseMovesTheStreamBetweenTwoReadsIsSeenByTheNextRead) {
  // The action starts with the position at 4, after the first Integer. PositionApres is the offset
  // of the value read next plus 4: with "nothing", 20 is read at offset 4 and the position ends at
  // 8.
  const TCasFluxDeplace cas[] = {
      {"nothing", [](TMemoryStream&) {}, 20, 8},
      {"SetPosition back", [](TMemoryStream& AFlux) { AFlux.SetPosition(0); }, 10, 4},
      {"Seek from the end", [](TMemoryStream& AFlux) { AFlux.Seek(-4, TypeOrigineFlux::Fin); }, 50,
       20},
      {"Read",
       [](TMemoryStream& AFlux) {
         // Takes the 20 at offset 4, so the formatter must go on at offset 8 with 30.
         int32_t lu = 0;
         ASSERT_EQ(AFlux.Read(&lu, 4), 4);
         EXPECT_EQ(lu, 20);
       },
       30, 12},
      {"LireDirect",
       [](TMemoryStream& AFlux) {
         int32_t lu = 0;
         ASSERT_TRUE(AFlux.LireDirect(&lu, 4));
         EXPECT_EQ(lu, 20);
       },
       30, 12},
      {"LireEnPlace", [](TMemoryStream& AFlux) { ASSERT_NE(AFlux.LireEnPlace(8), nullptr); }, 40,
       16},
      {"Write at the position",
       [](TMemoryStream& AFlux) {
         // Replaces the 20 at offset 4 and moves the position to 8; the formatter must neither
         // return 99 nor read 20 from an earlier state.
         const int32_t valeur = 99;
         AFlux.WriteBuffer(&valeur, 4);
         EXPECT_EQ(EntierA(AFlux, 0), 10);
         EXPECT_EQ(EntierA(AFlux, 4), 99);
       },
       30, 12},
      {"Write past the end, the memory moved",
       [](TMemoryStream& AFlux) {
         const char* avant = AFlux.Memory();
         AFlux.Seek(0, TypeOrigineFlux::Fin);
         // One mebibyte added to 20 bytes forces a new allocation, so a cursor still pointing into
         // the old block would read freed memory.
         const std::vector<uint8_t> beaucoup(1 << 20, 0);
         AFlux.WriteBuffer(beaucoup.data(), static_cast<int64_t>(beaucoup.size()));
         EXPECT_NE(AFlux.Memory(), avant);
         // The write left the position at the end; 8 is where 30 begins.
         AFlux.SetPosition(8);
       },
       30, 12},
      {"SetSize smaller then larger", [](TMemoryStream& AFlux) { AFlux.SetSize(12); }, 20, 8},
      {"Adopter",
       [](TMemoryStream& AFlux) {
         // The eight bytes are the Integers 7 and 8, low byte first. Adopting them also puts the
         // position back to 0, hence 7 next.
         AFlux.Adopter(std::vector<uint8_t>{7, 0, 0, 0, 8, 0, 0, 0});
       },
       7, 4},
      {"another formatter reads",
       [](TMemoryStream& AFlux) {
         // This formatter ends with the action; what it read must already count in the stream for
         // the first one to continue at 30.
         TBinaryFormatter autre(AFlux);
         int32_t lu = 0;
         autre.LireInteger(lu);
         EXPECT_EQ(lu, 20);
       },
       30, 12},
  };
  for (const TCasFluxDeplace& c : cas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream flux = FluxCinqEntiers();
    TBinaryFormatter formateur(flux);
    int32_t lu = 0;
    ASSERT_EQ(formateur.LireInteger(lu), 4);
    EXPECT_EQ(lu, 10);
    // Asked while the formatter is still alive, so the position must be right without waiting for
    // it to end.
    EXPECT_EQ(flux.Position(), 4);
    c.Action(flux);
    ASSERT_EQ(formateur.LireInteger(lu), 4);
    EXPECT_EQ(lu, c.Suivant);
    EXPECT_EQ(flux.Position(), c.PositionApres);
  }
}

TEST(CurseurLectureMemoire, ReadingWhatTheStreamNoLongerHoldsFailsInBothModes) {
  using TAction = std::function<void(TMemoryStream&)>;
  // Each action leaves fewer than 4 bytes to read at the position. SetSize(6), for instance,
  // leaves 2 bytes after position 4, and SetPosition(40) goes beyond the 20 bytes held.
  const TAction actions[] = {
      [](TMemoryStream& AFlux) { AFlux.Clear(); },
      [](TMemoryStream& AFlux) { AFlux.SetSize(6); },
      [](TMemoryStream& AFlux) { (void)AFlux.Extraire(); },
      [](TMemoryStream& AFlux) { AFlux.LibererMemoire(); },
      [](TMemoryStream& AFlux) { AFlux.SetPosition(40); },
  };
  for (bool lever : {true, false}) {
    for (const TAction& action : actions) {
      TMemoryStream flux = FluxCinqEntiers();
      TBinaryFormatter formateur(flux);
      formateur.SetLeverExceptions(lever);
      int32_t lu = 0;
      ASSERT_EQ(formateur.LireInteger(lu), 4);
      action(flux);
      // A marker value: a failed read must leave its target untouched, in both modes.
      lu = 5;
      if (lever)
        EXPECT_THROW(formateur.LireInteger(lu), EReadError);
      else
        EXPECT_EQ(formateur.LireInteger(lu), -1);
      EXPECT_EQ(lu, 5);
      // A string fails as well, since even its 4-byte length cannot be read.
      std::string texte = "x";
      if (lever)
        EXPECT_THROW(formateur.LireString(texte), EReadError);
      else
        EXPECT_EQ(formateur.LireString(texte), -1);
    }
  }
}

TEST(CurseurLectureMemoire, FormattersTakingTurnsOnOneStreamReadInSequence) {
  TMemoryStream flux = FluxCinqEntiers();
  TBinaryFormatter premier(flux), second(flux);
  int32_t lu = 0;
  std::vector<int32_t> lus;
  // The turns include two reads in a row by the same formatter, so both the change of reader and
  // the plain continuation are covered.
  for (TBinaryFormatter* formateur : {&premier, &second, &premier, &premier, &second}) {
    ASSERT_EQ(formateur->LireInteger(lu), 4);
    lus.push_back(lu);
  }
  EXPECT_EQ(lus, (std::vector<int32_t>{10, 20, 30, 40, 50}));
  EXPECT_EQ(flux.Position(), 20);
  // All 20 bytes have been used, whichever formatter read them.
  EXPECT_THROW(second.LireInteger(lu), EReadError);
}

TEST(CurseurLectureMemoire, StreamAndFormatterMayEndInEitherOrder) {
  {
    auto flux = std::make_unique<TMemoryStream>(FluxCinqEntiers());
    auto formateur = std::make_unique<TBinaryFormatter>(*flux);
    int32_t lu = 0;
    formateur->LireInteger(lu);
    formateur->LireInteger(lu);
    // The formatter ends first: the position it reached, 8, must stay with the stream, and a new
    // formatter reads 30 from there.
    formateur.reset();
    EXPECT_EQ(flux->Position(), 8);
    TBinaryFormatter suivant(*flux);
    suivant.LireInteger(lu);
    EXPECT_EQ(lu, 30);
  }
  {
    auto flux = std::make_unique<TMemoryStream>(FluxCinqEntiers());
    // As a local variable it would end before the stream, so the explicit reset below is what
    // reverses the order.
    TBinaryFormatter formateur(*flux);
    int32_t lu = 0;
    formateur.LireInteger(lu);
    flux.reset();  // the formatter, unused from here, ends after its stream
  }
}

TEST(CurseurLectureMemoire, ACopyOrAMoveOfTheStreamTakesItsPositionFromTheLentCursor) {
  TMemoryStream flux = FluxCinqEntiers();
  TBinaryFormatter formateur(flux);
  int32_t lu = 0;
  formateur.LireInteger(lu);
  formateur.LireInteger(lu);
  // Two reads have moved the lent cursor to 8, and the copy must start from there rather than from
  // an older position.
  TMemoryStream copie(flux);
  EXPECT_EQ(copie.Position(), 8);
  TMemoryStream affectee;
  affectee = flux;
  EXPECT_EQ(affectee.Position(), 8);
  // Copying has not disturbed the formatter, which still reads the original stream.
  formateur.LireInteger(lu);
  EXPECT_EQ(lu, 30);
  TMemoryStream deplacee(std::move(flux));
  EXPECT_EQ(deplacee.Position(), 12);
  // The content moved along with the position: offset 12 holds the fourth Integer.
  EXPECT_EQ(EntierA(deplacee, 12), 40);
  lu = 5;
  EXPECT_THROW(formateur.LireInteger(lu), EReadError);  // the moved-from stream is empty
  EXPECT_EQ(lu, 5);
}

TEST(CurseurLectureMemoire, StringsAndFixedValuesReadInTurnKeepTheStreamsPosition) {
  TMemoryStream flux;
  {
    // The block ends the writer before the stream is rewound and read.
    TBinaryFormatter ecrivain(flux);
    ecrivain.EcrireInteger(1);
    ecrivain.EcrireString("élève");
    ecrivain.EcrireString("");
    ecrivain.EcrireDouble(2.5);
    ecrivain.EcrireString("fin");
  }
  flux.SetPosition(0);
  TBinaryFormatter formateur(flux);
  int32_t entier = 0;
  double reel = 0;
  std::string texte;
  EXPECT_EQ(formateur.LireInteger(entier), 4);
  // A 4-byte length, then 7 bytes for 5 letters, since "é" and "è" take two bytes each in UTF-8.
  EXPECT_EQ(formateur.LireString(texte), 4 + 7);
  EXPECT_EQ(texte, "élève");
  // 4 for the Integer and 11 for the string.
  EXPECT_EQ(flux.Position(), 15);
  EXPECT_EQ(formateur.LireString(texte), 4);
  EXPECT_EQ(texte, "");
  EXPECT_EQ(formateur.LireDouble(reel), 8);
  // Exact equality is fine here, as 2.5 has an exact binary form.
  EXPECT_EQ(reel, 2.5);
  EXPECT_EQ(formateur.LireString(texte), 7);
  EXPECT_EQ(texte, "fin");
  // 4 + 11 + 4 + 8 + 7 = 34 bytes, all of them read.
  EXPECT_EQ(flux.Position(), flux.Size());
}

}  // namespace
}  // namespace calvane
