/*
 * Declares the service that edits council unavailabilities by row, by list of rows or by council.
 * A row is known by its number, which the creating methods return through their last parameter.
 * The council-wide calls take a council number instead and may create or delete rows, so a row
 * number read before such a call should be read again after it.
 */
#pragma once

// The unavailabilities of class councils: a council's ranges of places stay apart, merged when
// a range is added, split when one is removed. Main thread only.

#include "services/structure/ServiceMrv_IndisponibiliteConseil.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceIndisponibiliteConseil : public TServiceMorvex,
                                       public virtual IServiceIndisponibiliteConseil {
  CALVANE_CLASSE(TServiceIndisponibiliteConseil, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceIndisponibiliteConseil)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeIndisponibiliteConseil& AIndisponibiliteConseil,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
             uint32_t& ANumeroCree) override;
  // Replaces both bounds of one row without comparing them with the council's other ranges;
  // AjouterAuConseil is the call that merges.
  void ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil, uint32_t APlaceDebut,
                      uint32_t APlaceFin) override;
  TRef<IResultat> ModifierPlacesTableau(
      const std::vector<uint32_t>& ATableauIndisponibilitesConseil, uint32_t APlaceDebut,
      uint32_t APlaceFin, TypeOptionOperationTableau AOption) override;
  void EnleverAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut,
                        uint32_t AEffaceFin) override;
  void AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut,
                        uint32_t AAjoutFin) override;
  void Supprimer(uint32_t ANumeroIndisponibiliteConseil) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauIndisponibilitesConseil,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // Registers the interface for generic invocation, naming the tables its number arguments refer
  // to.
  void DeclarerProxies() override;
};

}  // namespace calvane
