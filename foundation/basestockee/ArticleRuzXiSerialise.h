#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetSerialisable.h"

namespace calvane {

class TRuzXiClientServeur_;

// One stored article as a serialisable object: the serialisation header, its
// Ident (4 bytes), the row size (4 bytes, not read back), then the row as its
// stored table writes it (clear or enciphered), without canary. Reading needs
// the stored table: the object is made for it.
class TArticleRuzXiSerialise : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TArticleRuzXiSerialise, TObjetSerialisable)

 public:
  TArticleRuzXiSerialise() = default;
  // With ANumero (not 0), the Ident and row of that article.
  explicit TArticleRuzXiSerialise(TRuzXiClientServeur_* ARuzXi, uint32_t ANumeroArticle = 0);

  uint32_t GetIdent() const { return FIdent; }
  const std::string& GetLigne() const { return FLigne; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // Without a stored table, or on a row that the table cannot read, raises EReadError.
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  TRuzXiClientServeur_* FRuzXi = nullptr;
  uint32_t FIdent = 0;
  std::string FLigne;
};

}  // namespace calvane
