#pragma once

// The external-file service of a base on the server: it works on the server's
// own copies of the files, keeping each row and its physical file together,
// with a copy of a file's previous content kept until the changes are final.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

class TXiFichierExterne;

class TServiceFichierExterne : public TObjetInterfacable, public virtual IServiceFichierExterne {
  CALVANE_CLASSE(TServiceFichierExterne, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFichierExterne)

 public:
  // ADossierRollBack: where the previous contents wait; empty keeps none.
  TServiceFichierExterne(TXiFichierExterne& ATable, std::string ADossierRollBack);

  void SupprimerRollBackInformations() override;
  void RollBack() override;
  void CreerEnregistrement(const std::string& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                           const std::string& ACheckSum, uint32_t& ANumeroCree) override;
  void ModifierFichier(uint32_t ANumeroFichierExterne, const std::string& AOctets,
                       bool AFichierPhysiqueSeulement) override;
  bool RenommerFichierPhysique(const std::string& AAncienFichierRelatif,
                               const std::string& ANouveauFichierRelatif, uint32_t AGenre) override;
  bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) override;
  void SupprimerFichiersObsoletes() override;

 private:
  // The row's current content, when it can be read and matches the row.
  bool LireCopie(uint32_t ANumero, std::string& AOctets) const;
  void SauverCopie(uint32_t ANumero, const std::string& AOctets) const;
  void EcrireFichier(const std::string& AChemin, const std::string& AOctets) const;

  TXiFichierExterne& FTable;
  std::string FDossierRollBack;
};

}  // namespace calvane
