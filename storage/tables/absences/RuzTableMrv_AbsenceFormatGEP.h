#pragma once

// The absences and absence sequences of the national-import format, stored
// by bases below 24 ("ABSENCEFORMATGEP", "SEQUENCEABSENCE"). Their rows make
// no in-memory rows: each is handed to the converter registered under
// "C_Cvt_AbsenceFormatGEPAvant24", and dropped when there is none.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "storage/cadre/RuzXiMrvSansTable.h"

namespace calvane {

enum TypeGenreAbsenceGEP : uint8_t { T_Absence, T_Retard };
BOOST_DESCRIBE_ENUM(TypeGenreAbsenceGEP, T_Absence, T_Retard)

enum TypeOrigineCreationSequenceAbsence : uint8_t {
  OCSA_Utilisateur,
  OCSA_Expl_M1,
  OCSA_Expl_M2,
  OCSA_Expl_M3,
  OCSA_Expl_M4,
  OCSA_Expl_M5,
  OCSA_Expl_S0,
  OCSA_Expl_S1,
  OCSA_Expl_S2,
  OCSA_Expl_S3,
  OCSA_Expl_S4
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationSequenceAbsence, OCSA_Utilisateur, OCSA_Expl_M1,
                    OCSA_Expl_M2, OCSA_Expl_M3, OCSA_Expl_M4, OCSA_Expl_M5, OCSA_Expl_S0,
                    OCSA_Expl_S1, OCSA_Expl_S2, OCSA_Expl_S3, OCSA_Expl_S4)

enum TypeGenreSequenceGEP : uint8_t { SeqMatin, SeqRepas, SeqSoir, SeqNuit };
BOOST_DESCRIBE_ENUM(TypeGenreSequenceGEP, SeqMatin, SeqRepas, SeqSoir, SeqNuit)

struct TypeRuzAbsenceFormatGEP {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  TDateTime DateHeureDebut = 0;
  TDateTime DateHeureFin = 0;
  TypeGenreAbsenceGEP Genre = T_Absence;
  float DjAjustees = 0;
  uint32_t NbRetards = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceFormatGEP, (),
                      (Ident, IdentEleve, IdentMotif, DateHeureDebut, DateHeureFin, Genre,
                       DjAjustees, NbRetards))

struct TypeRuzSequenceAbsence {
  uint32_t Ident = 0;
  TypeOrigineCreationSequenceAbsence OrigineCreation = OCSA_Utilisateur;
  std::string CodeSequence;
  TDateTime HeureDebutSequence = 0;
  TDateTime HeureFinSequence = 0;
  std::string ChaineHeureDebut;
  std::string ChaineHeureFin;
  TypeGenreSequenceGEP GenreSequence = SeqMatin;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSequenceAbsence, (),
                      (Ident, OrigineCreation, CodeSequence, HeureDebutSequence, HeureFinSequence,
                       ChaineHeureDebut, ChaineHeureFin, GenreSequence))

// What the converter takes in: the row with row numbers for the pupil and the
// motive (a lateness motive for a lateness).
struct TypeAbsenceFormatGEPAvant24 {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  TDateTime DateHeureDebut = 0;
  TDateTime DateHeureFin = 0;
  TypeGenreAbsenceGEP Genre = T_Absence;
  float DjAjustees = 0;
  uint32_t NbRetards = 0;
};

struct TypeSequenceAbsenceAvant24 {
  uint32_t Ident = 0;
  std::string CodeSequence;
  TDateTime HeureDebutSequence = 0;
  TDateTime HeureFinSequence = 0;
  std::string ChaineHeureDebut;
  std::string ChaineHeureFin;
  TypeGenreSequenceGEP GenreSequence = SeqMatin;
};

// The intakes of the converter of the national-import absences.
struct IConvertisseurAbsenceFormatGEPAvant24 : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2E0C9B61-7F4D-4C1A-9A8B-3D5E6F718293}");
  virtual void AjouterAbsence(const TypeAbsenceFormatGEPAvant24& AAbsence) = 0;
  virtual void AjouterSequence(const TypeSequenceAbsenceAvant24& ASequence) = 0;
};

class TRuzAbsenceFormatGEPAvant24 : public TRuzXiMrvSansTable<TypeRuzAbsenceFormatGEP> {
  CALVANE_CLASSE(TRuzAbsenceFormatGEPAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvSansTable::TRuzXiMrvSansTable;

 protected:
  void TraiterLigne(const TypeRuzAbsenceFormatGEP& ARuz, uint8_t AMode,
                    TRef<IErreur>& AErreur) override;
};

class TRuzSequenceAbsenceAvant24 : public TRuzXiMrvSansTable<TypeRuzSequenceAbsence> {
  CALVANE_CLASSE(TRuzSequenceAbsenceAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvSansTable::TRuzXiMrvSansTable;

 protected:
  void TraiterLigne(const TypeRuzSequenceAbsence& ARuz, uint8_t AMode,
                    TRef<IErreur>& AErreur) override;
};

inline constexpr const char* kNomConvertisseurAbsenceFormatGEP = "C_Cvt_AbsenceFormatGEPAvant24";

// The converter registered for this read; null when none.
TRef<IConvertisseurAbsenceFormatGEPAvant24> ConvertisseurAbsenceFormatGEP(TRuzBaseMrv& ABase);

struct TInstanciateurAbsenceFormatGEP {
  static constexpr const char* kNomTable = "ABSENCEFORMATGEP";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TInstanciateurSequenceAbsence {
  static constexpr const char* kNomTable = "SEQUENCEABSENCE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TTablesMrvAbsences;

// The absences' stored tables that make no in-memory rows, read after every
// table of the base.
template <class Visiteur>
void VisiterTablesSansLigne(const TTablesMrvAbsences*, Visiteur& AVisiteur) {
  AVisiteur.TableSansLigne(3750, TInstanciateurSequenceAbsence::kNomTable,
                           &TInstanciateurSequenceAbsence::Instancier);
  AVisiteur.TableSansLigne(3760, TInstanciateurAbsenceFormatGEP::kNomTable,
                           &TInstanciateurAbsenceFormatGEP::Instancier);
}

}  // namespace calvane
