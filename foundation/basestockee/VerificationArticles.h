#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/xi/CustomXi.h"

namespace calvane {

// Bits of the options byte of a verification run.
inline constexpr uint8_t kVerifCorriger = 0x01;
inline constexpr uint8_t kVerifArretPremiereErreur = 0x02;
inline constexpr uint8_t kVerifSansAbandon = 0x08;
// Set by the options themselves when reports were given.
inline constexpr uint8_t kVerifAvecRapports = 0x10;

class TRapportVerification;

struct IOptionsVerification : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{54D36AA6-CA43-401D-A86B-3360684C3DB6}");
  virtual uint8_t GetOptions() = 0;
  // The stop flag shared by the steps of one run.
  virtual bool GetArret() = 0;
  virtual void SetArret(bool AArret) = 0;
  // The reports given at creation, not owned.
  virtual std::vector<TRapportVerification*> GetRapports() = 0;
  // The report of that name; null unless reports were given.
  virtual TRapportVerification* GetRapport(const std::string& ANom) = 0;
};

class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification {
  CALVANE_CLASSE(TImplOptionsVerification, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IOptionsVerification)

 public:
  // Two reports of one name raise EListError.
  explicit TImplOptionsVerification(uint8_t AOptions,
                                    std::vector<TRapportVerification*> ARapports = {});
  uint8_t GetOptions() override { return FOptions; }
  bool GetArret() override { return FArret; }
  void SetArret(bool AArret) override { FArret = AArret; }
  std::vector<TRapportVerification*> GetRapports() override { return FRapports; }
  TRapportVerification* GetRapport(const std::string& ANom) override;

 private:
  uint8_t FOptions;
  bool FArret = false;
  std::map<std::string, TRapportVerification*> FDictionnaireRapports;
  std::vector<TRapportVerification*> FRapports;
};

// The options handed to the unit verifications of one table check.
class TOptionsVerificationArticle : public TImplOptionsVerification {
  CALVANE_CLASSE(TOptionsVerificationArticle, TImplOptionsVerification)

 public:
  using TImplOptionsVerification::TImplOptionsVerification;
  int32_t FNombreCorrections = 0;
  bool FContinuer = true;  // test the current article again
  bool FArticlesSuivants = true;
};

TRef<IOptionsVerification> CreerOptionsVerification(
    uint8_t AOptions, std::vector<TRapportVerification*> ARapports = {});

// One check of a table with its correction.
class TVerificationUnitaire {
 public:
  virtual ~TVerificationUnitaire() = default;
  virtual const char* NomClasse() const = 0;
  void Init(TCustomXi* AXi) { FXiObj = AXi; }
  TCustomXi* XiObj() const { return FXiObj; }

  // Appends the whole text of AErreurFille (its message, then every
  // descendant's, depth first, one per line) to AStrErreur and drops it.
  static void ChainerErreurEtDetruireErreurFille(std::string& AStrErreur,
                                                 TRef<IErreur>& AErreurFille);
  // Deletes the article through its table: "Suppression article effectuée",
  // or "Suppression article impossible (%s)" with the refusal.
  TRef<IErreur> SuppressionArticle(uint32_t ANumeroArticle);
  // Replaces the article's record through its table: "Modification article
  // effectuée", or "Modification article impossible (%s)" with the refusal.
  TRef<IErreur> ModificationArticle(uint32_t ANumeroArticle, const void* ANouvelArticle);
  // A new error with AInfos.
  virtual TRef<IErreur> GenerationErreurStandard(const std::string& AInfos,
                                                 uint32_t ANumeroArticle);

  // Milliseconds spent during the last run (counted with database.coutVerificateurs).
  uint32_t FTickCount = 0;

 protected:
  TCustomXi* FXiObj = nullptr;
};

// A check of one article: Tester answers an error for a fault, Corriger mends
// it (clear FContinuer to stop retesting the article).
class TVerificationArticle : public TVerificationUnitaire {
 public:
  // Null for article 0.
  TRef<IErreur> GenerationErreurStandard(const std::string& AInfos,
                                         uint32_t ANumeroArticle) override;
  virtual void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                      TRef<IErreur>& AErreur);
  virtual void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                        TRef<IErreur>& AErreur);
};

// A check of a whole table, with its correction (clear FContinuer to stop).
class TVerificationTable : public TVerificationUnitaire {
 public:
  virtual void Tester(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur);
  virtual void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur);
};

// Runs one article verification on one article, testing again after each
// correction, and appends the line "V>T>N> text¤" to AStrErreur when something
// was found. ANomClasseTable names the table class in that line.
void VerifierLArticleNumero(TVerificationArticle& AVerificateur, uint32_t ANumeroArticle,
                            TOptionsVerificationArticle* AOptions,
                            const std::string& ANomClasseTable, std::string& AStrErreur);

// Whether the check run at the end of a read corrects what it finds. A key
// held down at the console decided it on a desktop; on a server it is this
// setting, off unless the configuration turns it on.
struct TReglagesVerificationFinLecture {
  bool Corriger = false;
  // Whether the bases whose instantiator makes a verification object ask
  // for the check at all; off unless the configuration turns it on.
  bool Verifier = false;
};

// The options byte of the end-of-read check.
uint8_t OptionsFinLecture(const TReglagesVerificationFinLecture& AReglages);

// When ADemandee, runs AVerifier with the end-of-read options and puts its
// error under the title "ERREURS VERIFICATIONS FIN LECTURE"; otherwise AErreur
// becomes null.
void VerifierFinLecture(bool ADemandee,
                        const std::function<TRef<IErreur>(IOptionsVerification&)>& AVerifier,
                        const TReglagesVerificationFinLecture& AReglages, TRef<IErreur>& AErreur);

}  // namespace calvane
