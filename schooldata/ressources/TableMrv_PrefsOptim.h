#pragma once

// How the optimiser should lay out the week of a teacher or a class.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypePrefAmenagementOptim : uint8_t {
  paoAucune,
  paoMatin,
  paoAprem,
  paoRepartir,
  paoCondenser
};
BOOST_DESCRIBE_ENUM(TypePrefAmenagementOptim, paoAucune, paoMatin, paoAprem, paoRepartir,
                    paoCondenser)

struct TypePrefsOptim {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  TypePrefAmenagementOptim Preference = paoAucune;
  int32_t NbTrous = 0;
};
BOOST_DESCRIBE_STRUCT(TypePrefsOptim, (),
                      (Ident, GenreRessource, NumeroRessource, Preference, NbTrous))

class TXiPrefsOptim : public TXiMrv<TypePrefsOptim> {
  CALVANE_CLASSE(TXiPrefsOptim, TXiMrv<TypePrefsOptim>)

 public:
  TXiPrefsOptim();

  void DeclarerReferencements() override;
  // Two gaps are tolerated until the user says otherwise.
  void InitialiserNouvelArticle(TypePrefsOptim& AArticle) const override;

  // 0 when the resource has no preference.
  uint32_t PrefsDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource);

 private:
  TIndex* FIndexRessource;
};

}  // namespace calvane
