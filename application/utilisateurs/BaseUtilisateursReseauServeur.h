#pragma once

#include "application/utilisateurs/GestionBaseUtilisateurs.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {

// The server's users base as the users-base orders reach it: the download of the whole base
// or of the server profiles, and the rows the data server creates, changes or deletes, turned
// from their travelling form (references by identifier) into the base's rows. Main thread.
class TBaseUtilisateursReseauServeur : public TObjetInterfacable,
                                       public virtual IBaseUtilisateursReseau {
  CALVANE_CLASSE(TBaseUtilisateursReseauServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseUtilisateursReseau)

 public:
  explicit TBaseUtilisateursReseauServeur(TRef<TGestionBaseUtilisateurs> AGestion)
      : FGestion(std::move(AGestion)) {}

  bool BaseChargee() override { return FGestion->GetBaseUtilisateurs() != nullptr; }
  void Reinitialiser() override { FGestion->Construire(); }
  std::vector<uint8_t> Ecrire(TypeContenuBaseUtilisateurs AContenu) override;
  void Lire(TypeContenuBaseUtilisateurs AContenu, const std::vector<uint8_t>& AOctets) override;
  uint32_t NumeroDeIdent(TypeGenreTableBU ATable, uint32_t AIdent) override;
  void DebutModification(TypeGenreTableBU, TypeGenreModifBU, uint32_t) override {}
  void FinModification(TypeGenreTableBU, TypeGenreModifBU, uint32_t) override {}
  bool Creer(const TypeLigneBaseUtilisateurs& ALigne) override;
  bool Modifier(uint32_t ANumero, const TypeLigneBaseUtilisateurs& ALigne) override;
  bool Supprimer(TypeGenreTableBU ATable, uint32_t ANumero) override;
  void SurChangement() override {}
  bool LireUtilisateur(uint32_t ANumero, TypeUtilisateurReseau& AUtilisateur) override;
  uint32_t NumeroSuperUtilisateur() override;
  uint32_t NumeroDeLogin(const TypeLoginChiffre& ALogin) override;

 private:
  TXiClientServeur_* Table(TypeGenreTableBU ATable) const;
  // Creates (ANumero 0) or modifies the row; false when the base refuses it or has no base.
  bool Enregistrer(uint32_t ANumero, const TypeLigneBaseUtilisateurs& ALigne);

  TRef<TGestionBaseUtilisateurs> FGestion;
};

}  // namespace calvane
