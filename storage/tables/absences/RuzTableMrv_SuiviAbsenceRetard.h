#pragma once

// The stored form of the table "SUIVIABSENCERETARD": the follow-ups of
// absences and lateness. The model name and file name that the record still
// holds are no longer used: they are dropped on reading and written empty.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzEchange {
  uint32_t IdentMedia = 0;
  uint32_t IdentPersonnel = 0;
  TDateTime Date = 0;
  std::string Interlocuteur;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEchange, (), (IdentMedia, IdentPersonnel, Date, Interlocuteur))

struct TypeRuzSuiviAbsenceRetard {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  std::string NomModeleCourrier;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint16_t GenreAbsenceRetard = 0;
  std::string Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  TypeRuzEchange Envoi;
  TypeRuzEchange Reponse;
  std::string NomFichier;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSuiviAbsenceRetard, (),
                      (Ident, IdentRessource, NomModeleCourrier, IdentLettreType, IdentSMSType,
                       GenreAbsenceRetard, Commentaire, Deploye, PublicationWeb, Envoi, Reponse,
                       NomFichier))

// The followed element is found in the table of its kind; a kind out of
// range follows nothing, silently.
class TRuzSuiviAbsenceRetard
    : public TRuzXiMrvType<TXiSuiviAbsenceRetard, TypeRuzSuiviAbsenceRetard> {
  CALVANE_CLASSE(TRuzSuiviAbsenceRetard, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSuiviAbsenceRetard& ARuz, TypeSuiviAbsenceRetard& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSuiviAbsenceRetard& AArticle, TypeRuzSuiviAbsenceRetard& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  TypeEchange LireEchange(const TypeRuzEchange& ARuz, TRef<IErreur>& AErreur) const;
  TypeRuzEchange EcrireEchange(const TypeEchange& AEchange, TRef<IErreur>& AErreur) const;
};

TRuzSuiviAbsenceRetard RuzDeTable(const TXiSuiviAbsenceRetard*);

}  // namespace calvane
