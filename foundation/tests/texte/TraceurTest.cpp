/*
 * Checks two kinds of trace by comparing what they write byte for byte. TCustomTraceur writes to a
 * file or to memory, returns each line as written and can number, stamp and indent it.
 * TTraceSimple writes to a file the lines whose level does not exceed the active one, and can also
 * be reached through its name by static calls. Tests that use files work in a folder of their own,
 * removed before and after.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/TraceSimple.h"
#include "foundation/texte/Traceur.h"
#include "platform/processus/Processus.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  // Binary mode keeps the CR LF endings and the byte order mark as they are in the file.
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class Traces : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() /
               ("traces_" + std::to_string(IdentifiantProcessus()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder is removed but not created: a test that needs it beforehand must create it
    // itself.
    fs::remove_all(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path FDossier;
};

// Whether the text matches the mask, where '9' stands for any digit.
bool Correspond(const std::string& ATexte, const std::string& AMasque) {
  if (ATexte.size() != AMasque.size()) return false;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // The cast matters because isdigit is undefined for negative values, which bytes of accented
    // UTF-8 letters can be where char is signed.
    if (AMasque[i] == '9' ? !std::isdigit(static_cast<unsigned char>(ATexte[i]))
                          : ATexte[i] != AMasque[i])
      return false;
  }
  return true;
}

std::string Memoire(TCustomTraceur& ATraceur) {
  // The cast is not checked, so this is only for a tracer made without a file name, whose stream
  // is in memory.
  return std::string(static_cast<TMemoryStream&>(ATraceur.Flux()).Octets());
}

TEST(CustomTraceur, WritesTheByteOrderMarkOnceBeforeTheFirstLine) {
  TCustomTraceur t;
  EXPECT_EQ(t.TracerChaine("un"), "un\r\n");
  t.TracerAttribut("nom", "valeur");
  EXPECT_EQ(t.TracerChaine(""), "");
  EXPECT_EQ(t.TracerFinParagraphe(0), "");
  t.TracerDebutParagraphe(7, "paragraphe");
  EXPECT_EQ(Memoire(t), "\xEF\xBB\xBFun\r\nnom = valeur\r\nparagraphe\r\n");
}

TEST(CustomTraceur, NumbersLinesAndStampsThem) {
  TCustomTraceur t;
  t.SetAvecNumerosDeLigne(true);
  for (int i = 1; i <= 6; ++i) t.TracerChaine("ligne");
  EXPECT_EQ(t.TracerChaine(""), "");  // not counted
  t.SetAvecDateEtHeure(true);
  std::string ligne = t.TracerChaine("septième");
  EXPECT_TRUE(Correspond(ligne, "[     7 ] 99/99/99 99:99:99 | septième\r\n")) << ligne;
  t.SetAvecDateEtHeure(false);
  // The number is right-aligned on six characters, as in "     7" and " 12346". Six lines, then
  // the seventh, then 8 to 12345 make the next one 12346.
  for (int i = 8; i <= 12345; ++i) t.TracerChaine("x");
  EXPECT_EQ(t.TracerChaine("y"), "[ 12346 ] y\r\n");
}

TEST(CustomTraceur, IndentsEveryLineOfAText) {
  TCustomTraceur t;
  t.SetIndentation(2);
  t.SetTailleIndent(3);
  // Two levels of three spaces put six spaces before each line, not just the first. Below,
  // out-of-range settings are brought back to the nearest limit: 0 for the level, 1 and 8 for the
  // size.
  EXPECT_EQ(t.TracerChaine("a\r\nb\r\nc"), "      a\r\n      b\r\n      c\r\n");
  t.SetIndentation(-4);
  EXPECT_EQ(t.Indentation(), 0);
  t.SetTailleIndent(0);
  EXPECT_EQ(t.TailleIndent(), 1);
  t.SetTailleIndent(12);
  EXPECT_EQ(t.TailleIndent(), 8);
}

TEST(CustomTraceur, TellsTheListenerAndStaysSilentWhenInactive) {
  TCustomTraceur t;
  std::vector<std::string> lignes;
  t.SetOnTraceChangeEvent([&](TCustomTraceur&, const std::string& l) { lignes.push_back(l); });
  t.TracerChaine("a");
  t.SetActif(false);
  EXPECT_EQ(t.TracerChaine("b"), "");
  EXPECT_EQ(lignes, std::vector<std::string>{"a\r\n"});
}

TEST_F(Traces, CustomTraceurAppendsToItsFileOrFallsBackToMemory) {
  fs::create_directories(FDossier);
  const fs::path fichier = FDossier / "trace.txt";
  {
    TCustomTraceur t(fichier.string());
    t.TracerChaine("premier");
  }
  {
    // The file already has content, so this tracer appends without writing a second byte order
    // mark.
    TCustomTraceur t(fichier.string());
    t.TracerChaine("second");
  }
  EXPECT_EQ(Lire(fichier), "\xEF\xBB\xBFpremier\r\nsecond\r\n");
  // The folder "absent" does not exist, so the file cannot be opened; the tracer raises nothing
  // and keeps its lines in memory.
  TCustomTraceur horsDossier((FDossier / "absent" / "trace.txt").string());
  horsDossier.TracerChaine("en mémoire");
  EXPECT_NE(dynamic_cast<TMemoryStream*>(&horsDossier.Flux()), nullptr);
}

TEST_F(Traces, SimpleTraceWritesByLevelWithControlLines) {
  const fs::path fichier = FDossier / "sous" / "simple.log";
  // Allocated by hand so that the test chooses when the trace is destroyed, and can then read the
  // file and call it by name once more.
  auto* trace = new TTraceSimple("essai", true, 3, false, fichier.string());
  trace->Tracer("inactive", 0);  // level 0 counts as reached by an inactive trace
  trace->Activer(2);
  // Activating again at the same level writes no second control line.
  trace->Activer(2);
  trace->Tracer("niveau 2", 2);
  trace->Tracer("niveau 3", 3);
  trace->TracerSi("condition fausse", false, 1);
  trace->Indenter();
  trace->Tracer("indentée", 1);
  trace->Desindenter();
  // One call more than Indenter: the level stops at 0.
  trace->Desindenter();
  EXPECT_EQ(trace->NiveauIndentation(), 0);
  TTraceSimple::Tracer("essai", "par nom", 1);
  TTraceSimple::Tracer("Essai", "nom sensible à la casse", 1);
  // Level 0 switches the trace off and writes the closing control line; "après" at level 1 is then
  // dropped.
  TTraceSimple::Activer("essai", 0);
  trace->Tracer("après", 1);
  delete trace;
  EXPECT_EQ(Lire(fichier),
            "inactive\r\nTrace activée (2).\r\nniveau 2\r\n  indentée\r\npar nom\r\n"
            "Trace désactivée.\r\n");
  TTraceSimple::Tracer("essai", "trace détruite", 0);  // no longer listed: nothing happens
  EXPECT_EQ(Lire(fichier).find("détruite"), std::string::npos);
}

TEST(CustomTraceur, FormatsThenTracesLikeAText) {
  TCustomTraceur t;
  t.SetIndentation(1);
  EXPECT_EQ(t.TracerChaine("%s = %.3d", {"n°", 7}), "  n° = 007\r\n");
  // The failed formatting leaves nothing in the stream, as the memory check below shows.
  EXPECT_THROW(t.TracerChaine("%d", {"pas un nombre"}), EConvertError);
  t.SetActif(false);
  EXPECT_EQ(t.TracerChaine("%s", {"inactif"}), "");
  EXPECT_EQ(Memoire(t), "\xEF\xBB\xBF  n° = 007\r\n");
}

TEST_F(Traces, SimpleTraceFormatsOnlyTheLinesItWrites) {
  const fs::path fichier = FDossier / "format.log";
  {
    TTraceSimple trace("formats", false, 2, false, fichier.string());
    trace.Activer(1);
    trace.FormatterEtTracer("%d/%s", {1, "un"}, 1);
    // Not written, so not formatted: the missing argument goes unnoticed.
    EXPECT_NO_THROW(trace.FormatterEtTracer("%d/%s", {}, 2));
    // Arguments are chosen by index: %1 takes "par nom" and %0 takes 255, written FF.
    TTraceSimple::FormatterEtTracer("formats", "%1:s %0:x", {255, "par nom"}, 1);
    // No trace has this name, so the missing argument is not noticed here either.
    TTraceSimple::FormatterEtTracer("absente", "%d", {}, 1);
    EXPECT_THROW(trace.FormatterEtTracer("%d", {}, 1), EConvertError);
  }
  EXPECT_EQ(Lire(fichier), "1/un\r\npar nom FF\r\n");
}

TEST_F(Traces, SimpleTraceStampsLinesAndDeletesItsFile) {
  const fs::path fichier = FDossier / "datee.log";
  TTraceSimple trace("datee", false, 1, true, fichier.string());
  trace.Activer(1);
  trace.Tracer("texte", 1);
  trace.Desactiver();
  // Unlike TCustomTraceur, the stamp has a four-digit year and milliseconds. Control lines are off
  // for this trace, so switching it on and off adds nothing.
  EXPECT_TRUE(Correspond(Lire(fichier), "99/99/9999 99:99:99:999 : texte\r\n")) << Lire(fichier);
  trace.Effacer();
  EXPECT_FALSE(fs::exists(fichier));
}

}  // namespace
}  // namespace calvane
