/*
 * Looks up types and operations by exact, case-sensitive name.
 */
#include "http/soap/DescriptionSoap.h"

namespace calvane {

bool EstTypeScalaireSoap(std::string_view AType) {
  return AType == KSoapChaine || AType == KSoapBooleen || AType == KSoapCardinal ||
         AType == KSoapEntier || AType == KSoapWord;
}

// The result points into Operations, so adding or removing operations can leave it dangling; an
// unknown name gives null.
const TOperationSoap* TInterfaceSoap::Operation(std::string_view ANom) const {
  for (const TOperationSoap& operation : Operations)
    if (operation.Nom == ANom) return &operation;
  return nullptr;
}

std::string TInterfaceSoap::NomCourt() const {
  return Nom.starts_with("ISW") ? Nom.substr(3) : Nom;
}

}  // namespace calvane
