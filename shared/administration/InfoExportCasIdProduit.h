#pragma once

// The school base's automatic-task record of the export of product identifiers
// to the CAS, which the console's CAS service reads and changes.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

namespace calvane {

// Who can decipher the exported product identifiers.
enum TypeDestExportCasIdProduit : uint8_t { DEIP_Aucun, DEIP_Kosmos };
BOOST_DESCRIBE_ENUM(TypeDestExportCasIdProduit, DEIP_Aucun, DEIP_Kosmos)

struct TypeInfoExportCasIdProduit {
  bool RechercheParIdProduit = false;
  TypeDestExportCasIdProduit Destinataire = DEIP_Aucun;
  std::string CodeRapprochement;
  std::string UrlExport;
  bool ExportAutoActif = false;
};
BOOST_DESCRIBE_STRUCT(TypeInfoExportCasIdProduit, (),
                      (RechercheParIdProduit, Destinataire, CodeRapprochement, UrlExport,
                       ExportAutoActif))

}  // namespace calvane
