#pragma once

// Pupils' absences from the boarding house, between two dates.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

struct TypeAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
};
BOOST_DESCRIBE_STRUCT(TypeAbsenceInternat, (),
                      (Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee,
                       NumeroLettreType, DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS))

class TXiAbsenceInternat : public TXiMrv<TypeAbsenceInternat> {
  CALVANE_CLASSE(TXiAbsenceInternat, TXiMrv<TypeAbsenceInternat>)

 public:
  TXiAbsenceInternat(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs, TXiLettreType& ALettres,
                     TXiSMSType& ASMS);

  void DeclarerReferencements() override;

  // By ascending first date.
  std::vector<uint32_t> AbsencesDEleve(uint32_t AEleve);

 private:
  TXiEleve& FEleves;
  TXiMotifAbsenceEleve& FMotifs;
  TXiLettreType& FLettres;
  TXiSMSType& FSMS;
  TIndex* FIndexEleve;
};

void EnregistrerTableMrv_AbsenceInternat(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
