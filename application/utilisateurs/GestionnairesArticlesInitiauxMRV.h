#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "application/utilisateurs/I_CreationArticlesBaseUtilisateurs.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "foundation/utilisateurs/BaseXiUTI.h"

namespace calvane {

// What the initial-row managers of one users base share: the base, where missing rows are
// created (none: nothing is created), whether the school-life rows are wanted, and the rows
// found or made so far.
struct TArticlesInitiauxUTI {
  TBaseXiUTI* Base = nullptr;
  TRef<ICreationArticlesBaseUtilisateurs> Creation;
  bool AvecArticlesScolaires = false;
  uint32_t ServeurCourant = 0;
  uint32_t GroupeAdministration = 0;
  uint32_t SuperUtilisateur = 0;
  uint32_t Invite = 0;
};

// The one data server of the base, "MonoServeur", kept as the current server.
class TGestionnaireServeursDonneesInitiauxMonoServeur : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireServeursDonneesInitiauxMonoServeur, TGestionnaireArticlesInitiaux)

 public:
  explicit TGestionnaireServeursDonneesInitiauxMonoServeur(
      std::shared_ptr<TArticlesInitiauxUTI> AEtat)
      : FEtat(std::move(AEtat)) {}
  void InitialiserArticlesObligatoires(bool AVerificationSeulement) override;

 private:
  std::shared_ptr<TArticlesInitiauxUTI> FEtat;
};

// The super-user "SPR" and the guest "INV" (found by kind); the school-life staff accounts.
class TGestionnaireUtilisateursInitiauxMRV : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireUtilisateursInitiauxMRV, TGestionnaireArticlesInitiaux)

 public:
  explicit TGestionnaireUtilisateursInitiauxMRV(std::shared_ptr<TArticlesInitiauxUTI> AEtat)
      : FEtat(std::move(AEtat)) {}
  void InitialiserArticlesObligatoires(bool AVerificationSeulement) override;
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

 private:
  std::shared_ptr<TArticlesInitiauxUTI> FEtat;
};

// The "Administration" group; the school-life staff groups; "Modification" and "Consultation".
class TGestionnaireGroupesUtilisateursInitiauxMRV : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireGroupesUtilisateursInitiauxMRV, TGestionnaireArticlesInitiaux)

 public:
  explicit TGestionnaireGroupesUtilisateursInitiauxMRV(std::shared_ptr<TArticlesInitiauxUTI> AEtat)
      : FEtat(std::move(AEtat)) {}
  void InitialiserArticlesObligatoires(bool AVerificationSeulement) override;
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

 private:
  std::shared_ptr<TArticlesInitiauxUTI> FEtat;
};

// The super-user and the guest in "Administration" on the current server; each staff account
// in its group.
class TGestionnaireAffectationsUtilisateursInitiauxMRV : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxMRV, TGestionnaireArticlesInitiaux)

 public:
  explicit TGestionnaireAffectationsUtilisateursInitiauxMRV(
      std::shared_ptr<TArticlesInitiauxUTI> AEtat)
      : FEtat(std::move(AEtat)) {}
  void InitialiserArticlesObligatoires(bool AVerificationSeulement) override;
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

 private:
  std::shared_ptr<TArticlesInitiauxUTI> FEtat;
};

}  // namespace calvane
