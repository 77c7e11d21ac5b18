#include "schooldata/contacts/ServiceDepartement.h"

#include <cctype>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDepartement, CALVANE_METHODES_IServiceDepartement)

std::string CodeDepartementNormalise(const std::string& ACode) {
  size_t debut = 0, fin = ACode.size();
  while (debut < fin && static_cast<unsigned char>(ACode[debut]) <= 32) ++debut;
  while (fin > debut && static_cast<unsigned char>(ACode[fin - 1]) <= 32) --fin;
  std::string code = ACode.substr(debut, fin - debut);
  bool entier = !code.empty();
  for (char& caractere : code) {
    caractere = static_cast<char>(std::toupper(static_cast<unsigned char>(caractere)));
    entier = entier && std::isdigit(static_cast<unsigned char>(caractere));
  }
  if (entier && code.size() < 3) code.insert(0, 3 - code.size(), '0');
  return code;
}

void EnregistrerServiceDepartement() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDepartement::Table());
}

}  // namespace calvane
