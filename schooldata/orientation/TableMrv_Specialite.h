/*
 * Declares a speciality, which belongs to one orientation and may belong to a sector, and the
 * table that holds them. A speciality can be found by its orientation and label together, or
 * listed by orientation or by sector. The link tables for options and establishments refer to
 * these rows by number.
 */
#pragma once

// The specialities of an orientation, each possibly in a sector of activity.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiOrientation;
class TXiSecteurDActivite;

struct TypeSpecialite {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroOrientation = 0;
  // Stays 0 when no sector is given; the orientation has no such option.
  uint32_t NumeroSecteurDActivite = 0;
  std::string CodeSpecialite;
};
BOOST_DESCRIBE_STRUCT(TypeSpecialite, (),
                      (Ident, Libelle, NumeroOrientation, NumeroSecteurDActivite, CodeSpecialite))
TReferences<TReference<&TypeSpecialite::NumeroOrientation, TXiOrientation>,
            TReference<&TypeSpecialite::NumeroSecteurDActivite, TXiSecteurDActivite, false>>
ReferencesArticle(const TypeSpecialite*);

using TXiSpecialite_Base = TXiMrv<TypeSpecialite>;

class TXiSpecialite : public TXiSpecialite_Base {
  CALVANE_CLASSE(TXiSpecialite, TXiSpecialite_Base)

 public:
  static std::unique_ptr<TXiSpecialite> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiSpecialite(TXiOrientation& AOrientations, TXiSecteurDActivite& ASecteurs);

  void DeclarerReferencements() override;

  // The label is searched within one orientation, so two orientations can each have a speciality
  // with the same label.
  uint32_t SpecialiteDOrientationEtLibelle(uint32_t ANumeroOrientation,
                                           const std::string& ALibelle);
  // By label.
  std::vector<uint32_t> SpecialitesDOrientation(uint32_t ANumeroOrientation);
  // Unlike the list by orientation, this one is not arranged by label, since its index holds only
  // the sector.
  std::vector<uint32_t> SpecialitesDeSecteur(uint32_t ANumeroSecteurDActivite);

 private:
  TXiOrientation& FOrientations;
  TXiSecteurDActivite& FSecteurs;
  TIndex* FIndexOrientationLibelle;
  TIndex* FIndexSecteur;
};

}  // namespace calvane
