#include "foundation/temps/Duree.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/calcul/Mathematique.h"
#include "foundation/serialisation/AccesMemoire.h"

namespace calvane {

TypeDuree TypeDuree::NaN() {
  return TypeDuree(std::numeric_limits<double>::quiet_NaN());
}

bool TypeDuree::EstNAN() const {
  return std::isnan(FValeur);
}

bool TypeDuree::EstInfinie() const {
  return std::isinf(FValeur);
}

int32_t TypeDuree::ComparerAvec(double AValeur) const {
  return ComparerReelsTolerant(FValeur, AValeur);
}

int32_t TypeDuree::EnNombreDUnites(double AUnitesParJour) const {
  return TMethodesMathematique::ReelEnEntier(EnUnites(AUnitesParJour), ArrondiAuPlusProche);
}

TypeDuree TypeDuree::ConvertirMinutesEnCentiemes() const {
  if (std::isnan(FValeur) || std::fabs(FValeur) > 372827.02204861111) return *this;
  const double b = FValeur * 5760;
  const double c = TMethodesMathematique::PartieEntiere(b / 12);
  double d = b - 12 * c;
  if (d < 3) {
  } else if (d < 4) {
    d = 5 * d - 12;
  } else if (d < 8) {
    d = d + 4;
  } else if (d < 9) {
    d = 5 * d - 28;
  } else {
    d = d + 8;
  }
  return TypeDuree((20 * c + d) / 9600);
}

TypeDuree TypeDuree::ConvertirCentiemesEnMinutes() const {
  if (std::isnan(FValeur) || std::fabs(FValeur) > 223696.21322916667) return *this;
  const double b = FValeur * 9600;
  const double c = TMethodesMathematique::PartieEntiere(b / 20);
  double d = b - 20 * c;
  if (d < 3) {
  } else if (d < 8) {
    d = (d + 12) / 5;
  } else if (d < 12) {
    d = d - 4;
  } else if (d < 17) {
    d = (d + 28) / 5;
  } else {
    d = d - 8;
  }
  return TypeDuree((12 * c + d) / 5760);
}

int32_t TypeDuree::NombreCentiemesDHeure() const {
  return ConvertirMinutesEnCentiemes().EnNombreDUnites(2400);
}

int32_t TypeDuree::Div(TypeDuree ADividende, TypeDuree ADiviseur) {
  if (ADiviseur.FValeur == 0) return kPlusInfini;
  return TMethodesMathematique::PartieEntiere(ADividende.FValeur / ADiviseur.FValeur);
}

int32_t TComparerDuree::ComparerDurees(const TypeDuree& ADuree1, const TypeDuree& ADuree2) {
  if (std::memcmp(&ADuree1.FValeur, &ADuree2.FValeur, sizeof(double)) == 0) return 0;
  return ADuree1.ComparerAvec(ADuree2);
}

int32_t TComparerDuree::ComparerDurees(const void* AContenu1, const void* AContenu2) {
  return ComparerDurees(Charger<TypeDuree>(AContenu1), Charger<TypeDuree>(AContenu2));
}

}  // namespace calvane
