#pragma once

#include <cstdint>
#include <memory>

#include "foundation/basestockee/CommandeNotification.h"
#include "foundation/basestockee/RuzBaseTrans.h"
#include "foundation/utilisateurs/BaseXiUTI.h"

namespace calvane {

class TRuzXiBaseUtilisateurs;

// The stored image of the users base: its own format version (4.0.0.x) and
// product, the stored tables of the six tables (the server profiles too for
// a file before version 4) and the datum of notification commands. An
// outermost transaction that commits saves the base.
class TRuzBaseUTI : public TRuzBaseTrans {
  CALVANE_CLASSE(TRuzBaseUTI, TRuzBaseTrans)

 public:
  TRuzBaseUTI(TBaseXiUTI& ABaseUTI, int32_t AModeBase,
              TRef<IListeRuzFormatterClass> AListeFormatters, uint32_t AEtats = 0);
  ~TRuzBaseUTI() override;

  // Format version 4.0.0.ASousVersion, the product of the files and the
  // products (values 0 to 15, bit n for value n) whose files are accepted.
  void DefinirProduit(uint8_t AProduit, uint8_t ASousVersion, uint16_t AProduitsAcceptes);
  bool ProduitAccepte(uint8_t AProduit) const;

  // Writes the state blocks of the data servers then of the secondary
  // servers; reads them in the same order.
  void EcrireEtatsServeurs(IFormatter& AFormateur);
  void LireEtatsServeurs(IFormatter& AFormateur);

  // The initial-articles managers handed to the base object when the stored
  // tables are registered.
  void SetGestionnairesArticlesInitiaux(TRef<IGestionnaireArticlesInitiaux> AServeursDonnees,
                                        TRef<IGestionnaireArticlesInitiaux> AServeursSecondaires,
                                        TRef<IGestionnaireArticlesInitiaux> AUtilisateurs,
                                        TRef<IGestionnaireArticlesInitiaux> AGroupes,
                                        TRef<IGestionnaireArticlesInitiaux> AAffectations);

  TRuzXiBaseUtilisateurs* TableStockee(const std::string& ANom);
  TDictionnaireConvertisseurs* Convertisseurs() const { return GetConvertisseurs(); }

  TBaseXiUTI* BaseUTI;
  TypeVersion VersionFormat;
  uint8_t ProduitBase = 0;
  uint16_t ProduitsAcceptes = 0;
  bool OptionOuverture = false;

 protected:
  // A refusal stays one; otherwise the file's version code is not consulted.
  int32_t AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t AProduit,
                          const TypeVersion& AVersion) override;
  void AfterConstruction() override;
  void InstancierParametres() override;
  TRef<ITransactionBase> NouvelleTransaction(bool ASimulation) override;
  std::unique_ptr<TRuzBase> CreerInstanceDetachee() override;
  // Also takes the source's format version.
  void AssignerFichier(const TRuzBase& ASource) override;

 private:
  TRef<IGestionnaireArticlesInitiaux> FGestionnaires[5];
};

// The transaction of the users base: the outermost commit saves the base.
class TRuzTransactionBaseUTI : public TRuzTransaction {
  CALVANE_CLASSE(TRuzTransactionBaseUTI, TRuzTransaction)

 public:
  using TRuzTransaction::TRuzTransaction;

 protected:
  void DoCommit() override;
};

// The users-base manager's stored side as the registry gives it.
struct IGestionRuzBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}");
  virtual TRuzBaseUTI* GetRuzBaseUtilisateurs() = 0;
};

// Null when none is registered (main thread; never raises).
TRef<IGestionRuzBaseUtilisateurs> GestionRuzBaseUtilisateurs();

// Declares the texts of the users base.
void EnregistrerBaseUtilisateurs();

}  // namespace calvane
