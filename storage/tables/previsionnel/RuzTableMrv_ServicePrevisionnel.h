#pragma once

// The stored form of the forecast's teaching services
// ("SERVICEPREVISIONNEL"), from 20.0.0.0 in the first and third products'
// bases and at any version in the others.

#include <boost/describe.hpp>
#include <cstdint>
#include <utility>
#include <vector>

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzServicePrevisionnel {
  uint32_t Ident = 0;
  bool EstPere = false;
  bool EstRegroupement = false;
  bool Desactive = false;
  uint32_t NombreDeFils = 0;
  uint32_t IdentAlignementMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentClassePrev = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentServicePere = 0;
  uint32_t Effectif = 0;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t IdentPonderation = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzServicePrevisionnel, (),
                      (Ident, EstPere, EstRegroupement, Desactive, NombreDeFils,
                       IdentAlignementMatiere, IdentDiscipline, IdentClassePrev, IdentMatiere,
                       IdentServicePere, Effectif, DureeClasse, DureeDedoublee, DureeReduite,
                       IdentPonderation, ModaliteDElection, CreationManuelle))

class TRuzServicePrevisionnel
    : public TRuzXiMrvType<TXiServicePrevisionnel, TypeRuzServicePrevisionnel> {
  CALVANE_CLASSE(TRuzServicePrevisionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

  // A father created or changed by a replayed change is written once more
  // through the in-memory table, which keeps its sons in step.
  void ApresModification(uint8_t AModification, uint32_t ANumero) override;

 protected:
  void RuzVersArticle(const TypeRuzServicePrevisionnel& ARuz, TypeServicePrevisionnel& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeServicePrevisionnel& AArticle, TypeRuzServicePrevisionnel& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
  void ApresCreationArticleLu(const TypeRuzServicePrevisionnel& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur,
                              const TypeServicePrevisionnel& AArticle) override;
  // The fathers that came after their sons are given once every row is read;
  // a father still missing then is reported as any missing row.
  void TerminerLectureTable(TRef<IErreur>& AErreur) override;

 private:
  bool FReecriture = false;
  // While a base file is read: the father's Ident of the row being converted
  // when that father is not read yet, and the rows waiting for theirs.
  uint32_t FIdentPereAttendu = 0;
  std::vector<std::pair<uint32_t, uint32_t>> FPeresAttendus;
};

TRuzServicePrevisionnel RuzDeTable(const TXiServicePrevisionnel*);

}  // namespace calvane
