#pragma once

// Results of refused operations on articles: raised as their exception by
// the stored tables, and carried across the client/server link as
// serialisable results. Each kind answers its own message.

#include <string>

#include "foundation/erreurs/Erreur.h"

namespace calvane {

class TResultatBase : public TErreur_ {
  CALVANE_OBJET_SERIALISABLE(TResultatBase, TErreur_)
};

// The table concerned is kept only on the side that built the result.
class TResultatBaseOperationTable : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)

 public:
  TResultatBaseOperationTable() = default;
  explicit TResultatBaseOperationTable(std::string ANomTable) : FNomTable(std::move(ANomTable)) {}
  // Empty when the result came from a peer.
  const std::string& GetNomTable() const { return FNomTable; }

 protected:
  std::string FNomTable;
};

struct IBaseArticleInexistant : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{05647421-8608-4A9F-B9E2-72D63BF08353}");
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable,
                                       public virtual IBaseArticleInexistant {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
  CALVANE_INTERFACES(TResultatBaseOperationTable, IBaseArticleInexistant)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override;
};

// Carries the description of the unique index that refused the operation.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

 public:
  TResultatBaseInfosIndex() = default;
  TResultatBaseInfosIndex(std::string ANomTable, std::string AInfosIndex)
      : TResultatBaseOperationTable(std::move(ANomTable)), FInfosIndex(std::move(AInfosIndex)) {}
  const std::string& GetInfosIndex() const { return FInfosIndex; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 protected:
  // The message, followed in development mode by the index and the table.
  std::string MessageAvecIndex(const std::string& AMessage);

  std::string FInfosIndex;
};

// A creation refused by a unique index is a cancellation, not a fault.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override;
  bool EstAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override;
  bool EstAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override;
};

// "Modification impossible": an element could not be changed as its deletion required.
class TResultatBaseModificationElementImpossible : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseModificationElementImpossible, TResultatBase)

 public:
  std::string GetMessage() override;
};

// "Erreur(s) lors de la suppression d'un article": a dependant refused what the deletion asked.
class TResultatBaseSuppressionElementImpossible : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseSuppressionElementImpossible, TResultatBase)

 public:
  std::string GetMessage() override;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override;
};

// A treatment undone on purpose: among the cancelled elements of an array and its failures.
class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)

 public:
  std::string GetMessage() override;
  bool EstAnnulation() override { return true; }
};

// A treatment undone on purpose that is no failure: an array goes on past it, whatever its
// option.
class TResultatBaseAnnulationTraitementSansErreur : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur, TResultatBase)

 public:
  std::string GetMessage() override;
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return true; }
};

// "Cet identifiant est déjà utilisé !": a login that another person's account holds.
class TResultatBaseLoginDejaUtilise : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseLoginDejaUtilise, TResultatBase)

 public:
  std::string GetMessage() override;
};

// Declares the texts and the result classes (creatable by name).
void EnregistrerResultatBase();

}  // namespace calvane
