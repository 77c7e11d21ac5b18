#pragma once

// Grade-transcript templates, as far as the classes need them: the standard
// template that a new class takes.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationMaquetteReleve : uint8_t { OCMR_Utilisateur, OCMR_Pre_Standard };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMaquetteReleve, OCMR_Utilisateur, OCMR_Pre_Standard)

struct TypeMaquetteReleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMaquetteReleve OrigineCreation = OCMR_Utilisateur;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeMaquetteReleve, (), (Ident, OrigineCreation, Nom))

class TXiMaquetteReleve : public TXiMrv<TypeMaquetteReleve> {
  CALVANE_CLASSE(TXiMaquetteReleve, TXiMrv<TypeMaquetteReleve>)

 public:
  TXiMaquetteReleve() { FIndexNom = CreerIndex(true, {"Nom"}); }

  void Vider() override {
    TXiMrv<TypeMaquetteReleve>::Vider();
    MaquetteStandard = 0;
  }

  // The standard template ("Standard", origin OCMR_Pre_Standard), set by the
  // loading layer; 0 before.
  uint32_t MaquetteStandard = 0;

 private:
  TIndex* FIndexNom;
};

void EnregistrerTableMrv_MaquetteReleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
