/*
 * Declares the row that joins one class to one session, and the table that searches these rows
 * from either side. RelationsDeSession and RelationsDeClasse return row numbers of this table,
 * while ClassesDeSession follows them to class numbers.
 */
#pragma once

// The classes invited to a meeting session.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;

class TXiSessionRencontre;
class TXiClasse;

struct TypeRelationClasseSessionRencontre {
  // The zero defaults matter to the queries too: they use this record as a search key and set just
  // the fields to be compared.
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroSession = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationClasseSessionRencontre, (), (Ident, NumeroClasse, NumeroSession))
TReferences<TReference<&TypeRelationClasseSessionRencontre::NumeroClasse, TXiClasse>,
            TReference<&TypeRelationClasseSessionRencontre::NumeroSession, TXiSessionRencontre>>
ReferencesArticle(const TypeRelationClasseSessionRencontre*);

class TXiRelationClasseSessionRencontre : public TXiMrv<TypeRelationClasseSessionRencontre> {
  CALVANE_CLASSE(TXiRelationClasseSessionRencontre, TXiMrv<TypeRelationClasseSessionRencontre>)

 public:
  static std::unique_ptr<TXiRelationClasseSessionRencontre> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationClasseSessionRencontre(TXiClasse& AClasses, TXiSessionRencontre& ASessions);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeSession(uint32_t ASession);
  std::vector<uint32_t> RelationsDeClasse(uint32_t AClasse);
  // The classes invited to the session, by class.
  std::vector<uint32_t> ClassesDeSession(uint32_t ASession);
  bool ClasseDansSession(uint32_t AClasse, uint32_t ASession);

 private:
  TXiClasse& FClasses;
  TXiSessionRencontre& FSessions;
  // Both are set in the constructor from CreerIndex, and this class never frees them.
  TIndex* FIndexSessionClasse;
  TIndex* FIndexClasse;
};

}  // namespace calvane
