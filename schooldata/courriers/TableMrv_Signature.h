#pragma once

// The signatures printed under letters: a label and a picture. Every base
// holds at least two.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/etablissements/TableCP_Entete.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeSignatureCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  std::string Libelle;
  std::vector<uint8_t> Logo;
};
BOOST_DESCRIBE_STRUCT(TypeSignatureCP, (), (Ident, OrigineCreation, Libelle, Logo))

// At most one predefined principal signature; the user's are any number.
class TXiSignature : public TXiMrv<TypeSignatureCP> {
  CALVANE_CLASSE(TXiSignature, TXiMrv<TypeSignatureCP>)

 public:
  TXiSignature();

  // The signature with exactly that label; 0 when none.
  uint32_t NumeroDeLibelle(const std::string& ALibelle);
  // The first and the second live rows, the ones printed; 0 for one the table lacks.
  uint32_t PremiereSignature();
  uint32_t SecondeSignature();

 protected:
  virtual int32_t ModeIndexOrigine(const TypeSignatureCP& ASignature) const;

 private:
  // Taken again once a held number no longer names a live row.
  void CalculerSignatures();

  TIndex* FIndexLibelle;
  uint32_t FPremiere = 0;
  uint32_t FSeconde = 0;
};

}  // namespace calvane
