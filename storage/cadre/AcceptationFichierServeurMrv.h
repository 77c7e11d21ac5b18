#pragma once

// Which base files the server's school base opens: by the product that wrote
// the file, its version and the formatter class that recognised it. A refused
// file is never read.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/Version.h"

namespace calvane {

// What the deployment tells about the program and its download pages.
struct TContexteAcceptationFichierMrv {
  uint8_t VersionProgramme = 0;  // first number of the running program's version
  // First number of the version with which a file of the product and first
  // number being opened must be converted first.
  uint8_t VersionConversion = 0;
  std::string NomApplication;
  std::string PageConversionZav;      // timetabling product's bases
  std::string PageConversionProduit;  // this product's bases
  std::string SiteEvaluation;         // the maker's download site
};

struct TAcceptationFichierMrv {
  // 1 accepted; 0 refused with the generic message of the reading's result;
  // -1 refused with Message.
  int32_t Reponse = 0;
  std::string Message;
};

// ACode is the result of reading the file's product and version (1 read;
// -1, -2, -3 the failures the caller reports itself).
TAcceptationFichierMrv AccepterFichierServeurMrv(int32_t ACode, uint8_t AProduit,
                                                 const TypeVersion& AVersion,
                                                 std::string_view AClasseFormatter,
                                                 const TContexteAcceptationFichierMrv& AContexte);

// Declares the texts of the refusals.
void EnregistrerAcceptationFichierServeurMrv();

}  // namespace calvane
