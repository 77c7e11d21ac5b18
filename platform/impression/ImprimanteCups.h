#pragma once

// The system's printers through CUPS: their destinations, the papers each offers with its
// printable area, and print jobs sent as PDF documents. The calls that reach the print server
// block until it answers; main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calvane {

struct TypeDestinationCups {
  std::string Nom;
  bool ParDefaut = false;
};

// A paper of a printer; lengths in hundredths of a millimetre, the margins being what the
// printer cannot reach.
struct TypePapierCups {
  std::string Nom;
  int16_t Code = 0;
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  int32_t MargeGauche = 0;
  int32_t MargeHaut = 0;
  int32_t MargeDroite = 0;
  int32_t MargeBas = 0;
};

// The settings of one job. Qualite follows the drivers' convention: 0 leaves it to the
// printer, -1 and -2 draft, -3 normal, -4 high, a positive value a resolution in dots per inch.
struct TypeOptionsTravailCups {
  int32_t Copies = 1;
  bool CopiesTriees = false;
  bool Paysage = false;
  bool Monochrome = false;
  int16_t Qualite = 0;
  // The paper's name as the printer gives it; empty leaves the printer's own.
  std::string Papier;
};

// The drivers' code of a CUPS paper name (self-describing names such as "iso_a4_210x297mm" or
// the short names "A4", "Letter"); 0 when it is none of the usual papers.
int16_t CodePapierCups(std::string_view ANom);

// The job's options as CUPS names and values, in a fixed order.
std::vector<std::pair<std::string, std::string>> OptionsTravailCups(
    const TypeOptionsTravailCups& AOptions);

// The printers the print server offers; none when it cannot be reached.
std::vector<TypeDestinationCups> ListerDestinationsCups();

// The papers of a printer (its default destination when ADestination is empty), each with a
// code: the drivers' code for the usual papers, else 256 and above in the printer's order; none
// when the printer is unknown or the server cannot be reached.
std::vector<TypePapierCups> PapiersDestinationCups(const std::string& ADestination);

// Sends the PDF as one job of that title; its job number. Raises EErreurPlateforme with the
// server's message when the job is refused.
int32_t EnvoyerTravailCups(const std::string& ADestination, const std::string& ATitre,
                           const std::vector<uint8_t>& APdf,
                           const TypeOptionsTravailCups& AOptions);

// Cancels a job sent before; false when the server refuses.
bool AnnulerTravailCups(const std::string& ADestination, int32_t ATravail);

}  // namespace calvane
