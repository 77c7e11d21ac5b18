#include "schooldata/contacts/TableMrv_Departement.h"

#include <charconv>

#include "platform/texte/Casse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiDepartement::DepartementDeCode(const std::string& ACode) {
  TypeDepartement cle;
  cle.Code = ACode;
  return FIndexCode->ChercherNumero(cle);
}

std::string TXiDepartement::CodeDeDepartement(uint32_t ADepartement) const {
  TypeDepartement departement;
  LireArticleSiExistant(ADepartement, departement);
  return departement.Code;
}

std::string TXiDepartement::NormaliserCode(std::string_view ACode) {
  while (!ACode.empty() && static_cast<unsigned char>(ACode.front()) <= ' ') ACode.remove_prefix(1);
  while (!ACode.empty() && static_cast<unsigned char>(ACode.back()) <= ' ') ACode.remove_suffix(1);
  std::string code = EnMajuscules(ACode);
  int64_t valeur = 0;
  const char* fin = code.data() + code.size();
  const auto [position, erreur] =
      std::from_chars(code.data() + (code.starts_with('+') ? 1 : 0), fin, valeur);
  if (!code.empty() && erreur == std::errc() && position == fin)
    while (code.size() < 3) code.insert(0, 1, '0');
  return code;
}

TXiDepartement::TXiDepartement() {
  FIndexCode = CreerIndex(true, {"Code"});
}

}  // namespace calvane
