#pragma once

// The common parent of the school's stored parameter records: it keeps the
// school base at hand and reads the names under which older versions of the
// product stored four of the records.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/Version.h"
#include "foundation/basestockee/RuzParametresBase.h"

namespace calvane {

class TBaseXiMrv;

class TRuzParametresBaseMorvex : public TRuzParametresBase {
  CALVANE_CLASSE(TRuzParametresBaseMorvex, TRuzParametresBase)

 public:
  // The network base's in-memory base must be a school base (EInvalidCast).
  TRuzParametresBaseMorvex(TRuzBaseTrans& ARuzBase, TParametresBase* AParametres, std::string ANom);

  TBaseXiMrv& BaseXiMrv() const { return FBaseXiMrv; }
  // The product that wrote the base being read, when the network base knows
  // it better than its file header (null: the header's).
  void SetProduitLu(std::function<uint8_t()> AProduitLu) { FProduitLu = std::move(AProduitLu); }

  // The stored name, renamed as an older base needs, must be the record's
  // own, ignoring case; "Nom de paramètres de base incorrect (décalage ?)"
  // (EExceptionLectureFichier) otherwise.
  void LireEntete(IFormatter& AFormateur) override;

  // The name a base written by AProduit at AVersionBase stored for a record
  // of today: "TPS" below 12.0.0.0, "LIBH", "CFG", "IDN" below 20.0.0.0, only
  // from this product and only as written (case included).
  static std::string NomActuel(std::string ANomLu, uint8_t AProduit,
                               const TypeVersion& AVersionBase);
  // Raises the reading failure unless ANomLu, renamed, is ANom.
  static void VerifierNom(const std::string& ANomLu, uint8_t AProduit,
                          const TypeVersion& AVersionBase, const std::string& ANom);

 protected:
  // The product and the version of the base being read.
  uint8_t ProduitBase() const { return FProduitLu ? FProduitLu() : RuzBase().GetProduit(); }
  TypeVersion VersionBase() const { return RuzBase().GetVersionBase(); }
  // The block of the record as its class B; null when the record has none.
  template <class B>
  B* Bloc() const {
    return dynamic_cast<B*>(GetParametres());
  }

 private:
  TBaseXiMrv& FBaseXiMrv;
  std::function<uint8_t()> FProduitLu;
};

// Declares the texts of the school's stored parameter records.
void EnregistrerRuzParametresBaseMrv();

}  // namespace calvane
