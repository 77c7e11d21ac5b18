#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetSerialisable.h"

namespace calvane {

class TXiClientServeur_;

// A named result that a verification hands back through its options; the
// options find it by its name.
class TRapportVerification : public TObjetSerialisable {
  CALVANE_CLASSE(TRapportVerification, TObjetSerialisable)

 public:
  TRapportVerification() = default;
  explicit TRapportVerification(std::string ANom) : FNom(std::move(ANom)) {}

  const std::string& GetNom() const { return FNom; }
  // Brings the report up to date; nothing here.
  virtual void Actualiser() {}

 private:
  std::string FNom;
};

// Article numbers of one table. Travels as the name of the table's stored
// table and the Idents of the articles; read back, the formatter's context
// must know that stored table.
class TRapportVerificationListeNumeros : public TRapportVerification {
  CALVANE_OBJET_SERIALISABLE(TRapportVerificationListeNumeros, TRapportVerification)

 public:
  TRapportVerificationListeNumeros() = default;
  TRapportVerificationListeNumeros(std::string ANom, TXiClientServeur_* AXi)
      : TRapportVerification(std::move(ANom)), FXi(AXi) {}

  std::vector<uint32_t> FNumeros;
  TXiClientServeur_* GetXi() const { return FXi; }

  // Keeps the numbers of live articles, ascending, once each.
  void Actualiser() override;
  // Actualiser first; an article that is gone raises.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // An unknown stored table, a datum that is no stored table of a table, a
  // count the stream cannot hold or an unknown Ident raise.
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  TXiClientServeur_* FXi = nullptr;
};

// Declares the report classes that travel.
void EnregistrerRapportVerification();

}  // namespace calvane
