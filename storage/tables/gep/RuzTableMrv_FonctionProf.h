#pragma once

// The stored forms of the tables "FONCTIONPROF" (functions of teachers) and
// "GRADE" (grades of teachers), with their predefined rows. Both are stored as
// their rows stand.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The six predefined teacher functions, found by origin only. A missing row
// is asked of the base's teacher-function service when the base lists one,
// otherwise created on the table itself; each creation is recorded ("Creer n").
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxFonctionProf(TXiFonctionProf& ATable,
                                                     const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiFonctionProf& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// The three predefined grades, found by origin, else by label (a user's row
// then takes the origin, even when creation is forbidden); a missing one is
// asked of the base's grade service when the base lists one.
class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxGrade(TXiGrade& ATable, const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiGrade& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiFonctionProf*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

TRuzXi* InstancierTableStockee(const TXiGrade*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the labels of the predefined teacher functions and grades.
void EnregistrerRuzTableMrv_FonctionProf();

}  // namespace calvane
