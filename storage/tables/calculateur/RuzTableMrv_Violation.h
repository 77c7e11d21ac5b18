#pragma once

// The stored form of the table "VIOLATION". Rows of bases before 24 are not
// read: the constraint engine rebuilds them after the load, which the
// rebuild converter arranges.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzIdentiteViolation {
  // Stored as a byte: a kind out of range must survive the read to be seen.
  uint8_t FGenreRessource = 0;
  uint32_t FIdentRessource = 0;
  uint8_t FPremierJour = 0;
  uint8_t FDernierJour = 0;
  TypePlageViolation FPlage = pvInvalide;
  uint8_t FDiagnostic = DiagAucun;
  uint32_t FIdentContrainteMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzIdentiteViolation, (),
                      (FGenreRessource, FIdentRessource, FPremierJour, FDernierJour, FPlage,
                       FDiagnostic, FIdentContrainteMatiere))

struct TypeRuzViolation {
  uint32_t Ident = 0;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo{};
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  TypeRuzIdentiteViolation FRuzIdentite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzViolation, (),
                      (Ident, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo, FDebutDP, FDureeDP,
                       FRuzIdentite))

// Before 24.0.0.0 each week's quantity used one-byte numbers.
struct TypeQuantiteViolationAvant2400 {
  static constexpr size_t kTaille = 21;
  std::array<uint8_t, kTaille> Octets{};
  using DefaultComparer = TComparerOctetsBruts<kTaille>;
};

struct TypeRuzViolationAvant2400 {
  uint32_t Ident = 0;
  TypeDomaine FDomaineViole;
  std::array<TypeQuantiteViolationAvant2400, kNombreSemainesViolation> FQuantiteHebdo{};
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  TypeRuzIdentiteViolation FRuzIdentite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzViolationAvant2400, (),
                      (Ident, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo, FDebutDP, FDureeDP,
                       FRuzIdentite))

class TRuzViolation : public TRuzXiMrvType<TXiViolation, TypeRuzViolation> {
  CALVANE_CLASSE(TRuzViolation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

  // Whether a diagnostic names a subject constraint of a class.
  static bool DiagnosticAvecContrainteMatiere(uint8_t ADiagnostic);

 protected:
  void RuzVersArticle(const TypeRuzViolation& ARuz, TypeViolation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeViolation& AArticle, TypeRuzViolation& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  TXiClientServeur_* TableDeRessource(uint8_t AGenre) const;
  void SignalerGroupe(bool ALecture, TRef<IErreur>& AErreur) const;
};

// Drops every row: the violations will be rebuilt.
class TRuzViolationAvant2400 : public TRuzXiMrvTypeAncien<TXiViolation, TypeRuzViolationAvant2400> {
  CALVANE_CLASSE(TRuzViolationAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzViolationAvant2400& ARuz, TypeViolation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Switches violations off and marks them to be rebuilt: after the load the
// constraint engine finds the mark, switches them on again and recomputes
// every violation from the timetable.
class TConvertisseurReconstruireViolations : public TObjetInterfacable,
                                             public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurReconstruireViolations, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurReconstruireViolations(TBaseXi& ABase) : FBase(ABase) {}
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TBaseXi& FBase;
};

inline constexpr const char* kNomConvertisseurViolation = "C_Cvt_ReconstruireViolations";

// The table is read by the base's version, converted after reading.
TRuzXi* InstancierTableStockee(const TXiViolation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// The rebuild converter of bases before 24, which the school network base
// registers with the base's converters.
void AjouterConvertisseurReconstruireViolations(TRuzBaseMrv& ARuzBase);

// Declares the resource texts of the violations' stored table.
void EnregistrerRuzTableMrv_Violation();

}  // namespace calvane
