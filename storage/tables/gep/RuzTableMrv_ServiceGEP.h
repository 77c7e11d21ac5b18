#pragma once

// The stored form of the table "SERVICEGEP": the services of the national
// data. The group is stored as a flag; the flag chooses whether the group
// names a group or a division of the national data.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzServiceGEP {
  uint32_t Ident = 0;
  bool TypeGroupe = false;
  std::string Matricule;
  std::string NumeroAgent;
  uint32_t IdentModalite = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t DureeEnseignee = 0;
  uint32_t DureeEnseignementGroupe = 0;
  uint32_t DureeCoursPlaces = 0;
  uint32_t DureePonderee = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzServiceGEP, (),
                      (Ident, TypeGroupe, Matricule, NumeroAgent, IdentModalite, IdentMatiere,
                       IdentProfesseur, IdentGroupe, IdentDiscipline, DureeEnseignee,
                       DureeEnseignementGroupe, DureeCoursPlaces, DureePonderee, ModaliteDElection,
                       Traite, IdentEtablissement))

class TRuzServiceGEP : public TRuzXiMrvType<TXiServiceGEP, TypeRuzServiceGEP> {
  CALVANE_CLASSE(TRuzServiceGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzServiceGEP& ARuz, TypeServiceGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeServiceGEP& AArticle, TypeRuzServiceGEP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzServiceGEP RuzDeTable(const TXiServiceGEP*);

}  // namespace calvane
