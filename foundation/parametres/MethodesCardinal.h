#pragma once

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

class TMethodesCardinal : public TCustomMethodes {
 public:
  using TypeValeur = uint32_t;

  static void Vider(TypeValeur& AValeur, bool ALiberer);
  static bool EstValeurNulle(const TypeValeur& AValeur);
  static int32_t Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2, int32_t AMode,
                          IInterface* AParam);
  static void Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                         const TCustomFormatSerialisation& AFormat);
  static TypeValeur Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  // The data type CARDINAL; callers hold TVerrouMetaInfo.
  static TRef<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace calvane
