#pragma once

#include <QString>
#include <memory>

#include "ui/aide/LectureFicheAide.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TQSCustomBoiteDeDialogue;
class TQSSkinCadreEditeur;

// One message definition (a title, a rich text, a size) shown in one of the presentations it
// allows. The help-sheet service makes it detached: its presentations are windows of their own.
class TQSTraductionEditeur : public TQSSkinFrame {
 public:
  explicit TQSTraductionEditeur(QWidget* AOwner = nullptr, bool ADetache = false,
                                TQSbsSkinData* ASkinData = nullptr);
  ~TQSTraductionEditeur() override;

  // Takes the definition as a whole, its presentation made last.
  void Charger(const TDefinitionFiche& ADefinition);

  TQSTypeEditeur TypeCourant() const { return FTypeCourant; }
  // Falls back on the first possible presentation when that one is not.
  void SetTypeCourant(TQSTypeEditeur AValeur);
  const TEditeurPossible& Possibilite(TQSTypeEditeur AType) const;
  void SetPossibilite(TQSTypeEditeur AType, const TEditeurPossible& AValeur);
  const QString& Titre() const { return FTitre; }
  void SetTitre(const QString& AValeur);
  QString TexteRiche() const;
  void SetTexteRiche(const QString& AValeur);
  TQSModeEditeur Mode() const { return FMode; }

  // Null for the bare frame.
  TQSCustomBoiteDeDialogue* Dialogue() const { return FDialogue.get(); }
  TQSSkinCadreEditeur* CadreCourant() const { return FCadre; }

 private:
  void SauverContenu();
  void CreerPresentation();

  TQSModeEditeur FMode = TQSModeEditeur::QSMVisualisation;
  std::array<TEditeurPossible, KNombreTypesEditeur> FPossibles;
  TQSTypeEditeur FTypeCourant = TQSTypeEditeur::QSAide;
  TQSSkinCadreEditeur* FCadre = nullptr;
  std::unique_ptr<TQSSkinCadreEditeur> FCadreDetache;
  std::unique_ptr<TQSCustomBoiteDeDialogue> FDialogue;
  QString FTitre;
  QString FTexteRiche;
  int32_t FLargeur = 0;
  int32_t FHauteur = 0;
  bool FOccupe = false;
  bool FChargement = false;
  bool FDetache;
  TQSbsSkinData* FSkinData;
};

}  // namespace calvane
