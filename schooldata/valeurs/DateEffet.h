#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// The date range of a query or service; both dates 0 is the whole year.
struct TypeDateEffet {
  TDateTime DebutDateEffet = 0;
  TDateTime FinDateEffet = 0;
  bool AvecOubli = false;
  bool AdapterAmbiguites = false;
  bool PermetAction = false;

  void InitApres(TDateTime ADate, bool AAvecOubli) { *this = {ADate, 0, AAvecOubli, true, true}; }
  void InitAnnuel(bool APermetAction) { *this = {0, 0, false, false, APermetAction}; }
  void InitEntre(TDateTime ADate1, TDateTime ADate2) {
    *this = {ADate1, ADate2, false, false, false};
  }
  static TypeDateEffet MakeEntre(TDateTime ADate1, TDateTime ADate2) {
    TypeDateEffet resultat;
    resultat.InitEntre(ADate1, ADate2);
    return resultat;
  }
  bool EstAnnuel() const { return DebutDateEffet == 0 && FinDateEffet == 0; }
  bool MemesDates(const TypeDateEffet& AAutre) const {
    return DebutDateEffet == AAutre.DebutDateEffet && FinDateEffet == AAutre.FinDateEffet;
  }
};

BOOST_DESCRIBE_STRUCT(TypeDateEffet, (),
                      (DebutDateEffet, FinDateEffet, AvecOubli, AdapterAmbiguites, PermetAction))

enum TypeGenrePeriode : uint8_t { SemaineA, SemaineB, SemaineAB, SemaineQ };
BOOST_DESCRIBE_ENUM(TypeGenrePeriode, SemaineA, SemaineB, SemaineAB, SemaineQ)

// Leaves ANom unchanged for a value outside the kinds.
void NomGenrePeriode(int32_t AGenre, std::string& ANom);
// QZ1 is week A, QZ2 week B, H both (frequencies 0 H, 1 QZ1, 2 QZ2).
TypeGenrePeriode GenrePeriodeDeFrequence(int32_t AFrequence);
int32_t FrequenceDeGenrePeriode(TypeGenrePeriode AGenre);

}  // namespace calvane
