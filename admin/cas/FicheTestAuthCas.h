#pragma once

#include <memory>
#include <string>

#include "admin/cas/NavigateurTestCas.h"
// Before the memo: its guarded pointer to the scroll bar needs the bar's whole type.
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSSkinFormArrondie.h"

namespace calvane {

class TCustomTraceur;
class TQSSkinMemo;

// "Test d'authentification par un serveur CAS": the server's CAS test page in an embedded
// browser, every step of its navigations written in the log below it. A navigation towards
// the replaced prefix goes on to the replacement, same path and query.
class TFicheTestAuthCas : public TQSSkinFormArrondie {
 public:
  // Without a factory, the system's web engine.
  explicit TFicheTestAuthCas(QWidget* AOwner = nullptr,
                             TypeFabriqueNavigateurTestCas AFabrique = nullptr);
  ~TFicheTestAuthCas() override;

  void SetUrlClientCas(const std::string& AUrl) { FUrlClientCas = AUrl; }
  void SetUrlUsurpee(const std::string& AUrl) { FUrlUsurpee = AUrl; }
  void SetUrlRemplacement(const std::string& AUrl) { FUrlRemplacement = AUrl; }
  const std::string& UrlClientCas() const { return FUrlClientCas; }
  const std::string& UrlUsurpee() const { return FUrlUsurpee; }
  const std::string& UrlRemplacement() const { return FUrlRemplacement; }

  // The start page: the service address with "?testcas=accueil".
  void btnAccueilClick();
  void btnFermerClick();
  // Each activation loads the start page again (posted).
  void QSSkinFormArrondieActivate();

  // The browser's events.
  bool AvantNavigation(const std::string& AUrl);
  void FinNavigation(const std::string& AUrl);
  void ErreurNavigation(const std::string& AUrl, int32_t ACode, const std::string& ATexte);

  TQSSkinMemo& MemoLog() const { return *FMemoLog; }
  TQSbsSkinButton& btnAccueil() const { return *FBtnAccueil; }
  TQSbsSkinButton& btnFermer() const { return *FBtnFermer; }
  TNavigateurTestCas& Navigateur() const { return *FNavigateur; }

 protected:
  void changeEvent(QEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;

 private:
  void Demarrer();
  void VerifierNavigateur();
  void Journaliser(const std::string& ALigne);
  // Ends the test with its message, the modal result Cancel.
  void Abandonner(const std::string& AMessage);

  std::unique_ptr<TNavigateurTestCas> FNavigateur;
  std::unique_ptr<TCustomTraceur> FJournal;
  std::string FUrlClientCas;
  std::string FUrlUsurpee;
  std::string FUrlRemplacement;
  bool FNavigateurVerifie = false;
  bool FVerificationEnCours = false;
  bool FChargementEnCours = false;
  TQSSkinMemo* FMemoLog;
  TQSbsSkinButton* FBtnAccueil;
  TQSbsSkinButton* FBtnFermer;
};

// The version that follows "MSIE " in a navigator's version text, below 7: too old for the
// test. Without "MSIE " any browser passes.
bool NavigateurTropAncien(const std::string& AVersion);

}  // namespace calvane
