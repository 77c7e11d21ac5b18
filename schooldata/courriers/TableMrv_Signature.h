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

class TCatalogueTablesMrv;

struct TypeSignatureCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  std::string Libelle;
  std::vector<uint8_t> Logo;
};
BOOST_DESCRIBE_STRUCT(TypeSignatureCP, (), (Ident, OrigineCreation, Libelle, Logo))

class TXiSignature : public TXiMrv<TypeSignatureCP> {
  CALVANE_CLASSE(TXiSignature, TXiMrv<TypeSignatureCP>)

 public:
  TXiSignature() { FIndexLibelle = CreerIndex(false, {"Libelle"}); }

  // The signature with exactly that label; 0 when none.
  uint32_t ChercherParLibelle(const std::string& ALibelle) {
    TypeSignatureCP cle;
    cle.Libelle = ALibelle;
    const uint32_t numero = FIndexLibelle->ChercherNumero(cle);
    return numero != 0 && Donnees(numero).Libelle == ALibelle ? numero : 0;
  }

 private:
  TIndex* FIndexLibelle;
};

void EnregistrerTableMrv_Signature(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
