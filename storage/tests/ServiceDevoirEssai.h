#pragma once

// An assessment service that does nothing, for the tests that watch a few of its calls.

#include "storage/tables/notation/ServiceDevoir.h"

namespace calvane {

struct TServiceDevoirNeutreEssai : public virtual IServiceDevoir {
  void CreerSurModele(TypeDevoir&, uint32_t&) override {}
  void CreerSimple(uint32_t, TDateTime, TypeNote, bool, bool, bool, const std::string&, TypeNote,
                   bool, TDateTime, bool, uint32_t&) override {}
  void Creer(uint32_t, TDateTime, TypeNote, bool, bool, bool, const std::string&, TypeNote, bool,
             TDateTime, bool, int32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&,
             const std::vector<uint32_t>&, uint32_t&) override {}
  void AffecterCorrige(uint32_t, const std::string&, const std::vector<uint8_t>&) override {}
  void Modifier(uint32_t, TypeDevoir&) override {}
  void ModifierService(uint32_t, uint32_t, bool) override {}
  void ModifierDate(uint32_t, TDateTime) override {}
  void Antidate(uint32_t, TDateTime) override {}
  TRef<IResultat> AntidateTableau(const std::vector<uint32_t>&, TDateTime,
                                  TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierDatePublication(uint32_t, TDateTime) override {}
  void ModifierDateDevoirEtDatePublication(uint32_t, TDateTime, TDateTime) override {}
  void ModifierCoefficient(uint32_t, TypeNote) override {}
  void ModifierCommentaire(uint32_t, const std::string&) override {}
  void ModifierBareme(uint32_t, TypeNote) override {}
  void ModifierRamenerSur20(uint32_t, bool) override {}
  void ModifierModificationClient(uint32_t, bool) override {}
  TRef<IResultat> ModifierModificationClientTableau(const std::vector<uint32_t>&, bool,
                                                    TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierFaculatif(uint32_t, bool, bool) override {}
  TRef<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>&, bool, bool,
                                            TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierVerrouillage(uint32_t, bool) override {}
  TRef<IResultat> ModifierVerrouillageTableau(const std::vector<uint32_t>&, bool,
                                              TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierPeriode(uint32_t, bool, uint32_t) override {}
  TRef<IResultat> ModifierPeriodeTableau(const std::vector<uint32_t>&, bool, uint32_t,
                                         TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierAPSABrevet(uint32_t, bool) override {}
  TRef<IResultat> ModifierAPSABrevetTableau(const std::vector<uint32_t>&, bool,
                                            TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierParametrage(uint32_t, TDateTime, TypeNote, bool, bool, bool, const std::string&,
                           TypeNote, bool, TDateTime, bool, const std::vector<uint32_t>&,
                           const std::vector<uint32_t>&, const std::vector<uint32_t>&) override {}
  void CalculerMoyenneEtEcartType(uint32_t) override {}
  void SupprimerCorrige(uint32_t) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }
  void DupliquerDevoirsVersServiceEtPeriode(const std::vector<uint32_t>&, uint32_t,
                                            uint32_t) override {}
};

}  // namespace calvane
