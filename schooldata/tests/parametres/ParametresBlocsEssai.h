/*
 * SetUp prepares the blocks in a fixed order: create the base, connect each block, reset to
 * defaults, then subscribe to the publisher. Tests next call setters or replays and read the
 * outcome from FPersistance and FEvenements.
 */
#pragma once

// A school base holding every parameter block, each attached to a test
// transaction base, a recording persistence named after a base file, and a
// publisher whose events are collected.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/tests/base/BaseEssai.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"

namespace calvane::essai {

class TPersistanceNommee : public TPersistanceEssai {
  CALVANE_CLASSE(TPersistanceNommee, TPersistanceEssai)

 public:
  // The default folders are derived from this name, so a test that changes FNomBase must do it
  // before the defaults are set.
  void GetNomBase(std::string& ANom) override { ANom = FNomBase; }
  std::string FNomBase = "/srv/ecole/base.mrv";
};

class TPublisherBlocsEssai : public TPublisherParametresBase {
 public:
  bool EvenementsInhibes() override { return false; }
};

class TBaseBlocsEssai : public TBaseXi {
 public:
  TBaseBlocsEssai() : TBaseXi(0) {}
  TBlocsParametresMrv FBlocs;

 protected:
  void CreerParametres() override { FBlocs.Creer(*this); }
  void CreerTables() override {}
};

class BlocsEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    FBase = CreerBaseXi<TBaseBlocsEssai>();
    for (const auto& bloc : FBase->Parametres()) {
      bloc->SetBaseTrans(FBaseTrans);
      bloc->SetPersistance(FPersistance);
      bloc->SetPublisher(&FPublisher);
    }
    // Runs after the persistence is attached, because some defaults need the base's file name, and
    // before the subscription, so that events raised by the reset are not collected.
    TBlocsParametresMrv::Reinitialiser(*FBase);
    FPublisher.AbonnerATout(TypeCallbackNotification::Methode<&BlocsEssai::Recevoir>(this));
  }
  void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any&) {
    // The last segment alone is kept, which is why tests compare plain names such as FILIERE.
    FEvenements.push_back(AEvenement.back());
  }
  template <class T>
  T& Bloc() {
    // The cast alone would also accept a subclass of T, so the class name must match as well.
    for (const auto& bloc : FBase->Parametres())
      if (auto* b = dynamic_cast<T*>(bloc.get());
          b && bloc->Classe().Nom == T::ClasseStatique().Nom)
        return *b;
    throw std::logic_error("block missing");
  }
  // The recorded names of a modification, sorted.
  std::vector<std::string> Noms(size_t AIndice) {
    std::vector<std::string> noms;
    for (const auto& p : FPersistance->FModifications.at(AIndice).Parametres)
      noms.push_back(p->GetNom());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  // Turns a recorded modification into the form that AppliquerModification takes, so that it can
  // be replayed on another block.
  TDictionnaireParametres Dictionnaire(size_t AIndice) {
    TDictionnaireParametres d;
    for (const auto& p : FPersistance->FModifications.at(AIndice).Parametres) d.Ajouter(p);
    return d;
  }
  // Clears the recordings but leaves the block values as they are, so later steps still compare
  // against the changed values.
  void Oublier() {
    FPersistance->FModifications.clear();
    FEvenements.clear();
  }

  // The first three members are declared before FBase so that they outlive the blocks, which hold
  // a pointer to FPublisher.
  TRef<TBaseTransEssai> FBaseTrans = Creer<TBaseTransEssai>();
  TRef<TPersistanceNommee> FPersistance = Creer<TPersistanceNommee>();
  TPublisherBlocsEssai FPublisher;
  std::unique_ptr<TBaseBlocsEssai> FBase;
  std::vector<std::string> FEvenements;
};

}  // namespace calvane::essai
