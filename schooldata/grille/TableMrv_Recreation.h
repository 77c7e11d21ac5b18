#pragma once

// The breaks of the day, each at a place of the day. The base keeps a
// morning and an afternoon break of its own (its initial breaks): they may
// be changed but not deleted.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationRecre : uint8_t { OCR_Utilisateur, OCR_Matin, OCR_ApresMidi };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationRecre, OCR_Utilisateur, OCR_Matin, OCR_ApresMidi)

struct TypeRecreation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t Place = 0;
  bool Active = false;
  TypeOrigineCreationRecre OrigineCreation = OCR_Utilisateur;
};
BOOST_DESCRIBE_STRUCT(TypeRecreation, (), (Ident, Libelle, Place, Active, OrigineCreation))

class TXiRecreation : public TXiMrv<TypeRecreation> {
  CALVANE_CLASSE(TXiRecreation, TXiMrv<TypeRecreation>)

 public:
  TXiRecreation();

  // Only the automatic breaks are in the origin index.
  int32_t PredicatIndexOrigine(const TypeRecreation& ARecreation) const {
    return ARecreation.OrigineCreation == OCR_Utilisateur ? modeNonIndexe : modeUnique;
  }
  bool ArticleSupprimable(uint32_t ANumero) override {
    return !FArticlesInitiaux.Contains(ANumero);
  }
  void Vider() override;

  // The break at a place of the day; 0 when none.
  uint32_t RecreationALaPlace(uint32_t APlace);
  // No break at the place, or, with AInitialesAbsentes, only an initial one.
  bool PlaceSansRecreation(uint32_t APlace, bool AInitialesAbsentes);
  // The places of the active breaks, in place order.
  std::vector<uint32_t> PlacesRecreationsActives();
  bool AvecRecreationActive();
  // The automatic break of that origin; 0 when none.
  uint32_t RecreationAutomatique(TypeOrigineCreationRecre AOrigine);
  void DeclarerArticleInitial(uint32_t ANumero) { FArticlesInitiaux.Add(ANumero); }
  bool EstArticleInitial(uint32_t ANumero) const { return FArticlesInitiaux.Contains(ANumero); }

 private:
  TIndex* FIndexPlace;
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  TypeEnsembleCardinal FArticlesInitiaux;
};

}  // namespace calvane
