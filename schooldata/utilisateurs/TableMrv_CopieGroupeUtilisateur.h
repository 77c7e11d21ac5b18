#pragma once

// The base's copies of the user groups of the server's user administration,
// with their numbers there, so that staff and rights can point to them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroOriginal = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCopieGroupeUtilisateur, (), (Ident, Nom, NumeroOriginal))

// Among several rows of one name: the first whose original number is 0, else the first.
template <class TTable>
uint32_t CopieParmiHomonymes(const TTable& ATable, const std::vector<uint32_t>& ANumeros) {
  if (ANumeros.empty()) return 0;
  for (uint32_t numero : ANumeros)
    if (ATable.Donnees(numero).NumeroOriginal == 0) return numero;
  return ANumeros.front();
}

class TXiCopieGroupeUtilisateur : public TXiMrv<TypeCopieGroupeUtilisateur> {
  CALVANE_CLASSE(TXiCopieGroupeUtilisateur, TXiMrv<TypeCopieGroupeUtilisateur>)

 public:
  TXiCopieGroupeUtilisateur();

  int32_t PredicatIndex(const TypeCopieGroupeUtilisateur& AGroupe) const;
  // 0 for the number 0.
  uint32_t GroupeDOriginal(uint32_t ANumeroOriginal);
  uint32_t GroupeDeNom(const std::string& ANom);

 private:
  TIndex* FIndexNom;
  TIndex* FIndexOriginal;
};

}  // namespace calvane
