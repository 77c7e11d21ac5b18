#pragma once

// A pupil's lateness: when, why, how long, and the letters or SMS sent about
// it.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  bool Regle = false;
  uint32_t NumeroLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance = 0;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t NumeroProfesseur = 0;
  std::string Justification;
  uint32_t NumeroPunition = 0;
  uint32_t NumeroMotifParent = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRetard, (),
                      (Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType,
                       EnvoyerLettre, NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise,
                       DateEcheance, NumeroSMSType, EnvoyerSMS, Duree, NumeroProfesseur,
                       Justification, NumeroPunition, NumeroMotifParent))

class TXiRetard : public TXiMrv<TypeRetard> {
  CALVANE_CLASSE(TXiRetard, TXiMrv<TypeRetard>)

 public:
  TXiRetard() { FIndexEleve = CreerIndex(false, {"NumeroEleve", "Place"}); }

  // By place.
  std::vector<uint32_t> RetardsDEleve(uint32_t AEleve) {
    TypeRetard cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleve->NumerosPourCle(cle, 1);
  }

 private:
  TIndex* FIndexEleve;
};

void EnregistrerTableMrv_Retard(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
