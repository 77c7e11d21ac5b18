#pragma once

// The external-file service of a base on the server: it works on the server's
// own copies of the files, keeping each row and its physical file together,
// with a copy of a file's previous content kept until the changes are final.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiFichierExterne;

class TServiceFichierExterne : public TServiceBaseTransactionnel,
                               public virtual IServiceFichierExterne {
  CALVANE_CLASSE(TServiceFichierExterne, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceFichierExterne)

 public:
  // The changes of rows run in transactions of ABase. ADossierRollBack: where
  // the previous contents wait; empty keeps none.
  TServiceFichierExterne(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                         TXiFichierExterne& ATable, std::string ADossierRollBack);

  void CreerFichier(const std::string& ANomFichierRelatif, uint32_t AGenre,
                    const std::string& AOctets, uint32_t& ANumeroCree) override;
  void CreerEnregistrement(const std::string& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                           const std::string& ACheckSum, uint32_t& ANumeroCree) override;
  void CreerEnregistrementFichier(const std::string& ANomFichierRelatif, uint32_t AGenre,
                                  const std::string& AOctets, uint32_t& ANumeroCree) override;
  void ModifierNomFichier(uint32_t ANumeroFichierExterne, const std::string& ANomFichierRelatif,
                          bool ARenommageFichierPhysique) override;
  void ModifierFichier(uint32_t ANumeroFichierExterne, const std::string& AOctets,
                       bool AFichierPhysiqueSeulement) override;
  bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, const std::string& AOctets) override;
  bool RenommerFichierPhysique(const std::string& AAncienFichierRelatif,
                               const std::string& ANouveauFichierRelatif, uint32_t AGenre) override;
  void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) override;
  void SupprimerFichier(uint32_t ANumeroFichierExterne,
                        bool AAccepteFichierPhysiqueAbsent) override;
  bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) override;
  void SupprimerArticle(uint32_t ANumeroFichierExterne) override;
  void SupprimerFichiersObsoletes() override;
  void SupprimerRollBackInformations() override;
  void RollBack() override;
  void GetStreamFichier(uint32_t ANumeroFichierExterne,
                        std::unique_ptr<TMemoryStream>& AStream) override;
  void SynchroniserAvecFichierPhysique() override {}

  // Paths of this many characters or more are refused.
  static constexpr int32_t kLongueurCheminMaximale = 260;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  // The row's current content, when it can be read and matches the row.
  bool LireCopie(uint32_t ANumero, std::string& AOctets) const;
  void SauverCopie(uint32_t ANumero, const std::string& AOctets) const;
  // The kind's root joined with the relative name; raises for an unknown kind
  // or a name that would leave the root.
  std::string CheminDuGenre(uint32_t AGenre, const std::string& ANomFichierRelatif) const;
  // Whether a row of the kind already holds that name, case ignored.
  bool NomDejaPris(uint32_t AGenre, const std::string& ANomFichierRelatif) const;

  TXiFichierExterne& FTable;
  std::string FDossierRollBack;
};

}  // namespace calvane
