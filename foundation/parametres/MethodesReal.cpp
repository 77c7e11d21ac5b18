#include "foundation/parametres/MethodesReal.h"

#include <cmath>

#include "foundation/calcul/Mathematique.h"
namespace calvane {

void TMethodesReal::Vider(TypeValeur& AValeur, bool) {
  AValeur = 0.0;
}

bool TMethodesReal::EstValeurNulle(const TypeValeur& AValeur) {
  return std::isnan(AValeur);
}

int32_t TMethodesReal::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                int32_t AMode, IInterface*) {
  return Signe(ComparerReelsTolerant(AValeur1, AValeur2), AMode);
}

void TMethodesReal::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                               const TCustomFormatSerialisation&) {
  AFormateur.EcrireDouble(AValeur);
}

TMethodesReal::TypeValeur TMethodesReal::Deserialiser(IFormatter& AFormateur,
                                                      const TCustomFormatSerialisation&) {
  double v = 0;
  AFormateur.LireDouble(v);
  return v;
}

TRef<IMetaInfo> TMethodesReal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D7216D02-09B3-4B38-9C83-F7435A77B025}"),
                                         "REAL", {"DOUBLE"});
}

}  // namespace calvane
