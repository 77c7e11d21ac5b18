#pragma once

// A stand-in of the pupils' memberships service that records the class and part moves it is
// asked for, and the proxy that lists it in a base's services.

#include <set>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane::essai {

// Records the membership moves it is asked for.
class TRessourcesEleveEssai : public TObjetInterfacable,
                              public TServiceGestionRessourcesDeleveNonApplicable {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGestionRessourcesDeleve)

 public:
  struct TAppel {
    std::string Operation;
    uint32_t Ressource;  // the class, or the first part
    TDateTime Debut, Fin;
    bool Partiel;
    uint32_t Eleve = 0;  // kept by the part moves only
  };
  void AffecterLEleveALaClasseEntreLesDates(uint32_t, uint32_t ANumeroClasse, TDateTime ADebut,
                                            TDateTime AFin, bool AAccepterAjoutPartiel, bool, bool,
                                            TIntervalDatetimeDynArray&) override {
    Appels.push_back({"Classe", ANumeroClasse, ADebut, AFin, AAccepterAjoutPartiel});
  }
  TRef<IResultat> AffecterLEleveAuxPartiesEntreLesDates(uint32_t,
                                                        const std::vector<uint32_t>& AParties,
                                                        TDateTime ADebut, TDateTime AFin, bool,
                                                        bool, bool, bool, bool,
                                                        TypeOptionOperationTableau) override {
    Appels.push_back({"Parties", AParties.at(0), ADebut, AFin, false});
    return {};
  }
  void EnleverLEleveDeSesClassesEntreLesDates(uint32_t, TDateTime ADebut, TDateTime AFin, bool,
                                              bool) override {
    Appels.push_back({"SansClasse", 0, ADebut, AFin, false});
  }
  void EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                            TDateTime ADebut, TDateTime AFin, bool, bool) override {
    Appels.push_back({"SansPartie", ANumeroPartie, ADebut, AFin, false, ANumeroEleve});
  }
  // A part of PartiesRefusees is refused as the service refuses a clash.
  void AffecterLEleveALaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                            TDateTime ADebut, TDateTime AFin,
                                            bool AAccepterAjoutPartiel, bool, bool, bool,
                                            bool) override {
    if (PartiesRefusees.count(ANumeroPartie) != 0) throw Exception("Elève occupé");
    Appels.push_back({"Partie", ANumeroPartie, ADebut, AFin, AAccepterAjoutPartiel, ANumeroEleve});
  }
  std::vector<TAppel> Appels;
  std::set<uint32_t> PartiesRefusees;
};

// Lists an implementation of interface I in a base's services.
template <class I>
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TProxyEssai() : TProxyServiceInvocable(I::IID, false, -1) {}
  int32_t NombreMethodes() override { return 0; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};
using TProxyRessourcesEleveEssai = TProxyEssai<IServiceGestionRessourcesDeleve>;

}  // namespace calvane::essai
