#pragma once

// Responsible persons and their links to pupils, with the services a server lists on the base:
// two pupils, and responsibles made at shared, different or empty addresses.

#include <string>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/responsables/ImplServiceMrv_RelationEleveResponsable.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

class TResponsablesEssai {
 public:
  TResponsablesEssai() {
    Responsables =
        TServiceInvocable::CreerService<TServiceResponsable>(FListe, *FImage.Ruz, Base());
    Liens = TServiceInvocable::CreerService<TServiceRelationEleveResponsable>(FListe, *FImage.Ruz,
                                                                              Base());
    TServiceInvocable::CreerService<TServiceConvocationConseil>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(FListe, *FImage.Ruz,
                                                                               Base());
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, Base());
    TSetupBaseXi::SetServices(Base(), &FListe);
    Eleve = FEssai.NouvelEleve("LEA");
    AutreEleve = FEssai.NouvelEleve("TOM");
  }
  ~TResponsablesEssai() {
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }

  TBaseXiMrv& Base() { return *FEssai.FBase; }
  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }
  // A responsible living at the first address line, with a mobile number when given.
  uint32_t Responsable(const std::string& ANom, const std::string& AAdresse1,
                       const std::string& APortable = "") {
    uint32_t numero = 0;
    Responsables->Creer(ANom, "Marie", AAdresse1, 0, numero);
    if (!APortable.empty()) Responsables->ModifierTelephonePortable(numero, APortable);
    return numero;
  }
  uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    uint32_t lien = 0;
    Liens->Creer(AEleve, AResponsable, ARang, lien);
    return lien;
  }
  const TypeRelationEleveResponsable& LigneLien(uint32_t ALien) {
    return Table<TXiRelationEleveResponsable>().Donnees(ALien);
  }
  const TypeCoordonnees& Coordonnees(uint32_t AResponsable) {
    return Table<TXiCoordonnees>().Donnees(
        Table<TXiResponsable>().Donnees(AResponsable).NumeroCoordonnees);
  }

  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceResponsable> Responsables;
  TRef<TServiceRelationEleveResponsable> Liens;
  uint32_t Eleve = 0;
  uint32_t AutreEleve = 0;
};

}  // namespace calvane::essai
