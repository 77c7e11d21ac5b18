#pragma once

// The stored form of the table "SALLE" (whether a room is extracted is not
// stored), its reader of bases before 22, which carried a GEP room and no
// manager's address, and the unnamed room every base holds.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSalle {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t IdentSite = 0;
  std::string Infos;
  std::string EmailResponsable;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSalle, (),
                      (Ident, Nom, NombreDOccurences, Capacite, IdentSite, Infos, EmailResponsable))

struct TypeRuzSalleZAVAvant2200 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentSalleGEP = 0;
  std::string Infos;
  std::string EmailResponsable;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSalleZAVAvant2200, (),
                      (Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP, Infos,
                       EmailResponsable))

class TRuzSalle : public TRuzXiMrvType<TXiSalle, TypeRuzSalle> {
  CALVANE_CLASSE(TRuzSalle, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSalle& ARuz, TypeSalle& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSalle& AArticle, TypeRuzSalle& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Its GEP room and its manager's address are not read.
class TRuzSalleZAVAvant2200 : public TRuzXiMrvTypeAncien<TXiSalle, TypeRuzSalleZAVAvant2200> {
  CALVANE_CLASSE(TRuzSalleZAVAvant2200, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzSalleZAVAvant2200& ARuz, TypeSalle& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The room with an empty name, which the room lists leave out: looked up by
// its name, created when missing and creation is allowed (a failure leaves
// none), and remembered by the table. The room services are not in this
// program yet: the row is made in the table directly and recorded.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxSalle(TXiSalle& ATable) : FTable(ATable) {}

  void InitialiserArticlesReference(bool AInterdireCreation) override;

  // "Creer n" lines.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiSalle& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiSalle*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
