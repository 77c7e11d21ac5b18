#pragma once

// A pupil's lateness: when, why, how long, and the letters or SMS sent about
// it.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  bool Regle = false;
  uint32_t NumeroLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance = 0;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t NumeroProfesseur = 0;
  std::string Justification;
  uint32_t NumeroPunition = 0;
  uint32_t NumeroMotifParent = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRetard, (),
                      (Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType,
                       EnvoyerLettre, NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise,
                       DateEcheance, NumeroSMSType, EnvoyerSMS, Duree, NumeroProfesseur,
                       Justification, NumeroPunition, NumeroMotifParent))

class TXiRetard : public TXiMrv<TypeRetard> {
  CALVANE_CLASSE(TXiRetard, TXiMrv<TypeRetard>)

 public:
  TXiRetard() {
    FIndexEleve = CreerIndex(false, {"NumeroEleve", "Place"});
    FIndexPlace = CreerIndex(false, {"Place"});
  }

  // By place.
  std::vector<uint32_t> RetardsDEleve(uint32_t AEleve) {
    TypeRetard cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleve->NumerosPourCle(cle, 1);
  }

  // The pupil's row at that place; 0 when none.
  uint32_t RetardDEleveALaPlace(uint32_t AEleve, uint32_t APlace) {
    TypeRetard cle;
    cle.NumeroEleve = AEleve;
    cle.Place = APlace;
    return FIndexEleve->ChercherNumero(cle, 2);
  }
  // The pupil's rows with APremiere <= Place <= ADerniere, by place.
  std::vector<uint32_t> RetardsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                 uint32_t ADerniere) {
    std::vector<uint32_t> retards;
    for (uint32_t numero : RetardsDEleve(AEleve)) {
      const uint32_t place = Donnees(numero).Place;
      if (place > ADerniere) break;
      if (place >= APremiere) retards.push_back(numero);
    }
    return retards;
  }
  // Every pupil's rows with APremiere <= Place < ADerniere (the last place
  // left out), by place.
  std::vector<uint32_t> RetardsEntrePlaces(uint32_t APremiere, uint32_t ADerniere) {
    std::vector<uint32_t> retards;
    TypeRetard cle;
    cle.Place = APremiere;
    bool trouve = false;
    const int32_t nombre = FIndexPlace->Nombre();
    // Ranks count from 1.
    for (int32_t rang = FIndexPlace->RangPourCle(cle, 1, trouve); rang >= 1 && rang <= nombre;
         ++rang) {
      const uint32_t numero = FIndexPlace->NumeroParRang(rang);
      if (Donnees(numero).Place >= ADerniere) break;
      retards.push_back(numero);
    }
    return retards;
  }

 private:
  TIndex* FIndexEleve;
  TIndex* FIndexPlace;
};

void EnregistrerTableMrv_Retard(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
