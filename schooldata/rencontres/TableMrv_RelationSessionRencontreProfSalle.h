#pragma once

// The room of a teacher in a meeting session.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;
class TXiSalle;
class TXiSessionRencontre;

struct TypeRelationSessionRencontreProfSalle {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroSalle = 0;
  uint32_t NumeroSessionRencontre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSessionRencontreProfSalle, (),
                      (Ident, NumeroProfesseur, NumeroSalle, NumeroSessionRencontre))
TReferences<
    TReference<&TypeRelationSessionRencontreProfSalle::NumeroProfesseur, TXiProfesseur>,
    TReference<&TypeRelationSessionRencontreProfSalle::NumeroSalle, TXiSalle>,
    TReference<&TypeRelationSessionRencontreProfSalle::NumeroSessionRencontre, TXiSessionRencontre>>
ReferencesArticle(const TypeRelationSessionRencontreProfSalle*);

// A new row names the empty teacher and room: it needs a real teacher before it is created.
class TXiRelationSessionRencontreProfSalle : public TXiMrv<TypeRelationSessionRencontreProfSalle> {
  CALVANE_CLASSE(TXiRelationSessionRencontreProfSalle,
                 TXiMrv<TypeRelationSessionRencontreProfSalle>)

 public:
  static std::unique_ptr<TXiRelationSessionRencontreProfSalle> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRelationSessionRencontreProfSalle(TXiProfesseur& AProfesseurs, TXiSalle& ASalles,
                                       TXiSessionRencontre& ASessions);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  void InitialiserNouvelArticle(TypeRelationSessionRencontreProfSalle& AArticle) const override;

  std::vector<uint32_t> NumerosDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> NumerosDeSalle(uint32_t ASalle);
  std::vector<uint32_t> NumerosDeSessionRencontre(uint32_t ASession);
  std::vector<uint32_t> NumerosDeProfesseurEtSession(uint32_t AProfesseur, uint32_t ASession);
  // The teacher's room in the session, the lowest-numbered when several; the empty room when
  // none.
  uint32_t SalleDeProfesseur(uint32_t AProfesseur, uint32_t ASession);

 private:
  TXiProfesseur& FProfesseurs;
  TXiSalle& FSalles;
  TXiSessionRencontre& FSessions;
  TIndex* FIndexProfesseur;
  TIndex* FIndexSalle;
  TIndex* FIndexSession;
};

}  // namespace calvane
