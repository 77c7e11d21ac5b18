#pragma once

#include <memory>
#include <string>

#include "foundation/parametres/DictionnaireParametres.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/RuzParametresBase.h"

namespace calvane {

// One journalled change of a parameter block: the record's name, the number
// of the block's setter and the values, each named "A" + the parameter.
// Written under the short class name "MP".
class TCommandeModificationParametreBase : public TCommandeModification {
  CALVANE_OBJET_SERIALISABLE(TCommandeModificationParametreBase, TCommandeModification)

 public:
  // "MP".
  static TRef<IMetaInfo> GetMetaInfoAlias();
  TCommandeModificationParametreBase() = default;
  TCommandeModificationParametreBase(TCustomRuzDonnee* ADonnee, std::string ANomParametres,
                                     int32_t AIndice, const TypeTableauParametres& AValeurs);

  const std::string& GetNomParametres() const { return FNomParametres; }
  int32_t GetIndice() const { return FIndice; }
  const TDictionnaireParametres& GetValeurs() const { return FValeurs; }

  // After the datum's name: the record's name, the setter number, the number
  // of values, then per value its name and the value as a named object.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // A count beyond the bytes left raises EReadError.
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FNomParametres;
  int32_t FIndice = 0;
  TDictionnaireParametres FValeurs;
};

// Makes the command creatable by name.
void EnregistrerCommandeModificationParametreBase();

}  // namespace calvane
