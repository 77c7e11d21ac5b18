#pragma once

// The graded assessments of a teaching service: date, coefficient, scale,
// statistics, publication and the corrected document.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/objet/Guid.h"
#include "foundation/serialisation/InfoTypeGuid.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeDevoir {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  uint32_t NumeroService = 0;
  TDateTime DateDevoir = 0;
  uint16_t Coefficient = 0;
  std::string NatureDevoir;
  uint16_t Moyenne = 0;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  // Whether the assessment came with the last list or period sent; never stored.
  bool EstExtraitListe = false;
  bool EstExtraitPeriode = false;
  std::string Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
  TDateTime DateOrigine = 0;
  bool APSABrevet = false;
  uint32_t NumeroFichierExterneCorrige = 0;
  std::string LibelleCorrige;
};
BOOST_DESCRIBE_STRUCT(TypeDevoir, (),
                      (Ident, IdentifiantGUID, NumeroService, DateDevoir, Coefficient, NatureDevoir,
                       Moyenne, EcartSup, EcartInf, Verrouille, Facultatif, Bonus, EstExtraitListe,
                       EstExtraitPeriode, Commentaire, Bareme, RamenerSur20, ModificationClient,
                       DateCreation, DatePublication, DateOrigine, APSABrevet,
                       NumeroFichierExterneCorrige, LibelleCorrige))

class TXiDevoir : public TXiMrv<TypeDevoir> {
  CALVANE_CLASSE(TXiDevoir, TXiMrv<TypeDevoir>)
};

void EnregistrerTableMrv_Devoir(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
