#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ServicesApplication.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "foundation/xi/XiClientServeur.h"

namespace calvane {

class TInfoChamp;

// What to do with an article whose reference field holds an invalid value.
struct ICorrecteurArticle : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1B70617B-2852-42DA-A995-C0658DFC5CBD}");
  // The field handled; null until prepared.
  virtual TInfoChamp* GetChamp() = 0;
  // Resolves the field on the table; false when it has no Cardinal field of that name.
  virtual bool Preparer(TXiClientServeur_* ATable) = 0;
  // Mends the article; answers the text of what was done.
  virtual void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) = 0;
};

class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurArticle, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ICorrecteurArticle)

 public:
  explicit TCorrecteurArticle(std::string ANomChamp) : FNomChamp(std::move(ANomChamp)) {}
  TInfoChamp* GetChamp() override { return FChamp; }
  bool Preparer(TXiClientServeur_* ATable) override;
  void Corriger(uint32_t, TRef<IErreur>& AErreur) override { AErreur.Reset(); }

  // "%s (Table %s ArticleNumero %d)": for the correctors of business tables.
  TRef<IErreur> GenerationErreur(const std::string& AMessage, uint32_t ANumeroArticle) const;

 protected:
  TXiClientServeur_* FXi = nullptr;
  TInfoChamp* FChamp = nullptr;
  std::string FNomChamp;
};

// Deletes the article.
class TCorrecteurSuppression : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurSuppression, TCorrecteurArticle)

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Sets the field to a fixed value.
class TCorrecteurModification : public TCorrecteurArticle {
  CALVANE_CLASSE(TCorrecteurModification, TCorrecteurArticle)

 public:
  TCorrecteurModification(std::string ANomChamp, uint32_t AValeur)
      : TCorrecteurArticle(std::move(ANomChamp)), FValeur(AValeur) {}
  void Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  uint32_t FValeur;
};

// The numbers of the articles found with invalid references, by table class name.
using TArticlesEnErreur = std::map<std::string, std::vector<uint32_t>>;

// The check of one table: its references with their declared correctors,
// then its article verifications on every article and its table
// verifications. One error holds the whole report. Lives for one check.
class TVerificateurTable {
 public:
  // AAvecInit empties the collections (TVerificateurTable::Initialiser); a
  // derived verifier that declares its checks calls its own Initialiser.
  TVerificateurTable(TXiClientServeur_* AXi, bool AAvecInit);
  virtual ~TVerificateurTable();
  TVerificateurTable(const TVerificateurTable&) = delete;
  TVerificateurTable& operator=(const TVerificateurTable&) = delete;

  virtual const char* NomClasse() const { return "TVerificateurTable"; }
  // Empties the verifications and correctors; a business verifier declares
  // its own here.
  virtual void Initialiser();

  TXiClientServeur_* XiObj() const { return FXiObj; }
  std::string NomClasseTable() const;

  // The verifier owns the verifications from now on.
  void AjouterVerificationArticle(std::unique_ptr<TVerificationArticle> AVerification);
  void AjouterVerificationTable(std::unique_ptr<TVerificationTable> AVerification);
  void AjouterVerificationUnitaire(std::unique_ptr<TVerificationUnitaire> AVerification);
  // A corrector that cannot be prepared is dropped; two for one field raise EListError.
  void DeclarerCorrecteurReference(const TRef<ICorrecteurArticle>& ACorrecteur);

  // The articles with invalid references, corrected with the declared
  // correctors under option 0x01; their numbers go to AArticlesEnErreur.
  TRef<IErreur> VerifierReferencements(IOptionsVerification* AOptions,
                                       TArticlesEnErreur* AArticlesEnErreur);
  // The article and table verifications; the articles of AArticlesEnErreur
  // are left out.
  TRef<IErreur> VerifierSpecifiques(IOptionsVerification* AOptions,
                                    const std::vector<uint32_t>& AArticlesEnErreur);

  // Asked every 150 articles: true when the main loop has events waiting, so
  // that a long check that corrects nothing gives way. By default the
  // installed main loop is asked.
  void SetEvenementsEnAttente(std::function<bool()> AEvenementsEnAttente) {
    FEvenementsEnAttente = std::move(AEvenementsEnAttente);
  }

  // Corrects the table with the given verifications (or, when none are
  // given, with those V declares) and puts the report under AErreurMere.
  template <class V>
  static void CorrigerUnitaire(TXiClientServeur_* AXi,
                               std::vector<std::unique_ptr<TVerificationUnitaire>> AVerificateurs,
                               TRef<IErreur>& AErreurMere) {
    V verificateur(AXi, false);
    if (AVerificateurs.empty()) verificateur.Initialiser();
    verificateur.CorrigerAvec(std::move(AVerificateurs), AErreurMere);
  }

 protected:
  void CorrigerAvec(std::vector<std::unique_ptr<TVerificationUnitaire>> AVerificateurs,
                    TRef<IErreur>& AErreurMere);

  TXiClientServeur_* FXiObj;
  std::map<TInfoChamp*, TRef<ICorrecteurArticle>> FCorrecteursArticles;
  std::vector<std::unique_ptr<TVerificationArticle>> FVerificateursArticles;
  std::vector<std::unique_ptr<TVerificationTable>> FVerificateursTable;

 private:
  std::function<bool()> FEvenementsEnAttente = &TServicesApplication::EvenementsEnAttente;
};

}  // namespace calvane
