#pragma once

// A row number whose table depends on a kind passed in the same call (a
// resource that is a teacher, a class or a room...): the kind travels first,
// as one byte, then the number as the row's Ident in the table of that kind.
// A kind without a table passes its number through unchanged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/invocation/SerialisateurSelonAppel.h"
#include "foundation/invocation/SerialisateursParametres.h"
#include "transport/services/SerialisateurParametreCardinal.h"

namespace calvane {

class TRuzXiClientServeur_;
class TXiClientServeur_;

// The kind of the row, beside its number.
class TConteneurGenreArticle : public TConteneurParametre {
 public:
  explicit TConteneurGenreArticle(std::string ANom)
      : TConteneurParametre(std::move(ANom), &FValeur) {}

  uint8_t FValeur = 0;
};

class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
 public:
  explicit TConteneurNumeroEtGenreArticle(std::string ANom)
      : TConteneurParametreCardinal(ANom),
        FConteneurGenreArticle(std::make_unique<TConteneurGenreArticle>(std::move(ANom))) {}

  std::unique_ptr<TConteneurGenreArticle> FConteneurGenreArticle;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametre,
                                           public virtual ISerialisateurSelonAppel {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametre)
  CALVANE_INTERFACES(TSerialisateurParametre, ISerialisateurSelonAppel)

 public:
  TSerialisateurNumeroEtGenreArticle();
  // AChemin: the descriptions that lead from the outer parameter to the kind;
  // ATables: the table of each kind value, null for none.
  TSerialisateurNumeroEtGenreArticle(const TListeInfoParametres& AChemin,
                                     const std::vector<TRuzXiClientServeur_*>& ATables);

  // The names from the outer parameter to the kind, joined by ".".
  std::string CheminGenre() const;
  const std::vector<std::string>& NomsTables() const { return FNomsTables; }
  // The table of a kind; null when the kind has none here.
  TXiClientServeur_* TableDuGenre(uint8_t AGenre) const;

  // Follows the path to the kind in the call's values and keeps the kind for
  // the writes of the value that follow.
  void PreparerSelonAppel(const TInfoMethodeServiceInvocable& AMethode,
                          const TCadreAppel& AAppel) override;

  std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& ANom) override;
  void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  int32_t TailleMemoire() override { return 4; }
  int64_t TailleMinimaleFlux(bool) override { return 5; }
  // The kind read is kept in the container's kind container; a container
  // written takes the call's kind when the call was shown, else its own.
  int32_t ConteneurVersFormateur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                 bool ASurPlace) override;
  int32_t FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                 bool ASurPlace) override;
  // Writing needs the kind of the call: without it, an Exception. A number or
  // an Ident without a row in the kind's table raises EExceptionArticleInexistant.
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;

  // The path in memory-size form, the count of tables (32-bit), each table's
  // name ("" for none); reading binds each name to the formatter's base.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 protected:
  bool Compatible(const TTypeParametre& AType) const override;

 private:
  // The kind's table for a call: the one bound, else the call's base's table of its name.
  TXiClientServeur_* TableDuGenre(uint8_t AGenre, IFormatter& AFormateur) const;
  int32_t Ecrire(uint8_t AGenre, uint32_t ANumero, IFormatter& AFormateur) const;
  int32_t Lire(uint8_t& AGenre, uint32_t& ANumero, IFormatter& AFormateur) const;

  // From the outer parameter to the kind; records stand by their size alone.
  TypeListeInfoParametresServiceInvocable FCheminGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<std::string> FNomsTables;
  std::optional<uint8_t> FGenreAppel;
};

// The number parameter AParametreNumero of method AMethode travels with the
// kind found at the path AParametreGenre ("AParam" or "ARecord.Champ"); the
// kind's value indexes ATables. False when the description has no such method
// or parameter.
bool DeclarerSerialisateurNumeroEtGenreArticle(IInfoServiceInvocable& ADescription,
                                               std::string_view AMethode,
                                               std::string_view AParametreNumero,
                                               const std::vector<TRuzXiClientServeur_*>& ATables,
                                               std::string_view AParametreGenre);

void EnregistrerSerialisateursNumeroEtGenreArticle();

}  // namespace calvane
