/*
 * Checks the pure translations used for printing, from a paper name to a numeric code and from a
 * job's settings to CUPS options, and then how an absent printer is handled. The first two tests
 * need no printer. The last one asks the system for its destinations, because it relies on a name
 * that none of them has.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "platform/impression/ImprimanteCups.h"

namespace calvane {
namespace {

TEST(ImprimanteCups, UsualPapersGetTheDriversCodesWhateverTheirNamingForm) {
  // Names must match in full: "iso_a4" without its dimensions and "a4" in lower case give 0, as do
  // a custom size and an empty name.
  const std::pair<const char*, int16_t> cas[] = {
      {"iso_a4_210x297mm", 9},
      {"A4", 9},
      {"na_letter_8.5x11in", 1},
      {"Letter", 1},
      {"iso_a3_297x420mm", 8},
      {"A3", 8},
      {"iso_a5_148x210mm", 11},
      {"na_legal_8.5x14in", 5},
      {"na_ledger_11x17in", 3},
      {"iso_dl_110x220mm", 27},
      {"iso_c5_162x229mm", 28},
      {"jis_b5_182x257mm", 13},
      {"iso_a4", 0},
      {"a4", 0},
      {"custom_100x100mm", 0},
      {"", 0},
  };
  for (const auto& [nom, code] : cas) EXPECT_EQ(CodePapierCups(nom), code) << nom;
}

TEST(ImprimanteCups, AJobsSettingsBecomeItsOptions) {
  using TOptions = std::vector<std::pair<std::string, std::string>>;
  struct TCas {
    const char* Nom;
    TypeOptionsTravailCups Options;
    TOptions Attendues;
  };
  // The order of the options counts, since whole vectors are compared. Quality is read by sign:
  // -1, -3 and -4 become print-quality 3, 4 and 5, while a positive 600 becomes a
  // printer-resolution of 600dpi. Quality and media are left out when they are not set, and zero
  // copies are sent as one. In orientation-requested, 3 is portrait and 4 is landscape.
  const TCas cas[] = {
      {"defaults",
       {},
       {{"copies", "1"},
        {"collate", "false"},
        {"orientation-requested", "3"},
        {"print-color-mode", "color"}}},
      {"three collated landscape black copies on A3",
       {.Copies = 3, .CopiesTriees = true, .Paysage = true, .Monochrome = true, .Papier = "A3"},
       {{"copies", "3"},
        {"collate", "true"},
        {"orientation-requested", "4"},
        {"print-color-mode", "monochrome"},
        {"media", "A3"}}},
      {"no copy is one copy",
       {.Copies = 0, .Qualite = -1},
       {{"copies", "1"},
        {"collate", "false"},
        {"orientation-requested", "3"},
        {"print-color-mode", "color"},
        {"print-quality", "3"}}},
      {"medium quality",
       {.Qualite = -3},
       {{"copies", "1"},
        {"collate", "false"},
        {"orientation-requested", "3"},
        {"print-color-mode", "color"},
        {"print-quality", "4"}}},
      {"high quality",
       {.Qualite = -4},
       {{"copies", "1"},
        {"collate", "false"},
        {"orientation-requested", "3"},
        {"print-color-mode", "color"},
        {"print-quality", "5"}}},
      {"a resolution",
       {.Qualite = 600},
       {{"copies", "1"},
        {"collate", "false"},
        {"orientation-requested", "3"},
        {"print-color-mode", "color"},
        {"printer-resolution", "600dpi"}}},
  };
  for (const TCas& c : cas) EXPECT_EQ(OptionsTravailCups(c.Options), c.Attendues) << c.Nom;
}

TEST(ImprimanteCups, AnUnknownPrinterOffersNoPaperAndRefusesJobs) {
  const std::string absente = "calvane-imprimante-absente";
  // Makes sure of the test's own premise: were a printer of that name installed, the test would
  // stop here and send it no job.
  for (const TypeDestinationCups& destination : ListerDestinationsCups())
    ASSERT_NE(destination.Nom, absente);
  EXPECT_TRUE(PapiersDestinationCups(absente).empty());
  EXPECT_THROW(EnvoyerTravailCups(absente, "Essai", {'%', 'P', 'D', 'F'}, {}), EErreurPlateforme);
}

}  // namespace
}  // namespace calvane
