#pragma once

#include <functional>
#include <memory>
#include <string>

#include "admin/messagerie/AffichageProfilsMessagerie.h"
#include "admin/messagerie/FrameParametresMessagerie.h"
#include "ui/formes/QSSkinFormArrondie.h"

class QLabel;

namespace calvane {

class TQSbsSkinButton;
class TQSSkinListe;

// "Gestion des profils de messagerie": the profiles' names on the left, the selected one's
// SMTP server on the right; nothing reaches the server before "Valider".
class TFicheGestionProfilsMessagerie : public TQSSkinFormArrondie {
 public:
  // The name typed over the list: at most ALongueurMax characters; true when validated.
  using TypeSaisieNom =
      std::function<bool(QWidget& AChamp, std::string& ATexte, int32_t ALongueurMax)>;

  TFicheGestionProfilsMessagerie(QWidget* AOwner, bool AEditionPermise);

  void Charger(const TArrayProfilMessagerie& AProfils);
  void SetSaisie(TypeSaisieNom ASaisie) { FSaisie = std::move(ASaisie); }
  TAffichageProfilMessagerie& Affichage() { return FAffichage; }

  // The entry of a row's name: the creation row adds a profile.
  void EditerLigne(int32_t ARow);
  void ListeProfilsSurSelection();
  void ListeProfilsSurSuppression();
  // Selects the data row ANumero (from 1), the frame's edits kept in the profile left.
  void Selectionner(int32_t ANumero);
  void BtnValiderClick();

  TQSSkinListe& ListeProfils() const { return *FListe; }
  TFrameParametresMessagerie& Frame() const { return *FFrame; }
  QWidget& PanelParametres() const { return *FPanelParametres; }
  TQSbsSkinButton& BtnValider() const { return *FBtnValider; }
  TQSbsSkinButton& BtnAnnuler() const { return *FBtnAnnuler; }

 private:
  // The frame's values into the selected profile when they differ.
  void SauverFrame();
  int32_t PositionSelectionnee() const;
  void Redessiner();

  bool FEditionPermise;
  TAffichageProfilMessagerie FAffichage;
  TypeSaisieNom FSaisie;
  TQSSkinListe* FListe;
  QWidget* FPanelParametres;
  QLabel* FLibelleParametres;
  TFrameParametresMessagerie* FFrame;
  TQSbsSkinButton* FBtnValider;
  TQSbsSkinButton* FBtnAnnuler;
};

// The whole dialog over the service's profiles; the changes sent once validated, the
// failures told once. Nothing happens without a service.
void GererProfilsMessagerie(
    bool AEditionPermise, IServiceProfilsMessagerie* AService,
    const std::function<int(TFicheGestionProfilsMessagerie&)>& AExecuter = nullptr);

}  // namespace calvane
