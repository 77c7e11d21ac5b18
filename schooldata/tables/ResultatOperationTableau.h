#pragma once

// The result of a service operation applied to an array of rows: how many
// rows succeeded, which failed and which were cancelled, with the result of
// each failure as a sub-result. It travels by Ident, since the two ends of a
// link number their rows differently.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/xi/XiClientServeur.h"

namespace calvane {

// What the caller of an operation on an array of rows asks for.
enum TypeOptionOperationTableau : uint8_t {
  OOT_AnnulerSiErreur,               // the first row in error raises
  OOT_ContinuerSiErreur,             // the result only when there is something to report
  OOT_ContinuerSiErreurRetourSucces  // the result always
};
BOOST_DESCRIBE_ENUM(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
                    OOT_ContinuerSiErreurRetourSucces)

struct IEditionResultatOperationTableau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5B305DE2-A89D-45D1-99CA-5AD6861FB260}");
  // The row's exception as a result (its own when it carries one, else an
  // error holding its message), recorded as AjouterResultatArticle does.
  virtual bool AjouterExceptionArticle(const std::exception& AException, uint32_t ANumero,
                                       TypeOptionOperationTableau AOption) = 0;
  // Null is a success. Answers false for an error or a cancellation; under
  // OOT_AnnulerSiErreur an error raises this result's exception.
  virtual bool AjouterResultatArticle(const TRef<IResultat>& AResultat, uint32_t ANumero,
                                      TypeOptionOperationTableau AOption) = 0;
  // This result when it has sub-results or when the option asks for it; null otherwise.
  virtual TRef<IResultat> ResultatFinal(TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterSucces() = 0;
  virtual void AjouterArticleEnErreur(uint32_t ANumero) = 0;
  virtual void AjouterArticleAnnule(uint32_t ANumero) = 0;
  virtual void FixerToleranceArticlesAbsents(bool ATolerance) = 0;
  virtual void FixerTable(TXiClientServeur_* ATable) = 0;
};

struct IResultatOperationTableau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{30BF2084-F4EE-4C04-ABB2-9EA0DEC9A49F}");
  virtual int32_t NombreSucces() = 0;
  virtual std::vector<uint32_t> ArticlesEnErreur() = 0;
  virtual std::vector<uint32_t> ArticlesAnnules() = 0;
  virtual int32_t NombreArticlesEnErreur() = 0;
};

class TResultatOperationTableau : public TResultat,
                                  public virtual IEditionResultatOperationTableau,
                                  public virtual IResultatOperationTableau {
  CALVANE_OBJET_SERIALISABLE(TResultatOperationTableau, TResultat)
  CALVANE_INTERFACES(TResultat, IEditionResultatOperationTableau, IResultatOperationTableau)

 public:
  bool EstErreur() override { return !FArticlesEnErreur.empty(); }
  // Nothing succeeded and every row in error was cancelled.
  bool EstAnnulation() override;

  bool AjouterExceptionArticle(const std::exception& AException, uint32_t ANumero,
                               TypeOptionOperationTableau AOption) override;
  bool AjouterResultatArticle(const TRef<IResultat>& AResultat, uint32_t ANumero,
                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ResultatFinal(TypeOptionOperationTableau AOption) override;
  void AjouterSucces() override { ++FNombreSucces; }
  void AjouterArticleEnErreur(uint32_t ANumero) override { FArticlesEnErreur.push_back(ANumero); }
  void AjouterArticleAnnule(uint32_t ANumero) override { FArticlesAnnules.push_back(ANumero); }
  void FixerToleranceArticlesAbsents(bool ATolerance) override { FTolerance = ATolerance; }
  void FixerTable(TXiClientServeur_* ATable) override { FTable = ATable; }

  int32_t NombreSucces() override { return FNombreSucces; }
  std::vector<uint32_t> ArticlesEnErreur() override { return FArticlesEnErreur; }
  std::vector<uint32_t> ArticlesAnnules() override { return FArticlesAnnules; }
  int32_t NombreArticlesEnErreur() override {
    return static_cast<int32_t>(FArticlesEnErreur.size());
  }
  TXiClientServeur_* Table() const { return FTable; }

  // After the sub-results: the stored table's name, the successes, then the
  // rows in error and the cancelled rows, each as a count and Idents. Reading
  // finds the table among the stored tables of the formatter's context.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  void EcrireIdents(IFormatter& AFormateur, const std::vector<uint32_t>& ANumeros) const;
  std::vector<uint32_t> LireNumeros(IFormatter& AFormateur) const;

  int32_t FNombreSucces = 0;
  std::vector<uint32_t> FArticlesEnErreur;
  std::vector<uint32_t> FArticlesAnnules;
  TXiClientServeur_* FTable = nullptr;
  bool FTolerance = false;
};

// The three kinds of array results, which differ by their message only.
class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)

 public:
  std::string GetMessage() override;
};

class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)

 public:
  std::string GetMessage() override;
};

class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)

 public:
  std::string GetMessage() override;
};

// A creation for each pupil of an array: the pupils' options.
class TResultatBaseCreationTableauPartielleAPartirEleve : public TResultatOperationTableau {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielleAPartirEleve,
                             TResultatOperationTableau)

 public:
  std::string GetMessage() override;
};

// The rows in error of a result that reports on an array of rows; empty for
// any other result and for null.
std::vector<uint32_t> ArticlesEnErreurDeResultat(const TRef<IResultat>& AResultat);

// Makes the result class creatable by name.
void EnregistrerResultatOperationTableau();

}  // namespace calvane
