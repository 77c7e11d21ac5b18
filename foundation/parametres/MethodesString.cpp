#include "foundation/parametres/MethodesString.h"

#include "platform/texte/ComparaisonLocale.h"
namespace calvane {

void TMethodesString::Vider(TypeValeur& AValeur, bool) {
  AValeur.clear();
}

bool TMethodesString::EstValeurNulle(const TypeValeur& AValeur) {
  return AValeur.empty();
}

int32_t TMethodesString::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                  int32_t AMode, IInterface*) {
  const int c = ComparerSelonLocale(AValeur1, AValeur2, kComparaisonIgnorerCasse);
  return Signe(c < 0 ? -1 : (c > 0 ? 1 : 0), AMode);
}

void TMethodesString::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                 const TCustomFormatSerialisation&) {
  AFormateur.EcrireString(AValeur);
}

TMethodesString::TypeValeur TMethodesString::Deserialiser(IFormatter& AFormateur,
                                                          const TCustomFormatSerialisation&) {
  std::string v;
  AFormateur.LireString(v);
  return v;
}

TRef<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"),
                                         "STRING");
}

}  // namespace calvane
