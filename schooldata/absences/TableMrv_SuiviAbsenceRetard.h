#pragma once

// The follow-ups of a pupil's absence or lateness: the letter or SMS sent to
// the family and the family's answer.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiLettreType;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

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

// Two identical exchanges about one event cannot coexist. The event is a row of the table of its
// kind, which the base associates with each kind.
class TXiSuiviAbsenceRetard : public TXiMrv<TypeSuiviAbsenceRetard> {
  CALVANE_CLASSE(TXiSuiviAbsenceRetard, TXiMrv<TypeSuiviAbsenceRetard>)

 public:
  static std::unique_ptr<TXiSuiviAbsenceRetard> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiSuiviAbsenceRetard(TXiLettreType& ALettres, TXiMedia& AMedias, TXiPersonnel& APersonnels,
                        TXiSMSType& ASMS);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeSuiviAbsenceRetard& AArticle) const override;

  // The follow-ups of an event.
  std::vector<uint32_t> NumerosDeSuivi(uint32_t AElement, TypeGenreAbsenceRetard AGenre);
  std::vector<uint32_t> SuivisDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> SuivisDeSMSType(uint32_t ASMSType);
  std::vector<uint32_t> SuivisEnvoyesPar(uint32_t APersonnel);
  std::vector<uint32_t> SuivisReponduPar(uint32_t APersonnel);
  // In table order.
  std::vector<uint32_t> SuivisDeMediaEnvoi(uint32_t AMedia);
  std::vector<uint32_t> SuivisDeMediaReponse(uint32_t AMedia);

  // False when the row is missing.
  bool EstDeploye(uint32_t ASuivi) const;
  // Nothing was sent nor answered: no letter, SMS or medium.
  static bool EstSuiviVide(const TypeSuiviAbsenceRetard& ASuivi);
  // The first follow-up of the event by the unique index, positioned on no medium of sending,
  // has none.
  bool ExisteSuiviSansMediaEnvoi(uint32_t AElement, TypeGenreAbsenceRetard AGenre);
  // The follow-up of the event that holds nothing but the defaults; 0 when none.
  uint32_t SuiviVide(uint32_t AElement, TypeGenreAbsenceRetard AGenre);

 private:
  TXiLettreType& FLettres;
  TXiMedia& FMedias;
  TXiPersonnel& FPersonnels;
  TXiSMSType& FSMS;
  TIndex* FIndexUnique;
  TIndex* FIndexLettreType;
  TIndex* FIndexPersonnelEnvoi;
  TIndex* FIndexPersonnelReponse;
  TIndex* FIndexSMSType;
};

}  // namespace calvane
