#pragma once

// The stored form of the table "PREFSOPTIM": how the optimiser should lay
// out the week of a resource.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPrefsOptim {
  uint32_t Ident = 0;
  // Kept as read: a kind without a table is reported, not refused.
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  TypePrefAmenagementOptim Preference = paoAucune;
  int32_t NbTrous = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPrefsOptim, (),
                      (Ident, GenreRessource, IdentRessource, Preference, NbTrous))

class TRuzPrefsOptim : public TRuzXiMrvType<TXiPrefsOptim, TypeRuzPrefsOptim> {
  CALVANE_CLASSE(TRuzPrefsOptim, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPrefsOptim& ARuz, TypePrefsOptim& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePrefsOptim& AArticle, TypeRuzPrefsOptim& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  // Only teachers and classes have preferences; another kind is reported
  // and still mapped.
  void SignalerGenreNonGere(uint8_t AGenre, TRef<IErreur>& AErreur) const;
  TXiClientServeur_* TableDeGenre(uint8_t AGenre) const;
};

TRuzPrefsOptim RuzDeTable(const TXiPrefsOptim*);

void EnregistrerRuzTableMrv_PrefsOptim();

}  // namespace calvane
