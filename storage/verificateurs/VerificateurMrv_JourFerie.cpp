#include "storage/verificateurs/VerificateurMrv_JourFerie.h"

#include <memory>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// A finding on one holiday row; the correction deletes the holiday.
class TVerificationJourFerie : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeJourFerie& jour = TableDeBase<TXiJourFerie>(FBaseXi).Donnees(ANumeroArticle);
    if (EnFaute(jour))
      AErreur =
          GenerationErreurStandard(Message() + std::to_string(ANumeroArticle), ANumeroArticle);
  }

 protected:
  virtual bool EnFaute(const TypeJourFerie& AJour) = 0;
  virtual std::string Message() const = 0;
  // Bounds included: the first date of the year up to 364 days after it.
  bool HorsAnnee(TDateTime ADate) const {
    const TDateTime premiere = ParametresDeBase<TParametresAnnee>(FBaseXi).GetPremiereDate();
    return ADate < premiere || ADate > premiere + 364;
  }
};

class TVerificateurDateDebutDeJourFerie final : public TVerificationJourFerie {
 public:
  using TVerificationJourFerie::TVerificationJourFerie;
  const char* NomClasse() const override { return "TVerificateurDateDebutDeJourFerie"; }

 protected:
  bool EnFaute(const TypeJourFerie& AJour) override { return HorsAnnee(AJour.DateDebut); }
  std::string Message() const override { return "DateDebut incorrect pour le JourFerie numéro "; }
};

class TVerificateurDateFinDeJourFerie final : public TVerificationJourFerie {
 public:
  using TVerificationJourFerie::TVerificationJourFerie;
  const char* NomClasse() const override { return "TVerificateurDateFinDeJourFerie"; }

 protected:
  bool EnFaute(const TypeJourFerie& AJour) override { return HorsAnnee(AJour.DateFin); }
  std::string Message() const override { return "DateFin incorrect pour le JourFerie numéro "; }
};

class TVerificateurDateDebutEtFinDeJourFerie final : public TVerificationJourFerie {
 public:
  using TVerificationJourFerie::TVerificationJourFerie;
  const char* NomClasse() const override { return "TVerificateurDateDebutEtFinDeJourFerie"; }

 protected:
  bool EnFaute(const TypeJourFerie& AJour) override { return AJour.DateDebut > AJour.DateFin; }
  std::string Message() const override {
    return "DateDebut > DateFin incorrect pour le JourFerie numéro ";
  }
};

}  // namespace

TVerificateurJourFerie_Base::TVerificateurJourFerie_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiJourFerie>(ABase)) {}

void TVerificateurJourFerie::AjouterVerificateurs() {
  TVerificateurJourFerie_Base::AjouterVerificateurs();
  // The check of the week-by-week arrangements under a holiday, which needs
  // the holiday service, is not built yet.
  AjouterVerificationArticle(std::make_unique<TVerificateurDateDebutDeJourFerie>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDateFinDeJourFerie>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDateDebutEtFinDeJourFerie>(FBaseXi));
}

}  // namespace calvane
