/*
 * Gives week sets their value operations by treating each set as its raw 64-bit word: comparison,
 * writing and reading all go through that word, so a set read back has the bits that were written.
 */
#include "schooldata/calendrier/MethodesDomaineValeur.h"

namespace calvane {

void TMethodesDomaine_::Vider(TypeValeur& AValeur, bool) {
  AValeur.Vider();
}

bool TMethodesDomaine_::EstValeurNulle(const TypeValeur& AValeur) {
  return AValeur.EstVide();
}

int32_t TMethodesDomaine_::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                    int32_t AMode, IInterface*) {
  // The casts make a word with its top bit set negative, so it counts as smaller than words
  // without that bit, whichever weeks they hold.
  const int32_t ordre =
      Ordre(static_cast<int64_t>(AValeur1.Mot()), static_cast<int64_t>(AValeur2.Mot()));
  return AMode == 1 ? ordre : -ordre;
}

void TMethodesDomaine_::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                   const TCustomFormatSerialisation&) {
  AFormateur.EcrireInt64(static_cast<int64_t>(AValeur.Mot()));
}

TMethodesDomaine_::TypeValeur TMethodesDomaine_::Deserialiser(IFormatter& AFormateur,
                                                              const TCustomFormatSerialisation&) {
  int64_t mot = 0;
  AFormateur.LireInt64(mot);
  return TypeDomaine::DepuisMot(static_cast<uint64_t>(mot));
}

TRef<IMetaInfo> TMethodesDomaine_::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"),
                                         "TypeDomaine");
}

}  // namespace calvane
