#pragma once

// The follow-ups of a pupil's absence or lateness: the letter or SMS sent to
// the family and the family's answer.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

// What a follow-up is about.
enum TypeGenreAbsenceRetard : uint8_t {
  GAR_Absence,
  GAR_Retard,
  GAR_AbsenceRepas,
  GAR_AbsenceInternat
};
BOOST_DESCRIBE_ENUM(TypeGenreAbsenceRetard, GAR_Absence, GAR_Retard, GAR_AbsenceRepas,
                    GAR_AbsenceInternat)

// One exchange with the family: the sending or the answer.
struct TypeEchange {
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime Date = 0;
  std::string Interlocuteur;
};
BOOST_DESCRIBE_STRUCT(TypeEchange, (), (NumeroMedia, NumeroPersonnel, Date, Interlocuteur))

struct TypeSuiviAbsenceRetard {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  TypeGenreAbsenceRetard GenreAbsenceRetard = GAR_Absence;
  std::string Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  TypeEchange Envoi;
  TypeEchange Reponse;
};
BOOST_DESCRIBE_STRUCT(TypeSuiviAbsenceRetard, (),
                      (Ident, NumeroElement, NumeroLettreType, NumeroSMSType, GenreAbsenceRetard,
                       Commentaire, Deploye, PublicationWeb, Envoi, Reponse))

class TXiSuiviAbsenceRetard : public TXiMrv<TypeSuiviAbsenceRetard> {
  CALVANE_CLASSE(TXiSuiviAbsenceRetard, TXiMrv<TypeSuiviAbsenceRetard>)
};

// The class of the table a follow-up of that kind refers to; empty for a kind
// out of range.
const char* NomClasseTableAbsenceRetard(uint8_t AGenre);

void EnregistrerTableMrv_SuiviAbsenceRetard(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
