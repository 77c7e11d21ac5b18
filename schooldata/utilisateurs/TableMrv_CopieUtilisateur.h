#pragma once

// The base's copies of the user accounts of the server's user administration,
// with their numbers there and the copy of their group.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"

namespace calvane {

class TBaseXi;

struct TypeCopieUtilisateur {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t NumeroOriginal = 0;
  uint32_t NumeroCopieGroupe = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCopieUtilisateur, (),
                      (Ident, Nom, Prenom, NumeroOriginal, NumeroCopieGroupe))

class TXiCopieUtilisateur : public TXiMrv<TypeCopieUtilisateur> {
  CALVANE_CLASSE(TXiCopieUtilisateur, TXiMrv<TypeCopieUtilisateur>)

 public:
  static std::unique_ptr<TXiCopieUtilisateur> CreerDansBase(TBaseXi& ABase);
  explicit TXiCopieUtilisateur(TXiCopieGroupeUtilisateur& AGroupes);

  void DeclarerReferencements() override;
  int32_t PredicatIndex(const TypeCopieUtilisateur& AUtilisateur) const;
  // 0 for the number 0.
  uint32_t UtilisateurDOriginal(uint32_t ANumeroOriginal);
  std::vector<uint32_t> UtilisateursDeGroupe(uint32_t ACopieGroupe);
  uint32_t UtilisateurDeNomPrenom(const std::string& ANom, const std::string& APrenom);

 private:
  TXiCopieGroupeUtilisateur& FGroupes;
  TIndex* FIndexNomPrenom;
  TIndex* FIndexOriginal;
  TIndex* FIndexGroupe;
};

}  // namespace calvane
